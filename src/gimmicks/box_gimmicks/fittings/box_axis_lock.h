// A fishbone on a box lets it slide along one axis only. One with a count loses one for every box that is cleared, and
// falls off at zero.
#pragma once

#include "board/board_art.h"
#include "gimmicks/box_gimmicks/box_gimmick_object.h"

namespace wf {

class BoxAxisLock final : public BoxGimmickBase {
public:
    BoxAxisLock(wf::Box* box, wf::Orientation orientation)
        : BoxGimmickBase(box, {.Type = BoxGimmickType::AxisLock, .Orientation = orientation}) {}

    void GenerateNewObject() override;
};

class BoxCountAxisLock final : public BoxGimmickBase {
public:
    BoxCountAxisLock(wf::Box* box, wf::Orientation orientation, int count)
        : BoxGimmickBase(box, {.Type = BoxGimmickType::CountAxisLock, .Orientation = orientation, .Count = count}) {}

    void GenerateNewObject() override;
};

class BoxAxisLockObject : public BoxGimmickObjectOf<BoxGimmickBase> {
public:
    void Set(BoxGimmickBase* axisLock) override;

private:
    virtual std::string_view SpritePrefix() const { return BoardArt::kFishbone; }
};

class BoxCountAxisLockObject final : public BoxAxisLockObject {
public:
    void Destroy() override;

private:
    std::string_view SpritePrefix() const override { return BoardArt::kCountFishbone; }
};

} // namespace wf
