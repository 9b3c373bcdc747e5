/*
 * Wraps the engine's Label with localised text and chainable styling. The outline is kept as a
 * base colour and a tint, and the label receives their product.
 */
#include "ui/base/ui_text.h"

#include "core/locale/localization_manager.h"
#include "core/main.h"

namespace wf {

void UI_Text::Configure(const Attributes&) {
    GetNode().GetOrAdd<Label>();
}

void UI_Text::Bind() {
    UI::Bind();
    _txt = &GetNode().GetOrAdd<Label>();
    // The template's own outline becomes the base, so tinting works before SetOutline is ever
    // called.
    _outline = _txt->style.outline;
}

void UI_Text::SetKey(std::string_view key) {
    SetText(Main::Locale().Get(key));
}

UI_Text& UI_Text::SetColor(Color color) {
    _txt->SetColor(color);
    return *this;
}

UI_Text& UI_Text::SetSize(int size) {
    // The sign picks the mode: -1 turns on shrinking and leaves the stored size alone, while 40
    // sets the size to 40.
    if (size < 0)
        _txt->format.shrinkToFit = true;
    else
        _txt->format.size = static_cast<float>(size);
    return *this;
}

UI_Text& UI_Text::SetAlignment(Alignment alignment) {
    _txt->format.alignment = {alignment.fraction.x, alignment.fraction.y};
    return *this;
}

UI_Text& UI_Text::SetMaterial(TMPMaterialType type) {
    return SetOutline(TMPMaterial::Get(type));
}

UI_Text& UI_Text::SetOutline(Color outline) {
    _outline = outline;
    return SetOutlineTint(_outlineTint);
}

UI_Text& UI_Text::SetOutlineTint(Color tint) {
    _outlineTint = tint;
    // Multiplied from the untinted base each time, so repeated dimming doesn't add up: 0.8 under a
    // 0.5 tint stays 0.4.
    _txt->style.outline = _outline * tint;
    return *this;
}

} // namespace wf
