/*
 * Changes or deletes the selected piece through the panel of its kind. Set stores the piece, loads
 * its values into the widgets and switches the editor state, so it must run before Apply or
 * Delete, which work on the stored pointer. Apply writes cats, scratchers, arrow crafts and
 * landing blocks in place; boxes, blocks, ropes and barricades are removed and created again from
 * a new record. Finish then returns the editor to CatBox and closes the panel. The cat panel also
 * edits cats queued in the block panel, and then closes without touching the editor state.
 */
#include "editor/panels/eui_object_panels.h"

#include "board/block/block_manager.h"
#include "board/block/cat_spawner.h"
#include "board/board.h"
#include "board/board_manager.h"
#include "board/box/box.h"
#include "board/box/box_manager.h"
#include "board/cell/cell.h"
#include "board/obstacles/arrow_craft.h"
#include "board/obstacles/arrow_craft_object.h"
#include "board/obstacles/barricade.h"
#include "board/obstacles/rocat.h"
#include "board/obstacles/rocat_object.h"
#include "board/obstacles/scratcher.h"
#include "core/main.h"
#include "editor/editor_art.h"
#include "editor/editor_scene.h"
#include "editor/panels/eui_panel_group_properties.h"
#include "editor/ui/editor_panels.h"
#include "editor/widgets/eui_widgets.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/widgets/controls/input_field.h"
#include "gimmicks/cat/cat.h"
#include "gimmicks/cat/cat_manager.h"
#include "gimmicks/rope/rope.h"
#include "ui/base/ui_button.h"
#include "ui/screens/ui_manager.h"

namespace wf {

void EUI_ObjectPanel::Initialize() {
    Need<UI_Button>("btnApply")->SetEvent(this, [this] { OnButtonApply(); });
    // The button name comes from a virtual because the templates differ: the block panel's delete
    // button is "btnDelete".
    Need<UI_Button>(DeleteButtonName())->SetEvent(this, [this] { OnButtonDelete(); });
}

void EUI_ObjectPanel::OnEnable() {
    UI_Panel::OnEnable();
    // The block panel answers false here, so Enter does nothing in it and only its button applies.
    if (!AppliesOnEnter())
        return;
    // The front check is made at each press, not once on enabling, because another panel can open
    // over this one later.
    Input::OnKey.Add(this, [this](const KeyPress& key) {
        if ((key.name == "Return" || key.name == "Keypad Enter") && IsInFront())
            OnButtonApply();
    });
}

// A gimmick panel may lie over this one, and then Enter is its business.
bool EUI_ObjectPanel::IsInFront() const {
    // The list is walked from its end, where the front screen is. Closing screens are passed over:
    // with this panel followed by one that is closing, the answer is true, and with an open one
    // after it, false.
    const std::vector<UI_Screen*> screens = Main::UI().OpenScreens();
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
        if (!(*screen)->IsClosing())
            return *screen == this;
    }
    return false;
}

void EUI_ObjectPanel::OnDisable() {
    Input::OnKey.Remove(this);
    UI_Panel::OnDisable();
}

void EUI_ObjectPanel::Open(EditorState state) {
    EditorScene::SetEditorState(state);
}

void EUI_ObjectPanel::Finish() {
    EditorScene::SetEditorState(EditorState::CatBox);
    Close();
}

// ---- Box

void EUI_Panel_BoxProperties::Initialize() {
    EUI_ObjectPanel::Initialize();
    _fieldIndex = Need<EUI_InputField>("fieldIndex");
    _dropdownColor = Need<EUI_Dropdown>("Color");
    _fieldCount = Need<EUI_InputField>("fieldCount");
    _gimmicks = Need<EUI_BoxGimmickEditor>();
    // Applying first keeps the edits made so far, and its Finish closes this panel before the
    // groups open. If Apply refuses the count, this panel stays open and the group panel is opened
    // all the same.
    Need<UI_Button>("btnEditGroups")->SetEvent(this, [this] {
        OnButtonApply();
        if (auto* groups = OpenEditorPanel<EUI_Panel_GroupProperties>())
            groups->Set();
    });
}

