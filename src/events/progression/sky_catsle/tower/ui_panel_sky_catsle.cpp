/*
 * Rebuilds the whole tower in Set, puts the view at the stored climb, and then starts a replay
 * routine. The replay compares the stored level with the shown one, moves the cat first, and
 * afterwards fills one gauge or drains several. Floors, gauges and cat all work from the shown
 * level, so it has to stay behind until the replay has read it; OnDisable brings it up to date.
 * The floor and gauge maps share their keys with _sortedKeys, whose order is the tower's from the
 * ground up.
 */
#include "events/progression/sky_catsle/tower/ui_panel_sky_catsle.h"

#include "core/def.h"
#include "core/main.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/layout/layout.h"
#include "events/progression/sky_catsle/sky_catsle_manager.h"
#include "events/progression/sky_catsle/sky_catsle_sprite.h"
#include "events/progression/sky_catsle/tower/ui_floating_cat.h"
#include "events/progression/sky_catsle/tower/ui_sky_catsle_floor.h"
#include "events/progression/sky_catsle/tower/ui_sky_catsle_progress.h"
#include "save/prefs.h"
#include "save/records/guide_prefs.h"
#include "ui/base/ui_button.h"
#include "ui/concept/concept_widgets.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/ui_info_page.h"

#include <algorithm>

namespace wf {
namespace {

/// How far below the middle of the view a floor is brought.
constexpr float kScrollMargin = 500;
constexpr float kScrollSeconds = 0.45f;

} // namespace

void UI_Panel_SkyCatsle::Initialize() {
    _middleGround = Need("MiddleGround");
    _scrollRect = Need<ScrollView>("Scroll View");
    _content = Need("Content");
    _titleParent = Need("Title");
    _floatingCat = Need<UI_FloatingCat>();
    _infoPage = Need<UI_InfoPage>();
    Need<UI_Button>("btnInfo")->SetEvent(this, [this] { _infoPage->SetShown(true); });
}

// Bound here and not in Initialize, so on a first opening the button does nothing until the
// opening is over.
void UI_Panel_SkyCatsle::OnOpenComplete() {
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Panel_SkyCatsle::Close);
}

void UI_Panel_SkyCatsle::Set() {
    // Has to come first: a running replay holds iterators into _sortedKeys and uses widgets that
    // the rebuild below throws away.
    _replay.Stop();
    ShowIntroduction();
    ApplyTheme();

    // Nothing sorts here. The keys keep the table's own iteration order, which the steps to the
    // next floor and the stacking rely on.
    _sortedKeys.clear();
    if (const SkyCatsleDataTableSO* table = Main::SkyCatsle().SkyCatsleDataTable()) {
        for (const auto& [key, floor] : table->Table)
            _sortedKeys.push_back(key);
    }
    _floorMax = static_cast<uint8_t>(_sortedKeys.size());
    // Removed before it is added, so that a second Set without a close between does not subscribe
    // twice.
    _scrollRect->OnScrolled.Remove(this);
    _scrollRect->OnScrolled.Add(this, [this](Vec2) { OnScrolled(); });

    BuildTower();
    _floatingCat->Set();
    if (_title)
        _title->Set();
    // Needs the finished tower, since the target is worked out from the floors' positions. It
    // takes the stored level, so after a fall the view opens at the landing floor while the cat
    // starts from the shown one.
    SnapToFloor(Main::SkyCatsle().GetFloorKey(Main::SkyCatsle().GetLevel()));
    _replay = Replay();
}

void UI_Panel_SkyCatsle::ShowIntroduction() {
    _guide = &Prefs::Get<GuidePrefs>();
    if (_guide->GetGuide(Def::GUIDE_NAME_SKYCATSLE))
        return;
    _infoPage->SetShown(true);
    // What lets the castle leave None at its next look.
    _guide->SetGuide(Def::GUIDE_NAME_SKYCATSLE, true);
}

void UI_Panel_SkyCatsle::ApplyTheme() {
    const std::string conceptKey = Main::SkyCatsle().CurrentConcept();
    UI_ConceptVisibility::ApplyAll(GetNode(), conceptKey);
    UI_ConceptSprite::ApplyAll(GetNode());
    UI_ConceptText::ApplyAll(GetNode(), conceptKey);
    // Each Set makes a new title, as the template's name depends on the concept; the old one would
    // otherwise stay beside it.
    if (_title)
        Main::UI().Destroy(_title.Get());
    _title =
        Main::UI().CreateComponentByName<UI_SkyCatsle_Title>(SkyCatsleSprite::GetTitleTemplateName(), _titleParent);
}

