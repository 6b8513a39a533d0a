#pragma once

#include <string>

// Makes random codes for a campaign. The game redeems only those that are then put into the table "giftCode".
namespace bellhop::ActivationCodeUtils {

// ActivationCode/ActivationCode.xls, beside the data folder.
std::string FilePath(const std::string& dataDir);

// Writes 10,000 distinct codes to that file as tab-separated text, for its owner's eyes only, and opens it. Answers an
// empty text, or what the user should do.
std::string ExportToExcel(const std::string& dataDir);

}  // namespace bellhop::ActivationCodeUtils
