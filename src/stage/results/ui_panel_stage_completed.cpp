/*
 * Shows the win screen, pays its coins and picks the way on. Set reads the won stage, dresses the
 * cat and builds one tween sequence: the stars, the leap, then the buttons, with the event widgets
 * after it. Both buttons share _buttonActivated, so that a win is paid by one of them: continue
 * adds its amount and ends in GoOn, while the ad button adds its own after an earned ad and goes
 * to the lobby. The coins are added before they fly, so the flight only holds back the next step.
 */
#include "stage/results/ui_panel_stage_completed.h"

#include "core/audio/audio_manager.h"
#include "core/def.h"
#include "core/main.h"
#include "core/scenes/scene_manager_ex.h"
#include "core/stage/stage_data.h"
#include "core/stage/stage_state.h"
#include "engine/base/random.h"
#include "engine/particles/particles.h"
#include "events/competitive/ufo_race/ufo_race_manager.h"
#include "events/competitive/ufo_race/ui_ufo_race_completed.h"
#include "events/progression/sky_catsle/sky_catsle_manager.h"
#include "events/progression/sky_catsle/ui_sky_catsle_completed.h"
#include "lobby/home/ui_lobby_panel_home.h"
#include "monetize/ads/ads_manager.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/play_prefs.h"
#include "stage/flow/stage_ads.h"
#include "stage/flow/stage_analytics.h"
#include "stage/game_scene.h"
#include "stage/stage_art.h"
#include "ui/base/ui_button.h"
#include "ui/characters/spine_controller.h"
#include "ui/rewards/ui_sprite_spawner.h"
#include "ui/system_language.h"
#include "ui/widgets/ui_currency_info.h"

namespace wf {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kLeapSeconds = 0.45f;
constexpr float kLandingY = -500;
constexpr float kButtonSeconds = 0.25f;

std::string_view CoatFor(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::SuperHard:
        return StageArt::kSuperHardCoat;
    case Difficulty::Hard:
        return StageArt::kHardCoat;
    default:
        return Random::Effects().Pick(StageArt::kEverydayCoats);
    }
}

/// Fades a node in while it springs from another size to its own.
Tween Appear(Node& node, float fromScale) {
    node.SetOpacity(0);
    node.SetScale(fromScale);
    return Tween::Sequence(&node)
        .Append(node.TweenOpacity(1, kFadeSeconds))
        .Join(node.TweenScale(1, kFadeSeconds).SetEase(Ease::OutBack));
}

void GoToLobby() {
    UI_LobbyPanel_Home::PlayEnterAnimation = !StageState::IsEndlessMode;
    Main::Scene().SwitchAsync(SceneName::Lobby);
}

} // namespace

void UI_Panel_StageCompleted::Initialize() {
    for (Image* image : GetNode().FindAll<Image>()) {
        // An image with "Star" in its name is taken for a star, so a new image named that way
        // joins the entrance, and needs Particles as the others do.
        if (image->GetNode().Name().find("Star") != std::string::npos)
            _stars.push_back(&image->GetNode());
    }
    _imgTitle = Need<UI_Image>("imgTitle");
    _cat = Need<SpineController>("CompletedCat");
    _skyCatsle = Need<UI_SkyCatsleCompleted>();
    _ufoRace = Need<UI_UFORaceCompleted>();
    _btnAdReward = &Need<UI_Button>("btnAdReward")->SetEvent(this, &UI_Panel_StageCompleted::OnButtonAdReward);
    _btnContinue = &Need<UI_Button>("btnContinue")->SetEvent(this, &UI_Panel_StageCompleted::OnButtonContinue);
}

void UI_Panel_StageCompleted::Set() {
    const StageData* stage = StageState::CurrentStage.get();
    // Without a stage object the saved stage number stands in, and the cat is dressed as for a
    // normal stage.
    _level = stage ? stage->Index : Prefs::Get<PlayPrefs>().Stage.Value();
    Need<UI_CurrencyInfo>()->Set();
    _imgTitle->SetSprite(StageArt::kCompletedTitles[SystemLanguageIndex()]);
    _btnAdReward->SetShown(_level >= Def::LEVEL_LOBBY_UNLOCKED);
    DressCat(CoatFor(stage ? stage->Difficulty : Difficulty::Normal));
    _skyCatsle->SetShown(false);
    _ufoRace->SetShown(false);
    PlayEntrance();
    _buttonActivated = true;
    Main::Ads().DisableBanner();
}

void UI_Panel_StageCompleted::DressCat(std::string_view coat) {
    // The index steps on before it is used, and after the last clip it wraps to 0.
    _animIndex = (_animIndex + 1) % StageArt::kCompletedJumpClips.size();
    _cat->SetSkin(coat);
    _cat->PlayAnimation(StageArt::kCompletedJumpClips[_animIndex], false);
    Need<UI_Image>("imgBox")->SetSprite(StageArt::CompletedBox(coat));
    Need<UI_Image>("imgBoxFront")->SetSprite(StageArt::CompletedBoxFront(coat));
}

