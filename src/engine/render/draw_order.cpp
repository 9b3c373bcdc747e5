#include "engine/render/draw_order.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/world.h"

#include <array>
#include <span>
#include <typeinfo>

namespace wf {
namespace {

enum class Role { None, Visual, Canvas, Group, SpriteMask, RectMask, Dent };

Role FindRole(const Component* component) {
    if (dynamic_cast<const Visual*>(component))
        return Role::Visual;
    if (dynamic_cast<const Canvas*>(component))
        return Role::Canvas;
    if (dynamic_cast<const SortingGroup*>(component))
        return Role::Group;
    if (dynamic_cast<const SpriteMask*>(component))
        return Role::SpriteMask;
    if (dynamic_cast<const Dent*>(component))
        return Role::Dent;
    return dynamic_cast<const RectMask*>(component) ? Role::RectMask : Role::None;
}

/// Remembered for each class: thousands of dynamic casts a frame would cost more than all the rest of the walk, and
/// so would as many lookups in a hash map. The table has room for many more classes than the game has.
Role RoleOf(const Component& component) {
    struct Known {
        const std::type_info* type = nullptr;
        Role role = Role::None;
    };
    static std::array<Known, 4096> known;
    const std::type_info* type = &typeid(component);
    const size_t first = reinterpret_cast<uintptr_t>(type) >> 3;
    for (size_t probe = 0; probe < known.size(); ++probe) {
        Known& slot = known[(first + probe) % known.size()];
        if (slot.type == type)
            return slot.role;
        if (!slot.type) {
            slot = {type, FindRole(&component)};
            return slot.role;
        }
    }
    return FindRole(&component);
}

/// Each of the node's components that matters to the drawing, with its role: those that run, and a canvas whether it
/// runs or not, since a disabled canvas hides what is on it.
template <class Visit>
void ForEachPart(const Node& node, Visit visit) {
    for (const std::unique_ptr<Component>& component : node.Components()) {
        const Role role = RoleOf(*component);
        if (role == Role::Canvas || component->IsRunning())
            visit(role, *component);
    }
}

/// What one node brings to the drawing, apart from its visuals.
struct Parts {
    /// A disabled canvas hides what is on it.
    const Canvas* canvas = nullptr;
    const SortingGroup* group = nullptr;
    const SpriteMask* mask = nullptr;
    const Dent* dent = nullptr;
    bool clips = false;

    explicit Parts(const Node& node) {
        ForEachPart(node, [this](Role role, const Component& component) {
            if (role == Role::Canvas)
                canvas = static_cast<const Canvas*>(&component);
            else if (role == Role::Group)
                group = static_cast<const SortingGroup*>(&component);
            else if (role == Role::SpriteMask)
                mask = static_cast<const SpriteMask*>(&component);
            else if (role == Role::RectMask)
                clips = true;
            else if (role == Role::Dent)
                dent = static_cast<const Dent*>(&component);
        });
    }
};

/// What the walk reads of a node spans two cache lines at most. Asked for ahead, the nodes of a family come from memory
/// together, rather than one after another as the walk reaches each.
void Prefetch(const Node* node) {
    __builtin_prefetch(node);
    __builtin_prefetch(reinterpret_cast<const char*>(node) + 64);
}

/// Which order last kept in the nodes where their parts of its list are.
uint64_t keeper = 0;
uint64_t orders = 0;

template <class Visit>
void ForEachVisual(const Node& node, Visit visit) {
    for (const std::unique_ptr<Component>& component : node.Components()) {
        if (component->IsRunning() && RoleOf(*component) == Role::Visual)
            visit(static_cast<const Visual&>(*component));
    }
}

} // namespace

/// Something that takes one place in the order: a visual, a sorting group or a canvas.
struct DrawOrder::Entry {
    const Sorted* sorted;
    Role role;
    float opacity;
    bool onOverlay = false;
    SortKey key = sorted->GetSortKey();
    Node* node = &sorted->GetNode();
    MaskInteraction masking =
        role == Role::Visual ? static_cast<const Visual*>(sorted)->GetMaskInteraction() : MaskInteraction::None;
    /// The arrangement when it was made; and what a canvas's or a group's part of the last list was, to be taken again
    /// while nothing of it changes.
    uint64_t madeAt = Node::Arrangement();
    struct {
        uint32_t item = 0, items = 0;
        uint32_t mask = 0, masks = 0;
        uint32_t clipper = 0, clippers = 0;
        uint32_t reach = 0, reaches = 0;
    } listed;

