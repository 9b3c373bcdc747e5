// A text on a screen.
#pragma once

#include "core/resources/tmp_material.h"
#include "engine/widgets/label.h"
#include "ui/base/ui.h"

namespace wf {

/// Attributes: those of Label. text="@Key" is a string in the player's language.
class UI_Text : public UI {
public:
    Label& GetLabel() const { return *_txt; }
    const std::string& Text() const { return _txt->Text(); }
    void SetText(std::string_view text) { _txt->SetText(text); }
    void SetText(int number) { SetText(std::to_string(number)); }
    /// Shows the string "Table/Key", or "Key" of the general table, in the player's language.
    void SetKey(std::string_view key);

    Color GetColor() const { return _txt->GetColor(); }
    UI_Text& SetColor(Color color);
    using UI::SetSize;
    /// The font size. A negative one makes the text shrink to fit instead.
    UI_Text& SetSize(int size);
    UI_Text& SetAlignment(Alignment alignment);
    /// Gives the letters one of the named outlines.
    UI_Text& SetMaterial(TMPMaterialType type);
    UI_Text& SetOutline(Color outline);
    /// Tints the outline as SetColor tints the letters, so that a dimmed word keeps its rim darker than its letters.
    UI_Text& SetOutlineTint(Color tint);

protected:
    void Configure(const Attributes& attributes) override;
    void Bind() override;

private:
    Label* _txt = nullptr;
    /// The outline before its tint.
    Color _outline;
    Color _outlineTint = Color::White();
};

} // namespace wf
