#pragma once

#include <set>
#include <string>

namespace bellhop {

class Driver;

// Takes a picture of each window that a run shows, and of the main screen and a level in each hotel.
class Gallery {
public:
    explicit Gallery(std::string pictureFolder) : folder(std::move(pictureFolder)) {}

    void AfterFrame(Driver& driver);

private:
    std::string folder;
    std::string shown;
    int framesAtRest = 0;
    std::set<std::string> retaken;
};

}  // namespace bellhop
