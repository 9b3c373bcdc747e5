/*
 * Fades the parts in one by one: each tween's completion advances _index and starts the next,
 * until _index equals the number of parts.
 */
#include "ui/widgets/ui_info_page.h"

#include "ui/base/ui_button.h"
#include "ui/ui_art.h"

namespace wf {

void UI_InfoPage::Initialize() {
    // Parts that are inactive at this moment stay out of the sequence for good.
    std::ranges::copy_if(Need(UiArt::kInfoPageParts)->Children(), std::back_inserter(_parts), &Node::IsActive);
    Need<UI_Button>(UiArt::kInfoPageClose)->SetEvent(this, &UI_InfoPage::OnClick);
}

void UI_InfoPage::OnEnable() {
    for (Node* part : _parts)
        part->SetOpacity(0);
    _index = 0;
    PlayNext();
}

void UI_InfoPage::PlayNext() {
    if (_index == _parts.size())
        return;
    _sequence = _parts[_index]->TweenOpacity(1, Duration).OnComplete([this] {
        ++_index;
        PlayNext();
    });
}

void UI_InfoPage::OnClick() {
    if (_index < _parts.size())
        return _sequence.Complete();
    OnClose();
    SetShown(false);
}

} // namespace wf
