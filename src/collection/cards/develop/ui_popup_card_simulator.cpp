/*
 * Lets a developer enter pack counts, run the simulation on the loaded second season database and
 * read or copy the outcome. Set fills the inputs with the defaults, and OnRun turns them into
 * settings, runs the engine and writes the milestones, the interval table and the text to copy.
 * The milestones sum up all the runs, while the table and the copied text show the last run alone.
 * Every widget is optional, so a layout that lacks some still works with the defaults in their
 * place.
 */
#include "collection/cards/develop/ui_popup_card_simulator.h"

#include "collection/cards/card_manager.h"
#include "collection/cards/develop/card_simulation_engine.h"
#include "core/main.h"
#include "core/text.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/widgets/controls/input_field.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"
#include "ui/base/ui_toggle.h"

#include <chrono>

namespace wf {
namespace {

// Set shows these values and ReadSettings falls back on them, so an unreadable field gives the
// number the popup first showed.
const CardSimulationSettings kDefaults;

// The label is padded to 13 characters to line up the colons: "Pool1 100%" gets three spaces and
// "Pool2 Unlock" one. Without statistics no run reached the milestone, and the line shows the
// cycle cap instead. The run count is the number asked for, while the figures come from the runs
// that got there.
std::string StatsLine(std::string_view label, const std::optional<CardSimulationStats>& stats, int runs, int cap) {
    if (!stats)
        return fmt::format("  {:<13}: 미도달 ({} runs, cap={})", label, runs, cap);
    return fmt::format("  {:<13}: avg={:.1f}  min={}  max={}  ({} runs)", label, stats->Average, stats->Min, stats->Max,
                       runs);
}

} // namespace

// Find may leave a pointer null, so each later use has to test it. The close button is only looked
// up here; OnOpenComplete gives it its action.
void UI_Popup_CardSimulator::Initialize() {
    _btnClose = Find<UI_Button>("btnClose");
    _btnRun = Find<UI_Button>("btnRun");
    _btnCopy = Find<UI_Button>("btnCopy");
    _btnClear = Find<UI_Button>("btnClear");
    _inBrown = Find<InputField>("inBrown");
    _inBlue = Find<InputField>("inBlue");
    _inGreen = Find<InputField>("inGreen");
    _inPink = Find<InputField>("inPink");
    _inNavy = Find<InputField>("inNavy");
    _inCycleCount = Find<InputField>("inCycleCount");
    _inIntervalSize = Find<InputField>("inIntervalSize");
    _inRunCount = Find<InputField>("inRunCount");
    _inSeed = Find<InputField>("inSeed");
    _togglePinkPity = Find<UI_Toggle>("togglePinkPity");
    _toggleStartPool2 = Find<UI_Toggle>("toggleStartPool2");
    _txtMilestones = Find<UI_Text>("txtMilestones");
    _txtIntervalTable = Find<UI_Text>("txtIntervalTable");
    if (_btnRun)
        _btnRun->SetEvent(this, &UI_Popup_CardSimulator::OnRun);
    if (_btnCopy)
        _btnCopy->SetEvent(this, &UI_Popup_CardSimulator::OnCopy);
    if (_btnClear)
        _btnClear->SetEvent(this, &UI_Popup_CardSimulator::OnClear);
}

// Puts the popup back to its first state, whatever was typed or run before. Dropping the stored
// text makes the copy button do nothing until the next run.
void UI_Popup_CardSimulator::Set() {
    Write(_inBrown, kDefaults.BrownPerCycle);
    Write(_inBlue, kDefaults.BluePerCycle);
    Write(_inGreen, kDefaults.GreenPerCycle);
    Write(_inPink, kDefaults.PinkPerCycle);
    Write(_inNavy, kDefaults.NavyPerCycle);
    Write(_inCycleCount, kDefaults.CycleCount);
    Write(_inIntervalSize, kDefaults.IntervalSize);
    Write(_inRunCount, kDefaults.RunCount);
    Write(_inSeed, kDefaults.Seed);
    if (_togglePinkPity)
        _togglePinkPity->Set(true);
    if (_toggleStartPool2)
        _toggleStartPool2->Set(false);
    Write(_txtMilestones, "실행 버튼을 누르세요.");
    Write(_txtIntervalTable, "");
    _lastCsv.reset();
}

void UI_Popup_CardSimulator::OnOpenComplete() {
    // Bound once the opening is complete, so an earlier press does not reach Close through this
    // button.
    if (_btnClose)
        _btnClose->SetEvent(this, &UI_Popup_CardSimulator::Close);
}

// The fallback serves both a missing field and text that ParseInt finds no number in. A number
// that is out of range passes through, and ReadSettings limits it.
int UI_Popup_CardSimulator::ReadInt(const InputField* field, int fallback) {
    return field ? ParseInt(field->Text()).value_or(fallback) : fallback;
}

void UI_Popup_CardSimulator::Write(InputField* field, int value) {
    if (field)
        field->SetTextSilently(std::to_string(value));
}

void UI_Popup_CardSimulator::Write(UI_Text* text, std::string_view value) {
    if (text)
        text->SetText(value);
}

// Numbers that are too low are raised to the limit and not replaced by the default: -5 cycles
// become 1, not 100. A pack count may be 0, which leaves that colour out, but cycles, interval and
// runs need at least 1. There is no upper limit, and the seed is taken as typed, negative or not.
CardSimulationSettings UI_Popup_CardSimulator::ReadSettings() const {
    CardSimulationSettings s;
    s.BrownPerCycle = std::max(0, ReadInt(_inBrown, kDefaults.BrownPerCycle));
    s.BluePerCycle = std::max(0, ReadInt(_inBlue, kDefaults.BluePerCycle));
    s.GreenPerCycle = std::max(0, ReadInt(_inGreen, kDefaults.GreenPerCycle));
    s.PinkPerCycle = std::max(0, ReadInt(_inPink, kDefaults.PinkPerCycle));
    s.NavyPerCycle = std::max(0, ReadInt(_inNavy, kDefaults.NavyPerCycle));
    s.CycleCount = std::max(1, ReadInt(_inCycleCount, kDefaults.CycleCount));
    s.IntervalSize = std::max(1, ReadInt(_inIntervalSize, kDefaults.IntervalSize));
    s.RunCount = std::max(1, ReadInt(_inRunCount, kDefaults.RunCount));
    s.Seed = ReadInt(_inSeed, kDefaults.Seed);
    // A missing toggle means the same as the struct's defaults: pity on, and a start in the first
    // pool.
    s.UsePinkPity = !_togglePinkPity || _togglePinkPity->IsOn();
    s.StartPool = _toggleStartPool2 && _toggleStartPool2->IsOn() ? 2 : 1;
    return s;
}

void UI_Popup_CardSimulator::OnRun() {
    const CardDatabaseV2* database = Main::Card().GetCardDatabaseV2();
    // Returns before anything is run, so the table and the copy text of an earlier run stay.
    if (!database) {
        Write(_txtMilestones, "[오류] CardDatabaseV2가 로드되지 않았습니다.");
        return;
    }
    // Read once, so the report below names the very settings that were used.
    const CardSimulationSettings s = ReadSettings();
    // The developer wants to know how long it took on the device, so this is the real clock.
    const auto start = std::chrono::steady_clock::now();
    // The whole simulation runs inside this call and the popup does not respond until it returns,
    // so large cycle and run counts hold up the screen. The engine refers to the database without
    // copying it and lives for this statement only.
    const CardSimulationResult result = CardSimulationEngine(*database).Run(s);
    const double elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Write(_txtMilestones, MilestonesText(s, result, elapsed));
    Write(_txtIntervalTable, IntervalTable(result, s.IntervalSize));
    // Becomes empty when the result holds no last run, which turns OnCopy into a no-op.
    _lastCsv = Csv(result);
}

void UI_Popup_CardSimulator::OnCopy() {
    if (!_lastCsv)
        return;
    Input::SetClipboard(*_lastCsv);
    Log::Info("[CardSimulator] The table of the last run is on the clipboard.");
}

// Clears the output only. The inputs and toggles keep their values, so the same settings can be
// run again; Set is what restores the defaults.
void UI_Popup_CardSimulator::OnClear() {
    Write(_txtMilestones, "");
    Write(_txtIntervalTable, "");
    _lastCsv.reset();
}

std::string UI_Popup_CardSimulator::MilestonesText(const CardSimulationSettings& s, const CardSimulationResult& result,
                                                   double elapsedMs) {
    // Seed 0 leaves the shared generator unseeded, so there is no number to print that would
    // repeat the run.
    const std::string seed = s.Seed == 0 ? "random" : std::to_string(s.Seed);
    return fmt::format("[Settings] cycles={} / interval={} / runs={} / seed={}\n"
                       "[Packs/Cycle] Brown={} Blue={} Green={} Pink={} Navy={}\n"
                       "[Options] PinkPity={} / StartPool={} / elapsed={:.0f}ms\n"
                       "\n"
                       "=== Milestones (cycles) ===\n"
                       "{}\n{}\n{}",
                       s.CycleCount, s.IntervalSize, s.RunCount, seed, s.BrownPerCycle, s.BluePerCycle, s.GreenPerCycle,
                       s.PinkPerCycle, s.NavyPerCycle, s.UsePinkPity ? "ON" : "OFF", s.StartPool, elapsedMs,
                       StatsLine("Pool1 100%", result.StatsPool1(), s.RunCount, s.CycleCount),
                       StatsLine("Pool2 Unlock", result.StatsPool2Unlock(), s.RunCount, s.CycleCount),
                       StatsLine("Pool2 100%", result.StatsPool2Complete(), s.RunCount, s.CycleCount));
}

std::string UI_Popup_CardSimulator::IntervalTable(const CardSimulationResult& result, int interval) {
    if (!result.LastRun)
        return {};
    std::string table = fmt::format("[Last Run] interval={}\ncyc|P1%|P2%|uni| dup|S5|pack\n"
                                    "---+---+---+---+----+--+----",
                                    interval);
    // The widths match the header's columns, and the percentages are rounded to whole numbers:
    // cycle 10 at 45.6% starts " 10| 46|". A longer value is not cut but pushes the rest of its
    // row to the right.
    for (const CardSimulationSnapshot& shot : result.LastRun->Snapshots)
        table +=
            fmt::format("\n{:>3}|{:>3.0f}|{:>3.0f}|{:>3}|{:>4}|{:>2}|{:>4}", shot.Cycle, shot.Pool1Percent,
                        shot.Pool2Percent, shot.UniqueCount, shot.DupPoints, shot.Star5Owned, shot.TotalPacksOpened);
    return table;
}

// The columns are parted by tabs, and the percentages keep two decimals, so 45.6 is written
// "45.60" where the table on screen shows 46.
std::optional<std::string> UI_Popup_CardSimulator::Csv(const CardSimulationResult& result) {
    if (!result.LastRun)
        return std::nullopt;
    std::string csv = "cycle\tP1%\tP2%\tunique\tdup\tstar5\tpacks\n";
    for (const CardSimulationSnapshot& shot : result.LastRun->Snapshots)
        csv += fmt::format("{}\t{:.2f}\t{:.2f}\t{}\t{}\t{}\t{}\n", shot.Cycle, shot.Pool1Percent, shot.Pool2Percent,
                           shot.UniqueCount, shot.DupPoints, shot.Star5Owned, shot.TotalPacksOpened);
    return csv;
}

} // namespace wf
