// The base of every component that is drawn.
//
// Below a Canvas, visuals are drawn in the order of the hierarchy. Anywhere else they are part of the world: seen
// through the camera, and ordered by sorting layer and then by sorting order.
#pragma once

#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/sorting.h"
#include "engine/scene/node.h"

namespace wf {

/// A cell of the board, which is the world's unit, in design pixels.
inline constexpr float kPixelsPerUnit = 120;

/// How a visual in the world answers to the sprite masks whose range it is in.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
WF_ENUM_NAMES(MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask);

/// Attributes: color, layer, order, blend, masking, material.
class Visual : public Sorted {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    Tween TweenColor(Color to, float seconds);
    Tween TweenAlpha(float to, float seconds);

    Blend GetBlend() const { return _blend; }
    void SetBlend(Blend blend) { _blend = blend; }
    MaskInteraction GetMaskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(MaskInteraction interaction) {
        if (std::exchange(_maskInteraction, interaction) != interaction)
            GetNode().NoteRearranged();
    }

    /// Its own material, or null when it is drawn plainly.
    Material* GetMaterial() { return _material ? &*_material : nullptr; }
    const Material* GetMaterial() const { return _material ? &*_material : nullptr; }
    /// SetMaterial(Material::Get("Golden")); std::nullopt for none.
    void SetMaterial(std::optional<Material> material) { _material = std::move(material); }

    /// What all that it paints is multiplied by: its colour, unless it applies that to some parts itself.
    virtual Color Tint() const { return _color; }
    /// Changes nothing: a frame may be drawn any number of times, or never.
    virtual void Paint(Painter& painter) const = 0;

protected:
    void Configure(const Attributes& attributes) override;

private:
    Color _color;
    Blend _blend = Blend::Normal;
    MaskInteraction _maskInteraction = MaskInteraction::None;
    std::optional<Material> _material;
};

} // namespace wf
