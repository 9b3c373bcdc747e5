// What a player can see of the widgets, as data: for tools and tests.
#pragma once

#include "engine/scene/node.h"

#include <optional>

namespace wf {

struct WidgetInfo {
    Node* node = nullptr;
    /// In screen space, without what masks or the screen's edge cut off.
    Rect rect;
    std::optional<std::string> text;
    std::string_view sprite;
    bool takesTaps = false;
    bool overflows = false;
};

/// Every node of a canvas that has some of its rectangle in sight, bottom first.
std::vector<WidgetInfo> ListWidgets();

} // namespace wf
