// Puts its node elsewhere on a narrow screen: a phone's, or a window that is not much wider than it is tall.
//
//     <Node anchor="top-right" pos="-40 -40" add="NarrowPlace" narrowerThan="2900" narrowAnchor="bottom-right"
//           narrowPos="-40 40"/>
//
// While the screen is less than `narrowerThan` design pixels wide, narrowAnchor, narrowPivot, narrowPos and
// narrowSize stand in for anchor, pivot, pos and size; what they leave out stays as it is.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace wf {

class NarrowPlace final : public Component {
public:
    bool IsNarrow() const;

private:
    struct Place {
        Rect anchors;
        Vec2 pivot{0};
        Vec2 position{0};
        Vec2 size{0};
    };

    void Configure(const Attributes& attributes) override;
    void OnCreate() override;
    /// A screen may have changed its shape while the node was hidden.
    void OnEnable() override { Fit(); }
    void Fit();

    float _narrowerThan = 0;
    Place _wide;
    Place _narrow;
};

} // namespace wf
