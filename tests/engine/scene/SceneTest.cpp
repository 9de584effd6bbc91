/*
 * Drives scene objects, components and routines through frames and checks which calls come, in
 * what order, and what is left afterwards. Probe writes its calls into one static trace and can
 * run an action inside a chosen call, which lets a test destroy things or throw at an awkward
 * moment. The registered classes can also be named in JSON templates and in Lua, where the later
 * tests load, copy and damage scene data. Static traces are shared by the instances of a class and
 * outlive a test.
 */
#include "engine/core/Workers.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/Registry.h"
#include "support/GameTest.h"
#include "support/Throws.h"

namespace qx {

/// Notes every call it gets, and runs `action` in the one named by `when`.
class Probe final : public Component {
public:
    static std::string TakeTrace() { return std::exchange(s_Trace, {}); }

    // The call is written down before the action runs, so it stays in the trace even if the action
    // throws. The comparison takes the whole text, and routines and messages come through here
    // too, so `when` may be any noted text, such as "7". Setting `when` without an action makes
    // the matching call throw, as an empty std::function does.
    void Note(const std::string& call) {
        s_Trace += call + " ";
        if (call == when)
            action();
    }

    std::string when;
    std::function<void()> action;
    Handle<Transform> partner;
    Handle<EngineObject> asset;
    int number = 0;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    static inline std::string s_Trace;
};

/// Counts the notices that its transform moved.
class MoveCounter final : public Component {
public:
    int moves = 0;

private:
    // Counts only and never reads the transform, because a read would make the next move send a
    // notice again.
    void OnPlacementChanged() override { ++moves; }
};

/// Handles no phase; the one derived from it, a first frame and frames.
class Quiet : public Component {};

class Loud final : public Quiet {
public:
    static inline std::string s_Trace;

private:
    void OnFirstFrame() override { s_Trace += "first "; }
    void OnFrame() override { s_Trace += "frame "; }
};

QX_CLASS(MoveCounter, "tests.MoveCounter", Component) {}
QX_CLASS(Quiet, "tests.Quiet", Component) {}

// These names are the keys that the JSON templates below use, and "Note" is the name by which
// SendMessage reaches the method.
QX_CLASS(Probe, "tests.Probe", Component) {
    c.StoredField<&Probe::partner>("partner");
    c.StoredField<&Probe::asset>("asset");
    c.StoredField<&Probe::number>("number");
    c.Message<&Probe::Note>("Note");
}

namespace test {
namespace {

// Throws after its first wait, not at its start, so the error has to reach the routine that awaits
// it across a suspension.
Routine Inner() {
    co_await Seconds(0.1f);
    throw Error("inner failed");
}

// Goes through the different waits in turn: a physics step, a job on a worker, a nested routine
// that fails, and the next frame. The notes between them show how far it got. It holds a bare
// pointer, so the probe must live as long as the routine runs.
Routine Outer(Probe* probe) {
    probe->Note("begun");
    co_await PhysicsStep();
    auto job = Workers::Run([] { return 7; });
    co_await job;
    probe->Note(std::to_string(job.Take()));
    try {
        co_await Inner();
    } catch (const Error& error) {
        probe->Note(error.what());
    }
    co_await NextFrame();
    probe->Note("ended");
}

} // namespace

using SceneTest = GameTest;

TEST_F(SceneTest, AComponentsLife) {
    Start();
    auto& parent = Make<SceneObject>("parent");
    auto& child = Make<SceneObject>("child");
    child.GetTransform().SetParent(&parent.GetTransform());
    parent.SetActive(false);
    const Handle<Probe> probe = child.Attach<Probe>();
    // Under an inactive parent not even OnCreate may run, though the component is attached.
    Step();
    EXPECT_EQ(Probe::TakeTrace(), "");

    parent.SetActive(true);
    Step();
    SceneObject::SendMessage("parent/child", "Note", "hello");
    // One Step() is one frame with two physics steps here, hence "step" twice before "frame".
    // OnCreate was held back until the parent became active.
    EXPECT_EQ(Probe::TakeTrace(), "create enable first step step frame late hello ");

    probe->SetEnabled(false);
    Step();
    probe->SetEnabled(true);
    // Destroy() takes effect at the end of the frame: the probe is still alive right after it,
    // gets its steps and frame once more, and then "disable destroy". "first" does not come again
    // when the component is enabled a second time.
    parent.Destroy();
    EXPECT_TRUE(probe);
    Step();
    EXPECT_EQ(Probe::TakeTrace(), "disable enable step step frame late disable destroy ");
    EXPECT_FALSE(probe);
}

TEST_F(SceneTest, AHandlerMayDestroyAnythingOrFail) {
    Start();
    const int alive = EngineObject::AliveCount();
    for (const char* call : {"enable", "first", "step", "frame", "late", "disable", "destroy"}) {
        const Handle<SceneObject> parent = Make<SceneObject>(), child = Make<SceneObject>();
        child->GetTransform().SetParent(&parent->GetTransform());
        child->SetActive(false);
        auto& probe = child->Attach<Probe>();
        probe.when = call;
        // Destroys the whole tree, the running probe included, and then throws out of the handler.
        probe.action = [parent] {
            parent->DestroyNow();
            throw Error("and fails");
        };
        // From here on the probe may be gone, so its reference must not be used again; the handle
        // `child` tells whether its object still lives.
        child->SetActive(true);
        Step();
        // For "disable" and "destroy" nothing has triggered the action yet, so the child is still
        // there and this call brings it on. In the other five rounds the tree is already gone.
        if (child)
            child->DestroyNow();
        Step();
        EXPECT_EQ(EngineObject::AliveCount(), alive) << call;
    }
    // One error for each of the seven calls: the exceptions are caught and recorded, and stepping
    // goes on.
    ExpectEscaped(7);
}

TEST_F(SceneTest, PhasesAClassLacksAreSkippedForItAlone) {
    Start();
    // Quiet runs first, so that a conclusion drawn about its missing phases would show if it were
    // wrongly applied to Loud, which derives from it.
    Make<SceneObject>().Attach<Quiet>();
    Step(2);
    Make<SceneObject>().Attach<Loud>();
    Step();
    EXPECT_EQ(std::exchange(Loud::s_Trace, {}), "first frame ");
    Make<SceneObject>().Attach<Loud>();
    Make<SceneObject>().Attach<Quiet>();
    Step();
    // The new Loud adds "first", then both of them add "frame".
    EXPECT_EQ(Loud::s_Trace, "first frame frame ");
}

TEST_F(SceneTest, RoutinesWaitNestAndEndWithTheirOwner) {
    Start();
    auto& probe = Make<SceneObject>().Attach<Probe>();
    // Disabling the component does not hinder its routines; deactivating its object, further down,
    // does.
    probe.SetEnabled(false);
    Probe::TakeTrace();
    const RoutineId routine = probe.StartRoutine(Outer(&probe));
    StepUntil([&] { return !routine.IsRunning(); });
    EXPECT_EQ(Probe::TakeTrace(), "begun 7 inner failed ended ");

    probe.when = "7";
    // Deactivates the object from within the routine itself. The routine gets no further than its
    // next wait, so "inner failed" is never noted, whereas the call set with CallAfter still
    // arrives.
    probe.action = [&] { probe.GetSceneObject().SetActive(false); };
    const RoutineId stopped = probe.StartRoutine(Outer(&probe));
    probe.CallAfter(0.5f, [&] { probe.Note("delayed"); });
    StepUntil([&] { return !stopped.IsRunning(); });
    Step(20);
    EXPECT_THAT(Probe::TakeTrace(), testing::AllOf(HasSubstr("delayed"), Not(HasSubstr("inner"))));
    EXPECT_FAILS(probe.StartRoutine(Inner()), "inactive");
}

TEST_F(SceneTest, TransformsKeepWorldOrLocalPlacement) {
    // Setting the parent keeps the world placement: the child is 2 away along x, which the
    // parent's quarter turn and scale of 2 make a local (0, 0, 1) with scale 0.5. Moving the
    // parent afterwards keeps the local placement, so the child goes to (0, 5, 0) + (2, 0, 0) =
    // (2, 5, 0).
    Lua(R"(
        local V = Engine.Vector3.New
        local function near(a, b) assert(math.abs(a.x - b.x) + math.abs(a.y - b.y) + math.abs(a.z - b.z) < 1e-4, tostring(a)) end
        local parent, child = Engine.SceneObject.New("p").transform, Engine.SceneObject.New("c").transform
        parent.position, parent.localScale, parent.localEulerAngles = V(1, 0, 0), V(2, 2, 2), V(0, 90, 0)
        child.position = V(3, 0, 0)
        child.parent = parent
        near(child.position, V(3, 0, 0)); near(child.localPosition, V(0, 0, 1)); near(child.localScale, V(0.5, 0.5, 0.5))
        parent.localPosition = V(0, 5, 0)
        near(child.position, V(2, 5, 0))
        equal({parent.children, Engine.SceneObject.Find("c")}, {{child}, child.sceneObject})
        fails("its own ancestor", function() parent.parent = child end)
        fails("destroy its owner", Engine.Destroy, child)

        Engine.DestroyNow(parent.sceneObject)
        equal({Engine.IsAlive(child), Engine.IsAlive(nil), Engine.SceneObject.Find("c")}, {false, false})
        fails("Engine.Transform.position: argument 1: expected Engine.Transform, got destroyed",
              function() return child.position end)
    )");
}

// A placement that nobody has read since it moved has been told already: further moves send no notice, and every
// descendant still finds where it is.
TEST_F(SceneTest, MovesAreToldOnceUntilThePlacementIsRead) {
    SceneObject &parent = Make<SceneObject>(), &child = Make<SceneObject>(), &grandchild = Make<SceneObject>();
    child.GetTransform().SetParent(&parent.GetTransform());
    grandchild.GetTransform().SetParent(&child.GetTransform());
    const MoveCounter& counter = grandchild.Attach<MoveCounter>();
    // This read is what makes the next move send a notice.
    EXPECT_EQ(grandchild.GetTransform().Position(), Vector3(0));

    parent.GetTransform().SetLocalPosition({1, 0, 0});
    child.GetTransform().SetLocalPosition({0, 2, 0});
    parent.GetTransform().SetLocalPosition({3, 0, 0});
    // The first move sent the one notice; the next two found the placement unread. The position
    // still takes in all of them: 3 from the parent and 2 from the child.
    EXPECT_EQ(counter.moves, 1);
    EXPECT_EQ(grandchild.GetTransform().Position(), Vector3(3, 2, 0));

    child.GetTransform().SetLocalPosition({0, 4, 0});
    EXPECT_EQ(parent.GetTransform().Position(), Vector3(3, 0, 0)); // Read above the moved one, not below it.
    // The parent has been read but the child has not, so this move meets a fresh placement above a
    // stale one. It must send no third notice, and the grandchild must still come out at 5 and 4.
    parent.GetTransform().SetLocalPosition({5, 0, 0});
    EXPECT_EQ(counter.moves, 2);
    EXPECT_EQ(grandchild.GetTransform().Position(), Vector3(5, 4, 0));
}

TEST_F(SceneTest, TemplatesAndScenesCarryReferences) {
    Source("archives.json", R"({"level": {"needs": ["shared"]}})");
    Source("assets/shared/note.txt", "a note");
    Source("assets/shared/plain.template", "{}");
    Source("assets/shared/unit.template", R"({"name": "Unit", "children": [{"name": "Hand", "position": [0, 1, 0]}],
        "components": [{"class": "tests.Probe", "number": 1, "partner": {"$object": "Hand"}, "asset": {"$asset": "shared/note.txt"}}]})");
    // Boss names a class that its template already holds, so the entry changes that component:
    // number becomes 2 and partner stays. "Hand" is looked up from the object that holds the
    // component, "Boss/Hand" from the top of the scene.
    Source("assets/level/a.scene", R"({"objects": [
        {"name": "Boss", "template": {"$asset": "shared/unit.template"}, "components": [{"class": "tests.Probe", "number": 2}]},
        {"name": "Watcher", "components": [{"class": "tests.Probe", "partner": {"$object": "Boss/Hand"}}]}]})");
    // A loaded template is not part of the scene, so Find sees only the copy made from it. A
    // template without a name takes that of its file, here "plain".
    Lua(R"(
        local scene = ManagerFacade.ResManager:LoadAsset("level/a.scene")
        template = ManagerFacade.ResManager:LoadAsset("shared/unit.template")
        equal(Engine.SceneObject.Find("unit"), nil)
        copy = template:Instantiate()
        equal({copy.name, Engine.SceneObject.Find("Unit"), ManagerFacade.ResManager:LoadAsset("shared/plain.template").name},
              {"Unit", copy, "plain"})
        local probe = copy:Component(tests.Probe)
        equal({probe.partner.parent, probe.partner.position.y, probe.asset.text}, {copy.transform, 1, "a note"})
        Engine.Scenes.Load(scene)
        equal(Engine.SceneObject.Find("Boss"), nil)
    )");
    // Scenes.Load only asks for the change; this step carries it out. The copy goes with the old
    // scene, while the template and GameManager stay.
    Step();
    Lua(R"(
        local Find = Engine.SceneObject.Find
        equal({Engine.IsAlive(copy), Engine.IsAlive(template), Find("GameManager").name}, {false, true, "GameManager"})
        equal(Find("Boss"):Component(tests.Probe).number, 2)
        equal(Find("Watcher"):Component(tests.Probe).partner, Find("Boss"):Component(tests.Probe).partner)
    )");
}

