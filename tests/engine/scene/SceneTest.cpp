/*
 * Checks the object tree: the order of component hooks, callbacks, routines, cloning, placement
 * and the XML templates. A probe component appends a word to a shared journal in each hook except
 * Update, which it only counts. Tests take the journal, which also empties it, and compare it with
 * the exact order they expect. Some hooks run inside the call that causes them, while start and
 * destroy wait for a frame, so the number of frames between steps matters.
 */
#include <gmock/gmock.h>

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "support/Frames.h"

namespace bellhop {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string journal;

// Leaves the journal empty, so that each check sees only what happened since the last one.
std::string TakeJournal() {
    return std::exchange(journal, {});
}

// Writes down its hooks.
struct Probe final : Component {
    struct Note {
        void Describe(Fields& fields) { fields("size", size); }
        int size = 0;
    };

    void Describe(Fields& fields) override {
        fields("number", number);
        fields("target", target);
        fields("shy", shy);
        fields.Records("note", notes);
    }
    void Write(const char* hook) const { journal += GetObject()->Name() + "." + hook + " "; }
    void OnCreate() override { Write("create"); }
    // The flag is cleared before the object switches itself off, so a second activation goes
    // through. The callback is often unset, so calling an empty one must do nothing.
    void OnEnable() override {
        Write("enable");
        onChange();
        if (std::exchange(shy, false)) SetActive(false);
    }
    void OnStart() override { Write("start"); }
    void OnDisable() override { Write("disable"), onChange(); }
    void OnDestroy() override { Write("destroy"); }
    void Update() override { ++updates; }
    void Add(int amount) { number += amount; }
    // Waits before it counts, so a routine stopped during its first wait leaves the number alone.
    Routine Count() {
        for (;; ++number) co_await Seconds{0.05f};
    }

