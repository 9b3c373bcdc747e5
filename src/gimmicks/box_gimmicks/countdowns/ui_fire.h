// The blast of dynamite, drawn over the board.
#pragma once

#include "ui/base/ui.h"

namespace wf {

class UI_Fire final : public UI {
public:
    /// The smoke has cleared, and the widget is back in its pool. Listen after Set.
    Event<> Boom;

    void Set(Vec2 worldPosition);

private:
    Task<> Explode(Vec2 screenPosition);
};

} // namespace wf
