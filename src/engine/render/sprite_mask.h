// A shape, never drawn itself, that decides where other things show: how a cat sinks out of sight into its box.
//
// In the world it is its sprite at that sprite's size, and acts on the visuals that ask for it (MaskInteraction) within
// its range of orders. On a canvas its sprite covers the node's rectangle, and all below the node shows only inside it.
#pragma once

#include "engine/render/visual.h"

#include <limits>

namespace wf {

/// Attributes: sprite, layer, back, front. With none of the last three it has no range and acts at any order.
class SpriteMask final : public Component {
public:
    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }

    /// The range is the orders above the back one, up to and including the front one.
    int BackSortingOrder() const { return _back; }
    void SetBackSortingOrder(int order) { Change(_back, order); }
    int FrontSortingOrder() const { return _front; }
    void SetFrontSortingOrder(int order) { Change(_front, order); }
    /// Keeps it to one layer.
    void SetSortingLayer(std::string_view name) { Change(_layer, SortingLayer(name)); }

    bool Reaches(SortKey key) const;

private:
    void Configure(const Attributes& attributes) override;
    template <class T>
    void Change(T& member, std::type_identity_t<T> value) {
        if (std::exchange(member, value) != value)
            GetNode().NoteRearranged();
    }

    const Sprite* _sprite = nullptr;
    std::optional<SortingLayer> _layer;
    int _back = std::numeric_limits<int>::min();
    int _front = std::numeric_limits<int>::max();
};

} // namespace wf
