/*
 * Runs network probes on threads of their own and lets the caller drop them at any time. Head and
 * Ping bind their arguments to a blocking function and hand it to Start, which returns a Probe at
 * once and fills in its status when the function ends. The worker holds the Probe only weakly, so
 * letting go of the returned pointer is what cancels a request. Both blocking functions ask the
 * same question, IsAbandoned, while they wait. IsReachable stands apart: it only reads the local
 * interfaces and sends nothing.
 */
#include "platform/network/real_connectivity.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <unistd.h>

namespace wf {
namespace {

using namespace std::chrono_literals;
using IsAbandoned = RealConnectivity::IsAbandoned;

constexpr int kPollMilliseconds = 50;

// A nonzero return tells libcurl to abort the transfer, which makes curl_easy_perform return an
// error.
int AbortWhenAbandoned(void* isAbandoned, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return (*static_cast<const IsAbandoned*>(isAbandoned))();
}

bool SendHead(const std::string& url, long timeoutSeconds, const IsAbandoned& isAbandoned) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        return false;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_NOBODY, 1L);
    // Without this an HTTP status of 400 or above would still count as success. Redirects are not
    // followed, so a 301 succeeds as it stands.
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    // Keeps libcurl from using signals for its timeouts, which is unsuitable where several threads
    // run transfers.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, timeoutSeconds);
    // libcurl calls the progress function only when this is 0; otherwise an abandoned request
    // would run on until its timeout.
    curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, AbortWhenAbandoned);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &isAbandoned);
    return curl_easy_perform(curl.get()) == CURLE_OK;
}

/// On a ping socket the kernel fills in the id and the checksum, and delivers only the replies to this socket.
bool Echo(int pingSocket, const sockaddr_in& address, std::chrono::milliseconds timeout,
          const IsAbandoned& isAbandoned) {
    icmphdr packet{};
    packet.type = ICMP_ECHO;
    if (sendto(pingSocket, &packet, sizeof packet, 0, reinterpret_cast<const sockaddr*>(&address), sizeof address) < 0)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The wait is cut into slices of 50 ms so that abandonment is noticed soon. The deadline is
    // checked only between slices: a timeout of 120 ms can end after the third, at about 150 ms.
    while (std::chrono::steady_clock::now() < deadline && !isAbandoned()) {
        pollfd reply{pingSocket, POLLIN, 0};
        if (poll(&reply, 1, kPollMilliseconds) > 0)
            return recv(pingSocket, &packet, sizeof packet, MSG_DONTWAIT) > 0 && packet.type == ICMP_ECHOREPLY;
    }
    return false;
}

bool SendPing(const std::string& host, int timeoutMilliseconds, const IsAbandoned& isAbandoned) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Takes a dotted IPv4 address only. A host name fails here, as no lookup is made.
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1)
        return false;
    const int pingSocket = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (pingSocket < 0)
        return false;
    const bool answered = Echo(pingSocket, address, std::chrono::milliseconds(timeoutMilliseconds), isAbandoned);
    close(pingSocket);
    return answered;
}

} // namespace

RealConnectivity::RealConnectivity() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

RealConnectivity::~RealConnectivity() {
    // The order matters: the flag makes the running requests give up, clearing the futures from
    // std::async then blocks until their threads end, and only after that may libcurl be shut
    // down.
    _isClosing = true;
    _requests.clear();
    curl_global_cleanup();
}

bool RealConnectivity::IsReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool isAttached = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        // An interface may be listed without an address, so the pointer is tested before the
        // family is read.
        const bool hasAddress =
            each->ifa_addr && (each->ifa_addr->sa_family == AF_INET || each->ifa_addr->sa_family == AF_INET6);
        isAttached |= hasAddress && (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return isAttached;
}

std::shared_ptr<const Probe> RealConnectivity::Head(const std::string& url, int timeoutSeconds) {
    return Start(std::bind_front(SendHead, url, timeoutSeconds));
}

std::shared_ptr<const Probe> RealConnectivity::Ping(const std::string& host, int timeoutMilliseconds) {
    return Start(std::bind_front(SendPing, host, timeoutMilliseconds));
}

std::shared_ptr<const Probe> RealConnectivity::Start(std::function<bool(const IsAbandoned&)> request) {
    // Drops the finished requests, so the list does not grow with each probe. Only ready futures
    // are erased, because destroying an unfinished one would block the caller.
    std::erase_if(_requests,
                  [](const std::future<void>& each) { return each.wait_for(0s) == std::future_status::ready; });
    const auto probe = std::make_shared<Probe>();
    _requests.push_back(std::async(std::launch::async, [this, request, awaited = std::weak_ptr(probe)] {
        const bool ok = request([&] { return _isClosing || awaited.expired(); });
        // The pointer is locked again because the caller may have let go since the last check;
        // then the result is dropped.
        if (const auto caller = awaited.lock())
            caller->status = ok ? Probe::Status::Succeeded : Probe::Status::Failed;
    }));
    return probe;
}

} // namespace wf
