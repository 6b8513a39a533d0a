#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/scene/Component.h"

// The components that templates may name and that cloning can copy.
namespace bellhop::ComponentTypes {

using Factory = std::unique_ptr<Component> (*)();

void Register(const std::type_info& type, Factory factory);

// The name of a class is its tag in templates.
template <class... Types>
void Register() {
    (Register(typeid(Types), []() -> std::unique_ptr<Component> { return std::make_unique<Types>(); }), ...);
}

// Both answer null for a type that was never registered.
std::unique_ptr<Component> Make(std::string_view name);
std::unique_ptr<Component> MakeLike(const Component& original);

// The name of a class, without its namespaces.
std::string NameOf(const std::type_info& type);

}  // namespace bellhop::ComponentTypes
