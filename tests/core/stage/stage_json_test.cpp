/*
 * Holds stage files to their format in both directions. JSON text becomes a StageData through
 * ParseStage or StageFromJson, and WriteStage turns it back into text. Input that cannot be read
 * throws, while a record that reads well but cannot be built gets a sentence from FindBuildFault,
 * or nullopt if nothing is wrong with it.
 */
#include "core/stage/stage_json.h"

#include <gmock/gmock.h>

#include "engine/base/json.h"

namespace wf {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The map is raw JSON and not a quoted string, so a test can also pass null or a repeated
// position.
StageData WithGates(const std::string& map) {
    return ParseStage(R"({"Boxes": [{"Gimmicks": [{"Type": 6, "CatGates": )" + map + "}]}]}");
}

TEST(StageJson, EveryKindOfRecordIsWrittenAsItWasRead) {
    // The raw string needs its own delimiter, because position keys such as "(3, -2)" contain the
    // bracket and quote that would end a plain one.
    const Json file = Json::parse(R"json({"Index": 7, "Difficulty": 2, "TimeLimit": 90, "Cells": [
      {"Index": {"x": 0, "y": -1}, "ColorPath": -1},
      {"Index": {"x": 1, "y": 0}, "Cat": {"Color": 3, "Gimmicks": [{"Type": 2, "Color": 0, "Count": 15}]}, "ColorPath": 4},
      {"Index": {"x": 2, "y": 0}, "Block": {"Type": 1, "Direction": 3, "Cats": []}, "ColorPath": -1},
      {"Index": {"x": 3, "y": 0}, "Block": {"Type": 0, "Direction": 0}, "ColorPath": -1}],
    "Boxes": [{"Index": 4, "Color": 3, "Cells": [{"x": 0, "y": -1}], "Count": 1, "Gimmicks": [
      {"Type": 6, "Orientation": 0, "Color": 0, "Count": 0, "CatGates": {"(3, -2)": 9, "(0, 0)": 1}},
      {"Type": 11, "Orientation": 0, "Color": 3, "Count": 0, "Carriers": {"(1, 0)": 3}},
      {"Type": 99, "Orientation": 1, "Color": 0, "Count": 2}]}],
    "Groups": [{"Indexes": [4, 5]}],
    "Scratchers": [{"Cells": [{"x": 1, "y": 0}], "Count": 2}],
    "Ropes": [{"Cells": [{"x": 1, "y": 0}], "Color": 1, "Count": 3}],
    "Barricades": [{"CellPosition": {"x": 1, "y": 2}, "Direction": 1, "Count": 3}],
    "ArrowCrafts": [{"Cells": [], "Orientation": 1}],
    "Rocats": [{"Cell": {"x": 5, "y": 6}, "Color": 9}], "Key": "k"})json");
    // Comparing the text also catches members that are added or lost: the block of type 1 keeps
    // its empty Cats while type 0 gets none, and CatGates and Carriers stay with the gimmicks that
    // had them.
    EXPECT_EQ(WriteStage(StageFromJson(file)), file.dump(2));
}

TEST(StageJson, ReaderForgivesCaseUnknownMembersAndOmissions) {
    // Of the two time limits the 30 counts, which is both the later and the exact spelling. A null
    // list reads as empty and a null Cat as no cat, but an empty object still makes a cat with
    // default values.
    const StageData stage = ParseStage(R"({"timelimit": 5, "TimeLimit": 30, "INDEX": 2, "Author": [], "Ropes": null,
    "cells": [{"Index": {"x": 1, "y": 2, "magnitude": 2.2}, "Cat": null}, {"ColorPath": 0, "Cat": {}}]})");
    const StageData expected{
        .Index = 2, .TimeLimit = 30, .Cells = {{.Index = {1, 2}}, {.Cat = CatData{}, .ColorPath = ColorType::White}}};
    EXPECT_EQ(stage, expected);
}

TEST(StageJson, PositionKeysAreReadLoosely) {
    for (const std::string key : {"(3, -2)", "(3,-2)", "((3, -2))", "+3 , -2"}) {
        EXPECT_EQ(WithGates("{\"" + key + "\": 9}").Boxes[0].Gimmicks[0].CatGates, (CellValues{{{3, -2}, 9}})) << key;
    }
}

