/*
 * Links a row of stars to one accept button through the popup's current rating. A tapped star
 * calls SetRating, which recolours and animates the row and then raises OnRatingChanged; the
 * button listens, restyles itself and keeps the rating for its own tap. Set has to bind the button
 * before it gives the first rating, or the button would miss that event.
 */
#include "lobby/review/ui_popup_review.h"

#include "core/main.h"
#include "lobby/lobby_art.h"
#include "lobby/settings/support_mail.h"
#include "save/prefs.h"
#include "save/records/play_prefs.h"
#include "ui/base/ui_text.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

/// The line of each of the accept button's colours, which its label is outlined in.
constexpr Color kRateLine = Color::Hex(0x1C5418);
constexpr Color kFeedbackLine = Color::Hex(0x0E4453);

} // namespace

// ---- RatingStar

void RatingStar::PlayAnimation(bool isMaxRating) {
    _sequence.Kill();
    Node& node = GetNode();
    const Tween squash = Tween::Sequence(this)
                             .Append(node.TweenScaleY(0.8f, 0.12f))
                             .Join(node.TweenScaleX(1.2f, 0.12f))
                             .Append(node.TweenScale(1, 0.2f));
    // At the full rating the squash sits in an endless loop: 0.12 s down, 0.2 s back and 2 s of
    // rest, so it starts again every 2.32 s. Below that it plays once.
    _sequence = isMaxRating ? Tween::Sequence(this).Append(squash).AppendInterval(2).SetLoops(-1) : squash;
}

void RatingStar::StopAnimation() {
    if (!_sequence.IsActive())
        return;
    _sequence.Kill();
    // A squash killed midway would leave the star out of shape, so the scale goes back to 1.
    GetNode().SetScale(Vec2(1));
}

void RatingStar::OnDisable() {
    StopAnimation();
    UI_Button::OnDisable();
}

// ---- UI_ButtonReviewAccept

void UI_ButtonReviewAccept::Set(UI_Popup_Review& popup) {
    _popup = &popup;
    _reviewProvider = std::make_unique<AndroidReviewProvider>();
    _reviewProvider->OnSucceeded.Add(this, [] { Prefs::Get<PlayPrefs>().SetIsAcceptedRating(true); });
    _reviewProvider->OnFlowNormally.Add(this, [] {
        Prefs::Get<PlayPrefs>().SetIsAcceptedRating(true);
        Main::UI().CloseAllPopups();
    });
    popup.OnRatingChanged.Add(this, &UI_ButtonReviewAccept::OnRatingChanged);
    SetEvent(this, &UI_ButtonReviewAccept::SetupButton);
}

void UI_ButtonReviewAccept::OnDisable() {
    if (_popup)
        _popup->OnRatingChanged.Remove(this);
    // With the provider destroyed here, a store answer that comes after the popup has closed finds
    // its Handle empty and does nothing.
    _reviewProvider.reset();
    UI_Button::OnDisable();
}

void UI_ButtonReviewAccept::OnRatingChanged(int rating) {
    _rating = rating;
    const bool isGood = rating == UI_Popup_Review::MaxStarCount;
    ContextText()->SetKey(isGood ? LobbyArt::kRateWords : LobbyArt::kFeedbackWords);
    ContextText()->SetOutline(isGood ? kRateLine : kFeedbackLine);
    SetSprite(isGood ? LobbyArt::kRateButton : LobbyArt::kFeedbackButton);
}

void UI_ButtonReviewAccept::SetupButton() {
    if (_rating == UI_Popup_Review::MaxStarCount)
        _reviewProvider->RequestReview();
    else
        SupportMail::Contact();
}

// ---- UI_Popup_Review

void UI_Popup_Review::Initialize() {
    _stars = GetNode().FindAll<RatingStar>();
    _btnAccept = Need<UI_ButtonReviewAccept>("btnApply");
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Popup_Review::Close);
}

void UI_Popup_Review::Set() {
    _btnAccept->Set(*this);
    for (size_t i = 0; i < _stars.size(); ++i) {
        RatingStar* star = _stars[i];
        star->Set(static_cast<int>(i) + 1);
        star->SetEvent(this, [this, star] { SetRating(star->Index()); });
    }
    // SetRating clamps to 1 and up, so it never stores 0 itself. Starting from 0 gets the next
    // call past its equality check, even when the popup was last closed at five stars.
    _currentRating = 0;
    SetRating(MaxStarCount);
}

void UI_Popup_Review::SetRating(int rating) {
    rating = std::clamp(rating, 1, MaxStarCount);
    if (rating == _currentRating)
        return;
    _currentRating = rating;
    for (size_t i = 0; i < _stars.size(); ++i)
        _stars[i]->SetColor(static_cast<int>(i) < rating ? FillColor : EmptyColor);
    // Every star stops before any starts, so those within the rating move together. Going from 5
    // to 3, the fourth and fifth stars lose their endless loop here and are not started again.
    for (RatingStar* star : _stars)
        star->StopAnimation();
    for (int i = 0; i < rating && i < static_cast<int>(_stars.size()); ++i)
        _stars[i]->PlayAnimation(rating == MaxStarCount);
    OnRatingChanged(rating);
}

void UI_Popup_Review::OnDisable() {
    for (RatingStar* star : _stars)
        star->StopAnimation();
    UI_Popup::OnDisable();
}

} // namespace wf
