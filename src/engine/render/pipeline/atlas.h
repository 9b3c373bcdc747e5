// The pictures that are on the graphics card.
//
// A sprite or glyph is loaded when it is first drawn, at the density that the window needs, and packed with the others
// into a page; the pages lie one above the other on one texture where the graphics card allows, so that most of a frame
// is one batch. A frame that is the first to show a large sprite unpacks it and the pictures after it side by side, on
// several threads. The pages are made as the game starts, since making a texture is a long frame's work for a software
// renderer. When every page is full, the one that has gone longest unused is emptied and filled again. A frame that
// finds every page full and showing something puts what it still needs on spare pages, each a sixteenth of the size
// unless a picture needs more; the next frame empties the page that has gone longest unused and moves the spares'
// pictures onto it, so that the memory never holds a page more. Large pictures get textures of their own, which are
// dropped once they have gone out of sight.
//
// A sprite that is on the graphics card at another density stands in while the right one is unpacked on another thread
// and put on the card in time that the loop would otherwise sleep through: a finer one drawn smaller looks as it
// should, and one a level coarser looks soft for only the frame or two that this takes. Sprites can be asked for ahead
// of their showing in the same way.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/pipeline/atlas_image.h"
#include "engine/render/pipeline/gl_device.h"
#include "engine/render/pipeline/shelf_packer.h"

#include <array>
#include <chrono>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace wf {

/// What a frame had to load.
struct AtlasLoads {
    size_t pictures = 0;
    double seconds = 0;
};

class Atlas {
public:
    explicit Atlas(GlDevice& device);
    Atlas(const Atlas&) = delete;
    ~Atlas();

    /// Tidies up. Images from before it are void.
    void BeginFrame();
    /// From now until LoadNoted, a large sprite that is not on the graphics card yet, and any new picture asked for
    /// after it, is only noted, and plain white stands in for it, so that the sprites that a frame is the first to show
    /// can be unpacked side by side.
    void BeginNoting();
    /// Unpacks the noted sprites on several threads at once and puts the noted pictures on the graphics card. False
    /// when there were none, and so nothing that was asked for while noting stood in for anything.
    bool LoadNoted();

    /// The sprite's trimmed pixels, fit to be shown at this many window pixels to a design pixel.
    const AtlasImage& ImageOf(const Sprite& sprite, float density);
    const AtlasImage& ImageOf(const Bitmap& bitmap);
    const AtlasImage& ImageOf(const Coverage& coverage);
    /// Plain white; on the given texture if that is a page, so that the batch goes on, else on the page of the last
    /// picture asked for, which the next is likeliest to share.
    const AtlasImage& White(TextureId preferred);
    /// Since BeginFrame.
    const AtlasLoads& Loaded() const { return _loaded; }

    /// Has the sprite unpacked on another thread, to be put on the graphics card by Stream before it is first shown.
    void LoadAhead(const Sprite& sprite, float density);
    /// Puts what has been unpacked meanwhile on the graphics card, until the time is up, and at least one picture.
    /// Never makes a page, which is a long frame's work: what finds no room is unpacked again when it is next asked
    /// for.
    void Stream(std::chrono::steady_clock::time_point until);
    /// Waits until everything that was asked for is unpacked, and streams it. False when nothing was.
    bool Settle();

private:
    /// A picture, and for a sprite the power of two of its density, for a bitmap its stamp.
    using Key = std::pair<const void*, int>;
    struct KeyHash {
        size_t operator()(const Key& key) const { return std::hash<const void*>()(key.first) + key.second; }
    };
    struct Entry {
        AtlasImage image;
        /// Of its own texture; zero on a page.
        size_t bytes = 0;
        /// Of its own texture: a page keeps this for all of its pictures.
        int64_t lastUsed = 0;
        /// Where it is on a page.
        size_t page = 0;
    };
    struct Page {
        ShelfPacker packer;
        /// Its texture too, which a full page shares with the others on the same sheet.
        AtlasImage white;
        /// The last frame that used a picture on it; -1 while it holds none.
        int64_t lastUsed = -1;
        int side = 0;
        /// Where it lies on its texture, and the texture's size.
        Vec2i origin{0};
        Vec2 textureSize{0};
    };
    /// A picture on a spare page, as it was put there, to be moved onto a full page at the next frame.
    struct Spared {
        Key key;
        Bitmap padded;
    };
    /// A frame asks for the same few hundred pictures as the last one did, and this finds them without the map.
    struct Recent {
        Key key{nullptr, 0};
        Entry* entry = nullptr;
    };

