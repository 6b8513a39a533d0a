/*
 * Puts GameDataApi behind HTTP or HTTPS. The constructor opens the storage, sets the routes and
 * binds the port before it starts the listening thread, so an address that cannot be had throws to
 * the caller instead of failing in the background. A POST runs Serve on a pool thread, which
 * collects the body, parses the form, calls the route's operation and sends its JSON. The pool
 * threads share one GameDataApi. The destructor stops the listening and waits for it to end.
 */
#include "server/GameDataServer.h"

#include <filesystem>
#include <future>

#include <httplib.h>

#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "server/GameDataApi.h"

namespace bellhop {
namespace {

// In bytes. It limits both the library's own check and the count in Serve, and the refusal text
// there names it as 1 MiB, so change them together.
constexpr size_t kLargestBody = 1 << 20;
// A request holds its thread until it is answered, so this many can be under way at once and
// further ones queue.
constexpr size_t kWorkers = 32;

using Operation = Json (GameDataApi::*)(const GameDataApi::Form&);

// The library's own form reader stops at 8 KB, which is less than a save.
void Serve(GameDataApi& api, Operation operation, const httplib::Request& request, httplib::Response& response,
           const httplib::ContentReader& reader) {
    std::string body;
    bool tooLarge = false;
    // A multipart body is turned down before anything is read. Otherwise the body arrives in
    // pieces, and returning false stops the reading.
    const bool complete = !request.is_multipart_form_data() && reader([&](const char* data, size_t length) {
        // Tested before the append, so the body stays within the limit: with 1,048,000 bytes held,
        // a piece of 1,000 would make 1,049,000, over 1,048,576, and is dropped.
        tooLarge = body.size() + length > kLargestBody;
        if (!tooLarge) body.append(data, length);
        return !tooLarge;
    });
    Json reply;
    // The library may refuse a large body by itself, for instance from its declared length. It
    // then sets 413 and the flag stays false, so both are tested.
    if (tooLarge || response.status == 413) {
        response.status = 413;
        reply = GameDataApi::Reply(GameDataApi::Code::TooLarge, "the request is larger than 1 MiB");
    } else if (!complete) {
        // A connection that breaks off in the middle of the body ends here too.
        response.status = 400;
        reply = GameDataApi::Reply(GameDataApi::Code::MissingField, "the request is not a URL-encoded form");
    } else {
        GameDataApi::Form form;
        httplib::detail::parse_query_text(body, form);
        try {
            // A refusal from the operation still travels as HTTP 200; the client has to look at
            // "code".
            reply = (api.*operation)(form);
        } catch (const DatabaseError& error) {
            // Never a 200: the game would take that for a player without a save.
            Log::Error("The game-data server cannot reach its storage: {}", error.what());
            response.status = 500;
            return;
        }
    }
    response.set_content(reply.Dump(), "application/json; charset=utf-8");
}

std::unique_ptr<httplib::Server> MakeHttpServer(const GameDataServer::Options& options) {
    if (options.certificateFile.empty()) return std::make_unique<httplib::Server>();
    // The library does not throw for unusable files but reports them through is_valid.
    auto server = std::make_unique<httplib::SSLServer>(options.certificateFile.c_str(), options.privateKeyFile.c_str());
    if (server->is_valid()) return server;
    throw std::runtime_error(
        Format("{} and {} are not a certificate and its key", options.certificateFile, options.privateKeyFile));
}

// Answers the port.
int Bind(httplib::Server& http, const GameDataServer::Options& options) {
    // By default the library shares its port with any other server that asks, and queues only five connections.
    const auto listener = std::make_shared<socket_t>();
    // Runs while the library binds, once it has created a socket. The server keeps this function
    // after Bind has returned, so the handle sits in shared memory rather than in a local
    // variable.
    http.set_socket_options([listener](socket_t socket) {
        const int yes = 1;
        // Lets a restarted server take its port again while old connections are still timing out.
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listener = socket;
    });
    int port = options.port;
    if (port == 0) {
        // The library picks the port and returns it, or a negative number on failure, which the
        // test below handles together with a failed fixed port.
        port = http.bind_to_any_port(options.host);
    } else if (!http.bind_to_port(options.host, port)) {
        port = -1;
    }
    if (port < 0) throw std::runtime_error(Format("cannot listen on {}:{}", options.host, options.port));
    // The library is already listening at this point; calling listen again just lengthens the
    // queue.
    listen(*listener, SOMAXCONN);
    return port;
}

}  // namespace

// The order of the members matters: the routes in http refer to api, so api is built first and
// destroyed last.
struct GameDataServer::Running {
    explicit Running(const Options& options)
        : api(options.dataDir + "/server.db", options.secretKey), http(MakeHttpServer(options)) {}

    GameDataApi api;
    std::unique_ptr<httplib::Server> http;
    // Declared last and so destroyed first: a future from std::async waits for its thread, which
    // uses http.
    std::future<bool> listening;
};

GameDataServer::GameDataServer(const Options& options) {
    // Must precede Running, whose database file needs an existing folder.
    std::filesystem::create_directories(options.dataDir);
    running = std::make_unique<Running>(options);
    httplib::Server& http = *running->http;
    // The library takes ownership of the raw pointer and deletes the pool itself.
    http.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkers).release(); };
    http.set_tcp_nodelay(true);
    http.set_payload_max_length(kLargestBody);
    // One request to a connection: what is left of a refused body is then never read as another request.
    http.set_keep_alive_max_count(1);

    const std::pair<const char*, Operation> routes[] = {{"/api/game/get_data", &GameDataApi::GetData},
                                                        {"/api/game/save_data", &GameDataApi::SaveData},
                                                        {"/api/pay/updateUseStatus", &GameDataApi::UpdateUseStatus}};
    for (const auto& route : routes) {
        // The operation is copied because routes is gone after the constructor. The reference to
        // api stays good because Running lives on the heap.
        http.Post(route.first,
                  [&api = running->api, operation = route.second](
                      const httplib::Request& request, httplib::Response& response,
                      const httplib::ContentReader& reader) { Serve(api, operation, request, response, reader); });
    }
    http.Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("Date", Clock::Now().ToHttpDate());
        // A cached page would carry an old Date.
        response.set_header("Cache-Control", "no-store");
        response.set_content("Bellhop game-data server\n", "text/plain");
    });

    const bool bracketed = options.host.find(':') != std::string::npos;
    url = Format("{}://{}:{}", options.certificateFile.empty() ? "http" : "https",
                 bracketed ? "[" + options.host + "]" : options.host, Bind(http, options));
    running->listening = std::async(std::launch::async, [&http] { return http.listen_after_bind(); });
}

GameDataServer::~GameDataServer() {
    // A stop that comes before the thread has begun to listen is lost, so wait for that first.
    while (!running->http->is_running() &&
           running->listening.wait_for(std::chrono::milliseconds(1)) == std::future_status::timeout) {
    }
    running->http->stop();
    // Listening returns after the pool has finished its requests, so nothing uses api when running
    // is destroyed.
    running->listening.wait();
}

}  // namespace bellhop
