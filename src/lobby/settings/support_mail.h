// A letter to support, written for the player: the device and the game in its first lines, then room for their words.
// The game sends nothing itself; it hands a "mailto:" link to the player's mail program.
#pragma once

#include <string>
#include <string_view>

namespace wf::SupportMail {

void Contact();

std::string GetSubject();
std::string GetEmailBody();
/// The whole link that Contact opens.
std::string GetLink();
/// Every byte but letters, digits and "-._~" as %XX, as a URL's query wants it.
std::string PercentEncode(std::string_view text);

} // namespace wf::SupportMail
