/*
 * Shows the race from the saved win counters, which hold the wins now and the wins last displayed,
 * and animates from the second to the first. The icon opens the popup while the race is waiting
 * and the panel otherwise; the popup starts the race and hands over to the panel. The panel makes
 * a racer for the player and each opponent, plays their climbs once it has opened, and settles a
 * won or lost race when the last climb reports back. The rank block shows the same gain as a list
 * that counts up, then changes places.
 */
#include "events/competitive/ufo_race/ui_ufo_race.h"

#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "core/resources/resource_manager.h"
#include "engine/animation/rig_data.h"
#include "engine/base/log.h"
#include "engine/routine/task.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/layout/layout_group.h"
#include "events/competitive/ufo_race/ufo_race_manager.h"
#include "events/competitive/ufo_race/ufo_race_sprite.h"
#include "save/prefs.h"
#include "save/records/events/ufo_race_prefs.h"
#include "save/records/guide_prefs.h"
#include "save/records/play_prefs.h"
#include "save/records/profile_prefs.h"
#include "ui/base/ui_text.h"
#include "ui/characters/spine_controller.h"
#include "ui/concept/concept_widgets.h"
#include "ui/rewards/ui_button_message.h"
#include "ui/rewards/ui_message_box.h"
#include "ui/rewards/ui_panel_reward_page.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/ui_info_page.h"
#include "ui/widgets/ui_profile_avatar.h"

#include <cmath>
#include <set>

