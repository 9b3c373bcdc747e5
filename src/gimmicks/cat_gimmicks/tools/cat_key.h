// A key flies to the first lock of its colour when its cat is collected, and opens it by one. A treat in a locked box
// calls the keys of its colour to that box's own lock instead.
#pragma once

#include "gimmicks/cat_gimmicks/tools/cat_tool_object.h"

namespace wf {

class CatKey final : public CatGimmickBase {
public:
    CatKey(wf::Cat* cat, ColorType color) : CatGimmickBase(cat, {.Type = CatGimmickType::Key, .Color = color}) {}

    void GenerateNewObject() override;
    void OnRemoved() override;
    /// Off its cat, which stays, and to this lock.
    void CallTo(IBoxGimmick* lock);

private:
    /// Where a treat has called it; else the first lock of its colour.
    IBoxGimmick* _calledTo = nullptr;
};

class CatKeyObject final : public CatToolObject {
public:
    void Set(CatGimmickBase* key) override;
    /// The key is spent on arrival, or at once when there is no lock.
    void MoveToLock(IBoxGimmick* lock);

private:
    void Unlock(IBoxGimmick* lock);
};

} // namespace wf
