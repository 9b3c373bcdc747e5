// The scene graph flattened into the order in which it is drawn. The renderer paints this list from first to last,
// and the pointer tries it from last to first, so what is seen on top is what gets tapped.
#pragma once

#include "engine/render/visual.h"

#include <memory>
#include <optional>

namespace wf {

class Dent;
class SpriteMask;

struct DrawItem {
    Node* node;
    /// Null for a node of a canvas that shows nothing itself. A node with several visuals is listed for each.
    const Visual* visual;
    bool onCanvas;
    /// Otherwise it is seen through the camera.
    bool onOverlay;
    /// The product of its node's and all those above.
    float opacity;
    /// In screen space.
    Rect clip;
    MaskInteraction masking;
    /// A stretch of the order's masks; with none, it starts at 0.
    uint32_t firstMask;
    uint32_t maskCount;
    /// What the dents on and above its node do to it; the transform is in screen space.
    Transform dent;
    bool isDented = false;
    float brightness = 1;

    bool operator==(const DrawItem&) const = default;
};

/// Holds plain pointers: use it before anything can change the scene, and gather again after.
class DrawOrder {
public:
    /// The order that drawing and the pointer share, so that a tap in a frame that changed nothing lists nothing.
    static DrawOrder& OfScene();

    /// An order listed from the whole scene, which leaves what the scene's orders keep alone: to hold one against.
    static DrawOrder Fresh();

    DrawOrder();
    DrawOrder(DrawOrder&&);
    ~DrawOrder();

    /// Lists every running visual, and every active node of a canvas, however transparent. The list of the last call
    /// stands while nothing that it was made of has changed: then it returns false. Otherwise what changed is listed
    /// again, and the parts of the world that did not change are taken from the last list.
    bool Gather();

    /// Back to front.
    const std::vector<DrawItem>& Items() const { return _items; }
    std::span<const SpriteMask* const> MasksOf(const DrawItem& item) const {
        return std::span(_masks).subspan(item.firstMask, item.maskCount);
    }
    /// From the space of an item's node to the screen.
    Transform ToScreen(const DrawItem& item) const {
        return item.onOverlay ? item.node->ToWorld() : _view * item.node->ToWorld();
    }
    /// The same for painting, dents included.
    Transform ToPicture(const DrawItem& item) const {
        return item.isDented ? item.dent * ToScreen(item) : ToScreen(item);
    }

private:
    struct Entry;
    struct Level;
    struct Sheet;
    /// A node of a canvas whose place on the screen decides the clip or the dent of what is below it.
    struct Clipper {
        const Node* node;
        bool onOverlay;
        Transform toScreen;
        Rect rect;
        const Dent* dent;
        float scale = 1;
        float brightness = 1;

        bool operator==(const Clipper&) const = default;
    };

    /// Where a node's part of the last list of the world began.
    struct Earlier {
        size_t entry;
        size_t mask;
    };

    bool IsKept() const;
    Clipper ClipperOf(const Node& node, bool onOverlay, const Dent* dent) const;
    /// With a fresh list, which must be the same.
    void CheckKept() const;
    /// `earlier`, when the node's part is in the last list and only something below it may have changed.
    void Collect(Node& node, float opacity, Level& level, const Earlier* earlier = nullptr);
    /// Lists a node of the world whose parent's part begins at `entry` and `mask`, or takes its part from the last list
    /// when nothing of it changed, and keeps in it where its part is. `earlier` is where its parent's part was.
    void CollectPart(Node& node, float opacity, Level& level, size_t entry, size_t mask, const Earlier* earlier);
    void CollectContents(Node& node, float opacity, Level& level);
    void CollectNestedCanvases(Node& node, float opacity, std::vector<Entry>& entries);
    /// Emptied, at this depth of sorting groups: each frame uses the same again.
    Level& LevelAt(size_t depth);
    void List(Level& level, size_t depth);
    void ListVisual(const Entry& entry);
    /// A canvas or a group of the world, listed or taken from the last list.
    void ListPart(Entry& entry, size_t depth);
    /// Takes its part from the last list, if that stands.
    bool TakePart(const Entry& entry);
    void ListCanvas(Node& node, Sheet sheet);

    Transform _view;
    std::vector<DrawItem> _items;
    std::vector<const SpriteMask*> _masks;
    /// While listing: the masks that reach the present place in the order.
    std::vector<const SpriteMask*> _reaching;
    std::vector<std::unique_ptr<Level>> _levels;
    /// The last list, and that of the world before its sorting, while the next is made.
    std::vector<DrawItem> _earlierItems;
    std::vector<const SpriteMask*> _earlierMasks;
    std::vector<Clipper> _earlierClippers;
    /// The masks that reach into each group of the world, one group after another, and the last list's.
    std::vector<const SpriteMask*> _reached;
    std::vector<const SpriteMask*> _earlierReached;
    std::vector<Entry> _earlierEntries;
    std::vector<const SpriteMask*> _earlierWorldMasks;
    /// Whether it keeps in the nodes where their parts of its list of the world are; while it lists the world.
    bool _keeps = true;
    bool _isKeeping = false;
    /// Whether the canvases and groups of the last list may stand: the screen is the same.
    bool _takesParts = false;
    /// Tells it from the other orders, of which only the last to keep its parts in the nodes may use them.
    uint64_t _id;
    /// The arrangement of its last list, when that list can be drawn on: a node that noted a change since is listed
    /// again.
    uint64_t _listedAt = 0;
    /// What the list was made from, besides the scene's arrangement.
    std::optional<uint64_t> _arrangement;
    Rect _screen;
    std::vector<Clipper> _clippers;
};

} // namespace wf
