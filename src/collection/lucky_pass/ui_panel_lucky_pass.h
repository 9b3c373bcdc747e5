// The pass's own page: the month's header with its name and time left, the bar of keys towards the next level with
// the level's number, one row for each level and the bonus bank at the end, the button that offers the premium
// track, and the how-to page. When keys were gathered since the page last showed them, it plays the level-ups.
//
// It is opened by the name of this season's template (LuckyPassManager::PanelPrefabName), always followed by Set.
#pragma once

#include "collection/lucky_pass/lucky_pass_data.h"
#include "engine/tween/tween.h"
#include "monetize/iap/product_ids.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/ui_info_page.h"

#include <vector>

namespace wf {

class ScrollView;
class Slider;
class UI_Button;
class UI_Image;
class UI_LuckyPassItem;
class UI_RemainTime;
class UI_Text;

/// The pass's how-to page, in the month's pictures.
class UI_LuckyPass_InfoPage final : public UI_InfoPage {
private:
    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void ApplyPictures();

    UI_Image* _imgTitle = nullptr;
    UI_Image* _imgCollectKeys = nullptr;
    UI_Image* _imgUnlockRewards = nullptr;
};

class UI_Panel_LuckyPass final : public UI_Panel {
public:
    static constexpr std::string_view FormattedOriginalText = "{}/{}";
    static constexpr float ProgressAnimationDuration = 0.5f;
    /// How far the list scrolls for each level.
    static constexpr float ScrollYOffset = 300;

    void Set(bool openInfo);
    void RefreshUI();
    void OnOpenPurchase();
    /// Once those who grant a purchase have heard of it.
    void RefreshSoon() { RefreshNextFrame(); }

private:
    void Initialize() override;
    /// The month may end while the panel is open.
    void OnUpdate() override;
    void OnDisable() override;
    void OnOpenInfo();
    void OnPurchaseEvent();
    void HandleLuckyResourceLoaded();
    void BindSeasonResources();
    void ApplyPicture(std::string_view child, const std::string& reference);
    void SpawnDecorations();
    void InstantiateLuckyPassItem();
    void ShowNormalState();
    void ShowLevelUpStart();
    void PlayLevelUp(int from, int to);
    void RefreshRows();
    UI_LuckyPassItem* RowAt(int position) const;
    /// The keys that a level asks for; the last level's past the end.
    int RequiredExpOf(int level) const;
    Task<> RefreshNextFrame();

    const LuckyPassTable* _dataTable = nullptr;
    std::vector<UI_LuckyPassItem*> _luckyPassItems;
    UI_LuckyPass_InfoPage* _infoPage = nullptr;
    UI_Image* _imgBonus = nullptr;
    UI_Text* _txtTitlePassName = nullptr;
    UI_Text* _txtDividePassName = nullptr;
    UI_Text* _txtInfoDesc = nullptr;
    UI_Text* _txtBonusDesc = nullptr;
    ScrollView* _scrollView = nullptr;
    Node* _content = nullptr;
    UI_Button* _btnActivate = nullptr;
    Slider* _slider = nullptr;
    UI_Text* _txtSlider = nullptr;
    UI_Text* _txtCatBox = nullptr;
    UI_RemainTime* _remainTime = nullptr;
    Slider* _bonusSlider = nullptr;
    UI_Text* _bonusValue = nullptr;
    Tween _progressSequence;
    bool _isLevelUp = false;
    std::vector<Handle<UI>> _spawnedDecos;
    std::optional<LuckyPassType> _boundPassType;
};

} // namespace wf
