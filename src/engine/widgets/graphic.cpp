/*
 * Reads the pointer settings of a drawn widget and grows its node's rectangle by the margin on
 * every side for hits.
 */
#include "engine/widgets/graphic.h"

#include "engine/scene/attributes.h"

namespace wf {

Rect Graphic::HitRect() const {
    const Rect rect = GetNode().LocalRect();
    return {rect.min - _hitMargin, rect.max + _hitMargin};
}

void Graphic::Configure(const Attributes& attributes) {
    Visual::Configure(attributes);
    attributes.Read("hit", _catchesPointer);
    attributes.Read("hitMargin", _hitMargin);
}

} // namespace wf
