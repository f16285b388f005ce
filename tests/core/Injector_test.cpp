/*
 * Checks that an injector fills the fields an object declares with the objects registered in its
 * context. DeclareInjectedFields lists the fields as member pointers, and the injector looks each
 * one up by type in the order of declaration. The fixture puts the injector into the context it
 * serves. The test classes cover shared, raw and weak fields, and a base whose private field must
 * stay out of its subclasses.
 */
#include "core/Injector.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "core/Context.h"

namespace injector_test {

struct GameManager {
    virtual ~GameManager() = default;
};
struct Timer {};
struct LevelView {};
struct HudManager {};

// Shared by the whole program, so the fixture sets it back to zero before each of its tests.
int gDeclareCalls = 0;

// A base state: its protected fields reach subclasses, its private one does not.
class RoomState : public core::Injectable {
public:
    // The members are public so that tests can read them; the calls to Private and Protected alone
    // decide the reach. A private field is filled when the concrete class is RoomState itself, a
    // protected one in subclasses as well.
    void DeclareInjectedFields(core::InjectedFields& fields) override {
        ++gDeclareCalls;
        fields.Protected(&RoomState::_timer);
        fields.Protected(&RoomState::_context);
        fields.Private(&RoomState::_hudManager);
    }

    std::shared_ptr<Timer> _timer;
    std::shared_ptr<core::Context> _context;
    std::shared_ptr<HudManager> _hudManager;
};

class RoomAvailableState : public RoomState {
public:
    void DeclareInjectedFields(core::InjectedFields& fields) override {
        fields.Private(&RoomAvailableState::_gameManager);
        fields.Private(&RoomAvailableState::_levelView);
        // Called last, so the inherited fields come after the two own ones, an order the
        // missing-type test depends on. Without this call the base fields would not be declared
        // for this class.
        RoomState::DeclareInjectedFields(fields);
    }

    std::shared_ptr<GameManager> _gameManager;
    // A raw pointer takes no ownership, so something else must keep the object alive.
    LevelView* _levelView = nullptr;
};

// Declares nothing of its own: only the protected fields of its base apply.
class RoomUsedState : public RoomState {};

class WeakHolder : public core::Injectable {
public:
    void DeclareInjectedFields(core::InjectedFields& fields) override {
        fields.Private(&WeakHolder::_gameManager);
    }
    std::weak_ptr<GameManager> _gameManager;
};

}  // namespace injector_test

namespace {

using namespace injector_test;

class InjectorFillsDeclaredFields : public ::testing::Test {
protected:
    void SetUp() override {
        context->Install(injector, timer, levelView, hudManager, gameManager);
        gDeclareCalls = 0;
    }

