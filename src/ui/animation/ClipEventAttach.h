#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace bellhop {

// Turns the named events of its object's clips into calls. The first callback registered for a name stays.
class ClipEventAttach final : public Component {
public:
    void SetEventBack(std::string_view name, Action action) { callBackMap.emplace(name, std::move(action)); }
    void RemoveEventBack(const std::string& name) { callBackMap.erase(name); }
    void AttachEvent(const std::string& name);

private:
    void OnCreate() override;

    std::map<std::string, Action> callBackMap;
};

}  // namespace bellhop
