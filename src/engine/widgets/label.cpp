#include "engine/widgets/label.h"

#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "engine/scene/attributes.h"
#include "engine/text/utf8.h"

namespace wf {
namespace {

// In ems.
constexpr float kGradientBottom = 0;
constexpr float kGradientTop = 0.75f;
constexpr float kPictureSize = 1.15f;
/// Below this a label is faded: its alpha no longer rounds to full.
constexpr float kOpaque = 1 - 0.5f / 255;

} // namespace

/// Paints one label's characters, a layer at a time, so that no outline covers the letter before it. Given a list of
/// layers, it puts the glyphs there in that order instead, and leaves out the pictures.
class Label::Brush {
public:
    /// `rasterSize` 0 draws the glyphs as finely as the text is shown now.
    Brush(const Label& label, Painter& painter, std::vector<CoverageLayer>* glyphs = nullptr, int rasterSize = 0)
        : _label(label), _painter(painter), _glyphs(glyphs), _layout(label.LayoutIn(painter.UnitsPerPixel())),
          _unit(painter.UnitsPerPixel()), _em(_layout.size * _unit), _corner(label.GetNode().LocalRect().min),
          _rasterSize(rasterSize > 0 ? rasterSize : RasterSizeFor(_em * painter.WindowPixelsPerUnit())) {}

    /// How finely the glyphs are drawn, in pixels to a unit of the node.
    float PixelsPerUnit() const { return static_cast<float>(_rasterSize) / _em; }
    int RasterSize() const { return _rasterSize; }
    /// As finely as the text would be shown at its own size on an overlay, where a popup that grows in comes to
    /// rest; 0 elsewhere, where the camera decides.
    int RestingRasterSize() const {
        const Canvas* root = Canvas::RootOf(_label.GetNode());
        return root && root->GetSpace() == CanvasSpace::Overlay ? RasterSizeFor(_layout.size * Screen::Density()) : 0;
    }

    /// `drop` is in ems.
    void PaintOutlines(float drop) const {
        const TextStyle& style = _label.style;
        ForEachVisible([&](const PlacedCharacter& character, Vec2 pen) {
            if (character.sprite.empty())
                PaintGlyph(character.shape, pen - Vec2(0, drop * _em), style.outlineWidth, style.outline,
                           style.outline);
        });
    }

    void PaintLetters() const {
        ForEachVisible([&](const PlacedCharacter& character, Vec2 pen) {
            const Color color = character.tint.value_or(_label.GetColor().WithAlpha(1));
            if (character.sprite.empty())
                PaintGlyph(character.shape, pen, 0, color * _label.style.top, color * _label.style.bottom);
            else if (!_glyphs)
                PaintPicture(character, pen);
        });
    }

    void PaintPictures() const {
        ForEachVisible([&](const PlacedCharacter& character, Vec2 pen) {
            if (!character.sprite.empty())
                PaintPicture(character, pen);
        });
    }

private:
    void ForEachVisible(auto paint) const {
        for (size_t i = 0; i < _layout.characters.size(); ++i) {
            if (const PlacedCharacter& character = _layout.characters[i]; character.IsVisible())
                paint(character, _corner + (character.pen + _label.CharacterOffset(i)) * _unit);
        }
    }

    void PaintGlyph(const Glyph& glyph, Vec2 pen, float grow, Color top, Color bottom) const {
        const GlyphImage& image = RasterizeGlyph(glyph, _rasterSize, grow);
        if (image.pixels.IsEmpty())
            return;
        const auto shadeAt = [&](float y) { return Lerp(bottom, top, InverseLerp(kGradientBottom, kGradientTop, y)); };
        const CoverageLayer layer{&image.pixels,
                                  {pen + image.bounds.min * _em, pen + image.bounds.max * _em},
                                  shadeAt(image.bounds.max.y),
                                  shadeAt(image.bounds.min.y)};
        if (_glyphs)
            _glyphs->push_back(layer);
        else
            _painter.DrawCoverage(*layer.coverage, layer.rect, layer.top, layer.bottom);
    }

    void PaintPicture(const PlacedCharacter& character, Vec2 pen) const {
        const Sprite* sprite = Sprite::Find(character.sprite);
        if (!sprite)
            return;
        const Vec2 center = pen + Vec2(character.advance * _unit / 2, kLineMiddle * _em);
        const Vec2 shape = sprite->size / std::max(sprite->size.x, sprite->size.y);
        _painter.Draw(sprite, Rect::Around(center, shape * kPictureSize * _em));
    }

