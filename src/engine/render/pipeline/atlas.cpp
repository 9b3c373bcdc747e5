#include "engine/render/pipeline/atlas.h"

#include "engine/render/screen.h"

#include <atomic>
#include <bit>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace wf {
namespace {

constexpr int kPageSide = 2048;
/// From this density on sprites have four times the pixels, and so have the pages.
constexpr float kDenseScreen = 0.6f;
/// A picture that would take more than this share of a page's side, or of its area, stays alone.
constexpr int kLargestSideShare = 3;
constexpr int kLargestAreaShare = 24;
constexpr size_t kMostPages = 3;
/// Of a spare page, made in a frame that finds every page full and showing something: it holds what the frame still
/// needs, until the next frame moves it onto a full page. One that the picture would not fit is larger, and one that
/// fills up is followed by another.
constexpr int kSpareSideShare = 4;
/// Textures of their own that have gone out of sight are dropped once they take more than this share of a page.
constexpr int kIdleAloneShare = 8;
/// Threads beside the main one that unpack the pictures that a frame is first to show.
constexpr size_t kMostHelpers = 3;

/// A sprite is stretched by this much before the next density is loaded, so a pop that overshoots loads nothing.
constexpr float kMostStretch = 1.2f;
/// As powers of two. Below the least that is baked, pictures are halved here.
constexpr int kLeastBakedLevel = -1;
constexpr int kLeastLevel = -3;
/// Of the finest that is baked, at a density of 2.
constexpr int kMostLevel = 1;

int LevelFor(const Sprite& sprite, float density) {
    int level = kLeastLevel;
    for (float has = 1.0f / (1 << -kLeastLevel); has < sprite.maxDensity; has *= 2, ++level) {
        // Halving blurs more than baking small does, so a halved picture is never stretched.
        if (density <= (level < kLeastBakedLevel ? has : has * kMostStretch))
            break;
    }
    return level;
}

/// Unpacking less than this many pixels on another thread would not make up for batching the frame twice.
constexpr float kLeastUnpackedAside = 256 * 256;

/// What is unpacked to show the sprite at a level: below the least that is baked, that is the least, to be halved.
float PixelsUnpacked(const Sprite& sprite, int level) {
    const Vec2 size = sprite.trim.Size() * std::ldexp(1.0f, std::max(level, kLeastBakedLevel));
    return size.x * size.y;
}

bool IsWorthUnpackingAside(const Sprite& sprite, int level) {
    return PixelsUnpacked(sprite, level) >= kLeastUnpackedAside;
}

/// Of the pictures that a frame is the first to show, how many may be unpacked and not yet on the graphics card.
constexpr float kMostPixelsUnpackedAhead = 256 * 1024;

Bitmap LoadAtLevel(const Sprite& sprite, int level) {
    Bitmap pixels = sprite.LoadPixels(std::ldexp(1.0f, std::max(level, kLeastBakedLevel)));
    for (; level < kLeastBakedLevel && !pixels.IsEmpty(); ++level)
        pixels = pixels.Halved();
    return pixels;
}

/// With its edge repeated once all round, so that filtering never reaches a neighbour and tiles meet without a seam.
Bitmap Padded(const Bitmap& source) {
    Bitmap padded{source.width + 2, source.height + 2};
    padded.rgba.reserve(padded.width * padded.height * Bitmap::kChannels);
    for (int y = -1; y <= source.height; ++y) {
        const uint8_t* row = source.At(0, std::clamp(y, 0, source.height - 1));
        const uint8_t* end = row + source.width * Bitmap::kChannels;
        padded.rgba.insert(padded.rgba.end(), row, row + Bitmap::kChannels);
        padded.rgba.insert(padded.rgba.end(), row, end);
        padded.rgba.insert(padded.rgba.end(), end - Bitmap::kChannels, end);
    }
    return padded;
}

Bitmap OnePixel(uint8_t coverage) {
    return WhiteBitmap(1, 1, {&coverage, 1});
}

uint64_t NewGeneration() {
    static std::atomic<uint64_t> last = 0;
    return ++last;
}

} // namespace

