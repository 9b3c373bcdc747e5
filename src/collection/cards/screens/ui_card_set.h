// One set's row in the card tab: its picture, name, progress and reward, and how many of its cards are new. A tap opens
// the set's page, and claims the reward of a set that is complete.
#pragma once

#include "collection/cards/card_sets.h"
#include "ui/base/ui_button.h"

namespace wf {

class Slider;
class UI_Image;
class UI_Text;

/// A set's reward as a row and a page show it: its icon, and "500", "30m" or "x2".
void ShowCardSetReward(UI_Image& icon, UI_Text& amount, const CollectorItem& item);

class UI_Card_Set final : public UI_Button {
public:
    static constexpr std::string_view normalGaugeName = "Card_category_gauge02";
    static constexpr std::string_view fullGaugeName = "Card_category_gauge03";

    void Set(std::unique_ptr<ICardSet> set);
    void Refresh();

private:
    void Initialize() override;
    void OnButtonClick();

    UI_Text* _txtName = nullptr;
    Node* _imgRedBtn = nullptr;
    UI_Text* _txtNewCardCount = nullptr;
    UI_Text* _txtCollectionCount = nullptr;
    UI_Image* _imgCollectionReward = nullptr;
    UI_Text* _txtCollectionRewardCount = nullptr;
    UI_Image* _imgFill = nullptr;
    Slider* _collectionSlider = nullptr;
    std::unique_ptr<ICardSet> _set;
    int _hasCount = 0;
    int _totalCount = 0;
};

} // namespace wf
