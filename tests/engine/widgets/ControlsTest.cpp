/*
 * Drives the controls with taps and keys on a test canvas and checks the values and callbacks that
 * result. Each test builds its controls from XML, acts at canvas points and then reads the state
 * back. Typed text and keys are queued as input and take effect when a frame runs.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "support/CanvasTest.h"

namespace bellhop {
namespace {

using ControlsTest = CanvasTest;

TEST_F(ControlsTest, OneToggleOfAGroupStaysOn) {
    Make(R"(<ToggleGroup name="g">
              <Toggle name="a" size="100 100" group=".." isOn="true" mark="m"><Empty4Raycast/><Object name="m"/></Toggle>
              <Toggle name="b" at="200 0" size="100 100" group=".."><Empty4Raycast/></Toggle>
              <Toggle name="lone" at="400 0" size="100 100" isOn="true"><Empty4Raycast/></Toggle>
            </ToggleGroup>)");
    std::string changes;
    for (const char* name : {"g/a", "g/b", "g/lone"}) {
        Get<Toggle>(name).onValueChanged.Add([&changes, name](bool on) { changes += Format("{}={} ", name, on); });
    }
    // The second tap on b changes nothing, since a group does not let its last toggle go off, and
    // so reports nothing. The toggle without a group does go off.
    for (const float x : {200, 200, 400}) Tap({x, 0});
    EXPECT_EQ(changes, "g/a=false g/b=true g/lone=false ");
    EXPECT_FALSE(Get("g/a/m").IsActiveSelf());
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersWhileItHasTheKeyboard) {
    Make(R"(<InputField name="f" size="400 80" label="label" placeholder="hint" characterLimit="4"><Empty4Raycast/>
              <Text name="label"/><Object name="hint"/>
            </InputField>)");
    auto& field = Get<InputField>("f");
    std::string ended;
    field.onEndEdit.Add([&](const std::string& text) { ended += text; });
    const auto type = [](std::string_view text, std::initializer_list<Key> keys = {}) {
        Input::Type(text);
        for (const Key key : keys) Input::PressKey(key);
        RunFrames(1);
    };

    type("unheard");
    EXPECT_TRUE(Get("f/hint").IsActiveSelf());
    Tap({0, 0});
    // The line break is dropped and the limit of 4 cuts off the last character. Delete at the end
    // and Backspace at the start do nothing; the Backspace between them removes the third
    // character whole, though it takes three bytes.
    type("铃\n铛酒店长", {Key::Delete, Key::Left, Key::Backspace, Key::Home, Key::Backspace});
    EXPECT_EQ(field.GetText(), "铃铛店");

    Input::Compose("xiao");
    RunFrames(1);
    // Text still being composed shows at the caret, here the start, without entering the value.
    EXPECT_THAT(Get<Text>("f/label").GetText(), testing::StartsWith("xiao"));
    EXPECT_EQ(field.GetText(), "铃铛店");
    // Typed within one slow frame.
    Input::Type("大");
    // Text and keys must keep their order. If both texts came first, the limit would drop the
    // second and Backspace would remove the first.
    Input::PressKey(Key::Backspace);
    type("小");
    RunFrames(1);

    Tap({0, 300});
    // The tap outside has ended the edit, so this key must not reach the text.
    type("", {Key::Delete});
    EXPECT_EQ(ended, "小铃铛店");
    EXPECT_EQ(Get<Text>("f/label").GetText(), "小铃铛店");
    EXPECT_FALSE(Get("f/hint").IsActiveSelf());
}

TEST_F(ControlsTest, ADropdownOpensOverEverythingAndClosesOnAnyTap) {
    Make(R"(<Dropdown name="d" at="300 0" size="200 60" caption="caption" list="list" item="item" options="甲 乙 丙">
              <Empty4Raycast/><Text name="caption"/>
              <VerticalLayoutGroup name="list" active="false" anchor="bottom" pivot="top" size="200 180">
                <PlainButton name="item" size="200 60"><Empty4Raycast/><Text name="label"/></PlainButton>
              </VerticalLayoutGroup>
            </Dropdown>
            <Empty4Raycast name="later" at="300 -150" size="400 200"/>)");
    Tap({300, 0});
    // The list hangs below the button from -30 to -210, so its rows are centred at -60, -120 and
    // -180. The last row must get the tap although a later sibling covers the same place.
    Tap({300, -180});
    EXPECT_EQ(Get<Text>("d/caption").GetText(), "丙");

    Tap({300, 0});
    Tap({-500, 0});
    // Would pick the second option if the tap outside had left the list open.
    Tap({300, -120});
    EXPECT_EQ(Get<Dropdown>("d").Value(), 2);

    Tap({300, 0});
    Get("d").SetActive(false);
    RunFrames(1);
    // Only the two objects of the template remain, so nothing that the open list put on the canvas
    // is left over.
    EXPECT_EQ(canvas->ChildCount(), 2);
}

}  // namespace
}  // namespace bellhop
