/*
 * Keeps one signal for each event name, made at the first subscription; a dispatch or removal for
 * an unknown name does nothing.
 */
#include "core/events/EvtManager.h"

#include "core/util/VLogger.h"
#include "engine/base/Format.h"

namespace bellhop {

void EvtManager::AddListener(std::string_view eventName, EventHandler handler) {
    auto& handlers = eventMap[std::string(eventName)];
    if (handlers.Contains(handler)) return VLogger::LogWarning(Format("添加重复事件:{}", eventName));
    handlers.Add(std::move(handler));
}

void EvtManager::RemoveListener(std::string_view eventName, const EventHandler& handler) {
    if (const auto found = eventMap.find(eventName); found != eventMap.end()) found->second.Remove(handler);
}

void EvtManager::RemoveListener() {
    // Only the handlers go; the map keeps its signals, so one that is being dispatched is not
    // destroyed under the caller.
    for (auto& entry : eventMap) entry.second.Clear();
}

void EvtManager::DispatchEvent(std::string_view eventName, const EventArgs& values) {
    if (const auto found = eventMap.find(eventName); found != eventMap.end()) found->second(values);
}

}  // namespace bellhop
