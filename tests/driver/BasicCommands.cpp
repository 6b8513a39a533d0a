/*
 * Registers the basic script commands on a Driver: those that move time and give input, those that
 * report what is there, and those that read or change saved data. Each is a lambda that takes its
 * arguments from Words, from left to right, and refuses by throwing CommandFailed. Those with
 * something to report put it into the Json answer. The commands that change saved data work only
 * before the first frame.
 */
#include <malloc.h>

#include "driver/Driver.h"
#include "driver/Sight.h"
#include "engine/base/Files.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

// Scripts count pixels from the window's top left.
Vec2 TakePoint(Words& words) {
    // Number() uses up a word, so x is read before y. Scripts count y downwards and the screen
    // upwards: in a window 720 high, y 100 becomes 620, from which the viewport's corner is then
    // taken off.
    const float x = words.Number();
    return Vec2{x, Screen::WindowSize().y - words.Number()} - Screen::Viewport().min;
}

// Lists a parent before its children and leaves out an inactive child with all that is below it.
void AddNodes(const Object& object, const std::string& path, Json& nodes) {
    const Rect rect = Sight::ScreenRect(object);
    // The reverse of TakePoint, so a corner listed here can be given to a tap: with the viewport
    // at 0 and a window 720 high, a top edge at 620 is listed as 100.
    const Vec2 corner = Screen::Viewport().min + Vec2{rect.min.x, rect.max.y};
    Json box = Json::MakeArray();
    for (const float number : {corner.x, Screen::WindowSize().y - corner.y, rect.Size().x, rect.Size().y})
        box.Add(static_cast<int>(std::lround(number)));
    Json node = Json::MakeObject().Set("path", path).Set("rect", box);
    if (const auto* text = object.GetComponent<Text>()) node.Set("text", text->GetText());
    if (const std::string sprite = Sight::SpriteOf(object); !sprite.empty()) node.Set("sprite", sprite);
    nodes.Add(std::move(node));
    for (const auto& child : object.Children()) {
        if (child->IsActiveInTree()) AddNodes(*child, path + "/" + Sight::NameOf(*child), nodes);
    }
}

// Counts inactive objects too, unlike AddNodes.
int CountObjects(const Object& top) {
    int count = 1;
    for (const auto& child : top.Children()) count += CountObjects(*child);
    return count;
}

// Looks once and runs no frame, so the object must be there already; Driver::Wait is for one that
// is still to come.
Object& Shown(const std::string& path) {
    Object* object = Sight::Find(path);
    if (!object) throw CommandFailed(path + " is not shown");
    return *object;
}

void RequireUnstarted(const Driver& driver) {
    if (driver.HasStarted()) throw CommandFailed("this is only possible before the first frame");
}

void AddPlaying(Driver& driver) {
    driver.Add("run", [&](Words& words, Json&) { driver.Run(words.Number()); });
    driver.Add("skip", [](Words& words, Json&) {
        const float seconds = words.Number();
        if (seconds < 0) throw CommandFailed("time only moves on; shift sets the wall clock back");
        Clock::Advance(seconds);
    });
    driver.Add("shift", [](Words& words, Json&) { Clock::Shift(words.Number()); });
    driver.Add("wait", [&](Words& words, Json&) {
        const std::string path = words.Word();
        driver.Wait(path, words.NumberOr(20));
    });
    // Execute prefers a name of two words, so this never reaches "wait" with "gone" as its path.
    driver.Add("wait gone", [&](Words& words, Json&) {
        const std::string path = words.Word();
        if (!driver.RunUntil([&] { return !Sight::Find(path); }, words.NumberOr(20)))
            throw CommandFailed(path + " is still shown");
    });
    driver.Add("tap", [&](Words& words, Json&) {
        words.NextIsNumber() ? driver.TapScreen(TakePoint(words)) : driver.Tap(Shown(words.Word()));
    });
    driver.Add("click", [&](Words& words, Json&) {
        // A button ignores a second click that follows the first too closely.
        const std::string path = words.Word();
        driver.Wait(path);
        // The path is looked up again after the pause, because the frames in between can move,
        // replace or remove the object.
        driver.Run(0.3f);
        driver.Tap(driver.Wait(path));
    });
    driver.Add("link", [&](Words& words, Json&) {
        Object& object = driver.Wait(words.Word());
        const std::optional<Rect> box = object.Require<LinkImageText>(".")->LinkBox(words.Word());
        if (!box) throw CommandFailed("the text has no such link");
        // The link's box is in the object's own coordinates; the product works from the right, to
        // the world and then to the screen. TapScreen does not check for something in front, as
        // Driver::Tap does.
        driver.TapScreen(Canvas::ToScreen() * object.LocalToWorld() * box->Center());
    });
    driver.Add("drag", [&](Words& words, Json&) {
        // The first point needs a statement of its own: C++ leaves open which argument of a call
        // is evaluated first, so two TakePoint calls in one call could swap the ends.
        const Vec2 from = TakePoint(words);
        driver.Drag(from, TakePoint(words));
    });
    driver.Add("type", [&](Words& words, Json&) { Input::Type(words.Rest()), driver.Frame(); });
    driver.Add("erase", [&](Words& words, Json&) {
        for (int left = static_cast<int>(words.Number()); left > 0; --left) Input::PressKey(Key::Backspace);
        driver.Frame();
    });
    driver.Add("fill", [&](Words& words, Json&) {
        Object& field = driver.Wait(words.Word());
        driver.Tap(field);
        // Counts bytes, not characters. A character takes at least one byte, so there are enough
        // presses: two for a single two-byte letter.
        const size_t bytes = field.Require<InputField>(".")->GetText().size();
        for (size_t i = 0; i < bytes; ++i) Input::PressKey(Key::Backspace);
        driver.Frame();
        Input::Type(words.Rest());
        Input::PressKey(Key::Enter);
        driver.Frame();
    });
    driver.Add("focus on", [](Words&, Json&) { Engine::SetFocused(true); });
    driver.Add("focus off", [](Words&, Json&) { Engine::SetFocused(false); });
    driver.Add("open", [&](Words& words, Json&) {
        const std::string name = words.Word();
        // Its data: whole numbers, and texts for the other words.
        std::vector<EventArgs::Value> data;
        while (!words.Empty()) {
            if (words.NextIsNumber()) {
                // Any number is cut to a whole one, so 2.7 is passed as 2.
                data.emplace_back(static_cast<int>(words.Number()));
            } else {
                data.emplace_back(words.Word());
            }
        }
        // WindowMgr is used only once the game runs, and the first Frame is what starts it.
        if (!driver.HasStarted()) driver.Frame();
        if (data.empty()) {
            WindowMgr::Instance().OpenWin(name);
        } else {
            WindowMgr::Instance().OpenWin(name, EventArgs(std::move(data)));
        }
        driver.Wait(name);
    });
}