namespace wf {
namespace {

// The panel sets the guide flag under this key and the popup reads it for its heart, so both must
// use the same one.
constexpr char kGuide[] = "UFORace";
constexpr float kWinSeconds = 0.5f;
constexpr float kCountSeconds = 1;
// Longer than kCountSeconds, so that the numbers have finished counting (1 s) before the rows
// begin to move (1.2 s).
constexpr float kReorderDelay = 1.2f;
constexpr float kReorderSeconds = 0.6f;
// The three balloons of the balloon race bob, each at its own pace.
constexpr std::array kBobHeights{35.0f, 32.0f, 38.0f};
constexpr std::array kBobSeconds{2.5f, 3.0f, 3.5f};
constexpr std::array kBobDelays{0.0f, 0.4f, 0.8f};
/// The balloon race's craft; the UFO is the racer template's own.
constexpr std::string_view kAirBalloonSpineData = "AirBalloonRaceSpineData";
/// Each racer's craft runs this far ahead of the one before, so that they do not bob in step.
constexpr float kCraftPhaseSeconds = 0.45f;

UFORacePrefs& Race() {
    return Prefs::Get<UFORacePrefs>();
}

/// An opponent's wins, or the player's for -1.
PrefValue<int>& WinsOf(int dummy) {
    // An opponent's counter lives inside the record's list, so the reference holds only until that
    // list is replaced. The index is not checked against the list's size.
    return dummy < 0 ? Race().CurrentWinCount : Race().RaceDummies()[dummy].CurrentWinCount;
}

void ApplyConcept(Node& root) {
    const std::string conceptKey = Main::UFORace().CurrentConcept();
    UI_ConceptSprite::ApplyAll(root);
    UI_ConceptText::ApplyAll(root, conceptKey);
    UI_ConceptVisibility::ApplyAll(root, conceptKey);
}

/// Runs `then` after the page, or at once when there is nothing to collect: a page without rewards would never close.
void CollectThen(std::vector<CollectorItem> rewards, Action then) {
    if (rewards.empty())
        return then();
    Main::UI().OpenPanel<UI_Panel_RewardPage>()->Set(std::move(then), std::move(rewards));
}

/// Once for each look, however often the boxes are filled.
void TellUnknownLook(std::string_view name, ProfileAvatarType avatar, ProfileFrameType frame) {
    // Shared by all boxes and kept until the program ends; the pair of numbers is the key, so a
    // second racer with the same look is not reported.
    static std::set<std::pair<int, int>> told;
    if (told.emplace(static_cast<int>(avatar), static_cast<int>(frame)).second)
        Log::Warning(
            "[UFORace] {} wears avatar {} and frame {}, which this game does not have: shown with the blank ones", name,
            static_cast<int>(avatar), static_cast<int>(frame));
}

} // namespace

// ---- UI_ProfileBox

void UI_ProfileBox::Initialize() {
    _imgProfileFrame = Need<UI_Image>("imgProfileFrame");
    _imgProfileAvatar = Need<UI_Image>("imgProfileAvatar");
    _txtProfileName = Need<UI_Text>("txtProfileName");
}

// The panel argument is ignored: the virtual PanelType() decides which box art is used, so a rank
// row gets its own even through this base method.
void UI_ProfileBox::Set(UFORacePanelType, int dummy) {
    const bool isDummy = dummy >= 0;
    ProfileAvatarType avatar;
    ProfileFrameType frame;
    if (isDummy) {
        const RaceDummy& opponent = Race().RaceDummies()[dummy];
        avatar = opponent.AvatarType;
        frame = opponent.FrameType;
        UpdateName(opponent.ProfileName);
    } else {
        const ProfilePrefs& profile = Prefs::Get<ProfilePrefs>();
        avatar = profile.ProfileAvatarType.Value();
        frame = profile.ProfileFrameType.Value();
        UpdateName(Prefs::Get<PlayPrefs>().ProfileName());
    }
    // A damaged record, or a newer game's, may hold a look that this one does not have: the blank one stands in.
    if (NameOf(avatar).empty() || NameOf(frame).empty()) {
        // Both branches above have already written the name to the label, so it is read back from
        // there for the message.
        TellUnknownLook(_txtProfileName->Text(), avatar, frame);
        // Avatar and frame are replaced separately: a known avatar with an unknown frame keeps its
        // avatar.
        if (NameOf(avatar).empty())
            avatar = ProfileAvatarType::Avatar_Empty;
        if (NameOf(frame).empty())
            frame = ProfileFrameType::Frame_None;
    }
    _imgProfileAvatar->SetSprite(NameOf(avatar));
    const Sprite* frameSprite = Sprite::Get(NameOf(frame));
    // Without a sprite for the frame the image is hidden, so that a reused box does not go on
    // showing the last racer's frame.
    _imgProfileFrame->SetShown(frameSprite != nullptr);
    if (frameSprite)
        UI_ProfileAvatar::FitFrame(*_imgProfileFrame, *frameSprite);
    SetHighlight(isDummy);
}

void UI_ProfileBox::SetHighlight(bool isDummy) {
    SetSprite(UFORaceSprite::GetProfileBoxSpriteKey(PanelType(), isDummy));
}

void UI_ProfileBox::UpdateName(std::string_view name) {
    _txtProfileName->SetText(name);
}

// ---- UI_PlayerRank

void UI_PlayerRank::Initialize() {
    UI_ProfileBox::Initialize();
    _imgMedal = Need<UI_Image>("imgMedal");
    _txtRank = Need<UI_Text>("txtRank");
    _txtPlayerWinCount = Need<UI_Text>("txtPlayerWinCount");
}

// `isMe` wins over `dummy`: the box is filled for the player whatever index is passed, while the
// row still remembers the index for LinkedDummy().
void UI_PlayerRank::SetRankInfo(int rank, int score, int dummy, bool isMe) {
    _dummy = dummy;
    _isMe = isMe;
    UI_ProfileBox::Set(PanelType(), isMe ? -1 : dummy);
    UpdateRankText(rank);
    ShowScore(score);
}

void UI_PlayerRank::UpdateRankText(int newRank) {
    _txtRank->SetText(newRank);
    // Rank 1 has a medal of its own; all other ranks share the second one.
    _imgMedal->SetSprite(UFORaceSprite::GetMedalSpriteKey(newRank == 1));
}

void UI_PlayerRank::ShowScore(int score) {
    _score = score;
    _txtPlayerWinCount->SetText(fmt::format("{}/{}", score, Main::UFORace().GetCurrentStageWinCount()));
}

// Writes the label directly while counting and leaves _score at the old number until the end, so
// CurrentScore() does not follow the count. Fractions are cut off, so 4.7 reads as 4; ShowScore
// then sets the exact target. The tween belongs to this row, which is how the rank block's
// OnDisable can stop it.
void UI_PlayerRank::PlayScoreAnimation(int targetScore, float duration) {
    const int from = _score;
    Tween::Value(this, static_cast<float>(from), static_cast<float>(targetScore), duration, [this](float shown) {
        _txtPlayerWinCount->SetText(
            fmt::format("{}/{}", static_cast<int>(shown), Main::UFORace().GetCurrentStageWinCount()));
    }).OnComplete([this, targetScore] { ShowScore(targetScore); });
}

// ---- UI_UFORace_Player

void UI_UFORace_Player::Initialize() {
    _slider = Need<Slider>();
    _txtWinCount = Need<UI_Text>("txtWinCount");
    _imgMedal = Need<UI_Image>("imgMedal");
    _skeletonUfo = Need<SpineController>("SkeletonUFO");
    _profileBox = Need<UI_ProfileBox>();
}

PrefValue<int>& UI_UFORace_Player::Wins() const {
    return WinsOf(_dummy);
}

// `dummy` picks whose data is shown, `index` only the look: it selects the skin, wrapping after
// five, and the head start of the craft's animation. The player's index 0 gets the first skin and
// no head start; index 2 gets the third skin and 0.9 s.
void UI_UFORace_Player::Set(int dummy, int index, bool isLeader, Action onAnimationComplete) {
    ApplyConcept(GetNode());
    _imgMedal->SetShown(isLeader);
    _dummy = dummy;
    _profileBox->Set(UFORacePanelType::Lobby, dummy);
    // Both ends of the climb are taken now but played later by PlayWins; until then the racer
    // stands at the wins last seen.
    _targetScore = Wins().Value();
    _startScore = Wins().DisplayValue();
    _onComplete = std::move(onAnimationComplete);
    const bool isBalloon = Main::UFORace().IsAirBalloonRace();
    const auto& skins = isBalloon ? AIRBALLOON_SKIN_ORDER : UFO_SKIN_ORDER;
    const std::string_view skin = skins[index % skins.size()];
    if (isBalloon)
        _skeletonUfo->ChangeSkeletonData(RigData::Get(kAirBalloonSpineData));
    else
        _skeletonUfo->RestoreOriginal();
    // Comes after the change of skeleton data, because the balloon and the UFO have different skin
    // names.
    _skeletonUfo->SetSkin(skin);
    Rig& craft = _skeletonUfo->GetSkeleton();
    // A craft that is already playing keeps its clip; one with no current clip starts its default,
    // provided it has data to take it from.
    if (craft.CurrentClip().empty() && craft.Data())
        craft.Play(craft.Data()->defaultClip, {.loop = true});
    craft.SkipAhead(static_cast<float>(index) * kCraftPhaseSeconds);
    // The full slider is the number of wins the stage needs: with a target of 5, 3 wins stand at
    // three fifths.
    _slider->SetRange(0, static_cast<float>(Main::UFORace().GetCurrentStageWinCount()));
    UpdateScoreView(_startScore);
}

void UI_UFORace_Player::UpdateScoreView(int score) {
    _slider->SetValue(static_cast<float>(score));
    _txtWinCount->SetText(score);
}

// Calls `onComplete` in both cases, since the panel counts these calls to know when the race can
// be settled. With nothing to climb (start 2, target 2, or a start above the target) it jumps to
// the target and calls back before returning.
void UI_UFORace_Player::PlayAnimationWinCount(int targetScore, int startScore, Action onComplete) {
    // An earlier climb is dropped first, or two tweens would drive the same slider and label.
    _tween.Kill();
    if (startScore >= targetScore) {
        UpdateScoreView(targetScore);
        if (Wins().DisplayValue() != Wins().Value())
            Wins().DisplayValueSync();
        if (onComplete)
            onComplete();
        return;
    }
    UpdateScoreView(startScore);
    _tween = Tween::Sequence(this)
                 .Append(_slider->TweenValue(static_cast<float>(targetScore), kWinSeconds).SetEase(Ease::OutQuad))
                 .Join(Tween::Value(this, static_cast<float>(startScore), static_cast<float>(targetScore), kWinSeconds,
                                    [this](float shown) { _txtWinCount->SetText(static_cast<int>(shown)); }))
                 .OnComplete([this, onComplete = std::move(onComplete)] {
                     // The display value catches up only here, so a climb cut short starts again
                     // from the old number next time.
                     Wins().DisplayValueSync();
                     if (onComplete)
                         onComplete();
                 });
}

// ---- UI_Panel_UFORace

void UI_Panel_UFORace::Initialize() {
    // The dialog's own, not the guide page's.
    _btnClose = &Need("Panel")->FindDirect("btnClose")->Need<UI_Button>();
    _txtRemainTime = Need<UI_Text>("txtRemainTime");
    _txtDesc = Need<UI_Text>("txtDesc");
    _txtStage = Need<UI_Text>("txtStage");
    _imgBox = Need<UI_Image>("imgBox");
    _players = Need("PlayersTransform");
    _gameContinue = Need("GameContinue");
    _rewardMessage = Need<UI_Button_Message>();
    _infoPage = Need<UI_InfoPage>();
    _airBalloonField = Find("AirBalloonField");
    // Rest heights are noted once, before any balloon moves, and for three balloons at most, the
    // size of the bob tables. Without a balloon field the list stays empty, which keeps the loops
    // over it from touching the null field.
    for (int i = 0; _airBalloonField && i < std::min(_airBalloonField->ChildCount(), 3); ++i)
        _balloonRestY.push_back(_airBalloonField->Child(i).AnchoredPosition().y);
    Need<UI_Button>("btnInfo")->SetEvent(this, [this] { _infoPage->SetShown(true); });
    // Continuing after a loss resets the current stage and goes back to the popup, where the
    // player starts the race anew.
    Need<UI_Button>("btnContinue")->SetEvent(this, [this] {
        Close();
        Main::UFORace().ResetCurrentStage();
        Main::UI().OpenPopup<UI_Popup_UFORace>()->Set();
    });
    // Taking off this panel's own handler before adding it keeps it to one, so a page close is
    // handled once.
    _infoPage->OnClose.Remove(this);
    _infoPage->OnClose.Add(this, [this] { _infoPage->SetShown(false); });
}

// The run may end while the panel is open.
void UI_Panel_UFORace::OnUpdate() {
    _txtRemainTime->SetText(Main::UFORace().GetRemainBiWeeklyCooldownMinutes());
}

// Refills everything from the record, as the panel may be reused or filled again while open. The
// climbs normally wait for OnOpenComplete.
void UI_Panel_UFORace::Set() {
    UFORaceManager& race = Main::UFORace();
    ApplyConcept(GetNode());
    const uint8_t stage = race.GetCurrentStageLevel();
    _txtDesc->SetText(Main::Locale().Get("General", "UFORaceDesc06", "target", race.GetCurrentStageWinCount()));
    // Stages count from 0 in the record and from 1 on screen: stage 0 reads "Stage 1".
    _txtStage->SetText(fmt::format("Stage {}", stage + 1));
    _imgBox->SetSprite(UFORaceSprite::GetRewardBoxSpriteKey(stage));
    _rewardMessage->Set(race.Config() ? race.Config()->GetStageRewards(stage) : std::vector<CollectorItem>{},
                        MessageBoxDirection::Top);
    _infoPage->SetShown(false);
    _gameContinue->SetActive(false);
    if (!Prefs::Get<GuidePrefs>().GetGuide(kGuide))
        CollectThen(race.Config() ? race.Config()->GetGuideRewards() : std::vector<CollectorItem>{},
                    [this] { ShowGuide(); });
    _txtRemainTime->SetText(race.GetRemainBiWeeklyCooldownMinutes());

    ClearRacers();
    // The player leads unless an opponent has strictly more; of opponents level at the top, the first.
    const std::vector<RaceDummy>& dummies = Race().RaceDummies();
    int leader = -1;
    int most = Race().CurrentWinCount.Value();
    // For example, with 3 wins for the player and 3, 5 and 5 for the opponents, index 1 leads: the
    // first is not above 3, and the last is not above 5.
    for (int i = 0; i < static_cast<int>(dummies.size()); ++i) {
        if (dummies[i].CurrentWinCount.Value() > most) {
            most = dummies[i].CurrentWinCount.Value();
            leader = i;
        }
    }
    // Starts at -1 so that the player is made first and takes index 0 for skin and phase; opponent
    // 0 takes index 1.
    for (int dummy = -1; dummy < static_cast<int>(dummies.size()); ++dummy) {
        auto* racer = Main::UI().CreateComponent<UI_UFORace_Player>(_players);
        racer->GetNode().SetScale(1);
        racer->Set(dummy, dummy + 1, dummy == leader, [this] { OnRacerAnimated(); });
        _racers.push_back(racer);
    }
    // Must be set before PlayWins below: racers with nothing to climb report back during that very
    // call.
    _expectedAnimations = static_cast<int>(_racers.size());
    _finishedAnimations = 0;
    // Filled again while it is open (the lobby's queue or the icon reached it a second time), it has no opening to
    // wait for: the new racers play at once, or the race would never be settled.
    if (_isOpen)
        PlayWins();

    // Old tweens are stopped and the balloons put back at rest before new ones start; otherwise a
    // second filling would leave two tweens on each balloon.
    StopBalloons();
    if (race.IsAirBalloonRace() && _airBalloonField) {
        for (int i = 0; i < static_cast<int>(_balloonRestY.size()); ++i) {
            Node& balloon = _airBalloonField->Child(i);
            // Swings between the rest height and the height above it without end: a balloon
            // resting at 100 with a bob of 35 goes up to 135 in 2.5 s and then back.
            _balloons.push_back(balloon.TweenAnchoredY(_balloonRestY[i] + kBobHeights[i], kBobSeconds[i])
                                    .SetEase(Ease::InOutSine)
                                    .SetLoops(-1, LoopType::Yoyo)
                                    .SetDelay(kBobDelays[i]));
        }
    }
}

// The flag is set here and not in Set, so the guide counts as seen only once its rewards page is
// done and the guide is on screen.
void UI_Panel_UFORace::ShowGuide() {
    Prefs::Get<GuidePrefs>().SetGuide(kGuide, true);
    _infoPage->SetShown(true);
}

// The close button gets its handler here, so on the first opening it does nothing until the panel
// is fully open.
void UI_Panel_UFORace::OnOpenComplete() {
    _isOpen = true;
    _btnClose->SetEvent(this, [this] { Close(); });
    PlayWins();
}

void UI_Panel_UFORace::PlayWins() {
    for (UI_UFORace_Player* racer : _racers)
        racer->PlayWins();
}

// Settles on the report that completes the count, the fifth with four opponents. The exact
// comparison keeps any further report from settling the race twice.
void UI_Panel_UFORace::OnRacerAnimated() {
    if (++_finishedAnimations == _expectedAnimations)
        Resolve();
}

// A won race pays out and moves on, a lost one offers to continue, and in any other state the
// panel simply stays as it is.
void UI_Panel_UFORace::Resolve() {
    UFORaceManager& race = Main::UFORace();
    if (race.State() == UFORaceState::Won) {
        // The rewards are looked up before the callback runs, because MoveToNextStage changes the
        // level they are chosen by.
        CollectThen(race.Config() ? race.Config()->GetStageRewards(race.GetCurrentStageLevel())
                                  : std::vector<CollectorItem>{},
                    [this] {
                        Main::UFORace().MoveToNextStage();
                        Close();
                        Main::UI().OpenPopup<UI_Popup_UFORace>()->Set();
                    });
    } else if (race.State() == UFORaceState::Lost) {
        _gameContinue->SetActive(true);
    }
}

void UI_Panel_UFORace::ClearRacers() {
    // The member list is emptied before the first racer is destroyed, so anything reached from
    // Destroy finds no half-cleared list.
    for (UI_UFORace_Player* racer : std::exchange(_racers, {}))
        Main::UI().Destroy(racer);
}

void UI_Panel_UFORace::StopBalloons() {
    for (Tween& balloon : std::exchange(_balloons, {}))
        balloon.Kill();
    for (int i = 0; i < static_cast<int>(_balloonRestY.size()); ++i) {
        Node& balloon = _airBalloonField->Child(i);
        balloon.SetAnchoredPosition({balloon.AnchoredPosition().x, _balloonRestY[i]});
    }
}

void UI_Panel_UFORace::OnDisable() {
    // Makes the next Set wait for the opening again instead of playing the climbs at once.
    _isOpen = false;
    StopBalloons();
    ClearRacers();
    UI_Panel::OnDisable();
}

// ---- UI_UFORaceCompleted

void UI_UFORaceCompleted::Initialize() {
    _rankBoard = Need("RankBoard");
    _txtRemainTime = Need<UI_Text>("txtRemainTime");
}

// Most wins first, by whichever score the member pointer names: the displayed one for the old
// order, the target for the new. A player with 4 wins against opponents with 4 and 6 comes second.
// Level opponents keep their order in the list.
void UI_UFORaceCompleted::SortByScore(std::vector<Participant>& racers, int Participant::*score) {
    // Level with an opponent, the player stays above.
    std::ranges::stable_sort(racers, [score](const Participant& a, const Participant& b) {
        return a.*score != b.*score ? a.*score > b.*score : a.IsMe && !b.IsMe;
    });
}

// Builds the board in the order of the wins last displayed, then lets the rows count up to the
// wins now and, if any did, starts Reorder. The display values are not synced here, so the race
// panel can still play the same climb.
void UI_UFORaceCompleted::Set() {
    UI_ConceptSprite::ApplyAll(GetNode());
    UI_ConceptText::ApplyAll(GetNode(), Main::UFORace().CurrentConcept());
    _txtRemainTime->SetText(Main::UFORace().GetRemainBiWeeklyCooldownMinutes());

    _participants = {{.IsMe = true,
                      .DisplayScore = Race().CurrentWinCount.DisplayValue(),
                      .TargetScore = Race().CurrentWinCount.Value()}};
    const std::vector<RaceDummy>& dummies = Race().RaceDummies();
    for (int i = 0; i < static_cast<int>(dummies.size()); ++i) {
        _participants.push_back({.DisplayScore = dummies[i].CurrentWinCount.DisplayValue(),
                                 .TargetScore = dummies[i].CurrentWinCount.Value(),
                                 .DummyData = i});
    }

    // The row pointers are dropped before the nodes they belong to are destroyed.
    _rows.clear();
    // Relies on Destroy taking the child off the board at once, since the count is read again on
    // each turn.
    while (_rankBoard->ChildCount() > 0)
        _rankBoard->Child(_rankBoard->ChildCount() - 1).Destroy();
    std::vector<Participant> places = _participants;
    SortByScore(places, &Participant::DisplayScore);
    // The board lays out reversed, so the last place is made first.
    for (int place = static_cast<int>(places.size()); place >= 1; --place) {
        const Participant& racer = places[place - 1];
        auto* row = Main::UI().CreateComponent<UI_PlayerRank>(_rankBoard);
        row->SetRankInfo(place, racer.DisplayScore, racer.DummyData, racer.IsMe);
        _rows.push_back(row);
    }
    Layout::Rebuild(*_rankBoard);

    bool counted = false;
    for (UI_PlayerRank* row : _rows) {
        const int target = WinsOf(row->IsMe() ? -1 : row->LinkedDummy()).Value();
        if (row->CurrentScore() < target) {
            row->PlayScoreAnimation(target, kCountSeconds);
            counted = true;
        }
    }
    if (counted)
        _reordering = Reorder();
}

// Moves the rows from the old order to the new one. The layout group is off meanwhile, because it
// would fight the tweens over the positions, and the sibling order is put right before it comes
// back on.
Task<> UI_UFORaceCompleted::Reorder() {
    co_await RealSeconds(kReorderDelay);
    // The block may have been hidden during the wait, in which case OnDisable has already cleaned
    // up.
    if (!GetNode().IsActiveInHierarchy())
        co_return;
    LayoutGroup* layout = _rankBoard->Find<LayoutGroup>();
    if (layout)
        layout->SetEnabled(false);
    std::vector<Participant> places = _participants;
    SortByScore(places, &Participant::TargetScore);
    std::vector<Vec2> slots;
    for (Node* child : _rankBoard->Children())
        slots.push_back(child->WorldPosition());
    const int count = static_cast<int>(slots.size());
    std::vector<UI_PlayerRank*> order;
    for (int place = 1; place <= count; ++place) {
        const Participant& racer = places[place - 1];
        const auto row = std::ranges::find_if(_rows, [&](UI_PlayerRank* r) {
            return r->IsMe() == racer.IsMe && (racer.IsMe || r->LinkedDummy() == racer.DummyData);
        });
        // A racer whose row is not found is passed over; the others still move to their own
        // places.
        if (row == _rows.end())
            continue;
        (*row)->GetNode().TweenMove(slots[count - place], kReorderSeconds, Space::World).SetEase(Ease::OutQuart);
        (*row)->UpdateRankText(place);
        order.push_back(*row);
    }
    co_await RealSeconds(kReorderSeconds);
    if (!GetNode().IsActiveInHierarchy())
        co_return;
    // Sent to the end from last place to first, so the winner ends up as the last child, as in
    // Set. The layout then finds the rows where the tweens left them.
    for (auto row = order.rbegin(); row != order.rend(); ++row)
        (*row)->GetNode().SetAsLastSibling();
    if (layout)
        layout->SetEnabled(true);
}

void UI_UFORaceCompleted::OnDisable() {
    // Reorder may be stopped while the layout is off, so it is switched on again below; otherwise
    // the next board would not be laid out.
    _reordering.Stop();
    Tweens::Kill(this);
    for (UI_PlayerRank* row : _rows) {
        // The score tween belongs to the row and the move tween to its node, so both have to be
        // killed.
        Tweens::Kill(row);
        Tweens::Kill(&row->GetNode());
    }
    if (auto* layout = _rankBoard->Find<LayoutGroup>())
        layout->SetEnabled(true);
}

// ---- UI_UFORace_StageBox

void UI_UFORace_StageBox::Initialize() {
    // Planets and checks are gathered by name in the order of the walk, and Set takes that order
    // as the order of the stages.
    GetNode().ForEach([this](Node& node) {
        if (node.Name() == "imgPlanet")
            _planets.push_back(&node);
        else if (node.Name() == "imgCheck")
            _checks.push_back(&node);
    });
}

void UI_UFORace_StageBox::Set() {
    // Every time, from scratch: a pooled box remembers the last race.
    const int finished = Main::UFORace().GetCurrentStageLevel();
    // With 2 stages finished, planets 0 and 1 are hidden and checks 0 and 1 are shown in their
    // stead.
    for (int i = 0; i < static_cast<int>(_planets.size()); ++i)
        _planets[i]->SetActive(i >= finished);
    for (int i = 0; i < static_cast<int>(_checks.size()); ++i)
        _checks[i]->SetActive(i < finished);
}

// ---- UI_Popup_UFORace

void UI_Popup_UFORace::Initialize() {
    _btnStart = Need<UI_Button>("btnStart");
    _txtRemainTime = Need<UI_Text>("txtRemainTime");
    _txtDesc = Need<UI_Text>("txtDesc");
    _imgGuideHeart = Need("imgGuideHeart");
    _stageBox = Need<UI_UFORace_StageBox>();
    Need<UI_Button>("btnClose")->SetEvent(this, [this] { Close(); });
}

void UI_Popup_UFORace::OnUpdate() {
    _txtRemainTime->SetText(Main::UFORace().GetRemainBiWeeklyCooldownMinutes());
}

void UI_Popup_UFORace::Set() {
    UFORaceManager& race = Main::UFORace();
    ApplyConcept(GetNode());
    UI_ConceptAnimator::ApplyAll(GetNode(), race.CurrentConcept());
    _txtRemainTime->SetText(race.GetRemainBiWeeklyCooldownMinutes());
    _imgGuideHeart->SetActive(!Prefs::Get<GuidePrefs>().GetGuide(kGuide));
    _txtDesc->SetText(Main::Locale().Get("General", "UFORaceDesc01", "target", race.GetCurrentStageWinCount()));
    _stageBox->Set();
    // Levels count from 0, so with 5 stages level 5 means that all are won. A missing config also
    // counts as over, which hides the start button.
    const bool isOver = !race.Config() || race.GetCurrentStageLevel() >= race.Config()->MaxStageCount;
    _btnStart->SetShown(!isOver);
    if (isOver)
        _txtDesc->SetText(Main::Locale().Get("General", "UFORaceCompleted"));
    // Taken off until OnOpenComplete puts it back, so a reused popup cannot start the race while
    // it is still opening.
    _btnStart->RemoveEvent(this);
}

void UI_Popup_UFORace::OnOpenComplete() {
    _btnStart->SetEvent(this, &UI_Popup_UFORace::OnButtonStart);
}

void UI_Popup_UFORace::OnButtonStart() {
    // Removed first, so that a second press cannot start the race again.
    _btnStart->RemoveEvent(this);
    // Must come before the panel is filled, as the panel reads the stage and the opponents from
    // the race.
    Main::UFORace().StartRace();
    auto* panel = Main::UI().OpenPanel<UI_Panel_UFORace>();
    panel->Set();
    CloseSilently(panel);
}

// ---- UI_UFORaceIcon

void UI_UFORaceIcon::Initialize() {
    UI_LockableIcon::Initialize();
    _txtRank = Need<UI_Text>("txtRank");
    SetEvent(this, &UI_UFORaceIcon::OnClick);
}

bool UI_UFORaceIcon::ShouldShow() const {
    return Main::UFORace().ShouldShowInLobby();
}

int UI_UFORaceIcon::GetUnlockLevel() const {
    return UFORaceManager::UNLOCK_STAGE;
}

// Locking blanks both the time and the rank; Set leaves a locked icon's texts alone, so they stay
// blank.
void UI_UFORaceIcon::SetLocked(bool locked) {
    ShowLock(locked, GetUnlockLevel(), locked ? "" : TimeLeft());
    if (locked)
        _txtRank->SetText("");
}

void UI_UFORaceIcon::Set() {
    UI_ConceptSprite::ApplyAll(GetNode());
    if (IsLocked())
        return;
    ShowRemainTime(TimeLeft());
    _txtRank->SetText(fmt::format("#{}", Main::UFORace().GetPlayerRank()));
}

std::string UI_UFORaceIcon::TimeLeft() {
    return Main::UFORace().GetRemainBiWeeklyCooldownMinutes();
}

void UI_UFORaceIcon::OnClick() {
    if (IsLocked())
        return;
    if (Main::UFORace().IsWaiting())
        Main::UI().OpenPopup<UI_Popup_UFORace>()->Set();
    else
        Main::UI().OpenPanel<UI_Panel_UFORace>()->Set();
}

} // namespace wf
