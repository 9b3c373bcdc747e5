// Two cursors that follow the pointer over the board and edit a box gimmick by pointing. The gate cursor shows the side
// of a gated box's cell nearest the pointer; a left press bars that side, a right press opens the whole cell. The
// carrier cursor shows a platform under a cat beside a carrier box; a left press puts the box's platform there, a right
// press takes it away.
#pragma once

#include "core/objects/entity.h"
#include "core/stage/stage_enums.h"
#include "engine/base/math.h"

namespace wf {

class Box;
class BoxCatGate;
class Cell;
class SpriteRenderer;

/// What both share: a sprite that follows the pointer, and the press handlers on the editor's input.
class EditorCursor : public Entity {
public:
    bool Initialize() override;
    void Set();

protected:
    virtual float Opacity() const = 0;
    virtual void OnPositionPerformed(Vec2 worldPosition) = 0;
    virtual void OnSelectStarted() = 0;
    virtual void OnRightClickStarted() = 0;
    void OnDisable() override;
    /// Shows the sprite on the cell, at an offset from its centre.
    void ShowAt(const Cell& cell, Vec2 offset, std::string_view spriteKey);
    void HideSprite();

private:
    SpriteRenderer* _renderer = nullptr;
};

class EditorCatGateObject final : public EditorCursor {
public:
    /// The side of a cell that a world point is nearest; on a diagonal the top or bottom one.
    static Direction SideAt(Vec2 fromCellCentre);

    Cell* GetCell() const { return _cell; }
    Direction GetDirection() const { return _direction; }

protected:
    float Opacity() const override { return 1; }
    void OnPositionPerformed(Vec2 worldPosition) override;
    void OnSelectStarted() override;
    void OnRightClickStarted() override;

private:
    void SnapCell();

    Cell* _cell = nullptr;
    BoxCatGate* _gate = nullptr;
    Direction _direction = Direction::None;
};

class EditorCarrierObject final : public EditorCursor {
public:
    /// The first of the cell's neighbours, searched top, bottom, left, right, that holds a carrier box.
    bool SearchAdjacentBox(const Cell& cell);
    Cell* TargetCell() const { return _targetCell; }
    Box* TargetBox() const { return _targetBox; }

protected:
    float Opacity() const override { return 0.7f; }
    void OnPositionPerformed(Vec2 worldPosition) override;
    void OnSelectStarted() override;
    void OnRightClickStarted() override;

private:
    void Hide();

    Cell* _targetCell = nullptr;
    Box* _targetBox = nullptr;
    Direction _directionToBox = Direction::None;
};

} // namespace wf
