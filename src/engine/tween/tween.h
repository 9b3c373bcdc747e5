// Tweens: values that change over time.
//
//     node.TweenScale(1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { Land(); });
//     co_await Tween::Sequence(this).Append(node.TweenMove(goal, 0.4f)).Join(node.TweenOpacity(0, 0.4f));
//     Tween::Value(this, 0.0f, 1.0f, 2, [this](float fill) { _bar->SetFill(fill); });
//
// A tween plays from the next update on, out-quad unless told otherwise, and reads its starting value when it gets
// its turn. It runs on inactive nodes too, and ends quietly, without completing, when its target is destroyed or
// pooled; a sequence ends with the target of any tween still to play in it. Node has the usual ones as methods.
#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/routine/task.h"
#include "engine/tween/ease.h"

namespace wf {

enum class LoopType { Restart, Yoyo, Incremental };

/// Refers to a tween; copies refer to the same one. An empty or finished one ignores every call.
class Tween {
public:
    static constexpr int kForever = -1;

    /// Shows the tween at a progress: 0 at the start and 1 at the end, beyond them when the ease overshoots.
    using Apply = std::function<void(float progress)>;

    Tween() = default;

    /// The most general tween. `begin` runs when the tween gets its turn, and says how to show it.
    static Tween Begin(const Object* target, float seconds, std::function<Apply()> begin);
    static Tween Progress(const Object* target, float seconds, Apply apply);
    /// From one float, vector or colour to another.
    template <class T, class Set>
    static Tween Value(const Object* target, T from, T to, float seconds, Set set) {
        return Progress(target, seconds, [=](float t) { set(Lerp(from, to, t)); });
    }
    /// From whatever `get` gives when the tween gets its turn.
    template <class T, class Get, class Set>
    static Tween To(const Object* target, Get get, Set set, T to, float seconds) {
        return Begin(target, seconds, [=]() -> Apply {
            return [from = T(get()), to, set](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
        });
    }
    /// A delayed call that can be killed or made unscaled like any tween.
    static Tween Delay(const Object* owner, float seconds, Action action);
    /// An empty timeline, played linearly. Fill it before the next update.
    static Tween Sequence(const Object* owner);

    /// Puts a tween at the end of the sequence.
    Tween Append(Tween tween) const;
    /// Starts a tween together with the one last appended.
    Tween Join(Tween tween) const;
    Tween Insert(float time, Tween tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;
    Tween InsertCallback(float time, Action action) const;

    Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    Tween SetEase(std::function<float(float)> curve) const;
    Tween SetDelay(float seconds) const;
    /// How often it plays in all, or kForever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Plays in real time, whatever the frame clock's scale.
    Tween SetUnscaled() const;
    /// Makes it end with another object too: with whatever its callbacks capture, if that is not its target.
    Tween OwnedBy(const Object* owner) const;

    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnLoop(Action action) const;
    Tween OnComplete(Action action) const;

    bool IsActive() const;
    /// Of one loop, without the delay.
    float Duration() const;
    void SetPaused(bool isPaused) const;
    /// Ends it where it is, without completing.
    void Kill() const;
    /// Jumps to the end and completes. One that loops for ever is killed.
    void Complete() const;

    /// Waits until it has completed or was killed.
    Wait operator co_await() const;

private:
    friend class Tweens;
    struct State;

    explicit Tween(std::shared_ptr<State> state) : _state(std::move(state)) {}
    template <class Change>
    Tween With(Change change) const;

    std::shared_ptr<State> _state;
};

/// All the tweens that are playing.
class Tweens {
public:
    static void Update();
    /// Kills the tweens and sequences that have this target or owner.
    static void Kill(const Object* target);
    static void Complete(const Object* target);
    static bool IsTweening(const Object* target);
    static void KillAll();

private:
    friend class Tween;

    static std::vector<Tween>& Playing();
    static std::vector<Tween> Of(const Object* target);
};

} // namespace wf
