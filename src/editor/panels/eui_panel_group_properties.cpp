/*
 * Edits the scene's list of box groups directly, with no Apply step. Each row points at its group
 * in EditorScene::CurrentGroupDataList and writes to it when the text edit ends. Adding or
 * removing a group is followed by Rebuild, which makes all rows anew, because a change in the
 * list's size can move the groups and leave the old rows' pointers dangling. Other code that
 * resizes the list while the panel is open must rebuild too.
 */
#include "editor/panels/eui_panel_group_properties.h"

#include <fmt/format.h>

#include "core/main.h"
#include "editor/editor_scene.h"
#include "editor/widgets/eui_widgets.h"
#include "engine/base/log.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/controls/scroll_view.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"
#include "ui/screens/ui_manager.h"

namespace wf {

void EUI_GroupElement::Initialize() {
    _txtIndex = Need<UI_Text>("txtIndex");
    _fieldIndexes = Need<InputField>("fieldIndexes");
    _fieldIndexes->OnEndEdit.Add(this, &EUI_GroupElement::OnEndEditIndexes);
}

void EUI_GroupElement::Set(int index, BoxGroupData* data) {
    GetNode().SetScale(1);
    _data = data;
    // Rows are numbered from 0, by their place in the list.
    _txtIndex->SetText(index);
    _fieldIndexes->SetTextSilently(ValueToString(data->Indexes));
}

std::string EUI_GroupElement::ValueToString(const std::vector<int>& indexes) {
    return fmt::format("{}", fmt::join(indexes, ","));
}

void EUI_GroupElement::OnEndEditIndexes(const std::string& text) {
    std::string compact = text;
    std::erase(compact, ' ');
    // The numbers are gathered aside first, so one bad piece leaves the group whole. "1, 2,3"
    // loses its space and becomes 1, 2 and 3; "1,x" logs an error and the field shows the old
    // indexes again.
    std::vector<int> indexes;
    for (const std::string_view piece : Split(compact, ',')) {
        const std::optional<int> index = ParseInt(piece);
        if (!index) {
            Log::Error("Index must be an integer.");
            _fieldIndexes->SetTextSilently(ValueToString(_data->Indexes));
            return;
        }
        indexes.push_back(*index);
    }
    _data->Indexes = std::move(indexes);
    _fieldIndexes->SetTextSilently(ValueToString(_data->Indexes));
}

void EUI_Panel_GroupProperties::Initialize() {
    _content = &Need<ScrollView>("Rows")->Content();
    _rowArea = Need("RowArea");
    Need<UI_Button>("btnAdd")->SetEvent(this, &EUI_Panel_GroupProperties::OnButtonAdd);
    Need<UI_Button>("btnRemove")->SetEvent(this, &EUI_Panel_GroupProperties::OnButtonRemove);
    Need<UI_Button>("btnClose")->SetEvent(this, &EUI_Panel_GroupProperties::Close);
}

void EUI_Panel_GroupProperties::Set() {
    Rebuild();
}

void EUI_Panel_GroupProperties::Rebuild() {
    Main::UI().DestroyChildren(*_content);
    int index = 0;
    for (BoxGroupData& group : EditorScene::CurrentGroupDataList) {
        if (auto* row = Main::UI().CreateComponent<EUI_GroupElement>(_content))
            row->Set(index, &group);
        ++index;
    }
    ResizeContentRect();
    Need<ScrollView>("Rows")->SetVerticalPosition(1);
}

void EUI_Panel_GroupProperties::ResizeContentRect() {
    const size_t rows = EditorScene::CurrentGroupDataList.size();
    // One row takes 120 and each further row adds 110, up to 340 at three. An empty list keeps the
    // height of one row.
    const float height = rows < 2 ? 120 : rows == 2 ? 230 : 340;
    _rowArea->SetSizeDelta({_rowArea->SizeDelta().x, height});
}

void EUI_Panel_GroupProperties::OnButtonAdd() {
    EditorScene::CurrentGroupDataList.emplace_back();
    Rebuild();
}

void EUI_Panel_GroupProperties::OnButtonRemove() {
    // Taking the last entry from an empty list is undefined, so the press is ignored.
    if (EditorScene::CurrentGroupDataList.empty())
        return;
    EditorScene::CurrentGroupDataList.pop_back();
    Rebuild();
}

} // namespace wf