    int number = 0;
    int updates = 0;
    bool shy = false;
    Action onChange;
    Ref<Probe> target;
    std::vector<Note> notes;
};

struct SceneTest : testing::Test {
    SceneTest() { ComponentTypes::Register<Probe>(); }
};

TEST_F(SceneTest, AChildThatItsParentsHookSwitchesOffOrMovesAwayStillGetsItsHooks) {
    Object* a = MakeFromXml(R"(<Probe name="a"><Probe name="b"/><Probe name="c"/></Probe>)");
    RunFrames(1);
    TakeJournal();
    a->GetComponent<Probe>()->onChange = [a] { a->Find("b")->SetActive(false); };
    a->SetActive(false);
    // The hook of a switches b off in the middle of the walk, yet b is told once and c is not
    // skipped.
    EXPECT_EQ(TakeJournal(), "a.disable b.disable c.disable ");

    a->GetComponent<Probe>()->onChange = [c = a->Find("c")] { c->SetParent(nullptr); };
    a->SetActive(true);
    // Moved to the top level by the hook, c is still enabled once. b stays silent because the
    // first hook switched it off by itself.
    EXPECT_EQ(TakeJournal(), "a.enable c.enable ");
}

TEST_F(SceneTest, HooksRunInsideTheCallsThatCauseThem) {
    const Ref<Object> a =
        MakeFromXml(R"(<Probe name="a"><Probe name="b" startOrder="-1"/><Probe name="c" active="false"/></Probe>)");
    EXPECT_EQ(TakeJournal(), "a.create a.enable b.create b.enable ");
    RunFrames(2);
    // The lower start order puts b first, although a was created before it.
    EXPECT_EQ(TakeJournal(), "b.start a.start ");

    a->SetActive(false);
    EXPECT_EQ(TakeJournal(), "a.disable b.disable ");
    // Under an inactive parent this only sets c's own flag; its create hook waits until a is
    // active again.
    a->Find("c")->SetActive(true);
    RunFrames(3);
    EXPECT_EQ(TakeJournal(), "");
    a->SetActive(true);
    EXPECT_EQ(TakeJournal(), "a.enable b.enable c.create c.enable ");
    RunFrames(1);
    EXPECT_EQ(TakeJournal(), "c.start ");
    // Two frames before the deactivation and one after it. The three frames in between do not
    // count, and an object's first frame already updates it.
    EXPECT_EQ(a->Find<Probe>("b")->updates, 3);

    a->Destroy();
    EXPECT_EQ(TakeJournal(), "a.disable b.disable c.disable ");
    // Destroy disables at once, but the object lives until the next frame, and only then does the
    // reference turn false.
    EXPECT_TRUE(a);
    RunFrames(1);
    EXPECT_EQ(TakeJournal(), "a.destroy b.destroy c.destroy ");
    EXPECT_FALSE(a);
}

TEST_F(SceneTest, AnObjectMayDeactivateItselfWhileItIsEnabled) {
    Object* a =
        MakeFromXml(R"(<Object name="top"><Probe name="a" shy="true"><Probe name="b"/></Probe></Object>)")->Find("a");
    RunFrames(1);
    // a is off again before the walk reaches b, so b is not created and a has no start yet.
    EXPECT_EQ(TakeJournal(), "a.create a.enable a.disable ");
    a->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(TakeJournal(), "a.enable b.create b.enable a.start b.start ");
}

TEST_F(SceneTest, CallbacksCompareByObjectAndMethodAndDieWithTheirOwner) {
    Probe* one = Object::Create("one")->AddComponent<Probe>();
    Probe* other = Object::Create("other")->AddComponent<Probe>();
    Signal<int> signal;
    int calls = 0;
    signal.Add({one, &Probe::Add});
    // Removes an entry while the signal is calling, through a newly built callback that matches by
    // object and method. The first call gives 2 to both probes; the second gives 3 to the other
    // one only, which makes 5.
    signal.Add({other, [&] { ++calls, signal.Remove({one, &Probe::Add}); }});
    signal.Add({other, &Probe::Add});
    signal(2);
    signal(3);
    EXPECT_EQ(one->number, 2);
    EXPECT_EQ(other->number, 5);

    const Ref<Probe> gone = other;
    other->GetObject()->Destroy();
    RunFrames(1);
    // A new probe may be given the memory of the destroyed one and must not inherit its callbacks.
    Object::Create("heir")->AddComponent<Probe>();
    signal(1);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(gone);
}

TEST_F(SceneTest, DeactivationStopsRoutinesForGood) {
    Probe* probe = Object::Create("a")->AddComponent<Probe>();
    const Routine routine = probe->StartRoutine(probe->Count());
    RunFrames(7);
    EXPECT_EQ(probe->number, 2);
    probe->SetActive(false);
    // No frame passes between the two calls, so the routine must end in the deactivation itself
    // and not at the next update.
    probe->SetActive(true);
    RunFrames(7);
    EXPECT_EQ(probe->number, 2);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneTest, ACloneHasThePresentStateAndItsOwnReferences) {
    Object* top = MakeFromXml(R"(<Probe name="top">
        <Probe name="a" target="b"><note size="4"/><Probe name="b" target="/"/></Probe></Probe>)");
    // Set after loading, so the clone must copy the present value and not read the template again.
    top->Find<Probe>("a")->number = 7;
    const Object* copy = top->Find("a")->Clone(top);
    const Probe* a = copy->GetComponent<Probe>();
    EXPECT_EQ(a->number, 7);
    EXPECT_EQ(a->notes.at(0).size, 4);
    // A reference to an object within the cloned part moves to the copy, while one that points
    // outside it, as from b to top, is kept.
    EXPECT_EQ(a->target, copy->Find<Probe>("b"));
    EXPECT_EQ(a->target->target, top->GetComponent<Probe>());
}

TEST_F(SceneTest, PlacesFollowAnchorsAndSurviveAMirroredParent) {
    Object* top = MakeFromXml(R"(<Object name="top" size="200 100" at="10 0">
        <Object name="corner" anchor="top-left" at="5 -5"/><Object name="inset" stretch="10 20 30 0"/>
        <Object name="mirror" scale="-2 2" rotate="90"/><Object name="flat" scale="0"/></Object>)");
    Object* corner = top->Find("corner");
    // The top spans -90 to 110 and -50 to 50, so its top left corner at (-90, 50) plus (5, -5)
    // gives (-85, 45).
    EXPECT_EQ(corner->Position(), (Vec2{-85, 45}));
    // The stretch values are left, top, right and bottom insets: -90 + 10, 50 - 20, 110 - 30 and
    // -50 + 0.
    EXPECT_EQ(top->Find("inset")->WorldRect(), (Rect{{-80, -50}, {80, 30}}));

    corner->SetParent(top->Find("mirror"), true);
    // The point keeps its world place through a mirrored, rotated parent: (-85, 45) + (1, 2).
    EXPECT_LT(Distance(corner->LocalToWorld() * Vec2{1, 2}, {-84, 47}), 1e-3f);
    corner->SetParent(top->Find("flat"), true);
    // A scale of 0 has no inverse, so the place cannot be kept and falls on the parent's own
    // instead of becoming NaN.
    EXPECT_EQ(corner->Position(), (Vec2{10, 0}));
}

TEST_F(SceneTest, PiecesStylesAndRepeatsExpand) {
    const Object* top = MakeFromXml(R"(<Object name="top">
        <Style name="big" for="Probe" number="9"/>
        <Piece name="Box" inner="1" extra="">
          <Probe style="big"><Probe name="in" number="{inner}"><Children/></Probe><Object name="x" if="{extra}"/></Probe>
        </Piece>
        <Each var="i" in="1 2" step="10 0"><Box name="box{i}" inner="{i}"><Object name="mine"/></Box></Each>
        <Box name="changed" extra="true" number="3"><Set path="in" number="5"/></Box></Object>)");
    EXPECT_EQ(top->Require<Probe>("box1")->number, 9);
    EXPECT_EQ(top->Require<Probe>("box2/in")->number, 2);
    // The step moves the second box by 10, and the child given to the box lands where Children
    // stands.
    EXPECT_EQ(top->Require("box2/in/mine")->Position(), (Vec2{10, 0}));
    EXPECT_FALSE(top->Find("box1/x"));
    EXPECT_TRUE(top->Find("changed/x"));
    // What is written at the use wins over the piece: 3 over the style's 9, and the Set's 5 over
    // the default 1.
    EXPECT_EQ(top->Require<Probe>("changed")->number, 3);
    EXPECT_EQ(top->Require<Probe>("changed/in")->number, 5);
}

TEST_F(SceneTest, AMistakeInATemplateNamesItsLineAndMakesNothing) {
    for (const std::string mistake :
         {R"(<Nope name="a"/>)", R"(<Probe name="a" nope="1"/>)", R"(<Probe name="a" number="1x"/>)",
          R"(<Probe name="a" target="nope"/>)", R"(<Probe name="a" style="nope"/>)",
          R"(<Probe name="a"><nope/></Probe>)", R"(<Probe name="a" at=1/>)"}) {
        // The mistake stands on the second line, inside a valid parent. The checks below show that
        // not even this parent is left behind or gets a hook.
        EXPECT_THAT([&] { MakeFromXml("<Probe name=\"top\">\n" + mistake + "\n</Probe>"); },
                    ThrowsMessage<ContentError>(HasSubstr("test.prefab:2:")))
            << mistake;
    }
    EXPECT_EQ(Scene::Root().ChildCount(), 0);
    EXPECT_EQ(TakeJournal(), "");
}

}  // namespace
}  // namespace bellhop
