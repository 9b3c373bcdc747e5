// The small widgets that the editor's panels are built from: a labelled dropdown over the values of an enumeration, a
// labelled text field, the gimmick lists of a box and of a cat with a panel for one gimmick, and the queue of cats of
// a lift or tower. Gimmick lists edit records; nothing reaches the board before the panel that owns them applies.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/stage/stage_data.h"
#include "core/text.h"
#include "ui/base/ui.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_image.h"
#include "ui/screens/ui_screen.h"

namespace wf {

class Cat;
class Dropdown;
class InputField;
class UI_Text;

/// The label of a panel field (EditorArt::kColorField ...), in the designer's language.
std::string FieldName(std::string_view field);

/// The colours that a mouse may have.
enum class MiceAvailableColors { White = 0, Green = 7 };
WF_ENUM_NAMES(MiceAvailableColors, White, Green);
/// The colours of rocket cats and their landing blocks.
enum class RocatAvailableColors { Red = 1, Blue = 3, Green = 7 };
WF_ENUM_NAMES(RocatAvailableColors, Red, Blue, Green);

class EUI_Dropdown final : public UI {
public:
    /// Option i stands for the value at i, in ascending order; None, when it is offered, comes first. The value that
    /// is not among them selects the first.
    template <NamedEnum E>
    void Set(std::string_view label, E current, bool includeNone) {
        std::vector<int> values;
        std::vector<std::string> names;
        for (const E value : EnumValues<E>()) {
            if (static_cast<int>(value) == -1 && !includeNone)
                continue;
            values.push_back(static_cast<int>(value));
            names.emplace_back(NameOf(value));
        }
        SetOptions(label, std::move(values), std::move(names), static_cast<int>(current));
    }
    void SetOptions(std::string_view label, std::vector<int> values, std::vector<std::string> names, int current);
    void SetValue(int current);
    /// None when the selection lies outside the values.
    std::optional<int> Value() const;
    template <NamedEnum E>
    E ValueOr(E fallback) const {
        return Value() ? static_cast<E>(*Value()) : fallback;
    }
    Dropdown& GetDropdown() const { return *_dropdown; }

    /// With the newly chosen value.
    Event<int> OnValueChanged;

protected:
    void Initialize() override;

private:
    UI_Text* _txtLabel = nullptr;
    Dropdown* _dropdown = nullptr;
    std::vector<int> _values;
};

class EUI_InputField final : public UI {
public:
    void Set(std::string_view label, std::string_view current);
    std::string Text() const;
    void SetText(std::string_view text);
    InputField& Field() const { return *_inputField; }

protected:
    void Initialize() override;

private:
    UI_Text* _txtLabel = nullptr;
    InputField* _inputField = nullptr;
};

class EUI_BoxGimmickEditor;
class EUI_CatGimmickEditor;

/// One gimmick of the list: its type, and buttons to edit and delete it.
template <class Editor, class Record>
class GimmickElement : public UI {
public:
    using EditorType = Editor;

    void Set(Editor* editor, Record* record) {
        GetNode().SetScale(1);
        _editor = editor;
        _record = record;
        SetTypeText();
    }
    void SetTypeText();
    Record& Data() const { return *_record; }
    void Delete() { _editor->Delete(_record); }

protected:
    void Initialize() override;
    virtual void OnButtonEdit() = 0;

private:
    Editor* _editor = nullptr;
    Record* _record = nullptr;
    UI_Text* _txtType = nullptr;
};

class EUI_BoxGimmickElement final : public GimmickElement<EUI_BoxGimmickEditor, BoxGimmickData> {
protected:
    void OnButtonEdit() override;
};

class EUI_CatGimmickElement final : public GimmickElement<EUI_CatGimmickEditor, CatGimmickData> {
protected:
    void OnButtonEdit() override;
};

/// The gimmick records of a box or cat record, a row each. Rows are made again after every change, as they point
/// into the record's list.
template <class Record, class Element>
class GimmickListEditor : public UI_Image {
public:
    void Set(Record* record) {
        _record = record;
        Rebuild();
    }
    using Gimmick = typename decltype(Record::Gimmicks)::value_type;

    Record& Data() const { return *_record; }
    void Delete(const Gimmick* gimmick);

protected:
    void Initialize() override;

private:
    void NewElement();
    void Rebuild();

    Record* _record = nullptr;
    Node* _elementParent = nullptr;
};

class EUI_BoxGimmickEditor final : public GimmickListEditor<BoxData, EUI_BoxGimmickElement> {};
class EUI_CatGimmickEditor final : public GimmickListEditor<CatData, EUI_CatGimmickElement> {};

/// What the two gimmick panels share: the type, colour and count of one record, Apply and Delete.
template <class Element>
class GimmickPanel : public UI_Panel {
public:
    void Set(Element* row);

protected:
    void Initialize() override;
    /// The fields of the kind, from the record.
    virtual void OnSet() {}
    /// Shows the fields that the type uses.
    virtual void OnTypeChanged(int type) = 0;
    /// The dropdowns of the kind into the record.
    virtual void ApplyChoices() = 0;

    Element* _element = nullptr;
    EUI_Dropdown* _dropdownType = nullptr;
    EUI_Dropdown* _dropdownColor = nullptr;
    EUI_InputField* _fieldCount = nullptr;

private:
    void OnButtonApply();
};

class EUI_Panel_BoxGimmickProperties final : public GimmickPanel<EUI_BoxGimmickElement> {
protected:
    void Initialize() override;
    void OnSet() override;
    void OnTypeChanged(int type) override;
    void ApplyChoices() override;

private:
    EUI_Dropdown* _dropdownOrientation = nullptr;
};

class EUI_Panel_CatGimmickProperties final : public GimmickPanel<EUI_CatGimmickElement> {
protected:
    void OnTypeChanged(int type) override;
    void ApplyChoices() override;
};

class EUI_CatListSelector;

class EUI_CatListButton final : public UI_Button {
public:
    void Set(EUI_CatListSelector* selector, ColorType color);

protected:
    void Initialize() override;

private:
    EUI_CatListSelector* _selector = nullptr;
    ColorType _color = ColorType::None;
};

class EUI_CatListElement final : public UI_Button {
public:
    void Set(EUI_CatListSelector* selector, Cat* cat);
    void Refresh();
    Cat* GetCat() const { return _cat; }

protected:
    void Initialize() override;

private:
    EUI_CatListSelector* _selector = nullptr;
    Cat* _cat = nullptr;
};

/// The queue of a lift or tower: a button for each colour adds a cat, and a cat's row opens its panel.
class EUI_CatListSelector final : public UI {
public:
    void Set(const std::vector<Cat*>& cats);
    void AddElement(Cat* cat);
    void Refresh();
    void RemoveCat(Cat* cat);
    /// The records of the queued cats, which leave the cat manager.
    std::vector<CatData> GetCatsDataAndRemoveCat();
    /// Cats added here and never applied leave the cat manager too.
    void Discard();
    const std::vector<Cat*>& Cats() const { return _cats; }

protected:
    void Initialize() override;

private:
    void Clear();

    std::vector<Cat*> _cats;
    std::vector<Cat*> _added; // made here, not yet part of any block
    std::vector<EUI_CatListElement*> _elements;
    Node* _elementParent = nullptr;
    Node* _buttonParent = nullptr;
};

} // namespace wf
