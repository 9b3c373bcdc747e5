/*
 * Reads the index of sprites once, at the first request, and answers lookups by name from memory.
 * The catalogue holds two lists in step: the sprites that the engine sees and the records that say
 * where their pixels are. A pointer to a sprite thus leads back to its record, which LoadPixels
 * uses to read and unpack one image from a pack. Pixels are not kept here, so each call reads the
 * file again.
 */
#include "engine/assets/sprite.h"

#include "engine/assets/sprite_format.h"
#include "engine/base/asset_files.h"
#include "engine/base/log.h"

#include <zstd.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace wf {
namespace {

using namespace SpriteFormat;

std::string SpritePath(std::string_view file) {
    return AssetPath("sprites/" + std::string(file));
}

// Every sprite, in the order of their names, beside the record that says where its pixels are.
class Catalogue {
public:
    static const Catalogue& Get() {
        static const Catalogue catalogue;
        return catalogue;
    }

    const std::vector<Sprite>& Sprites() const { return _sprites; }
    // The sprite's place in its list is the index of its record. It must be the catalogue's own
    // element; a copy would give a meaningless index.
    const SpriteRecord& RecordOf(const Sprite& sprite) const { return _records[&sprite - _sprites.data()]; }
    std::string_view Text(Span span) const { return std::string_view(_names).substr(span.offset, span.size); }

private:
    Catalogue() {
        const std::string path = SpritePath(kIndexFile);
        // On failure the list of sprites stays empty, so every lookup finds nothing.
        if (!Read(ReadAssetFile(path).value_or(""))) {
            Log::Error("[Sprite] {} is missing or damaged", path);
            return;
        }
        // Sprite names are views into _names, which must be complete before this loop and stay
        // unchanged after it.
        _sprites.reserve(_records.size());
        for (const SpriteRecord& record : _records)
            _sprites.push_back(Describe(record));
    }

    bool Read(std::string_view index) {
        Header header{};
        if (index.size() < sizeof header)
            return false;
        std::memcpy(&header, index.data(), sizeof header);
        index.remove_prefix(sizeof header);
        // A header takes 8 bytes and a record 116, so with two sprites the names begin at byte 240
        // of the file.
        const size_t recordBytes = header.spriteCount * sizeof(SpriteRecord);
        if (header.signature != kSignature || index.size() < recordBytes)
            return false;
        _records.resize(header.spriteCount);
        std::copy_n(index.data(), recordBytes, reinterpret_cast<char*>(_records.data()));
        _names = index.substr(recordBytes);
        // Text cannot start past the end of the names, and Describe and ImageFor use the image
        // count to index arrays of three.
        return std::ranges::all_of(_records, [&](const SpriteRecord& record) {
            return std::max(record.name.offset, record.pack.offset) <= _names.size() &&
                   record.artwork.imageCount >= 1 && record.artwork.imageCount <= kDensities.size();
        });
    }

    // The files measure from the top, as drawings do; the engine measures from the bottom.
    Sprite Describe(const SpriteRecord& record) const {
        // With a height of 100, a pivot 25 from the top becomes 0.75, and a trim from 10 to 40
        // becomes one from 60 to 90.
        const Box& trim = record.artwork.trim;
        return {.name = Text(record.name),
                .size = {record.width, record.height},
                .pivot = {record.pivotX / record.width, 1 - record.pivotY / record.height},
                .border = {record.border.left, record.border.top, record.border.right, record.border.bottom},
                .trim = {{trim.left, record.height - trim.bottom}, {trim.right, record.height - trim.top}},
                .maxDensity = kDensities[record.artwork.imageCount - 1]};
    }

    std::vector<SpriteRecord> _records;
    std::string _names;
    std::vector<Sprite> _sprites;
};

// The coarsest image that is fine enough, or else the finest.
const ImageRecord& ImageFor(const Artwork& artwork, float density) {
    // With three images a density of 1.5 passes 0.5 and 1 and takes 2; with two it stops at 1.
    size_t i = 0;
    while (i + 1 < artwork.imageCount && kDensities[i] < density)
        ++i;
    return artwork.images[i];
}

} // namespace

const Sprite* Sprite::Find(std::string_view name) {
    const std::vector<Sprite>& sprites = Catalogue::Get().Sprites();
    // The binary search relies on the index being sorted by name. It yields the first name not
    // below the one sought, hence the test for equality.
    const auto found = std::ranges::lower_bound(sprites, name, {}, &Sprite::name);
    return found != sprites.end() && found->name == name ? &*found : nullptr;
}

const Sprite* Sprite::Get(std::string_view name) {
    const Sprite* sprite = Find(name);
    if (!sprite)
        Log::Missing("sprite", name);
    return sprite;
}

std::vector<const Sprite*> Sprite::All() {
    std::vector<const Sprite*> all;
    for (const Sprite& sprite : Catalogue::Get().Sprites())
        all.push_back(&sprite);
    return all;
}

Bitmap Sprite::LoadPixels(float density) const {
    const Catalogue& catalogue = Catalogue::Get();
    const SpriteRecord& record = catalogue.RecordOf(*this);
    const ImageRecord& image = ImageFor(record.artwork, density);
    const std::string path = SpritePath(catalogue.Text(record.pack));

    std::string packed(image.bytes.size, '\0');
    std::ifstream(path, std::ios::binary).seekg(image.bytes.offset).read(packed.data(), image.bytes.size);
    Bitmap bitmap{static_cast<int>(image.width), static_cast<int>(image.height),
                  std::vector<uint8_t>(size_t{image.width} * image.height * Bitmap::kChannels)};
    // An error code from zstd also differs from the expected size, so one comparison covers errors
    // and short output. The bitmap is returned at its full size even then.
    if (ZSTD_decompress(bitmap.rgba.data(), bitmap.rgba.size(), packed.data(), packed.size()) != bitmap.rgba.size())
        Log::Error("[Sprite] {} is missing or damaged at {}", path, name);
    return bitmap;
}

// An unknown name is logged and gives null, yet still counts as parsed.
bool ParseValue(std::string_view text, const Sprite*& sprite) {
    sprite = text.empty() ? nullptr : Sprite::Get(text);
    return true;
}

} // namespace wf
