/*
 * Fills and reads the widgets of the editor's panels. A dropdown keeps its values beside the
 * option names and translates between position and value. A gimmick list makes a row for each
 * record; the row holds the record's address, and the gimmick panel writes through the row on
 * Apply. Adding or deleting a record therefore ends in Rebuild, which makes new rows. The cat
 * queue works on live cats instead: it remembers which were made here, and either hands over the
 * records of its cats or takes the unapplied ones out of the cat manager.
 */
#include "editor/widgets/eui_widgets.h"

#include "board/board_manager.h"
#include "board/piece_view.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "editor/editor_art.h"
#include "editor/panels/eui_object_panels.h"
#include "editor/ui/editor_panels.h"
#include "engine/base/log.h"
#include "engine/widgets/controls/dropdown.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/image.h"
#include "gimmicks/cat/cat.h"
#include "gimmicks/cat/cat_manager.h"
#include "ui/base/ui_text.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

/// The colours that a restricted list offers, as dropdown options.
template <NamedEnum E>
void SetRestricted(EUI_Dropdown& dropdown, std::string_view label, int current) {
    // The numbers of E double as colour numbers, since ApplyChoices casts the chosen one to
    // ColorType; the two enumerations have to agree.
    std::vector<int> values;
    std::vector<std::string> names;
    for (const E value : EnumValues<E>()) {
        values.push_back(static_cast<int>(value));
        names.emplace_back(NameOf(value));
    }
    dropdown.SetOptions(label, std::move(values), std::move(names), current);
}

} // namespace

std::string FieldName(std::string_view field) {
    return Main::Locale().Get("Editor", field);
}

void EUI_Dropdown::Initialize() {
    _txtLabel = Need<UI_Text>("txtLabel");
    _dropdown = Need<Dropdown>("Dropdown");
    // The dropdown reports a position, and listeners get the value at it. A position outside the
    // list, such as -1, is dropped.
    _dropdown->OnValueChanged.Add(this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(_values.size()))
            OnValueChanged(_values[index]);
    });
}

void EUI_Dropdown::SetOptions(std::string_view label, std::vector<int> values, std::vector<std::string> names,
                              int current) {
    _txtLabel->SetText(label);
    _values = std::move(values);
    _dropdown->SetOptions(std::move(names));
    // With the values 1, 3, 7 a current value of 3 selects position 1, and 0, which is not listed,
    // selects position 0. The selection is made silently, so a caller that relies on
    // OnValueChanged has to act by itself.
    const auto found = std::ranges::find(_values, current);
    _dropdown->SetValueSilently(found == _values.end() ? 0 : static_cast<int>(found - _values.begin()));
}

void EUI_Dropdown::SetValue(int current) {
    const auto found = std::ranges::find(_values, current);
    _dropdown->SetValueSilently(found == _values.end() ? 0 : static_cast<int>(found - _values.begin()));
}

std::optional<int> EUI_Dropdown::Value() const {
    const int index = _dropdown->Value();
    if (index < 0 || index >= static_cast<int>(_values.size()))
        return std::nullopt;
    return _values[index];
}

void EUI_InputField::Initialize() {
    _txtLabel = Need<UI_Text>("txtLabel");
    _inputField = Need<InputField>("InputField");
}

void EUI_InputField::Set(std::string_view label, std::string_view current) {
    _txtLabel->SetText(label);
    _inputField->SetTextSilently(current);
    _inputField->Placeholder().SetText(label);
}

std::string EUI_InputField::Text() const {
    return _inputField->Text();
}

void EUI_InputField::SetText(std::string_view text) {
    _inputField->SetTextSilently(text);
}

template <class Editor, class Record>
void GimmickElement<Editor, Record>::Initialize() {
    _txtType = Need<UI_Text>("txtType");
    Need<UI_Button>("btnEdit")->SetEvent(this, [this] { OnButtonEdit(); });
    // Delete ends in a rebuild of the list, which destroys this row, so nothing that needs the row
    // may follow the call.
    Need<UI_Button>("btnDelete")->SetEvent(this, [this] { Delete(); });
}

