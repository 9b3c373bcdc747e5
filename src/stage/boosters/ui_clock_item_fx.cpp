/*
 * Plays the clock booster's beam from one world point to another, calls back on arrival and then
 * removes itself. `Set` resets the pooled view and builds one tween sequence; its end starts
 * `ReleaseWhenDone`, which waits for the particles to die. Disabling the view stops both.
 */
#include "stage/boosters/ui_clock_item_fx.h"

#include "core/audio/audio_manager.h"
#include "core/main.h"
#include "engine/particles/particles.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

/// However long its sparks would go on, the beam is gone this long after it has done its work.
constexpr float kMostLinger = 5;

} // namespace

void UI_ClockItem_Fx::Initialize() {
    _moveParticle = Find<Particles>("BeamParticle");
    _arriveParticle = Find<Particles>("pop");
}

void UI_ClockItem_Fx::Set(Vec2 start, Vec2 end, float arriveTime, float freezeTime, Action onArrive) {
    Main::Audio().PlaySFX(SFX::Freeze);
    SetRectAnchor(Vec2(0), Vec2(1))
        .SetRectPivot(Vec2(0.5f))
        .SetRectAnchoredPosition(Vec2(0))
        .SetOffset(Vec2(0), Vec2(0));
    GetNode().SetScale(Vec2(1));
    GetNode().SetRotation(0);
    if (!_moveParticle || !_arriveParticle)
        return;

    Node& beam = _moveParticle->GetNode();
    beam.SetWorldPosition(start);
    beam.SetActive(true);
    // Particles of an earlier use are cleared after the move to the start, so the beam begins
    // without old sparks.
    _moveParticle->Stop();
    _moveParticle->Clear();
    _moveParticle->Play();
    Node& pop = _arriveParticle->GetNode();
    pop.SetWorldPosition(end);
    pop.SetActive(false);
    _arriveParticle->Stop();

    _moveSequence.Kill();
    // With an `arriveTime` of 0.5 and a `freezeTime` of 1, `onArrive` runs at 0.5 s and the wait
    // for the sparks starts at 1.5 s, in unscaled time.
    _moveSequence = Tween::Sequence(this)
                        .Append(beam.TweenMove(end, arriveTime, Space::World).SetEase(Ease::Linear))
                        .AppendCallback([this, onArrive = std::move(onArrive)] {
                            _moveParticle->Stop();
                            _arriveParticle->GetNode().SetActive(true);
                            _arriveParticle->Play();
                            if (onArrive)
                                onArrive();
                        })
                        .AppendInterval(freezeTime)
                        .OnComplete([this] {
                            if (GetNode().IsActive())
                                _destroyRoutine = ReleaseWhenDone();
                        })
                        .SetUnscaled();
}

Task<> UI_ClockItem_Fx::ReleaseWhenDone() {
    co_await UntilWithin(kMostLinger, [this] { return !_moveParticle->IsAlive() && !_arriveParticle->IsAlive(); });
    Main::UI().Destroy(this);
}

void UI_ClockItem_Fx::OnDisable() {
    // Both the sequence and the routine use `this`, so neither may run on once the view is
    // disabled.
    _moveSequence.Kill();
    _destroyRoutine.Stop();
}

} // namespace wf
