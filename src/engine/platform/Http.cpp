/*
 * Runs HTTP transfers on one libcurl multi handle, which moves on only when Pump, Poll or Await is
 * called. Send adds a transfer to a shared list; Advance lets libcurl work on them all and hands
 * those that have ended to Finish, which completes the response. The callback waits for Pump,
 * which then drops the transfer. Until that happens a finished transfer stays listed and IsBusy
 * stays true.
 */
#include "engine/platform/Http.h"

#include <algorithm>
#include <list>

#include <curl/curl.h>
#include <strings.h>

#include "engine/base/Format.h"
#include "engine/base/Immortal.h"

namespace bellhop::Http {
namespace {

constexpr size_t kLargestReply = 16 << 20;

// Kept in a std::list because libcurl holds pointers to the transfer and its response from Send
// until the end, and list nodes do not move.
struct Transfer {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), &curl_easy_cleanup};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, &curl_slist_free_all};
    Callback<const Response&> done;
    Response response;
    bool finished = false;
};

struct Client {
    CURLM* multi = curl_multi_init();
    std::list<Transfer> transfers;
};

Client& State() {
    static Immortal<Client> client;
    return *client;
}

size_t OnBody(char* data, size_t, size_t length, Response* response) {
    // Returning less than `length` makes libcurl abort with a write error, so a body may reach
    // 16777216 bytes and one more byte fails the transfer.
    if (response->body.size() + length > kLargestReply) return 0;
    response->body.append(data, length);
    return length;
}

void Finish(Transfer& transfer, CURLcode result) {
    CURL* easy = transfer.easy.get();
    Response& response = transfer.response;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));) {
        response.headers.emplace_back(header->name, header->value);
    }
    // A transport failure outranks the status, which stays 0 when no answer came. Redirects are
    // not followed, so a 302 arrives without an error; a 404 sets one and still keeps its body.
    if (result != CURLE_OK) {
        response.error = curl_easy_strerror(result);
    } else if (status >= 400) {
        response.error = Format("HTTP status {}", status);
    }
    curl_multi_remove_handle(State().multi, easy);
    transfer.finished = true;
}

// True while transfers are still under way.
bool Advance() {
    int running = 0;
    int queued = 0;
    curl_multi_perform(State().multi, &running);
    while (const CURLMsg* message = curl_multi_info_read(State().multi, &queued)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The message becomes invalid once Finish removes its handle, so the result is passed by
        // value.
        Finish(*transfer, message->data.result);
    }
    return running > 0;
}

void AppendEscaped(std::string& out, std::string_view text) {
    for (const unsigned char c : text) {
        // The range test keeps the bytes of UTF-8 sequences away from isalnum, whose answer
        // depends on the locale. A space becomes %20 and é becomes %C3%A9.
        const bool plain = c < 0x80 && (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~');
        out += plain ? std::string(1, static_cast<char>(c)) : Format("%{:02X}", c);
    }
}

}  // namespace

Request Request::Get(std::string url) {
    return {.url = std::move(url)};
}

Request Request::PostForm(std::string url, const Pairs& fields) {
    return PostRaw(std::move(url), Encode(fields), "application/x-www-form-urlencoded");
}

Request Request::PostRaw(std::string url, std::string body, std::string contentType) {
    return {.url = std::move(url),
            .post = true,
            .body = std::move(body),
            .headers = {{"Content-Type", std::move(contentType)}}};
}

std::string Response::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        // Without the size test "Content" would match "Content-Type", as strncasecmp compares only
        // the length it is given.
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) return value;
    }
    return {};
}

void Send(const Request& request, Callback<const Response&> done) {
    Transfer& transfer = State().transfers.emplace_back();
    transfer.done = std::move(done);
    // An empty Expect removes libcurl's own header, which can hold back a larger body until the
    // server answers 100 Continue.
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : request.headers)
        headers = curl_slist_append(headers, Format("{}: {}", name, value).c_str());
    // libcurl does not copy this list, so the transfer owns it for as long as the handle may read
    // it.
    transfer.headers.reset(headers);

    CURL* easy = transfer.easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // The game speaks seldom, and an idle connection would only hold one of the server's workers.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.response);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    if (request.post) {
        // The size has to be set before the copy, or libcurl would measure the body up to its
        // first zero byte. The copy lets the request die as soon as Send returns.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
    curl_multi_add_handle(State().multi, easy);
}

std::string Encode(const Pairs& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        if (!text.empty()) text += '&';
        AppendEscaped(text, name);
        text += '=';
        AppendEscaped(text, value);
    }
    return text;
}

void Pump() {
    if (!IsBusy()) return;
    Advance();
    std::list<Transfer>& transfers = State().transfers;
    for (auto transfer = transfers.begin(); transfer != transfers.end();) {
        // The callback may call Send, since appending to a list leaves this iterator valid. It
        // must not call Pump, because its own transfer is still listed as finished.
        if (transfer->finished) transfer->done(transfer->response);
        transfer = transfer->finished ? transfers.erase(transfer) : std::next(transfer);
    }
}

// Ends when libcurl reports nothing running, not when the list is empty, since finished transfers
// wait there for Pump. Each wait lasts at most 50 ms.
void Await() {
    while (IsBusy() && Advance()) curl_multi_poll(State().multi, nullptr, 0, 50, nullptr);
}

void Poll() {
    if (IsBusy()) Advance();
}

bool IsBusy() {
    return !State().transfers.empty();
}

}  // namespace bellhop::Http
