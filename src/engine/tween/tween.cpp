#include "engine/tween/tween.h"

#include "engine/base/frame_clock.h"

#include <limits>

namespace wf {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();
/// Sixty frames of 1/60 s must make a second, whichever way their sum is rounded.
constexpr double kTimeSlack = 1e-5;

} // namespace

/// A tween is a function of time: Seek shows it at any moment, which is all that a sequence needs of its children.
struct Tween::State {
    struct Child {
        double start;
        std::shared_ptr<State> state;
    };

    std::vector<Life> owners;
    std::function<Apply()> begin;
    Apply apply;
    std::vector<Child> children; // by starting time
    std::function<float(float)> curve;
    Action onStart, onUpdate, onLoop, onComplete;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    double duration = 0;
    double delay = 0;
    double lastAppended = 0;
    bool isUnscaled = false;
    bool isPaused = false;
    bool isNested = false;

    double elapsed = 0;
    int loop = 0;
    bool hasStarted = false;
    bool isComplete = false;
    bool isKilled = false;

    double End() const { return loops == kForever ? kEndless : delay + duration * loops; }
    bool IsDead() const { return isKilled || !std::ranges::all_of(owners, &Life::IsAlive); }
    bool IsBackwards() const { return loopType == LoopType::Yoyo && loop % 2 == 1; }

    /// `root` is the outermost sequence: any callback may kill it, and then nothing more must happen.
    void Seek(double time, State& root) {
        if (time < delay - kTimeSlack && !hasStarted)
            return;
        root.isKilled |= IsDead();
        if (!hasStarted)
            Start(root);

        const bool isAtEnd = time >= End() - kTimeSlack;
        const double played = duration > 0 ? std::max(time - delay, 0.0) / duration : 0;
        const int loopNow = isAtEnd ? loops - 1 : static_cast<int>(played);
        while (loop < loopNow && !root.IsDead())
            FinishLoop(root);
        Show(isAtEnd ? 1 : static_cast<float>(played - loop), root);
        Call(onUpdate, root);
        if (isAtEnd && !isComplete && !root.IsDead()) {
            isComplete = true;
            Call(onLoop, root);
            Call(onComplete, root);
        }
    }

    void Start(State& root) {
        hasStarted = true;
        Call(onStart, root);
        if (begin && !root.IsDead() && !IsDead())
            apply = begin();
    }

    void FinishLoop(State& root) {
        Show(1, root);
        ++loop;
        if (loopType != LoopType::Yoyo)
            RewindChildren(root);
        Call(onLoop, root);
    }

    /// The latest first, so that a value which several of them change is left as the earliest found it.
    void RewindChildren(State& root) {
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            State& state = *child->state;
            state.RewindChildren(root);
            if (state.apply && !state.IsDead() && !root.IsDead())
                state.apply(0);
            state.loop = 0;
            state.isComplete = false;
            state.hasStarted = state.apply != nullptr;
            state.elapsed = 0;
        }
    }

    void Show(float time, State& root) {
        if (root.IsDead() || IsDead())
            return;
        const float t = IsBackwards() ? 1 - time : time;
        const float progress = curve ? curve(t) : Evaluate(ease, t, overshoot);
        if (apply)
            apply(loopType == LoopType::Incremental ? progress + loop : progress);
        else
            ShowChildren(progress * duration, root);
    }

    /// Only the children whose stretch of the timeline was entered since the last time are touched.
    void ShowChildren(double time, State& root) {
        for (size_t i = 0; i < children.size() && !root.IsDead(); ++i) {
            const auto [start, child] = children[IsBackwards() ? children.size() - 1 - i : i];
            const double local = std::min(time - start, child->End());
            const bool isBefore = local < child->delay - kTimeSlack;
            if (isBefore ? child->elapsed == 0 : child->isComplete && local >= child->elapsed - kTimeSlack)
                continue;
            child->elapsed = isBefore ? 0 : std::max(local, kTimeSlack);
            child->Seek(local, root);
            child->isComplete &= local >= child->End() - kTimeSlack;
        }
    }

    void Call(const Action& action, const State& root) const {
        if (action && !root.IsDead() && !IsDead())
            Action{action}(); // A copy, since it may replace itself.
    }
};

template <class Change>
Tween Tween::With(Change change) const {
    if (_state)
        change(*_state);
    return *this;
}

Tween Tween::Begin(const Object* target, float seconds, std::function<Apply()> begin) {
    const Tween tween(std::make_shared<State>());
    tween._state->begin = std::move(begin);
    tween._state->duration = std::max(seconds, 0.0f);
    Tweens::Playing().push_back(tween);
    return tween.OwnedBy(target);
}

Tween Tween::Progress(const Object* target, float seconds, Apply apply) {
    return Begin(target, seconds, [apply = std::move(apply)] { return apply; });
}

