/*
 * Turns addresses into assets by asking Content, and posts the slower requests to the engine so
 * that their callbacks come later. Text is read into an asset that owns it, whereas sprites stay
 * the property of Content and are only pointed to.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Content.h"
#include "engine/base/Files.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace bellhop {

Asset<TextAsset> TextAsset::Read(std::string_view address) {
    const std::string fileName = Content::FileName(address, "");
    const std::optional<std::string> path = Content::PathOf(fileName);
    std::optional<std::string> text = path ? Files::Read(*path) : std::nullopt;
    // Cuts at the last dot, so "item.csv" is named "item".
    return text ? std::make_shared<TextAsset>(TextAsset{fileName.substr(0, fileName.rfind('.')), std::move(*text)})
                : nullptr;
}

Asset<Atlas> Atlas::Read(std::string_view address) {
    return address.ends_with(".atlas") ? std::make_shared<Atlas>() : nullptr;
}

const Sprite* Atlas::GetSprite(std::string_view name) const {
    return Content::FindSprite(name);
}

namespace Assets {

template <>
Asset<Sprite> Read<Sprite>(std::string_view address) {
    // An alias of an empty pointer: it owns nothing and frees nothing, and relies on Content
    // keeping its sprites. An unknown address gives null.
    return {Asset<Sprite>(), Content::FindSprite(address)};
}

void LoadLabel(std::string_view label, Callback<Asset<TextAsset>> each, Action done) {
    if (label == "config") {
        for (std::string& table : Content::FilesEndingIn(".csv")) {
            Load<TextAsset>(std::move(table), [each](Asset<TextAsset> text) {
                if (text) each(std::move(text));
            });
        }
    }
    // Posted behind the loads, so `done` follows the last table. Any other label goes straight to
    // it.
    Engine::Post(std::move(done));
}

void Instantiate(std::string address, Object* parent, bool keepWorldPlace, Callback<Object*> done) {
    // `hasParent` tells a parent that has gone since from one that was never given; `awaited` does
    // the same for the callback, so a call without one still makes its instance.
    Engine::Post([=, place = Ref(parent), hasParent = parent != nullptr, awaited = static_cast<bool>(done)] {
        if (awaited && !done) return;
        if (hasParent && (!place || place->IsDestroyed())) return done(nullptr);
        Object* instance = nullptr;
        try {
            const Template* source = Content::FindTemplate(address);
            if (!source) throw ContentError("there is no such template");
            instance = source->Instantiate(place, keepWorldPlace);
        } catch (const ContentError& error) {
            Log::Error("{} cannot be instantiated: {}", address, error.what());
        }
        done(instance);
    });
}

}  // namespace Assets
}  // namespace bellhop