void EUI_Panel_BoxProperties::Set(Box* box) {
    _box = box;
    // The gimmick editor below works on this record, not on the box, so gimmick edits reach the
    // board only when Apply builds a new box from it.
    _record = box->GetData();
    _fieldIndex->Set(FieldName(EditorArt::kIndexField), std::to_string(box->Index));
    _dropdownColor->Set(FieldName(EditorArt::kColorField), box->Color(), false);
    // The box's own count: a layer's is the layer's business.
    _fieldCount->Set(FieldName(EditorArt::kCountField), std::to_string(box->OriginCount()));
    _gimmicks->Set(&_record);
    _fieldCount->Field().Focus();
    Open(EditorState::BoxProperties);
}

BoxData EUI_Panel_BoxProperties::GenerateNewBoxData() const {
    // The record starts from the box's present values, so a field that does not parse logs an
    // error and keeps the old number: for a box of index 4, the text "x" gives index 4 again. The
    // cells are taken over as they are, since this panel cannot move a box.
    BoxData data{.Index = _box->Index, .Cells = _box->GetIndexes(), .Count = _box->OriginCount()};
    if (const std::optional<int> index = ParseInt(_fieldIndex->Text()))
        data.Index = *index;
    else
        Log::Error("Box의 Index는 반드시 숫자여야 합니다.");
    data.Color = _dropdownColor->ValueOr(_box->Color());
    if (const std::optional<int> count = ParseInt(_fieldCount->Text()))
        data.Count = *count;
    else
        Log::Error("Box의 Count는 반드시 숫자여야 합니다.");
    data.Gimmicks = _record.Gimmicks;
    return data;
}

void EUI_Panel_BoxProperties::OnButtonApply() {
    const BoxData data = GenerateNewBoxData();
    // A box with nothing to take would leave the board at its first move.
    if (data.Count < 1) {
        Log::Error("A box takes at least one cat.");
        return;
    }
    // The board is read from the box before Remove, as the new box needs it and the old one must
    // not be used afterwards. The record was likewise made while the box still stood.
    Board* board = _box->Board;
    Main::Box().Remove(_box, true, true);
    Main::Board().Create<Box>(board, data)->GenerateObject();
    Finish();
}

void EUI_Panel_BoxProperties::OnButtonDelete() {
    Main::Box().Remove(_box, true, true);
    Finish();
}

// ---- Cat

void EUI_Panel_CatProperties::Initialize() {
    EUI_ObjectPanel::Initialize();
    _dropdownColor = Need<EUI_Dropdown>("Color");
    _gimmicks = Need<EUI_CatGimmickEditor>();
}

void EUI_Panel_CatProperties::Set(Cat* cat) {
    _cat = cat;
    _record = cat->GetData();
    _dropdownColor->Set(FieldName(EditorArt::kColorField), cat->Color, false);
    _gimmicks->Set(&_record);
    // For a queued cat the state is left as the block panel set it, because that panel is still
    // being edited underneath.
    if (!Queue())
        Open(EditorState::CatProperties);
}

// The queue is looked up anew at each call instead of being remembered, so the answer follows the
// block panel as it is now. It is null when there is no block panel or its selector does not list
// this cat, and the callers then treat the cat as one on the board.
EUI_CatListSelector* EUI_Panel_CatProperties::Queue() const {
    auto* block = Main::UI().GetPanel<EUI_Panel_BlockProperties>();
    if (!block || std::ranges::find(block->CatSelector().Cats(), _cat) == block->CatSelector().Cats().end())
        return nullptr;
    return &block->CatSelector();
}

void EUI_Panel_CatProperties::OnButtonApply() {
    // The cat is reset in place and not built again, so the queue's pointer to it stays good and
    // the queue only has to refresh.
    _cat->Reset({.Color = _dropdownColor->ValueOr(_cat->Color), .Gimmicks = _record.Gimmicks});
    if (EUI_CatListSelector* queue = Queue()) {
        queue->Refresh();
        Close();
    } else {
        Finish();
    }
}

