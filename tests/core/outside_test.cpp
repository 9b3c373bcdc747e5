/*
 * Drives the code that deals with other threads, sound, vibration and the network, with simulated
 * services in place of real ones. Services::SetBehaviour() scripts how the network answers,
 * RunFrames() and RunSeconds() move time on, and the call log shows which service calls were made.
 * Since taking the calls also empties the log, each check sees just what happened after the one
 * before it.
 */
#include "core/audio/audio_manager.h"
#include "core/audio/haptic.h"
#include "core/core_test.h"
#include "core/network/access_validators.h"
#include "core/network/n_connector.h"
#include "core/resources/resource_manager.h"
#include "core/scenes/scene_manager_ex.h"
#include "engine/base/frame_clock.h"
#include "engine/base/json.h"
#include "platform/services/call_log.h"
#include "platform/services/services.h"
#include "platform/settings.h"

#include <thread>

namespace wf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using CoreOutside = CoreTest;

/// The clip of a sound, and the name of any other call.
std::vector<std::string> TakeCalls() {
    std::vector<std::string> calls;
    for (const Json& call : CallLog::Take())
        calls.push_back(call["args"].value("clip", call["call"].get<std::string>()));
    return calls;
}

TEST_F(CoreOutside, WorkFromOtherThreadsRunsInOrderAndSurvivesAFailure) {
    std::string order;
    // The thread is joined before anything else happens, so the string is never touched by two
    // threads at once and the order of the queue is fixed.
    std::thread([&] {
        TolviDispatcher::Run([&] { order += "b"; });
        TolviDispatcher::Run([] { throw std::runtime_error("hairball"); });
        // The inner call is made while the first frame runs its queue, so "c" has to wait for the
        // second frame.
        TolviDispatcher::Run([&] { TolviDispatcher::RunNextFrame([&] { order += "c"; }); });
    }).join();
    // Queued last but first in the result: on the main thread Run() acts at once, while work from
    // the other thread waits for a frame.
    TolviDispatcher::Run([&] { order += "a"; });
    RunFrames(1);
    EXPECT_EQ(order, "ab");
    RunFrames(1);
    EXPECT_EQ(order, "abc");
    EXPECT_THAT(Log::TakeProblems(), ElementsAre("[TolviDispatcher] Error: hairball"));
}

TEST_F(CoreOutside, SoundsAreThrottledAndObeyTheirSwitches) {
    // With this value stored, the first Haptic::Weak() makes no call; after SetOnHaptic(true) the
    // second one does.
    Settings::SetInt("SettingHaptic", 2);
    Main::Add<ResourceManager>();
    Main::Add<SceneManagerEx>();
    AudioManager& audio = Main::Add<AudioManager>();
    Main::Initialize();

    audio.PlayBGM(BGM::Lobby);
    // Asking for the track that already plays does nothing, hence a single BGM_Lobby in the first
    // list. The third argument further down forces a restart.
    audio.PlayBGM(BGM::Lobby);
    audio.PlaySFX(SFX::Coin);
    audio.PlaySFX(SFX::Button);
    Haptic::Weak();
    RunFrames(1);
    // One frame after the last Coin is too soon and the sound is dropped; one more frame later it
    // plays. The limit is per sound, as Button in the same frame as Coin gets through.
    audio.PlaySFX(SFX::Coin);
    EXPECT_THAT(TakeCalls(), ElementsAre("BGM_Lobby", "SFX_Coin", "SFX_Button"));

    RunFrames(1);
    audio.PlaySFX(SFX::Coin);
    audio.SetOnSFX(false);
    audio.PlaySFX(SFX::Bomb);
    audio.PlayBGM(BGM::Lobby, 1, true);
    audio.SetOnHaptic(true);
    Haptic::Weak();
    EXPECT_THAT(TakeCalls(), ElementsAre("SFX_Coin", "BGM_Lobby", "Vibrate"));
    EXPECT_EQ(Json::parse(Files::Read(Files::DataPath("settings.json")))["SettingSFX"], 0);
}

