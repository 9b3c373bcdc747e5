/*
 * Turns the service's callbacks into tasks: each call passes a promise's resolver to the service
 * and returns the promise's answer to wait for. Both ways of opening use the same key, so they
 * reach the same saved game.
 */
#include "save/account/saved_game_calls.h"

#include "save/account/account_manager.h"

namespace wf::SavedGameCalls {

Task<SavedGames::Opened> Open(ConflictStrategy strategy) {
    const Promise<SavedGames::Opened> opened;
    Services::Get<SavedGames>().Open(AccountManager::SaveKey, strategy, opened.Resolver());
    return opened.Answer();
}

Task<SavedGames::Opened> OpenPreferringCloud() {
    const Promise<SavedGames::Opened> opened;
    // The first version is ignored, whatever its age, so a read shows what the cloud holds.
    const auto keepCloud = [](const SavedGames::Version&, const SavedGames::Version& cloud) { return cloud.game; };
    Services::Get<SavedGames>().OpenResolving(AccountManager::SaveKey, keepCloud, opened.Resolver());
    return opened.Answer();
}

Task<SavedGames::Content> Read(const SavedGame& game) {
    const Promise<SavedGames::Content> content;
    Services::Get<SavedGames>().Read(game, content.Resolver());
    return content.Answer();
}

Task<SavedGameStatus> Commit(const SavedGame& game, std::string bytes) {
    const Promise<SavedGameStatus> status;
    Services::Get<SavedGames>().Commit(game, std::move(bytes), status.Resolver());
    return status.Answer();
}

} // namespace wf::SavedGameCalls
