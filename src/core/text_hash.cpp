#include "core/text_hash.h"

#include "engine/text/utf8.h"

namespace wf {

int32_t TextHash(std::string_view text) {
    // Two running hashes take the code units in turn.
    uint32_t hashes[] = {5381, 5381};
    size_t count = 0;
    const auto take = [&](uint32_t unit) {
        uint32_t& hash = hashes[count++ % 2];
        hash = (hash * 33) ^ unit;
    };
    for (const char32_t character : DecodeUtf8(text.substr(0, text.find('\0')))) {
        if (character < 0x10000) {
            take(character);
        } else { // a surrogate pair
            take(0xD800 + ((character - 0x10000) >> 10));
            take(0xDC00 + (character & 0x3FF));
        }
    }
    return static_cast<int32_t>(hashes[0] + hashes[1] * 1566083941u);
}

} // namespace wf
