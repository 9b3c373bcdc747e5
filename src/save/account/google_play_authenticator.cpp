/*
 * Carries out the cloud save's steps on the games service, and exchanges snapshots with the
 * account manager rather than keeping its own. Signing in comes first, since loading, saving,
 * syncing and clearing all refuse while _isAuthenticated is false. A read ends by setting the
 * manager's cloud snapshot; an upload sends its local snapshot as text after raising the save
 * tick. Failures are logged here and come back as false or CloudRead::Failed.
 */
#include "save/account/google_play_authenticator.h"

#include "save/account/account_log.h"
#include "save/account/account_manager.h"
#include "save/account/saved_game_calls.h"
#include "save/prefs.h"
#include "save/records/play_prefs.h"

namespace wf {
namespace {

using SavedGameCalls::TIMEOUT_SECONDS;

constexpr AccountLog kLog("GPGS");

// Gives false every time, so that a caller can log the reason and return in one statement. Fail
// does the same at error level.
bool Refuse(std::string_view reason) {
    kLog.Warn(reason);
    return false;
}

bool Fail(std::string_view reason) {
    kLog.Error(reason);
    return false;
}

} // namespace

bool GooglePlayAuthenticator::Activate() {
    Services::Get<SavedGames>().Activate();
    // A snapshot that is already there stays, so a caller that wants a new one must clear it
    // first.
    if (!_account.LocalData())
        _account.SetLocalData(AccountData(true));
    return true;
}

// Tries the sign-in that needs no player first, and turns to the interactive one only when that
// fails. Each attempt has a promise of its own.
Task<bool> GooglePlayAuthenticator::AuthenticateAsync() {
    const Promise<SignInStatus> automatic;
    Services::Get<SavedGames>().SignIn(automatic.Resolver());
    SignInStatus status = co_await automatic.Answer();
    if (status == SignInStatus::Success) {
        kLog.Info("Authenticate success.");
        co_return _isAuthenticated = true;
    }

    kLog.Warn(fmt::format("Authenticate failed: {}; trying manual sign-in.", status));
    const Promise<SignInStatus> interactive;
    Services::Get<SavedGames>().SignInInteractively(interactive.Resolver());
    status = co_await interactive.Answer();
    _isAuthenticated = status == SignInStatus::Success;
    if (!_isAuthenticated)
        co_return Refuse(fmt::format("Manual sign-in failed: {}", status));
    kLog.Info("Manual sign-in success.");
    co_return true;
}

bool GooglePlayAuthenticator::CheckLocalDataLatest() const {
    return AccountData::IsLocalLatest(_account.LocalData(), _account.CloudData());
}

Task<CloudRead> GooglePlayAuthenticator::LoadCloudData() {
    if (!_isAuthenticated) {
        kLog.Warn("Load aborted: not authenticated.");
        co_return CloudRead::Failed;
    }
    const std::optional<CloudRead> read = co_await SavedGameCalls::WithinTimeLimit(Download());
    if (!read)
        kLog.Warn(fmt::format("LoadCloudData timed out after {}s.", TIMEOUT_SECONDS));
    // A read that timed out counts as Failed, never as NoContent. SaveFlow goes on after
    // NoContent, so a slow answer taken for an empty save could let the device overwrite a newer
    // cloud copy.
    co_return read.value_or(CloudRead::Failed);
}

Task<CloudRead> GooglePlayAuthenticator::Download() {
    const SavedGames::Opened opened = co_await SavedGameCalls::OpenPreferringCloud();
    if (!opened.Succeeded()) {
        kLog.Warn(fmt::format("Open failed. Status={}", opened.status));
        co_return CloudRead::Failed;
    }
    const SavedGames::Content content = co_await SavedGameCalls::Read(*opened.game);
    if (content.status != SavedGameStatus::Success || !content.bytes) {
        kLog.Warn(fmt::format("ReadBinaryData failed. Status={}", content.status));
        // Only BadInputError together with absent or empty bytes means that nothing was ever
        // stored. Success without bytes, or another status, is Failed, because a copy may exist
        // that could not be read.
        const bool hasNoContent =
            content.status == SavedGameStatus::BadInputError && content.bytes.value_or("").empty();
        co_return hasNoContent ? CloudRead::NoContent : CloudRead::Failed;
    }
    // The cloud snapshot is set only once the bytes have arrived, so a failed download leaves it
    // as it was. Text that cannot be parsed still counts as Loaded, but gives a snapshot that is
    // never the newer one.
    _account.SetCloudData(AccountData::FromJson(*content.bytes));
    kLog.Info("Load success.");
    co_return CloudRead::Loaded;
}

Task<bool> GooglePlayAuthenticator::Save() {
    if (!_isAuthenticated)
        co_return Refuse("Save aborted: not authenticated.");
    if (!_account.LocalData())
        co_return Refuse("Save aborted: LocalData null.");
    // Must come before ToJson, so that the uploaded text carries the raised tick. The tick stays
    // raised on the device even if the upload fails or times out.
    RaiseSaveTick();

    const Task<bool> upload = Upload(_account.LocalData()->ToJson());
    const std::optional<bool> saved = co_await SavedGameCalls::WithinTimeLimit(upload);
    if (!saved)
        co_return Refuse(fmt::format("Save timed out after {}s.", TIMEOUT_SECONDS));
    if (!*saved)
        co_return Refuse("Save failed.");
    kLog.Info("Save success.");
    co_return true;
}

void GooglePlayAuthenticator::RaiseSaveTick() {
    const AccountData* cloud = _account.CloudData();
    // The new tick has to beat both copies. With 7 on the device and 9 in the cloud it becomes 10;
    // without a cloud snapshot, 7 becomes 8. At INT64_MAX it stays put instead of overflowing.
    const int64_t latest = std::max(_account.LocalData()->SaveTick(), cloud ? cloud->SaveTick() : 0);
    _account.LocalData()->Get<PlayPrefs>()->SetSaveTick(latest < INT64_MAX ? latest + 1 : latest);
    // A device that lost this tick in a crash would find its own upload newer than itself, and could never save again.
    Prefs::SaveAll();
}

Task<bool> GooglePlayAuthenticator::Upload(std::string bytes) {
    const SavedGames::Opened opened = co_await SavedGameCalls::Open(ConflictStrategy::MostRecentlySaved);
    if (!opened.Succeeded())
        co_return Fail(fmt::format("Save open failed. Status={}", opened.status));
    try {
        const Task<SavedGameStatus> commit = SavedGameCalls::Commit(*opened.game, std::move(bytes));
        const SavedGameStatus status = co_await commit;
        // Fail runs, and logs, only when the status is not Success; its false is then the result.
        co_return status == SavedGameStatus::Success || Fail(fmt::format("CommitUpdate failed. Status={}", status));
    } catch (const std::exception& error) {
        co_return Fail(fmt::format("CommitUpdate exception: {}", error.what()));
    }
}

// Copies the cloud snapshot into the live records first and uploads the outcome afterwards. The
// upload is needed because entries that only the device had are still there, so the merged
// progress can differ from the cloud's copy.
Task<bool> GooglePlayAuthenticator::SyncLocalFromCloud() {
    if (!_isAuthenticated)
        co_return Refuse("Sync aborted: not authenticated.");
    if (!_account.CloudData())
        co_return Refuse("Sync aborted: no cloud data.");
    try {
        if (!_account.LocalData())
            _account.SetLocalData(AccountData(true));
        AccountData::Save(_account.CloudData());
    } catch (const std::exception& error) {
        co_return Fail(fmt::format("Sync exception: {}", error.what()));
    }
    // Save also lifts the tick above the cloud snapshot's: with 9 in the cloud the device gets at
    // least 10, and so counts as the latest from then on. If it fails, the live records have
    // already taken the cloud's progress.
    const bool saved = co_await Save();
    if (!saved)
        co_return Refuse("Sync failed during Save.");
    kLog.Info(fmt::format("Sync success. Stage={}", Prefs::Get<PlayPrefs>().Stage.Value()));
    co_return true;
}

Task<bool> GooglePlayAuthenticator::ClearCloudData() {
    if (!_isAuthenticated)
        co_return false;
    try {
        const SavedGames::Opened opened = co_await SavedGameCalls::Open(ConflictStrategy::MostRecentlySaved);
        if (!opened.Succeeded())
            co_return Fail(fmt::format("ClearCloudData open failed. Status={}", opened.status));
        // Delete reports nothing back, so true means that the deletion was requested. The
        // manager's two snapshots are not touched.
        Services::Get<SavedGames>().Delete(*opened.game);
        kLog.Info(fmt::format("Cleared cloud save for key: {}", AccountManager::SaveKey));
        co_return true;
    } catch (const std::exception& error) {
        co_return Fail(fmt::format("ClearCloudData exception: {}", error.what()));
    }
}

} // namespace wf
