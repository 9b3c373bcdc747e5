// A key flies to the first lock of its colour when its cat is collected, and opens it by one.
#pragma once

#include "gimmicks/cat_gimmicks/tools/cat_tool_object.h"

namespace wf {

class CatKey final : public CatGimmickBase {
public:
    CatKey(wf::Cat* cat, ColorType color) : CatGimmickBase(cat, {.Type = CatGimmickType::Key, .Color = color}) {}

    void GenerateNewObject() override;
    void OnRemoved() override;
};

class CatKeyObject final : public CatToolObject {
public:
    void Set(CatGimmickBase* key) override;
    /// The key is spent on arrival, or at once when there is no lock. The treat calls keys off cats that stay.
    void MoveToLock(IBoxGimmick* lock);

private:
    void Unlock(IBoxGimmick* lock);
};

} // namespace wf
