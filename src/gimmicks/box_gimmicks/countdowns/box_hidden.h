// A hidden box shows no colour and takes no cat, though it can be moved. Every box that is cleared lowers the count,
// and at zero the cover comes off.
#pragma once

#include "engine/render/sorting.h"
#include "gimmicks/box_gimmicks/box_gimmick_object.h"

namespace wf {

class BoxHidden final : public BoxGimmickBase {
public:
    BoxHidden(wf::Box* box, int count) : BoxGimmickBase(box, {.Type = BoxGimmickType::Hidden, .Count = count}) {}

    void GenerateNewObject() override;
};

class BoxHiddenObject final : public BoxGimmickObjectOf<BoxHidden> {
public:
    void Set(BoxHidden* hidden) override;
    void Destroy() override;
    /// With `show` false, the count goes under the dim of a booster.
    void ShowCountCanvas(bool show);

private:
    void FindChildren() override;

    Canvas* _countCanvas = nullptr;
    SortKey _originalCanvasSorting;
};

} // namespace wf
