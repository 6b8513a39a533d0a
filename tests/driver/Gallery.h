#pragma once

#include <set>
#include <string>

namespace bellhop {

class Driver;

// Takes a picture of each window that a run shows, and of the main screen and a level in each hotel. A window is taken
// as it stands when the player first taps it, which is after any buttons that it brings in late.
class Gallery {
public:
    explicit Gallery(std::string pictureFolder) : folder(std::move(pictureFolder)) {}

    void AfterFrame(Driver& driver);
    void BeforeTap(Driver& driver);

private:
    // Runs share the folder, so a picture is written aside and then put in place whole.
    static void Save(Driver& driver, const std::string& file);

    std::string folder;
    std::string shown;
    int framesAtRest = 0;
    std::set<std::string> retaken;
    std::set<std::string> tapped;
};

}  // namespace bellhop
