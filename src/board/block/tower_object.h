// A cat tower, with the number of cats that it still holds.
#pragma once

#include "board/block/block_object.h"

namespace wf {

class TowerObject final : public BlockObject {
public:
    void Set(Tower* tower);
    void OnRelease() override;

private:
    void OnBoxCountChanged(int count);

    Handle<Tower> _tower;
};

} // namespace wf
