#pragma once

#include <string>
#include <vector>

#include "core/events/EventArgs.h"
#include "core/timers/TimerMgr.h"

namespace bellhop {

class Image;
class Text;

// The start screen, which drives the whole start-up and then removes itself:
//
//   host ready -> clock and tables -> consent -> Play -> login -> sync with the server -> saved state -> hotel scene
//
// A refused consent, a fourth failed login and a failed sync stop it until the next run, and so does a data folder that
// cannot be written. It is a part of the start scene, not a managed window, and its texts are in its template because
// it shows before the tables have loaded.
class LoginActiveWin final : public Component {
public:
    void Describe(Fields& fields) override;
    // Before the start scene: nothing can be saved in this folder, so the screen says so instead of starting.
    static void StopForFolder(std::string folder);

private:
    void OnStart() override;
    void OnSdkInited(const EventArgs& values);
    void OnTimeInited();
    void OnResInited();
    void ShowAgreement();
    void OnWinHide(const EventArgs& values);
    void OnSureXieYi();
    void PlayGame();
    void OnLoginEnd(const EventArgs& values);
    void OnSyncEnd(const EventArgs& values);
    void StartGame();
    void OnLevelLoaded();
    void GiveUp(const std::string& reason);
    void RefuseFolder(const std::string& folder);

    // The bar only pretends: it climbs in steps, whatever is loading.
    void UpdateInitRes();
    void FakeChange();
    void UpdateLoadingDes();
    void RemoveTimer();

    std::vector<std::string> loadingDes;
    std::string syncingText;
    std::string initFailedText;
    std::string networkFailedText;
    std::string folderFailedText;  // also the title of the dialog that explains it
    std::string folderFailedDes;   // the folder follows it

    Ref<Image> imgGress;
    Ref<Text> txtInit;
    Ref<Object> objPlayGame;
    TimerData fake;
    TimerData desTimer;
    float minGress = 0.1f;
    float curProgres = 0;
    int desIndex = 0;
    int reLoginTime = 3;
    bool timeinited = false;
    bool resInited = false;
    bool consentWaits = false;  // for the age notice to close: the two share one dialog
};

}  // namespace bellhop
