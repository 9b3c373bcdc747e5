/*
 * Hands the level editor's component types to the templates in one function, grouped by their part
 * in the editor. It creates none of them.
 */
#include "editor/editor_components.h"

#include "editor/editor_scene.h"
#include "editor/files/eui_popup_file_dialog.h"
#include "editor/markers/editor_cursors.h"
#include "editor/markers/editor_markers.h"
#include "editor/panels/eui_object_panels.h"
#include "editor/panels/eui_panel_group_properties.h"
#include "editor/ui/eui_cat_box_button_panel.h"
#include "editor/ui/eui_panel_confirm.h"
#include "editor/ui/eui_panel_stage_properties.h"
#include "editor/ui/ui_editor_scene.h"
#include "editor/widgets/eui_widgets.h"
#include "engine/scene/templates.h"

namespace wf {

void RegisterEditorComponents() {
    // The scene, its interface and the lists to choose colours from. EditorInputController is not
    // among them, because EditorScene builds it itself.
    Templates::Register<EditorScene, UI_EditorScene, EUI_CatBoxButtonPanel, EUI_ColorBatchButton, EUI_CatBatchList,
                        EUI_BoxBatchList, EUI_ColorPathBatchList, EUI_RopeBatchList>();
    // What the tools put on the board: the markers that Mark instantiates, and the gate and
    // carrier cursors that EditorScene makes.
    Templates::Register<EditorBoxPartObject, EditorScratchPartObject, EditorArrowCraftPartObject, EditorRopePartObject,
                        EditorRocatObject, EditorBarricadeObject, EditorBlockObject, EditorCatGateObject,
                        EditorCarrierObject>();
    Templates::Register<EUI_Panel_StageProperties, EUI_Panel_Confirm, EUI_Popup_FileDialog, EUI_FileDialogRow>();
    // The panels that the input controller opens for a selected piece are all in this group, along
    // with the group panel and its rows.
    Templates::Register<EUI_Panel_BoxProperties, EUI_Panel_CatProperties, EUI_Panel_BlockProperties,
                        EUI_Panel_ScratcherProperties, EUI_Panel_ArrowCraftProperties, EUI_Panel_RocatProperties,
                        EUI_Panel_RopeProperties, EUI_Panel_BarricadeProperties, EUI_Panel_GroupProperties,
                        EUI_GroupElement>();
    // The general fields come with the gimmick editors and cat lists, including their rows and
    // buttons.
    Templates::Register<EUI_Dropdown, EUI_InputField, EUI_BoxGimmickEditor, EUI_CatGimmickEditor, EUI_BoxGimmickElement,
                        EUI_CatGimmickElement, EUI_Panel_BoxGimmickProperties, EUI_Panel_CatGimmickProperties,
                        EUI_CatListSelector, EUI_CatListButton, EUI_CatListElement>();
}

} // namespace wf