/// One thread that unpacks sprites in the order in which they were asked for, and only so far ahead of their being
/// taken, so that a stage that asks for many while the loop has no time to spare never holds them all unpacked.
class Atlas::Unpacker {
public:
    struct Unpacked {
        Key key;
        Bitmap pixels;
    };

    void Ask(Key key, const Sprite& sprite) {
        {
            const std::scoped_lock lock(_mutex);
            _wanted.push_back({key, &sprite});
        }
        _changed.notify_all();
    }

    /// Empty when nothing is unpacked yet; with `wait`, only once nothing is left to unpack either.
    std::optional<Unpacked> Take(bool wait = false) {
        std::unique_lock lock(_mutex);
        if (wait)
            _changed.wait(lock, [this] { return !_unpacked.empty() || (_wanted.empty() && !_isBusy); });
        if (_unpacked.empty())
            return std::nullopt;
        Unpacked unpacked = std::move(_unpacked.front());
        _unpacked.pop_front();
        _bytesHeld -= unpacked.pixels.rgba.size();
        lock.unlock();
        _changed.notify_all();
        return unpacked;
    }

private:
    void Run(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        while (_changed.wait(lock, stop, [this] { return !_wanted.empty() && _bytesHeld < kMostBytesHeld; })) {
            const Wanted wanted = _wanted.front();
            _wanted.pop_front();
            _isBusy = true;
            lock.unlock();
            Bitmap pixels = LoadAtLevel(*wanted.sprite, wanted.key.second);
            lock.lock();
            _bytesHeld += pixels.rgba.size();
            _unpacked.push_back({wanted.key, std::move(pixels)});
            _isBusy = false;
            _changed.notify_all();
        }
    }

    /// Of the pictures unpacked and not yet taken, past which the thread waits; one larger is unpacked all the same.
    static constexpr size_t kMostBytesHeld = size_t{1} << 20;

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<Wanted> _wanted;
    std::deque<Unpacked> _unpacked;
    size_t _bytesHeld = 0;
    bool _isBusy = false;
    std::jthread _thread{[this](const std::stop_token& stop) { Run(stop); }};
};

Atlas::Atlas(GlDevice& device)
    : _device(device),
      _pageSide(std::min(Screen::Density() > kDenseScreen ? 2 * kPageSide : kPageSide, device.MaxTextureSize())),
      _pagesPerSheet(
          std::clamp(static_cast<size_t>(device.MaxTextureSize() / std::max(_pageSide, 1)), size_t{1}, kMostPages)),
      _generation(NewGeneration()) {}

Atlas::~Atlas() {
    for (const TextureId sheet : _sheets)
        _device.DeleteTexture(sheet);
    for (const Page& page : std::span(_pages).subspan(std::min(_pages.size(), kMostPages)))
        _device.DeleteTexture(page.white.texture);
    for (const auto& [key, entry] : _entries) {
        if (entry.bytes > 0)
            _device.DeleteTexture(entry.image.texture);
    }
}

void Atlas::BeginFrame() {
    if (_pages.size() > kMostPages)
        MoveSpared();
    // A new texture is a long frame's work for a software renderer, so the pages are made as the game starts, from the
    // frame after the first picture, and never as a screen opens.
    else if (_frame > 0 && _pages.size() < kMostPages)
        OpenPage(_pageSide);
    if (_aloneBytes > IdleAloneBytes())
        DropIdleTextures();
    ++_frame;
    _loaded = {};
}