void EUI_Panel_CatProperties::OnButtonDelete() {
    // A queued cat has to leave through its queue, or the selector would go on listing it. Closing
    // without Finish returns to the block panel with its state unchanged.
    if (EUI_CatListSelector* queue = Queue()) {
        queue->RemoveCat(_cat);
        Close();
        return;
    }
    Main::Cat().Remove(_cat, true);
    Finish();
}

// ---- Block

void EUI_Panel_BlockProperties::Initialize() {
    EUI_ObjectPanel::Initialize();
    _dropdownType = Need<EUI_Dropdown>("dropdownType");
    _dropdownDirection = Need<EUI_Dropdown>("dropdownDirection");
    _catSelector = Need<EUI_CatListSelector>("CatSelector");
    // The 1 added here is taken off again in OnTypeChanged, so a dropdown value of 2 travels as 3
    // and ends as the BlockType of value 2. Set adds the same 1, and the three places must change
    // together.
    _dropdownType->OnValueChanged.Add(this, [this](int type) { OnTypeChanged(type + 1); });
}

void EUI_Panel_BlockProperties::OnRelease() {
    // Cats added to the queue and never applied are no cats of the stage.
    _catSelector->Discard();
    EUI_ObjectPanel::OnRelease();
}

void EUI_Panel_BlockProperties::Set(Block* block) {
    _block = block;
    _dropdownType->Set(FieldName(EditorArt::kTypeField), block->Type, true);
    // Called directly so that the direction and the queue fit the block's present type from the
    // start, before the user changes anything.
    OnTypeChanged(static_cast<int>(block->Type) + 1);
    Open(EditorState::BlockProperties);
}

void EUI_Panel_BlockProperties::OnTypeChanged(int index) {
    const auto type = static_cast<BlockType>(index - 1);
    auto* spawner = dynamic_cast<CatSpawner*>(_block);
    // The block's own cats are offered only while the chosen type is the one it already has.
    // Switching a lift to a tower shows an empty queue; switching back passes the lift's remaining
    // cats again, as the block itself does not change before Apply. A block that spawns no cats
    // gives a null spawner and so an empty queue.
    const bool keepsQueue = spawner && _block->Type == type;
    if (type == BlockType::None || type == BlockType::Wall) {
        _dropdownDirection->SetShown(false);
        _catSelector->SetShown(false);
        _catSelector->Set({});
    } else if (type == BlockType::Lift || type == BlockType::Tower) {
        // Only a lift has a direction to choose. A block that is already a lift shows its own, and
        // one being turned into a lift starts from the direction of value 0.
        if (type == BlockType::Lift)
            SetDirection(_block->Type == BlockType::Lift ? static_cast<int>(_block->GetData().Direction) : 0);
        else
            _dropdownDirection->SetShown(false);
        _catSelector->SetShown(true);
        _catSelector->Set(keepsQueue ? spawner->GetRemainingCats() : std::vector<Cat*>{});
    }
}

void EUI_Panel_BlockProperties::SetDirection(int defaultValue) {
    _dropdownDirection->SetShown(true);
    _dropdownDirection->Set(FieldName(EditorArt::kDirectionField), static_cast<Direction>(defaultValue), false);
}

BlockData EUI_Panel_BlockProperties::GenerateNewBlockData() const {
    // This is more than a read, because the last field also asks the selector to remove its cats.
    // Call it once for each Apply, and only when the block is certain to be rebuilt.
    return {.Type = _dropdownType->ValueOr(BlockType::None),
            .Direction = _dropdownDirection->ValueOr(Direction::Top),
            .Cats = _catSelector->GetCatsDataAndRemoveCat()};
}

void EUI_Panel_BlockProperties::OnButtonApply() {
    // With no type chosen, Apply does nothing and the panel stays open. The test comes before the
    // record is made, so the queue is left whole.
    if (_dropdownType->ValueOr(BlockType::None) == BlockType::None)
        return;
    const BlockData data = GenerateNewBlockData();
    // The cell is kept because the old block is removed before the new one is made. Its slot is
    // then emptied by hand, so that GenerateBlock does not start with a pointer to the removed
    // block.
    Cell* cell = _block->Cell;
    Main::Block().Remove(_block, true);
    cell->Block = nullptr;
    if (Block* block = cell->GenerateBlock(data))
        block->GenerateObject();
    Finish();
}

