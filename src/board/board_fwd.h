// The names of the puzzle. A piece is a model that holds the rules; its "Object" is the pooled view that shows it.
//
// Models belong to the stage (see BoardManager::Create) and point at one another plainly. Views come and go, so models
// hold them by Handle, which reads as null from the moment the view is back in its pool.
#pragma once

namespace wf {

class ArrowCraft;
class ArrowCraftObject;
class Barricade;
class BarricadeObject;
class Block;
class BlockObject;
class Board;
class BoardObject;
class Box;
class BoxController;
class BoxGimmickObject;
class BoxGroup;
class BoxGroupObject;
class BoxObject;
class BoxPart;
class BoxPartObject;
class Cat;
class CatGimmickObject;
class CatObject;
class CatSpawner;
class Cell;
class CellObject;
class Collider;
class IBoxGimmick;
class IBoxHandler;
class ICatGimmick;
class KeshaObject;
class Lift;
class Rocat;
class RocatObject;
class Rope;
class RopeObject;
class Scratcher;
class ScratcherObject;
class Tower;
class Wall;

} // namespace wf
