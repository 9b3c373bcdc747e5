// The file dialog, drawn in the game so that it looks and works the same everywhere and can be driven by a script.
// It shows one folder at a time: its subfolders, to go into, and its stage files, to pick. The name field takes a file
// name, or a path of its own. Saving over a file asks first.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/base/ui_button.h"
#include "ui/screens/ui_screen.h"

namespace wf {

class InputField;
class UI_Text;

/// One folder or file of the list.
class EUI_FileDialogRow final : public UI_Button {
public:
    void Set(std::string name, bool isFolder, std::function<void()> onPick);

protected:
    void Initialize() override;

private:
    UI_Text* _txtName = nullptr;
    Node* _folderIcon = nullptr;
    Node* _fileIcon = nullptr;
    std::function<void()> _onPick;
};

class EUI_Popup_FileDialog final : public UI_Popup {
public:
    /// The chosen path, or nothing when the dialog was cancelled.
    using Result = std::function<void(std::optional<std::string>)>;

    /// Where both modes start.
    static std::string DefaultFolder();

    void SetSave(std::string_view title, std::string_view buttonText, std::string_view fileName, Result onResult);
    void SetOpen(std::string_view title, std::string_view buttonText, Result onResult);

    const std::string& Folder() const { return _folder; }
    void ShowFolder(std::string folder);
    void Close() override;

protected:
    void Initialize() override;

private:
    void Open(bool isSave, std::string_view title, std::string_view buttonText, Result onResult);
    /// The name field as a path: a name is taken to be in the folder on show.
    std::string ChosenPath() const;
    void OnButtonConfirm();
    void AskOverwrite(bool ask);
    void Finish(std::optional<std::string> path);

    UI_Text* _txtTitle = nullptr;
    UI_Text* _txtFolder = nullptr;
    UI_Text* _txtOverwrite = nullptr;
    Node* _content = nullptr;
    Node* _overwrite = nullptr;
    InputField* _fieldName = nullptr;
    UI_Button* _btnConfirm = nullptr;
    std::string _folder;
    bool _isSave = false;
    Result _onResult;
};

} // namespace wf