    // Must stay ahead of the injector, which is constructed from it.
    std::shared_ptr<core::Context> context = std::make_shared<core::Context>();
    std::shared_ptr<core::Injector> injector = std::make_shared<core::Injector>(context);
    std::shared_ptr<Timer> timer = std::make_shared<Timer>();
    std::shared_ptr<LevelView> levelView = std::make_shared<LevelView>();
    std::shared_ptr<HudManager> hudManager = std::make_shared<HudManager>();
    std::shared_ptr<GameManager> gameManager = std::make_shared<GameManager>();
};

TEST_F(InjectorFillsDeclaredFields, OwnPrivateAndInheritedProtectedButNotABasesPrivate) {
    RoomAvailableState state;
    injector->Inject(state);

    EXPECT_EQ(state._gameManager, gameManager);
    EXPECT_EQ(state._levelView, levelView.get());
    EXPECT_EQ(state._timer, timer);
    EXPECT_EQ(state._context.get(), context.get());
    EXPECT_EQ(state._hudManager, nullptr);  // private to RoomState

    RoomState base;
    injector->Inject(base);
    EXPECT_EQ(base._hudManager, hudManager);

    RoomUsedState used;
    injector->Inject(used);
    EXPECT_EQ(used._timer, timer);
    EXPECT_EQ(used._hudManager, nullptr);
}

TEST_F(InjectorFillsDeclaredFields, AMissingTypeStopsAtThatFieldLeavingLaterOnesAsTheyWere) {
    // Gets a GameManager but no LevelView, so injection stops at the second field.
    auto empty = std::make_shared<core::Context>();
    empty->Install(gameManager);
    core::Injector partial(empty);
    RoomAvailableState state;
    auto untouched = std::make_shared<Timer>();
    state._timer = untouched;

    EXPECT_THROW(partial.Inject(state), std::out_of_range);

    EXPECT_EQ(state._gameManager, gameManager);  // declared first: assigned
    EXPECT_EQ(state._levelView, nullptr);        // the missing one
    EXPECT_EQ(state._timer, untouched);          // after it: as it was
}

TEST_F(InjectorFillsDeclaredFields, ReInjectingHandsOverTheCurrentRegistrations) {
    RoomAvailableState state;
    injector->Inject(state);
    auto nextLevel = std::make_shared<LevelView>();
    // Takes the place of the old LevelView under the same key. A field that is already filled
    // keeps its old value until the next Inject.
    context->Install(nextLevel);

    injector->Inject(state);

    EXPECT_EQ(state._levelView, nextLevel.get());
}

TEST_F(InjectorFillsDeclaredFields, FieldsAreCollectedOncePerConcreteClass) {
    RoomAvailableState a;
    RoomAvailableState b;
    RoomUsedState c;
    // Four injections but two classes: the second and third reuse the list collected by the first.
    injector->Inject(a);
    injector->Inject(b);
    injector->Inject(a);
    injector->Inject(c);

    EXPECT_EQ(gDeclareCalls, 2);  // once for RoomAvailableState, once for RoomUsedState
}

TEST_F(InjectorFillsDeclaredFields, WeakFieldsAndSharedPointersWork) {
    auto holder = std::make_shared<WeakHolder>();
    injector->Inject(holder);
    EXPECT_EQ(holder->_gameManager.lock(), gameManager);

    EXPECT_NO_THROW(injector->Inject(gameManager));  // not Injectable: no fields
    EXPECT_THROW(injector->Inject(std::shared_ptr<WeakHolder>()), std::invalid_argument);
}

TEST_F(InjectorFillsDeclaredFields, ApplyInstallInjectsEveryRegisteredObject) {
    auto state = std::make_shared<RoomAvailableState>();
    // The state is registered like a service; ApplyInstall then finds the injector in the same
    // context and runs it over the entries.
    context->Install(state);

    context->ApplyInstall();

    EXPECT_EQ(state->_gameManager, gameManager);
    EXPECT_EQ(state->_timer, timer);
}

TEST(InjectorNeedsAContext, ApplyInstallWithoutAnInjectorIsAKeyNotFoundError) {
    core::Context context;
    EXPECT_THROW(context.ApplyInstall(), std::out_of_range);
}

TEST(InjectorNeedsAContext, UsingItAfterTheContextIsGoneIsALogicError) {
    auto context = std::make_shared<core::Context>();
    core::Injector injector(context);
    // The injector does not keep its context alive. EXPECT_THROW also accepts derived classes, so
    // the check for std::logic_error would let an std::out_of_range pass too.
    context.reset();

    RoomUsedState state;
    EXPECT_THROW(injector.Inject(state), std::logic_error);
    EXPECT_THROW(core::Injector(std::shared_ptr<core::Context>()), std::invalid_argument);
}

TEST(InjectorFromAChildContext, HandsOutTheChildAndWhatTheChildAdded) {
    auto root = std::make_shared<core::Context>();
    root->Install(std::make_shared<core::Injector>(root), std::make_shared<Timer>());
    // The child begins with the root's entries, the injector among them. That one serves the root,
    // so the child installs its own; otherwise _context would be the root and HudManager would not
    // be found.
    auto child = std::make_shared<core::Context>(root);
    auto childInjector = std::make_shared<core::Injector>(child);
    child->Install(childInjector);
    auto hud = std::make_shared<HudManager>();
    child->Install(hud);

    RoomState state;
    childInjector->Inject(state);

    EXPECT_EQ(state._context.get(), child.get());
    EXPECT_EQ(state._hudManager, hud);
    EXPECT_EQ(state._timer, root->Get<Timer>());
    EXPECT_NE(root->Get<core::Injector>(), child->Get<core::Injector>());
}

}  // namespace
