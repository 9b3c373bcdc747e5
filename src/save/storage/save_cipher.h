// The encryption of save files: AES-128-CBC over the whole file, with the key serving as the initialisation vector
// too. It keeps idle fingers out of the coin count; it is no secret from anyone who has the game.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wf {

class SaveCipher {
public:
    /// The entry of the settings store that holds the key, 16 characters. Files written under another key are lost.
    static constexpr std::string_view kKeySetting = "PreferenceKey";

    /// Reads the key, so it is made on the main thread. After that any thread may use it.
    explicit SaveCipher(std::string_view logTag);

    /// Empty for empty input. A failure is logged and gives nothing.
    std::optional<std::string> Encrypt(std::string_view plain) const;
    std::optional<std::string> Decrypt(std::string_view cipher) const;
    /// Without the log line: the reason of a failure goes to `why`.
    std::optional<std::string> Decrypt(std::string_view cipher, std::string& why) const;

private:
    std::string_view _logTag;
    std::string _key;
};

} // namespace wf
