// Sand is a box that only stands in the way: it has no colour, takes no cat and need not be cleared. Plain sand can be
// pushed aside; sand-locked, with a cactus in it, it only shivers.
#pragma once

#include "gimmicks/box_gimmicks/box_gimmick_object.h"

namespace wf {

class Particles;

/// It has no view: the box's own turns to sand.
class BoxSand final : public BoxGimmickBase {
public:
    explicit BoxSand(wf::Box* box) : BoxGimmickBase(box, {.Type = BoxGimmickType::Sand}) {}
};

class BoxSandLock final : public BoxGimmickBase {
public:
    explicit BoxSandLock(wf::Box* box) : BoxGimmickBase(box, {.Type = BoxGimmickType::SandLock}) {}

    void GenerateNewObject() override;
    void OnTouch() override;
};

class BoxSandLockObject final : public BoxGimmickObjectOf<BoxSandLock> {
public:
    void Set(BoxSandLock* sandLock) override;
    void OnTouch();

private:
    void FindChildren() override;
    Task<> Puff();
    void SetShiver(float power) const;
    float Duration() const;

    Particles* _particle = nullptr;
    SpriteRenderer* _cactus = nullptr;
};

} // namespace wf
