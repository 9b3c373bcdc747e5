// Hands a web, mail or store link to the program that the player has for it.
#pragma once

#include "platform/services/stand_in.h"

namespace wf {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    /// False when nothing was opened.
    virtual bool Open(const std::string& url) = 0;
};

/// Opens nothing and notes the link: what the driver and the tests use.
class LinkOpenerStandIn : public LinkOpener, StandIn {
public:
    LinkOpenerStandIn() : StandIn("links") {}
    bool Open(const std::string& url) override;
};

/// The desktop's browser or mail program, started without a shell. It takes only http, https and mailto links.
class DesktopLinkOpener : public LinkOpener {
public:
    bool Open(const std::string& url) override;
};

} // namespace wf
