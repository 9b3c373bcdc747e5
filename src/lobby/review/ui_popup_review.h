// After the fifteenth stage: how many stars would the player give? Five go to the store's review sheet, fewer to a
// letter to support, where there is room to say what is wrong.
#pragma once

#include "lobby/review/review_provider.h"
#include "ui/base/ui_button.h"
#include "ui/screens/ui_screen.h"

namespace wf {

class UI_Popup_Review;

/// One of the five stars.
class RatingStar final : public UI_Button {
public:
    void Set(int index) { _index = index; }
    int Index() const { return _index; }
    /// A squash and a stretch; with the full rating, again every two seconds.
    void PlayAnimation(bool isMaxRating);
    void StopAnimation();

private:
    void OnDisable() override;

    int _index = 0;
    Tween _sequence;
};

/// Says "Good!" at five stars and "Sorry" below, and sends the player where the rating leads.
class UI_ButtonReviewAccept final : public UI_Button {
public:
    void Set(UI_Popup_Review& popup);

private:
    void OnDisable() override;
    void OnRatingChanged(int rating);
    void SetupButton();

    Handle<UI_Popup_Review> _popup;
    std::unique_ptr<AndroidReviewProvider> _reviewProvider;
    int _rating = 0;
};

class UI_Popup_Review final : public UI_Popup {
public:
    static constexpr int MaxStarCount = 5;
    static constexpr Color FillColor{1, 232 / 255.0f, 0, 1};
    static constexpr Color EmptyColor{164 / 255.0f, 133 / 255.0f, 109 / 255.0f, 1};

    Event<int> OnRatingChanged;

    void Set();
    void SetRatingFromExternal(int rating) { SetRating(rating); }
    int CurrentRating() const { return _currentRating; }

private:
    void Initialize() override;
    void OnDisable() override;
    void SetRating(int rating);

    std::vector<RatingStar*> _stars;
    UI_ButtonReviewAccept* _btnAccept = nullptr;
    int _currentRating = 0;
};

} // namespace wf
