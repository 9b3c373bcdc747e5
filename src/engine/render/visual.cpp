/*
 * Animates a visual's colour and reads its shared attributes.
 */
#include "engine/render/visual.h"

#include "engine/scene/attributes.h"

namespace wf {

Tween Visual::TweenColor(Color to, float seconds) {
    return Tween::To(
        this, [this] { return _color; }, [this](Color color) { _color = color; }, to, seconds);
}

Tween Visual::TweenAlpha(float to, float seconds) {
    // Touches alpha alone, so red, green and blue can be set meanwhile. TweenColor writes alpha
    // too, and the two would overwrite each other's.
    return Tween::To(
        this, [this] { return _color.a; }, [this](float alpha) { _color.a = alpha; }, to, seconds);
}

void Visual::Configure(const Attributes& attributes) {
    Sorted::Configure(attributes);
    attributes.Read("color", _color);
    attributes.Read("blend", _blend);
    attributes.Read("masking", _maskInteraction);
    attributes.Read("material", _material);
}

} // namespace wf
