/*
 * Runs command-line programs as child processes inside a temporary folder, where files carry their
 * input and output. Callers write the input, run the programs one after another and read the
 * results before the object, and with it the folder, is gone.
 */
#include "bake/Workshop.h"

#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Files.h"
#include "engine/base/Format.h"

namespace bellhop::bake {

Workshop::Workshop() : folder(Files::MakeTempFolder("bellhop-bake-")) {}

Workshop::~Workshop() {
    // With an error code the removal reports failure without throwing, which in a destructor would
    // end the program.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string Workshop::Run(std::vector<std::string> command) const {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t setUp;
    posix_spawn_file_actions_init(&setUp);
    posix_spawn_file_actions_addchdir_np(&setUp, folder.c_str());
    // The folder is changed first, so this relative name lands in it. The output is read only
    // after the child has ended, which a file allows, while a full pipe would block the child.
    posix_spawn_file_actions_addopen(&setUp, STDOUT_FILENO, "printed", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&setUp, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &setUp, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&setUp);
    if (failure) throw std::runtime_error(Format("cannot run {}: {}", command[0], std::strerror(failure)));

    int status = 0;
    // A status other than 0 covers both an error exit and death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(Format("{} failed: {}", command[0], Read("printed")));
    return Read("printed");
}

void Workshop::Write(const std::string& name, const std::string& content) const {
    Files::Write(folder + "/" + name, content);
}

std::string Workshop::Read(const std::string& name) const {
    std::optional<std::string> content = Files::Read(folder + "/" + name);
    if (!content) throw std::runtime_error(name + " was not made");
    return std::move(*content);
}

}  // namespace bellhop::bake
