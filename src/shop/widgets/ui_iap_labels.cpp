/*
 * Writes the localized text of two offer badges, one that can be set again at runtime and one
 * fixed by its attributes.
 */
#include "shop/widgets/ui_iap_labels.h"

#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "engine/scene/attributes.h"
#include "shop/shop_art.h"
#include "ui/base/ui_text.h"

namespace wf {

void UI_OFF::Configure(const Attributes& attributes) {
    UI::Configure(attributes);
    if (attributes.Has("off"))
        _off = std::string(attributes.Text("off"));
}

void UI_OFF::Initialize() {
    _text = Find<UI_Text>();
}

void UI_OFF::Set(std::string off) {
    _off = std::move(off);
    Write();
    _isFirstLocalize = false;
}

void UI_OFF::OnEnable() {
    UI::OnEnable();
    // The exchange runs only when there is a value, so an enable without one leaves the first
    // write still to come.
    if (_off && std::exchange(_isFirstLocalize, false))
        Write();
}

void UI_OFF::Write() {
    if (_text && _off)
        _text->SetText(Main::Locale().Get("General", ShopArt::kOff, "off", *_off));
}

void UI_IAPModifierType::Configure(const Attributes& attributes) {
    UI::Configure(attributes);
    attributes.Read("isOFF", _isOFF);
    attributes.Read("textValue", _textValue);
}

// With isOFF and a textValue of 50 the percent-off entry gets "50"; without isOFF the boost entry
// is used.
void UI_IAPModifierType::Initialize() {
    if (UI_Text* text = GetNode().Get<UI_Text>())
        text->SetText(Main::Locale().Get("General", _isOFF ? ShopArt::kPercentOff : ShopArt::kPercentBoost, "value",
                                         std::to_string(_textValue)));
}

} // namespace wf
