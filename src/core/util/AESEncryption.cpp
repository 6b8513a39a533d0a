/*
 * Joins AES with hex text: encrypting ends in hex, and decrypting starts from it. The Try
 * functions do the work and pass on failure as an empty optional, which the _Hex functions replace
 * with their own input.
 */
#include "core/util/AESEncryption.h"

#include "engine/platform/Crypto.h"

namespace bellhop::AESEncryption {

std::optional<std::string> TryEncrypt(std::string_view text, std::string_view key) {
    // Empty text is answered before the key is looked at, so success here says nothing about the
    // key.
    if (text.empty()) return "";
    const std::optional<std::string> cipher = Crypto::AesEncrypt(text, key);
    return cipher ? std::optional(ToHexString(*cipher)) : std::nullopt;
}

std::optional<std::string> TryDecrypt(std::string_view hex, std::string_view key) {
    if (hex.empty()) return "";
    const std::optional<std::string> cipher = StrToHexByte(hex);
    // Malformed hex and a failed decryption look the same to the caller.
    return cipher ? Crypto::AesDecrypt(*cipher, key) : std::nullopt;
}

std::string AesEncryptor_Hex(std::string_view text, std::string_view key) {
    return TryEncrypt(text, key).value_or(std::string(text));
}

std::string AesDecryptor_Hex(std::string_view hex, std::string_view key) {
    return TryDecrypt(hex, key).value_or(std::string(hex));
}

std::string ToHexString(std::string_view bytes) {
    return Crypto::ToHex(bytes, Crypto::LetterCase::Upper);
}

std::optional<std::string> StrToHexByte(std::string_view hex) {
    std::string digits(hex);
    // Only the space character is dropped, so "0A FF" reads as "0AFF" but tabs and line breaks
    // remain.
    std::erase(digits, ' ');
    return Crypto::FromHex(digits);
}

std::string SHAEncryptor(std::string_view text) {
    return Crypto::ToHex(Crypto::Sha1(text), Crypto::LetterCase::Lower);
}

}  // namespace bellhop::AESEncryption
