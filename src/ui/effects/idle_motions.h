// Small motions that a template gives to a node. Each plays for as long as the node is shown.
#pragma once

#include "engine/scene/node.h"

namespace wf {

/// Attributes: playOnEnable, ease.
class IdleMotion : public Component {
public:
    void Play();
    /// Puts the node back as it was.
    void Stop();

protected:
    explicit IdleMotion(Ease ease) : _ease(ease) {}

    /// Makes the endless tween.
    virtual Tween Animate(Node& node) = 0;
    virtual void Restore(Node& node) = 0;
    void Configure(const Attributes& attributes) override;

    Ease _ease;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    Tween _tween;
    bool _playOnEnable = true;
};

/// Lub-dub, and a rest. Attributes: firstBeat and secondBeat ("growth seconds"), rest, doubleBeat.
class UI_HeartBeat final : public IdleMotion {
public:
    UI_HeartBeat() : IdleMotion(Ease::OutQuad) {}

private:
    void Configure(const Attributes& attributes) override;
    Tween Animate(Node& node) override;
    void Restore(Node& node) override { node.SetScale(_baseScale); }

    Vec2 _firstBeat{0.15f, 0.18f};
    Vec2 _secondBeat{0.08f, 0.15f};
    float _restDuration = 0.45f;
    bool _doubleBeat = true;
    Vec2 _baseScale{1};
};

/// Rocks from side to side. Attributes: angle, seconds.
class UI_ShakeImage final : public IdleMotion {
public:
    UI_ShakeImage() : IdleMotion(Ease::InOutSine) {}

private:
    void Configure(const Attributes& attributes) override;
    Tween Animate(Node& node) override;
    void Restore(Node& node) override { node.SetRotation(0); }

    float _angle = 5;
    float _duration = 0.6f;
};

/// Turns clockwise, like rays or a spinner. Attribute: turnSeconds (negative for the other way).
class UI_Spin final : public IdleMotion {
public:
    UI_Spin() : IdleMotion(Ease::Linear) {}

private:
    void Configure(const Attributes& attributes) override;
    Tween Animate(Node& node) override;
    void Restore(Node& node) override { node.SetRotation(0); }

    float _duration = 24;
};

/// Floats there and back. Attributes: bob (the way there), bobSeconds.
class UI_Bob final : public IdleMotion {
public:
    UI_Bob() : IdleMotion(Ease::InOutSine) {}

private:
    void Configure(const Attributes& attributes) override;
    Tween Animate(Node& node) override;
    void Restore(Node& node) override { node.SetAnchoredPosition(_rest); }

    Vec2 _offset{0, 16};
    float _duration = 1;
    Vec2 _rest{0};
};

} // namespace wf
