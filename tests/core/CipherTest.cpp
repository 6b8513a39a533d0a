#include <gtest/gtest.h>

#include "core/util/AESEncryption.h"

namespace bellhop {
namespace {

// The cipher texts are what `printf 铃铛 | openssl enc -aes-N-ecb -K HEXKEY` gives. A key of any other length leaves
// the text as it was, both ways.
TEST(CipherTest, KeysOf16And24And32BytesAndNoOthers) {
    const std::string text = "铃铛";
    const std::pair<std::string, std::string> cases[] = {
        {"0123456789abcde", text},
        {"0123456789abcdef", "A61795708BAF2B446065E40BD0581C50"},
        {"0123456789abcdefghij", text},
        {"0123456789abcdefghijklmn", "E45E6BCF19DA1CBE1DB2A6B887E15D71"},
        {"0123456789abcdefghijklmnopqrstuv", "D3B681E386C134723F34C7505BAA9835"},
        {"0123456789abcdefghijklmnopqrstuvw", text}};
    for (const auto& [key, cipher] : cases) {
        EXPECT_EQ(AESEncryption::AesEncryptor_Hex(text, key), cipher) << key.size();
        EXPECT_EQ(AESEncryption::AesDecryptor_Hex(cipher, key), text) << key.size();
    }
}

}  // namespace
}  // namespace bellhop
