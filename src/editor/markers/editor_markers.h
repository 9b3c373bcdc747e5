// What the editor shows on the board before it is a piece: one marker a cell for the boxes, scratchers, arrow crafts,
// ropes and landing blocks still being marked out, the record of a barricade being made, and the placeholder block
// that the block panel later turns into a wall, lift or tower.
#pragma once

#include "board/block/block.h"
#include "board/block/block_object.h"
#include "core/objects/entity.h"
#include "core/stage/stage_data.h"

namespace wf {

class Cell;
class SpriteRenderer;

/// One marked cell. Kinds differ by their sprite, and by whether they carry a colour.
class EditorPartObject : public Entity {
public:
    bool Initialize() override;
    Cell* GetCell() const { return _cell; }
    ColorType Color = ColorType::None;

protected:
    void Place(Cell* cell, ColorType color, std::string_view spriteKey);

private:
    Cell* _cell = nullptr;
    SpriteRenderer* _renderer = nullptr;
};

class EditorBoxPartObject final : public EditorPartObject {
public:
    void Set(Cell* cell, ColorType color);
};

class EditorScratchPartObject final : public EditorPartObject {
public:
    void Set(Cell* cell);
};

class EditorArrowCraftPartObject final : public EditorPartObject {
public:
    void Set(Cell* cell);
};

class EditorRopePartObject final : public EditorPartObject {
public:
    void Set(Cell* cell, ColorType color);
};

/// A landing block to be.
class EditorRocatObject final : public EditorPartObject {
public:
    void Set(Cell* cell, ColorType color);
};

/// Holds the record that a new barricade is made from: a bar of one cell to the right.
class EditorBarricadeObject final : public Entity {
public:
    void Set(Cell* cell);
    wf::BarricadeData BarricadeData;
};

class EditorBlockObject;

/// A block of no type yet. It is no part of the stage record until its panel has given it one.
class EditorBlock final : public Block {
public:
    EditorBlock(wf::Cell* cell, const BlockData& data) : Block(cell, data.Type) {}
    void GenerateObject() override;
    BlockData GetData() const override { return {.Type = BlockType::None}; }
    EditorBlockObject* Object() const;
};

class EditorBlockObject final : public BlockObject {
public:
    void Set(EditorBlock* block);
};

} // namespace wf
