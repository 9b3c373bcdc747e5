/*
 * Turns stages into files and back. SaveStages passes each stage through ToRecord and StageToJson
 * into its own compact JSON file, and gathers the solutions in one text file for the whole folder.
 * LoadStages goes the other way and joins the two by stage number, since the record carries no
 * solution. WriteSolution and ReadSolution have to agree on the notation, so a change to one needs
 * its counterpart in the other.
 */
#include "stagegen/files/stage_folder.h"

#include <filesystem>

#include "core/stage/stage_json.h"
#include "engine/base/json.h"
#include "stagegen/files/stage_record.h"
#include "stagegen/files/text_file.h"

namespace wf::stagegen {
namespace {

std::string StagePath(const std::string& folder, int number) {
    return fmt::format("{}/Stage{}.json", folder, number);
}

std::string SolutionsPath(const std::string& folder) {
    return folder + "/solutions.txt";
}

/// Leaves out empty lists and plain floor's colour, which a reader fills in.
Json Compact(const Json& json) {
    if (!json.is_structured())
        return json;
    Json compact(json.type());
    // Only object entries are dropped; array elements all stay, so their positions hold. Emptiness
    // is judged before the recursion, so an object that loses all its entries remains as an empty
    // object.
    for (const auto& [name, value] : json.items()) {
        if (json.is_array())
            compact.push_back(Compact(value));
        else if (!value.empty() && !(name == "ColorPath" && value == static_cast<int>(ColorType::None)))
            compact[name] = Compact(value);
    }
    return compact;
}

std::string WriteSolution(const std::vector<Drag>& drags) {
    std::string text;
    const auto addPoint = [&](int cell) { text += fmt::format(" {},{}", PositionOf(cell).x, PositionOf(cell).y); };
    for (const Drag& drag : drags) {
        text += text.empty() ? "drag" : "; drag";
        int cell = drag.From;
        Direction heading = Direction::None;
        for (Direction step : drag.Steps) {
            // A point is due only where the direction changes, before the cell moves on. Starting
            // from None makes the first step count as a turn, which writes the starting cell: from
            // 1,2, three steps Top and two Right give 1,2 1,5 3,5.
            if (std::exchange(heading, step) != step)
                addPoint(cell);
            cell += StepOf(step);
        }
        addPoint(cell);
        if (drag.WaitTenths > 0)
            text += fmt::format("; wait {}.{}", drag.WaitTenths / 10, drag.WaitTenths % 10);
    }
    return text;
}

Vec2i ReadPoint(const std::string& word) {
    return {std::stoi(word), std::stoi(word.substr(word.find(',') + 1))};
}

Drag ReadDrag(const std::vector<std::string>& words) {
    Vec2i at = ReadPoint(words.at(1));
    Drag drag{CellAt(at)};
    for (const std::string& word : std::span(words).subspan(2)) {
        const Vec2i way = ReadPoint(word) - at;
        if (way.x != 0 && way.y != 0)
            throw std::runtime_error("a stored drag runs aslant to " + word);
        // One of the two distances is zero here, so just one of these inserts adds steps: from 1,2
        // to 1,5 adds Top three times.
        drag.Steps.insert(drag.Steps.end(), std::abs(way.x), way.x > 0 ? Direction::Right : Direction::Left);
        drag.Steps.insert(drag.Steps.end(), std::abs(way.y), way.y > 0 ? Direction::Top : Direction::Bottom);
        at += way;
    }
    return drag;
}

// A wait adds to the drag before it, and one that comes before the first drag is ignored.
std::vector<Drag> ReadSolution(const std::string& text) {
    std::vector<Drag> drags;
    for (const std::string& command : Split(text, ';')) {
        const std::vector<std::string> words = Split(command, ' ');
        if (words.at(0) == "drag")
            drags.push_back(ReadDrag(words));
        else if (!drags.empty())
            drags.back().WaitTenths += static_cast<int>(std::lround(10 * std::stod(words.at(1))));
    }
    return drags;
}

} // namespace

void SaveStages(const std::string& folder, std::span<const Stage> stages) {
    std::filesystem::create_directories(folder);
    std::map<int, std::string> solutions;
    // The old solutions are read first because the file is rewritten whole below.
    if (std::filesystem::exists(SolutionsPath(folder)))
        solutions = ReadNumberedLines(SolutionsPath(folder));
    for (const Stage& stage : stages) {
        WriteText(StagePath(folder, stage.Number), Compact(StageToJson(ToRecord(stage))).dump() + '\n');
        solutions[stage.Number] = WriteSolution(stage.Solution);
    }
    std::string text;
    for (const auto& [number, solution] : solutions)
        text += fmt::format("{}: {}\n", number, solution);
    WriteText(SolutionsPath(folder), text);
}

std::vector<Stage> LoadStages(const std::string& folder, std::span<const int> numbers) {
    std::map<int, std::string> solutions = ReadNumberedLines(SolutionsPath(folder));
    std::vector<Stage> stages;
    for (int number : numbers) {
        stages.push_back(FromRecord(ParseStage(ReadText(StagePath(folder, number)))));
        if (stages.back().Number != number)
            throw std::runtime_error(StagePath(folder, number) + " holds another stage's number");
        // A stage without a line gets an empty string from the map, and so an empty solution
        // instead of an error.
        stages.back().Solution = ReadSolution(solutions[number]);
    }
    return stages;
}

} // namespace wf::stagegen
