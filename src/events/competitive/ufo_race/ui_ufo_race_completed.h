// The UFO race's place on the stage-completed panel: the racers by wins, the player climbing past those beaten; and the
// racer's box that it shares with the race panel.
#pragma once

#include "core/enums/content_enums.h"
#include "engine/routine/task.h"
#include "ui/base/ui_image.h"

namespace wf {

class UI_Text;

/// A racer's avatar, frame and name on a box. `dummy` is an opponent's index, or -1 for the player.
class UI_ProfileBox : public UI_Image {
public:
    void Set(UFORacePanelType type, int dummy);
    void SetHighlight(bool isDummy);
    void UpdateName(std::string_view name);

protected:
    void Initialize() override;
    virtual UFORacePanelType PanelType() const { return UFORacePanelType::Lobby; }

private:
    UI_Image* _imgProfileFrame = nullptr;
    UI_Image* _imgProfileAvatar = nullptr;
    UI_Text* _txtProfileName = nullptr;
};

/// One row of the rank block.
class UI_PlayerRank final : public UI_ProfileBox {
public:
    void SetRankInfo(int rank, int score, int dummy, bool isMe);
    void UpdateRankText(int newRank);
    void PlayScoreAnimation(int targetScore, float duration);
    int LinkedDummy() const { return _dummy; }
    bool IsMe() const { return _isMe; }
    int CurrentScore() const { return _score; }

protected:
    void Initialize() override;
    UFORacePanelType PanelType() const override { return UFORacePanelType::StageComplete; }

private:
    void ShowScore(int score);

    UI_Image* _imgMedal = nullptr;
    UI_Text* _txtRank = nullptr;
    UI_Text* _txtPlayerWinCount = nullptr;
    int _dummy = -1;
    bool _isMe = false;
    int _score = 0;
};

/// The race as it stands, on the stage-completed panel: the racers by wins, the player climbing past those beaten.
class UI_UFORaceCompleted final : public UI {
public:
    void Set();

private:
    struct Participant {
        bool IsMe = false;
        int DisplayScore = 0;
        int TargetScore = 0;
        int DummyData = -1;
    };

    void Initialize() override;
    void OnDisable() override;
    Task<> Reorder();
    static void SortByScore(std::vector<Participant>& racers, int Participant::*score);

    Node* _rankBoard = nullptr;
    UI_Text* _txtRemainTime = nullptr;
    std::vector<Participant> _participants;
    std::vector<UI_PlayerRank*> _rows;
    Task<> _reordering;
};

} // namespace wf
