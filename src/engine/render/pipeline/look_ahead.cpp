#include "engine/render/pipeline/look_ahead.h"

#include "engine/animation/rig.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/draw_order.h"
#include "engine/render/pipeline/atlas.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/world.h"

namespace wf {
namespace {

/// Window pixels to a design pixel, for a picture drawn at its own size on a node that this takes to the screen.
float DensityOf(const Transform& toScreen, float unitsPerPixel) {
    return Screen::Density() * std::max(glm::length(toScreen.x), glm::length(toScreen.y)) * unitsPerPixel;
}

void LoadWardrobes(const DrawOrder& order, Atlas& atlas) {
    std::vector<const Rig*> rigs;
    std::unordered_map<const RigData*, float> densest;
    for (const DrawItem& item : order.Items()) {
        const auto* rig = dynamic_cast<const Rig*>(item.visual);
        if (!rig || !rig->Data())
            continue;
        rigs.push_back(rig);
        float& most = densest[rig->Data()];
        most = std::max(most, DensityOf(order.ToPicture(item), item.onCanvas ? 1 : 1 / kPixelsPerUnit));
    }
    for (const Rig* rig : rigs) {
        for (const auto& [sprite, density] : rig->Wardrobe(densest[rig->Data()]))
            atlas.LoadAhead(*sprite, density);
    }
}

/// Through the shown nodes, and the hidden ones right under them, but not into canvases: their pictures are left to the
/// screens, which show few of them at a time.
void LoadHiddenParts(const Node& node, const Transform& view, Atlas& atlas) {
    const auto loadAhead = [&](const Sprite* sprite) {
        if (sprite)
            atlas.LoadAhead(*sprite, DensityOf(view * node.ToWorld(), 1 / kPixelsPerUnit));
    };
    for (const std::unique_ptr<Component>& component : node.Components()) {
        if (dynamic_cast<const Canvas*>(component.get()))
            return;
        if (const auto* mask = dynamic_cast<const SpriteMask*>(component.get()))
            loadAhead(mask->GetSprite());
        else if (const auto* shown = dynamic_cast<const SpriteRenderer*>(component.get());
                 shown && !node.IsActive() && shown->GetDrawMode() == DrawMode::Simple)
            loadAhead(shown->GetSprite());
    }
    if (node.IsActive()) {
        for (const Node* child : node.Children())
            LoadHiddenParts(*child, view, atlas);
    }
}

/// Of the numbers that an attribute lists; 1 without any.
float LargestOf(const Attributes& attributes, std::string_view name) {
    std::vector<float> values;
    return ParseValue(attributes.Text(name), values) && !values.empty() ? std::ranges::max(values) : 1;
}

void LoadParticles(const Blueprint& blueprint, float density, Atlas& atlas) {
    if (std::ranges::find(blueprint.components, "Particles") != blueprint.components.end()) {
        const Attributes& style = blueprint.attributes;
        const float grown = density * LargestOf(style, "startSize") * LargestOf(style, "growth");
        for (const std::string_view name : SplitWords(style.Text("sprites"))) {
            if (const Sprite* sprite = Sprite::Find(name))
                atlas.LoadAhead(*sprite, grown);
        }
    }
    for (const Blueprint& child : blueprint.children)
        LoadParticles(child, density, atlas);
}

} // namespace

void LoadAhead(const DrawOrder& order, const std::vector<std::string>& effects, Atlas& atlas) {
    LoadWardrobes(order, atlas);
    const Transform view = Camera::MainView();
    LoadHiddenParts(World::ActiveScene(), view, atlas);
    for (const std::string& effect : effects) {
        if (const Blueprint* blueprint = Blueprints::Find(effect))
            LoadParticles(*blueprint, DensityOf(view, 1 / kPixelsPerUnit), atlas);
    }
}

} // namespace wf
