/*
 * Builds the label nodes that input fields and dropdowns share, each stretched over its parent,
 * with the font size, colour and alignment read from the attributes.
 */
#include "engine/widgets/controls/field_style.h"

#include "engine/scene/attributes.h"

namespace wf {

void FieldStyle::Read(const Attributes& attributes) {
    attributes.Read("fontSize", fontSize);
    attributes.Read("textColor", textColor);
    attributes.Read("accentColor", accentColor);
    attributes.Read("align", alignment);
    attributes.Read("padding", padding);
}

Label& FieldStyle::AddLabel(std::string name, Node& parent, Insets margin) const {
    Label& label = AddFillingChild(std::move(name), parent, margin).Add<Label>();
    label.format = {.size = fontSize, .alignment = alignment.fraction, .wrap = false, .tags = false};
    label.SetColor(textColor);
    return label;
}

Node& AddFillingChild(std::string name, Node& parent, Insets margin) {
    Node& child = Node::Create(std::move(name), &parent);
    child.SetAnchors(Vec2(0), Vec2(1));
    // The anchors are the parent's corners, so the right and top margins count inwards as
    // negatives: 24 on both sides of a parent 400 wide leaves 352.
    child.SetOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
    return child;
}

} // namespace wf
