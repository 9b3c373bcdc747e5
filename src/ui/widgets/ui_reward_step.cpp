/*
 * Dresses one row of a reward list from its place in the list and the progress so far.
 */
#include "ui/widgets/ui_reward_step.h"

#include "ui/base/ui_text.h"
#include "ui/ui_art.h"

namespace wf {

void UI_RewardStep::Initialize() {
    _imgLevel = Need<UI_Image>("imgLevel");
    _imgLock = Need<UI_Image>("imgLock");
    _imgLavel = Need("imgLavel");
    _txtLevel = Need<UI_Text>("txtLevel");
}

void UI_RewardStep::SetStep(int step, int current, int total, const AheadArt& ahead) {
    using namespace UiArt;
    const bool isLast = step + 1 == total;
    const bool isDone = step < current;
    _txtLevel->SetText(step + 1);
    // Being last comes before being done: with a total of 5, step 4 stays gold even when finished,
    // and only its padlock turns into a tick.
    SetSprite(isLast ? kStepRowLast : isDone ? kStepRowDone : ahead.row);
    _imgLevel->SetSprite(isLast ? kStepLevelLast : isDone ? kStepLevelDone : ahead.level);
    _imgLock->SetSprite(isDone ? kStepCheck : kStepLock);
    _imgLavel->SetActive(isLast);
}

} // namespace wf
