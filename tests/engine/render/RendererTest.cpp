/*
 * Draws small scenes into an offscreen window and compares single pixels with expected colours. A
 * test builds its scene from XML, hands painted sprites to the renderers and images in it, and
 * then samples points given in canvas units, where one world unit is 100. Sampling draws a fresh
 * frame, so a change to the scene shows in the next sample, and the draw call count belongs to the
 * last sampled point.
 */
#include <map>

#include <gtest/gtest.h>

#include "engine/Types.h"
#include "engine/base/Format.h"
#include "engine/platform/GameWindow.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "support/Frames.h"
#include "support/PaintedSprites.h"

namespace bellhop {
namespace {

// The bytes run alpha, blue, green, red from the highest down, so red is the lowest byte.
constexpr uint32_t kRed = 0xFF0000FF;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFFFF0000;
constexpr uint32_t kPaper = 0xFFFFFFFF;

// Draws over black in a window that is too tall. The camera shows the world at the scale of the canvas.
class RendererTest : public testing::Test {
protected:
    // The types must be registered before the XML that names them is read. The black image lies in
    // the world at order -9, below what the tests add, so an uncovered point reads as a dot.
    void Make(std::string_view world, std::string_view interface = "") {
        RegisterEngineTypes();
        scene = MakeFromXml(Format(R"(<Object name="scene"><Camera name="camera"/><Canvas name="ui">{}</Canvas>
            <Image name="black" size="4000 4000" plain="true" color="#000000" order="-9"/>{}</Object>)",
                                   interface, world));
    }

    // Call this after Make. The components keep a pointer, so the sprite must stay where it is,
    // and later changes to it show in the next frame. Plain images get no sprite and show their
    // bare colour.
    void Dress(const Sprite& sprite) {
        for (auto* renderer : scene->GetComponentsInChildren<SpriteRenderer>()) renderer->sprite = &sprite;
        for (auto* image : scene->GetComponentsInChildren<Image>()) image->sprite = image->plain ? nullptr : &sprite;
    }

    // A letter for the colour at each point of the canvas: a dot for black, and a question mark for any mixture.
    static std::string ColorsAt(std::initializer_list<Vec2> points) {
        static const std::map<uint32_t, char> letters{
            {kRed, 'r'}, {kGreen, 'g'}, {kBlue, 'b'}, {kPaper, 'w'}, {0xFF000000, '.'}};
        std::string colors;
        for (const Vec2 point : points) {
            const auto letter = letters.find(PixelAt(point));
            colors += letter == letters.end() ? '?' : letter->second;
        }
        return colors;
    }

    static uint32_t PixelAt(Vec2 point) {
        Renderer::DrawFrame();
        const Bitmap picture = Renderer::ReadPicture();
        // The viewport's corner is added because the window is taller than the picture: 640 wide
        // gives 360 high, with bars of 20 in the 400.
        const Vec2 pixel = Screen::Viewport().min + Canvas::ToScreen() * point;
        // Canvas y grows upwards while the rows of the picture count from the top: of 400 rows, y
        // 200 is row 199.
        return picture.At(static_cast<int>(pixel.x), picture.height - 1 - static_cast<int>(pixel.y));
    }

    // Declared first, so the window exists before the sprites are made and is destroyed after
    // them.
    GameWindow window{"test", {640, 400}, GameWindow::Kind::Offscreen};
    PaintedSprites sprites;
    Object* scene = nullptr;
};

TEST_F(RendererTest, SortsTheWorldByOrderAndGroupsBelowTheInterface) {
    Make(R"(<SpriteRenderer name="front" order="2" color="#FF0000"/>
            <SortingGroup name="group" order="1" at="1 0">
              <SpriteRenderer name="high" order="50" color="#00FF00"/>
              <SpriteRenderer name="low" order="-50" at="1 0" color="#0000FF"/>
            </SortingGroup>)",
         R"(<Image name="over" at="-100 0" size="100 100"/>)");
    Dress(sprites.Add({200, 200}, kPaper));
    // The sprites are 200 wide and overlap. At 50 the front one wins with order 2, since the group
    // as a whole counts as 1 and the 50 inside it matters only there. At 150 that 50 puts green
    // over blue.
    EXPECT_EQ(ColorsAt({{-80, 0}, {50, 0}, {150, 0}, {250, 0}, {350, 0}}), "wrgb.");
    EXPECT_EQ(Renderer::DrawCalls(), 1);

