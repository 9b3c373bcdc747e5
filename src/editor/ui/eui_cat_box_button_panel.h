// The tool bar of the piece step: twelve tools, four of which open a list of colours, and a switch that shows or
// hides the scratchers. Every change of tool commits the pending markers, so that a box, scratcher, rope or arrow craft
// is exactly the cells marked since the last change.
#pragma once

#include <array>
#include <vector>

#include "core/stage/stage_enums.h"
#include "ui/base/ui.h"
#include "ui/base/ui_button.h"

namespace wf {

class EUI_CatBoxButtonPanel;
class EUI_ColorBatchList;
class UI_Toggle;
enum class EditorBatchMode;

class EUI_ColorBatchButton final : public UI_Button {
public:
    void Set(EUI_ColorBatchList* list, ColorType color);
    ColorType Color() const { return _color; }
    /// Chosen buttons are opaque.
    void SetChosen(bool chosen);

protected:
    void Initialize() override;

private:
    EUI_ColorBatchList* _list = nullptr;
    ColorType _color = ColorType::None;
};

/// A list of the ten colours. Kinds differ by their pictures, and by what a pick commits first.
class EUI_ColorBatchList : public UI {
public:
    void Set(EUI_CatBoxButtonPanel* panel);
    void OnButtonColor(EUI_ColorBatchButton& chosen);

protected:
    void Initialize() override;
    virtual std::string SpriteKey(ColorType color) const = 0;
    /// Before the new colour applies.
    virtual void OnPick(EUI_CatBoxButtonPanel&) {}

private:
    std::vector<EUI_ColorBatchButton*> _buttons;
    Node* _buttonParent = nullptr;
    EUI_CatBoxButtonPanel* _panel = nullptr;
};

class EUI_CatBatchList final : public EUI_ColorBatchList {
protected:
    std::string SpriteKey(ColorType color) const override;
};

class EUI_BoxBatchList final : public EUI_ColorBatchList {
protected:
    std::string SpriteKey(ColorType color) const override;
    void OnPick(EUI_CatBoxButtonPanel& panel) override;
};

class EUI_ColorPathBatchList final : public EUI_ColorBatchList {
protected:
    std::string SpriteKey(ColorType color) const override;
};

class EUI_RopeBatchList final : public EUI_ColorBatchList {
protected:
    std::string SpriteKey(ColorType color) const override;
    void OnPick(EUI_CatBoxButtonPanel& panel) override;
};

class EUI_CatBoxButtonPanel final : public UI {
public:
    /// Shown for the piece step: no tool, no colour.
    void Set();
    /// Commits every kind of pending marker, in the order of the table.
    static void CommitAll();

    // Each turns the markers of its kind into pieces, and does nothing without markers.
    static void GenerateNewBlock();
    static void GenerateNewScratcher();
    static void GenerateNewRope();
    static void GenerateNewArrowCraft();
    static void GenerateNewRocat();

protected:
    void Initialize() override;

private:
    enum List { CatList, BoxList, ColorPathList, RopeList, ListCount };

    void AllButtonReset();
    void Choose(EditorBatchMode mode);
    UI_Button* ButtonOf(EditorBatchMode mode) const;
    void ClearAllCursors();
    /// Hides the lists, but `keep`, and says whether `keep` was shown.
    bool HideLists(int keep = -1);
    void ToggleListTool(EditorBatchMode mode, List list, bool resetWhenClosed);
    void ToggleTool(EditorBatchMode mode);
    void OnButton(EditorBatchMode mode);

    std::array<UI_Button*, 12> _buttons{};
    std::array<EUI_ColorBatchList*, ListCount> _lists{};
    UI_Toggle* _tgShowScratcher = nullptr;
};

} // namespace wf
