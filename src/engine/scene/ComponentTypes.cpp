/*
 * Keeps the factories of registered components in two maps: by plain class name, for templates,
 * and by runtime type, for cloning. Register fills both.
 */
#include "engine/scene/ComponentTypes.h"

#include <cstdlib>
#include <map>
#include <typeindex>

#include <cxxabi.h>

#include "engine/base/Immortal.h"

namespace bellhop::ComponentTypes {
namespace {

struct Registry {
    std::map<std::string, Factory, std::less<>> byName;
    std::map<std::type_index, Factory> byType;
};

Registry& Types() {
    static Immortal<Registry> registry;
    return *registry;
}

}  // namespace

void Register(const std::type_info& type, Factory factory) {
    // Of two classes with the same plain name the later one takes the name; both stay reachable by
    // type.
    Types().byName[NameOf(type)] = factory;
    Types().byType[type] = factory;
}

std::unique_ptr<Component> Make(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found != Types().byName.end() ? found->second() : nullptr;
}

std::unique_ptr<Component> MakeLike(const Component& original) {
    const auto found = Types().byType.find(typeid(original));
    return found != Types().byType.end() ? found->second() : nullptr;
}

std::string NameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                            &std::free);
    const std::string name = plain ? plain.get() : type.name();
    // "a::b::Button" becomes "Button". Without a colon rfind gives npos, and npos + 1 wraps to 0,
    // which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace bellhop::ComponentTypes
