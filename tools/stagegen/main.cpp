// whiskfall-stagegen: makes the game's stages and their solutions, checks them, and draws them. See docs/stages.md.
#include <CLI/CLI.hpp>

#include <atomic>
#include <future>
#include <thread>

#include "stagegen/files/hand_laid.h"
#include "stagegen/files/stage_folder.h"
#include "stagegen/files/text_file.h"
#include "stagegen/generate/dice.h"
#include "stagegen/generate/generator.h"
#include "stagegen/review/audit.h"
#include "stagegen/review/contact_sheet.h"
#include "stagegen/review/figures.h"

namespace wf::stagegen {
namespace {

struct Options {
    std::string Project = ".";
    std::string Folder;
    std::vector<std::string> Ranges;
    uint64_t Seed = 1;
    // hardware_concurrency may return 0 when it cannot tell, and with no workers no stage would be
    // made.
    unsigned Threads = std::max(1u, std::thread::hardware_concurrency());
    std::string Picture = "sheet.svg";

    std::string StageFolder() const { return Folder.empty() ? Project + "/assets/stages" : Folder; }
    Shapes LoadShapes() const { return Shapes(Project + "/assets/data/BoxKatachiData.json"); }

    /// "7" or "30-60" each; every stage when there are none.
    std::vector<int> Numbers() const {
        std::vector<int> numbers;
        for (const std::string& range : Ranges.empty() ? std::vector{fmt::format("1-{}", kStageCount)} : Ranges) {
            const int first = std::atoi(range.c_str());
            // Without a dash, find gives npos and npos + 1 wraps to 0, so "7" is read whole and
            // becomes 7 to 7.
            const int last = std::atoi(range.substr(range.find('-') + 1).c_str());
            if (first < 1 || last < first || last > kStageCount)
                throw std::runtime_error(fmt::format("\"{}\" is no range of stages from 1 to {}", range, kStageCount));
            // Ranges that overlap give a stage more than once: 1-3 and 2 yield 1, 2, 3, 2.
            for (int number = first; number <= last; ++number)
                numbers.push_back(number);
        }
        return numbers;
    }
};

// Goes on after a fault, so that one run prints the faults of every stage.
bool AreSound(std::span<const Stage> stages, const Shapes& shapes) {
    bool areSound = true;
    for (const Stage& stage : stages) {
        for (const std::string& fault : Audit(stage, shapes)) {
            fmt::print(stderr, "{}\n", fault);
            areSound = false;
        }
    }
    return areSound;
}

// Hands the next index to whichever thread is free, so that one slow item does not hold up a fixed
// share of the others. The work runs on several threads at once and must write only to what
// belongs to its index. An exception ends its own worker while the others carry on with the rest,
// and get rethrows it here.
void InParallel(size_t count, unsigned threads, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // Declared after the counter, so that when get throws, the futures are destroyed first and
    // wait for their threads while the counter still exists.
    std::vector<std::future<void>> workers;
    for (unsigned thread = 0; thread < threads; ++thread) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (size_t i = next++; i < count; i = next++)
                work(i);
        }));
    }
    for (std::future<void>& worker : workers)
        worker.get();
}

bool RunGenerate(const Options& options) {
    const Shapes shapes = options.LoadShapes();
    const auto handLaid = ReadHandLaid(options.Project + "/tools/stagegen/hand_laid.txt");
    const auto salts = ReadNumberedLines(options.Project + "/tools/stagegen/salts.txt");
    const auto recipes = DrawUpCurriculum(options.Seed, handLaid);
    const std::vector<int> numbers = options.Numbers();

    // Sized beforehand, so that each worker writes to its own element and the vector never moves.
    std::vector<Stage> stages(numbers.size());
    InParallel(numbers.size(), options.Threads, [&](size_t i) {
        const int number = numbers[i];
        // The salt fills the upper 32 bits and the stage number the lower, so a new salt redraws
        // that stage alone: salt 2 with stage 7 gives 8589934599.
        const uint64_t salt = salts.contains(number) ? std::stoull(salts.at(number)) : 0;
        stages[i] = handLaid.contains(number)
                        ? handLaid.at(number)
                        : Generate(RandomFor(options.Seed, salt << 32 | number), recipes.at(number), shapes);
    });
    if (!AreSound(stages, shapes))
        return false;
    SaveStages(options.StageFolder(), stages);
    return true;
}

bool RunReport(const Options& options) {
    const std::vector<Stage> stages = LoadStages(options.StageFolder(), options.Numbers());
    // Worked out before the return, so that the figures are printed first and a missed target does
    // not skip the audit.
    const bool meetsTargets = PrintFigures(stages);
    return AreSound(stages, options.LoadShapes()) && meetsTargets;
}

bool RunSheet(const Options& options) {
    WriteText(options.Picture, DrawContactSheet(LoadStages(options.StageFolder(), options.Numbers())));
    return true;
}

} // namespace
} // namespace wf::stagegen

int main(int argc, char** argv) {
    using namespace wf::stagegen;
    Options options;
    CLI::App app("Makes, checks and draws Whiskfall's stages.");
    // Exactly one subcommand is required, so RunSheet is what remains at the end. Fallthrough lets
    // --project and --stages stand after the subcommand too; it is set before the subcommands are
    // added, because they take it over when they are made.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--project", options.Project, "The source tree (default: the present folder)");
    app.add_option("--stages", options.Folder, "The folder of stages (default: the project's assets/stages)");

    CLI::App* generate = app.add_subcommand("generate", "Write stages and their solutions");
    generate->add_option("ranges", options.Ranges, "Such as 412 or 30-60 (default: all)");
    generate->add_option("--seed", options.Seed, "The shipped stages are those of seed 1");
    generate->add_option("--threads", options.Threads, "Changes nothing but the time taken")->check(CLI::Range(1, 256));
    CLI::App* report = app.add_subcommand("report", "Replay every solution on paper, and print the set's figures");
    CLI::App* sheet = app.add_subcommand("sheet", "Draw stages on a contact sheet");
    sheet->add_option("ranges", options.Ranges, "Such as 412 or 30-60")->required();
    sheet->add_option("-o,--output", options.Picture, "The SVG file to write");
    // Returns from main on a bad command line, and also after printing the help.
    CLI11_PARSE(app, argc, argv);

    try {
        return (*generate ? RunGenerate(options) : *report ? RunReport(options) : RunSheet(options)) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
