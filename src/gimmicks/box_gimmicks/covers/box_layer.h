// A layer is a box of another colour over the box. It takes its own cats first and then peels off, which counts as a
// cleared box.
#pragma once

#include "gimmicks/box_gimmicks/box_gimmick_object.h"

namespace wf {

class BoxLayer final : public BoxGimmickBase {
public:
    BoxLayer(wf::Box* box, ColorType color, int count)
        : BoxGimmickBase(box, {.Type = BoxGimmickType::Layer, .Color = color, .Count = count}) {}

    void GenerateNewObject() override;
    void OnRemoved() override;

private:
    void OnCountRunOut() override;
};

class BoxLayerObject final : public BoxGimmickObjectOf<BoxLayer> {
public:
    void Set(BoxLayer* layer) override;
    /// Waits for the cats that are jumping in, shrinks away, and takes the layer off the box.
    void Peel();

private:
    Task<> ShrinkAway();

    Task<> _peeling;
};

} // namespace wf