Tween Tween::Delay(const Object* owner, float seconds, Action action) {
    return Begin(owner, seconds, nullptr).OnComplete(std::move(action));
}

Tween Tween::Sequence(const Object* owner) {
    return Begin(owner, 0, nullptr).SetEase(Ease::Linear);
}

Tween Tween::Append(Tween tween) const {
    return With([](State& s) { s.lastAppended = s.duration; }).Join(std::move(tween));
}

Tween Tween::Join(Tween tween) const {
    return With([&](State& s) { Insert(static_cast<float>(s.lastAppended), std::move(tween)); });
}

Tween Tween::Insert(float time, Tween tween) const {
    if (!_state || !tween._state)
        return *this;
    State& child = *tween._state;
    child.isNested = true;
    if (child.loops == kForever)
        child.loops = std::numeric_limits<int16_t>::max();
    auto& children = _state->children;
    children.insert(std::ranges::upper_bound(children, time, {}, &State::Child::start), {time, tween._state});
    _state->duration = std::max(_state->duration, time + child.End());
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](State& s) { s.lastAppended = std::exchange(s.duration, s.duration + seconds); });
}

Tween Tween::AppendCallback(Action action) const {
    return Append(Delay(nullptr, 0, std::move(action)));
}

Tween Tween::InsertCallback(float time, Action action) const {
    return Insert(time, Delay(nullptr, 0, std::move(action)));
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return With([&](State& s) {
        s.ease = ease;
        s.overshoot = overshoot;
    });
}

Tween Tween::SetEase(std::function<float(float)> curve) const {
    return With([&](State& s) { s.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](State& s) { s.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](State& s) {
        s.loops = count < 0 ? kForever : std::max(count, 1);
        s.loopType = type;
    });
}

Tween Tween::SetUnscaled() const {
    return With([](State& s) { s.isUnscaled = true; });
}

Tween Tween::OwnedBy(const Object* owner) const {
    return owner ? With([&](State& s) { s.owners.push_back(owner->GetLife()); }) : *this;
}

Tween Tween::OnStart(Action action) const {
    return With([&](State& s) { s.onStart = std::move(action); });
}

Tween Tween::OnUpdate(Action action) const {
    return With([&](State& s) { s.onUpdate = std::move(action); });
}

Tween Tween::OnLoop(Action action) const {
    return With([&](State& s) { s.onLoop = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return With([&](State& s) { s.onComplete = std::move(action); });
}

bool Tween::IsActive() const {
    return _state && !_state->isComplete && !_state->IsDead();
}

float Tween::Duration() const {
    return _state ? static_cast<float>(_state->duration) : 0;
}

void Tween::SetPaused(bool isPaused) const {
    With([&](State& s) { s.isPaused = isPaused; });
}

void Tween::Kill() const {
    With([](State& s) { s.isKilled = true; });
}

void Tween::Complete() const {
    if (!IsActive())
        return;
    const std::shared_ptr<State> state = _state;
    if (state->loops == kForever)
        Kill();
    else
        state->Seek(state->End(), *state);
}

Wait Tween::operator co_await() const {
    return Until([tween = *this] { return !tween.IsActive(); });
}

void Tweens::Update() {
    for (size_t i = 0, count = Playing().size(); i < count; ++i) {
        Tween::State& state = *Playing()[i]._state;
        if (state.isNested || state.isPaused || !Playing()[i].IsActive())
            continue;
        state.elapsed += state.isUnscaled ? FrameClock::RealDelta() : FrameClock::Delta();
        state.Seek(state.elapsed, state);
    }
    std::erase_if(Playing(), [](const Tween& tween) { return tween._state->isNested || !tween.IsActive(); });
}

void Tweens::Kill(const Object* target) {
    std::ranges::for_each(Of(target), &Tween::Kill);
}

void Tweens::Complete(const Object* target) {
    std::ranges::for_each(Of(target), &Tween::Complete);
}

bool Tweens::IsTweening(const Object* target) {
    return !Of(target).empty();
}

void Tweens::KillAll() {
    std::ranges::for_each(Playing(), &Tween::Kill);
}

/// Never destroyed: callbacks may hold things that are gone by then.
std::vector<Tween>& Tweens::Playing() {
    static auto& tweens = *new std::vector<Tween>;
    return tweens;
}

std::vector<Tween> Tweens::Of(const Object* target) {
    std::vector<Tween> tweens;
    for (const Tween& tween : Playing()) {
        const Tween::State& state = *tween._state;
        if (!state.isNested && std::ranges::count(state.owners, target->GetLife()) > 0 && tween.IsActive())
            tweens.push_back(tween);
    }
    return tweens;
}

} // namespace wf
