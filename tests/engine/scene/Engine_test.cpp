/*
 * Checks when the engine calls component callbacks, how its clock advances, and how scene objects
 * are found and moved. The lifecycle tests attach Recorder components that share one call list,
 * step the engine with Frame and compare the list with the expected order. Clearing the list
 * between phases limits each comparison to what follows. The frame step given to an engine decides
 * whether a fixed step falls within the frames run, so some tests pick a small step or filter
 * those entries out.
 */
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Engine;
using engine::GameObject;

// Records every lifecycle callback as "<name>.<callback>".
class Recorder : public engine::Component {
public:
    // The list is held by reference and must outlive the component. The tests declare it before
    // the engine: locals are destroyed in reverse order, so a callback fired during teardown still
    // has a list to write to.
    Recorder(std::vector<std::string>& calls, std::string name) : _calls(calls), _name(std::move(name)) {}
    bool throwOnUpdate = false;
    // Runs inside Update after the entry is recorded, so what it triggers appears behind
    // "<name>.Update". Left empty it is skipped, since calling an empty std::function throws.
    std::function<void()> onUpdate;

protected:
    void Awake() override { _calls.push_back(_name + ".Awake"); }
    void OnEnable() override { _calls.push_back(_name + ".OnEnable"); }
    void OnDisable() override { _calls.push_back(_name + ".OnDisable"); }
    void Start() override { _calls.push_back(_name + ".Start"); }
    void Update() override {
        _calls.push_back(_name + ".Update");
        if (onUpdate) onUpdate();
        if (throwOnUpdate) throw std::runtime_error("boom");
    }
    void LateUpdate() override { _calls.push_back(_name + ".LateUpdate"); }
    void FixedUpdate() override { _calls.push_back(_name + ".FixedUpdate"); }
    void OnDestroy() override { _calls.push_back(_name + ".OnDestroy"); }

private:
    std::vector<std::string>& _calls;
    std::string _name;
};

// Takes the list by value and filters the copy, so the caller's list stays whole.
std::vector<std::string> WithoutFixedSteps(std::vector<std::string> calls) {
    std::erase_if(calls, [](const std::string& call) { return call.ends_with(".FixedUpdate"); });
    return calls;
}

TEST(EngineLifecycle, RunsCallbacksInCreationOrderWithStartBeforeTheFirstUpdate) {
    std::vector<std::string> calls;
    Engine engine({.frameStep = 0.01});
    auto& scene = engine.CreateScene("Test");
    auto& object = scene.CreateObject("A");
    object.AddComponent<Recorder>(calls, "a");
    object.CreateChild("B").AddComponent<Recorder>(calls, "b");
    // Awake and OnEnable run during AddComponent, one component at a time; Start is left to the
    // first frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));

    calls.clear();
    engine.Frame();  // 0.01 s: no fixed step is due yet
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                               "b.LateUpdate"}));
    calls.clear();
    engine.Frame();  // 0.02 s: one fixed step
    EXPECT_EQ(calls.front(), "a.FixedUpdate");
    EXPECT_EQ(calls[1], "b.FixedUpdate");
}

TEST(EngineLifecycle, DeactivatingAParentDisablesItsSubtreeAndReactivatingEnablesIt) {
    std::vector<std::string> calls;
    Engine engine;
    auto& parent = engine.CreateScene("Test").CreateObject("Parent");
    auto& child = parent.CreateChild("Child");
    child.AddComponent<Recorder>(calls, "c");
    calls.clear();

    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // This frame adds nothing: even the pending Start waits while the parent is off. The five
    // entries below are one from each SetActive and three from the second frame.
    engine.Frame();
    parent.SetActive(true);
    engine.Frame();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
}

TEST(EngineLifecycle, AComponentOfAnInactiveObjectAwakesWhenItsObjectIsFirstActive) {
    std::vector<std::string> calls;
    Engine engine;
    auto& object = engine.CreateScene("Test").CreateObject("Hidden");
    object.SetActive(false);
    object.AddComponent<Recorder>(calls, "h");
    // On an inactive object Awake itself is deferred, not just OnEnable; both then run inside
    // SetActive, without a frame.
    EXPECT_TRUE(calls.empty());
    object.SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
}

