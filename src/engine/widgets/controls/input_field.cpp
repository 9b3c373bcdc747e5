/*
 * Lets the player edit one line of text. Typed text, compositions, keys and pointer events change
 * _edit or _composition, and ShowAndReport then redraws the field and raises OnValueChanged if the
 * text differs from what it was before. Show derives the label, caret and selection from that
 * state and also runs in every late update. One handle, shared by all fields, tells which has the
 * keyboard; Focus subscribes to the input events under _focus, and Unfocus drops them together.
 */
#include "engine/widgets/controls/input_field.h"

#include "engine/base/frame_clock.h"
#include "engine/render/canvas.h"
#include "engine/scene/attributes.h"
#include "engine/scene/world.h"
#include "engine/text/utf8.h"
#include "engine/widgets/image.h"

namespace wf {
namespace {

constexpr float kCaretWidth = 4;
constexpr float kMarkHeight = 1.2f; // in ems
constexpr double kBlinkSeconds = 1;
constexpr float kPlaceholderAlpha = 0.4f;
constexpr char32_t kSecretDot = U'•';

Handle<InputField> focused;

} // namespace

InputField* InputField::Focused() {
    return focused;
}

void InputField::Configure(const Attributes& attributes) {
    Control::Configure(attributes);
    _style.Read(attributes);
    attributes.Read("content", _edit.content);
    attributes.Read("limit", _edit.limit);
    attributes.Read("placeholder", _placeholderText);
    // Comes after content and limit, because those decide which characters the insertion accepts.
    _edit.Insert(attributes.Text("text"));
}

void InputField::OnCreate() {
    Node& area = AddFillingChild("TextArea", GetNode(), _style.padding);
    area.Add<RectMask>();
    // Presses fall through to the field itself, which handles the pointer.
    area.SetBlocksPointer(false);
    // The insets match the offsets that Show gives a text that fits, so the placeholder stands
    // where typed text will.
    _placeholder = &_style.AddLabel("Placeholder", area, {kCaretWidth, 0, kCaretWidth, 0});
    _placeholder->SetAlpha(kPlaceholderAlpha);
    _placeholder->SetText(_placeholderText);
    // Made before the text so that it lies behind it.
    _selection = &Node::Create("Selection", &area).Add<Image>();
    _selection->SetColor(_style.accentColor);
    _label = &_style.AddLabel("Text", area);
    // A long text has to overflow its room, since Show slides it instead of making it smaller.
    _label->format.shrinkToFit = false;
    _caret = &Node::Create("Caret", &area).Add<Image>();
    _caret->SetColor(_style.textColor);
    Show();
}

std::string InputField::Text() const {
    return EncodeUtf8(_edit.Characters());
}

void InputField::SetText(std::string_view text) {
    const std::string before = Text();
    SetTextSilently(text);
    // Compares what was really accepted, so a text that is filtered down to the old one raises
    // nothing.
    ShowAndReport(before);
}

void InputField::SetTextSilently(std::string_view text) {
    // Setting the same text again leaves the caret and the selection where they are.
    if (text == Text())
        return;
    _edit.SelectAll();
    _edit.Insert(text);
    Show();
}

void InputField::Focus() {
    if (IsFocused())
        return;
    if (focused)
        focused->Unfocus();
    // Asked only now, because listeners to the other field's OnEndEdit may have hidden this one.
    if (!IsRunning())
        return;
    focused = this;
    // Escape goes back to this.
    _textAtFocus = Text();
    _edit.SelectAll();
    Input::OnText.Add(&_focus, [this](const std::string& text) { Type(text); });
    Input::OnComposition.Add(&_focus, [this](const std::string& text) { Compose(text); });
    Input::OnKey.Add(&_focus, [this](const KeyPress& key) { PressKey(key); });
    Pointer::OnAnyPress.Add(&_focus, [this](Node* pressed) {
        // A press on nothing arrives as null and ends the editing too.
        if (!pressed || !pressed->IsWithin(GetNode()))
            Unfocus();
    });
    Input::StartTyping(ScreenRectOf(GetNode()));
    ShowAndReport(_textAtFocus);
}

void InputField::Unfocus() {
    if (!IsFocused())
        return;
    // Cleared before any event is raised, so a listener that hides or unfocuses this field gets no
    // second OnEndEdit.
    focused = nullptr;
    _focus.Reset();
    Input::StopTyping();
    Type(EncodeUtf8(_composition)); // Korean leaves its last syllable composing until the very end.
    OnEndEdit(Text());
}

void InputField::OnPointerDown(const PointerEvent& event) {
    // The click that follows gives an unfocused field the focus and selects everything. In a
    // focused one Focus returns at once, so the caret stays where this press puts it.
    if (!IsFocused())
        return;
    _edit.MoveCaret(GapAt(event.position), false);
    // The text has not changed, so this only redraws and restarts the blinking.
    ShowAndReport(Text());
}

void InputField::OnDrag(const PointerEvent& event) {
    _edit.MoveCaret(GapAt(event.position), true);
    ShowAndReport(Text());
}

void InputField::Type(const std::string& text) {
    const std::string before = Text();
    _composition.clear();
    // Inserting an empty text would still delete the selection, and Unfocus comes here with one
    // when nothing is composing.
    if (!text.empty())
        _edit.Insert(text);
    ShowAndReport(before);
}

// The composition stays out of Text() until Type commits it, so listeners hear only of the
// selection that it replaces.
void InputField::Compose(const std::string& text) {
    const std::string before = Text();
    _composition = DecodeUtf8(text);
    if (!text.empty())
        _edit.Insert(""); // It takes the selection's place.
    ShowAndReport(before);
}

void InputField::PressKey(const KeyPress& key) {
    if (!_composition.empty()) // The keys are the input method's.
        return;
    if (key.name == "Return" || key.name == "Keypad Enter") {
        Unfocus();
        OnSubmit(Text());
    } else if (key.name == "Escape") {
        // Restored before Unfocus, so that OnEndEdit gets the old text.
        SetText(_textAtFocus);
        Unfocus();
    } else if (key.name == "Tab") {
        FocusNeighbour(key.shift ? -1 : 1);
    } else {
        const std::string before = Text();
        if (key.name == "Backspace" || key.name == "Delete")
            _edit.Erase(key.name == "Delete" ? 1 : -1);
        else if (key.control)
            PressShortcut(key.name);
        // Does nothing for keys other than the arrows, Home and End, so it can follow an erasure
        // or a shortcut.
        MoveCaret(key);
        ShowAndReport(before);
    }
}

void InputField::PressShortcut(const std::string& key) {
    if (key == "A") {
        _edit.SelectAll();
    } else if (key == "V") {
        // Pasting is open to secret fields as well; only copying and cutting are refused.
        _edit.Insert(Input::Clipboard());
    } else if ((key == "C" || key == "X") && _edit.HasSelection() && !IsSecret()) {
        Input::SetClipboard(_edit.Selection());
        if (key == "X")
            _edit.Insert("");
    }
}

void InputField::MoveCaret(const KeyPress& key) {
    // Without Shift, an arrow goes to the selection's edge and not one step on: with characters 2
    // to 5 selected, Left puts the caret at 2 and Right at 5.
    const bool leavesSelection = _edit.HasSelection() && !key.shift;
    if (key.name == "Left")
        _edit.MoveCaret(leavesSelection ? _edit.SelectionBegin() : _edit.Caret() - 1, key.shift);
    else if (key.name == "Right")
        _edit.MoveCaret(leavesSelection ? _edit.SelectionEnd() : _edit.Caret() + 1, key.shift);
    else if (key.name == "Home" || key.name == "End")
        _edit.MoveCaret(key.name == "Home" ? 0 : _edit.Length(), key.shift);
}

/// Among the fields that a tap would reach, which leaves out those behind a popup.
void InputField::FocusNeighbour(int step) {
    std::vector<InputField*> fields = World::Root().FindAll<InputField>();
    std::erase_if(fields, [this](const InputField* field) {
        const Node& node = field->GetNode();
        // This field stays in the list whatever its state, so the search below finds it and count
        // is at least 1.
        return field != this && !(field->IsRunning() && IsInteractableInHierarchy(node) &&
                                  Pointer::TapTaker(ScreenRectOf(node).Center()) == &node);
    });
    const auto count = std::ssize(fields);
    // Adding count keeps the index from going negative: from the first of three fields, Shift+Tab
    // gives (0 - 1 + 3) % 3 = 2, the last. The handle is tested after Unfocus, whose listeners may
    // have removed that field.
    const Handle<InputField> next = fields[(std::ranges::find(fields, this) - fields.begin() + step + count) % count];
    Unfocus();
    if (next && next != this)
        next->Focus();
}

void InputField::ShowAndReport(const std::string& textBefore) {
    // Restarts the blink, so the caret is visible for the first half second after every edit or
    // move.
    _caretMovedAt = FrameClock::RealNow();
    Show();
    if (const std::string text = Text(); text != textBefore)
        OnValueChanged(text);
}

bool InputField::IsSecret() const {
    return _edit.content == ContentType::Password || _edit.content == ContentType::Pin;
}

// Needed in every frame, as the caret blinks and the field may change its size without an edit.
void InputField::OnLateUpdate() {
    Show();
}

void InputField::Show() {
    std::u32string shown = _edit.Characters();
    shown.insert(_edit.Caret(), _composition);
    if (IsSecret())
        std::ranges::fill(shown, kSecretDot);
    _label->SetText(EncodeUtf8(shown));
    _placeholder->GetNode().SetActive(shown.empty());

    // A text longer than the field makes its label wider, and slides so that the caret stays in sight.
    Node& text = _label->GetNode();
    const int caretGap = _edit.Caret() + static_cast<int>(_composition.size());
    const float room = text.Parent()->Size().x - 2 * kCaretWidth;
    const float excess = std::max(_label->PreferredWidth() - room, 0.0f);
    // The slide is read back from the node's own offset, so the text stays still while the caret
    // moves within view. Without focus it returns to its beginning.
    float slid = IsFocused() ? std::clamp(kCaretWidth - text.OffsetMin().x, 0.0f, excess) : 0;
    if (IsFocused() && excess > 0) {
        const float caretX = GapX(caretGap) - GapX(0);
        // Keeps the caret between slid and slid + room. With room 344 and the caret at 400, a
        // slide of 0 becomes 56; if the caret then goes back to 10, the slide becomes 10.
        slid = std::max(std::min(slid, caretX), caretX - room);
    }
    text.SetOffsets({kCaretWidth - slid, 0}, {excess - slid - kCaretWidth, 0});

    const bool blinksOn = std::fmod(FrameClock::RealNow() - _caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
    _caret->GetNode().SetActive(IsFocused() && blinksOn);
    _selection->GetNode().SetActive(IsFocused());
    // The marks follow SetOffsets because GapX measures from the label's current rectangle.
    Mark(*_caret, GapX(caretGap) - kCaretWidth / 2, GapX(caretGap) + kCaretWidth / 2);
    // Reaches to the end of the composition, which is thereby highlighted as well.
    Mark(*_selection, GapX(_edit.SelectionBegin()), GapX(std::max(_edit.SelectionEnd(), caretGap)));
}

// Gap i is the left edge of character i, and the gap after the last is that character's right
// edge. An empty text has no characters to measure, so its one gap lies where the alignment would
// put them.
float InputField::GapX(int gap) const {
    const std::vector<PlacedCharacter>& characters = _label->GetLayout().characters;
    const Rect rect = _label->GetNode().LocalRect();
    if (characters.empty())
        return rect.At(_label->format.alignment).x;
    const PlacedCharacter& last = characters.back();
    return rect.min.x + (gap < std::ssize(characters) ? characters[gap].pen.x : last.pen.x + last.advance);
}

int InputField::GapAt(Vec2 screenPoint) const {
    const float x = ScreenToLocal(_label->GetNode(), screenPoint).x;
    int gap = 0;
    // Passes a gap once the point is beyond the middle of the character after it. With gaps at 0,
    // 20 and 40, a point at 25 is past 10 but not past 30, and gives gap 1.
    while (gap < _edit.Length() && (GapX(gap) + GapX(gap + 1)) / 2 < x)
        ++gap;
    return gap;
}

void InputField::Mark(Image& marker, float left, float right) const {
    // The markers are siblings of the label, so a place in the label's space needs the label's
    // position added.
    marker.GetNode().SetPosition(_label->GetNode().Position() + Vec2((left + right) / 2, 0));
    marker.GetNode().SetSize({right - left, _style.fontSize * kMarkHeight});
}

} // namespace wf