void UI_Panel_StageCompleted::PlayEntrance() {
    Node& cat = _cat->GetNode();
    // The last leap left the cat at kLandingY, so a panel that is shown again has to put it back
    // first.
    cat.SetAnchoredPosition({0, 0});
    cat.SetOpacity(0);

    _entrance.Kill();
    _entrance = Tween::Sequence(this);
    for (Node* star : _stars)
        AppendStar(_entrance, *star);
    // Inserted at 0, the title and the cat fade in along with the first star, while the appended
    // stars follow one another.
    _entrance.Insert(0, Appear(_imgTitle->GetNode(), 0.4f)).Insert(0, cat.TweenOpacity(1, kFadeSeconds));
    AppendLeap(_entrance);
    AppendButton(_entrance, *_btnAdReward);
    AppendButton(_entrance, *_btnContinue);
    _entrance.OnComplete([this] { ShowEventWidgets(); });
}

void UI_Panel_StageCompleted::AppendStar(Tween sequence, Node& star) {
    Particles* glitter = &star.Need<Particles>();
    sequence.Append(Appear(star, 2.6f)).AppendCallback([glitter] { glitter->Play(); });
}

void UI_Panel_StageCompleted::AppendLeap(Tween sequence) {
    Node& cat = _cat->GetNode();
    // In a parent 1200 high the cat rises from 0 to 600 and then drops to -500. The box reacts
    // only when the drop is over.
    sequence.Append(cat.TweenAnchoredY(cat.Parent()->Size().y / 2, kLeapSeconds).SetEase(Ease::OutExpo))
        .Append(cat.TweenAnchoredY(kLandingY, kLeapSeconds).SetEase(Ease::InExpo))
        .AppendCallback([this] {
            Need("Box")->TweenPunchScale({0.12f, -0.14f}, 0.5f, 6);
            Need<Particles>("Landing")->Play();
            _cat->PlayAnimation(StageArt::kCompletedIdleClip, true);
        });
}

void UI_Panel_StageCompleted::AppendButton(Tween sequence, UI_Button& button) {
    Node& node = button.GetNode();
    // These lines run at once, while the sequence is still being built; the appended callback
    // wakes the button when its turn comes.
    node.SetOpacity(0);
    node.SetScale(0);
    button.SetActive(false);
    sequence
        .AppendCallback([&button] {
            button.GetNode().SetOpacity(1);
            button.SetActive(true);
        })
        .Append(node.TweenScale(1, kButtonSeconds).SetEase(Ease::OutBack));
}

void UI_Panel_StageCompleted::ShowEventWidgets() {
    const auto showRace = [this] {
        if (Main::UFORace().IsRacing()) {
            _ufoRace->SetShown(true);
            _ufoRace->Set();
        }
    };
    // The race waits until the sky catsle widget calls back. Without that event it is shown at
    // once, if one is being run.
    if (!Main::SkyCatsle().IsPlaying())
        return showRace();
    _skyCatsle->SetShown(true);
    _skyCatsle->Set(showRace);
}

void UI_Panel_StageCompleted::OnButtonContinue() {
    // The flag is cleared as it is read, so a second tap, or one on the other button while the
    // coins fly, ends here.
    if (!std::exchange(_buttonActivated, false))
        return;
    Prefs::Get<CurrencyPrefs>().AddCurrency(Def::CURRENCY_RECEIVE_AMOUNT);
    FlyCoins(Def::CURRENCY_RECEIVE_AMOUNT, *_btnContinue, [this] { GoOn(); });
}

void UI_Panel_StageCompleted::OnButtonAdReward() {
    if (!std::exchange(_buttonActivated, false))
        return;
    StageAds::ShowCoinsReward([self = Handle(this)](bool isEarned) {
        if (self)
            self->OnAdResult(isEarned);
    });
}

void UI_Panel_StageCompleted::OnAdResult(bool isEarned) {
    // Without a reward both buttons work again, and the player can still continue or try another
    // ad. With one they stay locked during the flight.
    _buttonActivated = !isEarned;
    if (!isEarned)
        return;
    StageAnalytics::RewardedAdWatched("Double");
    Prefs::Get<CurrencyPrefs>().AddCurrency(Def::CURRENCY_RECEIVE_AMOUNT_REWARD);
    // This path need not start the next stage directly: the ad button is shown only from
    // LEVEL_LOBBY_UNLOCKED on, when there is a lobby to go to.
    FlyCoins(Def::CURRENCY_RECEIVE_AMOUNT_REWARD, *_btnAdReward, [this] {
        Close();
        GoToLobby();
    });
}

void UI_Panel_StageCompleted::FlyCoins(int amount, const UI_Button& from, Action then) {
    Main::Audio().PlaySFX(SFX::CoinSpawn);
    Need<UI_SpriteSpawner>()->Spawn(&from.GetNode(), amount, [self = Handle(this), then = std::move(then)] {
        if (self)
            then();
    });
}

void UI_Panel_StageCompleted::GoOn() {
    PrefValue<int>& nextStage = Prefs::Get<PlayPrefs>().Stage;
    // Both limits are exclusive: if they were 10 and 20, saved stages 11 to 19 would be spared the
    // ad.
    const bool isSparedAds =
        nextStage.Value() > Def::LEVEL_LOBBY_UNLOCKED && nextStage.Value() < Def::LEVEL_INTERSTITIAL_REVEAL;
    GameScene* scene = GameScene::Current();
    Close();
    if (scene && _level < Def::LEVEL_LOBBY_UNLOCKED)
        scene->StartGame();
    else if (isSparedAds)
        GoToLobby();
    else
        return StageAds::ShowClearInterstitial(GoToLobby);
    // An interstitial has returned above, so only the two ways without an ad get here.
    nextStage.DisplayValueSync();
}

} // namespace wf
