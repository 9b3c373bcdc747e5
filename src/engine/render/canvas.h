// A canvas: a sheet of widgets, measured in design pixels and drawn in the order of the hierarchy.
//
// An overlay canvas covers the screen, in front of the world; world positions below it are screen positions. Overlays
// are ordered by their sorting orders. A canvas in the world is sorted among the sprites and seen through the camera;
// its template's scale is divided by kPixelsPerUnit, so that its children too are written in design pixels.
//
// A canvas below another is only a part of that one, unless it overrides the sorting: then it takes a place of its own
// in the order, and escapes the clipping above it.
#pragma once

#include "engine/render/visual.h"

namespace wf {

enum class CanvasSpace { Overlay, World };
WF_ENUM_NAMES(CanvasSpace, Overlay, World);

/// Attributes: space, layer, order. To give a layer or an order is to override the sorting.
class Canvas final : public Sorted {
public:
    /// The outermost canvas on or above a node; null for a node of the world.
    static Canvas* RootOf(const Node& node);
    /// From the space of a node's world position to the screen: nothing on an overlay, the camera elsewhere.
    static Transform ViewOf(const Node& node);

    /// Only that of the outermost canvas counts.
    CanvasSpace GetSpace() const { return _space; }
    bool OverridesSorting() const { return _overridesSorting; }
    void SetOverrideSorting(bool overrides) {
        if (std::exchange(_overridesSorting, overrides) != overrides)
            GetNode().NoteRearranged();
    }

private:
    void Configure(const Attributes& attributes) override;
    void OnCreate() override;
    void OnEnable() override { CoverScreen(); }
    void OnReparent() override { CoverScreen(); }
    void CoverScreen();

    CanvasSpace _space = CanvasSpace::Overlay;
    bool _overridesSorting = false;
};

/// On a canvas: nothing on or below its node is drawn or tapped outside the node's rectangle.
class RectMask final : public Component {};

/// On a canvas: draws its node and all below it smaller and darker, as if pushed in. Only the picture changes; poses
/// and the pointer know nothing of it.
class Dent final : public Component {
public:
    float scale = 1;
    float brightness = 1;
};

} // namespace wf
