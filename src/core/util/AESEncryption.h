#pragma once

#include <optional>
#include <string>
#include <string_view>

// The cipher that the game-data server and the mail records speak: AES-ECB, carried as upper-case hex. A key has 16,
// 24 or 32 bytes.
namespace bellhop::AESEncryption {

// The empty text stays empty. Nothing when the key is wrong or the data is damaged.
std::optional<std::string> TryEncrypt(std::string_view text, std::string_view key);
std::optional<std::string> TryDecrypt(std::string_view hex, std::string_view key);

// These give their input back on any failure, so they are not for anything that is sent or trusted.
std::string AesEncryptor_Hex(std::string_view text, std::string_view key);
std::string AesDecryptor_Hex(std::string_view hex, std::string_view key);

std::string ToHexString(std::string_view bytes);
std::optional<std::string> StrToHexByte(std::string_view hex);  // blanks are ignored
std::string SHAEncryptor(std::string_view text);                // SHA-1 as lower-case hex

}  // namespace bellhop::AESEncryption
