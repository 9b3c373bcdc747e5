/*
 * Finds the glyph for a character, measures it in ems and turns it into a coverage image, using
 * FreeType. FindGlyph and RasterizeGlyph share one Typeface, made on first use, which holds the
 * faces and two caches: glyphs by weight and character, images by glyph, size and growth. The
 * Glyph from the first call carries the face and index that the second needs, and RasterSizeFor
 * supplies a size to pass with it. Failures are cached too, as a zero advance or an empty image,
 * so they are not tried again.
 */
#include "engine/text/font.h"

#include "engine/base/log.h"
#include "engine/text/utf8.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>

namespace wf {
namespace {

struct FaceDef {
    const char* file;
    float thickening; // in ems, on each side of a stroke: the Korean font has no weight as heavy as its partner's
};

/// For each weight, the faces in the order in which they are asked for a character.
constexpr int kFacesPerWeight = 2;
// A weight's faces start at its value times kFacesPerWeight, so Title (1) begins at entry 2. The
// order must follow FontWeight.
constexpr std::array kFaces{
    FaceDef{"Mplus2-ExtraBold.otf", 0},
    FaceDef{"NanumSquareRoundB.ttf", 0.016f},
    FaceDef{"Mplus2-Black.otf", 0},
    FaceDef{"NanumSquareRoundB.ttf", 0.03f},
};
constexpr std::array kFontFolders{"/usr/share/fonts", "/usr/local/share/fonts"};

// Must ascend: RasterSizeFor takes the first that is large enough.
constexpr std::array kRasterSizes{16, 24, 32, 44, 60, 80, 112, 160};
/// Glyphs do not sit on whole pixels, so small text stays crisp only when its image is finer than the screen.
constexpr float kOversampling = 1.4f;
constexpr float kLargestOversampled = 60;
constexpr int kSubpixels = 64; // FreeType counts in 64ths of a pixel
constexpr int kGrowStepsPerPixel = 4;

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};
using LibraryPtr = std::unique_ptr<FT_LibraryRec_, Releaser<FT_Done_FreeType>>;
using StrokerPtr = std::unique_ptr<FT_StrokerRec_, Releaser<FT_Stroker_Done>>;
using GlyphPtr = std::unique_ptr<FT_GlyphRec_, Releaser<FT_Done_Glyph>>;

std::string FindFontFile(std::string_view name) {
    namespace fs = std::filesystem;
    for (const char* folder : kFontFolders) {
        std::error_code error;
        for (const auto& entry :
             fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error)) {
            if (entry.path().filename() == name)
                return entry.path();
        }
    }
    return {};
}

/// Lays the layers of a glyph over one another. The last is the largest.
GlyphImage Combine(const std::vector<GlyphPtr>& layers, int rasterSize) {
    constexpr int kMargin = 1; // so that the edge fades out inside the quad
    const auto& largest = *reinterpret_cast<FT_BitmapGlyph>(layers.back().get());
    const int left = largest.left - kMargin;
    const int top = largest.top + kMargin;
    const int width = static_cast<int>(largest.bitmap.width) + 2 * kMargin;
    const int height = static_cast<int>(largest.bitmap.rows) + 2 * kMargin;

    std::vector<uint8_t> coverage(width * height);
    for (const GlyphPtr& glyph : layers) {
        const auto& layer = *reinterpret_cast<FT_BitmapGlyph>(glyph.get());
        for (int row = 0; row < static_cast<int>(layer.bitmap.rows); ++row) {
            for (int column = 0; column < static_cast<int>(layer.bitmap.width); ++column) {
                // FreeType measures left and top from the pen on the baseline, with top upwards,
                // while rows run down. With `top` at 31, a layer whose own top is 28 starts in row
                // 3.
                const int x = layer.left - left + column;
                const int y = top - layer.top + row;
                if (x < 0 || x >= width || y < 0 || y >= height)
                    continue;
                uint8_t& pixel = coverage[y * width + x];
                // The stroke overlaps the fill along its inner half, so the sum is held at 255
                // rather than wrapping round.
                pixel = std::min(255, pixel + layer.bitmap.buffer[row * layer.bitmap.pitch + column]);
            }
        }
    }
    const auto em = static_cast<float>(rasterSize);
    return {{width, height, std::move(coverage)}, {Vec2(left, top - height) / em, Vec2(left + width, top) / em}};
}

class Typeface {
public:
    Typeface() {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        _library.reset(library);
        for (size_t i = 0; i < kFaces.size(); ++i) {
            // A face that fails to load stays null. FreeType then finds no character in it and
            // returns errors for the rest, which end as a zero advance and an empty image.
            if (FT_New_Face(library, FindFontFile(kFaces[i].file).c_str(), 0, &_faces[i]) != 0)
                Log::Missing("font", kFaces[i].file);
        }
    }

    Glyph Find(char32_t character, FontWeight weight) {
        const auto [entry, isNew] = _glyphs[static_cast<int>(weight)].try_emplace(character);
        if (isNew)
            entry->second = Search(character, static_cast<int>(weight) * kFacesPerWeight);
        return entry->second;
    }