TEST(EngineLifecycle, DestroyWaitsForTheEndOfTheFrame) {
    std::vector<std::string> calls;
    // Two frames reach 0.01 s, short of the first fixed step at 0.02 s, so the exact list below
    // holds no FixedUpdate.
    Engine engine({.frameStep = 0.005});
    auto& scene = engine.CreateScene("Test");
    auto& doomed = scene.CreateObject("Doomed");
    auto& recorder = doomed.AddComponent<Recorder>(calls, "d");
    auto& killer = scene.CreateObject("Killer").AddComponent<Recorder>(calls, "k");
    engine.Frame();
    // The hook holds doomed by reference, so no further frame may run it once that object is gone.
    killer.onUpdate = [&] { engine.Destroy(doomed); };

    // Taken while the object still exists, so that the component can be questioned after its
    // destruction: it reports itself destroyed, and asking for its game object throws.
    auto shared = doomed.SharedComponent(recorder);
    calls.clear();
    engine.Frame();
    // The doomed object still runs its late update in the frame it was destroyed in.
    EXPECT_EQ(calls, (std::vector<std::string>{"d.Update", "k.Update", "d.LateUpdate", "k.LateUpdate",
                                               "d.OnDisable", "d.OnDestroy"}));
    EXPECT_EQ(scene.RootObjects().size(), 1u);
    EXPECT_TRUE(shared->IsDestroyed());
    EXPECT_THROW(shared->GetGameObject(), std::logic_error);
}

TEST(EngineLifecycle, AnExceptionInOneCallbackIsLoggedAndTheNextCallbackStillRuns) {
    std::vector<std::string> calls;
    Engine engine;
    auto& scene = engine.CreateScene("Test");
    scene.CreateObject("Bad").AddComponent<Recorder>(calls, "bad").throwOnUpdate = true;
    scene.CreateObject("Good").AddComponent<Recorder>(calls, "good");
    // The sink is one instance shared by the whole process. Lines left from earlier would break
    // the count of exactly one below.
    engine::LogSink::Instance().Clear();

    engine.Frame();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "good.Update"), calls.end());
    const auto& lines = engine::LogSink::Instance().Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::Exception);
    EXPECT_NE(lines[0].text.find("Update on Bad"), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[0].text.find("boom"), std::string::npos);
}

// The passes walk the enabled components only; what a callback switches on or off takes effect at
// once for the components after it, and what it creates waits for the next frame.
TEST(EngineLifecycle, ChangesDuringAPassTakeEffectInCreationOrderForTheComponentsAfterIt) {
    std::vector<std::string> calls;
    Engine engine({.frameStep = 0.01});
    auto& scene = engine.CreateScene("Test");
    auto& a = scene.CreateObject("A").AddComponent<Recorder>(calls, "a");
    auto& b = scene.CreateObject("B").AddComponent<Recorder>(calls, "b");
    auto& c = scene.CreateObject("C").AddComponent<Recorder>(calls, "c");
    scene.CreateObject("D").AddComponent<Recorder>(calls, "d");
    engine.Frame();
    // Its OnDisable falls before the clear below. It has already started in the first frame, so
    // enabling it again brings no second Start.
    c.SetEnabled(false);
    bool once = true;
    a.onUpdate = [&] {
        // std::exchange returns the old value and stores false, so only the first call goes on.
        // Without it the next frame would add another "e".
        if (!std::exchange(once, false)) return;
        b.SetEnabled(false);
        c.SetEnabled(true);
        a.GetGameObject().AddComponent<Recorder>(calls, "e");
    };
    calls.clear();
    engine.Frame();
    // b is switched off before its turn and gets no Update; c is switched on before its turn and
    // does. e awakes at once inside a's Update, but its Start, Update and LateUpdate wait.
    EXPECT_EQ(
        WithoutFixedSteps(calls),
        (std::vector<std::string>{"a.Update", "b.OnDisable", "c.OnEnable", "e.Awake", "e.OnEnable",
                                  "c.Update", "d.Update", "a.LateUpdate", "c.LateUpdate", "d.LateUpdate"}));
    calls.clear();
    engine.Frame();
    // e sits on object A yet updates after d: the passes follow the order in which components were
    // created, not that of their objects.
    EXPECT_EQ(WithoutFixedSteps(calls),
              (std::vector<std::string>{"e.Start", "a.Update", "c.Update", "d.Update", "e.Update",
                                        "a.LateUpdate", "c.LateUpdate", "d.LateUpdate", "e.LateUpdate"}));
}

