#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace bellhop {

class Image;
struct HotelInstallationConf;

// An installation's picture in the upgrade and delivery windows, which changes with its level.
class UpGradeIconScript final : public Component {
public:
    // Makes a loaded icon template show the installation at its present level.
    static void Present(Object& icon, const HotelInstallationConf& row);

    void Describe(Fields& fields) override;
    void SetData(int newLevel);
    // Only an icon with a skeleton moves.
    void PlayAin();

private:
    struct ResForLvs {
        void Describe(Fields& fields);

        Ref<Image> node;
        std::vector<std::string> sprites;  // by level
    };

    void OnStart() override { PlayAin(); }

    std::vector<ResForLvs> resForLvs;
    int level = 1;
};

}  // namespace bellhop
