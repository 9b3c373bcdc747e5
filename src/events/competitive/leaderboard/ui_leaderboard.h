// The lobby's leaderboard tab: the week against nine opponents, and the World and Country views of the simulated pool,
// with the player's own row always in sight; after a week has ended, its result and reward. And the guide that shows
// the leaderboard the first time.
#pragma once

#include "core/enums/content_enums.h"
#include "core/resources/tmp_material.h"
#include "events/competitive/leaderboard/leaderboard_data.h"
#include "events/competitive/ranking/ui_ranking_list.h"
#include "events/competitive/ranking/ui_ranking_result.h"

#include "ui/screens/ui_screen.h"
#include <optional>

namespace wf {

class UI_Button;
class UI_CollectorItem;
class UI_EndlessLeagueMedal;
class UI_Image;
class UI_InfoPage;
class UI_ProfileAvatar;
class UI_RemainTime;
class UI_Text;

class UI_Leaderboard_Item final : public UI {
public:
    void Set(const LeaderboardData& data, LeaderboardType tabType);
    bool IsMe() const { return _isMe; }

private:
    void Initialize() override;

    UI_Image* _imgMedal = nullptr;
    UI_Text* _txtRank = nullptr;
    UI_ProfileAvatar* _avatar = nullptr;
    UI_CollectorItem* _reward = nullptr;
    UI_Text* _txtScoreValue = nullptr;
    UI_Text* _txtScoreLavel = nullptr; ///< "lavel": the label of the score
    UI_EndlessLeagueMedal* _medals = nullptr;
    UI_Image* _background = nullptr;
    bool _isMe = false;
};

class UI_Leaderboard final : public UI {
public:
    /// Each time the tab is shown.
    void Set();

private:
    /// Attributes: selectedMaterial and unselectedMaterial, the outlines of the category buttons' words.
    void Configure(const Attributes& attributes) override;
    void Initialize() override;
    void OnUpdate() override;
    void OnDisable() override;
    void Select(int index);
    void ShowResult(bool isShown);
    void Refresh();
    void OnContinue();
    void UpdateScrollButtons();
    void ShowTimeLeft();

    std::optional<TMPMaterialType> _selectedMaterial;
    std::optional<TMPMaterialType> _unselectedMaterial;
    UI_RemainTime* _remainTime = nullptr;
    std::vector<UI_Button*> _categories;
    std::vector<UI_Image*> _topImages;
    std::vector<UI_Text*> _topNames;
    UI_Button* _btnScrollTop = nullptr;
    UI_Button* _btnScrollBottom = nullptr;
    RankingResult _result;
    ScrollView* _scroll = nullptr;
    /// Where the list stands: the template's place, and, in the result view, that of "ResultListArea".
    RankingList<UI_Leaderboard_Item> _list;
    std::vector<LeaderboardData> _rows;
    LeaderboardType _selected = LeaderboardType::Weekly;
};

class UI_Panel_Leaderboard_InfoPage final : public UI_Panel {
public:
    void Set();

private:
    void Initialize() override;
    void OnPageClosed();

    UI_InfoPage* _infoPage = nullptr;
};

} // namespace wf
