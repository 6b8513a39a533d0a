/*
 * Small asset folders are baked for real, and the tests read back the index and the files that
 * come out. A project keeps its output and cache folders between bakes, so a second bake in the
 * same test shows what is rebuilt, left alone or deleted. Sources are written with y down as in
 * SVG, while the index and the pixel checks have y up, so many expected numbers are flipped.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "bake/Bake.h"
#include "engine/base/Bitmap.h"
#include "engine/base/Element.h"
#include "engine/base/Files.h"
#include "support/TempDir.h"

namespace bellhop {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Alpha is in the top byte and red in the lowest, so blue sits just under alpha.
constexpr uint32_t kRed = 0xFF0000FF;
constexpr uint32_t kBlue = 0xFFFF0000;

// "flag" is red above and blue below; "dot" is a blue square in a wide, empty box.
constexpr const char* kSheet = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 200">
  <defs><rect id="half" x="-10" width="20" height="20"/></defs>
  <g id="flag" data-box="-10 -40 20 40" data-slice="1 2 3 4" transform="translate(70 130)">
    <use href="#half" y="-40" fill="red"/><use href="#half" y="-20" fill="blue"/>
  </g>
  <g id="dot" data-box="-100 -100 200 200"><use href="#half" y="-10" fill="blue"/></g>
</svg>)svg";

// An assets folder and what is baked from it.
class Project {
public:
    void Put(const std::string& path, std::string_view text) { Files::Write(folder / ("assets/" + path), text); }
    void Remove(const std::string& path) { fs::remove(folder / ("assets/" + path)); }
    void Bake() { bake::Bake(folder / "assets", folder / "out", folder / "cache"); }
    std::string Baked(const std::string& path) const { return folder / ("out/" + path); }

    // Reads the index again on each call, so it shows the latest bake. A missing name throws and
    // so fails the test.
    Element Entry(std::string_view name) const {
        for (Element& entry : Element::Parse(Files::Read(Baked("index.xml")).value(), "index").children) {
            if (entry.Require("name") == name) return entry;
        }
        throw std::runtime_error("not in the index: " + std::string(name));
    }
    std::vector<float> Numbers(std::string_view name, std::string_view attribute) const {
        return Entry(name).Get(attribute, std::vector<float>());
    }
    // At the sprite's own size, measured from its pivot with y up.
    uint32_t Pixel(std::string_view name, float x, float y) const {
        // Values 6 and 7 are the offset and length of the compressed bytes in the pack; values 4
        // and 5 go to the decompressor.
        const auto levels = Entry(name).Get("levels", std::vector<int>());
        const auto painted = Numbers(name, "painted");
        const std::string bytes = Files::Read(Baked(Entry(name).Require("pack")))->substr(levels[6], levels[7]);
        // Bitmap rows run downward from the painted top, so y is subtracted from it. With painted
        // edges of -12 and 12, the pivot is at column 12, row 12.
        return Bitmap::Decompress(bytes, levels[4], levels[5])
            .value()
            .At(static_cast<int>(x - painted[0]), static_cast<int>(painted[3] - y));
    }

private:
    TempDir folder;
};

TEST(Bake, CutsASheetIntoUprightTrimmedSprites) {
    Project project;
    project.Put("ui/sheet.svg", kSheet);
    project.Bake();

    // The box spans y from -40 to 0 in the sheet, which is 0 to 40 with y up. The translation of
    // the group has no effect on it.
    EXPECT_THAT(project.Numbers("flag", "box"), ElementsAre(-10, 0, 10, 40));
    // The slice 1 2 3 4 comes out as 1 4 3 2, because turning y over swaps top and bottom.
    EXPECT_THAT(project.Numbers("flag", "borders"), ElementsAre(1, 4, 3, 2));
    EXPECT_EQ(project.Pixel("flag", 0, 30), kRed);
    EXPECT_EQ(project.Pixel("flag", 0, 10), kBlue);
    // Each default is the wrong answer, so a missing attribute fails the check too.
    EXPECT_TRUE(project.Entry("flag").Get("opaque", false));
    EXPECT_FALSE(project.Entry("dot").Get("opaque", true));
    // The 200 by 200 box is trimmed to the 20 by 20 square, with 2 units more on each side.
    EXPECT_THAT(project.Numbers("dot", "painted"), testing::Pointwise(testing::FloatNear(0.01f), {-12, -12, 12, 12}));
    // The sprites are listed by name, though the sheet has the flag first.
    EXPECT_THAT(Files::Read(project.Baked("files/AtlasDatas.json")).value(),
                HasSubstr(R"({"name":"Assets/Atlases/ui.atlas","sp":["dot","flag"]})"));
}

// The alias is defined in b.compose and used in a.compose, so neither file can be baked on its
// own.
TEST(Bake, ComposedSpritesFollowWhatTheyAreMadeOf) {
    Project project;
    project.Put("sheet.svg", kSheet);
    project.Put("a.compose", R"(<Compose><Each var="x" in="-20 20">
        <Sprite name="badge{x}" size="80 80"><Layer sprite="emblem" at="{x} -30"/></Sprite>
      </Each></Compose>)");
    project.Put("b.compose", R"(<Compose><Alias name="emblem" sprite="flag"/></Compose>)");
    project.Bake();
    // The flag stands with its pivot at y -30 and is 40 high, so blue fills -30 to -10 and red -10
    // to 10. That puts y 0 in the red, y -25 in the blue and the painted top at 10.
    EXPECT_EQ(project.Pixel("badge-20", -20, 0), kRed);
    EXPECT_EQ(project.Pixel("badge20", 20, -25), kBlue);
    EXPECT_NEAR(project.Numbers("badge20", "painted")[3], 10, 3);

    project.Put("b.compose", R"(<Compose><Alias name="emblem" sprite="dot"/></Compose>)");
    project.Bake();
    // Only the alias has changed, yet the badge must follow it. The dot reaches 10 above its
    // pivot, so the top is now -30 + 10 = -20; the tolerance leaves room for the margin around the
    // paint.
    EXPECT_NEAR(project.Numbers("badge20", "painted")[3], -20, 3);
}

TEST(Bake, JoinsTablesInTheOrderOfTheirKeys) {
    Project project;
    project.Put("a/string.csv", "10,ten\r\n2,\"two, too\"\r\n");
    project.Put("b/string.csv", "9,nine\n");
    project.Put("b/alone.csv", "2,b\r\n1,a\r\n");
    project.Bake();
    // Keys are compared as numbers, since as text 10 would come before 2. Quoted cells keep their
    // quotes, and the row that ended in a bare line feed gets the same ending as the others.
    EXPECT_EQ(Files::Read(project.Baked("files/string.csv")), "2,\"two, too\"\r\n9,nine\r\n10,ten\r\n");
    // A table found in one folder only keeps the order of its rows.
    EXPECT_EQ(Files::Read(project.Baked("files/alone.csv")), "2,b\r\n1,a\r\n");
}

TEST(Bake, TouchesOnlyWhatChanged) {
    Project project;
    project.Put("sheet.svg", kSheet);
    project.Put("kept.json", "{}");
    project.Put("edited.json", "1");
    project.Put("gone.json", "{}");
    project.Bake();
    // The pack belongs here because the sheet is not edited between the two bakes.
    const std::string untouched[] = {project.Baked("files/kept.json"),
                                     project.Baked(project.Entry("dot").Require("pack"))};
    // An hour back is far enough for any rewrite to show, even where file times are coarse.
    const auto longAgo = fs::last_write_time(untouched[0]) - std::chrono::hours(1);
    for (const std::string& file : untouched) fs::last_write_time(file, longAgo);

    project.Put("edited.json", "2");
    project.Remove("gone.json");
    project.Bake();
    for (const std::string& file : untouched) EXPECT_TRUE(fs::last_write_time(file) == longAgo) << file;
    EXPECT_EQ(Files::Read(project.Baked("files/edited.json")), "2");
    EXPECT_FALSE(fs::exists(project.Baked("files/gone.json")));
}

TEST(Bake, PlaysTunesIntoEffectsAndLoops) {
    Project project;
    project.Put("tunes.abc",
                "X:1\nT:beep\nM:none\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 80\nc\n\n"
                "% A comment.\nX:2\nT:round\nM:3/4\nL:1/4\nQ:1/4=90\n%%loop 3\nK:C\nCEG|\n");
    project.Bake();

    // One quarter note at 120 a minute lasts 0.5 s; the wide tolerance leaves room for the sound
    // to die away.
    EXPECT_THAT(project.Numbers("beep.wav", "seconds"), ElementsAre(testing::FloatNear(0.9f, 0.45f)));
    const std::string wav = Files::Read(project.Baked("files/beep.wav")).value();
    int peak = 0;
    // The samples are 16 bits, low byte first, after a header of 44 bytes, so the high bytes are
    // at 45, 47 and so on. One dB below full scale is 0.891 of 128, about 114.
    for (size_t highByte = 45; highByte < wav.size(); highByte += 2)
        peak = std::max(peak, std::abs(static_cast<int8_t>(wav[highByte])));
    EXPECT_NEAR(peak, 114, 2) << "1 dB below full scale";
    // Three quarter notes at 90 a minute last 3 * 60 / 90 = 2 s. A loop must have just that
    // length, with no tail, or it would not repeat in time.
    EXPECT_THAT(project.Numbers("round.mp3", "seconds"), ElementsAre(2));
    EXPECT_GT(fs::file_size(project.Baked("files/round.mp3")), 10'000u);
}

TEST(Bake, StopsAtAMistakeWithItsFileAndLine) {
    // The message is a part of the expected error, in most cases the file and the line to which it
    // must point.
    const struct {
        const char* file;
        const char* text;
        const char* message;
    } cases[] = {
        {"x.svg", "<svg>\n<g>\n</svg>", "assets/x.svg:3: "},
        {"x.svg", "<svg>\n<g id='x' data-box='0 0 5'/></svg>", "assets/x.svg:2: "},
        {"x.svg", "<svg viewBox='0 0 8 8' data-slice='4 0 4 0'/>", "no middle"},
        {"x.svg", "<svg>\n<g id='dot' data-box='0 0 5 5'/></svg>", "already a sprite \"dot\" in assets/a/sheet.svg"},
        {"x.compose", "<Compose><Sprite name='x' size='9 9'>\n<Layer sprite='x'/></Sprite></Compose>", "x.compose:2: "},
        {"item.csv", "2,b\r\n1,c\r\n", "assets/item.csv:2: the key 1 is already at assets/a/item.csv:1"},
        {"item.csv", "2,b,c\r\n", "assets/item.csv:1: 3 cells"},
        {"item.csv", "2,\"b\r\n", "assets/item.csv:1: a quote"},
        {"item.csv", "2,b\r\n\r\n3,c\r\n", "assets/item.csv:2: the row has no key"},
        {"Win.prefab", "<Object/>", "already taken"},
        {"x.svg", "<svg viewBox='0 0 8 4e9'/>", "assets/x.svg:1: <svg>: a side is over"},
        {"x.json", "{\n\"a\": [1,],\n\"b\": 2}", "assets/x.json:2: "},
        {"x.png", "", "assets/x.png:1: "},
        {"x.abc", "% Two lines\n\nX:1\nT:x\nM:none\nK:C\nab ? c\n", "assets/x.abc:7: Unrecognized character"},
        {"x.abc", "X:1\nT:x\nM:2/4\nL:1/4\nK:C\nCD|EF|\nGAB|cd|\n", "assets/x.abc:7: "},
        {"x.abc", "X:1\nT:x\nK:C\n\nabc\n", "assets/x.abc:5: "},
        {"x.abc", "X:1\nT:../x\nK:C\na\n", "assets/x.abc:1: T: must name"},
        {"x.abc", "X:1\nT:x\n%%loop 4\nK:C\na\n", "needs a tempo"},
        {"x.abc", "X:1\nT:x\nK:C\na\n\nX:2\nT:x\nK:C\nb\n", "assets/x.abc:6: there is already a sound"},
        {"x.abc", "X:1\nT:x\nM:none\n%%sox louder\nK:C\na\n", "assets/x.abc:1: sox failed"},
    };
    // These three files are sound, and some cases need them to clash with: the sprite "dot", the
    // key 1 and the prefab name.
    Project project;
    project.Put("a/sheet.svg", kSheet);
    project.Put("a/item.csv", "1,a\r\n");
    project.Put("a/Win.prefab", "<Object/>");
    for (const auto& [file, text, message] : cases) {
        project.Put(file, text);
        EXPECT_THAT([&] { project.Bake(); }, ThrowsMessage<ContentError>(HasSubstr(message))) << text;
        // Removed again, so that the next case fails for its own mistake and not for this one.
        project.Remove(file);
    }
    // After all those failures the sound files must still bake, so a failed bake may leave nothing
    // behind that blocks the next.
    EXPECT_NO_THROW(project.Bake());
}

}  // namespace
}  // namespace bellhop
