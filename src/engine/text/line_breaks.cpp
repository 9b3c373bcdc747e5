/*
 * Decides between two neighbouring characters whether a line may end there and how bad that would
 * look, from nothing but sets and ranges of code points. CanBreakBetween applies its rules in
 * order and the first that fits wins; BreakCost presumes that the break is allowed.
 */
#include "engine/text/line_breaks.h"

#include <string_view>

namespace wf {
namespace {

constexpr std::u32string_view kNeverFirst = U"、。，．・：；？！ー～〜…‥々ゝゞヽヾ）］｝」』】〉》〕’”％"
                                            U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.:;?!)]}%";
constexpr std::u32string_view kNeverLast = U"（［｛「『【〈《〔‘“([{";
constexpr std::u32string_view kSentenceEnds = U"。！？.!?";
constexpr std::u32string_view kClauseEnds = U"、，,;:；：";

bool IsAmong(char32_t character, std::u32string_view set) {
    return set.find(character) != set.npos;
}

bool IsJapanese(char32_t c) {
    const bool punctuationOrKana = c >= 0x3000 && c <= 0x30FF;
    const bool kanji = c >= 0x3400 && c <= 0x9FFF;
    const bool fullWidth = c >= 0xFF00 && c <= 0xFF9F;
    return punctuationOrKana || kanji || fullWidth;
}

bool IsHiragana(char32_t c) {
    return c >= 0x3041 && c <= 0x309F;
}

bool IsLatinLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

} // namespace

bool IsBlank(char32_t character) {
    return IsAmong(character, U" \n\t\u3000");
}

bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsBlank(after))
        return false;
    // Comes before the punctuation rules, so after a blank a line may start even with a mark from
    // kNeverFirst.
    if (IsBlank(before))
        return true;
    if (IsAmong(after, kNeverFirst) || IsAmong(before, kNeverLast))
        return false;
    if (before == U'-')
        return IsLatinLetter(after);
    if (IsDigit(before))
        return false; // a number stays with its counter: 30秒
    // Hangul lies outside the ranges of IsJapanese, so two Korean characters, like two Latin
    // letters, stay together.
    return IsJapanese(before) || IsJapanese(after);
}

float BreakCost(char32_t last, char32_t next) {
    if (IsAmong(last, kSentenceEnds))
        return 0;
    if (IsAmong(last, kClauseEnds))
        return 0.25f;
    // In 食べる人, a break between る and 人 costs 0.5, but one between 食 and べ costs 1.
    if (IsHiragana(last) && IsJapanese(next) && !IsHiragana(next))
        return 0.5f;
    return 1;
}

} // namespace wf
