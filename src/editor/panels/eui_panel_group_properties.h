// The stage's box groups: boxes that are clasped together and move as one. A group is a row of box indexes; the panel
// adds and removes groups at the end of the list, and a row takes its indexes as a text such as "1,2,3".
#pragma once

#include "core/stage/stage_data.h"
#include "ui/base/ui.h"
#include "ui/screens/ui_screen.h"

namespace wf {

class InputField;
class UI_Text;

class EUI_GroupElement final : public UI {
public:
    void Set(int index, BoxGroupData* data);
    static std::string ValueToString(const std::vector<int>& indexes);
    /// Every piece of the text must be a number; otherwise the group stays as it was.
    void OnEndEditIndexes(const std::string& text);

protected:
    void Initialize() override;

private:
    BoxGroupData* _data = nullptr;
    UI_Text* _txtIndex = nullptr;
    InputField* _fieldIndexes = nullptr;
};

class EUI_Panel_GroupProperties final : public UI_Panel {
public:
    void Set();

protected:
    void Initialize() override;

private:
    void OnButtonAdd();
    void OnButtonRemove();
    void Rebuild();
    /// The row area is as tall as one row, two or three; more scroll.
    void ResizeContentRect();

    Node* _content = nullptr;
    Node* _rowArea = nullptr;
};

} // namespace wf