    scene->Require("camera")->SetPosition({2, 0});
    // Moving the camera by 2 shifts the world 200 to the left, which brings blue to 50, while the
    // interface stays in place.
    EXPECT_EQ(ColorsAt({{50, 0}, {-80, 0}}), "bw");
}

TEST_F(RendererTest, SpritesStandUprightAndMayBeFlipped) {
    Make(R"(<SpriteRenderer name="plain" at="-3 0"/><SpriteRenderer name="flipped" at="3 0" scale="-1 1"/>)");
    Dress(sprites.Add({200, 200}, [](Vec2 p) { return p.y < 0 ? kBlue : p.x < 0 ? kRed : kGreen; }));
    // The flipped sprite shows green on its left and red on its right, the reverse of the plain
    // one.
    EXPECT_EQ(ColorsAt({{-350, 50}, {-250, 50}, {-300, -50}, {250, 50}, {350, 50}}), "rgbgr");
}

TEST_F(RendererTest, NineSlicesKeepTheirBordersEvenWhereTheyMeet) {
    Make("", R"(<Image name="panel" size="800 400"/>)");
    Sprite& frame =
        sprites.Add({80, 80}, [](Vec2 p) { return std::max(std::abs(p.x), std::abs(p.y)) > 20 ? kRed : kGreen; });
    Dress(frame);
    // The painted rim is 20 wide. Plain stretching by 800 / 80 = 10 would make it 200 wide and
    // turn the point at -370 red. With borders of 40 the two sides use up all 80 pixels and leave
    // no middle to stretch, yet the centre must still be green.
    for (const float border : {20, 40}) {
        frame.borderLow = frame.borderHigh = {border, border};
        EXPECT_EQ(ColorsAt({{-390, 0}, {-370, 0}, {0, 0}, {0, 170}, {0, 190}, {410, 0}}), "rgggr.") << border;
    }
}

TEST_F(RendererTest, FillsShowTheirShare) {
    Make(R"(<SpriteRenderer name="clock" angle="135"/>)",
         R"(<Image name="across" at="-500 0" size="200 200" fill="0.25"/>
            <Image name="up" at="500 0" size="200 200" fill="0.75" fillMode="vertical"/>)");
    Dress(sprites.Add({200, 200}, kPaper));
    // A quarter of the bar from -600 to -400 ends at -550, and three quarters of the one from -100
    // up to 100 end at 50.
    EXPECT_EQ(ColorsAt({{-560, 0}, {-540, 0}, {500, 40}, {500, 60}}), "w.w.");
    // The angle runs clockwise from the top: the points lie at about 45, 117, 153 and 346 degrees,
    // and the sector ends at 135.
    EXPECT_EQ(ColorsAt({{90, 90}, {80, -40}, {40, -80}, {-20, 80}}), "ww..");
}

TEST_F(RendererTest, MasksCutOnlyWhatAsksForThem) {
    Make(R"(<SpriteMask name="mask"/>
            <Image name="inside" size="600 100" plain="true" color="#FF0000" insideMask="true"/>
            <Image name="free" at="3 0" size="100 100" plain="true" color="#00FF00"/>)",
         R"(<RectMask name="outer" at="0 300" size="200 100"><RectMask name="inner" at="100 0" size="200 100">
              <Image name="wide" size="900 900" plain="true" color="#0000FF"/>
            </RectMask></RectMask>
            <Image name="after" at="-300 300" size="100 100" plain="true"/>)");
    // The right half is transparent, so the mask lets through only what lies under its left half,
    // from -100 to 0.
    Dress(sprites.Add({200, 200}, [](Vec2 p) { return p.x < 0 ? kPaper : 0; }));
    EXPECT_EQ(ColorsAt({{-150, 0}, {-50, 0}, {50, 0}, {-50, 80}, {300, 0}}), ".r..g");
    // Nested masks intersect: the outer spans -100 to 100 and the inner 0 to 200, so blue shows
    // from 0 to 100 only. The image that follows them must not be clipped.
    EXPECT_EQ(ColorsAt({{-50, 300}, {50, 300}, {150, 300}, {50, 370}, {-300, 300}}), ".b..w");
    scene->Require("mask")->SetPosition({2, 0});
    EXPECT_EQ(ColorsAt({{-50, 0}, {150, 0}}), ".r");
}

