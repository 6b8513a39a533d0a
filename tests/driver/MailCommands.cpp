// The commands that stand in for the mail's operators, and for a server that is down.
#include "core/startup/GameStartConfigs.h"
#include "core/util/AESEncryption.h"
#include "driver/Driver.h"
#include "host/net/HttpUtils.h"
#include "offers/mail/MailData.h"

namespace bellhop {

void AddMailCommands(Driver& driver) {
    driver.Add("mail", [&](Words& words, Json&) {
        Json mails = Json::MakeArray();
        const Json given = words.RestAsJson();
        // Each mail is a copy, filled in where the script gave no times; times that it gave are
        // kept.
        for (Json mail : given.Items()) {
            if (!mail.Has("sendTime")) mail.Set("sendTime", "20000101000000");
            if (!mail.Has("validEndTime")) mail.Set("validEndTime", int64_t{99991231235959});
            mails.Add(mail);
        }
        const auto payload =
            AESEncryption::TryEncrypt(Json::MakeObject().Set("datas", mails).Dump(), Settings::Current().secretKey);
        // Held by a shared pointer because the reply may come after this command has given up,
        // when a local variable would be gone.
        const auto saved = std::make_shared<bool>(false);
        if (!driver.HasStarted()) throw CommandFailed("the game has not started");
        HttpUtils::Instance().SaveData(MailAccount(false), kMailDataKey, payload.value(),
                                       [saved](bool ok) { *saved = ok; });
        // The reply arrives while frames run. A refusal leaves the flag false, so it fails after a
        // second just as silence does.
        if (!driver.RunUntil([saved] { return *saved; }, 1)) throw CommandFailed("the server did not take the mail");
    });

    // Nothing listens on port 1.
    const auto realUrl = std::make_shared<std::string>();
    driver.Add("server down", [realUrl](Words&, Json&) {
        // A real address held here means that the server is already down. Without the test, a
        // second "server down" would store the dead address over the real one.
        if (realUrl->empty()) *realUrl = std::exchange(GameStartConfigs::Instance().apiUrl, "http://127.0.0.1:1");
    });
    driver.Add("server up", [realUrl](Words&, Json&) {
        // The exchange empties the held address, so a second "server up" changes nothing.
        if (!realUrl->empty()) GameStartConfigs::Instance().apiUrl = std::exchange(*realUrl, {});
    });
}

}  // namespace bellhop
