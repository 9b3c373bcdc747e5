// The UFO race's screens: the race panel with a UFO (or a balloon) for every racer, the rank block of the
// stage-completed panel, their rows, the intro popup with its row of planets, and the lobby icon.
//
// Opponents are held by their index in the record's list, never by reference: a new race stage replaces the list.
#pragma once

#include "core/enums/content_enums.h"
#include "engine/tween/tween.h"
#include "events/competitive/ufo_race/ui_ufo_race_completed.h"
#include "lobby/root/lobby_icon.h"
#include "save/pref_value.h"
#include "ui/base/ui_button.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/ui_lockable_icon.h"

namespace wf {

class Slider;
class SpineController;
class UI_Button_Message;
class UI_Image;
class UI_InfoPage;
class UI_Text;

/// One racer of the race panel: its UFO rising with its wins.
class UI_UFORace_Player final : public UI {
public:
    static constexpr std::array<std::string_view, 5> UFO_SKIN_ORDER{"Ufo_blue", "Ufo_green", "Ufo_purple", "Ufo_pink",
                                                                    "Ufo_sky"};
    static constexpr std::array<std::string_view, 5> AIRBALLOON_SKIN_ORDER{"White", "Pink", "Purple", "Lime", "Blue"};

    void Set(int dummy, int index, bool isLeader, Action onAnimationComplete);
    /// Counts from the wins last seen up to the wins now, then lets the shown value catch up.
    void PlayAnimationWinCount(int targetScore, int startScore, Action onComplete);
    void UpdateScoreView(int score);
    void PlayWins() { PlayAnimationWinCount(_targetScore, _startScore, _onComplete); }

private:
    void Initialize() override;
    PrefValue<int>& Wins() const;

    Slider* _slider = nullptr;
    UI_Text* _txtWinCount = nullptr;
    UI_Image* _imgMedal = nullptr;
    SpineController* _skeletonUfo = nullptr;
    UI_ProfileBox* _profileBox = nullptr;
    int _dummy = -1;
    int _targetScore = 0;
    int _startScore = 0;
    Action _onComplete;
    Tween _tween;
};

class UI_Panel_UFORace final : public UI_Panel {
public:
    void Set();

private:
    void Initialize() override;
    void OnUpdate() override;
    void OnOpenComplete() override;
    void OnDisable() override;
    void ShowGuide();
    void PlayWins();
    void OnRacerAnimated();
    void Resolve();
    void ClearRacers();
    /// Stops the balloons' bobbing and puts them back where the template has them.
    void StopBalloons();

    UI_Button* _btnClose = nullptr;
    UI_Text* _txtRemainTime = nullptr;
    UI_Text* _txtDesc = nullptr;
    UI_Text* _txtStage = nullptr;
    UI_Image* _imgBox = nullptr;
    Node* _players = nullptr;
    Node* _gameContinue = nullptr;
    UI_Button_Message* _rewardMessage = nullptr;
    UI_InfoPage* _infoPage = nullptr;
    Node* _airBalloonField = nullptr;
    std::vector<UI_UFORace_Player*> _racers;
    std::vector<Tween> _balloons;
    std::vector<float> _balloonRestY;
    int _expectedAnimations = 0;
    int _finishedAnimations = 0;
    bool _isOpen = false;
};

/// The planets of the race stages, each ticked off once won.
class UI_UFORace_StageBox final : public UI {
public:
    void Set();

private:
    void Initialize() override;

    std::vector<Node*> _planets;
    std::vector<Node*> _checks;
};

class UI_Popup_UFORace final : public UI_Popup {
public:
    void Set();

private:
    void Initialize() override;
    void OnUpdate() override;
    void OnOpenComplete() override;
    void OnButtonStart();

    UI_Button* _btnStart = nullptr;
    UI_Text* _txtRemainTime = nullptr;
    UI_Text* _txtDesc = nullptr;
    Node* _imgGuideHeart = nullptr;
    UI_UFORace_StageBox* _stageBox = nullptr;
};

/// On the lobby's left side bar, locked below stage 80.
class UI_UFORaceIcon final : public UI_LockableIcon, public ILockableLobbyIcon {
public:
    void Set() override;
    bool ShouldShow() const override;
    int GetUnlockLevel() const override;
    void SetLocked(bool locked) override;

private:
    void Initialize() override;
    std::string TimeLeft() override;
    void OnClick();

    UI_Text* _txtRank = nullptr;
};

} // namespace wf
