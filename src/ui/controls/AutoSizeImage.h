#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace bellhop {

class Image;

// Fits any sprite into the box that its object had at first, keeping the sprite's shape. Without `limtMax` a small
// sprite is not enlarged.
class AutoSizeImage final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetSprite(const std::string& name);
    void SetNull();
    void SetEnable(bool active);
    Image* GetImage() const;

private:
    void OnSet();

    bool limtMax = true;
    std::optional<Vec2> box;
};

}  // namespace bellhop
