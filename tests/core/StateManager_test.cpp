/*
 * Exercises a state machine whose states write their entry and exit into an injected Journal, so
 * its lines give the exact order of events. A switch releases the old state's subscriptions and
 * runs its Exit, makes the new state current, calls Initialize on it with its fields injected, and
 * then raises CHANGE_STATE with whatever state is current by then. The machine needs an injector
 * before its first switch, which the fixture supplies in SetUp. States can be entered by object or
 * by class, and only the second way reuses a cached instance.
 */
#include "core/StateManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Context.h"
#include "core/Injector.h"
#include "engine/Event.h"
#include "engine/Log.h"

namespace states_test {

struct Journal {
    std::vector<std::string> lines;
};

class TestState : public core::State {
public:
    void DeclareInjectedFields(core::InjectedFields& fields) override {
        // Registering the field is what gets it filled. Without this line _journal stays null and
        // the first Initialize dereferences a null pointer.
        fields.Protected(&TestState::_journal);
        // The same collector goes on to the base class; an override that drops this call loses
        // whatever the base registers.
        State::DeclareInjectedFields(fields);
    }
    void Initialize() override { _journal->lines.push_back("init " + Name()); }
    void Exit() override { _journal->lines.push_back("dispose " + Name()); }
    virtual std::string Name() const = 0;

    std::shared_ptr<Journal> _journal;
};

class IdleState : public TestState {
public:
    std::string Name() const override { return "idle"; }
    // Counts entries into this one object and is not reset on leaving, so a value of 2 shows that
    // the machine entered the same instance twice.
    int activations = 0;
    void Initialize() override {
        ++activations;
        TestState::Initialize();
    }
};

class WalkState : public TestState {
public:
    std::string Name() const override { return "walk"; }
};

using Machine = core::StateManager<TestState>;

// Decides the first real state as soon as it is entered, as initialising states do.
class InitializeState : public TestState {
public:
    explicit InitializeState(Machine& machine) : _machine(machine) {}
    std::string Name() const override { return "initialize"; }
    void Initialize() override {
        TestState::Initialize();
        // The state is left while its own Initialize is still on the stack, so its dispose line is
        // written before this method returns. Nothing here touches the object afterwards.
        _machine.SwitchToState(std::make_shared<WalkState>());
    }

private:
    Machine& _machine;
};

class FailingState : public TestState {
public:
    std::string Name() const override { return "failing"; }
    void Initialize() override { throw std::runtime_error("cannot enter"); }
};

// Hears a ring while it is current; its exit records whether it could still hear one.
class ListeningState : public TestState {
public:
    explicit ListeningState(engine::Event<>& bell) : _bell(bell) {}
    std::string Name() const override { return "listening"; }
    void Initialize() override {
        TestState::Initialize();
        // Subscribing through the state's set means that no matching removal is needed in Exit;
        // the set is released when the machine leaves the state.
        _subscriptions.Add(_bell, this, &ListeningState::OnRing);
    }
    void Exit() override {
        // Ringing here is a probe: if the subscription were still alive, OnRing would write
        // another ring line ahead of the dispose line.
        _bell.Raise();
        TestState::Exit();
    }
    void OnRing() { _journal->lines.push_back("ring"); }

private:
    engine::Event<>& _bell;
};

struct ChangeListener {
    std::vector<std::shared_ptr<TestState>> seen;
    void OnChange(std::shared_ptr<TestState> state) { seen.push_back(std::move(state)); }
};

}  // namespace states_test

namespace {

using namespace states_test;

class StateManagerSwitches : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed first, because injected fields are filled from this context: the machine's
        // injector in the next step and each state's journal later.
        context->Install(injector, journal);
        injector->Inject(machine);
        machine.SetIsSendLogs(false);
        machine.CHANGE_STATE().Add(&listener, &ChangeListener::OnChange);
    }

    std::shared_ptr<core::Context> context = std::make_shared<core::Context>();
    std::shared_ptr<core::Injector> injector = std::make_shared<core::Injector>(context);
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    Machine machine;
    ChangeListener listener;
};

TEST_F(StateManagerSwitches, TheSecondSwitchDisposesTheFirstStateOnceBeforeInitialisingTheNext) {
    EXPECT_EQ(machine.Current(), nullptr);
    auto idle = std::make_shared<IdleState>();
    machine.SwitchToState(idle);
    EXPECT_EQ(idle->_journal, journal);  // injected before entry
    auto walk = std::make_shared<WalkState>();
    machine.SwitchToState(walk);

    EXPECT_EQ(journal->lines, (std::vector<std::string>{"init idle", "dispose idle", "init walk"}));
    EXPECT_EQ(machine.Current(), walk);
    EXPECT_EQ(listener.seen, (std::vector<std::shared_ptr<TestState>>{idle, walk}));
}

// The inner switch to walk completes first and raises the event. The outer switch then resumes
// after Initialize and raises it again, reading the current state, which is walk by now. The
// listener therefore gets the same object twice and never sees the initialising state.
TEST_F(StateManagerSwitches, ANestedSwitchRaisesTheEventTwiceWithTheFinalState) {
    machine.SwitchToState(std::make_shared<InitializeState>(machine));

    EXPECT_EQ(journal->lines,
              (std::vector<std::string>{"init initialize", "dispose initialize", "init walk"}));
    ASSERT_EQ(listener.seen.size(), 2u);
    EXPECT_EQ(listener.seen[0]->Name(), "walk");
    EXPECT_EQ(listener.seen[1], listener.seen[0]);
    EXPECT_EQ(machine.Current(), listener.seen[0]);
}

