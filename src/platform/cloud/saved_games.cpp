/*
 * Answers the games service's calls from plain files, one for each saved game. Signing in sets the
 * flag that Open checks; Open hands out a handle with just the name, and Read, Commit and Delete
 * turn that name into a path. Attempt makes a status out of the service's state and any file
 * error.
 */
#include "platform/cloud/saved_games.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace wf {
namespace {

// The setting is read on each call, so a changed folder counts from the next call on. When it is
// empty, the game "slot" lies at "cloud/slot" in the data folder.
std::string PathOf(const SavedGame& game) {
    const std::string folder = Settings::GetString(SavedGamesStandIn::kFolderSetting);
    return Files::Join(folder.empty() ? Files::DataPath("cloud") : folder, game.name);
}

/// Trouble with the folder is the service's trouble.
SavedGameStatus Attempt(bool isReachable, const std::function<void()>& access) {
    // The access is not run at all in this case, so the file stays as it was.
    if (!isReachable)
        return SavedGameStatus::InternalError;
    try {
        access();
        return SavedGameStatus::Success;
    } catch (const FileError& error) {
        Log::Warning("[SavedGames] {}", error.what());
        return SavedGameStatus::InternalError;
    }
}

} // namespace

void SavedGamesStandIn::SignIn(std::function<void(SignInStatus)> callback) {
    Record("SignIn");
    AnswerSignIn(std::move(callback));
}

void SavedGamesStandIn::SignInInteractively(std::function<void(SignInStatus)> callback) {
    Record("SignInInteractively");
    AnswerSignIn(std::move(callback));
}

void SavedGamesStandIn::AnswerSignIn(std::function<void(SignInStatus)> callback) {
    Answer([this, callback](bool ok) {
        // Follows the latest answer: a failed attempt also signs out a player who was signed in.
        _isSignedIn = ok;
        callback(ok ? SignInStatus::Success : SignInStatus::InternalError);
    });
}

void SavedGamesStandIn::Open(const std::string& name, ConflictStrategy strategy, std::function<void(Opened)> callback) {
    Record("Open", {{"name", name}, {"conflicts", NameOf(strategy)}});
    AnswerOpen(name, std::move(callback));
}

// The resolver is never called, as there is no second version to show it. The call is recorded
// under the same name as Open, with "Manual" in place of a strategy.
void SavedGamesStandIn::OpenResolving(const std::string& name, ConflictResolver, std::function<void(Opened)> callback) {
    Record("Open", {{"name", name}, {"conflicts", "Manual"}});
    AnswerOpen(name, std::move(callback));
}

void SavedGamesStandIn::AnswerOpen(const std::string& name, std::function<void(Opened)> callback) const {
    // The name is copied into the answer because the caller's string may be gone by then. An
    // unreachable service is reported before a missing sign-in, and a game without a file still
    // opens with Success.
    Answer([this, name, callback](bool ok) {
        if (!ok)
            callback({SavedGameStatus::InternalError});
        else if (!_isSignedIn)
            callback({SavedGameStatus::AuthenticationError});
        else
            callback({SavedGameStatus::Success, SavedGame{name}});
    });
}

void SavedGamesStandIn::Read(const SavedGame& game, std::function<void(Content)> callback) {
    Record("Read", {{"name", game.name}});
    // The path is fixed when Read is called, not when the answer comes, so the handle need not
    // live until then.
    Answer([path = PathOf(game), callback](bool ok) {
        Content content;
        // A missing file gives Success with empty bytes, which is how a new game reads. On failure
        // the optional itself stays unset, so callers can tell the two apart.
        content.status = Attempt(ok, [&] { content.bytes = Files::Exists(path) ? Files::Read(path) : ""; });
        callback(std::move(content));
    });
}

void SavedGamesStandIn::Commit(const SavedGame& game, std::string bytes,
                               std::function<void(SavedGameStatus)> callback) {
    Record("Commit", {{"name", game.name}, {"size", bytes.size()}});
    Answer([path = PathOf(game), bytes = std::move(bytes), callback](bool ok) {
        callback(Attempt(ok, [&] { Files::WriteAtomic(path, bytes); }));
    });
}

void SavedGamesStandIn::Delete(const SavedGame& game) {
    Record("Delete", {{"name", game.name}});
    // There is no callback, so this runs at once and drops the status; a file error shows only as
    // a warning in the log.
    Attempt(IsWorking(), [&] { Files::Remove(PathOf(game)); });
}

} // namespace wf
