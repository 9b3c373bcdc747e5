// An angry cat has a countdown of its own. If that ends before the cat is collected, the stage is lost.
#pragma once

#include "core/time/nyo_timer.h"
#include "gimmicks/cat_gimmicks/cat_gimmick_object.h"

namespace wf {

class CatAngry final : public CatGimmickBase {
public:
    CatAngry(wf::Cat* cat, int seconds);

    void GenerateNewObject() override;
    void OnRemoved() override;
    void OnCatActiveChanged() override { RefreshPause(); }
    /// The countdown stands still while the cat is out of sight, in a queue or under a scratcher, and while the clock
    /// booster holds the stage's time. Whoever changes StageState::IsFrozen calls this.
    void RefreshPause() const;

    const Handle<NyoTimer> Timer;
};

class CatAngryObject final : public CatGimmickObjectOf<CatAngry> {
public:
    void Set(CatAngry* angry) override;
    void OnRelease() override;

private:
    void FindChildren() override;
    void OnSecond(const NyoTimer& timer);
    void OnChangeTime(const NyoTimer& timer);
    void OnTimeEnd();
    void StartWarning();

    Node* _badge = nullptr;
    Label* _txtTime = nullptr;
    Tween _pulse;
    /// The cat has lost its temper, and input is blocked on its account.
    bool _over = false;
};

} // namespace wf