void EUI_Panel_BlockProperties::OnButtonDelete() {
    // The slot is cleared first here, since the cell is reached through the block that the next
    // line removes.
    _block->Cell->Block = nullptr;
    Main::Block().Remove(_block, true);
    Finish();
}

// ---- Scratcher

void EUI_Panel_ScratcherProperties::Initialize() {
    EUI_ObjectPanel::Initialize();
    _fieldCount = Need<EUI_InputField>("fieldCount");
}

void EUI_Panel_ScratcherProperties::Set(Scratcher* scratcher) {
    _scratcher = scratcher;
    _fieldCount->Set(FieldName(EditorArt::kCountField), std::to_string(scratcher->Count()));
    _fieldCount->Field().Focus();
    Open(EditorState::ScratcherProperties);
}

void EUI_Panel_ScratcherProperties::OnButtonApply() {
    // A text that is no number changes nothing and keeps the panel open, unlike in the box, rope
    // and barricade panels, which go on with a fallback. Any number is handed to SetCount as
    // typed.
    const std::optional<int> count = ParseInt(_fieldCount->Text());
    if (!count) {
        Log::Error("SADMJIOASRIOASFQW");
        return;
    }
    _scratcher->SetCount(*count);
    Finish();
}

void EUI_Panel_ScratcherProperties::OnButtonDelete() {
    _scratcher->Destroy();
    Finish();
}

// ---- Arrow craft

void EUI_Panel_ArrowCraftProperties::Initialize() {
    EUI_ObjectPanel::Initialize();
    _dropdownOrientation = Need<EUI_Dropdown>("Orientation");
}

void EUI_Panel_ArrowCraftProperties::Set(ArrowCraft* craft) {
    _craft = craft;
    _dropdownOrientation->Set(FieldName(EditorArt::kOrientationField), craft->GetData().Orientation, false);
    Open(EditorState::ArrowCraftProperties);
}

void EUI_Panel_ArrowCraftProperties::OnButtonApply() {
    _craft->Orientation = _dropdownOrientation->ValueOr(_craft->Orientation);
    // The craft may have no view; when it has one, the view must be told, as it does not see the
    // field change.
    if (_craft->Object)
        _craft->Object->SetAxisLock();
    Finish();
}

void EUI_Panel_ArrowCraftProperties::OnButtonDelete() {
    _craft->Destroy();
    Finish();
}

// ---- Landing block

void EUI_Panel_RocatProperties::Initialize() {
    EUI_ObjectPanel::Initialize();
    _dropdownColor = Need<EUI_Dropdown>("Color");
}

void EUI_Panel_RocatProperties::Set(Rocat* rocat) {
    _rocat = rocat;
    // The dropdown offers RocatAvailableColors, which share their numbers with ColorType, so
    // colours are converted by value. An empty name marks a colour outside that list, and Red is
    // shown in its place; the block keeps its own colour until Apply.
    const int color = static_cast<int>(rocat->Color);
    const bool offered = NameOf(static_cast<RocatAvailableColors>(color)) != "";
    _dropdownColor->Set(FieldName(EditorArt::kColorField),
                        offered ? static_cast<RocatAvailableColors>(color) : RocatAvailableColors::Red, false);
    Open(EditorState::RocatProperties);
}

void EUI_Panel_RocatProperties::OnButtonApply() {
    // The chosen number is turned straight back into a ColorType. With nothing chosen, the block's
    // own colour goes through the same path and is unchanged.
    _rocat->Color = static_cast<ColorType>(_dropdownColor->Value().value_or(static_cast<int>(_rocat->Color)));
    if (_rocat->Object)
        _rocat->Object->SetView();
    Finish();
}

void EUI_Panel_RocatProperties::OnButtonDelete() {
    Main::Board().Remove(_rocat, true);
    Finish();
}

// ---- Rope

