/*
 * Plays the opening of a pack as a chain of stages driven by two taps. Set puts everything back to
 * the closed pack; the first tap starts PlayOpening, which on completion calls DealCards, which in
 * turn calls FlipCards. Only the end of the last flip sets _isFinished, and the next tap then
 * closes the popup. _openSequence holds the stage that is running, so StopTweens can break the
 * chain at any point.
 */
#include "collection/cards/screens/ui_popup_card_pack_open.h"

#include "collection/cards/card_data.h"
#include "collection/cards/card_manager.h"
#include "collection/cards/card_sprite.h"
#include "collection/cards/screens/ui_card_item.h"
#include "core/audio/audio_manager.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "engine/widgets/layout/layout_group.h"
#include "ui/base/ui_text.h"
#include "ui/widgets/ui_dim.h"

#include <set>

namespace wf {
namespace {

// Seconds between the starts of two cards. Each flight takes 0.4 seconds, so flights overlap: of
// five cards the last starts at 0.4 and lands at 0.8.
constexpr float kDealInterval = 0.1f;
// A turn also takes 0.4 seconds, so the next card begins while the one before it is still turning.
constexpr float kFlipInterval = 0.15f;

} // namespace

void UI_Popup_CardPackOpen::Initialize() {
    _content = Need("Content");
    _gridLayout = Need<GridLayout>("Content");
    // The items already laid out under the content node are used for every pack, and their number
    // limits how many cards can be shown.
    for (UI_Card_Item* item : _content->FindAll<UI_Card_Item>())
        _cardItems.push_back(item);
    _dim = Need<UI_Dim>();
    _imgCardPack = Need<UI_Image>("imgCardPack");
    _txtTap = Need<UI_Text>("txtTap");
}

// The popup takes over the list but not the cards it points to, which must live until the last
// flip.
void UI_Popup_CardPackOpen::Set(CardPackType type, std::vector<const ICardData*> cards) {
    _dim->Set([this] { OnTap(); });
    // Comes before the reset below, or an earlier opening could go on changing the nodes that are
    // being put back.
    StopTweens();
    _preGeneratedCards = std::move(cards);
    _type = type;
    _isOpened = false;
    _isFinished = false;

    // PlayOpening leaves the pack hidden, transparent and 2.5 times its size, so a second pack
    // needs each of these undone.
    Node& pack = _imgCardPack->GetNode();
    pack.SetActive(true);
    pack.SetAnchoredPosition({0, 0});
    pack.SetScale(1);
    pack.SetOpacity(1);
    _imgCardPack->SetSprite(CardSprite::GetPackSpriteKey(type));
    _txtTap->SetText(Main::Locale().Get("General", "TapToOpen"));
    _txtTap->GetNode().SetOpacity(1);

    _content->SetActive(false);
    _gridLayout->SetEnabled(true);
    for (UI_Card_Item* item : _cardItems) {
        item->SetShown(false);
        item->GetNode().SetAnchoredPosition({0, 0});
        item->ResetTransform();
    }
}

// While the animation runs, _isOpened is set and _isFinished is not, so taps in between do
// nothing.
void UI_Popup_CardPackOpen::OnTap() {
    if (_isFinished) {
        // Cleared first, so that a further tap while the popup closes finds neither branch open
        // and the bonus effects are flushed once.
        _isFinished = false;
        Main::Card().OnCardStatusUpdated();
        Main::Card().FlushPendingBonusEffects();
        Close();
    } else if (!_isOpened) {
        _isOpened = true;
        PlayOpening();
    }
}

void UI_Popup_CardPackOpen::PlayOpening() {
    Node& pack = _imgCardPack->GetNode();
    const Handle<UI_Image> packImage = _imgCardPack;
    // The pack shakes and shrinks to 0.8 for 0.6 seconds, changes to its open picture, then bursts
    // to 2.5 and fades in 0.2. The cards are dealt after 0.8 seconds in all.
    _openSequence = Tween::Sequence(this)
                        .Append(pack.TweenShakePosition(Vec2(20), 0.6f, 30))
                        .Join(pack.TweenScale(0.8f, 0.6f).SetEase(Ease::InQuad))
                        .AppendCallback([this] {
                            Main::Audio().PlaySFX(SFX::CardOpen);
                            _imgCardPack->SetSprite(CardSprite::GetPackOpenSpriteKey(_type));
                        })
                        .Append(pack.TweenScale(2.5f, 0.2f).SetEase(Ease::OutExpo))
                        .Join(pack.TweenOpacity(0, 0.2f))
                        .Join(_txtTap->GetNode().TweenOpacity(0, 0.2f))
                        .OnComplete([this, packImage] {
                            if (!packImage)
                                return;
                            _imgCardPack->SetShown(false);
                            DealCards();
                        });
}

void UI_Popup_CardPackOpen::DealCards() {
    _content->SetActive(true);
    // A card seen for the first time is marked new once, even when the pack holds it twice; by now its count says 2,
    // so neither copy is marked.
    std::set<std::string> marked;
    // The smaller number counts: three cards on five items leave two items hidden, as Set left
    // them.
    const size_t count = std::min(_preGeneratedCards.size(), _cardItems.size());
    for (size_t i = 0; i < count; ++i) {
        const ICardData& card = *_preGeneratedCards[i];
        const bool isNew = card.IsFirstAcquired() && marked.insert(card.GetUniqueKey()).second;
        _cardItems[i]->SetShown(true);
        _cardItems[i]->Set(&card, false, isNew);
        // Dealt face down; FlipCards shows the face.
        _cardItems[i]->SetCardImage(false);
    }

    // The grid works out the final places, which are noted before the cards are moved. It is then
    // switched off, as it could otherwise set the cards back in their cells while they fly.
    _gridLayout->SetEnabled(true);
    Layout::Rebuild(*_content);
    std::vector<Vec2> places;
    for (size_t i = 0; i < count; ++i)
        places.push_back(_cardItems[i]->GetNode().AnchoredPosition());
    _gridLayout->SetEnabled(false);

    _openSequence = Tween::Sequence(this);
    for (size_t i = 0; i < count; ++i) {
        Node& card = _cardItems[i]->GetNode();
        // All cards start from the middle of the content at no size, and grow on the way to their
        // noted places.
        card.SetPosition(_content->LocalRect().Center());
        card.SetScale(0);
        const float at = static_cast<float>(i) * kDealInterval;
        _openSequence.Insert(at, card.TweenAnchored(places[i], 0.4f).SetEase(Ease::OutBack));
        _openSequence.Insert(at, card.TweenScale(1, 0.4f).SetEase(Ease::OutBack));
        _openSequence.InsertCallback(at, [] { Main::Audio().PlaySFX(SFX::CardMove); });
    }
    _openSequence.OnComplete([this] { FlipCards(); });
}

void UI_Popup_CardPackOpen::FlipCards() {
    // A card turns about its upright axis: it narrows to nothing, changes face, and widens again with a little bounce.
    _openSequence = Tween::Sequence(this);
    const size_t count = std::min(_preGeneratedCards.size(), _cardItems.size());
    for (size_t i = 0; i < count; ++i) {
        UI_Card_Item* item = _cardItems[i];
        Node& card = item->GetNode();
        const Handle<UI_Card_Item> handle = item;
        // Each card has a sequence of its own that begins with its wait, so all of them can be
        // inserted at 0. The third card waits 0.3 seconds, is edge-on and changes face at 0.5, and
        // is wide again at 0.7. The stretch in height goes up and back in two loops of 0.1, as
        // long as the widening.
        const Tween flip = Tween::Sequence(this)
                               .AppendInterval(static_cast<float>(i) * kFlipInterval)
                               .Append(card.TweenScaleX(0, 0.2f).SetEase(Ease::InQuad))
                               .AppendCallback([handle] {
                                   if (handle)
                                       handle->SetCardImage(true);
                               })
                               .Append(card.TweenScaleX(1, 0.2f).SetEase(Ease::OutQuad))
                               .Join(card.TweenScaleY(1.1f, 0.1f).SetLoops(2, LoopType::Yoyo));
        _openSequence.Insert(0, flip);
    }
    _openSequence.OnComplete([this] {
        // Set once the longest sequence has ended, so a tap cannot close the popup while a card is
        // still turning.
        _isFinished = true;
        _txtTap->SetText(Main::Locale().Get("General", "TapToClaim"));
        _txtTap->GetNode().TweenOpacity(1, 0.4f).SetEase(Ease::OutQuad);
    });
}

// The pack and the text are stopped by node as well, because the text's last fade-in is started
// outside _openSequence.
void UI_Popup_CardPackOpen::StopTweens() {
    _openSequence.Kill();
    Tweens::Kill(&_imgCardPack->GetNode());
    Tweens::Kill(&_txtTap->GetNode());
    for (UI_Card_Item* item : _cardItems)
        item->ResetTransform();
}

void UI_Popup_CardPackOpen::OnDisable() {
    // The callbacks of the running stage use this popup, so the chain is cut before it goes out of
    // use.
    StopTweens();
    UI_Popup::OnDisable();
}

} // namespace wf
