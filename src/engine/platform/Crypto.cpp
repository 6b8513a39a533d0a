/*
 * Wraps OpenSSL's AES and SHA-1 and adds hex text and random strings. Both AES directions run
 * through one routine, where the key's length picks the cipher and a flag the direction. Input
 * that cannot be processed comes back as an empty optional, while a random source that fails
 * throws. No state outlives a call.
 */
#include "engine/platform/Crypto.h"

#include <charconv>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/sha.h>
#include <sys/random.h>

namespace bellhop::Crypto {
namespace {

constexpr size_t kAesBlock = 16;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// The key's length picks the cipher.
const EVP_CIPHER* AesFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_ecb();
        case 24: return EVP_aes_192_ecb();
        case 32: return EVP_aes_256_ecb();
        default: return nullptr;
    }
}

std::optional<std::string> RunAes(std::string_view input, std::string_view key, bool encrypt) {
    const EVP_CIPHER* aes = AesFor(key);
    if (!aes) return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 bytes of input become 32 and need the extra block.
    std::string output(input.size() + kAesBlock, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    // The order matters: the last call writes its block after what the update wrote, and when
    // decrypting it fails on wrong padding.
    if (!cipher || !EVP_CipherInit_ex(cipher.get(), aes, nullptr, Bytes(key), nullptr, encrypt) ||
        !EVP_CipherUpdate(cipher.get(), out, &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), out + body, &tail)) {
        return std::nullopt;
    }
    // Cuts the spare room: 5 bytes encrypt to 16, though 21 were reserved.
    output.resize(body + tail);
    return output;
}

}  // namespace

std::optional<std::string> AesEncrypt(std::string_view plain, std::string_view key) {
    return RunAes(plain, key, true);
}

std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key) {
    return RunAes(cipher, key, false);
}

std::string Sha1(std::string_view data) {
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    SHA1(Bytes(data), data.size(), reinterpret_cast<unsigned char*>(digest.data()));
    return digest;
}

std::string ToHex(std::string_view bytes, LetterCase letters) {
    const char* digits = letters == LetterCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    // Unsigned, so that byte >> 4 stays within 0 to 15 for bytes of 0x80 and above.
    for (const unsigned char byte : bytes) {
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes(hex.size() / 2, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = hex.data() + 2 * i;
        unsigned char byte = 0;
        // Both characters must be read: "4g" stops after the 4 and fails. Two hex digits cannot
        // overflow a byte.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return std::nullopt;
        bytes[i] = static_cast<char>(byte);
    }
    return bytes;
}

// The alphabet must have 1 to 256 characters, because a single byte picks each one. With the
// default 62 the limit is 248, and bytes from 248 to 255 are dropped.
std::string RandomText(size_t length, std::string_view alphabet) {
    // Bytes past the last whole round of the alphabet would favour its first characters.
    const size_t limit = 256 - 256 % alphabet.size();
    std::string text;
    while (text.size() < length) {
        unsigned char noise[32];
        if (getentropy(noise, sizeof noise) != 0) throw std::runtime_error("the system's random source cannot be read");
        for (const unsigned char byte : noise) {
            if (byte < limit && text.size() < length) text += alphabet[byte % alphabet.size()];
        }
    }
    return text;
}

}  // namespace bellhop::Crypto
