/*
 * Draws the sprites of every sheet at several densities and writes one pack of compressed pixels
 * per sheet, with one index for them all. Drawing goes through a cache: BakeArt first fills in the
 * entries that are absent, then WritePack copies entries into the packs. WritePack also fills each
 * sheet's Artworks, which WriteIndex needs, so the steps cannot change places. Sheets and sprites
 * are handled in parallel, and names are checked before any drawing starts.
 */
#include "bake/art/art_baker.h"

#include "bake/art/bitmap.h"
#include "bake/art/expander.h"
#include "bake/art/sheet.h"
#include "bake/files.h"
#include "bake/parallel.h"
#include "engine/assets/sprite_format.h"

#include <fmt/core.h>
#include <zstd.h>

#include <cmath>
#include <cstring>
#include <map>
#include <set>

namespace wf::bake {
namespace {

namespace fs = std::filesystem;
using namespace SpriteFormat;

constexpr int kCompressionLevel = 6;
constexpr double kTrimStep = 2; // design pixels to a pixel of the coarsest image

// Artworks stays empty until WritePack fills it in the order of Sprites, and WriteIndex pairs the
// two by position.
struct Sheet {
    fs::path Path;
    std::string Pack;
    std::vector<SpriteSource> Sprites;
    std::vector<Artwork> Artworks; // one for each sprite
};

// Copies the record's memory as it is, so Record must be trivially copyable and a reader must use
// the same layout and byte order.
template <class Record>
std::string BytesOf(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

// The span's offset is the length of the string before the bytes are added. Both numbers are 32
// bits wide, which limits how long the string may grow.
Span Append(std::string& to, std::string_view bytes) {
    const Span span = {static_cast<uint32_t>(to.size()), static_cast<uint32_t>(bytes.size())};
    to += bytes;
    return span;
}

std::string Compress(const std::vector<uint8_t>& bytes) {
    // The bound is the worst case for this input, so the output always has room; the string is
    // then cut to the size really used.
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), kCompressionLevel));
    return packed;
}

Bitmap Render(const SpriteSource& sprite, const Box& part, double density) {
    const double width = part.right - part.left, height = part.bottom - part.top;
    // Pixel counts are rounded up and the scale is worked out again from them, so that the part
    // fills the bitmap exactly. A width of 33 at density 0.5 gives 17 pixels and a scale of 17 /
    // 33.
    Bitmap bitmap(static_cast<int>(std::ceil(width * density)), static_cast<int>(std::ceil(height * density)));
    const double scaleX = bitmap.Width() / width, scaleY = bitmap.Height() / height;
    bitmap.Draw(sprite.Svg, {-part.left * scaleX, -part.top * scaleY, sprite.Width * scaleX, sprite.Height * scaleY},
                sprite.Where);
    return bitmap;
}

// What is drawn, with a clear margin for filtering to fade into. A sliced sprite stays whole, as its border is
// measured from its edges.
Box Trim(const SpriteSource& sprite) {
    const Box whole = {0, 0, static_cast<float>(sprite.Width), static_cast<float>(sprite.Height)};
    if (sprite.IsSliced())
        return whole;
    const Area ink = Render(sprite, whole, 1 / kTrimStep).InkedArea();
    // Turns a pixel edge back into design pixels and keeps it within the sprite. Ink from pixel 5
    // with a width of 10 gives a left edge of (5 - 1) * 2 = 8 and a right edge of (5 + 10 + 1) * 2
    // = 32. With no ink at all the box still reaches from 0 to 2, so it does not collapse.
    const auto edge = [](double pixel, double limit) { return float(std::clamp(pixel * kTrimStep, 0.0, limit)); };
    return {edge(ink.X - 1, whole.right), edge(ink.Y - 1, whole.bottom), edge(ink.X + ink.Width + 1, whole.right),
            edge(ink.Y + ink.Height + 1, whole.bottom)};
}

// The sprite's Artwork followed by its images, which is how the cache keeps it.
std::string BakeSprite(const SpriteSource& sprite) {
    Artwork artwork = {.trim = Trim(sprite)};
    std::string images;
    for (const float density : kDensities) {
        // Leaving at the first density that is too fine relies on kDensities running from coarse
        // to fine.
        if (density > sprite.FinestDensity)
            break;
        const Bitmap bitmap = Render(sprite, artwork.trim, density);
        artwork.images[artwork.imageCount++] = {static_cast<uint32_t>(bitmap.Width()),
                                                static_cast<uint32_t>(bitmap.Height()),
                                                Append(images, Compress(bitmap.Rgba()))};
    }
    // The image offsets count from the end of the Artwork, because the sprite's place in a pack is
    // not known yet.
    return BytesOf(artwork) + images;
}

