// Puts a small animated group back as its template had it.
#pragma once

#include "engine/scene/node.h"

namespace wf {

/// The attributes startPoint, endPoint, rotateObj, movingObj and (if there is one) scaleObj name nodes below it.
class GoBack final : public Component {
public:
    void GoBackToCached() const;
    /// Also hides the end point.
    void GoBackActive() const;

private:
    struct Part {
        const char* role;
        std::string name{};
        Node* node = nullptr;
        Vec2 position{0};
        float rotation = 0;
        Vec2 scale{1};
    };
    enum Role { kStartPoint, kEndPoint, kRotateObj, kMovingObj, kScaleObj };

    void Configure(const Attributes& attributes) override;
    void OnCreate() override;

    std::array<Part, 5> _parts{{{"startPoint"}, {"endPoint"}, {"rotateObj"}, {"movingObj"}, {"scaleObj"}}};
};

} // namespace wf
