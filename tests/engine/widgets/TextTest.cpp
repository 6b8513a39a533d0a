/*
 * Checks text layout in two ways: on a bare TextLayout, where widths are given in ems and no scene
 * is needed, and on Text and LinkImageText built from markup on the test canvas. The expected
 * sizes and tap positions follow from full-width characters being one font size wide.
 */
#include "engine/base/Utf8.h"
#include "engine/widgets/Text.h"
#include "support/CanvasTest.h"

namespace bellhop {
namespace {

using TextTest = CanvasTest;

// The lines, joined by bars.
std::string Broken(std::string_view text, float ems) {
    // A glyph carries the number of its line, so one bar is added for each line passed since the
    // last glyph. An empty line thus shows as two bars: "一\r\n\n二" gives "一||二". Newlines stay in
    // the glyph list and are left out here.
    TextLayout layout;
    layout.SetText(text, true);
    layout.Break(ems);
    std::u32string shown;
    int line = 0;
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        for (; line < glyph.line; ++line) shown += '|';
        if (glyph.character != '\n') shown += glyph.character;
    }
    return Utf8::Encode(shown);
}

TEST(TextLayout, BreaksLinesWhereAReaderExpects) {
    // The comma may not begin a line, so 你 moves down with it, and an opening 《 moves down to its
    // word. 1500 stays whole, a blank stays at the end of its line, and a width of half an em
    // still takes one character a line.
    const struct {
        const char* text;
        float ems;
        const char* lines;
    } cases[] = {
        {"欢迎光临铃铛酒店", 3, "欢迎光|临铃铛|酒店"},
        {"欢迎你，老板", 3, "欢迎|你，老|板"},
        {"请读《协议》", 3, "请读|《协|议》"},
        {"获得1500金币", 3.5f, "获得|1500金|币"},
        {"go to bed", 3, "go to |bed"},
        {"go to\u00A0bed", 3.5f, "go |to\u00A0bed"},
        {"000000", 2, "000|000"},
        {"一\r\n\n二", 9, "一||二"},
        {"一二", 0.5f, "一|二"},
        {"<color=#FF0000>一二</color><a href=x>三四</a>", 3, "一二三|四"},
        {"1<2 <b> <color=x> <", 99, "1<2 <b> <color=x> <"},
    };
    for (const auto& [text, ems, lines] : cases) EXPECT_EQ(Broken(text, ems), lines);
}

TEST(TextLayout, ColoursOnlyTheMarkedStretch) {
    TextLayout layout;
    layout.SetText("a<color=#FF0000>b</color>c", true);
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_FALSE(layout.glyphs[0].color || layout.glyphs[2].color);
    EXPECT_EQ(layout.glyphs[1].color, (Color{1, 0, 0, 1}));
}

TEST_F(TextTest, PrefersItsUnwrappedWidthAndItsWrappedHeightEvenWhileShrunk) {
    Make(R"(<Text name="t" size="120 50" fontSize="40" lineSpacing="1.5" wrap="true" text="欢迎光临铃铛酒店"/>)");
    Text& text = Get<Text>("t");
    // Eight characters at 40 make 320. At width 120 three fit on a line, so three lines of 40 *
    // 1.5 make 180; at width 160 there are two.
    EXPECT_EQ(text.PreferredSize(), (Vec2{320, 180}));
    Get("t").SetSize({160, 50});
    EXPECT_EQ(text.PreferredSize(), (Vec2{320, 120}));
    text.fontSize = 20;
    EXPECT_EQ(text.PreferredSize(), (Vec2{160, 30}));
    text.SetText("");
    EXPECT_EQ(text.PreferredSize(), Vec2{});
}

TEST_F(TextTest, ShrinksIntoItsRectangle) {
    Make(R"(<LinkImageText name="t" size="200 60" fontSize="40" text="欢迎光临铃铛酒&lt;a href=last>店&lt;/a>"/>)");
    auto& text = Get<LinkImageText>("t");
    // The rectangle is centred on the origin, so its right edge is at 100 and its bottom at -30.
    // Unshrunk, the 320 wide line ends at 160.
    EXPECT_NEAR(text.LinkBox("last")->max.x, 100, 0.01);
    text.wrap = true;
    EXPECT_LE(text.LinkBox("last")->max.x, 100);
    EXPECT_GE(text.LinkBox("last")->min.y, -30.5f);
    text.wrap = text.shrink = false;
    EXPECT_EQ(text.LinkBox("last")->max.x, 160);
}

TEST_F(TextTest, AListenerMayRewriteTheText) {
    Make(R"(<Text name="t"/>)");
    Text& text = Get<Text>("t");
    int calls = 0;
    // The second call sets "b" over "b", which must raise no further event, or this would never
    // end.
    text.onLayoutChanged.Add([&] { ++calls, text.SetText("b"); });
    text.SetText("a");
    EXPECT_EQ(text.GetText(), "b");
    EXPECT_EQ(calls, 2);
}

TEST_F(TextTest, ALinkIsClickedOnEachOfItsLinesAndNowhereElse) {
    Make(R"(<LinkImageText name="t" at="300 100" size="160 200" pivot="top-left" align="top-left" fontSize="40"
                lineSpacing="1" wrap="true" raycast="true" text="请读&lt;a href=user>用户协议&lt;/a>和"/>)");
    std::string clicked;
    Get<LinkImageText>("t").onHrefClick.Add([&](const std::string& name) { clicked += name + " "; });
    // Four characters fit on a line: 请读用户, then 协议和. A single box around both parts of the link
    // would also cover these two plain spots.
    for (const Vec2 plain : {Vec2{320, 80}, Vec2{400, 40}}) Tap(plain);
    EXPECT_EQ(clicked, "");
    for (const Vec2 link : {Vec2{440, 80}, Vec2{320, 40}}) Tap(link);
    EXPECT_EQ(clicked, "user user ");
}

}  // namespace
}  // namespace bellhop
