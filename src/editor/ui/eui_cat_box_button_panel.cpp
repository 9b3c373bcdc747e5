/*
 * Turns presses on the tool bar into the editor's batch mode and current colour, and pending
 * markers into pieces on the board. A tool button runs OnButton, which opens a colour list, swaps
 * a cursor or just toggles the mode; the mode change raises the event on which CommitAll builds
 * what is pending. A press in a colour list goes from the button to its list, which may commit
 * first and then sets the colour. Mode, colour and markers are static state of EditorScene, so the
 * Generate methods need no panel.
 */
#include "editor/ui/eui_cat_box_button_panel.h"

#include "board/board.h"
#include "board/board_manager.h"
#include "board/box/box.h"
#include "board/box/box_manager.h"
#include "board/cell/cell.h"
#include "board/obstacles/arrow_craft.h"
#include "board/obstacles/rocat.h"
#include "board/obstacles/scratcher.h"
#include "board/piece_view.h"
#include "core/main.h"
#include "core/objects/object_manager.h"
#include "editor/editor_art.h"
#include "editor/editor_scene.h"
#include "editor/markers/editor_markers.h"
#include "engine/widgets/image.h"
#include "gimmicks/rope/rope.h"
#include "ui/base/ui_toggle.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

// The tool bar marks its chosen button with this tint; the colour lists instead dim the buttons
// that are not chosen.
constexpr Color kChosenTint{0, 1, 1, 1};
constexpr float kUnchosenAlpha = 0.375f;

/// The tools in the order of their values, by the names of their buttons.
constexpr std::array<std::string_view, 12> kToolButtons{
    "btnCatEdit",       "btnBoxEdit",  "btnBlockEdit",      "btnScratcherEdit", "btnArrowCraftEdit", "btnCatGateEdit",
    "btnColorPathEdit", "btnRopeEdit", "btnCatScissorEdit", "btnBarricadeEdit", "btnRocatEdit",      "btnCarrierEdit"};

// Keeps the order and number of the cells. Box and rope data are filled with indexes, not with
// cell pointers.
std::vector<Vec2i> IndexesOf(const std::vector<Cell*>& cells) {
    std::vector<Vec2i> indexes;
    for (const Cell* cell : cells)
        indexes.push_back(cell->Index);
    return indexes;
}

template <class Marker>
void Release(const std::vector<Marker*>& markers) {
    // The pointers are of no use after this, so callers read colour, cells and count first.
    for (Marker* marker : markers)
        Main::Object().Destroy(marker);
}

/// The lowest index from 1 that no box has.
int NextBoxIndex() {
    int highest = 0;
    for (const Box* box : Main::Box().Boxes())
        highest = std::max(highest, box->Index);
    // Gaps are filled first: boxes 1, 2 and 4 give 3. Boxes 1, 2 and 3 leave no gap, so Count() +
    // 1 gives 4. Without boxes the loop is skipped and the result is 1.
    for (int index = 1; index <= highest; ++index) {
        if (!Main::Box()[index])
            return index;
    }
    return Main::Box().Count() + 1;
}

} // namespace

void EUI_ColorBatchButton::Initialize() {
    UI_Button::Initialize();
    // The handler reads _list when pressed, not now, so Set may supply it after Initialize but
    // must do so before the first press.
    SetEvent(this, [this] { _list->OnButtonColor(*this); });
}

void EUI_ColorBatchButton::Set(EUI_ColorBatchList* list, ColorType color) {
    GetNode().SetScale(1);
    GetNode().SetName(fmt::format("btn{}", color));
    _list = list;
    _color = color;
    SetChosen(false);
}

void EUI_ColorBatchButton::SetChosen(bool chosen) {
    GetImage().SetColor(Color::White().WithAlpha(chosen ? 1 : kUnchosenAlpha));
}

void EUI_ColorBatchList::Initialize() {
    _buttonParent = Need("List");
}

