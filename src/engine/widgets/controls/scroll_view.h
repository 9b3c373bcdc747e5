// A window onto content that is larger than it. It follows a drag, glides on, and springs back from its ends.
//
//     <ScrollView name="List" size="900 1200">
//       <VerticalLayout name="Content" anchor="fill-top" pivot="top" fit="y" spacing="16"/>
//     </ScrollView>
//
// It moves the node named "Content" and clips it to the rectangle of its parent, which is the scroll view itself or a
// viewport in between. A drag across its direction is left to a scroll view further up.
//
//   scroll      y (the default), x, both or none
//   elastic     it can be pulled past its ends; true by default
//   inertia     it glides after a flick; true by default
//   clip        true by default
//   content     another name for the node that it moves
#pragma once

#include "engine/widgets/layout/layout.h"
#include "engine/widgets/pointer/pointer.h"

namespace wf {

class ScrollView : public Component, public IDragHandler, public IWheelHandler {
public:
    Axes scroll{.y = true};
    bool elastic = true;
    bool inertia = true;
    /// With the normalised position, in every frame in which the content has moved.
    Event<Vec2> OnScrolled;

    Node& Content() const { return *_content; }
    Node& Viewport() const { return *_content->Parent(); }
    bool IsDragging() const { return _isDragging; }

    /// (0, 0) shows the content's lower left corner and (1, 1) its upper right, so a list starts at a vertical 1.
    /// Setting it lays the content out first and stops the gliding.
    Vec2 NormalizedPosition() const { return Normalize(_content->Position()); }
    void SetNormalizedPosition(Vec2 position);
    float VerticalPosition() const { return NormalizedPosition().y; }
    void SetVerticalPosition(float position) { SetNormalizedPosition({NormalizedPosition().x, position}); }
    float HorizontalPosition() const { return NormalizedPosition().x; }
    void SetHorizontalPosition(float position) { SetNormalizedPosition({position, NormalizedPosition().y}); }
    /// The normalised position that brings a node of the content as near to the middle as the ends allow.
    Vec2 PositionCentering(const Node& node);
    /// Its target is the scroll view. A drag or the wheel kills it.
    Tween TweenNormalizedPosition(Vec2 to, float seconds);
    void StopMovement();

protected:
    void Configure(const Attributes& attributes) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

private:
    /// The positions that the content may take.
    Rect Range() const;
    Vec2 Normalize(Vec2 position) const;
    void MoveTo(Vec2 normalized);
    void Step();
    void Glide(int axis, float seconds);

    Node* _content = nullptr;
    std::string _contentName = "Content";
    bool _clips = true;
    bool _isDragging = false;
    Vec2 _grip{0}; // the content's position less the pointer's
    Vec2 _velocity{0};
    Vec2 _wheelTravel{0}; // what the wheel has asked for and not yet got
    Vec2 _lastPosition{0};
    Tween _tween;
};

} // namespace wf