template <class Load>
const AtlasImage& Atlas::FindOrAdd(const Wanted& wanted, Load load) {
    const auto& [key, sprite, coverage] = wanted;
    if (Entry* entry = Find(key))
        return Use(*entry);
    if (Entry* standIn = sprite ? StandInFor(*sprite, key.second) : nullptr) {
        Ask(key, *sprite);
        return Use(*standIn);
    }
    // Once a large sprite is noted, whatever comes after it waits behind it, to keep the order of the pages.
    if (_isNoting && (!_noted.empty() || (sprite && IsWorthUnpackingAside(*sprite, key.second)))) {
        if (std::ranges::find(_noted, key, &Wanted::key) == _noted.end())
            _noted.push_back(wanted);
        return White(0);
    }
    const Clock::time_point started = Clock::now();
    Entry& entry = *Add(key, load());
    Count(1, started);
    return Use(entry);
}

Atlas::Entry* Atlas::Find(Key key) {
    Recent& recent = RecentSlot(key);
    if (recent.entry && recent.key == key)
        return recent.entry;
    const auto found = _entries.find(key);
    if (found == _entries.end())
        return nullptr;
    recent = {key, &found->second};
    return &found->second;
}

Atlas::Entry* Atlas::StandInFor(const Sprite& sprite, int level) {
    for (int finer = level + 1; finer <= kMostLevel; ++finer) {
        if (Entry* entry = Find({&sprite, finer}))
            return entry;
    }
    return Find({&sprite, level - 1});
}

void Atlas::Ask(Key key, const Sprite& sprite) {
    if (!_asked.insert(key).second)
        return;
    if (!_unpacker)
        _unpacker = std::make_unique<Unpacker>();
    _unpacker->Ask(key, sprite);
}

Atlas::Entry* Atlas::Add(Key key, const Bitmap& pixels, bool mayOpenPage) {
    const bool isLarge = std::max(pixels.width, pixels.height) > _pageSide / kLargestSideShare ||
                         pixels.width * pixels.height > _pageSide * _pageSide / kLargestAreaShare;
    // Placed before it goes in the map, since making room may take entries out of it.
    const std::optional<Entry> added =
        isLarge ? AddAlone(pixels) : AddToPage(pixels.IsEmpty() ? OnePixel(0) : pixels, mayOpenPage);
    if (!added)
        return nullptr;
    if (isLarge)
        _alone.push_back(key);
    else if (added->page >= kMostPages)
        _spared.push_back({key, Padded(pixels.IsEmpty() ? OnePixel(0) : pixels)});
    Entry& entry = _entries.emplace(key, *added).first->second;
    RecentSlot(key) = {key, &entry};
    return &entry;
}

void Atlas::Count(size_t pictures, Clock::time_point started) {
    _loaded.pictures += pictures;
    _loaded.seconds += std::chrono::duration<double>(Clock::now() - started).count();
}

const AtlasImage& Atlas::Use(Entry& entry) {
    Touch(entry);
    if (entry.bytes == 0)
        _latestPage = entry.page;
    return entry.image;
}

void Atlas::Touch(Entry& entry) {
    (entry.bytes > 0 ? entry.lastUsed : _pages[entry.page].lastUsed) = _frame;
}

void Atlas::Forget() {
    _recent.fill({});
    _generation = NewGeneration();
}

Atlas::Recent& Atlas::RecentSlot(Key key) {
    const auto address = reinterpret_cast<uintptr_t>(key.first);
    return _recent[((address >> 4) ^ (address >> 14) ^ static_cast<uintptr_t>(key.second + 8) * 0x9E37) %
                   _recent.size()];
}

const AtlasImage& Atlas::ImageOf(const Sprite& sprite, float density) {
    const int level = LevelFor(sprite, density);
    AtlasNote& note = sprite.atlasNote;
    if (note.generation == _generation && note.level == level) {
        _pages[note.page].lastUsed = _frame;
        _latestPage = note.page;
        return note.image;
    }
    if (const Entry* entry = Find({&sprite, level}); entry && entry->bytes == 0)
        note = {_generation, level, entry->page, entry->image};
    return FindOrAdd({{&sprite, level}, &sprite}, [&] { return LoadAtLevel(sprite, level); });
}

