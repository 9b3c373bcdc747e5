// Text in its node's rectangle. It wraps, and shrinks when it does not fit, so one template serves every language.
//
//     <Label text="Add 30 seconds!" fontSize="38" color="#7A4632" size="700 60"/>       body text
//     <Label text="Play" fontSize="58" outline="#1C5418" size="300 80"/>                a title
//     <Label text="Purrfect!" outline="#743A0E" gradient="#FFF6A8 #FFB826"/>
//
//   text            may hold [color=#F04E4E]colours[/color] and [sprite=Coin] pictures, in square or angle brackets;
//                   "@Key" stands for that string in the player's language
//   fontSize        in design pixels, also in the world; 40 by default
//   outline         its colour. It makes a title: heavy letters, a round outline and a darker copy below.
//   outlineWidth    on each side, in ems (0.095);  drop: how far the copy lies below, in ems (0.07)
//   weight          Body or Title, to overrule what `outline` implies
//   gradient        "top bottom": colours that shade the letters
//   align           center (the default), left, right, top, top-left...
//   wrap, shrink    both true by default;  minFontSize: where shrinking stops, by default at half the size
//   fit             x, y or both: the node takes the text's size (see layout.h)
//   lineHeight, letterSpacing (in ems), tags, color, hit, order
//
// A side of the rectangle that is 0 sets no limit, so a label without a size is one line around its position.
#pragma once

#include "engine/text/text_layout.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout/layout.h"

namespace wf {

/// How letters are painted, apart from the label's colour, which tints the letters and leaves the outline alone.
struct TextStyle {
    Color outline = Color::Clear();
    float outlineWidth = 0.095f;
    float drop = 0.07f;
    Color top;
    Color bottom;
};

class Label : public Graphic, public ILayoutContent {
public:
    /// Size, alignment, wrapping and shrinking.
    TextFormat format;
    TextStyle style;

    /// Turns the "Key" of a template's text="@Key" into its text. The game provides it.
    static inline std::function<std::string(std::string_view)> Translate;

    Label() : Graphic(false) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    /// As a player reads it: without its tags.
    std::string PlainText() const;

    /// The text as it stands in the rectangle now, in design pixels from its lower left corner.
    const TextLayout& GetLayout() const;
    bool Overflows() const { return GetLayout().overflows; }
    /// At its full size, broken only at line ends; and at its full size in the present width.
    float PreferredWidth() const { return MeasureContent(kAxisX).preferred; }
    float PreferredHeight() const { return MeasureContent(kAxisY).preferred; }

    /// Moves one of GetLayout().characters from its place. A new text puts all back.
    void SetCharacterOffset(size_t index, Vec2 offset);
    Vec2 CharacterOffset(size_t index) const { return index < _offsets.size() ? _offsets[index] : Vec2(0); }
    void ClearCharacterOffsets() { _offsets.clear(); }

    LayoutRequest MeasureContent(int axis) const override;
    Color Tint() const override { return Color::White().WithAlpha(GetColor().a); }
    void Paint(Painter& painter) const override;

protected:
    void Configure(const Attributes& attributes) override;
    /// A pooled screen's texts would keep the pictures of their last fade until it opens again.
    void OnDisable() override {
        _faded.reset();
        Graphic::OnDisable();
    }

private:
    /// A layout that is made again only when what it depends on has changed.
    struct CachedLayout {
        const TextLayout& Get(const std::string& text, const TextFormat& format, Vec2 box);

        std::string text;
        TextFormat format;
        Vec2 box{0};
        TextLayout layout;
    };
    class Brush;
    struct FadedPicture {
        FlatPicture flat;
        std::vector<CoverageLayer> glyphs;
    };

    void ConfigureStyle(const Attributes& attributes);
    float UnitsPerPixel() const;
    /// GetLayout() where the units are known, as they are to a painter, without looking up the tree for a canvas.
    const TextLayout& LayoutIn(float unitsPerPixel) const;
    void PaintLayers(const Brush& brush) const;
    void PaintFaded(Painter& painter) const;

    std::string _text;
    std::vector<Vec2> _offsets;
    mutable CachedLayout _shown;
    mutable std::array<CachedLayout, 2> _measured;
    /// Kept only while it is faded.
    mutable std::unique_ptr<FadedPicture> _faded;
};

} // namespace wf
