/*
 * Wraps OpenSSL for AES-128 in CBC mode and for MD5, and throws CryptoError where a call fails.
 * Both AES directions share RunAes, and both it and Md5 start the library first.
 */
#include "platform/crypto.h"

#include <memory>

#include <fmt/core.h>
#include <openssl/err.h>
#include <openssl/evp.h>

namespace wf::Crypto {
namespace {

// The numbers are the ones that EVP_CipherInit_ex expects for its direction, so they must not
// change.
enum class Way { Decrypt = 0, Encrypt = 1 };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Check(bool succeeded) {
    if (succeeded)
        return;
    // The reason can be null when nothing is queued. The queue is then emptied so that a later
    // failure does not report this one.
    const char* reason = ERR_reason_error_string(ERR_peek_last_error());
    ERR_clear_error();
    throw CryptoError(reason ? reason : "unknown failure");
}

// Saves are still encrypted while the process ends, so the library must not take itself down at exit.
void StartLibrary() {
    Check(OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr));
}

std::string RunAes(Way way, std::string_view input, std::string_view key, std::string_view iv) {
    // The iv must have the key's length too, since OpenSSL reads both through bare pointers and
    // cannot check them.
    if (key.size() != kAesKeySize || iv.size() != kAesKeySize)
        throw CryptoError("the key must be 16 bytes long");
    // Must come before any other OpenSSL call, which would start the library with its exit
    // handler.
    StartLibrary();
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Check(context &&
          EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, In(key), In(iv), static_cast<int>(way)));

    // Padding can make the output longer than the input: 16 bytes encrypt to 32. One spare block
    // leaves room for that.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    Check(EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())));
    // Writes the last block behind the body. When decrypting, this is where bad padding is
    // noticed, so a wrong key usually throws here.
    Check(EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail));
    output.resize(static_cast<std::size_t>(body + tail));
    return output;
}

} // namespace

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return RunAes(Way::Encrypt, plain, key, iv);
}

std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunAes(Way::Decrypt, cipher, key, iv);
}

std::string Md5(std::string_view data) {
    StartLibrary();
    // Sized for the largest digest and then cut to the 16 bytes that MD5 gives. These are raw
    // bytes, not text.
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    Check(EVP_Digest(data.data(), data.size(), Out(digest), &size, EVP_md5(), nullptr));
    digest.resize(size);
    return digest;
}

std::string Md5Hex(std::string_view data) {
    std::string hex;
    // Two digits per byte keep the leading zero, so 10 becomes "0a" and the result is 32
    // characters long.
    for (const unsigned char byte : Md5(data))
        hex += fmt::format("{:02x}", byte);
    return hex;
}

} // namespace wf::Crypto
