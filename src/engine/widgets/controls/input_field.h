// One line of text that the player can edit.
//
//     <InputField name="Count" sprite="Kit_Input" size="400 80" content="Integer" limit="4" placeholder="Count"/>
//
// A tap starts the editing. Return, Tab (on to the next field), a press elsewhere and hiding the field end it; Escape
// ends it with the text as it was. The arrows, Home, End, Shift, a drag and Ctrl+A, C, X, V do as everywhere.
//
// Attributes: text, placeholder, content (see ContentType), limit, and those of FieldStyle and Image.
#pragma once

#include "engine/text/editable_text.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/controls/field_style.h"

namespace wf {

class Image;

class InputField : public Control, public IDragHandler {
public:
    Event<const std::string&> OnValueChanged;
    /// However the editing ends.
    Event<const std::string&> OnEndEdit;
    /// On Return, after OnEndEdit.
    Event<const std::string&> OnSubmit;

    /// The field that has the keyboard, if any.
    static InputField* Focused();

    std::string Text() const;
    /// Leaves out what could not have been typed. A change raises OnValueChanged.
    void SetText(std::string_view text);
    void SetTextSilently(std::string_view text);
    /// 0 is no limit.
    void SetCharacterLimit(int limit) { _edit.limit = limit; }
    void SetContentType(ContentType content) { _edit.content = content; }
    /// Shown, faintly, while the field is empty.
    Label& Placeholder() const { return *_placeholder; }

    bool IsFocused() const { return Focused() == this; }
    /// Starts the editing, with all the text selected.
    void Focus();
    void Unfocus();

protected:
    void Configure(const Attributes& attributes) override;
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override { Unfocus(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override { Focus(); }
    bool WantsDrag(const PointerEvent&) const override { return IsFocused(); }
    void OnDrag(const PointerEvent& event) override;

private:
    void Type(const std::string& text);
    void Compose(const std::string& text);
    void PressKey(const KeyPress& key);
    void PressShortcut(const std::string& key);
    void MoveCaret(const KeyPress& key);
    void FocusNeighbour(int step);
    void ShowAndReport(const std::string& textBefore);
    bool IsSecret() const;

    void Show();
    /// The gaps between characters, and where they are in the space of the text's node.
    float GapX(int gap) const;
    int GapAt(Vec2 screenPoint) const;
    void Mark(Image& marker, float left, float right) const;

    EditableText _edit;
    std::u32string _composition; // what an input method is still working on
    std::string _textAtFocus;
    std::string _placeholderText;
    FieldStyle _style;
    Scope _focus;
    double _caretMovedAt = 0;

    Label* _label = nullptr;
    Label* _placeholder = nullptr;
    Image* _selection = nullptr;
    Image* _caret = nullptr;
};

} // namespace wf
