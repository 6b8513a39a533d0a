/*
 * Measures how long the game stays in the foreground and reports it with a GET request.
 * setDuration stores the start and must run before updateDuration, which puts the difference into
 * a URL and passes it to getNetData. One lock and one queue serve all requests: a request joins
 * the queue first and is sent only if the lock is free. OnAnswer frees the lock, then finishes the
 * request or starts a retry.
 */
#include "host/analytics/PyxGameSdk.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Http.h"

namespace bellhop::PyxGameSdk {
namespace {

constexpr int kMostRetries = 4;
constexpr const char* kDurationAction = "1002";

struct ServerParams {
    std::string url;
    Callback<const std::string&> completed;
    Action errorCb;
};

bool httpLock = false;
int retryTimes = 0;

std::deque<ServerParams>& SendQuene() {
    static Immortal<std::deque<ServerParams>> queue;
    return *queue;
}

// Halves go to the even second.
double WholeSecondsNow() {
    // With the default rounding mode, 1500 ms and 2500 ms both give 2.
    return std::nearbyint(static_cast<double>(currentTimeMillis()) / 1000);
}

// After a first attempt come retries 1 to 4; a fifth failure in a row resets the counter and
// stops. A retry takes the front of the queue, which need not be the request that just failed, and
// getNetData puts it back at the end, so waiting requests get their turn.
void resendHandle() {
    LogPYX("进入请求重试===========");
    if (retryTimes >= kMostRetries) {
        LogPYX("请求失败");
        retryTimes = 0;
        return;
    }
    LogPYX(Format("第{}次尝试请求", ++retryTimes));
    if (SendQuene().empty()) return;
    // A copy, because pop_front destroys the element.
    const ServerParams oldest = SendQuene().front();
    SendQuene().pop_front();
    oldest.errorCb();
    Server::getNetData(oldest.url, oldest.completed, oldest.errorCb);
}

void OnAnswer(const ServerParams& request, const Http::Response& response) {
    // Freed before the retry, or getNetData would only queue the request and send nothing.
    httpLock = false;
    if (!response.Ok()) return resendHandle();
    retryTimes = 0;
    if (response.status != 200) return;
    const auto queued = std::ranges::find(SendQuene(), request.url, &ServerParams::url);
    // Erased before the callback runs: the callback may queue a new request, and push_back would
    // invalidate the iterator.
    if (queued != SendQuene().end()) SendQuene().erase(queued);
    request.completed(response.body);
    LogPYX(Format("[请求队列个数:{}]", SendQuene().size()));
}

}  // namespace

void API::setDuration() {
    Config::on_show_time = WholeSecondsNow();
}

void API::updateDuration() {
    using namespace Config;
    // Zero means that no start has been stored.
    if (!need_statics || on_show_time == 0) return;
    const std::string stayTime = Format("{}", WholeSecondsNow() - on_show_time);
    const std::string url = data_report_origin_url + data_report_url + "?" +
                            Http::Encode({{"game_id", report_data_game_id},
                                          {"action", kDurationAction},
                                          {"uid", yf_uid},
                                          {"stay_time", stayTime},
                                          {"version", version}});
    // Checked after the URL is built, because the log text includes it.
    if (report_data_game_id.empty()) return LogPYX("game_id未配置或者sdk未初始化，不支持数据上报" + url);
    Server::getNetData(url, [stayTime](const std::string& reply) {
        if (reply == "ok") return LogPYX(Format("[时长上报:成功]:{0}秒", stayTime), kDurationAction);
        LogPYX(Format("[时长上报:失败]:{}", kDurationAction));
    });
}

void Server::getNetData(std::string url, Callback<const std::string&> completed, Action errorCb) {
    const ServerParams request{std::move(url), std::move(completed), std::move(errorCb)};
    SendQuene().push_back(request);
    if (std::exchange(httpLock, true)) return LogPYX("正在请求当中...");
    Http::Send(Http::Request::Get(request.url), [request](const Http::Response& answer) { OnAnswer(request, answer); });
}

int64_t currentTimeMillis() {
    return Clock::Now().ToUnixMilliseconds();
}

void LogPYX(std::string_view text, std::string_view name) {
    if (Config::debug || Config::outPutLogSwitch)
        Log::Info("[PYX_SDK_LOG]:${}{}{}", name, name.empty() ? "" : ":$", text);
}

}  // namespace bellhop::PyxGameSdk