    /// The world comes first, by layer and then by order; the overlays follow, by their order alone.
    uint64_t Rank() const {
        const uint64_t layer = onOverlay ? uint64_t(1) << 31 : static_cast<uint32_t>(key.layer.Index());
        return layer << 32 | (static_cast<uint32_t>(key.order) ^ 0x80000000u);
    }
};

/// What is sorted together: the whole world, or the inside of one group.
struct DrawOrder::Level {
    std::vector<Entry> entries;
    std::vector<const SpriteMask*> masks;
    /// The rank of each entry, with its place in `entries` to keep equals in the order of the hierarchy.
    std::vector<std::pair<uint64_t, uint32_t>> sorted;

    void Clear() {
        entries.clear();
        masks.clear();
        sorted.clear();
    }
};

/// What a node of a canvas inherits.
struct DrawOrder::Sheet {
    bool onOverlay;
    float opacity;
    Rect clip = Screen::Bounds();
    const SpriteMask* mask = nullptr;
    Transform dent;
    bool isDented = false;
    float brightness = 1;
};

bool DrawOrder::Gather() {
    _view = Camera::MainView();
    if (IsKept()) {
#ifndef NDEBUG
        CheckKept();
#endif
        return false;
    }
    // The last list of the world stands for whatever did not change since, if no other order has kept its own parts
    // in the nodes in the meantime.
    const bool drawsOnEarlier = _keeps && _arrangement && keeper == _id;
    _listedAt = drawsOnEarlier ? *_arrangement : 0;
    _arrangement = Node::Arrangement();
    const bool isSameScreen = std::exchange(_screen, Screen::Bounds()) == Screen::Bounds();
    _takesParts = drawsOnEarlier && isSameScreen;
    std::swap(_items, _earlierItems);
    std::swap(_masks, _earlierMasks);
    std::swap(_clippers, _earlierClippers);
    std::swap(_reached, _earlierReached);
    _items.clear();
    _masks.clear();
    _clippers.clear();
    _reached.clear();
    if (_levels.empty())
        _levels.push_back(std::make_unique<Level>());
    std::swap(_levels[0]->entries, _earlierEntries);
    std::swap(_levels[0]->masks, _earlierWorldMasks);
    Level& world = LevelAt(0);
    const Earlier whole{0, 0};
    _isKeeping = _keeps;
    if (_keeps)
        keeper = _id;
    CollectPart(World::Root(), 1, world, 0, 0, drawsOnEarlier ? &whole : nullptr);
    _isKeeping = false;
    List(world, 0);
#ifndef NDEBUG
    if (drawsOnEarlier)
        CheckKept();
#endif
    return true;
}

/// Most frames change poses and looks alone. The clips and dents of canvases are the only part of the list that follows
/// poses, and only those of a few nodes.
bool DrawOrder::IsKept() const {
    return _arrangement == Node::Arrangement() && _screen == Screen::Bounds() &&
           std::ranges::all_of(_clippers, [this](const Clipper& clipper) {
               return clipper == ClipperOf(*clipper.node, clipper.onOverlay, clipper.dent);
           });
}

DrawOrder::Clipper DrawOrder::ClipperOf(const Node& node, bool onOverlay, const Dent* dent) const {
    Clipper clipper{&node, onOverlay, onOverlay ? node.ToWorld() : _view * node.ToWorld(), node.LocalRect(), dent};
    if (dent) {
        clipper.scale = dent->scale;
        clipper.brightness = dent->brightness;
    }
    return clipper;
}

void DrawOrder::CheckKept() const {
    const DrawOrder fresh = Fresh();
    const auto masks = [](const DrawOrder& order) {
        std::vector<const SpriteMask*> each;
        for (const DrawItem& item : order.Items())
            std::ranges::copy(order.MasksOf(item), std::back_inserter(each));
        return each;
    };
    if (fresh.Items() != _items || masks(fresh) != masks(*this))
        Log::Error("[DrawOrder] The scene changed without noting it: the kept order is not what it shows");
}

DrawOrder& DrawOrder::OfScene() {
    static DrawOrder order;
    return order;
}

DrawOrder DrawOrder::Fresh() {
    DrawOrder order;
    order._keeps = false;
    order.Gather();
    return order;
}

DrawOrder::DrawOrder() : _id(++orders) {}

DrawOrder::DrawOrder(DrawOrder&&) = default;

DrawOrder::~DrawOrder() = default;

DrawOrder::Level& DrawOrder::LevelAt(size_t depth) {
    if (depth == _levels.size())
        _levels.push_back(std::make_unique<Level>());
    _levels[depth]->Clear();
    return *_levels[depth];
}

void DrawOrder::CollectPart(Node& node, float opacity, Level& level, size_t entry, size_t mask,
                            const Earlier* earlier) {
    const size_t entries = level.entries.size();
    const size_t masks = level.masks.size();
    Node::Listed& listed = node._listed;
    if (earlier) {
        const Earlier part{earlier->entry + listed.entry, earlier->mask + listed.mask};
        if (node._rearrangedAt > _listedAt) {
            Collect(node, opacity, level);
        } else if (node._rearrangedBelowAt > _listedAt) {
            Collect(node, opacity, level, &part);
        } else {
            level.entries.insert(level.entries.end(), _earlierEntries.begin() + part.entry,
                                 _earlierEntries.begin() + part.entry + listed.entries);
            level.masks.insert(level.masks.end(), _earlierWorldMasks.begin() + part.mask,
                               _earlierWorldMasks.begin() + part.mask + listed.masks);
        }
    } else {
        Collect(node, opacity, level);
    }
    if (_isKeeping) {
        listed = {.entry = static_cast<uint32_t>(entries - entry),
                  .entries = static_cast<uint32_t>(level.entries.size() - entries),
                  .mask = static_cast<uint32_t>(masks - mask),
                  .masks = static_cast<uint32_t>(level.masks.size() - masks)};
    }
}

/// Goes through the node's components once: for most nodes, what they show is all there is.
void DrawOrder::Collect(Node& node, float opacity, Level& level, const Earlier* earlier) {
    if (!node.IsActive())
        return;
    __builtin_prefetch(node.Children().data());
    opacity *= node.Opacity();
    const size_t entries = level.entries.size();
    const size_t masks = level.masks.size();
    const Canvas* canvas = nullptr;
    const SortingGroup* group = nullptr;
    for (const std::unique_ptr<Component>& component : node.Components())
        __builtin_prefetch(component.get());
    ForEachPart(node, [&](Role role, const Component& component) {
        if (role == Role::Canvas)
            canvas = static_cast<const Canvas*>(&component);
        else if (role == Role::Visual)
            level.entries.push_back({static_cast<const Visual*>(&component), role, opacity});
        else if (role == Role::SpriteMask)
            level.masks.push_back(static_cast<const SpriteMask*>(&component));
        else if (role == Role::Group)
            group = static_cast<const SortingGroup*>(&component);
    });
    if (!canvas && !group) {
        for (const Node* child : node.Children())
            Prefetch(child);
        for (Node* child : node.Children()) {
            if (_isKeeping)
                CollectPart(*child, opacity, level, entries, masks, earlier);
            else
                Collect(*child, opacity, level);
        }
        return;
    }
    // A canvas or a group takes its node's place, and lists what it holds itself.
    level.entries.resize(entries);
    level.masks.resize(masks);
    if (canvas) {
        if (!canvas->IsRunning())
            return;
        level.entries.push_back({canvas, Role::Canvas, opacity, canvas->GetSpace() == CanvasSpace::Overlay});
        CollectNestedCanvases(node, opacity, level.entries);
    } else {
        level.entries.push_back({group, Role::Group, opacity});
    }
}

void DrawOrder::CollectContents(Node& node, float opacity, Level& level) {
    for (const std::unique_ptr<Component>& component : node.Components()) {
        const Role role = component->IsRunning() ? RoleOf(*component) : Role::None;
        if (role == Role::Visual)
            level.entries.push_back({static_cast<const Visual*>(component.get()), role, opacity});
        else if (role == Role::SpriteMask)
            level.masks.push_back(static_cast<const SpriteMask*>(component.get()));
    }
    for (Node* child : node.Children())
        Collect(*child, opacity, level);
}

void DrawOrder::CollectNestedCanvases(Node& node, float opacity, std::vector<Entry>& entries) {
    const bool onOverlay = entries.back().onOverlay;
    for (Node* child : node.Children()) {
        if (!child->IsActive())
            continue;
        const Canvas* canvas = Parts(*child).canvas;
        if (canvas && !canvas->IsRunning())
            continue;
        if (canvas && canvas->OverridesSorting())
            entries.push_back({canvas, Role::Canvas, opacity * child->Opacity(), onOverlay});
        CollectNestedCanvases(*child, opacity * child->Opacity(), entries);
    }
}

void DrawOrder::List(Level& level, size_t depth) {
    for (size_t i = 0; i < level.entries.size(); ++i)
        level.sorted.emplace_back(level.entries[i].Rank(), static_cast<uint32_t>(i));
    std::ranges::sort(level.sorted);
    for (const auto& [rank, index] : level.sorted) {
        Entry& entry = level.entries[index];
        const size_t outerMasks = _reaching.size();
        if (entry.role == Role::Group || entry.masking != MaskInteraction::None) {
            std::ranges::copy_if(level.masks, std::back_inserter(_reaching),
                                 [&](const SpriteMask* mask) { return mask->Reaches(entry.key); });
        }
        if (entry.role == Role::Visual)
            ListVisual(entry);
        else
            ListPart(entry, depth);
        _reaching.resize(outerMasks);
    }
}

void DrawOrder::ListPart(Entry& entry, size_t depth) {
    // Only the world's entries are kept from list to list.
    const bool isKept = depth == 0;
    auto& listed = entry.listed;
    const auto item = static_cast<uint32_t>(_items.size());
    const auto mask = static_cast<uint32_t>(_masks.size());
    const auto clipper = static_cast<uint32_t>(_clippers.size());
    const auto reach = static_cast<uint32_t>(_reached.size());
    // The masks that reach into a group are those of what it holds.
    if (isKept && entry.role == Role::Group)
        _reached.insert(_reached.end(), _reaching.begin(), _reaching.end());
    if (!isKept || !TakePart(entry)) {
        if (entry.role == Role::Canvas) {
            ListCanvas(*entry.node, {entry.onOverlay, entry.opacity});
        } else {
            Level& inside = LevelAt(depth + 1);
            CollectContents(*entry.node, entry.opacity, inside);
            List(inside, depth + 1);
        }
    }
    if (isKept) {
        listed = {item,    static_cast<uint32_t>(_items.size()) - item,
                  mask,    static_cast<uint32_t>(_masks.size()) - mask,
                  clipper, static_cast<uint32_t>(_clippers.size()) - clipper,
                  reach,   static_cast<uint32_t>(_reached.size()) - reach};
    }
}

void DrawOrder::ListVisual(const Entry& entry) {
    const auto firstMask = static_cast<uint32_t>(_masks.size());
    if (entry.masking != MaskInteraction::None)
        _masks.insert(_masks.end(), _reaching.begin(), _reaching.end());
    const auto maskCount = static_cast<uint32_t>(_masks.size()) - firstMask;
    _items.push_back({.node = entry.node,
                      .visual = static_cast<const Visual*>(entry.sorted),
                      .opacity = entry.opacity,
                      .clip = Screen::Bounds(),
                      .masking = entry.masking,
                      .firstMask = maskCount ? firstMask : 0,
                      .maskCount = maskCount});
}

/// A canvas or a group lists the same as the last time while nothing of it changed, nor the screen, and none of its
/// nodes that clip or dent moved; a group, while the same masks reach into it.
bool DrawOrder::TakePart(const Entry& entry) {
    if (!_takesParts || entry.madeAt > _listedAt)
        return false;
    const auto& listed = entry.listed;
    const std::span reached = std::span(_earlierReached).subspan(listed.reach, listed.reaches);
    const std::span clippers = std::span(_earlierClippers).subspan(listed.clipper, listed.clippers);
    if (!std::ranges::equal(reached, _reaching) || !std::ranges::all_of(clippers, [this](const Clipper& clipper) {
            return clipper == ClipperOf(*clipper.node, clipper.onOverlay, clipper.dent);
        })) {
        return false;
    }
    _clippers.insert(_clippers.end(), clippers.begin(), clippers.end());
    const uint32_t mask = static_cast<uint32_t>(_masks.size());
    _masks.insert(_masks.end(), _earlierMasks.begin() + listed.mask,
                  _earlierMasks.begin() + listed.mask + listed.masks);
    for (DrawItem item : std::span(_earlierItems).subspan(listed.item, listed.items)) {
        if (item.maskCount)
            item.firstMask = item.firstMask - listed.mask + mask;
        _items.push_back(item);
    }
    return true;
}

void DrawOrder::ListCanvas(Node& node, Sheet sheet) {
    DrawItem item{.node = &node, .onCanvas = true, .onOverlay = sheet.onOverlay, .opacity = sheet.opacity};
    const Parts parts(node);
    if (parts.clips || parts.dent)
        _clippers.push_back(ClipperOf(node, sheet.onOverlay, parts.dent));
    if (parts.clips)
        sheet.clip = sheet.clip.Intersection(ToScreen(item).Bounds(node.LocalRect()));
    if (parts.dent) {
        const Vec2 center = ToScreen(item).Point(node.LocalRect().Center());
        sheet.dent = sheet.dent * Transform::Of(center * (1 - parts.dent->scale), 0, Vec2(parts.dent->scale));
        sheet.isDented = true;
        sheet.brightness *= parts.dent->brightness;
    }
    item.clip = sheet.clip;
    item.dent = sheet.dent;
    item.isDented = sheet.isDented;
    item.brightness = sheet.brightness;
    if (sheet.mask) {
        item.masking = MaskInteraction::VisibleInsideMask;
        item.firstMask = static_cast<uint32_t>(_masks.size());
        item.maskCount = 1;
        _masks.push_back(sheet.mask);
    }

    ForEachVisual(node, [&](const Visual& visual) {
        item.visual = &visual;
        _items.push_back(item);
    });
    if (!item.visual)
        _items.push_back(item);

    if (parts.mask)
        sheet.mask = parts.mask;
    for (Node* child : node.Children()) {
        if (!child->IsActive())
            continue;
        const Canvas* canvas = Parts(*child).canvas;
        sheet.opacity = item.opacity * child->Opacity();
        if (!canvas || (canvas->IsRunning() && !canvas->OverridesSorting()))
            ListCanvas(*child, sheet);
    }
}

} // namespace wf
