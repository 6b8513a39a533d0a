#pragma once

#include <string>
#include <vector>

namespace bellhop::bake {

// A private folder in which other programs are run. It goes away with this object.
class Workshop {
public:
    Workshop();
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;
    ~Workshop();

    // Runs a program, without a shell, and answers what it printed. Throws std::runtime_error when it fails.
    std::string Run(std::vector<std::string> command) const;

    void Write(const std::string& name, const std::string& content) const;
    std::string Read(const std::string& name) const;

private:
    std::string folder;
};

}  // namespace bellhop::bake
