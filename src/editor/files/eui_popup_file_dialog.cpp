/*
 * Browses folders and gives one path, or nothing, to a callback. SetSave and SetOpen both go
 * through Open, which stores the callback and shows a folder; each row either enters a subfolder
 * or fills the name field. Confirming resolves that field against the folder on show and checks it
 * before Finish closes the popup and reports. Cancelling goes through Finish too, with an empty
 * result, so the caller hears of either ending.
 */
#include "editor/files/eui_popup_file_dialog.h"

#include <filesystem>
#include <system_error>

#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "editor/editor_art.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/controls/scroll_view.h"
#include "platform/files.h"
#include "ui/base/ui_text.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace fs = std::filesystem;

namespace {

struct Listing {
    std::vector<std::string> folders;
    std::vector<std::string> files;
};

/// Stage files only, and no hidden entries. A folder that cannot be read lists nothing.
Listing List(const std::string& folder) {
    Listing listing;
    std::error_code error;
    // Given an error code, the iterator of a folder that cannot be opened starts at its end
    // instead of throwing.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("."))
            continue;
        if (entry.is_directory(error))
            listing.folders.push_back(name);
        else if (entry.path().extension() == ".json")
            listing.files.push_back(name);
    }
    // Directory order is unspecified, hence the sort. It compares characters, not numbers:
    // "10.json" comes before "2.json".
    std::ranges::sort(listing.folders);
    std::ranges::sort(listing.files);
    return listing;
}

} // namespace

void EUI_FileDialogRow::Initialize() {
    UI_Button::Initialize();
    _txtName = Need<UI_Text>("txtName");
    _folderIcon = Need("imgFolder");
    _fileIcon = Need("imgFile");
    // The handler looks _onPick up at the click, so it can be installed here, before Set has
    // supplied the action.
    SetEvent(this, [this] {
        if (_onPick)
            _onPick();
    });
}

void EUI_FileDialogRow::Set(std::string name, bool isFolder, std::function<void()> onPick) {
    _txtName->SetText(name);
    _folderIcon->SetActive(isFolder);
    _fileIcon->SetActive(!isFolder);
    _onPick = std::move(onPick);
    GetNode().SetName(isFolder ? "Folder_" + name : "File_" + name);
}

std::string EUI_Popup_FileDialog::DefaultFolder() {
    return Files::DataPath("stages");
}

void EUI_Popup_FileDialog::Initialize() {
    _txtTitle = Need<UI_Text>("txtTitle");
    _txtFolder = Need<UI_Text>("txtFolder");
    _content = &Need<ScrollView>("List")->Content();
    _fieldName = Need<InputField>("fieldName");
    _btnConfirm = Need<UI_Button>("btnConfirm");
    _overwrite = Need("Overwrite");
    _txtOverwrite = Need<UI_Text>("txtOverwrite");
    _btnConfirm->SetEvent(this, &EUI_Popup_FileDialog::OnButtonConfirm);
    Need<UI_Button>("btnClose")->SetEvent(this, &EUI_Popup_FileDialog::Close);
    Need<UI_Button>("btnCancel")->SetEvent(this, &EUI_Popup_FileDialog::Close);
    // The parent of "/" is "/" again, and a relative folder of one part has an empty parent, which
    // ShowFolder turns into "/".
    Need<UI_Button>("btnUp")->SetEvent(this, [this] { ShowFolder(fs::path(_folder).parent_path().string()); });
    Need<UI_Button>("btnOverwrite")->SetEvent(this, [this] { Finish(ChosenPath()); });
    Need<UI_Button>("btnKeep")->SetEvent(this, [this] { AskOverwrite(false); });
    _fieldName->OnSubmit.Add(this, [this](const std::string&) { OnButtonConfirm(); });
}

void EUI_Popup_FileDialog::SetSave(std::string_view title, std::string_view buttonText, std::string_view fileName,
                                   Result onResult) {
    Open(true, title, buttonText, std::move(onResult));
    _fieldName->SetTextSilently(fileName);
    _fieldName->Focus();
}

void EUI_Popup_FileDialog::SetOpen(std::string_view title, std::string_view buttonText, Result onResult) {
    Open(false, title, buttonText, std::move(onResult));
    _fieldName->SetTextSilently("");
}

