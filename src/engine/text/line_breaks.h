// Where a line may end. English and Korean break between words. Japanese breaks between any two characters, except
// that a line neither starts with closing punctuation or a small kana nor ends with an opening bracket.
#pragma once

namespace wf {

/// Blank characters draw nothing, and may hang past the end of a line.
bool IsBlank(char32_t character);

bool CanBreakBetween(char32_t before, char32_t after);

/// How much a reader minds a line that ends on `last` and goes on with `next`, where it may: nothing after a sentence,
/// a quarter after a clause, half between two Japanese phrases (where kana gives way to kanji or katakana), and 1
/// anywhere else.
float BreakCost(char32_t last, char32_t next);

} // namespace wf