TEST_F(RendererTest, LooksAndGroupAlphaShadeTheSprite) {
    Make("", R"(<CanvasGroup name="group"><Image name="image" size="200 200"/></CanvasGroup>)");
    Dress(sprites.Add({200, 200}, kGreen));
    auto& image = *scene->Require<Image>("ui/group/image");
    for (const auto& [look, pixel] :
         {std::pair(Look::Gray, 0xFF969696), {Look::Dark, 0xFF007300}, {Look::Solid, kPaper}}) {
        image.look = look;
        EXPECT_EQ(PixelAt({}), pixel);
    }
    image.look = Look::Outline;
    // The sprite ends at 100, so the rim lies outside it: it covers 102 and is over before 115.
    EXPECT_EQ(ColorsAt({{0, 0}, {102, 0}, {115, 0}}), "gw.");
    // The look is put back first, so that the alpha alone acts on the green: 0.2 of 255 is 51, or
    // 0x33.
    image.look = Look::None;
    scene->Require<CanvasGroup>("ui/group")->alpha = 0.2f;
    EXPECT_EQ(PixelAt({}), 0xFF003300);
}

TEST_F(RendererTest, AHoleIsRoundOrNearlySquare) {
    Make("", R"(<HoleOverlay name="dim" stretch="0" color="#0000FF" center="600 300" halfSize="200 200"/>)");
    // The third point is 170 off in both directions, about 240 from the centre and so outside a
    // circle of radius 200. With the higher exponent the corner fills out and takes it in, while
    // 230 to the right stays outside.
    EXPECT_EQ(ColorsAt({{600, 300}, {780, 300}, {770, 470}, {-950, -530}}), "..bb");
    scene->Require<HoleOverlay>("ui/dim")->ellipse = 10;
    EXPECT_EQ(ColorsAt({{770, 470}, {830, 300}}), ".b");
}

TEST_F(RendererTest, TextHasItsRimAndSharesTheBatchInWorldAndInterface) {
    Make(R"(<Text name="world" at="-4 0" fontSize="300" text="一" color="#00FF00"/>)",
         R"(<Text name="label" fontSize="300" text="一" outline="0.1" outlineColor="#FF0000"/>)");
    // The character is a single horizontal stroke, so the rim can be sampled just above and just
    // below it.
    EXPECT_EQ(ColorsAt({{-400, 0}, {0, 0}, {0, 40}, {0, -35}, {0, 90}}), "gwrr.");
    EXPECT_EQ(Renderer::DrawCalls(), 1);
}

TEST_F(RendererTest, AFrameWithMoreSpritesThanTheTextureHoldsIsStillRight) {
    Make(R"(<SpriteRenderer name="first" at="-6 0"/>)");
    Dress(sprites.Add({100, 100}, kRed));
    for (int i = 0; i < 24; ++i) {
        Object* filler = Object::Create("filler", scene);
        filler->SetLocalScale(2);
        filler->SetPosition({5, 0});
        // The fillers lie exactly on top of each other, so the last one, the blue, must win. The
        // red sprite is drawn before them and must keep its pixels when the texture has to take in
        // new ones within the frame.
        filler->AddComponent<SpriteRenderer>()->sprite = &sprites.Add({690, 690}, i < 23 ? kGreen : kBlue);
    }
    EXPECT_EQ(ColorsAt({{-600, 0}, {500, 0}}), "rb");
    EXPECT_GT(Renderer::DrawCalls(), 1);
}

}  // namespace
}  // namespace bellhop
