// whiskfall-drive: reads commands from standard input and answers each with a line of JSON. See docs/driver.md.

#include "drive/commands.h"
#include "drive/words.h"
#include "engine/base/json.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

constexpr int kLargestWindowSide = 8192;

wf::Vec2i ParseSize(const std::string& text) {
    wf::Vec2i size(0);
    char extra = 0;
    // The last field catches trailing text: "540x960" fills two fields and passes, "540x960p"
    // fills three and is refused. Five digits at most are read for each side, so no number can
    // overflow an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 || std::min(size.x, size.y) < 1 ||
        std::max(size.x, size.y) > kLargestWindowSide)
        wf::Refuse("'{}' is not a size like 540x960", text);
    return size;
}

void DeclareOptions(CLI::App& cli, wf::DriverOptions& options) {
    cli.add_option("--data-dir", options.dataDir, "Saves, settings and the stand-ins' files (default: temporary)");
    cli.add_option("--now", options.now, "The wall clock at the start")->capture_default_str();
    cli.add_option("--seed", options.seed, "The random seed")->capture_default_str();
    cli.add_option("--lang", options.lang, "The system language")->capture_default_str();
    cli.add_option_function<std::string>(
        "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The window, as in 540x960");
    cli.add_option("--stages", options.stages, "Stage files that replace the shipped ones")
        ->check(CLI::ExistingDirectory);
    // Each use of the option takes a single value, so several properties need the option several
    // times.
    cli.add_option("--set", options.sets, "Record.Property=JSON, set as the records load")->allow_extra_args(false);
    cli.add_option("--service", options.services, "NAME=MODE [DELAY], set before start-up")->allow_extra_args(false);
    cli.add_flag("--editor", options.editor, "Start in the level editor");
}

void Serve(wf::Driver& driver) {
    for (std::string line; std::getline(std::cin, line);) {
        // Lines that end in CR LF keep the CR after getline, and it would otherwise become part of
        // the last argument.
        if (line.ends_with('\r'))
            line.pop_back();
        // The endl flushes, so a script that waits for the answer before sending more is not left
        // hanging. Bytes that are not valid UTF-8 are replaced, as dump would otherwise throw on
        // them.
        std::cout << wf::Execute(driver, line).dump(-1, ' ', false, wf::Json::error_handler_t::replace) << std::endl;
    }
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli("Whiskfall, played by a script: one command a line in, one line of JSON out.");
    wf::DriverOptions options;
    DeclareOptions(cli, options);
    try {
        cli.parse(argc, argv);
        // Lives inside the try, so a refused option ends in the message below. It is destroyed on
        // leaving the block, which lets the game save before the process ends.
        wf::Driver driver(options);
        Serve(driver);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        // CLI11 reports a request for help as an exception. It derives from std::exception as
        // well, so this handler has to come first.
        return cli.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "whiskfall-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
