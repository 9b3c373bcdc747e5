/*
 * Holds either rewards or a text and opens a bubble with whichever it has. Each Set empties the
 * other content, since OnButtonClick tells by the empty list that the text is meant. A click while
 * the bubble is up closes it.
 */
#include "ui/rewards/ui_button_message.h"

#include "core/main.h"
#include "engine/scene/attributes.h"
#include "ui/screens/ui_manager.h"

namespace wf {

void UI_Button_Message::Configure(const Attributes& attributes) {
    UI_Button::Configure(attributes);
    attributes.Read("direction", _direction);
}

void UI_Button_Message::Bind() {
    UI_Button::Bind();
    SetEvent(this, &UI_Button_Message::OnButtonClick);
}

void UI_Button_Message::Set(std::vector<CollectorItem> items, std::optional<MessageBoxDirection> direction) {
    _itemsData = std::move(items);
    _showText.clear();
    // Without a direction the present one stays, whether it came from the attributes or an earlier
    // call.
    _direction = direction.value_or(_direction);
}

void UI_Button_Message::Set(std::string text, std::optional<MessageBoxDirection> direction) {
    _itemsData.clear();
    _showText = std::move(text);
    _direction = direction.value_or(_direction);
}

void UI_Button_Message::OnButtonClick() {
    if (_itemsData.empty() && _showText.empty())
        return;
    if (_currentBox)
        return _currentBox->Close();
    _currentBox = Main::UI().CreateComponent<UI_Message_Box>(&GetNode());
    if (_itemsData.empty())
        _currentBox->Set(_showText, GetNode(), _direction);
    else
        _currentBox->Set(_itemsData, GetNode(), _direction);
}

void UI_Button_Message::OnDisable() {
    UI_Button::OnDisable();
    // The bubble hangs from the root canvas, not from this button, so it has to be closed by hand.
    if (_currentBox)
        _currentBox->Close();
}

} // namespace wf
