// The endless league's screens, as the home tab knows them. The league is locked, so they are never opened.
#pragma once

#include "ui/screens/ui_screen.h"

namespace wf {

/// The invitation into the arena.
class UI_Panel_EndlessLeague final : public UI_Panel {
public:
    Event<> OnEnterArena;

    void Set() {}
};

class UI_Panel_EndlessLeaderboard final : public UI_Panel {
public:
    void Set() {}
};

/// The arena, which takes the place of the lobby's room.
class UI_EndlessLeague_Background final : public UI {
public:
    void Set() {}
};

} // namespace wf
