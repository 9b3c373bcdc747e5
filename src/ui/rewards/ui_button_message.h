// A button that explains itself: a tap shows a speech bubble with some rewards or a text.
#pragma once

#include "ui/base/ui_button.h"
#include "ui/rewards/ui_message_box.h"

namespace wf {

class UI_Button_Message : public UI_Button {
public:
    void Set(std::vector<CollectorItem> items, std::optional<MessageBoxDirection> direction);
    void Set(std::string text, std::optional<MessageBoxDirection> direction);
    void ShowMessage() { OnButtonClick(); }

protected:
    virtual void OnButtonClick();

    /// Attributes: those of UI_Button; direction="Bottom" puts the bubble under the button, where it is "Top" by
    /// default.
    void Configure(const Attributes& attributes) override;
    void Bind() override;
    void OnDisable() override;

private:
    std::vector<CollectorItem> _itemsData;
    std::string _showText;
    MessageBoxDirection _direction = MessageBoxDirection::Top;
    Handle<UI_Message_Box> _currentBox;
};

} // namespace wf
