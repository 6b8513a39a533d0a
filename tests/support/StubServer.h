#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Http.h"

namespace bellhop {

// A loopback server that gives every request the same answer, and remembers what it was asked.
class StubServer {
public:
    static constexpr int kSilent = 0;  // as a status: no answer for as long as the stub lives

    struct Asked {
        std::string target;  // path and query
        std::string body;
    };

    explicit StubServer(int status = 200, std::string body = {}, Http::Pairs headers = {});
    ~StubServer();

    std::string Url() const;
    std::vector<Asked> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

// Sends the request and waits for its answer.
Http::Response Exchange(const Http::Request& request);

}  // namespace bellhop