void Atlas::BeginNoting() {
    _isNoting = true;
    _noted.clear();
}

bool Atlas::LoadNoted() {
    _isNoting = false;
    if (_noted.empty())
        return false;
    const Clock::time_point started = Clock::now();
    // The helpers unpack ahead of the picture being put on the graphics card, but only so far, so that a screen that
    // shows many large ones for the first time never holds all of them unpacked at once.
    struct Unpacking {
        std::mutex mutex;
        std::condition_variable changed;
        size_t next = 0;
        size_t placed = 0;
        /// Of the pictures taken up and not yet placed.
        float pixelsHeld = 0;
        std::vector<Bitmap> pixels;
        std::vector<bool> isDone;
    } unpacking;
    unpacking.pixels.resize(_noted.size());
    unpacking.isDone.resize(_noted.size());
    for (size_t i = 0; i < _noted.size(); ++i)
        unpacking.isDone[i] = !_noted[i].sprite;
    // Unpacks the next picture unless it is too far ahead; false when there is none to unpack yet.
    const auto unpackNext = [&](std::unique_lock<std::mutex>& lock) {
        while (unpacking.next < _noted.size() && !_noted[unpacking.next].sprite)
            ++unpacking.next;
        if (unpacking.next >= _noted.size())
            return false;
        const Wanted& wanted = _noted[unpacking.next];
        const float size = PixelsUnpacked(*wanted.sprite, wanted.key.second);
        // The next to be placed is always taken up, however large.
        if (unpacking.next > unpacking.placed && unpacking.pixelsHeld + size > kMostPixelsUnpackedAhead)
            return false;
        unpacking.pixelsHeld += size;
        const size_t i = unpacking.next++;
        lock.unlock();
        Bitmap pixels = LoadAtLevel(*_noted[i].sprite, _noted[i].key.second);
        lock.lock();
        unpacking.pixels[i] = std::move(pixels);
        unpacking.isDone[i] = true;
        unpacking.changed.notify_all();
        return true;
    };
    const auto help = [&] {
        std::unique_lock lock(unpacking.mutex);
        while (true) {
            if (unpackNext(lock))
                continue;
            // With none left to take up it stops: the main thread may have placed the last picture already, and
            // would never wake it. Else the next is too far ahead until a picture is placed.
            if (unpacking.next >= _noted.size())
                return;
            unpacking.changed.wait(lock);
        }
    };
    {
        const auto sprites = static_cast<size_t>(std::ranges::count_if(_noted, &Wanted::sprite));
        std::vector<std::jthread> helpers;
        try {
            while (helpers.size() + 1 < std::min(sprites, kMostHelpers + 1))
                helpers.emplace_back(help);
        } catch (const std::system_error&) { // with fewer hands, then
        }
        // In the order in which they were asked for, so that they find the same places as they would have one by one.
        for (size_t i = 0; i < _noted.size(); ++i) {
            Bitmap pixels;
            {
                std::unique_lock lock(unpacking.mutex);
                while (!unpacking.isDone[i]) {
                    if (!unpackNext(lock))
                        unpacking.changed.wait(lock);
                }
                pixels = std::move(unpacking.pixels[i]);
                if (_noted[i].sprite)
                    unpacking.pixelsHeld -= PixelsUnpacked(*_noted[i].sprite, _noted[i].key.second);
            }
            const Wanted& wanted = _noted[i];
            if (wanted.coverage)
                pixels = WhiteBitmap(*wanted.coverage);
            const bool isMadeHere = wanted.sprite || wanted.coverage;
            Use(*Add(wanted.key, isMadeHere ? pixels : *static_cast<const Bitmap*>(wanted.key.first)));
            {
                std::lock_guard lock(unpacking.mutex);
                unpacking.placed = i + 1;
            }
            unpacking.changed.notify_all();
        }
    }
    Count(_noted.size(), started);
    _noted.clear();
    return true;
}

