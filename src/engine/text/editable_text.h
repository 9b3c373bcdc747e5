// One line of text with a caret and a selection: what an input field edits. Positions count characters, not bytes.
#pragma once

#include "engine/base/enum_names.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace wf {

/// What may be typed. A Password takes anything and a Pin digits; both are shown as dots.
enum class ContentType { Text, Integer, Decimal, Alphanumeric, Password, Pin };
WF_ENUM_NAMES(ContentType, Text, Integer, Decimal, Alphanumeric, Password, Pin);

class EditableText {
public:
    ContentType content = ContentType::Text;
    int limit = 0; // the most characters that it holds; 0 is no limit

    const std::u32string& Characters() const { return _characters; }
    int Length() const { return static_cast<int>(_characters.size()); }
    int Caret() const { return _caret; }
    int SelectionBegin() const { return std::min(_caret, _anchor); }
    int SelectionEnd() const { return std::max(_caret, _anchor); }
    bool HasSelection() const { return _caret != _anchor; }
    std::string Selection() const;

    /// Types in place of the selection, leaving out what the content type or the limit forbids.
    void Insert(std::string_view text);
    /// Deletes the selection or, without one, the character before (-1) or after (+1) the caret.
    void Erase(int direction);
    /// With `select`, the selection stretches to the new place; without, it ends.
    void MoveCaret(int position, bool select);
    void SelectAll();

private:
    void EraseSelection();
    bool Accepts(char32_t character) const;

    std::u32string _characters;
    int _caret = 0;
    int _anchor = 0; // the other end of the selection
};

} // namespace wf
