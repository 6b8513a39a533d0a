#pragma once

#include <string>
#include <vector>

namespace bellhop {

// A game that the mail back office serves, written "NAME-GAMEID-CHANNELID".
struct MailGame {
    // Its shared mail is that of the trial environment.
    bool IsTest() const { return name.ends_with("测试"); }

    std::string name;
    int gameId = 0;
    int channelId = 0;
};

// What settings.json in the data folder can say; every member has its name there.
struct Settings {
    // Reads the folder's file, and writes it back with a new secret key when it has none. A member that is unknown or
    // wrong throws std::runtime_error with its name.
    static Settings Load(const std::string& dataDir);
    // The settings of this run.
    static Settings& Current();

    std::string platform = "android";
    std::string envVersion = "release";
    bool wxapp_expt_test = false;  // some tables answer with their alternative rows
    int gameId = 1001;
    std::string appId;
    std::string appSecret;
    int channelId = 0;
    bool showAgreement = true;
    int rewardAdId = 2001;  // this and the next two name rows of the global table
    int androidPaySwitch = 2002;
    int iosPaySwitch = 2003;
    int payIosMethod = 0;
    std::string payAppId;
    std::string payIosAppletsId;
    std::string ttToken;
    std::string ttUrl;

    std::string apiUrl;    // empty: the game runs its own server
    std::string clockUrl;  // empty: the server in use
    std::string secretKey;
    std::string mailAccount = "mskgkrwwyswryj";
    std::vector<MailGame> mailGames;  // unless given: this game, and its test entry
    std::string communityContact;
};

}  // namespace bellhop
