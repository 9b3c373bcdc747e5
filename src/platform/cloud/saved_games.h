// The games service: the player's sign-in, and saved games kept in the cloud. Callbacks come on the main thread.
#pragma once

#include "engine/base/enum_names.h"
#include "platform/services/stand_in.h"

#include <optional>

namespace wf {

enum class SignInStatus { Success, InternalError, Canceled };
WF_ENUM_NAMES(SignInStatus, Success, InternalError, Canceled);

enum class SavedGameStatus {
    InternalError,
    Success,
    TimeoutError,
    AuthenticationError,
    /// Also the answer, without bytes, for a saved game whose content cannot be handed over.
    BadInputError,
};
WF_ENUM_NAMES(SavedGameStatus, InternalError, Success, TimeoutError, AuthenticationError, BadInputError);

/// Which version stays when two devices have written the same saved game.
enum class ConflictStrategy { MostRecentlySaved, LongestPlaytime };
WF_ENUM_NAMES(ConflictStrategy, MostRecentlySaved, LongestPlaytime);

/// A handle to one version of a saved game.
struct SavedGame {
    std::string name;
    std::string description{};
};

class SavedGames {
public:
    struct Opened {
        SavedGameStatus status{};
        std::optional<SavedGame> game{};

        bool Succeeded() const { return status == SavedGameStatus::Success && game; }
    };
    struct Content {
        SavedGameStatus status{};
        std::optional<std::string> bytes{};
    };
    struct Version {
        SavedGame game;
        std::string bytes;
    };
    /// Is shown both sides of a conflict, and returns the one to keep.
    using ConflictResolver = std::function<SavedGame(const Version& local, const Version& cloud)>;

    virtual ~SavedGames() = default;

    virtual void Activate() = 0;
    virtual bool IsSignedIn() const = 0;
    /// Without troubling the player.
    virtual void SignIn(std::function<void(SignInStatus)> callback) = 0;
    virtual void SignInInteractively(std::function<void(SignInStatus)> callback) = 0;

    /// A saved game that does not exist yet opens too, and is empty.
    virtual void Open(const std::string& name, ConflictStrategy strategy, std::function<void(Opened)> callback) = 0;
    virtual void OpenResolving(const std::string& name, ConflictResolver resolver,
                               std::function<void(Opened)> callback) = 0;
    virtual void Read(const SavedGame& game, std::function<void(Content)> callback) = 0;
    virtual void Commit(const SavedGame& game, std::string bytes, std::function<void(SavedGameStatus)> callback) = 0;
    virtual void Delete(const SavedGame& game) = 0;
};

/// A saved game is a file in the folder "cloud" of the data folder, or in the folder that the setting names. Two
/// installations that are given the same folder share their cloud. A file has one version, so nothing ever conflicts.
class SavedGamesStandIn : public SavedGames, StandIn {
public:
    static constexpr std::string_view kFolderSetting = "CloudFolder";

    SavedGamesStandIn() : StandIn("cloud") {}

    void Activate() override { Record("Activate"); }
    bool IsSignedIn() const override { return _isSignedIn; }
    void SignIn(std::function<void(SignInStatus)> callback) override;
    void SignInInteractively(std::function<void(SignInStatus)> callback) override;

    void Open(const std::string& name, ConflictStrategy strategy, std::function<void(Opened)> callback) override;
    void OpenResolving(const std::string& name, ConflictResolver resolver,
                       std::function<void(Opened)> callback) override;
    void Read(const SavedGame& game, std::function<void(Content)> callback) override;
    void Commit(const SavedGame& game, std::string bytes, std::function<void(SavedGameStatus)> callback) override;
    void Delete(const SavedGame& game) override;

private:
    void AnswerSignIn(std::function<void(SignInStatus)> callback);
    void AnswerOpen(const std::string& name, std::function<void(Opened)> callback) const;

    bool _isSignedIn = false;
};

} // namespace wf
