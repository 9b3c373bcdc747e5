/*
 * Plays a scripted demo by turning each part's text into tweens on one looping sequence. Parse
 * cuts the script into timed steps when the attributes are read, and AddTo later places each known
 * step at its time, as a tween from Act or a callback from Instant. Initialize collects the parts
 * and notes how they stand; enabling the demo builds the sequence, whose callback at 0 puts them
 * back each round, and disabling it kills the sequence and puts them back once more.
 */
#include "stage/guide/ui_gimmick_demo.h"

#include "core/text.h"
#include "engine/assets/sprite.h"
#include "engine/base/log.h"
#include "engine/scene/attributes.h"
#include "ui/base/ui_image.h"
#include "ui/base/ui_text.h"
#include "ui/characters/spine_controller.h"

#include <charconv>

namespace wf {
namespace {

/// How high a cat hops on its way into a box.
constexpr float kHopHeight = 90;

// A missing argument counts as 0, and so does one that does not begin with a number, because
// from_chars leaves the value alone when it fails. So "move 240" goes to (240, 0) in 0 seconds.
float Number(const std::vector<std::string>& args, size_t i) {
    float value = 0;
    if (i < args.size())
        std::from_chars(args[i].data(), args[i].data() + args[i].size(), value);
    return value;
}

// Joins the words with one space each, so that "text Good job" writes "Good job". A label cannot
// hold a semicolon, since Parse ends the step there.
std::string Rest(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& word : args)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

} // namespace

// "0.4 move 240 0 0.8" becomes at 0.4, verb "move" and the arguments "240", "0" and "0.8", still
// as text. The verb is not checked here; AddTo logs one that it does not know.
std::vector<UI_DemoStep::Step> UI_DemoStep::Parse(std::string_view script) {
    std::vector<Step> steps;
    for (const std::string_view line : Split(script, ';')) {
        std::vector<std::string> words;
        for (const std::string_view word : SplitWords(line))
            words.emplace_back(word);
        // A semicolon at the end of the script leaves a piece without words. It is skipped
        // quietly, and before words[0] is read.
        if (words.empty())
            continue;
        Step step;
        const auto [end, error] = std::from_chars(words[0].data(), words[0].data() + words[0].size(), step.at);
        // A time alone is no step. The size test also guards words[1] and the begin() + 2 below.
        if (error != std::errc() || words.size() < 2) {
            Log::Error("[UI_DemoStep] Cannot read the step '{}'", line);
            continue;
        }
        step.verb = words[1];
        step.args.assign(words.begin() + 2, words.end());
        steps.push_back(std::move(step));
    }
    return steps;
}

void UI_DemoStep::Configure(const Attributes& attributes) {
    _steps = Parse(attributes.Text("steps"));
}

// The label and the picture are noted only where the part has them. A sprite name left empty tells
// Restore that there is none to put back.
void UI_DemoStep::Remember() {
    const Node& node = GetNode();
    _position = node.AnchoredPosition();
    _scale = node.Scale();
    _rotation = node.Rotation();
    _opacity = node.Opacity();
    _isActive = node.IsActive();
    if (const auto* text = node.Get<UI_Text>())
        _text = text->Text();
    if (const auto* image = node.Get<UI_Image>(); image && image->GetSprite())
        _sprite = image->GetSprite()->name;
}

// Must follow Remember; before it, the fields hold only their defaults and would move the part to
// 0 at scale 1. The active flag is put back too, so a part that a step has hidden returns for the
// next round.
void UI_DemoStep::Restore() const {
    Node& node = GetNode();
    node.SetAnchoredPosition(_position);
    node.SetScale(_scale);
    node.SetRotation(_rotation);
    node.SetOpacity(_opacity);
    node.SetActive(_isActive);
    if (auto* text = node.Get<UI_Text>())
        text->SetText(_text);
    if (auto* image = node.Get<UI_Image>(); image && !_sprite.empty())
        image->SetSprite(_sprite);
}

// Act is asked first, and a tween that is not active means that the verb is no motion, so Instant
// gets its turn. Steps go in at their own times, so they need not be written in the order of time.
void UI_DemoStep::AddTo(const Tween& show) const {
    for (const Step& step : _steps) {
        if (const Tween tween = Act(step); tween.IsActive())
            show.Insert(step.at, tween);
        else if (std::function<void()> action = Instant(step))
            show.InsertCallback(step.at, std::move(action));
        else
            Log::Error("[UI_DemoStep] No such step: {}", step.verb);
    }
}

// Gives an empty tween for a verb that is not a motion, which AddTo takes as the sign to ask
// Instant.
Tween UI_DemoStep::Act(const Step& step) const {
    Node& node = GetNode();
    const std::vector<std::string>& a = step.args;
    if (step.verb == "move")
        return node.TweenAnchored({Number(a, 0), Number(a, 1)}, Number(a, 2)).SetEase(Ease::InOutQuad);
    if (step.verb == "jump")
        return node.TweenJump({Number(a, 0), Number(a, 1)}, kHopHeight, 1, Number(a, 2));
    if (step.verb == "scale")
        return node.TweenScale(Number(a, 0), Number(a, 1)).SetEase(Ease::OutBack);
    if (step.verb == "fade")
        return node.TweenOpacity(Number(a, 0), Number(a, 1));
    if (step.verb == "punch")
        return node.TweenPunchScale(Vec2(Number(a, 0)), Number(a, 1), 6, 1);
    // The goal is worked out when the show is built, not when the step begins: a part standing at
    // 30 degrees with "spin 90 0.5" turns to 120. A second spin in the same script counts from 30
    // as well.
    if (step.verb == "spin")
        return node.TweenRotation(node.Rotation() + Number(a, 0), Number(a, 1));
    return {};
}

// The callbacks run later and once in every round, so they hold their own copy of the argument
// instead of a reference to the step. An unknown verb gives null.
std::function<void()> UI_DemoStep::Instant(const Step& step) const {
    Node* node = &GetNode();
    const std::string argument = Rest(step.args);
    if (step.verb == "show" || step.verb == "hide")
        return [node, shown = step.verb == "show"] { node->SetActive(shown); };
    if (step.verb == "text")
        return [node, argument] {
            // Looked up when the step runs; a part without a label lets the step pass without
            // effect.
            if (auto* text = node->Get<UI_Text>())
                text->SetText(argument);
        };
    if (step.verb == "sprite")
        return [node, argument] {
            if (auto* image = node->Get<UI_Image>())
                image->SetSprite(argument);
        };
    if (step.verb == "clip")
        return [node, argument] {
            if (auto* character = node->Get<SpineController>())
                character->PlayAnimation(argument, false);
        };
    return nullptr;
}

void UI_GimmickDemo::Configure(const Attributes& attributes) {
    attributes.Read("loop", _loop);
}

// Has to come before the first OnEnable, which builds the show from _parts and restores from what
// is noted here.
void UI_GimmickDemo::Initialize() {
    _parts = GetNode().FindAll<UI_DemoStep>();
    for (UI_DemoStep* part : _parts)
        part->Remember();
}

void UI_GimmickDemo::OnEnable() {
    _show.Kill();
    _show = Tween::Sequence(this);
    // A round leaves its parts moved, faded or hidden. Without this callback the next round would
    // begin where the last one ended.
    _show.InsertCallback(0, [this] {
        for (const UI_DemoStep* part : _parts)
            part->Restore();
    });
    for (const UI_DemoStep* part : _parts)
        part->AddTo(_show);
    // An empty delay that holds the round open up to its full length. With a loop of 3 and a last
    // step that ends at 2.7, the parts rest for 0.3 seconds before the restart.
    _show.Insert(_loop, Tween::Delay(this, 0, nullptr));
    // Unscaled, so the show keeps its pace when game time is slowed or stopped.
    _show.SetLoops(Tween::kForever).SetUnscaled();
}

// The sequence dies first, so that it cannot move a part again after the restore. Putting the
// parts back also lets the next OnEnable work out its spins from the template's angle.
void UI_GimmickDemo::OnDisable() {
    _show.Kill();
    for (const UI_DemoStep* part : _parts)
        part->Restore();
}

} // namespace wf
