/*
 * Gives widgets their start-up order and chainable layout setters. The setters act on the rect
 * chosen in Bind, so they can't be used before it has run.
 */
#include "ui/base/ui.h"

#include "engine/render/canvas.h"

namespace wf {

// Bind comes first so that Initialize can already use _rect and the engine components.
void UI::OnCreate() {
    Bind();
    Initialize();
}

void UI::Bind() {
    Node& node = GetNode();
    // A node with a canvas and children is laid out through its first child, so that child's
    // position in the template matters.
    _rect = node.Get<Canvas>() && node.ChildCount() > 0 ? &node.Child(0) : &node;
}

UI& UI::SetRectAnchor(Vec2 anchorMin, Vec2 anchorMax) {
    _rect->SetAnchors(anchorMin, anchorMax);
    return *this;
}

UI& UI::SetRectPivot(Vec2 pivot) {
    _rect->SetPivot(pivot);
    return *this;
}

UI& UI::SetRectAnchoredPosition(Vec2 position) {
    _rect->SetAnchoredPosition(position);
    return *this;
}

UI& UI::SetSize(Vec2 sizeDelta) {
    _rect->SetSizeDelta(sizeDelta);
    return *this;
}

UI& UI::SetOffset(Vec2 offsetMin, Vec2 offsetMax) {
    _rect->SetOffsets(offsetMin, offsetMax);
    return *this;
}

} // namespace wf
