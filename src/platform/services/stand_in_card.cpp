/*
 * Puts a templated card under the persistent world node and reaches its parts by name. Each Open
 * builds a new node, so texts and click actions must be set again afterwards.
 */
#include "platform/services/stand_in_card.h"

#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/label.h"

namespace wf {

void StandInCard::Open(std::string_view templateName) {
    Close();
    _node = Templates::Instantiate(templateName, &World::Persistent());
}

void StandInCard::Close() {
    if (IsOpen())
        _node->Destroy();
    _node = nullptr;
}

bool StandInCard::IsOpen() const {
    // A node already doomed counts as closed, so Close does not destroy it a second time.
    return _node.Get() && !_node->IsDoomed();
}

Node* StandInCard::Child(std::string_view name) const {
    return IsOpen() ? _node->Find(name) : nullptr;
}

void StandInCard::SetText(std::string_view child, std::string_view text) const {
    if (Node* node = Child(child); node && node->Get<Label>())
        node->Get<Label>()->SetText(text);
}

void StandInCard::SetShown(std::string_view child, bool isShown) const {
    if (Node* node = Child(child))
        node->SetActive(isShown);
}

void StandInCard::OnClick(std::string_view button, Action action) const {
    if (Node* node = Child(button); node && node->Get<Button>())
        node->Get<Button>()->OnClick.Add(std::move(action));
}

std::string StandInCard::Text(std::string_view key, std::string_view value) {
    // With no translator set, the key itself is the text.
    std::string text = Label::Translate ? Label::Translate(key) : std::string(key);
    // Only the first "{0}" is replaced: "Ends in {0}" with "5" gives "Ends in 5". An empty value
    // removes the mark.
    if (const size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, value);
    return text;
}

} // namespace wf
