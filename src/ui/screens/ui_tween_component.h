// Brings its node in when the screen above it opens, and takes it away when that closes. Both play in real time.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/scene/node.h"

namespace wf {

/// A popup grows out of nothing with a wobble; a modal slides up from below the screen and bounces.
enum class TweenType { Popup, Modal, None };
WF_ENUM_NAMES(TweenType, Popup, Modal, None);

/// Attributes: tween, delay.
class UITweenComponent final : public Component {
public:
    Event<> OnTweenComplete;

    float Delay() const { return _delay; }
    Tween PlayTween();
    /// Cuts an opening short, and goes on from where that was.
    Tween CloseTween();

private:
    void Configure(const Attributes& attributes) override;
    void OnCreate() override;
    /// A screen can be released in the middle of a tween, and must open properly the next time.
    void OnDisable() override;

    void Rest();
    Tween Play(Tween sequence);

    TweenType _tweenType = TweenType::Popup;
    float _delay = 0;
    Vec2 _originPosition{0};
    Vec2 _originScale{1};
    Tween _currentSequence;
};

} // namespace wf
