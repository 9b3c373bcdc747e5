/*
 * Draws 16 bytes, from the system or from the source given to UseUuidBits, stamps the version and
 * variant on them and prints them as hex. An empty function in ReplacedBits stands for the system.
 */
#include "platform/uuid.h"

#include <array>
#include <cerrno>
#include <random>
#include <sys/random.h>

namespace wf {
namespace {

std::function<uint64_t()>& ReplacedBits() {
    static std::function<uint64_t()> next;
    return next;
}

/// From the kernel's pool, which is seeded at boot; the standard device only where that call is refused.
void FillFromSystem(std::array<uint8_t, 16>& bytes) {
    // getrandom may deliver less than was asked for, or be interrupted by a signal, so the loop
    // goes on from where it stopped: after 10 bytes it asks for the other 6.
    size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (count > 0)
            filled += static_cast<size_t>(count);
        else if (errno != EINTR)
            break;
    }
    if (filled < bytes.size()) {
        std::random_device device;
        for (; filled < bytes.size(); ++filled)
            bytes[filled] = static_cast<uint8_t>(device());
    }
}

} // namespace

std::string NewUuid() {
    std::array<uint8_t, 16> bytes;
    if (const std::function<uint64_t()>& next = ReplacedBits()) {
        for (size_t half = 0; half < 2; ++half) {
            // Each word is laid out lowest byte first by shifting, so the ids do not depend on the
            // machine's byte order.
            const uint64_t word = next();
            for (size_t i = 0; i < 8; ++i)
                bytes[half * 8 + i] = static_cast<uint8_t>(word >> (8 * i));
        }
    } else {
        FillFromSystem(bytes);
    }
    bytes[6] = (bytes[6] & 0x0F) | 0x40; // version 4: random
    bytes[8] = (bytes[8] & 0x3F) | 0x80; // the variant of RFC 4122

    static constexpr std::string_view kDigits = "0123456789abcdef";
    std::string uuid;
    uuid.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens before these bytes give groups of 8, 4, 4, 4 and 12 digits, 36 characters in
        // all.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            uuid += '-';
        uuid += kDigits[bytes[i] >> 4];
        uuid += kDigits[bytes[i] & 0x0F];
    }
    return uuid;
}

void UseUuidBits(std::function<uint64_t()> next) {
    ReplacedBits() = std::move(next);
}

} // namespace wf
