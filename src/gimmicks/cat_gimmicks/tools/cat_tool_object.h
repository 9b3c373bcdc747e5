// The base of the things that fly off a collected cat to do a job somewhere else: keys, scissors and scratcher hands.
//
// Stages have no tools to spare. So one that arrives to find its job done by another looks for the next.
#pragma once

#include "gimmicks/cat_gimmicks/cat_gimmick_object.h"

namespace wf {

class CatToolObject : public CatGimmickObjectOf<CatGimmickBase> {
protected:
    /// Leaves the cat, whose view it outlives, for this world position.
    Tween FlyTo(Vec2 position);

private:
    Tween _flight;
};

} // namespace wf