TEST(EngineLifecycle, AnObjectMovedUnderAnInactiveParentLeavesThePassesUntilItIsActiveAgain) {
    std::vector<std::string> calls;
    Engine engine;
    auto& scene = engine.CreateScene("Test");
    auto& hidden = scene.CreateObject("Hidden");
    hidden.SetActive(false);
    auto& mover = scene.CreateObject("Mover");
    auto& grandchild = mover.CreateChild("Child");
    grandchild.AddComponent<Recorder>(calls, "g");
    // Gets Start done first, so the later return shows OnEnable without a second Awake or Start.
    engine.Frame();

    mover.SetParent(&hidden);
    EXPECT_FALSE(grandchild.ActiveInHierarchy());
    calls.clear();
    engine.Frame();
    EXPECT_EQ(WithoutFixedSteps(calls), (std::vector<std::string>{}));
    hidden.SetActive(true);
    EXPECT_TRUE(grandchild.ActiveInHierarchy());
    engine.Frame();
    EXPECT_EQ(WithoutFixedSteps(calls), (std::vector<std::string>{"g.OnEnable", "g.Update", "g.LateUpdate"}));
}

TEST(EngineFrameClock, AVirtualClockAdvancesExactlyOneFrameStepPerFrameAndScalesGameTime) {
    Engine engine({.frameStep = 0.25});
    engine.GetTime().SetTimeScale(2.0f);
    engine.Frame();
    engine.Frame();
    // Two frames of 0.25 s are 0.5 s unscaled, or 500 ms, and at scale 2 they are 1.0 s of game
    // time.
    EXPECT_EQ(engine.GetClock().Milliseconds(), 500);
    EXPECT_DOUBLE_EQ(engine.GetTime().UnscaledTime(), 0.5);
    EXPECT_DOUBLE_EQ(engine.GetTime().TotalTime(), 1.0);
    EXPECT_EQ(engine.GetTime().FrameCount(), 2u);
    // A negative scale is stored as 0.
    engine.GetTime().SetTimeScale(-1.0f);
    EXPECT_EQ(engine.GetTime().TimeScale(), 0.0f);
}

TEST(SceneGraph, FindsObjectsByPathAndKeepsWorldPoseWhenReparented) {
    Engine engine;
    auto& scene = engine.CreateScene("Test");
    auto& reception = scene.CreateObject("Reception");
    reception.GetTransform().SetPosition({10, 0, 0});
    reception.GetTransform().SetEulerAngles({0, 90, 0});
    auto& desk = reception.CreateChild("Desk0");
    // The parent's yaw of 90 degrees turns this offset into (1, 0, 0), which puts the desk at (10,
    // 0, 0) + (1, 0, 0) = (11, 0, 0).
    desk.GetTransform().SetLocalPosition({0, 0, 1});

    EXPECT_EQ(scene.Find("Reception/Desk0"), &desk);
    EXPECT_EQ(reception.Find("Desk0"), &desk);
    EXPECT_EQ(scene.Find("Reception/Nope"), nullptr);
    EXPECT_EQ(desk.Path(), "Reception/Desk0");
    // A positive yaw turns +Z towards +X.
    EXPECT_TRUE(engine::ApproximatelyEqual(desk.GetTransform().Position(), {11, 0, 0}));

    // Without a second argument the world pose is kept, so the desk takes over the yaw it had from
    // its parent.
    desk.SetParent(nullptr);
    EXPECT_TRUE(engine::ApproximatelyEqual(desk.GetTransform().Position(), {11, 0, 0}));
    EXPECT_EQ(scene.RootObjects().size(), 2u);
    EXPECT_TRUE(engine::ApproximatelyEqual(desk.GetTransform().EulerAngles(), {0, 90, 0}));
}

}  // namespace
