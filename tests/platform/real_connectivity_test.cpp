// Everything here stays on the loopback interface.
#include "platform/network/real_connectivity.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

namespace wf {
namespace {

// There is no time limit here, so the probe has to end by itself through the one it was started
// with.
bool Succeeds(const std::shared_ptr<const Probe>& probe) {
    while (probe->status == Probe::Status::Pending)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return probe->status == Probe::Status::Succeeded;
}

class PlatformProbes : public testing::Test {
protected:
    PlatformProbes() {
        // A proxy set in the environment would otherwise take requests away from the local server.
        setenv("no_proxy", "*", 1);
        // Port 0 lets the system choose a free port. getsockname then reads which one it was, in
        // network byte order, and the address for the probes is built from it.
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_server, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(_server, 1);
        getsockname(_server, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    }
    ~PlatformProbes() override { close(_server); }

    bool SucceedsWhenAnswered(int status) {
        // Head returns while the probe is still pending, so the same thread can go on to play the
        // server. The listening socket already exists, so the connection can wait for accept.
        const auto probe = network.Head(url, 10);
        const int client = accept(_server, nullptr, nullptr);
        // The buffer is zeroed and one byte is held back, so the text is terminated even when the
        // request fills it.
        char request[1024]{};
        recv(client, request, sizeof request - 1, 0);
        EXPECT_TRUE(std::string_view(request).starts_with("HEAD / "));
        // The empty line ends the headers, and an answer to HEAD has no body.
        const std::string reply = fmt::format("HTTP/1.1 {} Whatever\r\n\r\n", status);
        send(client, reply.data(), reply.size(), 0);
        close(client);
        return Succeeds(probe);
    }

    RealConnectivity network;
    std::string url;

private:
    // The initializer runs before the constructor's body, which needs the socket for bind.
    int _server = socket(AF_INET, SOCK_STREAM, 0);
};

TEST_F(PlatformProbes, OnlyAGoodAnswerToHeadCounts) {
    EXPECT_TRUE(SucceedsWhenAnswered(200));
    EXPECT_FALSE(SucceedsWhenAnswered(404));
    // The system completes the connection from the listen queue though accept is not called, so it
    // is the missing answer that ends this probe.
    EXPECT_FALSE(Succeeds(network.Head(url, 1))) << "nobody answered";
    // The file can be read, but that is no answer from a network.
    EXPECT_FALSE(Succeeds(network.Head("file:///dev/null", 1)));
}

TEST_F(PlatformProbes, APingComesBack) {
    EXPECT_FALSE(Succeeds(network.Ping("no address", 500)));
    // This socket is only a trial: some systems refuse ICMP to ordinary users, and a failed ping
    // would then say nothing about the code.
    const int allowed = socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP);
    if (allowed < 0)
        GTEST_SKIP() << "This system allows no unprivileged pings.";
    close(allowed);
    EXPECT_TRUE(Succeeds(network.Ping("127.0.0.1", 5000)));
}

} // namespace
} // namespace wf