    const GlyphImage& Image(const Glyph& glyph, int rasterSize, float grow) {
        // Growth is rounded to quarter pixels so that nearby values share an image: 0.016 ems at
        // 44 is 0.704 pixels, which makes 3 steps and a radius of 48 64ths.
        const float pixels = (grow + kFaces[glyph.face].thickening) * static_cast<float>(rasterSize);
        const int growSteps = RoundToInt(pixels * kGrowStepsPerPixel);
        // The fields must not overlap: growSteps and rasterSize have 12 bits each, so both must
        // stay from 0 to 4095.
        const uint64_t key = uint64_t{glyph.index} << 32 | glyph.face << 24 | rasterSize << 12 | growSteps;
        // An unordered_map keeps its elements in place as it grows, and nothing is erased, so the
        // returned reference stays valid.
        const auto [entry, isNew] = _images.try_emplace(key);
        if (isNew)
            entry->second = Rasterize(glyph, rasterSize, growSteps * kSubpixels / kGrowStepsPerPixel);
        return entry->second;
    }

private:
    Glyph Search(char32_t character, int firstFace) const {
        for (int face = firstFace; face < firstFace + kFacesPerWeight; ++face) {
            if (const unsigned index = FT_Get_Char_Index(_faces[face], character))
                return Measure(face, index);
        }
        Log::Missing("glyph", fmt::format("{} (U+{:04X})", EncodeUtf8({&character, 1}), uint32_t{character}));
        return Measure(firstFace, 0);
    }

    Glyph Measure(int face, unsigned index) const {
        FT_Fixed advance = 0;
        if (FT_Get_Advance(_faces[face], index, FT_LOAD_NO_SCALE, &advance) != 0)
            return {face, index, 0};
        // Unscaled advances come in font units: 920 in an em of 1000, with 0.016 of thickening,
        // gives 0.936.
        return {face, index, static_cast<float>(advance) / _faces[face]->units_per_EM + kFaces[face].thickening};
    }

    GlyphImage Rasterize(const Glyph& glyph, int rasterSize, int strokeRadius) const {
        const FT_Face face = _faces[glyph.face];
        // The stroker needs an outline, so embedded bitmaps are refused. Without hinting the shape
        // keeps the proportions that Measure took.
        if (FT_Set_Pixel_Sizes(face, 0, rasterSize) != 0 ||
            FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            return {};
        std::vector<GlyphPtr> layers;
        layers.push_back(Render(face->glyph, 0));
        if (strokeRadius > 0)
            layers.push_back(Render(face->glyph, strokeRadius));
        return layers.front() && layers.back() ? Combine(layers, rasterSize) : GlyphImage{};
    }

    /// The loaded glyph filled or, given a radius, its contours drawn with a round pen.
    GlyphPtr Render(FT_GlyphSlot slot, int strokeRadius) const {
        FT_Glyph glyph = nullptr;
        // This is a copy, so the slot can be rendered again for the second layer.
        FT_Error error = FT_Get_Glyph(slot, &glyph);
        if (error == 0 && strokeRadius > 0) {
            FT_Stroker pen = nullptr;
            FT_Stroker_New(_library.get(), &pen);
            const StrokerPtr owner(pen);
            FT_Stroker_Set(pen, strokeRadius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // On success the call frees the glyph it was given and puts the new one in its place,
            // as FT_Glyph_To_Bitmap does below. Hence only the final pointer gets an owner, which
            // also frees it after an error.
            error = FT_Glyph_Stroke(&glyph, pen, true);
        }
        if (error == 0)
            error = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
        GlyphPtr rendered(glyph);
        return error == 0 ? std::move(rendered) : nullptr;
    }

    LibraryPtr _library;
    std::array<FT_Face, kFaces.size()> _faces{}; // owned by the library
    std::array<std::unordered_map<char32_t, Glyph>, kFaces.size() / kFacesPerWeight> _glyphs;
    std::unordered_map<uint64_t, GlyphImage> _images;
};

Typeface& TheTypeface() {
    static Typeface typeface;
    return typeface;
}

} // namespace

Glyph FindGlyph(char32_t character, FontWeight weight) {
    return TheTypeface().Find(character, weight);
}

int RasterSizeFor(float shown) {
    // Text shown at 20 wants 28 and gets 32; at 50 it wants 60, not 70; at 70 it wants 70 and gets
    // 80. Above 160 the largest size has to do.
    const float wanted = std::max(shown, std::min(shown * kOversampling, kLargestOversampled));
    const auto step = std::ranges::find_if(kRasterSizes, [&](int size) { return static_cast<float>(size) >= wanted; });
    return step != kRasterSizes.end() ? *step : kRasterSizes.back();
}

const GlyphImage& RasterizeGlyph(const Glyph& glyph, int rasterSize, float grow) {
    return TheTypeface().Image(glyph, rasterSize, grow);
}

} // namespace wf