void UI_Panel_SkyCatsle::BuildTower() {
    // Gathered first and destroyed after, because destroying a child while walking Children()
    // would change the list being walked.
    std::vector<Node*> leftovers;
    for (Node* child : _content->Children()) {
        if (child->Name() != "ForeGround" && child != &_floatingCat->GetNode())
            leftovers.push_back(child);
    }
    for (Node* child : leftovers) {
        if (UI* widget = child->Get<UI>())
            Main::UI().Destroy(widget);
        else
            child->Destroy();
    }
    _floors.clear();
    _progresses.clear();

    // Each floor starts where the one below ends. Towers 400, 300 and 300 high stand at 0, 400 and
    // 700, and the content becomes 1000 + 200 high. The height is read only after floor->Set,
    // which sizes the tower to its sprite.
    float height = 0;
    uint8_t index = 0;
    for (const uint8_t key : _sortedKeys) {
        UI_SkyCatsleFloor* floor = Main::UI().CreateComponent<UI_SkyCatsleFloor>(_content);
        floor->Set(key, index++);
        floor->SetRectAnchoredPosition({0, height});
        _floors[key] = floor;
        UI_SkyCatsleProgress* progress = Main::UI().CreateComponent<UI_SkyCatsleProgress>(_content);
        progress->Set(key);
        progress->SetRectAnchoredPosition({0, height});
        Node& rect = progress->GetRect();
        progress->SetSize({rect.SizeDelta().x, floor->TowerHeight() + ProgressOffset});
        _progresses[key] = progress;
        height += floor->TowerHeight();
    }
    // A gauge reaches past its floor into the one above, so all gauges are moved over all floors,
    // and then the cat over the gauges.
    for (const auto& [key, progress] : _progresses)
        progress->GetNode().SetAsLastSibling();
    _floatingCat->GetNode().SetAsLastSibling();
    _content->SetSizeDelta({_content->SizeDelta().x, height + ContentSpace});
}

// Null for a key that is not in the tower and for a floor already destroyed, so callers test one
// thing.
UI_SkyCatsleFloor* UI_Panel_SkyCatsle::FloorOf(uint8_t key) const {
    const auto found = _floors.find(key);
    return found == _floors.end() ? nullptr : found->second.Get();
}

UI_SkyCatsleProgress* UI_Panel_SkyCatsle::ProgressOf(uint8_t key) const {
    const auto found = _progresses.find(key);
    return found == _progresses.end() ? nullptr : found->second.Get();
}

Task<> UI_Panel_SkyCatsle::Replay() {
    co_await ValidateLevel();
}

Task<> UI_Panel_SkyCatsle::ValidateLevel() {
    const wf::SkyCatslePrefs& prefs = Main::SkyCatsle().SkyCatslePrefs();
    // Shown 12 and stored 15 give 3, a climb; shown 12 and stored 10 give -2, a fall. At 0 the
    // cat's move still runs, since its end is what turns scrolling back on.
    const int change = prefs.Level.Value() - prefs.Level.DisplayValue();
    co_await SetCatPosition(change);
    if (change > 0)
        co_await LevelUpProgress();
    else if (change < 0)
        co_await LevelDownProgress();
}

Task<> UI_Panel_SkyCatsle::SetCatPosition(int change) {
    SkyCatsleManager& castle = Main::SkyCatsle();
    const wf::SkyCatslePrefs& prefs = castle.SkyCatslePrefs();
    const uint8_t fromKey = castle.GetFloorKey(prefs.Level.DisplayValue());
    const uint8_t toKey = castle.GetFloorKey(prefs.Level.Value());
    UI_SkyCatsleFloor* from = FloorOf(fromKey);
    UI_SkyCatsleFloor* to = FloorOf(toKey);
    if (!from || !to)
        co_return;
    const bool isFalling = change < 0;
    UI_SkyCatsleProgress* gauge = ProgressOf(isFalling ? toKey : fromKey);
    if (!gauge)
        co_return;
    // A fall aims at the last checkpoint, a climb at the floor above the shown one, or at the top
    // floor itself when there is none. back() is never called on an empty list, since the floor
    // found above came from it.
    uint8_t targetKey = castle.GetLastCheckPointKey();
    if (!isFalling) {
        const auto at = std::ranges::find(_sortedKeys, fromKey);
        targetKey = at != _sortedKeys.end() && std::next(at) != _sortedKeys.end() ? *std::next(at) : _sortedKeys.back();
    }
    UI_SkyCatsleFloor* target = FloorOf(targetKey);
    if (!target)
        co_return;
    // The floor of the stored level, which after a long climb may lie above the one the cat stops
    // at.
    const Handle<UI_SkyCatsleFloor> landing = to;
    co_await _floatingCat->MoveToFloor(from, target, change, gauge->MaxValue(), [this, landing, change] {
        _scrollRect->SetEnabled(true);
        if (landing)
            landing->LevelUp(change > 0);
    });
}