void AddLooking(Driver& driver) {
    driver.Add("windows", [&](Words&, Json& answer) {
        answer.Set("windows", driver.HasStarted() ? Json::MakeArray(Sight::Windows()) : Json::MakeArray());
    });
    driver.Add("tree", [](Words& words, Json& answer) {
        const std::string path = words.Word();
        Json nodes;
        AddNodes(Shown(path), path, nodes);
        answer.Set("nodes", std::move(nodes));
    });
    // The lambda keeps its last counts between calls. With 500 objects and then 520, the first
    // call answers 500, since it counts from 0, and the second 20.
    driver.Add("growth", [objects = 0, kilobytes = 0](Words&, Json& answer) mutable {
        const int objectsBefore = std::exchange(objects, CountObjects(Scene::Root()));
        const int kilobytesBefore = std::exchange(kilobytes, static_cast<int>(mallinfo2().uordblks / 1024));
        answer.Set("objects", objects - objectsBefore).Set("heap_kb", kilobytes - kilobytesBefore);
    });
    driver.Add("shot", [&](Words& words, Json&) { driver.Shot(words.Rest()); });
    driver.Add("draw on", [&](Words&, Json&) { driver.SetDrawing(true); });
    driver.Add("draw off", [&](Words&, Json&) { driver.SetDrawing(false); });
    // Replaces the whole answer, so TakeStats has to set "ok" itself.
    driver.Add("stats", [&](Words&, Json& answer) { answer = driver.TakeStats(); });
}

void AddSavedData(Driver& driver) {
    driver.Add("get", [](Words& words, Json& answer) {
        const std::optional<Prefs::Value> value = Prefs::Get(words.Word());
        answer.Set("value", value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json());
    });
    driver.Add("set", [&](Words& words, Json&) {
        RequireUnstarted(driver);
        const std::string key = words.Word();
        const Json value = words.RestAsJson();
        if (value.IsString()) return Prefs::SetString(key, value.AsString());
        if (value.IsNull()) return Prefs::DeleteKey(key);
        // A whole number too large for an int, such as 3000000000, differs between the two
        // readings and is refused rather than stored cut short.
        if (!value.IsInt() || value.AsInt() != value.AsInt64())
            throw CommandFailed("a saved key holds an int or a text");
        Prefs::SetInt(key, value.AsInt());
    });
    driver.Add("setting", [&](Words& words, Json&) {
        RequireUnstarted(driver);
        const std::string path = driver.options.dataDir + "/settings.json";
        const std::string name = words.Word();
        // A file that is missing or does not parse counts as having no settings; otherwise the
        // other settings in it are kept.
        Json settings = Json::Parse(Files::Read(path).value_or("")).value_or(Json());
        Files::Write(path, settings.Set(name, words.RestAsJson()).Dump(2), Files::Access::Private);
    });
}

}  // namespace

void AddBasicCommands(Driver& driver) {
    AddPlaying(driver);
    AddLooking(driver);
    AddSavedData(driver);
}

}  // namespace bellhop
