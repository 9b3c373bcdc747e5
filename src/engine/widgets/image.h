// A sprite, or a plain colour, over its node's rectangle.
//
//     <Image sprite="Coin"/>                                       at its own size
//     <Image sprite="Panel" size="800 600"/>                       sliced, since that sprite has a border
//     <Image color="#00000099" anchor="fill"/>                     a dim, which also stops taps
//     <Image sprite="Bar" size="500 40" fill="Right" amount="0.3"/>
//
//   sprite        without `size` or stretched anchors, the node takes the sprite's size
//   mode          Auto (sliced when the sprite has a border, else simple), Simple, Sliced or Tiled
//   keepAspect    a simple sprite is fitted into the rectangle, not stretched over it
//   spriteScale   the size of a sliced border or of a tile, as a multiple of the sprite's own
//   fill, amount  shows only a share, which grows to the Right, Left, Up, Down, Clockwise or Anticlockwise
//   fillStart     where a round fill starts, in degrees; the default of 90 is the top
//   color, hit, hitMargin
#pragma once

#include "engine/base/enum_names.h"
#include "engine/widgets/graphic.h"

namespace wf {

enum class ImageMode { Auto, Simple, Sliced, Tiled };
WF_ENUM_NAMES(ImageMode, Auto, Simple, Sliced, Tiled);

enum class FillDirection { None, Right, Left, Up, Down, Clockwise, Anticlockwise };
WF_ENUM_NAMES(FillDirection, None, Right, Left, Up, Down, Clockwise, Anticlockwise);

class Image : public Graphic {
public:
    ImageMode mode = ImageMode::Auto;
    bool keepAspect = false;
    float spriteScale = 1;
    FillDirection fillDirection = FillDirection::None;
    float fillStart = 90;

    Image() : Graphic(true) {}

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    /// A missing sprite is logged.
    void SetSprite(std::string_view name) { _sprite = Sprite::Get(name); }
    /// Gives the node the sprite's own size.
    void SetNativeSize();

    float Fill() const { return _fill; }
    void SetFill(float amount) { _fill = Clamp01(amount); }
    Tween TweenFill(float to, float seconds);

    void Paint(Painter& painter) const override;

protected:
    void Configure(const Attributes& attributes) override;

private:
    bool IsSliced() const;
    Rect PictureRect() const;
    void PaintWhole(Painter& painter, const Rect& rect) const;
    void PaintStraightFill(Painter& painter, const Rect& rect) const;
    void PaintRoundFill(Painter& painter, const Rect& rect) const;
    /// The corners are fractions of `rect`.
    void PaintPart(Painter& painter, const Rect& rect, std::initializer_list<Vec2> corners) const;

    const Sprite* _sprite = nullptr;
    float _fill = 1;
};

/// For the Configure of a widget that must catch the pointer all over its rectangle: sees to it that the node has a
/// graphic. The image that this adds reads the same attributes, and is invisible without a `sprite` or a `color`.
void AddBackdrop(Node& node, const Attributes& attributes);

} // namespace wf
