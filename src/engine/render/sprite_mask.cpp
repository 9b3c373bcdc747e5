/*
 * Tests sort keys against a mask's range, which attributes may narrow.
 */
#include "engine/render/sprite_mask.h"

#include "engine/scene/attributes.h"

namespace wf {

bool SpriteMask::Reaches(SortKey key) const {
    // With back 2 and front 5, orders 3 to 5 are reached, 2 is not.
    return (!_layer || key.layer == *_layer) && key.order > _back && key.order <= _front;
}

void SpriteMask::Configure(const Attributes& attributes) {
    attributes.Read("sprite", _sprite);
    if (SortingLayer layer; attributes.Read("layer", layer))
        _layer = layer;
    attributes.Read("back", _back);
    attributes.Read("front", _front);
}

} // namespace wf
