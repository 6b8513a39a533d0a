// The scene of bench-floor, run and drawn by the engine: 600 moving sprites over two translucent full-screen layers at
// 1280 x 720. The two take turns, so that a busy machine slows both alike. Exits with 1 when a goal is missed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "Allocations.h"
#include "engine/base/Time.h"
#include "engine/platform/Engine.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/PaintedSprites.h"

namespace bellhop {
namespace {

constexpr int kSprites = 600;
constexpr int kRounds = 7;
constexpr int kFramesPerRound = 60;
constexpr uint32_t kTranslucent = 0xC04080C0;
constexpr double kMostTimesTheFloor = 1.3;
constexpr int kMostDrawCalls = 4;

struct Swaying final : Component {
    void Update() override {
        const float sway = 10 * std::sin(static_cast<float>(Time::Elapsed()) * 6 + index);
        // bench-floor places the corner of a 40-pixel quad at 10 plus the sway and at y; the 20
        // added here on each axis turns that corner into the centre.
        const Vec2 pixel{index * 37 % 1220 + 30 + sway, index * 53 % 680 + 20.0f};
        GetObject()->SetLocalPosition(Camera::Main()->ScreenToWorld(pixel));
    }

    int index = 0;
};

void BuildScene(PaintedSprites& sprites) {
    const auto show = [](const Sprite& sprite) {
        Object* object = Object::Create("sprite");
        object->AddComponent<SpriteRenderer>()->sprite = &sprite;
        return object;
    };
    // Swaying::Update goes through the main camera, so there must be one before the first frame.
    Object::Create("camera")->AddComponent<Camera>();
    for (int layer = 0; layer < 2; ++layer) show(sprites.Add(Canvas::kSize, kTranslucent));
    const Sprite& small = sprites.Add({60, 60}, kTranslucent);
    for (int i = 0; i < kSprites; ++i) show(small)->AddComponent<Swaying>()->index = i;
}

// Sorts the caller's vector in place and needs at least one value. An even count gives the upper
// of the two middle ones: of 60 values, the 31st smallest.
double Median(std::vector<double>& values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double FrameMilliseconds() {
    const auto start = std::chrono::steady_clock::now();
    Engine::RunFrame(1.0f / Time::kFrameRate);
    Renderer::DrawFrame();
    // Finish falls within the measured time, as the read-back does in bench-floor.
    Renderer::Finish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Reads the first number that bench-floor prints, its median. The deleter's pclose waits for the
// child to end, so the engine's next frames do not compete with it.
double FloorMilliseconds() {
    const std::string command = "SDL_VIDEODRIVER=offscreen '" FLOOR_PROGRAM "' " + std::to_string(kSprites) + " " +
                                std::to_string(kFramesPerRound);
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), &pclose);
    double milliseconds = 0;
    if (!output || std::fscanf(output.get(), "%lf", &milliseconds) != 1)
        throw std::runtime_error("cannot run " FLOOR_PROGRAM);
    return milliseconds;
}

bool Measure() {
    const GameWindow window("bench", {1280, 720}, GameWindow::Kind::Offscreen);
    PaintedSprites sprites;
    BuildScene(sprites);
    std::vector<double> frames(kFramesPerRound);
    // A warm-up whose times are overwritten in the first round, so that what is allocated once at
    // the start is not counted. Later rounds reuse the vector's storage.
    std::ranges::generate(frames, FrameMilliseconds);

    std::vector<double> floors, engines, ratios;
    long steadyAllocations = 0;
    for (int round = 0; round < kRounds; ++round) {
        floors.push_back(FloorMilliseconds());
        // Read after the floor has run and again before the push_backs below, whose own
        // allocations must not count against the engine.
        const long before = AllocationCount();
        std::ranges::generate(frames, FrameMilliseconds);
        steadyAllocations += AllocationCount() - before;
        engines.push_back(Median(frames));
        // Each ratio pairs two measurements made one after the other; the median of these pairs is
        // what the goal is held against.
        ratios.push_back(engines.back() / floors.back());
    }
    std::printf("frame        %.2f ms, floor %.2f ms: %.2f times (goal %.1f)\n", Median(engines), Median(floors),
                Median(ratios), kMostTimesTheFloor);
    std::printf("draw calls   %d (goal %d)\n", Renderer::DrawCalls(), kMostDrawCalls);
    std::printf("allocations  %ld in %d frames (goal 0)\n", steadyAllocations, kRounds * kFramesPerRound);
    return Median(ratios) <= kMostTimesTheFloor && Renderer::DrawCalls() <= kMostDrawCalls && steadyAllocations == 0;
}

}  // namespace
}  // namespace bellhop

int main() {
    return bellhop::Measure() ? EXIT_SUCCESS : EXIT_FAILURE;
}
