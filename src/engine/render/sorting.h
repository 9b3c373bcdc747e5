// What is in front of what in the world: first by sorting layer, then by sorting order, then by the hierarchy.
#pragma once

#include "engine/scene/component.h"

#include <compare>
#include <string_view>

namespace wf {

/// One of the layers that config/SortingLayers.json lists from back to front.
class SortingLayer {
public:
    /// The layer "Default".
    SortingLayer();
    /// An unknown name is logged and gives the default layer.
    explicit SortingLayer(std::string_view name);

    std::string_view Name() const;
    /// From 0 at the back.
    int Index() const { return _index; }
    auto operator<=>(const SortingLayer&) const = default;

private:
    int _index;
};

bool ParseValue(std::string_view text, SortingLayer& layer);

struct SortKey {
    SortingLayer layer;
    int order = 0;

    auto operator<=>(const SortKey&) const = default;
};

/// A component with a place in the drawing order. Attributes: layer, order.
class Sorted : public Component {
public:
    SortKey GetSortKey() const { return _key; }
    void SetSortKey(SortKey key);
    std::string_view SortingLayerName() const { return _key.layer.Name(); }
    void SetSortingLayer(std::string_view name) { SetSortKey({SortingLayer(name), _key.order}); }
    int SortingOrder() const { return _key.order; }
    void SetSortingOrder(int order) { SetSortKey({_key.layer, order}); }

protected:
    void Configure(const Attributes& attributes) override;

private:
    SortKey _key;
};

/// Makes everything on and below its node take one place in the order. Their own layers and orders then only count
/// among themselves, and a mask among them touches nothing else.
class SortingGroup final : public Sorted {};

} // namespace wf