template <class Editor, class Record>
void GimmickElement<Editor, Record>::SetTypeText() {
    _txtType->SetText(NameOf(_record->Type));
}

// The template bodies live in this file, so each kind in use is instantiated by name; a new kind
// needs such a line too.
template class GimmickElement<EUI_BoxGimmickEditor, BoxGimmickData>;
template class GimmickElement<EUI_CatGimmickEditor, CatGimmickData>;

void EUI_BoxGimmickElement::OnButtonEdit() {
    if (auto* panel = OpenEditorPanel<EUI_Panel_BoxGimmickProperties>())
        panel->Set(this);
}

void EUI_CatGimmickElement::OnButtonEdit() {
    if (auto* panel = OpenEditorPanel<EUI_Panel_CatGimmickProperties>())
        panel->Set(this);
}

template <class Record, class Element>
void GimmickListEditor<Record, Element>::Initialize() {
    UI_Image::Initialize();
    _elementParent = Need("Content");
    Need<UI_Button>("btnAdd")->SetEvent(this, [this] { NewElement(); });
}

template <class Record, class Element>
void GimmickListEditor<Record, Element>::NewElement() {
    if (!_record)
        return;
    // The new gimmick starts with type -1 and no colour, to be chosen in its panel. Growing the
    // vector can move its records, so the pointers in the rows are stale until Rebuild replaces
    // them.
    _record->Gimmicks.push_back({.Type = static_cast<decltype(Gimmick::Type)>(-1), .Color = ColorType::None});
    Rebuild();
}

template <class Record, class Element>
void GimmickListEditor<Record, Element>::Delete(const Gimmick* gimmick) {
    // Compares addresses, not contents, so that of two equal gimmicks just the chosen one goes.
    // Later records move down a place, which is why the rows are made again.
    std::erase_if(_record->Gimmicks, [gimmick](const Gimmick& each) { return &each == gimmick; });
    Rebuild();
}

template <class Record, class Element>
void GimmickListEditor<Record, Element>::Rebuild() {
    Main::UI().DestroyChildren(*_elementParent);
    if (!_record)
        return;
    for (Gimmick& gimmick : _record->Gimmicks) {
        if (Element* row = Main::UI().CreateComponent<Element>(_elementParent))
            row->Set(static_cast<typename Element::EditorType*>(this), &gimmick);
    }
    Need<ScrollView>("List")->SetVerticalPosition(1);
}

template class GimmickListEditor<BoxData, EUI_BoxGimmickElement>;
template class GimmickListEditor<CatData, EUI_CatGimmickElement>;

template <class Element>
void GimmickPanel<Element>::Initialize() {
    _dropdownType = Need<EUI_Dropdown>("Type");
    _dropdownColor = Need<EUI_Dropdown>("Color");
    _fieldCount = Need<EUI_InputField>("Count");
    _dropdownType->OnValueChanged.Add(this, [this](int type) { OnTypeChanged(type); });
    Need<UI_Button>("btnApply")->SetEvent(this, &GimmickPanel::OnButtonApply);
    Need<UI_Button>("btnDelete")->SetEvent(this, [this] {
        // This destroys the row that _element points to, so the panel closes without touching it
        // again.
        _element->Delete();
        Close();
    });
}

template <class Element>
void GimmickPanel<Element>::Set(Element* row) {
    // _element comes first, as OnSet and OnTypeChanged read the record through it. OnTypeChanged
    // is called by hand at the end, because filling the type dropdown raises no event. The count
    // is filled in even where its field gets hidden, since Apply parses it for every type.
    _element = row;
    const auto& data = row->Data();
    _dropdownType->Set(FieldName(EditorArt::kTypeField), data.Type, true);
    _dropdownColor->Set(FieldName(EditorArt::kColorField), data.Color, true);
    _fieldCount->Set(FieldName(EditorArt::kCountField), std::to_string(data.Count));
    OnSet();
    OnTypeChanged(static_cast<int>(data.Type));
}