fs::path CacheEntry(const SpriteSource& sprite, const fs::path& cache) {
    // Whatever changes the result is part of the name, so an edited sprite gets a new entry and
    // old ones need no clearing. The density decides how many images there are, and slicing
    // decides whether the sprite is trimmed.
    return cache / fmt::format("{:x}-{:016x}-{}{}", kSignature, std::hash<std::string>()(sprite.Svg),
                               sprite.FinestDensity, sprite.IsSliced() ? "s" : "");
}

std::vector<Sheet> ReadSheets(const fs::path& folder) {
    std::vector<Sheet> sheets;
    // The set sorts the paths, so the order of the sheets does not depend on how the file system
    // lists them.
    for (const fs::path& path : std::set<fs::path>(fs::recursive_directory_iterator(folder), {})) {
        fs::path relative = path.lexically_relative(folder);
        if (path.extension() == ".svg" && *relative.begin() != kSharedFolder)
            sheets.push_back({.Path = path, .Pack = relative.replace_extension(".pack").string()});
    }
    // The vector has its final size here and each task writes only to its own sheet, so no lock is
    // needed.
    ParallelFor(sheets.size(), [&](size_t i) { sheets[i].Sprites = ReadSheet(sheets[i].Path, folder); });
    return sheets;
}

// The index finds a sprite by name alone, so a name may occur once across all sheets. The returned
// pointers lead into the sheets, which must not be resized or moved while they are in use.
std::vector<const SpriteSource*> UniquelyNamedSprites(const std::vector<Sheet>& sheets) {
    std::map<std::string_view, Place> places;
    std::vector<const SpriteSource*> sprites;
    for (const Sheet& sheet : sheets) {
        for (const SpriteSource& sprite : sheet.Sprites) {
            if (const auto [first, isNew] = places.emplace(sprite.Name, sprite.Where); !isNew)
                throw ArtError(sprite.Where,
                               fmt::format("the name '{}' is taken at {}", sprite.Name, first->second.ToString()));
            sprites.push_back(&sprite);
        }
    }
    return sprites;
}

void WritePack(Sheet& sheet, const ArtBakeDef& def) {
    std::string pack;
    for (const SpriteSource& sprite : sheet.Sprites) {
        const fs::path entry = CacheEntry(sprite, def.Cache);
        const std::string baked = ReadFile(entry);
        // An entry must hold at least some image bytes after its Artwork; one without them is
        // refused as well.
        if (baked.size() <= sizeof(Artwork))
            throw std::runtime_error(fmt::format("{}: is damaged; delete it", entry.string()));
        Artwork& artwork = sheet.Artworks.emplace_back();
        std::memcpy(&artwork, baked.data(), sizeof artwork);
        const Span images = Append(pack, std::string_view(baked).substr(sizeof artwork));
        // Offsets change from the sprite's own images to the whole pack: images at 0 and 300,
        // appended to a pack of 1000 bytes, end up at 1000 and 1300.
        for (ImageRecord& image : artwork.images)
            image.bytes.offset += images.offset;
    }
    WriteFile(def.Output / sheet.Pack, pack);
}

void WriteIndex(const std::vector<Sheet>& sheets, const fs::path& output) {
    std::string names;
    std::map<std::string_view, SpriteRecord> records;
    for (const Sheet& sheet : sheets) {
        const Span pack = Append(names, sheet.Pack);
        for (size_t i = 0; i < sheet.Sprites.size(); ++i) {
            const SpriteSource& sprite = sheet.Sprites[i];
            const auto [left, top, right, bottom] = sprite.Slice;
            records[sprite.Name] = {.name = Append(names, sprite.Name),
                                    .pack = pack,
                                    .width = static_cast<float>(sprite.Width),
                                    .height = static_cast<float>(sprite.Height),
                                    .pivotX = sprite.PivotX,
                                    .pivotY = sprite.PivotY,
                                    .border = {left, top, right, bottom},
                                    .artwork = sheet.Artworks[i]};
        }
    }
    // The file is the header, then the records sorted by name, then the names. Spans of names and
    // packs count from the start of that last block, so they hold however many records come before
    // it.
    std::string index = BytesOf(Header{kSignature, static_cast<uint32_t>(records.size())});
    for (const auto& [name, record] : records)
        index += BytesOf(record);
    WriteFile(output / kIndexFile, index + names);
}

} // namespace

void BakeArt(const ArtBakeDef& def) {
    std::vector<Sheet> sheets = ReadSheets(def.Source);
    const std::vector<const SpriteSource*> sprites = UniquelyNamedSprites(sheets);
    ParallelFor(sprites.size(), [&](size_t i) {
        // An entry that exists is taken as it is, so a repeated run draws only sprites whose entry
        // name is new.
        if (const fs::path entry = CacheEntry(*sprites[i], def.Cache); !fs::exists(entry))
            WriteFile(entry, BakeSprite(*sprites[i]));
    });
    ParallelFor(sheets.size(), [&](size_t i) { WritePack(sheets[i], def); });
    WriteIndex(sheets, def.Output);
}

} // namespace wf::bake
