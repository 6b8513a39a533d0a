#pragma once

#include <map>
#include <string>

#include "core/Singleton.h"
#include "core/events/EventArgs.h"
#include "core/events/EvtName.h"

namespace bellhop {

// The bus on which the game's features meet. Handlers run inside the dispatch, in the order in which they subscribed;
// one that subscribes during a dispatch runs in it too. A handler whose owner is gone drops out by itself.
class EvtManager final : public Singleton<EvtManager> {
public:
    // A handler that is already subscribed to the name is refused.
    void AddListener(std::string_view eventName, EventHandler handler);
    void RemoveListener(std::string_view eventName, const EventHandler& handler);
    void RemoveListener();  // all of them
    void DispatchEvent(std::string_view eventName, const EventArgs& values = {});

private:
    std::map<std::string, Signal<const EventArgs&>, std::less<>> eventMap;
};

}  // namespace bellhop
