/*
 * Turns whole buffers into AES ciphertext and back with one key, read at construction, and
 * converts each CryptoError into an empty optional.
 */
#include "save/storage/save_cipher.h"

#include "engine/base/log.h"
#include "platform/crypto.h"
#include "platform/settings.h"

namespace wf {
namespace {

constexpr std::string_view kDefaultKey = "whiskfallsave001";

// A stored key of the wrong length is logged and replaced by the 16-character default, so
// construction still yields a usable key.
std::string ReadKey() {
    std::string key = Settings::GetString(SaveCipher::kKeySetting, kDefaultKey);
    if (key.size() == Crypto::kAesKeySize)
        return key;
    Log::Error("[SaveCipher] The setting {} must be {} characters long; it is ignored.", SaveCipher::kKeySetting,
               Crypto::kAesKeySize);
    return std::string(kDefaultKey);
}

} // namespace

SaveCipher::SaveCipher(std::string_view logTag) : _logTag(logTag), _key(ReadKey()) {}

std::optional<std::string> SaveCipher::Encrypt(std::string_view plain) const {
    try {
        // Empty input never reaches AES: it gives an optional holding an empty string, which
        // callers can tell apart from the nullopt of a failure.
        return plain.empty() ? std::string() : Crypto::AesEncrypt(plain, _key, _key);
    } catch (const CryptoError& error) {
        Log::Error("[{}] EncryptBinary Error: {}", _logTag, error.what());
        return std::nullopt;
    }
}

std::optional<std::string> SaveCipher::Decrypt(std::string_view cipher) const {
    std::string why;
    std::optional<std::string> plain = Decrypt(cipher, why);
    if (!plain)
        Log::Error("[{}] DecryptBinary Error: {}", _logTag, why);
    return plain;
}

std::optional<std::string> SaveCipher::Decrypt(std::string_view cipher, std::string& why) const {
    try {
        return cipher.empty() ? std::string() : Crypto::AesDecrypt(cipher, _key, _key);
    } catch (const CryptoError& error) {
        why = error.what();
        return std::nullopt;
    }
}

} // namespace wf