// The common start of both modes. The overwrite question is put away first, so one left from
// earlier use does not show.
void EUI_Popup_FileDialog::Open(bool isSave, std::string_view title, std::string_view buttonText, Result onResult) {
    _isSave = isSave;
    _onResult = std::move(onResult);
    _txtTitle->SetText(title);
    if (UI_Text* label = _btnConfirm->ContextText())
        label->SetText(buttonText);
    AskOverwrite(false);
    std::error_code error;
    // A failure is ignored on purpose of the error code: the dialog still opens, and a folder that
    // is not there simply lists nothing.
    fs::create_directories(DefaultFolder(), error);
    // The folder shown last by this dialog is kept while it still exists; otherwise the default
    // one is used.
    ShowFolder(_folder.empty() || !fs::is_directory(_folder, error) ? DefaultFolder() : _folder);
}

// The folder comes by value because Open may pass _folder itself. The old rows are destroyed and
// new ones built, so the list matches _folder after each call.
void EUI_Popup_FileDialog::ShowFolder(std::string folder) {
    _folder = folder.empty() ? "/" : std::move(folder);
    _txtFolder->SetText(_folder);
    Main::UI().DestroyChildren(*_content);
    const Listing listing = List(_folder);
    const auto addRow = [this](const std::string& name, bool isFolder, std::function<void()> onPick) {
        if (auto* row = Main::UI().CreateComponent<EUI_FileDialogRow>(_content))
            row->Set(name, isFolder, std::move(onPick));
    };
    // The name is captured by value, as the listing is gone by the time of the click. _folder is
    // read at the click and is still the folder this row was listed from, since changing it
    // rebuilds the rows.
    for (const std::string& name : listing.folders)
        addRow(name, true, [this, name] { ShowFolder(Files::Join(_folder, name)); });
    for (const std::string& name : listing.files)
        addRow(name, false, [this, name] { _fieldName->SetText(name); });
    Need<ScrollView>("List")->SetVerticalPosition(1);
}

// With "/stages" on show, "7.json" means that file in "/stages", while "/tmp/7.json" is taken as
// it stands.
std::string EUI_Popup_FileDialog::ChosenPath() const {
    const std::string name = _fieldName->Text();
    return fs::path(name).is_absolute() ? name : Files::Join(_folder, name);
}

// Runs for the button and for a submit in the name field. An empty name does nothing; the
// remaining cases either keep the dialog open or end in Finish.
void EUI_Popup_FileDialog::OnButtonConfirm() {
    if (_fieldName->Text().empty())
        return;
    const std::string path = ChosenPath();
    std::error_code error;
    // A folder is entered, not returned. This comes before the file checks, so a folder named
    // "old.json" never raises the overwrite question.
    if (fs::is_directory(path, error)) {
        ShowFolder(path);
        _fieldName->SetTextSilently("");
        return;
    }
    // The stage file is what will be written, whatever the name was typed with.
    if (_isSave && fs::exists(path.ends_with(".json") ? path : path + ".json", error))
        return AskOverwrite(true);
    // Opening adds no ending, so "7" does not find "7.json". The message takes the place of the
    // folder's path until ShowFolder next writes it.
    if (!_isSave && !fs::is_regular_file(path, error)) {
        _txtFolder->SetText(Main::Locale().Get("Editor", EditorArt::kNoSuchFile));
        return;
    }
    Finish(path);
}

void EUI_Popup_FileDialog::AskOverwrite(bool ask) {
    _overwrite->SetActive(ask);
    if (ask)
        _txtOverwrite->SetText(Main::Locale().Get("Editor", EditorArt::kOverwriteQuestion, "name",
                                                  fs::path(ChosenPath()).filename().string()));
}

// The callback is moved out first, so it runs at most once and no member is needed after the popup
// closes. The base Close is named explicitly because this class's own Close calls Finish and would
// recurse.
void EUI_Popup_FileDialog::Finish(std::optional<std::string> path) {
    Result onResult = std::exchange(_onResult, nullptr);
    UI_Popup::Close();
    if (onResult)
        onResult(std::move(path));
}

void EUI_Popup_FileDialog::Close() {
    Finish(std::nullopt);
}

} // namespace wf
