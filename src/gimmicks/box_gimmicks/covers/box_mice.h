// A cheese cover shuts its box to all but a mouse of the cover's colour, which eats it. The mouse does not count
// towards the box. Box::Takes and Cat::EnterBox hold these rules.
#pragma once

#include "gimmicks/box_gimmicks/box_gimmick_object.h"

namespace wf {

class BoxMice final : public BoxGimmickBase {
public:
    BoxMice(wf::Box* box, ColorType color) : BoxGimmickBase(box, {.Type = BoxGimmickType::Mice, .Color = color}) {}

    void GenerateNewObject() override;
};

class BoxMiceObject final : public BoxGimmickObjectOf<BoxMice> {
public:
    void Set(BoxMice* mice) override;
    void Destroy() override;
};

} // namespace wf
