/*
 * Checks the pieces now on the board and returns a text for each problem found, or an empty list.
 * The pieces are read from the managers in Main; the stage record supplies only the time limit.
 * Most checks reduce two kinds of piece to counts by colour in a CountMap and compare the two
 * maps. CatCounts, GetBoxCountsForValidation and DetailLine serve a separate comparison of cats
 * with box places, which Warnings does not make.
 */
#include "editor/stage_validation.h"

#include <fmt/format.h>

#include "board/block/block_manager.h"
#include "board/block/lift.h"
#include "board/board_manager.h"
#include "board/box/box.h"
#include "board/box/box_manager.h"
#include "board/obstacles/rocat.h"
#include "core/main.h"
#include "core/stage/stage_data.h"
#include "gimmicks/box_gimmicks/box_gimmick.h"
#include "gimmicks/cat/cat.h"
#include "gimmicks/cat/cat_manager.h"
#include "gimmicks/cat_gimmicks/cat_gimmick.h"
#include "gimmicks/rope/rope.h"

namespace wf::StageValidation {
namespace {

CountMap CatGimmicksByColor(CatGimmickType type, bool byCatColor = false) {
    CountMap map;
    // A gimmick's colour and its cat's colour are separate values. The butterfly check passes
    // true, because its boxes are counted by box colour.
    for (const ICatGimmick* gimmick : Main::Cat().GetCatGimmicks(type))
        map.Add(byCatColor ? gimmick->Cat()->Color : gimmick->Color(), 1);
    return map;
}

template <class Counting>
void AppendCountWarning(std::vector<std::string>& list, std::string_view name, const std::vector<Counting*>& gimmicks) {
    // One text stands for the whole kind, however many gimmicks of it have a count of zero or
    // less.
    if (std::ranges::any_of(gimmicks, [](const Counting* gimmick) { return gimmick->Count() <= 0; }))
        list.push_back(fmt::format("{} Count <= 0", name));
}

} // namespace

void CountMap::Add(ColorType color, int count) {
    // A colour has one entry: adding 2 and then 3 of it leaves 5. New colours go at the end, so
    // texts made from the map follow the order of first adding. Do not keep a pointer from Find
    // across an Add, which may move the entries.
    if (int* entry = Find(color))
        *entry += count;
    else
        _entries.emplace_back(color, count);
}

int* CountMap::Find(ColorType color) {
    const auto found = std::ranges::find(_entries, color, &std::pair<ColorType, int>::first);
    return found == _entries.end() ? nullptr : &found->second;
}

const int* CountMap::Find(ColorType color) const {
    // The cast only borrows the other overload's search, which writes nothing.
    return const_cast<CountMap*>(this)->Find(color);
}

CountMap CatCounts() {
    CountMap map;
    for (const Cat* cat : Main::Cat().Cats()) {
        // Cats with mice are left out here, and GetBoxCountsForValidation takes the mice boxes out
        // of its None entry to match.
        if (!cat->Has(CatGimmickType::Mice))
            map.Add(cat->Color, 1);
    }
    return map;
}

CountMap GetBoxCountsForValidation() {
    CountMap ordered;
    for (const auto& [color, count] : Main::Box().GetCountColors())
        ordered.Add(color, count);
    for (const Box* box : Main::Box().Boxes()) {
        // The box's current count leaves the None entry and is added to no colour. The floor of 0
        // keeps the entry from going negative.
        if (box->Has(BoxGimmickType::Mice)) {
            if (int* none = ordered.Find(ColorType::None))
                *none = std::max(0, *none - box->Count());
        }
    }
    // Hidden boxes are moved from None to their real colour. With None 10 and Red 4, a hidden red
    // box of 6 gives None 4 and Red 10.
    for (const IBoxGimmick* hidden : Main::Box().GetBoxGimmicks(BoxGimmickType::Hidden)) {
        const Box* box = hidden->Box();
        if (!box)
            continue;
        // When the hidden box has a layer, the layer's colour and count are used and the box's own
        // are not.
        const IBoxGimmick* layer = box->TryGet(BoxGimmickType::Layer);
        const ColorType color = layer ? layer->Color() : box->Color();
        const int count = layer ? layer->Count() : box->OriginCount();
        if (color == ColorType::None || count < 1)
            continue;
        if (int* none = ordered.Find(ColorType::None))
            *none = std::max(0, *none - count);
        ordered.Add(color, count);
    }
    return ordered;
}

std::string DetailLine(const CountMap& side, const CountMap& other) {
    std::vector<std::string> entries;
    for (const auto& [color, count] : side.Entries()) {
        if (color == ColorType::None || count <= 0)
            continue;
        // An entry is marked red when the other side lacks the colour or has another count. With
        // Red 4 and Blue 6 against Red 4 and Blue 3, only Blue is marked. Colours found only in
        // the other map do not appear, so showing both sides takes two calls with the maps
        // exchanged.
        const int* match = other.Find(color);
        const std::string entry = fmt::format("{}: {}", color, count);
        entries.push_back(match && *match == count ? entry : "<color=red>" + entry + "</color>");
    }
    return fmt::format("({})", fmt::join(entries, ", "));
}

void AppendPairCountWarnings(std::vector<std::string>& list, std::string_view label, const CountMap& a,
                             const CountMap& b, std::string_view aName, std::string_view bName) {
    // This pass reports unequal counts and colours only in a; the second reports colours only in
    // b, so no colour is reported twice. Red 2 and Blue 1 against Red 3 and Green 1 gives three
    // texts, one for each colour.
    for (const auto& [color, count] : a.Entries()) {
        if (const int* other = b.Find(color)) {
            if (*other != count)
                list.push_back(
                    fmt::format("{} {} 개수 불일치 ({} {} / {} {})", label, color, aName, count, bName, *other));
        } else {
            list.push_back(fmt::format("{} {} {} 만 존재", label, color, aName));
        }
    }
    for (const auto& [color, count] : b.Entries()) {
        if (!a.Find(color))
            list.push_back(fmt::format("{} {} {} 만 존재", label, color, bName));
    }
}

std::vector<std::string> Warnings(const StageData* stage) {
    std::vector<std::string> list;
    // A null stage skips only this check; the board is still examined.
    if (stage && stage->TimeLimit <= 0)
        list.emplace_back("TimeLimit <= 0");
    if (Main::Cat().Count() == 0)
        list.emplace_back("Cat 0 개");
    if (Main::Box().Count() == 0)
        list.emplace_back("Box 0 개");

    const std::vector<Lift*> lifts = Main::Block().GetBlocks<Lift>();
    if (std::ranges::any_of(lifts, [](const Lift* lift) { return lift->TargetCell() == nullptr; }))
        list.emplace_back("Lift TargetCell 미설정");
    // An angry cat's countdown starts from its count.
    const std::vector<ICatGimmick*> angry = Main::Cat().GetCatGimmicks(CatGimmickType::Angry);
    if (std::ranges::any_of(angry, [](const ICatGimmick* gimmick) { return gimmick->Count() <= 0; }))
        list.emplace_back("Angry Timer <= 0");

    CountMap locks;
    // Each key cat counts as one, while a lock counts as its number of keys, so a lock of 3 needs
    // three keys of its colour.
    for (const IBoxGimmick* lock : Main::Box().GetBoxGimmicks(BoxGimmickType::Lock))
        locks.Add(lock->Color(), lock->Count());
    AppendPairCountWarnings(list, "Key/Lock", CatGimmicksByColor(CatGimmickType::Key), locks, "Key", "Lock");

    CountMap butterflyBoxes;
    // A butterfly box counts with its full original count, so it needs that many butterfly cats of
    // the box's colour.
    for (const IBoxGimmick* butterfly : Main::Box().GetBoxGimmicks(BoxGimmickType::Butterfly))
        butterflyBoxes.Add(butterfly->Box()->Color(), butterfly->Box()->OriginCount());
    AppendPairCountWarnings(list, "Butterfly", CatGimmicksByColor(CatGimmickType::Butterfly, true), butterflyBoxes,
                            "Cat", "Box");

    CountMap miceBoxes;
    // Here each mice box counts as one, whatever its size, against one mice cat of the gimmick's
    // colour.
    for (const IBoxGimmick* mice : Main::Box().GetBoxGimmicks(BoxGimmickType::Mice))
        miceBoxes.Add(mice->Color(), 1);
    AppendPairCountWarnings(list, "Mice", CatGimmicksByColor(CatGimmickType::Mice), miceBoxes, "Cat", "Box");

    CountMap landingBlocks;
    for (const Rocat* rocat : Main::Board().Rocats())
        landingBlocks.Add(rocat->Color, 1);
    AppendPairCountWarnings(list, "Rocat", CatGimmicksByColor(CatGimmickType::Rocat), landingBlocks, "CatRocat",
                            "Board");

    std::vector<ColorType> scissorColors;
    for (const ICatGimmick* scissors : Main::Cat().GetCatGimmicks(CatGimmickType::Scissors)) {
        // Colours already seen are skipped, so two red scissors without a red rope give one
        // warning. Only the presence of a rope is tested, not the number, and a rope without
        // scissors is not reported.
        const ColorType color = scissors->Color();
        if (std::ranges::find(scissorColors, color) != scissorColors.end())
            continue;
        scissorColors.push_back(color);
        const auto& ropes = Main::Board().Ropes();
        if (std::ranges::none_of(ropes, [color](const Rope* rope) { return rope->Color == color; }))
            list.push_back(fmt::format("Scissors {} 에 대응하는 Rope 없음", color));
    }
    if (!Main::Cat().GetCatGimmicks(CatGimmickType::ScratcherHand).empty() && Main::Board().Scratchers().empty())
        list.emplace_back("ScratcherHand 있는데 Scratcher 없음");

    AppendCountWarning(list, "Frozen", Main::Cat().GetCatGimmicks(CatGimmickType::Frozen));
    AppendCountWarning(list, "ExtraTime", Main::Cat().GetCatGimmicks(CatGimmickType::ExtraTime));
    for (const auto& [type, name] :
         {std::pair(BoxGimmickType::Ice, "Ice"), std::pair(BoxGimmickType::Hidden, "Hidden"),
          std::pair(BoxGimmickType::Layer, "Layer"), std::pair(BoxGimmickType::Dynamite, "Dynamite"),
          std::pair(BoxGimmickType::CountAxisLock, "CountAxisLock")})
        AppendCountWarning(list, name, Main::Box().GetBoxGimmicks(type));

    const std::vector<IBoxGimmick*> layers = Main::Box().GetBoxGimmicks(BoxGimmickType::Layer);
    // GetBoxCountsForValidation skips a hidden box whose layer has no colour, so its places would
    // stay under None.
    if (std::ranges::any_of(layers, [](const IBoxGimmick* layer) { return layer->Color() == ColorType::None; }))
        list.emplace_back("Layer Color = None");
    return list;
}

} // namespace wf::StageValidation
