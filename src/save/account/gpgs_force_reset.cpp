/*
 * Replaces the saved game in two steps, deleting it and then committing the local snapshot's text
 * to a newly opened one. It talks to the service directly, past the manager's queue and its
 * comparison of the copies.
 */
#include "save/account/gpgs_force_reset.h"

#include "core/main.h"
#include "save/account/account_log.h"
#include "save/account/account_manager.h"
#include "save/account/saved_game_calls.h"

namespace wf::GPGSForceReset {
namespace {

constexpr AccountLog kLog("GPGS Reset");

Task<bool> DeleteSavedGame() {
    const SavedGames::Opened opened = co_await SavedGameCalls::Open(ConflictStrategy::LongestPlaytime);
    if (!opened.Succeeded()) {
        kLog.Warn("No cloud data found or failed to open.");
        co_return false;
    }
    Services::Get<SavedGames>().Delete(*opened.game);
    kLog.Info("Existing cloud data deleted.");
    co_return true;
}

Task<bool> SaveAgain() {
    // The text is taken before the first wait, so changes made while the saved game is being
    // opened do not get into it.
    const std::string bytes = Main::Account().LocalData()->ToJson();
    const SavedGames::Opened opened = co_await SavedGameCalls::Open(ConflictStrategy::MostRecentlySaved);
    if (!opened.Succeeded()) {
        kLog.Error(fmt::format("Failed to open saved game for re-save. Status={}", opened.status));
        co_return false;
    }
    const Task<SavedGameStatus> commit = SavedGameCalls::Commit(*opened.game, bytes);
    const bool saved = co_await commit == SavedGameStatus::Success;
    kLog.Info(saved ? "Re-save success." : "Re-save failed.");
    co_return saved;
}

} // namespace

Task<bool> ResetCloudWithLocalData() {
    // Asks the service itself, not the authenticator, whose own flag plays no part here.
    if (!Services::Get<SavedGames>().IsSignedIn()) {
        kLog.Warn("Account not authenticated. Aborting.");
        co_return false;
    }
    const bool deleted = co_await DeleteSavedGame();
    // Without a successful deletion nothing is written. The local snapshot is tested here because
    // SaveAgain uses it unchecked.
    if (!deleted || !Main::Account().LocalData()) {
        kLog.Warn(deleted ? "No local data to save." : "Skipping re-save because deletion failed or no data.");
        co_return false;
    }
    // Only the rewriting has a time limit; the deletion before it waits for as long as opening
    // takes.
    const std::optional<bool> saved = co_await SavedGameCalls::WithinTimeLimit(SaveAgain());
    if (!saved)
        kLog.Warn("Re-save timed out.");
    co_return saved.value_or(false);
}

} // namespace wf::GPGSForceReset
