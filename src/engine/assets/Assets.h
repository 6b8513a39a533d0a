#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/base/Log.h"
#include "engine/platform/Engine.h"

namespace bellhop {

class Object;
struct Sprite;

// A loaded asset. Its memory is released with the last copy of this pointer.
template <class T>
using Asset = std::shared_ptr<const T>;

struct TextAsset {
    // The file that the address names, or null.
    static Asset<TextAsset> Read(std::string_view address);

    std::string name;  // without folders or ending
    std::string text;
};

// The sprites of one folder. Their pixels reach the graphics card one by one, as they are drawn, and leave it again
// when they no longer are.
struct Atlas {
    static Asset<Atlas> Read(std::string_view address);

    const Sprite* GetSprite(std::string_view name) const;
};

// Loading by address and by label. Every load completes on a later frame, in the order of the requests; one that fails
// is logged and calls back with null.
namespace Assets {

// For any T with `static Asset<T> Read(address)`.
template <class T>
Asset<T> Read(std::string_view address) {
    return T::Read(address);
}
template <>
Asset<Sprite> Read<Sprite>(std::string_view address);

template <class T>
void Load(std::string address, std::type_identity_t<Callback<Asset<T>>> done) {
    Engine::Post([address = std::move(address), done = std::move(done)] {
        Asset<T> asset = Read<T>(address);
        if (!asset) Log::Error("{}:加载失败+there is no such asset", address);
        done(std::move(asset));
    });
}

// The label "config" is every table.
void LoadLabel(std::string_view label, Callback<Asset<TextAsset>> each, Action done);

// Makes the template under `parent` (null: the top of the scene) and hands it over after its creation and enable
// hooks. When the parent or the callback's owner has gone in the meantime, nothing is made.
void Instantiate(std::string address, Object* parent, bool keepWorldPlace, Callback<Object*> done);

}  // namespace Assets
}  // namespace bellhop
