#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Callback.h"

// HTTP requests that never block a frame and complete on the main thread, between frames. TLS peers are verified.
namespace bellhop::Http {

using Pairs = std::vector<std::pair<std::string, std::string>>;

struct Request {
    static Request Get(std::string url);
    static Request PostForm(std::string url, const Pairs& fields);
    static Request PostRaw(std::string url, std::string body, std::string contentType);

    std::string url;
    bool post = false;
    std::string body;
    Pairs headers;
    float timeout = 10;  // seconds
};

struct Response {
    bool Ok() const { return error.empty(); }
    // Whatever the letter case of the name; empty when absent.
    std::string Header(std::string_view name) const;

    std::string error;  // empty when an answer came with a status below 400
    int status = 0;
    std::string body;
    Pairs headers;
};

void Send(const Request& request, Callback<const Response&> done);

// "a=1&b=2", percent-encoded, for a form or a query.
std::string Encode(const Pairs& fields);

// For the loop: Pump delivers what has completed; Await blocks until everything under way has, and delivers nothing.
// Poll only moves the transfers on, without blocking.
void Pump();
void Await();
void Poll();
bool IsBusy();

}  // namespace bellhop::Http
