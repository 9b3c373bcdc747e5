/*
 * Edits a string of code points through two positions, the caret and an anchor, with the selection
 * lying between them. Typing and deleting both go through EraseSelection, which brings the two
 * together again, and each typed character is judged by Accepts against the text as it stands at
 * that moment.
 */
#include "engine/text/editable_text.h"

#include "engine/text/utf8.h"

#include <cctype>

namespace wf {

std::string EditableText::Selection() const {
    return EncodeUtf8(_characters.substr(SelectionBegin(), SelectionEnd() - SelectionBegin()));
}

void EditableText::Insert(std::string_view text) {
    EraseSelection();
    for (const char32_t character : DecodeUtf8(text)) {
        if (Accepts(character))
            _characters.insert(_caret++, 1, character);
    }
    _anchor = _caret;
}

// Without a selection it first makes one of a single character, so at either end the clamp in
// MoveCaret leaves it empty and nothing is deleted.
void EditableText::Erase(int direction) {
    if (!HasSelection())
        MoveCaret(_caret + direction, true);
    EraseSelection();
}

void EditableText::MoveCaret(int position, bool select) {
    _caret = std::clamp(position, 0, Length());
    if (!select)
        _anchor = _caret;
}

void EditableText::SelectAll() {
    _anchor = 0;
    _caret = Length();
}

void EditableText::EraseSelection() {
    _characters.erase(SelectionBegin(), SelectionEnd() - SelectionBegin());
    _caret = _anchor = SelectionBegin();
}

bool EditableText::Accepts(char32_t character) const {
    if (character < U' ' || (limit > 0 && Length() >= limit))
        return false;
    const bool digit = character >= U'0' && character <= U'9';
    // With the caret at 0 in "-5", a digit or point would land before the sign, so Integer and
    // Decimal refuse everything there.
    const bool beforeSign = _caret == 0 && _characters.starts_with(U'-');
    const bool partOfInteger = digit || (character == U'-' && _caret == 0);
    const bool firstPoint = character == U'.' && _characters.find(U'.') == _characters.npos;
    switch (content) {
    case ContentType::Integer:
        return !beforeSign && partOfInteger;
    case ContentType::Decimal:
        return !beforeSign && (partOfInteger || firstPoint);
    case ContentType::Alphanumeric:
        return character < 0x80 && std::isalnum(static_cast<int>(character));
    case ContentType::Pin:
        return digit;
    default:
        return true;
    }
}

} // namespace wf
