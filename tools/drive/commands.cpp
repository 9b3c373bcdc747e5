/*
 * Turns one line of text into one action on the driver or the game, and into one JSON answer.
 * Execute takes the first word, finds it in a table of verbs and runs the matching Command method,
 * which reads its arguments from the shared Words and adds its results to the shared answer. A
 * refusal anywhere on the way is an exception, which Execute turns into an answer with the error
 * text. No state is kept here from one line to the next.
 */
#include "drive/commands.h"

#include "drive/inspection.h"
#include "drive/words.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/runtime/runtime.h"
#include "platform/clock.h"
#include "platform/services/call_log.h"
#include "platform/settings.h"
#include "save/pref_tools.h"
#include "ui/screens/screens.h"

namespace wf {
namespace {

/// One command being carried out. Each reads all its arguments before it acts, so that a refusal changes nothing.
struct Command {
    Driver& driver;
    // Holds views into the line given to Execute, as do the words taken from it, so that line must
    // outlive the command.
    Words words;
    // Starts as a success. Methods only add keys to it, and an exception discards it whole.
    Json answer{{"ok", true}};

    // Reads a number that must also be the last argument, so "wait 1 2" is refused before any time
    // passes.
    double OnlyNumber(std::string_view what) {
        const double number = words.Number(what);
        words.End();
        return number;
    }

    void Wait() { driver.Wait(OnlyNumber("SECONDS")); }
    void Clock() { WallClock::Advance(OnlyNumber("SECONDS")); }

    void Tap() {
        const std::optional<std::string> hit = driver.Tap(words.Rest("NODE"));
        // Null when nothing took the tap, so that the key is there in either case.
        answer["hit"] = hit ? Json(*hit) : Json();
    }
    void Press() {
        const Vec2 pixel = words.Pixel();
        // The button may be left out. Rest takes all that remains, so surplus words become part of
        // the name and no End is needed.
        const std::string_view name = words.IsEmpty() ? "left" : words.Rest("the button");
        const std::optional<PointerButton> button = ParseLowerCase<PointerButton>(name);
        if (!button)
            Refuse("the button is left, right or middle, not '{}'", name);
        driver.Press(pixel, *button);
    }
    void Move() {
        const Vec2 pixel = words.Pixel();
        words.End();
        driver.Move(pixel);
    }
    void Release() { driver.Release(); }
    void Wheel() { driver.Wheel(static_cast<float>(OnlyNumber("NOTCHES"))); }
    void Drag() {
        std::vector<Vec2> points;
        // Reads points until the line runs out. With none, the empty list goes on to Driver::Drag,
        // which refuses it.
        while (!words.IsEmpty())
            points.push_back(words.BoardPoint());
        driver.Drag(points);
    }
    void Type() { driver.Type(std::string(words.Rest("TEXT"))); }
    void Key() { driver.Key(words.Rest("NAME")); }

    void Focus() {
        const std::string_view word = words.Word("on or off");
        words.End();
        if (word != "on" && word != "off")
            Refuse("the focus is on or off, not '{}'", word);
        Runtime::SetFocus(word == "on");
    }
    void Minimize() { Runtime::SetMinimized(true); }

    void Get() {
        const std::string_view path = words.Word("Record.Property");
        words.End();
        answer["value"] = PrefTools::Get(path);
    }
    void Set() {
        const std::string_view path = words.Word("Record.Property");
        PrefTools::Set(path, words.RestAsJson());
        // Reads the property back, so the answer shows what the game now holds and not merely what
        // was sent.
        answer["value"] = PrefTools::Get(path);
    }
    void Setting() {
        const std::string_view key = words.Word("KEY");
        // With the key alone this only reads. With JSON after it the setting is written first, and
        // the answer is the value afterwards.
        if (!words.IsEmpty())
            Settings::SetJson(key, words.RestAsJson());
        answer["value"] = Settings::GetJson(key);
    }
    void Service() {
        const std::string_view name = words.Word("NAME");
        const std::string_view mode = words.Word("MODE");
        // The delay is optional and 0 without one, as in "service store ok". When present it must
        // be the last word.
        SetService(name, mode, words.IsEmpty() ? 0 : static_cast<float>(OnlyNumber("DELAY")));
    }

    void State() { answer.update(DescribeState()); }
    void Ui() { answer["nodes"] = DescribeWidgets(); }
    void Calls() { answer["calls"] = CallLog::Take(); }
    void Problems() { answer["problems"] = Log::TakeProblems(); }
    void Solution() { answer["commands"] = driver.Solution(); }
    void ListScreens() {
        // The reference points into the answer, so the loop fills the array in place.
        Json& names = answer["screens"] = Json::array();
        for (const Screens::Entry& screen : Screens::All())
            names.push_back(screen.name);
    }
    void Open() {
        const std::string_view name = words.Word("NAME");
        words.End();
        if (!Screens::OpenSample(name))
            Refuse("no screen '{}'", name);
        answer["screens"] = OpenScreenNames();
    }
    void Shot() { driver.Shot(std::string(words.Rest("FILE"))); }
};

struct Verb {
    std::string_view name;
    void (Command::*run)();
    // When false, Execute itself refuses surplus words. When true, the method has to account for
    // all that follows the verb.
    bool takesArguments = true;
};

constexpr Verb kVerbs[] = {
    {"wait", &Command::Wait},
    {"tap", &Command::Tap},
    {"press", &Command::Press},
    {"move", &Command::Move},
    {"release", &Command::Release, false},
    {"wheel", &Command::Wheel},
    {"drag", &Command::Drag},
    {"type", &Command::Type},
    {"key", &Command::Key},
    {"focus", &Command::Focus},
    {"minimize", &Command::Minimize, false},
    {"clock", &Command::Clock},
    {"state", &Command::State, false},
    {"ui", &Command::Ui, false},
    {"get", &Command::Get},
    {"set", &Command::Set},
    {"setting", &Command::Setting},
    {"service", &Command::Service},
    {"calls", &Command::Calls, false},
    {"problems", &Command::Problems, false},
    {"solution", &Command::Solution, false},
    {"screens", &Command::ListScreens, false},
    {"open", &Command::Open},
    {"shot", &Command::Shot},
};

} // namespace

// The try covers the whole body, so a bad command, a refused argument and an exception from a game
// frame alike become an answer, and the caller can go on to the next line. An empty line is
// answered with an error too, as the command is missing.
Json Execute(Driver& driver, std::string_view line) try {
    Command command{driver, Words(line)};
    const std::string_view name = command.words.Word("the command");
    const Verb* verb = std::ranges::find(kVerbs, name, &Verb::name);
    if (verb == std::end(kVerbs))
        Refuse("no command '{}'", name);
    // Checked before the method runs, so that "release now" is refused with nothing released.
    if (!verb->takesArguments)
        command.words.End();
    (command.*verb->run)();
    return std::move(command.answer);
} catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
}

} // namespace wf
