// Automatic layout. Groups (layout_group.h) place their children, and each child is as large as it asks to be:
//
//     <VerticalLayout name="Bubble" add="Image" sprite="Bubble" padding="30" spacing="12" fit="both">
//       <Label name="txtMessage" fit="both" add="LayoutElement" maxSize="600 0"/>
//       <Image name="imgIcon" size="120"/>
//     </VerticalLayout>
//
// A node asks for its own size, unless `fit` makes it ask for its content's or a LayoutElement says otherwise.
// Everything is laid out at the end of each frame, widths before heights; Layout::Rebuild does it at once.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace wf {

/// An axis is an index into a Vec2.
inline constexpr int kAxisX = 0;
inline constexpr int kAxisY = 1;

/// In templates: "x", "y", "both" or "none".
struct Axes {
    bool x = false;
    bool y = false;

    bool operator[](int axis) const { return axis == kAxisX ? x : y; }
};
bool ParseValue(std::string_view text, Axes& axes);

/// A place in a rectangle, in fractions. In templates: "center", "left", "top", "bottom-right" and so on.
struct Alignment {
    Vec2 fraction{0.5f};
};
bool ParseValue(std::string_view text, Alignment& alignment);

/// What a node asks for along one axis.
struct LayoutRequest {
    float min = 0;
    float preferred = 0;
    float flexible = 0; ///< its share of the room that is left over
};

/// A component with content that has a size of its own: a label, a group.
class ILayoutContent {
public:
    virtual ~ILayoutContent() = default;
    /// A height is measured for the width that the node has now.
    virtual LayoutRequest MeasureContent(int axis) const = 0;
};

class Layout {
public:
    /// Lays out a node and all below it now, active or not, so that sizes and positions can be read back.
    /// The groups that it is placed by are laid out with it.
    static void Rebuild(Node& node);
    /// The same for everything that is active.
    static void Update();
    static LayoutRequest Measure(const Node& node, int axis);
};

/// Base of the components that size or place nodes. Disable one to move its nodes by hand.
class LayoutController : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void Arrange(int axis) = 0;
    /// The next Arrange must place everything, even where nothing seems to have changed.
    virtual void Invalidate() {}

private:
    friend class Layout;

    static void ArrangeAll(const std::vector<LayoutController*>& controllers);
};

/// Sizes its node to its content. The attribute `fit="x|y|both"` adds one to a label or a group.
class ContentFitter final : public LayoutController {
public:
    Axes fit;

    /// For the Configure of a component with content.
    static void AddIfAsked(Node& node, const Attributes& attributes);

private:
    void Configure(const Attributes& attributes) override;
    void Arrange(int axis) override;
};

/// Overrules what its node asks for. The attributes are the members below, each "x y"; 0 leaves an axis alone.
class LayoutElement final : public Component {
public:
    Vec2 minSize{0};
    Vec2 preferredSize{0};
    Vec2 maxSize{0};
    /// Its share of the room that its group has left over.
    Vec2 flexible{0};
    /// The group leaves it where its anchors put it.
    bool ignoreLayout = false;

private:
    void Configure(const Attributes& attributes) override;
};

/// Keeps its node's width at `ratio` times its height. Attributes: ratio, aspectMode.
class AspectFitter final : public LayoutController {
public:
    enum class Mode { WidthFromHeight, HeightFromWidth, FitInParent, CoverParent };

    float ratio = 1;
    Mode mode = Mode::FitInParent;

private:
    void Configure(const Attributes& attributes) override;
    void Arrange(int axis) override;
};
WF_ENUM_NAMES(AspectFitter::Mode, WidthFromHeight, HeightFromWidth, FitInParent, CoverParent);

} // namespace wf
