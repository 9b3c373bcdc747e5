// The little cryptography that the game needs. Inputs and results are byte strings.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace wf {

class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Crypto {

inline constexpr std::size_t kAesKeySize = 16;

// AES-128 in CBC mode with PKCS#7 padding. `key` and `iv` are `kAesKeySize` bytes each. Both throw `CryptoError`.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

// The 16 bytes of the digest, and the same as 32 lower-case hexadecimal digits.
std::string Md5(std::string_view data);
std::string Md5Hex(std::string_view data);

} // namespace Crypto
} // namespace wf