// Runs each time a list opens and builds its buttons anew. None is chosen then, in keeping with
// the colour that ToggleListTool has just reset to None.
void EUI_ColorBatchList::Set(EUI_CatBoxButtonPanel* panel) {
    _panel = panel;
    Main::UI().DestroyChildren(*_buttonParent);
    // The old buttons are destroyed, so their pointers must go before OnButtonColor walks the
    // vector again.
    _buttons.clear();
    // Counts through the enum values: a colour added between White and Lime gets a button, one
    // added outside them does not.
    for (int color = static_cast<int>(ColorType::White); color <= static_cast<int>(ColorType::Lime); ++color) {
        auto* button = Main::UI().CreateComponent<EUI_ColorBatchButton>(_buttonParent);
        if (!button)
            continue;
        button->Set(this, static_cast<ColorType>(color));
        button->GetImage().SetSprite(SpriteNamed(SpriteKey(static_cast<ColorType>(color))));
        _buttons.push_back(button);
    }
}

void EUI_ColorBatchList::OnButtonColor(EUI_ColorBatchButton& chosen) {
    for (EUI_ColorBatchButton* button : _buttons)
        button->SetChosen(false);
    // For boxes and ropes this commits the pending markers, even when the same colour is picked
    // again, so two boxes of one colour can be marked in turn without a change of tool. The cat
    // and colour path lists commit nothing here.
    if (_panel)
        OnPick(*_panel);
    chosen.SetChosen(true);
    EditorScene::CurrentColor = chosen.Color();
}

std::string EUI_CatBatchList::SpriteKey(ColorType color) const {
    return EditorArt::CatButton(color);
}
std::string EUI_BoxBatchList::SpriteKey(ColorType color) const {
    return EditorArt::BoxButton(color);
}
void EUI_BoxBatchList::OnPick(EUI_CatBoxButtonPanel&) {
    EUI_CatBoxButtonPanel::GenerateNewBlock();
}
std::string EUI_ColorPathBatchList::SpriteKey(ColorType color) const {
    return EditorArt::ColorPathButton(color);
}
std::string EUI_RopeBatchList::SpriteKey(ColorType color) const {
    return EditorArt::RopeButton(color);
}
void EUI_RopeBatchList::OnPick(EUI_CatBoxButtonPanel&) {
    EUI_CatBoxButtonPanel::GenerateNewRope();
}

void EUI_CatBoxButtonPanel::Initialize() {
    // The position in kToolButtons becomes the EditorBatchMode, so table and enum must keep the
    // same order; otherwise a button would start another tool.
    for (size_t tool = 0; tool < kToolButtons.size(); ++tool) {
        _buttons[tool] = Need<UI_Button>(kToolButtons[tool]);
        _buttons[tool]->SetEvent(this, [this, tool] { OnButton(static_cast<EditorBatchMode>(tool)); });
    }
    _tgShowScratcher = Need<UI_Toggle>("tgShowScratcher");
    _tgShowScratcher->OnToggled.Add(this, [](bool isOn) { EditorScene::SetCanEditScratchers(isOn); });
    // Same order as the List enum, whose values index this array.
    _lists = {Need<EUI_CatBatchList>(), Need<EUI_BoxBatchList>(), Need<EUI_ColorPathBatchList>(),
              Need<EUI_RopeBatchList>()};
    // The link between tools and pieces: OnButton and its helpers commit nothing themselves and
    // rely on SetBatchMode to raise this event.
    EditorScene::OnBatchModeChanged.Add(this, [](EditorBatchMode) { CommitAll(); });
}

void EUI_CatBoxButtonPanel::Set() {
    HideLists();
    _tgShowScratcher->Set(EditorScene::CanEditScratchers());
    EditorScene::SetEditorState(EditorState::CatBox);
    // Pieces take the colour held by their markers, not CurrentColor, so a commit set off here
    // does not depend on the reset below.
    EditorScene::SetBatchMode(EditorBatchMode::None);
    EditorScene::CurrentColor = ColorType::None;
    AllButtonReset();
}