Task<> UI_Panel_SkyCatsle::LevelUpProgress() {
    SkyCatsleManager& castle = Main::SkyCatsle();
    const uint8_t key = castle.GetFloorKey(castle.SkyCatslePrefs().Level.DisplayValue());
    UI_SkyCatsleProgress* gauge = ProgressOf(key);
    if (!gauge)
        co_return;
    const auto at = std::ranges::find(_sortedKeys, key);
    const std::optional<uint8_t> nextKey =
        at != _sortedKeys.end() && std::next(at) != _sortedKeys.end() ? std::optional(*std::next(at)) : std::nullopt;
    const Handle<UI_SkyCatsleProgress> filling = gauge;
    // One gauge is filled in a replay. If it ends full, the next floor's box opens; floors passed
    // beyond that are left to UI_SkyCatsleFloor::Set, which opens them once the shown level has
    // reached them.
    co_await gauge->LevelUp();
    if (!filling)
        co_return;
    if (filling->CurrentProgress() == filling->MaxValue() && nextKey) {
        if (UI_SkyCatsleFloor* next = FloorOf(*nextKey))
            next->PlayBoxOpenAnimation(true, false);
        if (UI_SkyCatsleProgress* nextGauge = ProgressOf(*nextKey))
            nextGauge->UpdateUI(true);
    }
    ScrollToFloor(castle.GetFloorKey(castle.GetLevel()));
}

Task<> UI_Panel_SkyCatsle::LevelDownProgress() {
    SkyCatsleManager& castle = Main::SkyCatsle();
    const uint8_t fromKey = castle.GetFloorKey(castle.SkyCatslePrefs().Level.DisplayValue());
    const uint8_t checkPointKey = castle.GetLastCheckPointKey();
    // From the shown floor down to the checkpoint, both included, each gauge finishing before the
    // next starts. From key 5 with a checkpoint at 3, the gauges 5, 4 and 3 drain in turn.
    for (auto key = _sortedKeys.rbegin(); key != _sortedKeys.rend(); ++key) {
        if (*key > fromKey || *key < checkPointKey)
            continue;
        if (UI_SkyCatsleProgress* gauge = ProgressOf(*key))
            co_await gauge->LevelDown();
        ScrollToFloor(*key);
    }
}

float UI_Panel_SkyCatsle::ScrollTargetOf(uint8_t key) const {
    const UI_SkyCatsleFloor* floor = FloorOf(key);
    if (!floor)
        return 0;
    const Node& rect = floor->GetRect();
    // With content 2700 high and a viewport of 1200 this is 1500, so a floor whose lower edge is
    // at 1250 gives (1250 - 500) / 1500 = 0.5. Content that fits the view returns 0 and avoids the
    // division. Low floors come out negative and are clamped to the bottom.
    const float scrollable = _content->Size().y - _scrollRect->Viewport().Size().y;
    if (scrollable <= 0)
        return 0;
    const float y = rect.AnchoredPosition().y - rect.Size().y * rect.Pivot().y - kScrollMargin;
    return std::clamp(y / scrollable, 0.0f, 1.0f);
}

void UI_Panel_SkyCatsle::ScrollToFloor(uint8_t key) {
    _scrollTween.Kill();
    const Vec2 now = _scrollRect->NormalizedPosition();
    _scrollTween =
        _scrollRect->TweenNormalizedPosition({now.x, ScrollTargetOf(key)}, kScrollSeconds).SetEase(Ease::OutCubic);
}

void UI_Panel_SkyCatsle::SnapToFloor(uint8_t key) {
    // The target is computed from sizes that BuildTower has just changed, so the layout must be
    // settled first.
    Layout::Rebuild(*_content);
    _scrollRect->SetVerticalPosition(ScrollTargetOf(key));
}

void UI_Panel_SkyCatsle::OnScrolled() {
    // Content 3000 high and a middle ground of 2000 leave 1000 to travel: halfway up it sits at
    // -500, at the top at -1000.
    const float travel = _content->Size().y - _middleGround->Size().y;
    _middleGround->SetAnchoredPosition(
        {_middleGround->AnchoredPosition().x, -travel * _scrollRect->VerticalPosition()});
}

void UI_Panel_SkyCatsle::OnDisable() {
    _infoPage->SetShown(false);
    // Drops the handles alone; the nodes under _content are left for the next BuildTower to clear.
    _floors.clear();
    _progresses.clear();
    if (_title)
        Main::UI().Destroy(_title.Get());
    _title = {};
    _replay.Stop();
    _scrollRect->SetEnabled(false);
    _scrollRect->OnScrolled.Remove(this);
    _scrollTween.Kill();
    // Closing in the middle of a replay counts as having seen it: the next opening starts from the
    // level stored now.
    Main::SkyCatsle().SkyCatslePrefs().Level.DisplayValueSync();
    UI_Panel::OnDisable();
}

} // namespace wf