TEST_F(SceneTest, DamagedDataIsNamedAndLeavesNothing) {
    // The position of a case is the number of its file. The circle refers to itself as
    // t/5.template, so it must stay the sixth entry.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"components": [{"class": "Nope"}]})", "there is no class 'Nope'"},
        {R"({"components": [{"class": "qx.FileUtils"}]})", "not a component"},
        {R"({"name": "A", "children": [{"name": "B", "positon": 1}]})",
         "object 'B': a scene object has no member 'positon'"},
        {R"({"components": [{"class": "tests.Probe", "number": "x"}]})", "tests.Probe.number: expected"},
        {R"({"components": [{"class": "tests.Probe", "partner": {"$object": "Far"}}]})", "no object at 'Far'"},
        {R"({"template": {"$asset": "t/5.template"}})", "in a circle"},
        {R"({"children": [{"template": {"$asset": "t/none.template"}}]})", "the template of an object is missing"},
        {"[]", "expected a dictionary"},
    };
    for (int i = 0; i < std::ssize(cases); ++i)
        Source(fmt::format("assets/t/{}.template", i), "{}"); // Sound in the tree, so that qx-pack takes it.
    Source("assets/t/bad.scene", R"({"objects": [{"name": "Good"}, {"layer": 99}]})");
    Pack();
    for (int i = 0; const auto& [json, message] : cases)
        Damage(fmt::format("t/{}.template", i++), json);
    Lua(R"(scene = ManagerFacade.ResManager:LoadAsset("t/bad.scene"))");
    // Counted once the scene asset is loaded, so that the asset itself makes no difference. "Good"
    // is sound and comes before the object that fails, so the equal count at the end shows that it
    // was not left behind.
    const int alive = EngineObject::AliveCount();
    for (int i = 0; const auto& [json, message] : cases) {
        ClearLog();
        const std::string path = fmt::format("t/{}.template", i++);
        EXPECT_TRUE(Eval(fmt::format("ManagerFacade.ResManager:LoadAsset('{}')", path)).IsNull());
        EXPECT_THAT(Log(), testing::AllOf(HasSubstr(path), HasSubstr(message)));
    }
    Lua(R"(fails("cannot load the scene 'bad'", Engine.Scenes.Load, scene))");
    EXPECT_EQ(EngineObject::AliveCount(), alive);
}

} // namespace test
} // namespace qx