void EUI_CatBoxButtonPanel::AllButtonReset() {
    for (UI_Button* button : _buttons)
        button->GetImage().SetColor(Color::White());
}

UI_Button* EUI_CatBoxButtonPanel::ButtonOf(EditorBatchMode mode) const {
    // The index is not checked, so the mode must be one of the twelve tools that have a button.
    return _buttons[static_cast<size_t>(mode)];
}

// Adds the tint only. OnButton has already turned all buttons white, which is why a tool that is
// switched off ends up without one.
void EUI_CatBoxButtonPanel::Choose(EditorBatchMode mode) {
    EditorScene::SetBatchMode(mode);
    ButtonOf(mode)->GetImage().SetColor(kChosenTint);
}

void EUI_CatBoxButtonPanel::ClearAllCursors() {
    if (EditorScene* scene = EditorScene::Current()) {
        scene->RemoveCatGateCursor();
        scene->RemoveCarrierCursor();
    }
}

// With the default of -1 every list is hidden and the result is false. A kept list is left as it
// is, for the caller to act on.
bool EUI_CatBoxButtonPanel::HideLists(int keep) {
    for (int list = 0; list < ListCount; ++list) {
        if (list != keep)
            _lists[list]->SetShown(false);
    }
    return keep >= 0 && _lists[keep]->IsShown();
}

/// The tools with a colour list: a second press closes the list and leaves no tool.
void EUI_CatBoxButtonPanel::ToggleListTool(EditorBatchMode mode, List list, bool resetWhenClosed) {
    // Read before anything is shown: it tells a second press, which closes the list, from a first
    // one, which opens it.
    const bool wasShown = HideLists(list);
    // A list opens with no colour picked.
    EditorScene::CurrentColor = ColorType::None;
    // With resetWhenClosed the mode passes through None on opening too, not just on closing.
    // Colour path and rope do this; cat and box go straight to the new mode.
    if (resetWhenClosed || wasShown)
        EditorScene::SetBatchMode(EditorBatchMode::None);
    if (wasShown) {
        _lists[list]->SetShown(false);
        return;
    }
    Choose(mode);
    _lists[list]->SetShown(true);
    _lists[list]->Set(this);
}

void EUI_CatBoxButtonPanel::ToggleTool(EditorBatchMode mode) {
    EditorScene::CurrentColor = ColorType::None;
    HideLists();
    // These tools have no list whose visibility could tell a second press, so the mode itself is
    // compared.
    if (EditorScene::BatchMode() == mode)
        EditorScene::SetBatchMode(EditorBatchMode::None);
    else
        Choose(mode);
}

void EUI_CatBoxButtonPanel::OnButton(EditorBatchMode mode) {
    AllButtonReset();
    EditorScene* scene = EditorScene::Current();
    switch (mode) {
    case EditorBatchMode::Cat:
        ClearAllCursors();
        ToggleListTool(mode, CatList, false);
        break;
    case EditorBatchMode::Box:
        ToggleListTool(mode, BoxList, false);
        break;
    case EditorBatchMode::ColorPath:
        ToggleListTool(mode, ColorPathList, true);
        break;
    case EditorBatchMode::Rope:
        ToggleListTool(mode, RopeList, true);
        break;
    case EditorBatchMode::Scratcher:
        ToggleTool(mode);
        // ToggleTool may just have switched the tool off, so the mode is read again: choosing the
        // tool turns the scratcher switch on, leaving it does not touch the switch.
        if (EditorScene::BatchMode() == mode && !_tgShowScratcher->IsOn())
            _tgShowScratcher->SetIsOn(true);
        break;
    case EditorBatchMode::CatGate:
    case EditorBatchMode::Carrier: {
        const bool gate = mode == EditorBatchMode::CatGate;
        // Only the gate drops the current colour; the carrier keeps it.
        if (gate)
            EditorScene::CurrentColor = ColorType::None;
        HideLists();
        if (EditorScene::BatchMode() == mode) {
            EditorScene::SetBatchMode(EditorBatchMode::None);
            if (scene)
                gate ? scene->RemoveCatGateCursor() : scene->RemoveCarrierCursor();
        } else {
            // Both cursors go first, so that a change from gate to carrier, or back, leaves just
            // the new one.
            ClearAllCursors();
            Choose(mode);
            if (scene)
                gate ? scene->NewCatGateCursor() : scene->NewCarrierCursor();
        }
        break;
    }
    default:
        ToggleTool(mode);
        break; // block, arrow craft, scissors, barricade, landing block
    }
}

