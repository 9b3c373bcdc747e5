/*
 * Builds a node's opening and closing animations as tween sequences, and puts its position or
 * scale back once each is over. PlayTween saves the resting values and CloseTween reuses them;
 * both hand their sequence to Play, which stores it in _currentSequence and, on completion, calls
 * Rest before OnTweenComplete, so that listeners find the node back in place. Any type but Modal
 * takes the popup path.
 */
#include "ui/screens/ui_tween_component.h"

#include "engine/render/screen.h"
#include "engine/scene/attributes.h"

namespace wf {
namespace {

constexpr float kOvershoot = 1.2f;

Tween SlideIn(Node& node, Vec2 rest) {
    node.SetPosition({0, -Screen::Size().y});
    node.SetRotation(-2);
    const Tween sequence = Tween::Sequence(&node).Append(node.TweenAnchored(rest, 0.3f).SetEase(Ease::Linear));
    // The offsets from rest.y shrink and end on 0, so the node lands exactly at rest: 0.3 s of
    // slide and four bounces of 0.08 s make 0.62 s.
    for (const float bounce : {10.0f, -5.0f, 2.5f, 0.0f})
        sequence.Append(node.TweenAnchoredY(rest.y + bounce, 0.08f));
    return sequence.Insert(0, node.TweenRotation(1, 0.1f).SetEase(Ease::OutSine))
        .Insert(0.1f, node.TweenRotation(-0.5f, 0.1f).SetEase(Ease::OutSine))
        .Insert(0.2f, node.TweenRotation(0, 0.1f).SetEase(Ease::OutSine));
}

Tween SlideOut(Node& node, Vec2 rest) {
    return Tween::Sequence(&node)
        .Append(node.TweenAnchoredY(rest.y + 50, 0.2f))
        .Append(node.TweenMoveY(-Screen::Size().y, 0.2f).SetEase(Ease::InQuad))
        .Join(node.TweenOpacity(0, 0.2f).SetEase(Ease::InQuad));
}

// Here rest is the node's resting scale, not a position.
Tween PopIn(Node& node, Vec2 rest) {
    node.SetScale(0);
    return Tween::Sequence(&node)
        .Append(node.TweenScale(rest * 1.05f, 0.3f).SetEase(Ease::OutBack, kOvershoot))
        .Append(node.TweenScale(rest * 0.98f, 0.09f).SetEase(Ease::InSine))
        .Append(node.TweenScale(rest * 1.02f, 0.09f).SetEase(Ease::OutSine))
        .Append(node.TweenScale(rest, 0.12f).SetEase(Ease::InOutSine))
        .Insert(0, node.TweenRotation(2, 0.18f))
        .Insert(0.18f, node.TweenRotation(0, 0.18f).SetEase(Ease::InOutSine));
}

// The fade runs from 0.18 s to 0.3 s and the shrink goes on to about 0.5 s, so the node is
// invisible before it has shrunk away.
Tween PopOut(Node& node, Vec2 rest) {
    return Tween::Sequence(&node)
        .Append(node.TweenScale(rest * 1.02f, 0.06f).SetEase(Ease::OutSine))
        .Append(node.TweenScale(rest * 0.98f, 0.072f).SetEase(Ease::OutSine))
        .Append(node.TweenScale(rest * 1.05f, 0.072f).SetEase(Ease::InSine))
        .Append(node.TweenScale(0, 0.3f).SetEase(Ease::InBack, kOvershoot))
        .Insert(0, node.TweenRotation(2, 0.12f))
        .Insert(0.18f, node.TweenRotation(0, 0.12f).SetEase(Ease::InOutSine))
        .Insert(0.18f, node.TweenOpacity(0, 0.12f).SetEase(Ease::InQuad));
}

} // namespace

void UITweenComponent::Configure(const Attributes& attributes) {
    attributes.Read("tween", _tweenType);
    attributes.Read("delay", _delay);
}

void UITweenComponent::OnCreate() {
    // Gives CloseTween and Rest real values even if PlayTween has not run yet.
    _originPosition = GetNode().AnchoredPosition();
    _originScale = GetNode().Scale();
}

void UITweenComponent::OnDisable() {
    if (_currentSequence.IsActive()) {
        _currentSequence.Kill();
        Rest();
        // Rest leaves the opacity alone, and the cut tween may have stopped part-way through a
        // fade.
        GetNode().SetOpacity(1);
    }
}

Tween UITweenComponent::PlayTween() {
    // Starting again in mid-tween would save a half-moved position or a half-grown scale as the
    // resting one.
    if (_currentSequence.IsActive())
        return _currentSequence;
    Node& node = GetNode();
    _originPosition = node.AnchoredPosition();
    _originScale = node.Scale();
    node.SetOpacity(0);
    const Tween sequence = _tweenType == TweenType::Modal ? SlideIn(node, _originPosition) : PopIn(node, _originScale);
    return Play(sequence.Insert(0, node.TweenOpacity(1, 0.3f)));
}

Tween UITweenComponent::CloseTween() {
    // The opening has to stop first, or two sequences would drive the same node.
    _currentSequence.Kill();
    Node& node = GetNode();
    return Play(_tweenType == TweenType::Modal ? SlideOut(node, _originPosition) : PopOut(node, _originScale));
}

Tween UITweenComponent::Play(Tween sequence) {
    return _currentSequence = sequence.SetUnscaled().OnComplete([this] {
        Rest();
        OnTweenComplete();
    });
}

void UITweenComponent::Rest() {
    Node& node = GetNode();
    if (_tweenType == TweenType::Modal)
        node.SetAnchoredPosition(_originPosition);
    else
        node.SetScale(_originScale);
    node.SetRotation(0);
}

} // namespace wf