void Atlas::LoadAhead(const Sprite& sprite, float density) {
    const Key key{&sprite, LevelFor(sprite, density)};
    if (!_entries.contains(key))
        Ask(key, sprite);
}

void Atlas::Stream(Clock::time_point until) {
    if (!_unpacker)
        return;
    do {
        std::optional<Unpacker::Unpacked> unpacked = _unpacker->Take();
        if (!unpacked)
            return;
        Place(unpacked->key, unpacked->pixels);
    } while (Clock::now() < until);
}

void Atlas::Place(Key key, const Bitmap& pixels) {
    _asked.erase(key);
    if (_entries.contains(key))
        return;
    if (Entry* entry = Add(key, pixels, false))
        Touch(*entry);
}

bool Atlas::Settle() {
    if (_asked.empty())
        return false;
    while (std::optional<Unpacker::Unpacked> unpacked = _unpacker->Take(true))
        Place(unpacked->key, unpacked->pixels);
    return true;
}

const AtlasImage& Atlas::ImageOf(const Bitmap& bitmap) {
    return FindOrAdd({{&bitmap, static_cast<int>(bitmap.stamp)}}, [&]() -> const Bitmap& { return bitmap; });
}

const AtlasImage& Atlas::ImageOf(const Coverage& coverage) {
    return FindOrAdd({{&coverage, static_cast<int>(coverage.stamp)}, nullptr, &coverage},
                     [&] { return WhiteBitmap(coverage); });
}

const AtlasImage& Atlas::White(TextureId preferred) {
    for (const Page& page : _pages) {
        if (page.white.texture == preferred)
            return page.white;
    }
    return (_pages.empty() ? OpenPage(_pageSide) : _pages[std::min(_latestPage, _pages.size() - 1)]).white;
}

Atlas::Entry Atlas::AddAlone(const Bitmap& pixels) {
    if (_aloneBytes + pixels.rgba.size() > IdleAloneBytes())
        DropIdleTextures();
    const TextureId texture = _device.CreateTexture({pixels.width, pixels.height});
    _device.Upload(texture, {0, 0}, pixels);
    _aloneBytes += pixels.rgba.size();
    return {{texture, {{0, 1}, {1, 0}}, pixels.IsOpaque()}, pixels.rgba.size()};
}

std::optional<Atlas::Entry> Atlas::AddToPage(const Bitmap& pixels, bool mayOpenPage) {
    const Bitmap padded = Padded(pixels);
    for (size_t page = 0; page < _pages.size(); ++page) {
        if (const std::optional<AtlasImage> image = TryPage(_pages[page], padded))
            return Entry{.image = *image, .page = page};
    }
    const std::optional<size_t> idle = IdlePage();
    if (!idle && !mayOpenPage)
        return std::nullopt;
    const size_t page = idle.value_or(_pages.size());
    if (idle) {
        EmptyPage(page);
    } else if (_pages.size() < kMostPages) {
        OpenPage(_pageSide);
    } else {
        const auto longest = static_cast<unsigned>(std::max(padded.width, padded.height));
        OpenPage(std::max(_pageSide / kSpareSideShare, static_cast<int>(std::bit_ceil(longest))));
    }
    return Entry{.image = *TryPage(_pages[page], padded), .page = page};
}

std::optional<AtlasImage> Atlas::TryPage(Page& page, const Bitmap& padded) {
    const std::optional<Vec2i> corner = page.packer.Place({padded.width, padded.height});
    if (!corner)
        return std::nullopt;
    const Vec2i at = page.origin + *corner;
    _device.Upload(page.white.texture, at, padded);
    const Vec2 lowerLeft = at + Vec2i(1, padded.height - 1);
    const Vec2 upperRight = at + Vec2i(padded.width - 1, 1);
    return AtlasImage{page.white.texture, {lowerLeft / page.textureSize, upperRight / page.textureSize}};
}

