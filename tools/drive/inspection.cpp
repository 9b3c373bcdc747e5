/*
 * Looks into the running game and describes it as JSON or plain values, without running a frame.
 * Widgets are listed afresh for each request, then searched by name or turned into nodes. The
 * state is gathered from the scene, the stage, the open screens and the timer, with null for what
 * is not there at the moment. Stored solutions are read from a text asset, and service behaviour
 * is passed on once its mode and delay are checked.
 */
#include "drive/inspection.h"

#include "board/board_manager.h"
#include "core/main.h"
#include "core/stage/stage_json.h"
#include "core/stage/stage_state.h"
#include "core/time/time_manager.h"
#include "drive/words.h"
#include "engine/base/asset_files.h"
#include "engine/base/json.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "platform/files.h"
#include "platform/services/services.h"
#include "ui/screens/ui_manager.h"

#include <fmt/format.h>

#include <sstream>

namespace wf {
namespace {

// The added slashes make only whole names match: "Button" finds "Menu/Button" but not
// "Menu/PlayButton". The first test is cheap and spares building a path for most nodes that cannot
// match.
bool IsNamed(const Node& node, std::string_view nameOrPath) {
    return nameOrPath.ends_with(node.Name()) && ('/' + node.Path()).ends_with(fmt::format("/{}", nameOrPath));
}

Json LiveStage() {
    if (!Main::Board().Current())
        return nullptr;
    StageData stage = Main::Board().GetStageData();
    // The board supplies the layout as it is now, while these three values come from the stage
    // being played, if there is one.
    if (const StageData* played = StageState::CurrentStage.get()) {
        stage.Index = played->Index;
        stage.Difficulty = played->Difficulty;
        stage.TimeLimit = played->TimeLimit;
    }
    return StageToJson(stage);
}

Json Describe(const WidgetInfo& widget) {
    const Vec2i topLeft = glm::round(Screen::ToWindow(widget.rect.At({0, 1})));
    // Both corners are rounded before subtracting, so widgets that share an edge still meet. Edges
    // at 10.4 and 20.6 become 10 and 21, a width of 11.
    const Vec2i size = Vec2i(glm::round(Screen::ToWindow(widget.rect.At({1, 0})))) - topLeft;
    Json node{{"path", widget.node->Path()}, {"rect", {topLeft.x, topLeft.y, size.x, size.y}}};
    // This key and those below are written only where they apply, so a missing one means none or
    // no.
    if (widget.text)
        node["text"] = *widget.text;
    if (!widget.sprite.empty())
        node["sprite"] = widget.sprite;
    if (widget.takesTaps)
        node["button"] = true;
    if (widget.overflows)
        node["overflow"] = true;
    return node;
}

} // namespace

std::optional<WidgetInfo> FindWidget(std::string_view nameOrPath) {
    const std::vector<WidgetInfo> widgets = ListWidgets();
    // Searches from the back, since the list has the topmost widgets last.
    const auto found = std::find_if(widgets.rbegin(), widgets.rend(),
                                    [&](const WidgetInfo& widget) { return IsNamed(*widget.node, nameOrPath); });
    return found != widgets.rend() ? std::optional(*found) : std::nullopt;
}

std::vector<std::string> OpenScreenNames() {
    std::vector<std::string> names;
    for (const UI_Screen* screen : Main::UI().OpenScreens())
        names.emplace_back(screen->GetNode().Name());
    return names;
}

Json DescribeState() {
    const NyoTimer* timer = Main::Time()[TimerKey::GameTime];
    return {{"scene", World::ActiveScene().Name()},
            {"state", NameOf(StageState::State())},
            {"screens", OpenScreenNames()},
            {"time_left", timer ? Json(std::max(timer->Current(), 0.0f)) : Json()},
            {"stage", LiveStage()}};
}

Json DescribeWidgets() {
    Json nodes = Json::array();
    for (const WidgetInfo& widget : ListWidgets())
        nodes.push_back(Describe(widget));
    return nodes;
}

std::vector<std::string> StoredSolution(const std::string& stagesDir) {
    if (!StageState::CurrentStage)
        Refuse("no stage is being played");
    const int index = StageState::CurrentStage->Index;
    // A file of this stage's number in the folder replaces the shipped stage, whose solution need
    // not fit it.
    if (!stagesDir.empty() && Files::Exists(Files::Join(stagesDir, fmt::format("Stage{}.json", index))))
        Refuse("stage {} is not the shipped one", index);
    // A line a stage: "12: drag 1,2 1,5; wait 0.7"
    const std::string label = fmt::format("{}:", index);
    // A missing asset reads as empty text and so ends in the refusal below.
    std::istringstream lines(ReadAssetFile(AssetPath("stages/solutions.txt")).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        // The colon in the label keeps stage 1 from matching the line of stage 12.
        if (!line.starts_with(label))
            continue;
        std::vector<std::string> commands;
        std::istringstream steps(line.substr(label.size()));
        // Blanks before each step are skipped, so the line shown above yields "drag 1,2 1,5" and
        // "wait 0.7". A closing semicolon adds no empty command.
        for (std::string command; std::getline(steps >> std::ws, command, ';');)
            commands.push_back(command);
        return commands;
    }
    Refuse("stage {} has no stored solution", index);
}

void SetService(std::string_view name, std::string_view mode, float delay) {
    const std::optional<ServiceMode> parsed = ParseLowerCase<ServiceMode>(mode);
    if (!parsed)
        Refuse("the mode is ask, ok, fail or never, not '{}'", mode);
    if (delay < 0)
        Refuse("a delay cannot be negative");
    if (!Services::SetBehaviour(name, {*parsed, delay}))
        Refuse("no service '{}'; there are: {}", name, fmt::join(Services::Names(), ", "));
}

} // namespace wf
