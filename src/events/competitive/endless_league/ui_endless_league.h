// The endless league's screens: the invitation into the arena, the ranking that is also a finished period's result,
// its rows, the medal counter, the lobby icon, the arena that takes the place of the lobby's room, and the guide.
#pragma once

#include "events/competitive/endless_league/endless_league_manager.h"
#include "events/competitive/ranking/ui_ranking_list.h"
#include "events/competitive/ranking/ui_ranking_result.h"
#include "lobby/root/lobby_icon.h"
#include "ui/base/ui_button.h"
#include "ui/screens/ui_screen.h"

namespace wf {

class SpineController;
class UI_CollectorItem;
class UI_Image;
class UI_InfoPage;
class UI_ProfileAvatar;
class UI_RemainTime;
class UI_Text;

/// A medal and a number.
class UI_EndlessLeagueMedal final : public UI {
public:
    void Set(int medalCount);

private:
    void Initialize() override;

    UI_Text* _txtMedalValue = nullptr;
};

class UI_EndlessLeaderboard_Item final : public UI {
public:
    void Set(const EndlessLeagueRankData& data);
    bool IsMe() const { return _isMe; }

private:
    void Initialize() override;

    UI_EndlessLeagueMedal* _medals = nullptr;
    UI_Image* _imgMedal = nullptr;
    UI_Text* _txtRank = nullptr;
    UI_ProfileAvatar* _avatar = nullptr;
    UI_CollectorItem* _reward = nullptr;
    UI_Text* _txtMedalValue = nullptr;
    UI_Image* _background = nullptr;
    bool _isMe = false;
};

/// The invitation into the arena.
class UI_Panel_EndlessLeague final : public UI_Panel {
public:
    /// Raised once the player has entered; the subscribers are dropped as the panel closes.
    Event<> OnEnterArena;

    void Set();
    void CloseImmediate();

private:
    void Initialize() override;
    void OnDisable() override;
    void OnEnter();
    Task<> PlayEnterSequence();

    UI_Image* _imgTitle = nullptr;
    UI_Button* _btnEnter = nullptr;
    UI_Button* _btnClose = nullptr;
    UI_Text* _txtDesc02 = nullptr;
    SpineController* _enterArt = nullptr;
    Task<> _sequence;
};

/// The league's ranking, and, while a finished period waits, its result: then it is left only by continuing.
class UI_Panel_EndlessLeaderboard final : public UI_Panel {
public:
    void Set();

private:
    void Initialize() override;
    void OnDisable() override;
    void ShowResult(bool isShown);
    void OnContinue();

    UI_RemainTime* _remainTime = nullptr;
    UI_Button* _btnClose = nullptr;
    RankingResult _result;
    ScrollView* _scroll = nullptr;
    /// Where the list stands: the template's place, and, in the result view, that of "ResultListArea".
    RankingList<UI_EndlessLeaderboard_Item> _list;
    std::vector<EndlessLeagueRankData> _rows;
};

/// On the lobby's left side bar while the player is in this period's arena. Its "StartPosition" is where the medals
/// of an arena clear fly from.
class UI_EndlessLeagueIcon final : public UI_Button, public ILobbyIcon {
public:
    void Set() override;
    bool ShouldShow() const override;

private:
    void Initialize() override;
    /// Keeps the time left running: the period may end while the lobby is in view, or while the game is away.
    void OnUpdate() override;

    UI_Text* _txtRemainTime = nullptr;
    UI_Text* _txtRank = nullptr;
};

/// The arena, which takes the place of the lobby's room.
class UI_EndlessLeague_Background final : public UI {
public:
    void Set() {}
};

class UI_Panel_EndlessLeague_InfoPage final : public UI_Panel {
public:
    void Set();

private:
    void Initialize() override;

    UI_InfoPage* _infoPage = nullptr;
};

} // namespace wf