TEST_F(CoreOutside, TrackingReportsOnlyRealChanges) {
    std::vector<bool> changes;
    Scope scope;
    NetworkEvent::OnConnectionStatusChanged.Add(&scope, [&](bool isConnected) { changes.push_back(isConnected); });
    Services::SetBehaviour("network", {ServiceMode::Fail});
    NConnector::StartTracking();
    // Tracking starts out as not connected, so failing for 30 seconds is no change and raises no
    // event.
    RunSeconds(30);
    EXPECT_THAT(changes, IsEmpty());

    Services::SetBehaviour("network", {ServiceMode::Ok});
    RunSeconds(5.1f);
    EXPECT_TRUE(NConnector::IsConnected());
    // The network still answers here: the final false comes from stopping, which itself counts as
    // losing the connection.
    NConnector::StopTracking();
    RunSeconds(1);
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(CoreOutside, AFullCheckAnswersWhateverTheNetworkDoes) {
    struct Case {
        ServiceBehaviour network;
        bool isOnline;
        size_t probes;
    };
    // The state carries over from case to case, so the second one also proves that a failed check
    // turns IsConnected() back to false.
    for (const Case& each : {Case{{ServiceMode::Ok, 2}, true, 2},
                             {{ServiceMode::Ok, 4}, false, 2},
                             {{ServiceMode::Never}, false, 2},
                             {{ServiceMode::Fail}, false, 0}}) {
        Services::SetBehaviour("network", each.network);
        const Task<bool> check = NConnector::ValidationConnectionAsync(NetworkValidationType::All);
        // Even a network that never answers must not leave the check running past this point.
        RunSeconds(3.5f);
        EXPECT_FALSE(check.IsRunning());
        EXPECT_EQ(check.Result(), each.isOnline);
        EXPECT_EQ(NConnector::IsConnected(), each.isOnline);
        EXPECT_EQ(TakeCalls().size(), each.probes);
    }
}

TEST_F(CoreOutside, TryingToConnectCancelsWhatElseIsUnderWay) {
    Services::SetBehaviour("network", {ServiceMode::Never});
    NConnector::StartTracking();
    const Task<bool> check = NConnector::ValidationConnectionAsync(NetworkValidationType::All);
    // The check began under Never and would stay pending; the attempt begins under Fail, so it
    // keeps retrying until the network is set to Ok.
    Services::SetBehaviour("network", {ServiceMode::Fail});
    const Task<bool> attempt = NConnector::TryConnectAsync(10);
    RunSeconds(0.5f);
    EXPECT_FALSE(check.IsRunning() || check.Result());

    Services::SetBehaviour("network", {ServiceMode::Ok});
    RunSeconds(1);
    EXPECT_TRUE(attempt.Result());
    // No time passes between call and result: with 0 it gives up at once, even though the network
    // is fine.
    EXPECT_FALSE(NConnector::TryConnectAsync(0).Result());
    RunSeconds(1);
    EXPECT_FALSE(NConnector::IsConnected()) << "tracking is still on";
}

TEST_F(CoreOutside, RetriesBackOffWithinTheirBudget) {
    std::vector<double> attempts;
    const auto attempt = [&] {
        attempts.push_back(FrameClock::RealNow());
        return Task<bool>();
    };
    // Pauses start at 0.1 and grow by half: 0.1, 0.15, 0.225 and so on. After the attempt at 2.08
    // the next pause of about 1.14 would end near 3.2, beyond the budget of 3, so there are seven
    // attempts although 10 seconds are run.
    RetryHelper::RetryWithBackoff(attempt, 3, {});
    RunSeconds(10);
    // Each pause is rounded up to a whole frame.
    EXPECT_THAT(attempts, testing::Pointwise(testing::DoubleNear(0.1), {0.0, 0.1, 0.25, 0.475, 0.813, 1.32, 2.08}));
}

} // namespace
} // namespace wf