void EUI_CatBoxButtonPanel::CommitAll() {
    GenerateNewBlock();
    GenerateNewScratcher();
    GenerateNewRope();
    GenerateNewArrowCraft();
    GenerateNewRocat();
}

void EUI_CatBoxButtonPanel::GenerateNewBlock() {
    auto& markers = EditorScene::EditorBoxPartObjects;
    Board* board = Main::Board().Current();
    // Without a board the markers stay pending, as nothing has been taken yet.
    if (markers.IsEmpty() || !board)
        return;
    // A box has one colour, that of the first marker. The data must be complete before TakeAll, as
    // it is read from the markers that Release destroys.
    const BoxData data{.Index = NextBoxIndex(),
                       .Color = markers.First()->Color,
                       .Cells = IndexesOf(markers.Cells()),
                       .Count = markers.Count()};
    Release(markers.TakeAll());
    Main::Board().Create<Box>(board, data)->GenerateObject();
}

void EUI_CatBoxButtonPanel::GenerateNewScratcher() {
    auto& markers = EditorScene::EditorScratchPartObjects;
    if (markers.IsEmpty())
        return;
    std::vector<Cell*> cells = markers.Cells();
    const int count = markers.Count();
    Release(markers.TakeAll());
    auto* scratcher = Main::Board().Create<Scratcher>(std::move(cells), count);
    scratcher->GenerateObject();
    // A scratcher made while the switch is off starts inactive, like the ones already hidden.
    scratcher->SetActive(EditorScene::CanEditScratchers());
}

void EUI_CatBoxButtonPanel::GenerateNewRope() {
    auto& markers = EditorScene::EditorRopePartObjects;
    if (markers.IsEmpty())
        return;
    std::vector<Cell*> cells = markers.Cells();
    // The indexes are copied out here, before the cells themselves are moved into Create.
    const RopeData data{.Cells = IndexesOf(cells), .Color = markers.First()->Color, .Count = 1};
    Release(markers.TakeAll());
    Main::Board().Create<Rope>(std::move(cells), data)->GenerateObject();
}

void EUI_CatBoxButtonPanel::GenerateNewArrowCraft() {
    auto& markers = EditorScene::EditorArrowCraftPartObjects;
    if (markers.IsEmpty())
        return;
    std::vector<Cell*> cells = markers.Cells();
    Release(markers.TakeAll());
    // Every arrow craft made here starts out horizontal, whatever the shape of the marked cells.
    Main::Board().Create<ArrowCraft>(std::move(cells), Orientation::Horizontal)->GenerateObject();
}

void EUI_CatBoxButtonPanel::GenerateNewRocat() {
    auto& markers = EditorScene::EditorRocatObjects;
    if (markers.IsEmpty())
        return;
    // Unlike the other kinds, this makes one piece for each cell, all in the colour of the first
    // marker.
    const ColorType color = markers.First()->Color;
    std::vector<Cell*> cells = markers.Cells();
    Release(markers.TakeAll());
    for (Cell* cell : cells) {
        // An occupied cell is skipped, though its marker is gone as well: three marked cells, one
        // of them occupied, give two new pieces.
        if (!cell->Rocat)
            Main::Board().Create<Rocat>(cell, color)->GenerateObject();
    }
}

} // namespace wf
