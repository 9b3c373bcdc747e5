#include "engine/text/utf8.h"

#include <bit>

namespace wf {

char32_t ReadUtf8(std::string_view text, size_t& offset) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text[offset++]);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (offset == text.size() || (text[offset] & 0xC0) != 0x80)
            return kReplacement;
        character = character << 6 | (text[offset++] & 0x3F);
    }
    return character;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (size_t offset = 0; offset < text.size();)
        characters += ReadUtf8(text, offset);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    constexpr unsigned char kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        text += static_cast<char>(kLeadMarks[trailing] | character >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i)
            text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return text;
}

} // namespace wf
