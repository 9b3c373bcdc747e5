/*
 * Converts stage records to JSON and back. The Members overloads name each record's members, and
 * the templates Read and Write walk them recursively, choosing by type how to treat each value.
 * Reading is lenient about letter case, absent members and the spacing of position keys, but
 * throws on values of the wrong kind. Whether a stage can be played is not judged here;
 * FindBuildFault does that.
 */
#include "core/stage/stage_json.h"

#include <algorithm>
#include <charconv>
#include <concepts>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/base/json.h"

namespace wf {
namespace {

// Each record lists its members once, in the file's order, for reading and writing alike. `member` takes a name, the
// member and, where a member is not always written, whether it is.
template <class Record, class Kind>
concept RecordOf = std::same_as<std::remove_const_t<Record>, Kind>;

// The record is const when written and mutable when read, which is why RecordOf strips const
// before it compares.
void Members(RecordOf<Vec2i> auto& position, auto member) {
    member("x", position.x);
    member("y", position.y);
}

void Members(RecordOf<CatGimmickData> auto& gimmick, auto member) {
    member("Type", gimmick.Type);
    member("Color", gimmick.Color);
    member("Count", gimmick.Count);
}

void Members(RecordOf<CatData> auto& cat, auto member) {
    member("Color", cat.Color);
    member("Gimmicks", cat.Gimmicks);
}

void Members(RecordOf<BlockData> auto& block, auto member) {
    member("Type", block.Type);
    member("Direction", block.Direction);
    // A lift or tower writes its queue even when it is empty, because RequireQueue rejects a block
    // without one when the file is read back.
    member("Cats", block.Cats, block.Type != BlockType::Wall);
}

void Members(RecordOf<CellData> auto& cell, auto member) {
    member("Index", cell.Index);
    // The condition is also a guard: Write dereferences an optional without looking, so each
    // optional member needs one.
    member("Cat", cell.Cat, cell.Cat.has_value());
    member("Block", cell.Block, cell.Block.has_value());
    member("ColorPath", cell.ColorPath);
}

void Members(RecordOf<BoxGimmickData> auto& gimmick, auto member) {
    member("Type", gimmick.Type);
    member("Orientation", gimmick.Orientation);
    member("Color", gimmick.Color);
    member("Count", gimmick.Count);
    // The condition limits writing only. A file that has gates on another type of gimmick still
    // gets them read, but they are dropped when the record is written again.
    member("CatGates", gimmick.CatGates, gimmick.Type == BoxGimmickType::CatGate);
    member("Carriers", gimmick.Carriers, gimmick.Type == BoxGimmickType::Carrier);
}

void Members(RecordOf<BoxData> auto& box, auto member) {
    member("Index", box.Index);
    member("Color", box.Color);
    member("Cells", box.Cells);
    member("Count", box.Count);
    member("Gimmicks", box.Gimmicks);
}

void Members(RecordOf<BoxGroupData> auto& group, auto member) {
    member("Indexes", group.Indexes);
}

void Members(RecordOf<ScratcherData> auto& scratcher, auto member) {
    member("Cells", scratcher.Cells);
    member("Count", scratcher.Count);
}

void Members(RecordOf<RopeData> auto& rope, auto member) {
    member("Cells", rope.Cells);
    member("Color", rope.Color);
    member("Count", rope.Count);
}

void Members(RecordOf<BarricadeData> auto& barricade, auto member) {
    member("CellPosition", barricade.CellPosition);
    member("Direction", barricade.Direction);
    member("Count", barricade.Count);
}

void Members(RecordOf<ArrowCrafData> auto& craft, auto member) {
    member("Cells", craft.Cells);
    member("Orientation", craft.Orientation);
}

void Members(RecordOf<RocatData> auto& rocat, auto member) {
    member("Cell", rocat.Cell);
    member("Color", rocat.Color);
}

void Members(RecordOf<StageData> auto& stage, auto member) {
    member("Index", stage.Index);
    member("Difficulty", stage.Difficulty);
    member("TimeLimit", stage.TimeLimit);
    member("Cells", stage.Cells);
    member("Boxes", stage.Boxes);
    member("Groups", stage.Groups);
    member("Scratchers", stage.Scratchers);
    member("Ropes", stage.Ropes);
    member("Barricades", stage.Barricades);
    member("ArrowCrafts", stage.ArrowCrafts);
    member("Rocats", stage.Rocats);
    member("Key", stage.Key, stage.Key.has_value());
}

// Matches vectors alone. CellValues is a vector too, so Read and Write must test for it before
// they test for a list.
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

void Expect(bool isRight, std::string_view expected, const Json& found) {
    if (!isRight)
        throw std::runtime_error(fmt::format("Expected {} but found {}", expected, found.type_name()));
}

// An exact name wins wherever it stands; otherwise the first member that differs only in case is
// taken. The caller makes sure that the value is an object.
const Json* FindMember(const Json& object, std::string_view name) {
    // The parameters are unsigned because std::tolower is undefined for negative values, which a
    // plain char can hold.
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    const Json* otherCase = nullptr;
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (member.key() == name)
            return &*member;
        if (!otherCase && std::ranges::equal(member.key(), name, sameLetter))
            otherCase = &*member;
    }
    return otherCase;
}

std::string_view Strip(std::string_view text, std::string_view characters) {
    const size_t first = text.find_first_not_of(characters);
    // Text made up of nothing but these characters has no first position to cut from.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

// std::from_chars takes neither leading blanks nor a plus sign, so both are removed first. "+5"
// gives 5, while "+-5" keeps its plus and fails. Empty text, trailing characters and numbers
// beyond int give nothing.
std::optional<int> ParseCoordinate(std::string_view text) {
    text = Strip(text, " \t");
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "(3, -2)" loses its brackets, splits at the comma and gives 3 and -2. The brackets are optional,
// but there must be exactly one comma.
Vec2i ParsePositionKey(const std::string& key) {
    const std::string_view pair = Strip(key, "()");
    if (std::ranges::count(pair, ',') != 1)
        throw std::runtime_error("Invalid Vector2Int key format: " + key);
    const size_t comma = pair.find(',');
    const auto x = ParseCoordinate(pair.substr(0, comma));
    const auto y = ParseCoordinate(pair.substr(comma + 1));
    if (!x || !y)
        throw std::runtime_error("Cannot parse Vector2Int components from \"" + key + "\"");
    return {*x, *y};
}

int ReadInt(const Json& json) {
    Expect(json.is_number(), "an integer", json);
    // A double holds each 32-bit integer exactly, so 3.0 is accepted as 3 and 2.5 is refused.
    const double number = json.get<double>();
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    // The range is tested first, since casting a number that int cannot hold is undefined.
    Expect(fits && number == static_cast<int>(number), "a 32-bit integer", json);
    return static_cast<int>(number);
}

CellValues ReadPositionMap(const Json& json) {
    Expect(json.is_object(), "a map of positions", json);
    CellValues map;
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
        const Vec2i cell = ParsePositionKey(entry.key());
        // Compares cells, not text: "(1, 2)" and "(1,2)" are different keys for the same cell.
        if (std::ranges::count(map, cell, &CellValue::Cell) > 0)
            throw std::runtime_error("Repeated key: " + entry.key());
        map.push_back({cell, ReadInt(*entry)});
    }
    return map;
}

// An empty queue is a spawner that has run dry; no queue at all is a broken record.
void RequireQueue(const Json& json, const BlockData& block) {
    if (block.Type != BlockType::Lift && block.Type != BlockType::Tower)
        return;
    // A null queue must be caught here, since Read would take it for an empty list.
    const Json* cats = FindMember(json, "Cats");
    if (!cats || cats->is_null())
        throw std::runtime_error("A lift or tower has no \"Cats\"");
}

// Fills a value that already holds its defaults. A member the file lacks keeps its default, and
// names that no record knows are ignored.
template <class T>
void Read(const Json& json, T& value) {
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        value = static_cast<T>(ReadInt(json));
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.get<std::string>();
    } else if constexpr (std::same_as<T, CellValues>) {
        value = ReadPositionMap(json);
    } else if constexpr (Optional<T>) {
        // Null leaves the optional empty; anything else is read into a fresh default value.
        if (!json.is_null())
            Read(json, value.emplace());
    } else if constexpr (List<T>) {
        Expect(json.is_array() || json.is_null(), "a list", json);
        // Iterating over null yields nothing, so a null list is read as an empty one.
        for (const Json& item : json)
            Read(item, value.emplace_back());
    } else {
        Expect(json.is_object(), "an object", json);
        // The unnamed flag takes the write condition that some members pass, and reading ignores
        // it.
        Members(value, [&](std::string_view name, auto& member, bool = true) {
            if (const Json* found = FindMember(json, name))
                Read(*found, member);
        });
        // Has to follow the members, because the check depends on the block's type.
        if constexpr (std::same_as<T, BlockData>)
            RequireQueue(json, value);
    }
}

// The mirror of Read, with the same order of type tests. Enums go out as their numbers.
template <class T>
Json Write(const T& value) {
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::same_as<T, std::string>) {
        return value;
    } else if constexpr (std::same_as<T, CellValues>) {
        // Starting from an object makes an empty map come out as {}; a null would be refused by
        // ReadPositionMap.
        Json map = Json::object();
        // Writes keys in the form that ParsePositionKey takes apart. Should a cell occur twice,
        // its last value stays.
        for (const auto& [cell, number] : value)
            map[fmt::format("({}, {})", cell.x, cell.y)] = number;
        return map;
    } else if constexpr (Optional<T>) {
        return Write(*value);
    } else if constexpr (List<T>) {
        // Likewise, an empty list is written as [] and not as null.
        Json list = Json::array();
        for (const auto& item : value)
            list.push_back(Write(item));
        return list;
    } else {
        Json object = Json::object();
        // A member that is not to be written is left out altogether, and its value is never looked
        // at.
        Members(value, [&](const char* name, const auto& member, bool isWritten = true) {
            if (isWritten)
                object[name] = Write(member);
        });
        return object;
    }
}

} // namespace

// Throws when the text is not valid JSON, and also when a value does not fit its record.
StageData ParseStage(std::string_view text) {
    return StageFromJson(Json::parse(text));
}

StageData StageFromJson(const Json& json) {
    StageData stage;
    Read(json, stage);
    return stage;
}

// Reading the result back gives an equal stage, provided that members left out by a write
// condition held their defaults.
Json StageToJson(const StageData& stage) {
    return Write(stage);
}

std::string WriteStage(const StageData& stage) {
    return StageToJson(stage).dump(2);
}

} // namespace wf
