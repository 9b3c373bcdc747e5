// A scratcher hand flies to any one of the scratchers when its cat is collected, and wears it down by one.
#pragma once

#include "gimmicks/cat_gimmicks/tools/cat_tool_object.h"

namespace wf {

class CatScratcherHand final : public CatGimmickBase {
public:
    explicit CatScratcherHand(wf::Cat* cat) : CatGimmickBase(cat, {.Type = CatGimmickType::ScratcherHand}) {}

    void GenerateNewObject() override;
    void OnRemoved() override;
};

class CatScratcherHandObject final : public CatToolObject {
public:
    /// The hand is spent on arrival, or at once when there is no scratcher.
    void MoveToScratcher(Scratcher* scratcher);

private:
    void Scratch(Scratcher* scratcher);
};

} // namespace wf
