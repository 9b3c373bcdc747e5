/*
 * Builds a "mailto:" link out of a subject and a body and hands it to the link opener. The text is
 * written plain first and encoded only in GetLink, so each part is encoded exactly once. The
 * address goes in as configured, without encoding.
 */
#include "lobby/settings/support_mail.h"

#include "lobby/settings/support_config.h"
#include "platform/device/link_opener.h"
#include "platform/device/system_info.h"
#include "save/prefs.h"
#include "save/records/play_prefs.h"

#include <fmt/format.h>

namespace wf::SupportMail {

void Contact() {
    Services::Get<LinkOpener>().Open(GetLink());
}

std::string GetLink() {
    // Left as it is, an "&" or "#" in a device name would cut the body short.
    return fmt::format("mailto:{}?subject={}&body={}", SupportConfig::Get().SupportAddress, PercentEncode(GetSubject()),
                       PercentEncode(GetEmailBody()));
}

std::string GetSubject() {
    return fmt::format("[Game Support][{}] ({})", SystemInfo::kProductName, SystemInfo::LanguageName());
}

std::string GetEmailBody() {
    fmt::memory_buffer body;
    const auto line = [&body](std::string_view label, const auto& value) {
        fmt::format_to(std::back_inserter(body), "{} : {}\n", label, value);
    };
    line("Device Model", SystemInfo::DeviceModel());
    line("Device OS", SystemInfo::OperatingSystem());
    line("Device Battery Level", SystemInfo::BatteryLevel());
    line("Device Memory Size", SystemInfo::SystemMemoryMB());
    line("Device GPU Memory Size", SystemInfo::GraphicsMemoryMB());
    fmt::format_to(std::back_inserter(body), "\n");
    line("Game Name", SystemInfo::kProductName);
    line("Game Version", SystemInfo::AppVersion());
    line("Game Platform", SystemInfo::kPlatformName);
    line("Game Stage", Prefs::Get<PlayPrefs>().Stage.Value());
    // The format pads with dashes to 50 characters, which draws a line between the facts and the
    // player's words.
    fmt::format_to(std::back_inserter(body), "{:-<50}\n\n\nPlease describe your issue or question here.\n", "");
    return fmt::to_string(body);
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const bool isUnreserved = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                  c == '-' || c == '.' || c == '_' || c == '~';
        // This works on bytes, not characters: "é" in UTF-8 is C3 A9 and becomes "%C3%A9". The
        // cast keeps bytes above 7F from being formatted as negative numbers where char is signed.
        if (isUnreserved)
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

} // namespace wf::SupportMail