TEST_F(StateManagerSwitches, EnteringByClassReusesOneObjectWithItsFieldsAndFreshInjection) {
    machine.SwitchToState<IdleState>();
    auto first = std::dynamic_pointer_cast<IdleState>(machine.Current());
    machine.SwitchToState<WalkState>();
    auto replacement = std::make_shared<Journal>();
    // Swapped while the idle object sits in the cache. Its next entry must fetch the field again,
    // or it would keep writing into the old journal.
    context->Install(replacement);
    machine.SwitchToState<IdleState>();

    auto second = std::dynamic_pointer_cast<IdleState>(machine.Current());
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->activations, 2);
    EXPECT_EQ(second->_journal, replacement);
}

TEST_F(StateManagerSwitches, EnteringByObjectNeverCaches) {
    auto a = std::make_shared<IdleState>();
    auto b = std::make_shared<IdleState>();
    machine.SwitchToState(a);
    machine.SwitchToState(b);
    // Both objects have the same class. If entering by object used the per-class cache, a would be
    // entered twice and b not at all.
    EXPECT_EQ(a->activations, 1);
    EXPECT_EQ(b->activations, 1);
    EXPECT_EQ(machine.Current(), b);
}

TEST_F(StateManagerSwitches, SwitchingToTheCurrentStateDisposesAndInitialisesItAgain) {
    auto idle = std::make_shared<IdleState>();
    machine.SwitchToState(idle);
    machine.SwitchToState(idle);
    // There is no shortcut for a state that is already current: it goes through a full exit and
    // entry.
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"init idle", "dispose idle", "init idle"}));
}

TEST_F(StateManagerSwitches, DisposeLeavesNoStateAndFreshCachesButKeepsListeners) {
    machine.Dispose();  // nothing current: only clears
    EXPECT_TRUE(journal->lines.empty());

    machine.SwitchToState<IdleState>();
    auto cached = machine.Current();
    machine.Dispose();
    EXPECT_EQ(machine.Current(), nullptr);
    EXPECT_EQ(journal->lines.back(), "dispose idle");

    machine.SwitchToState<IdleState>();
    // The variable cached keeps the old object alive, so a new one cannot land at the same address
    // and the comparison is meaningful.
    EXPECT_NE(machine.Current(), cached);
    // Two entries give two events: Dispose raises none itself, and the listener added in SetUp has
    // survived both calls.
    EXPECT_EQ(listener.seen.size(), 2u);
}

TEST_F(StateManagerSwitches, AnErrorInInitializePropagatesWithTheNewStateCurrent) {
    auto failing = std::make_shared<FailingState>();
    EXPECT_THROW(machine.SwitchToState(failing), std::runtime_error);
    // The new state becomes current before its Initialize runs, so the exception leaves it in
    // place. The event comes after Initialize and is not raised.
    EXPECT_EQ(machine.Current(), failing);
    EXPECT_TRUE(listener.seen.empty());
}

TEST_F(StateManagerSwitches, MisuseIsReportedNotIgnored) {
    // std::invalid_argument derives from std::logic_error, so this check is the narrower of the
    // two; swapping the expected types would make the second one fail unless the machine threw the
    // derived type.
    EXPECT_THROW(machine.SwitchToState(std::shared_ptr<TestState>()), std::invalid_argument);
    Machine uninjected;
    EXPECT_THROW(uninjected.SwitchToState(std::make_shared<IdleState>()), std::logic_error);
}

TEST_F(StateManagerSwitches, LogsEachChangeWithTheQualifiedClassNameOnlyWhenAsked) {
    // The sink is shared by the whole process, so lines left by earlier tests must go first.
    engine::LogSink::Instance().Clear();
    machine.SwitchToState(std::make_shared<IdleState>());
    EXPECT_TRUE(engine::LogSink::Instance().TakeLines().empty());

    machine.SetIsSendLogs(true);
    machine.SwitchToState(std::make_shared<WalkState>());
    const auto lines = engine::LogSink::Instance().TakeLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::Info);
    // The expected text contains the namespace, so the state classes must stay in the named one;
    // an anonymous namespace would change the logged name.
    EXPECT_EQ(lines[0].text, "Change state states_test::WalkState");
}

// A subclass machine (like the game-flow one) receives the protected injector through ApplyInstall.
class GameFlowMachine : public Machine {};

TEST(StateManagerInjection, ASubclassMachineGetsItsInjectorFromApplyInstall) {
    auto context = std::make_shared<core::Context>();
    auto machine = std::make_shared<GameFlowMachine>();
    // The machine is only placed in the context here. It has no injector until ApplyInstall runs,
    // so no switch may come before that.
    context->Install(std::make_shared<core::Injector>(context), std::make_shared<Journal>(), machine);
    context->ApplyInstall();
    machine->SetIsSendLogs(false);

    machine->SwitchToState<IdleState>();
    EXPECT_EQ(std::static_pointer_cast<IdleState>(machine->Current())->_journal, context->Get<Journal>());

    context->Dispose();  // disposes the machine, which disposes its state
    EXPECT_EQ(machine->Current(), nullptr);
}

}  // namespace

namespace {

TEST_F(StateManagerSwitches, LeavingReleasesWhatTheStateSubscribedBeforeItsOwnExit) {
    // The bell is local and dies before the fixture's machine, so the test has to leave
    // ListeningState before it ends.
    engine::Event<> bell;
    machine.SwitchToState(std::make_shared<ListeningState>(bell));
    bell.Raise();
    machine.SwitchToState(std::make_shared<WalkState>());
    bell.Raise();
    // The bell is raised three times, once while the state is current, once in its Exit and once
    // after it, yet only the first is heard.
    EXPECT_EQ(journal->lines,
              (std::vector<std::string>{"init listening", "ring", "dispose listening", "init walk"}));
}

}  // namespace
