// A burst of coins: they pop out around a widget, hang for a moment and stream along a curve to the counter. One
// visual draws them all, in real time.
#pragma once

#include "engine/render/visual.h"

namespace wf {

/// Attributes: sprites, and any of the settings below.
class UI_SpriteSpawner final : public Visual {
public:
    /// From a coin's popping out to its leaving.
    float delaySeconds = 0.5f;
    /// Of one coin's flight.
    float totalDuration = 0.8f;
    /// From the first coin to the last.
    float spawnStagger = 0.5f;
    float popDuration = 0.4f;
    Vec2 popRadius{100, 200};
    Vec2 startScale{0.8f, 1.2f};
    float endScale = 0.6f;
    /// The share of the flight over which a coin fades.
    float fadeOutTail = 0.25f;

    /// The curve ends at one node and leans towards the other. By default they are its children "End" and "Bezier".
    void SetPath(Node* end, Node* bezier);
    /// One sprite for every four coins. `onComplete` runs when the last has arrived, or at once when none can fly.
    void Spawn(const Node* start, int currency, Action onComplete);

    void Paint(Painter& painter) const override;

private:
    struct Item {
        const Sprite* sprite;
        double spawnTime;
        Vec2 popDirection;
        float popDistance;
        float startScale;
    };

    void Configure(const Attributes& attributes) override;
    void OnCreate() override;
    bool RebuildPathCache(const Node& start);
    Vec2 GetPointByDistance(float distance) const;
    void PaintItem(Painter& painter, const Item& item) const;

    std::vector<const Sprite*> _sprites;
    Handle<Node> _endRect;
    Handle<Node> _bezierRect;
    std::vector<Item> _items;
    /// The curve in the node's space, and how far along it each point lies.
    std::vector<Vec2> _pts;
    std::vector<float> _cum;
};

} // namespace wf
