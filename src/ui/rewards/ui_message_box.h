// A speech bubble that points at a widget. It stays on the screen, and a press anywhere outside it closes it.
#pragma once

#include "core/enums/reward_enums.h"
#include "ui/base/ui.h"

namespace wf {

class UI_Text;

/// On which side of its target the bubble is.
enum class MessageBoxDirection { Top, Bottom };
WF_ENUM_NAMES(MessageBoxDirection, Top, Bottom);

class UI_Message_Box final : public UI {
public:
    static constexpr float SCREEN_PADDING = 20;

    void Set(const std::vector<CollectorItem>& items, const Node& target, MessageBoxDirection direction);
    void Set(std::string_view text, const Node& target, MessageBoxDirection direction);
    void Close();

private:
    void Initialize() override;
    void OnUpdate() override;
    void Show(bool asText);
    void UpdatePositionImmediate(const Node& target, MessageBoxDirection direction);

    Node* _imgMessageBox = nullptr;
    Node* _imgPoint = nullptr;
    Node* _itemGrid = nullptr;
    UI_Text* _messageText = nullptr;
};

/// One reward in a bubble.
class UI_Message_Box_Item final : public UI {
public:
    void Set(const CollectorItem& item);
};

} // namespace wf
