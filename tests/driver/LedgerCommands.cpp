// The command that shows what a player owns and has claimed, for checking that a transaction is saved in one piece.
#include <utility>

#include "core/save/PlayerPrefsKey.h"
#include "driver/Driver.h"
#include "engine/platform/Prefs.h"
#include "offers/mail/MailCompontent.h"

namespace bellhop {
namespace {

// Keys that hold 0 are left out, since the game writes some of them at its start.
std::string Ledger() {
    namespace Key = PlayerPrefsKey;
    std::string ledger;
    for (const DataKey& key : {Key::GOLD, Key::DIAMONDS, Key::CommonItem, Key::UpgradeItemLevel, Key::CHAPTERPROGRESS,
                               Key::TotalConsumRMB, Key::FirstRecharge, Key::ReceivedFreeGifTimes, Key::WATCHADPROGRESS,
                               Key::SIGNDAYS, Key::MAINTASKRECEVED, Key::SpurLevel}) {
        for (const std::string& name : Prefs::KeysStartingWith(key.key)) {
            if (const int value = Prefs::GetInt(name)) ledger += Format("{}={} ", name, value);
        }
    }
    // A claimed mail is marked on the server, so its mark is what the game holds of the server's statuses.
    const MailCompontent& mail = MailCompontent::Instance();
    for (const MailPtr& listed : mail.AcceptMail()) {
        if (mail.GetMailStatus(listed->id)->read) ledger += Format("mail{}=read ", listed->id);
    }
    return ledger;
}

}  // namespace

void AddLedgerCommands(Driver& driver) {
    struct Watch {
        std::string ledger;
        int changes = 0;
    };
    driver.Add("ledger", [&driver, watch = std::make_shared<Watch>()](Words&, Json& answer) {
        watch->ledger = Ledger();
        answer.Set("ledger", watch->ledger).Set("changes", std::exchange(watch->changes, 0));
        driver.afterFrame = [watch] {
            const std::string now = Ledger();
            watch->changes += std::exchange(watch->ledger, now) != now;
        };
    });
}

}  // namespace bellhop
