// One set's page: its cards, face up where owned, its progress and its reward. The arrows page through the sets round
// the end, and a tap on an owned card holds it up, twice as large, until the next tap.
#pragma once

#include "collection/cards/card_sets.h"
#include "ui/screens/ui_screen.h"

namespace wf {

class AutoGridSize;
class Slider;
class UI_Button;
class UI_Card_Item;
class UI_Image;
class UI_Text;

class UI_Popup_CardCollection final : public UI_Popup {
public:
    void Set(std::unique_ptr<ICardSet> set);
    /// Holds up an owned card of the page.
    void ShowCardDetail(UI_Card_Item& targetItem, const ICardData& data);

private:
    void Initialize() override;
    void RebuildCards();
    void WriteProgress();
    void OnButtonLeft() { Page(-1); }
    void OnButtonRight() { Page(+1); }
    void Page(int delta);
    void OnHideCardDetail();

    std::unique_ptr<ICardSet> _set;
    AutoGridSize* _autoGridSize = nullptr;
    UI_Image* _imgBackground = nullptr;
    UI_Image* _imgRibbon = nullptr;
    UI_Text* _txtTitle = nullptr;
    UI_Text* _txtSliderValue = nullptr;
    UI_Image* _imgReward = nullptr;
    UI_Text* _txtRewardCount = nullptr;
    UI_Text* _txtIndex = nullptr;
    Slider* _collectionSlider = nullptr;
    Node* _contentTransform = nullptr;
    std::vector<UI_Card_Item*> _cardItems;
    UI_Button* _cardInfo = nullptr;
    Handle<UI_Card_Item> _detailCard;
    Vec2 _originPos{0};
};

} // namespace wf
