// What input fields and dropdowns share: they make their own labels, and take the look of those from attributes.
#pragma once

#include "engine/widgets/label.h"

namespace wf {

/// Attributes: fontSize, textColor, accentColor, align, padding.
struct FieldStyle {
    float fontSize = 40;
    Color textColor = Color::Black();
    /// Behind selected text, and behind the chosen option.
    Color accentColor = Color::Hex(0x62DDD0).WithAlpha(0.5f);
    Alignment alignment{{0, 0.5f}};
    Insets padding{24, 0, 24, 0};

    void Read(const Attributes& attributes);
    /// One line of plain text, all over its parent but for a margin.
    Label& AddLabel(std::string name, Node& parent, Insets margin = {}) const;
};

/// A new node that covers its parent but for a margin.
Node& AddFillingChild(std::string name, Node& parent, Insets margin = {});

} // namespace wf