TEST(StageJson, MalformedFilesYieldNoRecord) {
    EXPECT_THAT([] { WithGates("{\"(3)\": 1}"); },
                ThrowsMessage<std::exception>(HasSubstr("Invalid Vector2Int key format: (3)")));
    EXPECT_THAT([] { WithGates("{\"(a, 2)\": 1}"); },
                ThrowsMessage<std::exception>(HasSubstr("Cannot parse Vector2Int components from \"(a, 2)\"")));
    // The two keys differ as text but name the same position, so neither value may silently win.
    EXPECT_ANY_THROW(WithGates("{\"(1, 2)\": 1, \"1,2\": 2}"));
    EXPECT_ANY_THROW(WithGates("null"));
    // 3000000000 does not fit a 32-bit int. Block type 2 is refused, although a gimmick of type 99
    // is read and written above.
    for (const char* text : {"{", "[]", R"({"Index": "x"})", R"({"Index": 3000000000})", R"({"Cells": {}})",
                             R"({"Cells": [{"Block": {"Type": 2}}]})"}) {
        EXPECT_ANY_THROW(ParseStage(text)) << text;
    }
}

TEST(StageJson, UnplayableRecordsAreNamed) {
    const CellData floor{.Index = {1, 1}};
    // The rocat at (9, 9) stands on no cell, and the first expectation shows that this alone is no
    // fault.
    const auto withBox = [&](Vec2i cell, int count) {
        return StageData{.Cells = {floor}, .Boxes = {{.Cells = {cell}, .Count = count}}, .Rocats = {{.Cell = {9, 9}}}};
    };
    EXPECT_EQ(FindBuildFault(withBox({1, 1}, 1)), std::nullopt);
    EXPECT_EQ(FindBuildFault(withBox({1, 1}, 0)), "box 0 has a count of 0");
    // Cells that the stage does not list are not counted for a box, so this one is left with none.
    EXPECT_EQ(FindBuildFault(withBox({2, 1}, 1)), "box 0 has no cells");
    StageData farBox = withBox({1, 1}, 1);
    farBox.Boxes[0].Index = INT32_MIN;
    EXPECT_EQ(FindBuildFault(farBox), "box -2147483648 has an index out of range");
    // A cell that holds a block is no floor, so a stage of blocks alone counts as empty.
    EXPECT_EQ(FindBuildFault({.Cells = {{.Block = BlockData{}}}}), "the stage has no cells");
    EXPECT_EQ(FindBuildFault({.Cells = {floor, floor}}), "cell (1, 1) is listed twice");

    // Walls go up around the floor, one cell further out, so a cell at the end of the numbers would overflow them.
    EXPECT_EQ(FindBuildFault({.Cells = {floor, {.Index = {INT32_MAX, 1}}}}), "cell (2147483647, 1) lies too far out");
    EXPECT_EQ(FindBuildFault({.Cells = {{.Index = {1, -1001}}}}), "cell (1, -1001) lies too far out");
    // Both limits are met exactly: coordinates reach 1000 either way, and -1000 to -901 is 100
    // columns, as 901 to 1000 is 100 rows. The next two boards span 101 cells, 1 to 101 and -99 to
    // 1.
    EXPECT_EQ(FindBuildFault({.Cells = {{.Index = {-1000, 1000}}, {.Index = {-901, 901}}}}), std::nullopt);
    EXPECT_EQ(FindBuildFault({.Cells = {floor, {.Index = {1, 101}}}}), "the board is more than 100 cells across");
    EXPECT_EQ(FindBuildFault({.Cells = {floor, {.Index = {-99, 1}}}}), "the board is more than 100 cells across");

    // Each strand of a rope and each cell of a bar has a view of its own.
    EXPECT_EQ(FindBuildFault({.Cells = {floor}, .Ropes = {{.Count = 3}}, .Barricades = {{.Count = 10}}}), std::nullopt);
    EXPECT_EQ(FindBuildFault({.Cells = {floor}, .Ropes = {{.Count = INT32_MAX}}}), "a rope has 2147483647 strands");
    EXPECT_EQ(FindBuildFault({.Cells = {floor}, .Barricades = {{.Count = 11}}}), "a barricade is 11 cells long");
}

} // namespace
} // namespace wf