template <class Element>
void GimmickPanel<Element>::OnButtonApply() {
    ApplyChoices();
    // A count that is no number stops here, with the choices made.
    const std::optional<int> count = ParseInt(_fieldCount->Text());
    // The panel stays open, and the record keeps its old count.
    if (!count) {
        Log::Error("Count must be an integer.");
        return;
    }
    _element->Data().Count = *count;
    _element->SetTypeText();
    Close();
}

template class GimmickPanel<EUI_BoxGimmickElement>;
template class GimmickPanel<EUI_CatGimmickElement>;

void EUI_Panel_BoxGimmickProperties::Initialize() {
    GimmickPanel::Initialize();
    _dropdownOrientation = Need<EUI_Dropdown>("Orientation");
}

void EUI_Panel_BoxGimmickProperties::OnSet() {
    _dropdownOrientation->Set(FieldName(EditorArt::kOrientationField), _element->Data().Orientation, true);
}

void EUI_Panel_BoxGimmickProperties::OnTypeChanged(int value) {
    using enum BoxGimmickType;
    // Hiding a field does not clear it: ApplyChoices writes all three dropdowns back whatever the
    // type.
    const auto type = static_cast<BoxGimmickType>(value);
    const bool orientation = type == AxisLock || type == CountAxisLock;
    const bool color = type == Layer || type == Lock || type == Mice;
    const bool count =
        type == Layer || type == Lock || type == Ice || type == Hidden || type == Dynamite || type == CountAxisLock;
    _dropdownOrientation->SetShown(orientation);
    _dropdownColor->SetShown(color);
    _fieldCount->SetShown(count);
}

void EUI_Panel_BoxGimmickProperties::ApplyChoices() {
    BoxGimmickData& data = _element->Data();
    data.Type = _dropdownType->ValueOr(data.Type);
    data.Orientation = _dropdownOrientation->ValueOr(data.Orientation);
    data.Color = _dropdownColor->ValueOr(data.Color);
}

void EUI_Panel_CatGimmickProperties::OnTypeChanged(int value) {
    using enum CatGimmickType;
    // The colour comes from the record, so a switch to a type with a colour drops one that was
    // picked but not applied. A Rocat offers 1, 3 and 7: a record with 3 shows Blue, and one with
    // 0 shows the first, Red, which Apply then writes.
    const auto type = static_cast<CatGimmickType>(value);
    const int color = static_cast<int>(_element->Data().Color);
    if (type == Rocat)
        SetRestricted<RocatAvailableColors>(*_dropdownColor, FieldName(EditorArt::kColorField), color);
    else if (type == Mice)
        SetRestricted<MiceAvailableColors>(*_dropdownColor, FieldName(EditorArt::kColorField), color);
    else if (type == Key || type == Scissors)
        _dropdownColor->SetValue(color);
    _dropdownColor->SetShown(type == Key || type == Scissors || type == Rocat || type == Mice);
    _fieldCount->SetShown(type == Angry || type == Frozen || type == ExtraTime);
}

void EUI_Panel_CatGimmickProperties::ApplyChoices() {
    CatGimmickData& data = _element->Data();
    data.Type = _dropdownType->ValueOr(data.Type);
    data.Color = _dropdownColor->ValueOr(data.Color);
}

void EUI_CatListButton::Initialize() {
    UI_Button::Initialize();
    SetEvent(this, [this] {
        // The cat is live at once, not just a record. AddElement notes it in _added, so that
        // Discard can take it back if the queue is never applied.
        Cat* cat = Main::Board().Create<Cat>(nullptr, CatData{.Color = _color});
        _selector->AddElement(cat);
    });
}

