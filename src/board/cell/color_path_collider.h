// The invisible barrier on a colour path. It stops every piece but those for which it has been opened.
#pragma once

#include "board/piece_view.h"

namespace wf {

class ColorPathCollider final : public PieceView {
public:
    void Set(Node& cellNode);
    void SetActiveCollision(const IBoxHandler& handler, bool active) const;

private:
    void FindChildren() override;

    Collider* _collider = nullptr;
};

} // namespace wf
