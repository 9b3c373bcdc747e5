// A granted pack, opened before the player's eyes. Its cards are already in the collection: the popup shows the closed
// pack, tears it open at a tap, deals the cards face down into a grid, turns them one after another, and at a last tap
// closes and lets the duplicates' bonus points fly to the chest.
#pragma once

#include "core/enums/content_enums.h"
#include "engine/tween/tween.h"
#include "ui/screens/ui_screen.h"

namespace wf {

class GridLayout;
class ICardData;
class UI_Card_Item;
class UI_Dim;
class UI_Image;
class UI_Text;

class UI_Popup_CardPackOpen final : public UI_Popup {
public:
    void Set(CardPackType type, std::vector<const ICardData*> cards);

private:
    void Initialize() override;
    void OnDisable() override;
    void OnTap();
    void PlayOpening();
    void DealCards();
    void FlipCards();
    void StopTweens();

    Node* _content = nullptr;
    UI_Dim* _dim = nullptr;
    UI_Image* _imgCardPack = nullptr;
    UI_Text* _txtTap = nullptr;
    std::vector<UI_Card_Item*> _cardItems;
    GridLayout* _gridLayout = nullptr;
    CardPackType _type = CardPackType::Brown;
    bool _isOpened = false;
    bool _isFinished = false;
    Tween _openSequence;
    std::vector<const ICardData*> _preGeneratedCards;
};

} // namespace wf
