#pragma once

#include <optional>
#include <string>
#include <string_view>

// Ciphers, digests and secrets, over strings of bytes. Any thread may use them.
namespace bellhop::Crypto {

inline constexpr size_t kAesKeyLength = 16;  // of the secret keys made here

// AES in ECB mode with PKCS7 padding, with a key of 16, 24 or 32 bytes. Nothing when the key has another length or the
// data does not decrypt.
std::optional<std::string> AesEncrypt(std::string_view plain, std::string_view key);
std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key);

std::string Sha1(std::string_view data);  // 20 bytes

enum class LetterCase { Lower, Upper };
std::string ToHex(std::string_view bytes, LetterCase letters);
std::optional<std::string> FromHex(std::string_view hex);

// Characters of the alphabet, drawn evenly from the operating system's random source.
std::string RandomText(size_t length,
                       std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");

}  // namespace bellhop::Crypto
