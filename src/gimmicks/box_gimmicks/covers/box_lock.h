// A padlock (a "kennel" in the names of its sprites) holds its box fast until so many keys of its colour have reached
// it.
#pragma once

#include "gimmicks/box_gimmicks/box_gimmick_object.h"

namespace wf {

class BoxLock final : public BoxGimmickBase {
public:
    BoxLock(wf::Box* box, ColorType color, int count)
        : BoxGimmickBase(box, {.Type = BoxGimmickType::Lock, .Color = color, .Count = count}) {}

    void GenerateNewObject() override;
};

class BoxLockObject final : public BoxGimmickObjectOf<BoxLock> {
public:
    void Set(BoxLock* lock) override;
    void Destroy() override;

private:
    void SetLine(Orientation orientation, Vec2i extent) const;
    void OnCountChanged(int count) override;
};

} // namespace wf