void EUI_CatListButton::Set(EUI_CatListSelector* selector, ColorType color) {
    GetNode().SetScale(1);
    _selector = selector;
    _color = color;
    GetNode().SetName(fmt::format("btnCat{}", color));
    GetImage().SetSprite(SpriteNamed(EditorArt::CatButton(color)));
}

void EUI_CatListElement::Initialize() {
    UI_Button::Initialize();
    SetEvent(this, [this] {
        if (auto* panel = OpenEditorPanel<EUI_Panel_CatProperties>())
            panel->Set(_cat);
    });
}

void EUI_CatListElement::Set(EUI_CatListSelector* selector, Cat* cat) {
    GetNode().SetScale(1);
    _selector = selector;
    _cat = cat;
    Refresh();
}

void EUI_CatListElement::Refresh() {
    if (_cat)
        GetImage().SetSprite(SpriteNamed(EditorArt::CatButton(_cat->Color)));
}

void EUI_CatListSelector::Initialize() {
    _elementParent = Need("Content");
    _buttonParent = Need("CatButtons");
}

void EUI_CatListSelector::Clear() {
    // Just the lists go; the cats themselves are not removed here. Both callers have emptied
    // _added before they come to this point.
    Main::UI().DestroyChildren(*_elementParent);
    _elements.clear();
    _cats.clear();
}

void EUI_CatListSelector::Set(const std::vector<Cat*>& cats) {
    Discard();
    Clear();
    Main::UI().DestroyChildren(*_buttonParent);
    // White and Lime are both included, and the colours between them have to be numbered without
    // gaps.
    for (int color = static_cast<int>(ColorType::White); color <= static_cast<int>(ColorType::Lime); ++color) {
        if (auto* button = Main::UI().CreateComponent<EUI_CatListButton>(_buttonParent))
            button->Set(this, static_cast<ColorType>(color));
    }
    for (Cat* cat : cats)
        AddElement(cat);
    // AddElement has counted the given cats as new. They were there before, and Discard must not
    // remove them.
    _added.clear();
}

void EUI_CatListSelector::AddElement(Cat* cat) {
    _cats.push_back(cat);
    _added.push_back(cat);
    if (auto* row = Main::UI().CreateComponent<EUI_CatListElement>(_elementParent)) {
        row->Set(this, cat);
        _elements.push_back(row);
    }
}

void EUI_CatListSelector::Refresh() {
    for (EUI_CatListElement* row : _elements)
        row->Refresh();
}

void EUI_CatListSelector::RemoveCat(Cat* cat) {
    const auto found = std::ranges::find(_cats, cat);
    if (found == _cats.end())
        return;
    // Cats and rows share their positions. This one is taken before the erase makes the iterator
    // invalid.
    const auto at = found - _cats.begin();
    _cats.erase(found);
    std::erase(_added, cat);
    if (at < static_cast<std::ptrdiff_t>(_elements.size())) {
        Main::UI().Destroy(_elements[at]);
        _elements.erase(_elements.begin() + at);
    }
    if (std::ranges::find(Main::Cat().Cats(), cat) != Main::Cat().Cats().end())
        Main::Cat().Remove(cat, false);
}

std::vector<CatData> EUI_CatListSelector::GetCatsDataAndRemoveCat() {
    std::vector<CatData> records;
    for (Cat* cat : _cats) {
        // The record is read before the cat leaves the manager. Emptying _added afterwards keeps a
        // later Discard from looking for cats that are gone.
        records.push_back(cat->GetData());
        Main::Cat().Remove(cat, false);
    }
    _added.clear();
    Clear();
    return records;
}

void EUI_CatListSelector::Discard() {
    // The exchange empties _added before the loop, so a second call does nothing. _cats and the
    // rows still name the cats until Clear runs, as it does next in Set.
    for (Cat* cat : std::exchange(_added, {})) {
        if (std::ranges::find(Main::Cat().Cats(), cat) != Main::Cat().Cats().end())
            Main::Cat().Remove(cat, false);
    }
}

} // namespace wf
