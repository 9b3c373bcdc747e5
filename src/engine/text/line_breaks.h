// Where a line may end. English and Korean break between words. Japanese breaks between any two characters, except
// that a line neither starts with closing punctuation or a small kana nor ends with an opening bracket.
#pragma once

namespace wf {

/// Blank characters draw nothing, and may hang past the end of a line.
bool IsBlank(char32_t character);

bool CanBreakBetween(char32_t before, char32_t after);

} // namespace wf
