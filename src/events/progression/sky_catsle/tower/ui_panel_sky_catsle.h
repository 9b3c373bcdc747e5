// The sky castle's tower: a floor for every row of the table from the ground up, a gauge beside each, the floating cat
// at the climb, and the concept's title. Each opening replays what happened since the player last looked: the cat
// climbs or falls from the shown level to the stored one, newly reached boxes open and pay, and the shown level
// catches up.
#pragma once

#include "engine/routine/task.h"
#include "engine/tween/tween.h"
#include "ui/screens/ui_screen.h"

#include <map>

namespace wf {

class GuidePrefs;
class ScrollView;
class UI_FloatingCat;
class UI_InfoPage;
class UI_SkyCatsle_Title;
class UI_SkyCatsleFloor;
class UI_SkyCatsleProgress;

class UI_Panel_SkyCatsle final : public UI_Panel {
public:
    /// Room above the top floor.
    static constexpr float ContentSpace = 200;
    /// A gauge is this much taller than its floor.
    static constexpr float ProgressOffset = 50;
    static constexpr int MiddleGroundCount = 2;

    void Set();
    void ScrollToFloor(uint8_t key);
    void SnapToFloor(uint8_t key);

private:
    void Initialize() override;
    void OnOpenComplete() override;
    void OnDisable() override;

    void ShowIntroduction();
    void ApplyTheme();
    void BuildTower();
    float ScrollTargetOf(uint8_t key) const;
    void OnScrolled();

    Task<> Replay();
    Task<> ValidateLevel();
    Task<> SetCatPosition(int change);
    Task<> LevelUpProgress();
    Task<> LevelDownProgress();
    UI_SkyCatsleFloor* FloorOf(uint8_t key) const;
    UI_SkyCatsleProgress* ProgressOf(uint8_t key) const;

    GuidePrefs* _guide = nullptr;
    Node* _middleGround = nullptr;
    ScrollView* _scrollRect = nullptr;
    Node* _content = nullptr;
    Node* _titleParent = nullptr;
    UI_FloatingCat* _floatingCat = nullptr;
    UI_InfoPage* _infoPage = nullptr;
    Handle<UI_SkyCatsle_Title> _title;
    std::map<uint8_t, Handle<UI_SkyCatsleFloor>> _floors;
    std::map<uint8_t, Handle<UI_SkyCatsleProgress>> _progresses;
    std::vector<uint8_t> _sortedKeys;
    uint8_t _floorMax = 0;
    Task<> _replay;
    Tween _scrollTween;
};

} // namespace wf
