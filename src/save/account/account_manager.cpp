/*
 * Queues the cloud save's flows one behind the other and lets them decide which copy of the
 * progress wins. Saving, loading and signing in each start from TryConnectAndFetch, which drops
 * both snapshots, signs in and reads the cloud; the snapshots it leaves in _localData and
 * _cloudData are what the decision then compares. Depending on the outcome a flow uploads, asks
 * the player through the alert, or ends. The authenticator does the work with the service and
 * writes its results back into the same two snapshots.
 */
#include "save/account/account_manager.h"

#include "save/account/account_log.h"
#include "save/account/google_play_authenticator.h"

namespace wf {
namespace {

constexpr AccountLog kLog("Account");

// Logs the outcome and hands it on unchanged, so that a step can log and return in one statement.
bool Report(bool succeeded, std::string_view success, std::string_view failure) {
    succeeded ? kLog.Info(success) : kLog.Warn(failure);
    return succeeded;
}

} // namespace

bool AccountManager::Initialize() {
    if (!ContentManager::Initialize())
        return false;
    _authenticator = std::make_unique<GooglePlayAuthenticator>(*this);
    kLog.Info("Authenticator initialized.");
    return true;
}

Task<bool> AccountManager::ProcessSave() {
    return Enqueue(&AccountManager::SaveFlow);
}

Task<bool> AccountManager::ProcessLoad() {
    return Enqueue(&AccountManager::LoadFlow);
}

Task<bool> AccountManager::ProcessAuthentication() {
    return Enqueue(&AccountManager::AuthenticationFlow);
}

Task<bool> AccountManager::OpenSyncUI() {
    return Enqueue(&AccountManager::SyncFlow);
}

Task<bool> AccountManager::ClearCloudData() {
    return Enqueue(&AccountManager::ClearFlow);
}

// The flows share the two snapshots, so they must not interleave.
Task<bool> AccountManager::Enqueue(Flow flow) {
    // The new flow becomes the one that the next request waits for. With a save running, a load
    // and then a second save start in just that order.
    return _lastFlow = RunAfter(_lastFlow, flow);
}

Task<bool> AccountManager::RunAfter(Task<bool> earlier, Flow flow) {
    // Only the end of the earlier flow counts. Its result is dropped, so a failed save does not
    // keep a later load from running.
    co_await earlier;
    co_return co_await (this->*flow)();
}

Task<bool> AccountManager::SaveFlow() {
    // A cloud copy that could not be read may be the newer one.
    const CloudRead read = co_await TryConnectAndFetch();
    // NoContent passes this test: a saved game that is still empty does not end the flow, and the
    // comparison below then runs with a null cloud snapshot.
    if (read == CloudRead::Failed)
        co_return false;
    if (!_authenticator->CheckLocalDataLatest()) {
        kLog.Warn("Cloud is newer than Local; cannot overwrite.");
        co_return false;
    }
    co_return co_await Save();
}

Task<bool> AccountManager::LoadFlow() {
    const CloudRead read = co_await TryConnectAndFetch();
    if (read != CloudRead::Loaded)
        co_return false;
    const int localStage = _localData ? _localData->Stage() : 0;
    const int cloudStage = _cloudData ? _cloudData->Stage() : 0;
    // The stage alone decides here, not the save tick. With 12 on both sides there is nothing to
    // load; with 13 in the cloud the player is asked.
    if (localStage < cloudStage)
        co_return co_await ProcessResolveConflict();
    kLog.Info(fmt::format("Cloud stage ({}) not higher than local ({}); nothing to load.", cloudStage, localStage));
    co_return false;
}

Task<bool> AccountManager::AuthenticationFlow() {
    const CloudRead read = co_await TryConnectAndFetch();
    // Unlike in SaveFlow, NoContent ends the flow here as well.
    if (read != CloudRead::Loaded)
        co_return false;
    if (!_authenticator->CheckLocalDataLatest())
        co_return co_await ProcessResolveConflict();
    // The upload's result is dropped. True means that the sign-in and the read went well and the
    // device's copy was the latest; a failed upload shows only in the log.
    co_await Save();
    co_return true;
}

Task<bool> AccountManager::SyncFlow() {
    // Nothing is fetched here, so the comparison rests on the snapshots that earlier flows left
    // behind.
    if (!_authenticator || _authenticator->CheckLocalDataLatest())
        co_return true;
    co_return co_await ProcessResolveConflict();
}

Task<bool> AccountManager::ClearFlow() {
    Initialize();
    _authenticator->Activate();
    const bool cleared = co_await _authenticator->ClearCloudData();
    co_return Report(cleared, "Cloud cleared.", "Cloud clear failed.");
}

// Uploads without comparing the copies and without queueing, so both are up to the caller.
Task<bool> AccountManager::Save() {
    if (!_authenticator)
        co_return false;
    const bool saved = co_await _authenticator->Save();
    co_return Report(saved, "Save to cloud success.", "Save to cloud failed.");
}

Task<bool> AccountManager::SyncLocalFromCloud() {
    bool synced = false;
    if (_authenticator)
        synced = co_await _authenticator->SyncLocalFromCloud();
    co_return Report(synced, "Sync Local<-Cloud success.", "Sync Local<-Cloud failed.");
}

/// Starts from nothing, so that a decision always rests on a fresh read.
Task<CloudRead> AccountManager::TryConnectAndFetch() {
    _localData.reset();
    _cloudData.reset();
    // Has to follow the resets, because Activate makes a local snapshot only where there is none.
    if (_authenticator)
        _authenticator->Activate();
    const bool isSignedIn = co_await Authenticate();
    if (!isSignedIn)
        co_return CloudRead::Failed;
    co_return co_await LoadCloudData();
}

Task<bool> AccountManager::Authenticate() {
    if (!_authenticator) {
        kLog.Warn("Authenticator is null.");
        co_return false;
    }
    const bool isSignedIn = co_await _authenticator->AuthenticateAsync();
    if (!isSignedIn)
        kLog.Warn("Authentication failed.");
    co_return isSignedIn;
}

Task<CloudRead> AccountManager::LoadCloudData() {
    // No null check is needed, as TryConnectAndFetch comes here only after Authenticate has found
    // an authenticator.
    const CloudRead read = co_await _authenticator->LoadCloudData();
    // NoContent is logged like a failure but returned as it is, since SaveFlow treats the two
    // differently.
    if (read != CloudRead::Loaded)
        kLog.Warn("LoadCloudData failed.");
    co_return read;
}

Task<bool> AccountManager::ProcessResolveConflict() {
    IAccountAlert* alert = ShowAccountAlert ? ShowAccountAlert() : nullptr;
    if (!alert) {
        kLog.Error("There is no account alert to ask the player with.");
        co_return false;
    }
    alert->Set();
    const bool confirmed = co_await WaitForUIConfirm(*alert);
    if (confirmed)
        OnRestored.Raise();
    co_return confirmed;
}

Task<bool> AccountManager::WaitForUIConfirm(IAccountAlert& alert) {
    // The alert keeps the resolver and the caller keeps the task, so both go on being used after
    // this function has returned.
    const Promise<bool> confirmed;
    alert.OnComplete = confirmed.Resolver();
    return confirmed.Answer();
}

} // namespace wf
