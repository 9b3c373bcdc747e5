// One cell of a box: its solid body, the full square that the pointer can hit, the rocket's aim mark, and the mask
// behind which cats sink out of sight.
#pragma once

#include "board/piece_view.h"

namespace wf {

class BoxPartObject final : public PieceView {
public:
    void Set(wf::BoxPart* part);
    wf::BoxPart* BoxPart() const { return _part; }
    wf::Collider* Collider() const { return _collider; }

    void SetCollider(bool active);
    void SetItemView(std::string_view spriteKey);
    void HideItemView();

private:
    void FindChildren() override;
    void SetMask();

    wf::BoxPart* _part = nullptr;
    wf::Collider* _collider = nullptr;
    wf::Collider* _touchCollider = nullptr;
    SpriteRenderer* _itemView = nullptr;
    SpriteMask* _mask = nullptr;
};

} // namespace wf
