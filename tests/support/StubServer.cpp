/*
 * Runs a small HTTP server on its own thread and gives tests a blocking way to send a request. The
 * handler stores each request under a mutex, because the test reads the list from another thread.
 */
#include "support/StubServer.h"

#include <httplib.h>

#include "engine/base/Format.h"

namespace bellhop {

struct StubServer::State {
    httplib::Server http;
    std::thread listener;
    int port = 0;
    std::mutex mutex;
    std::vector<Asked> requests;
    std::atomic<bool> ending = false;
};

StubServer::StubServer(int status, std::string body, Http::Pairs headers) : state(std::make_unique<State>()) {
    const auto answer = [=, &shared = *state](const httplib::Request& request, httplib::Response& response) {
        {
            const std::lock_guard lock(shared.mutex);
            shared.requests.push_back({request.target, request.body});
        }
        // The lock is already released here, so Requests still works while a silent handler blocks
        // until the stub ends.
        if (status == kSilent) return shared.ending.wait(false);
        response.status = status;
        response.headers.insert(headers.begin(), headers.end());
        response.set_content(body, "text/plain");
    };
    state->http.Get(".*", answer).Post(".*", answer);
    // Takes whichever port is free, and knows it before the listener starts.
    state->port = state->http.bind_to_any_port("127.0.0.1");
    state->listener = std::thread([&http = state->http] { http.listen_after_bind(); });
    while (!state->http.is_running()) std::this_thread::yield();
}

StubServer::~StubServer() {
    // Silent handlers must be woken before the join, or they would keep the server from finishing
    // and the destructor would hang.
    state->ending = true;
    state->ending.notify_all();
    state->http.stop();
    state->listener.join();
}

std::string StubServer::Url() const {
    return Format("http://127.0.0.1:{}", state->port);
}

std::vector<StubServer::Asked> StubServer::Requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

Http::Response Exchange(const Http::Request& request) {
    Http::Response answer;
    // The callback writes into a local variable, so the answer has to be delivered before this
    // function returns.
    Http::Send(request, [&answer](const Http::Response& response) { answer = response; });
    Http::Await();
    Http::Pump();
    return answer;
}

}  // namespace bellhop
