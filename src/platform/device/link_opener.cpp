#include "platform/device/link_opener.h"

#include "engine/base/json.h"
#include "engine/base/log.h"

#include <SDL.h>

namespace wf {

bool LinkOpenerStandIn::Open(const std::string& url) {
    Record("Open", {{"url", url}});
    return IsWorking();
}

bool DesktopLinkOpener::Open(const std::string& url) {
    const bool isKnownKind = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    if (isKnownKind && SDL_OpenURL(url.c_str()) == 0)
        return true;
    // The query may name the player's device, so it stays out of the log.
    Log::Warning("[Links] Could not open {}", url.substr(0, url.find('?')));
    return false;
}

} // namespace wf
