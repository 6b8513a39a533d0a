/*
 * Draws random codes until enough different ones exist, writes them as a one-column table and
 * opens it on the desktop.
 */
#include "tools/aids/ActivationCodeUtils.h"

#include <filesystem>
#include <unordered_set>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Desktop.h"

namespace bellhop::ActivationCodeUtils {
namespace {

constexpr size_t kCodeCount = 10000;
constexpr size_t kCodeLength = 10;

}  // namespace

std::string FilePath(const std::string& dataDir) {
    // The ".." is resolved in the text of the path: /srv/game/data gives
    // /srv/game/ActivationCode/ActivationCode.xls.
    return (std::filesystem::absolute(dataDir) / "../ActivationCode/ActivationCode.xls").lexically_normal();
}

std::string ExportToExcel(const std::string& dataDir) {
    std::string table = "key\t\n";
    // Counts distinct codes, not draws: a repeat is not written, and the loop draws again.
    for (std::unordered_set<std::string> made; made.size() < kCodeCount;) {
        const std::string code = Crypto::RandomText(kCodeLength);
        if (made.insert(code).second) table += code + "\t\n";
    }
    const std::string path = FilePath(dataDir);
    try {
        Files::Write(path, table, Files::Access::Private);
    } catch (const std::runtime_error& error) {
        Log::Warning("{}", error.what());
        // Asks the user to save or close the Excel file; the actual error goes to the log.
        return "请保存或关闭可能已打开的Excel文件";
    }
    Desktop::OpenFile(path);
    return {};
}

}  // namespace bellhop::ActivationCodeUtils
