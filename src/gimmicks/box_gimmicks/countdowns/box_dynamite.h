// Dynamite on a box: every other box that is cleared burns one off the fuse, and at zero the stage is lost.
#pragma once

#include "gimmicks/box_gimmicks/box_gimmick_object.h"

namespace wf {

class Particles;

class BoxDynamite final : public BoxGimmickBase {
public:
    BoxDynamite(wf::Box* box, int count) : BoxGimmickBase(box, {.Type = BoxGimmickType::Dynamite, .Count = count}) {}

    void GenerateNewObject() override;

private:
    /// It goes off, and stays on the box until the player pays to go on.
    void OnCountRunOut() override;
};

class BoxDynamiteObject final : public BoxGimmickObjectOf<BoxDynamite> {
public:
    void Set(BoxDynamite* dynamite) override;
    void Show(bool show) override;
    void Boom();

private:
    void FindChildren() override;
    void OnCountChanged(int count) override;

    Particles* _fuse = nullptr;
};

} // namespace wf
