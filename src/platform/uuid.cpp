#include "platform/uuid.h"

#include "engine/base/random.h"

namespace wf {

std::string NewUuid() {
    static constexpr std::string_view kDigits = "0123456789abcdef";
    static constexpr std::string_view kVariants = "89ab";
    std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : uuid) {
        if (digit == 'x')
            digit = Random::Effects().Pick(kDigits);
        else if (digit == 'y')
            digit = Random::Effects().Pick(kVariants);
    }
    return uuid;
}

} // namespace wf