    const Label& _label;
    Painter& _painter;
    std::vector<CoverageLayer>* _glyphs;
    const TextLayout& _layout;
    float _unit;
    float _em;
    Vec2 _corner;
    int _rasterSize;
};

const TextLayout& Label::CachedLayout::Get(const std::string& newText, const TextFormat& newFormat, Vec2 newBox) {
    if (newText != text || newFormat != format || newBox != box)
        *this = {newText, newFormat, newBox, LayOutText(newText, newFormat, newBox)};
    return layout;
}

void Label::Configure(const Attributes& attributes) {
    Graphic::Configure(attributes);
    ConfigureStyle(attributes);
    attributes.Read("fontSize", format.size);
    attributes.Read("minFontSize", format.minSize);
    attributes.Read("weight", format.weight);
    attributes.Read("lineHeight", format.lineHeight);
    attributes.Read("letterSpacing", format.letterSpacing);
    attributes.Read("wrap", format.wrap);
    attributes.Read("shrink", format.shrinkToFit);
    attributes.Read("tags", format.tags);
    format.alignment = attributes.Get("align", Alignment{}).fraction;
    if (std::string text; attributes.Read("text", text))
        SetText(text.starts_with('@') && Translate ? Translate(text.substr(1)) : text);
    ContentFitter::AddIfAsked(GetNode(), attributes);
}

void Label::ConfigureStyle(const Attributes& attributes) {
    if (attributes.Read("outline", style.outline))
        format.weight = FontWeight::Title;
    attributes.Read("outlineWidth", style.outlineWidth);
    attributes.Read("drop", style.drop);
    const auto gradient = attributes.Get("gradient", std::vector{style.top, style.bottom});
    if (gradient.size() != 2)
        return attributes.Reject("gradient");
    style.top = gradient.front();
    style.bottom = gradient.back();
}

void Label::SetText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    _offsets.clear();
    // Measuring now reports a missing glyph or picture even when nothing is ever drawn.
    for (const PlacedCharacter& character : GetLayout().characters) {
        if (!character.sprite.empty())
            Sprite::Get(character.sprite);
    }
}

std::string Label::PlainText() const {
    std::u32string characters;
    for (const PlacedCharacter& character : GetLayout().characters) {
        if (character.sprite.empty())
            characters += character.code;
    }
    return EncodeUtf8(characters);
}

float Label::UnitsPerPixel() const {
    return Canvas::RootOf(GetNode()) ? 1 : 1 / kPixelsPerUnit;
}

const TextLayout& Label::GetLayout() const {
    return LayoutIn(UnitsPerPixel());
}

const TextLayout& Label::LayoutIn(float unitsPerPixel) const {
    return _shown.Get(_text, format, GetNode().Size() / unitsPerPixel);
}

void Label::SetCharacterOffset(size_t index, Vec2 offset) {
    _offsets.resize(std::max(_offsets.size(), index + 1));
    _offsets[index] = offset;
}

LayoutRequest Label::MeasureContent(int axis) const {
    const float unit = UnitsPerPixel();
    const Vec2 box(axis == kAxisX ? 0 : GetNode().Size().x / unit, 0);
    const float length = _measured[axis].Get(_text, format, box).extent[axis] * unit;
    return {axis == kAxisX ? 0 : length, length};
}

void Label::Paint(Painter& painter) const {
    if (style.outline.a > 0 && painter.Opacity() < kOpaque)
        return PaintFaded(painter);
    _faded.reset();
    PaintLayers(Brush(*this, painter));
}

void Label::PaintLayers(const Brush& brush) const {
    if (style.outline.a > 0) {
        if (style.drop != 0)
            brush.PaintOutlines(style.drop);
        brush.PaintOutlines(0);
    }
    brush.PaintLetters();
}

// Faded layer by layer, the outline would show through the letters and grey them. The glyphs are blended into one
// picture instead, which is faded as a whole; it is made again only when a glyph has changed or moved. A popup scales
// in as it fades, so on an overlay the picture is made at least as finely as the text stands at rest: it is kept
// while the text grows towards that, and made again only when the text is shown larger.
void Label::PaintFaded(Painter& painter) const {
    const Brush shown(*this, painter);
    std::vector<CoverageLayer> glyphs;
    const Brush brush(*this, painter, &glyphs, std::max(shown.RasterSize(), shown.RestingRasterSize()));
    PaintLayers(brush);
    // A label scrolled out of its list, or still outside the window as its popup flies in, is not worth blending.
    Rect bounds;
    for (const CoverageLayer& glyph : glyphs)
        bounds = bounds.IsEmpty() ? glyph.rect : bounds.Union(glyph.rect);
    if (!painter.Shows(bounds))
        return brush.PaintPictures();
    if (!_faded || _faded->glyphs != glyphs)
        _faded =
            std::make_unique<FadedPicture>(FadedPicture{Flatten(glyphs, brush.PixelsPerUnit()), std::move(glyphs)});
    painter.DrawBitmap(_faded->flat.pixels, _faded->flat.rect, Color::White(), Color::White());
    brush.PaintPictures();
}

} // namespace wf