void EUI_Panel_RopeProperties::Initialize() {
    EUI_ObjectPanel::Initialize();
    _fieldCount = Need<EUI_InputField>("fieldCount");
    _dropdownColor = Need<EUI_Dropdown>("Color");
}

void EUI_Panel_RopeProperties::Set(Rope* rope) {
    _rope = rope;
    _fieldCount->Set(FieldName(EditorArt::kCountField), std::to_string(rope->Count()));
    _dropdownColor->Set(FieldName(EditorArt::kColorField), rope->GetData().Color, false);
    _fieldCount->Field().Focus();
    Open(EditorState::RopeProperties);
}

RopeData EUI_Panel_RopeProperties::GenerateNewRopeData() const {
    // The cap holds for the fallback as well as for a typed count: anything above kMostStrands
    // becomes kMostStrands, and lower numbers pass unchanged.
    int count = std::min(_rope->Count(), RopeData::kMostStrands);
    if (const std::optional<int> typed = ParseInt(_fieldCount->Text()))
        count = std::min(*typed, RopeData::kMostStrands);
    else
        Log::Error("Rope의 Count는 반드시 숫자여야 합니다.");
    Log::Info("Rope count: {}", count);
    return {.Cells = _rope->GetIndexes(), .Color = _dropdownColor->ValueOr(_rope->Color), .Count = count};
}

void EUI_Panel_RopeProperties::OnButtonApply() {
    // The record must be complete before the rope is removed, as its cells and its default colour
    // and count come from the rope. It holds the cells as indexes, which the board turns back into
    // cells for the new rope.
    const RopeData data = GenerateNewRopeData();
    Main::Board().Remove(_rope, true);
    const Board* board = Main::Board().Current();
    Main::Board().Create<Rope>(board->GetCells(data.Cells), data)->GenerateObject();
    Finish();
}

void EUI_Panel_RopeProperties::OnButtonDelete() {
    Main::Board().Remove(_rope, true);
    Finish();
}

// ---- Barricade

void EUI_Panel_BarricadeProperties::Initialize() {
    EUI_ObjectPanel::Initialize();
    _fieldCount = Need<EUI_InputField>("fieldCount");
    _dropdownDirection = Need<EUI_Dropdown>("Direction");
}

void EUI_Panel_BarricadeProperties::Set(Barricade* barricade) {
    _barricade = barricade;
    _fieldCount->Set(FieldName(EditorArt::kCountField), std::to_string(barricade->Count()));
    _dropdownDirection->Set(FieldName(EditorArt::kDirectionField), barricade->GetData().Direction, false);
    _fieldCount->Field().Focus();
    Open(EditorState::BarricadeProperties);
}

BarricadeData EUI_Panel_BarricadeProperties::GenerateNewBarricadeData() const {
    int count = std::min(_barricade->Count(), 1);
    // A typed length above kLongestBar is cut to it; shorter ones pass unchanged.
    if (const std::optional<int> typed = ParseInt(_fieldCount->Text()))
        count = std::min(*typed, BarricadeData::kLongestBar);
    else
        Log::Error("Barricade의 Count는 반드시 숫자여야 합니다.");
    return {.CellPosition = _barricade->Cell->Index,
            .Direction = _dropdownDirection->ValueOr(_barricade->Direction),
            .Count = count};
}

void EUI_Panel_BarricadeProperties::OnButtonApply() {
    const BarricadeData data = GenerateNewBarricadeData();
    // The new barricade stands on the same cell, so the cell is fetched while the old barricade
    // can still be asked for it.
    Cell* cell = _barricade->Cell;
    Main::Board().Remove(_barricade, true);
    Main::Board().Create<Barricade>(cell, data)->GenerateObject();
    // Apply and Delete both clear the scene's marker, so it does not outlast the edit of the
    // barricade.
    EditorScene::BarricadeMarker = nullptr;
    Finish();
}

void EUI_Panel_BarricadeProperties::OnButtonDelete() {
    Main::Board().Remove(_barricade, true);
    EditorScene::BarricadeMarker = nullptr;
    Finish();
}

} // namespace wf
