#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/scene/Component.h"

// The components that templates may name and that cloning can copy.
namespace bellhop::ComponentTypes {

using Factory = std::unique_ptr<Component> (*)();

void Register(std::string_view name, const std::type_info& type, Factory factory);

// Under the name of the class, which is then its tag in templates.
template <class T>
void Register(std::string_view name) {
    Register(name, typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
}

// Both answer null for a type that was never registered.
std::unique_ptr<Component> Make(std::string_view name);
std::unique_ptr<Component> MakeLike(const Component& original);

// For messages.
std::string NameOf(const std::type_info& type);

}  // namespace bellhop::ComponentTypes
