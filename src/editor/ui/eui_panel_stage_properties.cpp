/*
 * Edits the stage's basic values and starts a board, either empty or loaded from a file. Set fills
 * the fields from EditorScene::CurrentStage and picks the buttons that fit, depending on whether a
 * board exists. Generate checks the size, stores the values through ApplyStageData and then asks
 * the scene for the board. Load, Mirror and Virror share LoadFlipped and differ only in the
 * function that turns the stage.
 */
#include "editor/ui/eui_panel_stage_properties.h"

#include "board/board_manager.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "core/scenes/scene_manager_ex.h"
#include "editor/editor_art.h"
#include "editor/editor_scene.h"
#include "editor/files/editor_utilities.h"
#include "editor/files/stage_flips.h"
#include "editor/widgets/eui_widgets.h"
#include "engine/base/log.h"
#include "engine/widgets/controls/dropdown.h"
#include "engine/widgets/controls/input_field.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"

namespace wf {
namespace {

// The flip that changes nothing. It has the signature LoadFlipped expects, so a plain load takes
// the same path as the turned ones.
StageData AsLoaded(const StageData& stage) {
    return stage;
}

} // namespace

void EUI_Panel_StageProperties::Initialize() {
    _fieldIndex = Need<InputField>("fieldIndex");
    _dropdownDifficulty = Need<Dropdown>("dropdownDifficulty");
    _fieldTimeLimit = Need<InputField>("fieldTimeLimit");
    _fieldWidth = Need<InputField>("fieldWidth");
    _fieldHeight = Need<InputField>("fieldHeight");
    _txtTitleBoardInfo = Need("txtTitleBoardInfo");
    _boardInfo = Need("BoardInfo");
    _txtMessage = Need<UI_Text>("txtMessage");
    _btnGenerate = Need<UI_Button>("btnGenerate");
    _btnLoad = Need<UI_Button>("btnLoad");
    _btnNewStage = Need<UI_Button>("btnNewStage");
    _btnMirror = Need<UI_Button>("btnMirror");
    _btnVirror = Need<UI_Button>("btnVirror");
    _btnGenerate->SetEvent(this, &EUI_Panel_StageProperties::OnButtonGenerate);
    _btnLoad->SetEvent(this, [this] { LoadFlipped(AsLoaded); });
    _btnMirror->SetEvent(this, [this] { LoadFlipped(StageFlips::MirrorStage); });
    _btnVirror->SetEvent(this, [this] { LoadFlipped(StageFlips::VirrorStage); });
    _btnNewStage->SetEvent(this, [] { Main::Scene().Reload(); });
    _fieldWidth->Placeholder().SetText(Main::Locale().Get("Editor", EditorArt::kWidth));
    _fieldHeight->Placeholder().SetText(Main::Locale().Get("Editor", EditorArt::kHeight));
}

void EUI_Panel_StageProperties::Set(bool openBoardInfo) {
    _scene = EditorScene::Current();
    SetStageProperties();
    // The size is not kept from last time: both fields start empty and show their placeholders.
    _fieldWidth->SetTextSilently("");
    _fieldHeight->SetTextSilently("");
    _txtMessage->SetText("");
    OpenBoardInfo(openBoardInfo);
    EditorScene::SetEditorState(EditorState::StageProperties);
    // Loading is offered only while there is no board; after that New stage takes its place and
    // reloads the scene.
    const bool hasBoard = Main::Board().Current() != nullptr;
    _btnLoad->SetShown(!hasBoard);
    _btnMirror->SetShown(!hasBoard);
    _btnVirror->SetShown(!hasBoard);
    _btnNewStage->SetShown(hasBoard);
    _fieldIndex->Focus();
}

void EUI_Panel_StageProperties::SetStageProperties() {
    const StageData& stage = *EditorScene::CurrentStage;
    _fieldIndex->SetTextSilently(std::to_string(stage.Index));
    _fieldTimeLimit->SetTextSilently(std::to_string(stage.TimeLimit));
    std::vector<std::string> names;
    for (const Difficulty difficulty : EnumValues<Difficulty>())
        names.emplace_back(NameOf(difficulty));
    // The options must be there before the value is set. The value is the enum's number used as a
    // position in the list, and ApplyStageData casts it back, so the names have to stand in the
    // order of the numbers, from 0.
    _dropdownDifficulty->SetOptions(std::move(names));
    _dropdownDifficulty->SetValueSilently(static_cast<int>(stage.Difficulty));
}

void EUI_Panel_StageProperties::OpenBoardInfo(bool open) {
    _txtTitleBoardInfo->SetActive(open);
    _boardInfo->SetActive(open);
    _btnGenerate->SetShown(open);
}

// The values are stored one by one: with "abc" as index and "90" as time limit, the index stays
// and the limit becomes 90. Any whole number is accepted, and the panel closes either way.
void EUI_Panel_StageProperties::ApplyStageData() {
    StageData& stage = *EditorScene::CurrentStage;
    if (const std::optional<int> index = ParseInt(_fieldIndex->Text()))
        stage.Index = *index;
    else
        Log::Error("Stage의 Index는 반드시 숫자여야 합니다.");
    stage.Difficulty = static_cast<Difficulty>(_dropdownDifficulty->Value());
    if (const std::optional<int> timeLimit = ParseInt(_fieldTimeLimit->Text()))
        stage.TimeLimit = *timeLimit;
    else
        Log::Error("Stage의 TimeLimit는 반드시 숫자여야 합니다.");
    Close();
}

void EUI_Panel_StageProperties::OnButtonGenerate() {
    const std::optional<int> width = ParseInt(_fieldWidth->Text());
    // The size is checked before ApplyStageData, since that would close the panel. A width of 0,
    // or an empty height, stores nothing and shows the message.
    const std::optional<int> height = ParseInt(_fieldHeight->Text());
    // A board needs at least one cell; the panel stays for another try.
    if (!width || !height || *width < 1 || *height < 1) {
        Log::Error("[Editor] The board's width and height must be whole numbers of 1 or more.");
        _txtMessage->SetText(Main::Locale().Get("Editor", EditorArt::kBadBoardSize));
        return;
    }
    ApplyStageData();
    if (_scene)
        _scene->GenerateNewEmptyBoard(*width, *height);
}

void EUI_Panel_StageProperties::LoadFlipped(StageData (*flip)(const StageData&)) {
    EditorUtilities::Load([this, flip](std::shared_ptr<StageData> stage) {
        // The scene is looked up when the callback runs, not taken from _scene. The flip yields a
        // new StageData, and the board is built from that. If there is no scene or the board
        // cannot be built, false goes back to Load and the panel stays open.
        EditorScene* scene = EditorScene::Current();
        if (!scene || !scene->GenerateLoadedBoard(std::make_shared<StageData>(flip(*stage))))
            return false;
        Close();
        return true;
    });
}

} // namespace wf
