// The property panels of the pieces on the board. Selecting a piece opens the panel of its kind; Apply changes the
// piece, in place or by building it again from a new record, and Delete takes it off the board. Both end with the tool
// bar's step. Enter applies, as the Apply button does.
#pragma once

#include "core/stage/stage_data.h"
#include "ui/screens/ui_screen.h"

namespace wf {

class ArrowCraft;
class Barricade;
class Block;
class Box;
class Cat;
class EUI_BoxGimmickEditor;
class EUI_CatGimmickEditor;
class EUI_CatListSelector;
class EUI_Dropdown;
class EUI_InputField;
class Rocat;
class Rope;
class Scratcher;
class UI_Button;
enum class EditorState;

/// What every object panel shares: Apply and Delete buttons, Enter, and the way back to placing pieces.
class EUI_ObjectPanel : public UI_Panel {
protected:
    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnButtonApply() = 0;
    virtual void OnButtonDelete() = 0;
    virtual bool AppliesOnEnter() const { return true; }
    /// The name of the delete button in the template.
    virtual std::string_view DeleteButtonName() const { return "btnDeleteBox"; }
    bool IsInFront() const;
    void Open(EditorState state);
    /// Back to placing pieces, and closed.
    void Finish();
};

class EUI_Panel_BoxProperties final : public EUI_ObjectPanel {
public:
    void Set(Box* box);
    BoxData GenerateNewBoxData() const;

protected:
    void Initialize() override;
    void OnButtonApply() override;
    void OnButtonDelete() override;

private:
    Box* _box = nullptr;
    BoxData _record;
    EUI_InputField* _fieldIndex = nullptr;
    EUI_Dropdown* _dropdownColor = nullptr;
    EUI_InputField* _fieldCount = nullptr;
    EUI_BoxGimmickEditor* _gimmicks = nullptr;
};

class EUI_Panel_CatProperties final : public EUI_ObjectPanel {
public:
    void Set(Cat* cat);

protected:
    void Initialize() override;
    void OnButtonApply() override;
    void OnButtonDelete() override;

private:
    /// The queue of the block panel below, when the cat is one of its cats.
    EUI_CatListSelector* Queue() const;

    Cat* _cat = nullptr;
    CatData _record;
    EUI_Dropdown* _dropdownColor = nullptr;
    EUI_CatGimmickEditor* _gimmicks = nullptr;
};

class EUI_Panel_BlockProperties final : public EUI_ObjectPanel {
public:
    void Set(Block* block);
    EUI_CatListSelector& CatSelector() const { return *_catSelector; }

protected:
    void Initialize() override;
    void OnRelease() override;
    bool AppliesOnEnter() const override { return false; }
    std::string_view DeleteButtonName() const override { return "btnDelete"; }
    void OnButtonApply() override;
    void OnButtonDelete() override;

private:
    void OnTypeChanged(int index);
    void SetDirection(int defaultValue);
    BlockData GenerateNewBlockData() const;

    Block* _block = nullptr;
    EUI_Dropdown* _dropdownType = nullptr;
    EUI_Dropdown* _dropdownDirection = nullptr;
    EUI_CatListSelector* _catSelector = nullptr;
};

class EUI_Panel_ScratcherProperties final : public EUI_ObjectPanel {
public:
    void Set(Scratcher* scratcher);

protected:
    void Initialize() override;
    void OnButtonApply() override;
    void OnButtonDelete() override;

private:
    Scratcher* _scratcher = nullptr;
    EUI_InputField* _fieldCount = nullptr;
};

class EUI_Panel_ArrowCraftProperties final : public EUI_ObjectPanel {
public:
    void Set(ArrowCraft* craft);

protected:
    void Initialize() override;
    void OnButtonApply() override;
    void OnButtonDelete() override;

private:
    ArrowCraft* _craft = nullptr;
    EUI_Dropdown* _dropdownOrientation = nullptr;
};

class EUI_Panel_RocatProperties final : public EUI_ObjectPanel {
public:
    void Set(Rocat* rocat);

protected:
    void Initialize() override;
    void OnButtonApply() override;
    void OnButtonDelete() override;

private:
    Rocat* _rocat = nullptr;
    EUI_Dropdown* _dropdownColor = nullptr;
};

class EUI_Panel_RopeProperties final : public EUI_ObjectPanel {
public:
    void Set(Rope* rope);
    RopeData GenerateNewRopeData() const;

protected:
    void Initialize() override;
    void OnButtonApply() override;
    void OnButtonDelete() override;

private:
    Rope* _rope = nullptr;
    EUI_InputField* _fieldCount = nullptr;
    EUI_Dropdown* _dropdownColor = nullptr;
};

class EUI_Panel_BarricadeProperties final : public EUI_ObjectPanel {
public:
    void Set(Barricade* barricade);
    BarricadeData GenerateNewBarricadeData() const;

protected:
    void Initialize() override;
    void OnButtonApply() override;
    void OnButtonDelete() override;

private:
    Barricade* _barricade = nullptr;
    EUI_InputField* _fieldCount = nullptr;
    EUI_Dropdown* _dropdownDirection = nullptr;
};

} // namespace wf
