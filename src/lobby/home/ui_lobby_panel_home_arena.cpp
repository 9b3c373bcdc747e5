// The home tab of a player who has cleared every stage and plays on in the endless league.
#include "core/locale/localization_manager.h"
#include "core/scenes/screen_manager.h"
#include "events/competitive/endless_league/endless_league_manager.h"
#include "events/competitive/endless_league/ui_endless_league.h"
#include "lobby/home/ui_lobby_panel_home.h"
#include "lobby/lobby_art.h"
#include "lobby/root/ui_lobby_scene.h"
#include "save/prefs.h"
#include "save/records/events/endless_league_prefs.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"

namespace wf {
namespace {

// Shared by the five slides of the arena's entrance, so that they end together.
constexpr float kSlideSeconds = 0.4f;

const EndlessLeaguePrefs& League() {
    return Prefs::Get<EndlessLeaguePrefs>();
}

/// Puts a node so many screens away from its place, and brings it back.
Tween SlideIn(Node& node, Vec2 screens) {
    // The resting place is read before the node is moved. With screens {0, 1}, a node at y 100
    // starts at 100 plus the reference height and returns to 100. A call during a slide would take
    // the displaced position for the resting place.
    const Vec2 place = node.AnchoredPosition();
    node.SetAnchoredPosition(place + screens * ScreenManager::ReferenceResolution);
    return node.TweenAnchored(place, kSlideSeconds).SetEase(Ease::OutCubic);
}

void RefreshLobby(UI_LobbyScene& lobby) {
    lobby.IconViewValidate();
    lobby.RefreshGuideState();
}

} // namespace

void UI_LobbyPanel_Home::ShowArenaIfEntered() {
    if (!Main::EndlessLeague().IsContentUnlocked())
        return;
    // The arena stands while a result is unclaimed or the player takes part; the leaderboard opens
    // by itself only for the unclaimed result. A player who has claimed and not joined again keeps
    // the room and the button that leads to the invitation.
    if (!League().IsClaimed() || League().IsParticipated())
        CreateEndlessLeagueBackground(false);
    // The tab is filled more than once on entry; filling the open result again would bury its guide beneath it.
    if (!League().IsClaimed() && !Main::UI().GetPanel<UI_Panel_EndlessLeaderboard>())
        Main::UI().OpenPanel<UI_Panel_EndlessLeaderboard>()->Set();
}

void UI_LobbyPanel_Home::SetEndlessButton() {
    UI_Text& label = *_btnEndlessLeagueStart->ContextText();
    // The score counts from 0 and the label from 1: a score of 0 reads as round 1.
    if (League().IsParticipated())
        label.SetText(fmt::format("{} {}", Main::Locale().Get(LobbyArt::kRound), League().ArenaScore.Value() + 1));
    else
        label.SetKey(LobbyArt::kEnterArena);
}

void UI_LobbyPanel_Home::OnButtonEndlessLeagueStart() {
    // The life is asked for even when the press only leads to the invitation.
    if (!TakesStartPress() || !RequireLife())
        return;
    if (League().IsParticipated()) {
        StartStage(true);
        return;
    }
    auto* invitation = Main::UI().OpenPanel<UI_Panel_EndlessLeague>();
    invitation->Set();
    // The arena is built when the invitation reports the entry, not when it opens, so closing it
    // without entering leaves the room as it was.
    invitation->OnEnterArena.Add(this, [this] { CreateEndlessLeagueBackground(true); });
}

void UI_LobbyPanel_Home::CreateEndlessLeagueBackground(bool playAnimation) {
    UI_LobbyScene* lobby = UI_LobbyScene::Current();
    // The flag lets one call through until RestoreLobbyFromArena lowers it, so repeated fills of
    // the tab do not stack arenas.
    if (std::exchange(_isEndlessLeagueBackgroundCreated, true) || !lobby)
        return;
    Need("UI_Background")->SetActive(false);
    auto* arena = Main::UI().CreateComponent<UI_EndlessLeague_Background>(&lobby->GetNode());
    arena->Set();
    arena->GetNode().SetAsFirstSibling();
    // Without the animation the work ends here, because Set's own path opens the leaderboard where
    // needed and labels the button in ShowStartButtons.
    if (!playAnimation)
        return;
    lobby->SetDim(nullptr);
    PlayLobbyEnterAnimation(lobby->GetNode()).OnComplete([this, lobby] {
        RefreshLobby(*lobby);
        OnEndlessArenaEntered();
    });
}

Tween UI_LobbyPanel_Home::PlayLobbyEnterAnimation(Node& lobby) {
    // Join runs each slide alongside the first one, so the whole entrance lasts 0.4 seconds rather
    // than five times that.
    return Tween::Sequence(this)
        .Append(SlideIn(_btnEndlessLeagueStart->GetNode(), {0, -1}))
        .Join(SlideIn(lobby.Need("UI_LobbyButtons"), {0, -1}))
        .Join(SlideIn(*Need("UI_LeftSide"), {-1, 0}))
        .Join(SlideIn(*Need("UI_RightSide"), {1, 0}))
        .Join(SlideIn(*Need("UI_TopSide"), {0, 1}));
}

void UI_LobbyPanel_Home::OnEndlessArenaEntered() {
    SetEndlessButton();
    Main::UI().OpenPanel<UI_Panel_EndlessLeaderboard>()->Set();
}

void UI_LobbyPanel_Home::RestoreLobbyFromArena() {
    UI_LobbyScene* lobby = UI_LobbyScene::Current();
    if (!lobby)
        return;
    // Takes back what CreateEndlessLeagueBackground did. Lowering the flag is what allows a later
    // entry to build a new arena.
    Main::UI().Destroy(lobby->GetNode().Find<UI_EndlessLeague_Background>());
    Need("UI_Background")->SetActive(true);
    _isEndlessLeagueBackgroundCreated = false;
    ShowStartButtons();
    RefreshLobby(*lobby);
}

} // namespace wf
