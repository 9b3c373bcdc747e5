// The home tab: the cat's room, and the way into the next stage. Once every stage is cleared the way leads into the
// endless league's arena instead.
#pragma once

#include "core/stage/stage_enums.h"
#include "lobby/tabs/ui_lobby_tab_panel.h"

namespace wf {

class UI_Button;
class UI_LobbyCat;

class UI_LobbyPanel_Home final : public UI_LobbyTabPanel {
public:
    /// Set on the way back from a cleared stage: the cat will drop in through its hole.
    static inline bool PlayEnterAnimation = false;

    TabType Type() const override { return TabType::Home; }
    void Set() override;

    void OnButtonGameStart();
    /// The player has left the arena: the room comes back.
    void RestoreLobbyFromArena();

private:
    void Initialize() override;
    void OnEnable() override;

    void ShowStartButtons();
    void SetStartButton(Difficulty difficulty);
    void SetCrossPromotionButton();

    /// Not while the lobby has more to show, nor twice.
    bool TakesStartPress() const;
    /// Offers a refill to a player who has none.
    static bool RequireLife();
    void StartStage(bool isEndless);
    void OnButtonSetting();
    void OnButtonCrossPromotion();
    void OnButtonStageList();

    // ---- The arena, in ui_lobby_panel_home_arena.cpp
    void ShowArenaIfEntered();
    void SetEndlessButton();
    void OnButtonEndlessLeagueStart();
    void CreateEndlessLeagueBackground(bool playAnimation);
    Tween PlayLobbyEnterAnimation(Node& lobby);
    void OnEndlessArenaEntered();

    UI_Button* _btnGameStart = nullptr;
    UI_Button* _btnEndlessLeagueStart = nullptr;
    UI_Button* _btnCrossPromotion = nullptr;
    UI_LobbyCat* _cat = nullptr;
    bool _isActivatedStartButton = false;
    bool _isEndlessLeagueBackgroundCreated = false;
};

} // namespace wf