size_t Atlas::LeastRecentlyUsedPage() const {
    return std::ranges::min_element(_pages, {}, &Page::lastUsed) - _pages.begin();
}

std::optional<size_t> Atlas::IdlePage() const {
    if (_pages.empty())
        return std::nullopt;
    const size_t page = LeastRecentlyUsedPage();
    return _pages[page].lastUsed == _frame ? std::nullopt : std::optional(page);
}

Atlas::Page& Atlas::OpenPage(int side) {
    Page& page = _pages.emplace_back(Page{.packer = ShelfPacker(side), .side = side, .textureSize = Vec2(side)});
    const size_t index = _pages.size() - 1;
    if (index >= kMostPages) {
        page.white.texture = _device.CreateTexture(Vec2i(side));
    } else {
        // The full pages lie one above the other on as few textures as the graphics card allows, so that pictures
        // from different pages go in one batch.
        const size_t onSheet = index % _pagesPerSheet;
        const auto sheetPages = static_cast<int>(std::min(_pagesPerSheet, kMostPages - (index - onSheet)));
        if (onSheet == 0)
            _sheets.push_back(_device.CreateTexture({side, side * sheetPages}));
        page.white.texture = _sheets.back();
        page.origin = {0, side * static_cast<int>(onSheet)};
        page.textureSize = Vec2(side, side * sheetPages);
    }
    page.white = *TryPage(page, Padded(OnePixel(255)));
    return page;
}

void Atlas::ForgetPicturesOn(size_t page) {
    Forget();
    _pages[page].lastUsed = -1;
    std::erase_if(_entries, [page](const auto& each) { return each.second.bytes == 0 && each.second.page == page; });
}

/// Its texture stays, and so does its white, in the same place, for batches of this frame that may use it.
void Atlas::EmptyPage(size_t index) {
    ForgetPicturesOn(index);
    Page& page = _pages[index];
    page.packer = ShelfPacker(page.side);
    page.white = *TryPage(page, Padded(OnePixel(255)));
}

void Atlas::DropPage(size_t index) {
    ForgetPicturesOn(index);
    for (auto& [key, entry] : _entries) {
        if (entry.bytes == 0 && entry.page > index)
            --entry.page;
    }
    _device.DeleteTexture(_pages[index].white.texture);
    _pages.erase(_pages.begin() + static_cast<std::ptrdiff_t>(index));
}

void Atlas::MoveSpared() {
    const std::span full = std::span(_pages).first(kMostPages);
    const size_t emptied = std::ranges::min_element(full, {}, &Page::lastUsed) - full.begin();
    EmptyPage(emptied);
    for (const Spared& spared : _spared) {
        const auto found = _entries.find(spared.key);
        if (found == _entries.end())
            continue;
        // What finds no room is unpacked again when it is next asked for.
        if (const std::optional<AtlasImage> image = TryPage(_pages[emptied], spared.padded)) {
            found->second = {.image = *image, .page = emptied};
            _pages[emptied].lastUsed = _frame;
        }
    }
    _spared.clear();
    while (_pages.size() > kMostPages)
        DropPage(_pages.size() - 1);
    _latestPage = emptied;
}

size_t Atlas::IdleAloneBytes() const {
    return static_cast<size_t>(_pageSide * _pageSide * Bitmap::kChannels / kIdleAloneShare);
}

void Atlas::DropIdleTextures() {
    const auto drop = [this](Key key) {
        const auto found = _entries.find(key);
        if (found->second.lastUsed == _frame)
            return false;
        _device.DeleteTexture(found->second.image.texture);
        _aloneBytes -= found->second.bytes;
        _entries.erase(found);
        return true;
    };
    // The notes on sprites are of pictures on pages, and stand.
    if (std::erase_if(_alone, drop) > 0)
        _recent.fill({});
}

} // namespace wf
