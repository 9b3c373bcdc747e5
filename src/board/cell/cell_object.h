// A floor tile. It shrinks and takes a box's colour while that box is over it, showing where the box would land.
#pragma once

#include "board/cell/color_path_collider.h"

namespace wf {

class CellObject final : public PieceView {
public:
    void Set(wf::Cell* cell);
    void SetColorPath();
    /// Null when the box has moved on.
    void SetOnBox(const Box* box);

    wf::Cell* Cell() const { return _cell; }
    /// Null on plain floor.
    ColorPathCollider* ColorPath() const { return _colorPathCollider; }

    void OnRelease() override;

private:
    static constexpr float kDuration = 0.2f;

    void FindChildren() override;

    wf::Cell* _cell = nullptr;
    SpriteRenderer* _spriter = nullptr;
    Handle<ColorPathCollider> _colorPathCollider;
    Tween _sequence;
};

} // namespace wf