    /// A picture that is not on the graphics card yet; a sprite's is yet to be unpacked, and coverage to be made white.
    /// Neither is a bitmap, which the key holds.
    struct Wanted {
        Key key;
        const Sprite* sprite = nullptr;
        const Coverage* coverage = nullptr;
    };
    class Unpacker;
    using Clock = std::chrono::steady_clock;

    template <class Load>
    const AtlasImage& FindOrAdd(const Wanted& wanted, Load load);
    Entry* Find(Key key);
    /// The same sprite at another density, if one is on the graphics card that may be shown meanwhile.
    Entry* StandInFor(const Sprite& sprite, int level);
    /// Has it unpacked on another thread, unless that is under way.
    void Ask(Key key, const Sprite& sprite);
    /// Puts what the unpacker gave back on a page, unless it has been put there meanwhile or there is no room.
    void Place(Key key, const Bitmap& pixels);
    /// Null only when it would need a new page and `mayOpenPage` is false.
    Entry* Add(Key key, const Bitmap& pixels, bool mayOpenPage = true);
    const AtlasImage& Use(Entry& entry);
    void Touch(Entry& entry);
    /// After taking pictures off a page: what was found before is void, and so are the notes on sprites.
    void Forget();
    void Count(size_t pictures, Clock::time_point started);
    Entry AddAlone(const Bitmap& pixels);
    /// Empty when there is no room and `mayOpenPage` is false.
    std::optional<Entry> AddToPage(const Bitmap& pixels, bool mayOpenPage = true);
    std::optional<AtlasImage> TryPage(Page& page, const Bitmap& padded);
    size_t LeastRecentlyUsedPage() const;
    /// One that was not used in this frame.
    std::optional<size_t> IdlePage() const;
    Page& OpenPage(int side);
    void ForgetPicturesOn(size_t page);
    void EmptyPage(size_t page);
    void DropPage(size_t page);
    /// Empties the page that has gone longest unused, moves what the spare pages hold onto it, and drops them.
    void MoveSpared();
    /// What the textures of their own may hold out of sight.
    size_t IdleAloneBytes() const;
    void DropIdleTextures();
    Recent& RecentSlot(Key key);

    GlDevice& _device;
    int _pageSide;
    /// How many full pages share a texture, as many as the graphics card allows.
    size_t _pagesPerSheet;
    /// The textures of the full pages, which never go while the atlas lasts.
    std::vector<TextureId> _sheets;
    std::unordered_map<Key, Entry, KeyHash> _entries;
    std::array<Recent, 1024> _recent{};
    /// Stamps the notes on sprites, and is new after each Forget: no two atlases share one.
    uint64_t _generation;
    /// The full pages first, then the spare ones of this frame.
    std::vector<Page> _pages;
    std::vector<Spared> _spared;
    /// The pictures on textures of their own, which are few.
    std::vector<Key> _alone;
    size_t _latestPage = 0;
    size_t _aloneBytes = 0;
    int64_t _frame = 0;
    AtlasLoads _loaded;
    bool _isNoting = false;
    std::vector<Wanted> _noted;
    /// What has been asked of the unpacker and is not back yet.
    std::unordered_set<Key, KeyHash> _asked;
    /// Made at the first need, and last, so that its thread stops before what it reads goes.
    std::unique_ptr<Unpacker> _unpacker;
};

} // namespace wf
