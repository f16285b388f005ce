/*
 * Exercises a service container that keys shared objects by their runtime class and keeps them in
 * order of registration. The tests follow objects from Install through lookup and Uninstall to
 * Dispose, and read Types() to see the order, in which the context's own entry comes first. A
 * child starts from a copy of its parent's registrations and goes its own way after that. The
 * helper types differ in being polymorphic, disposable or neither, which decides the key and what
 * Dispose does.
 */
#include "core/Context.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "core/Injector.h"

namespace context_test {

// The virtual destructor makes the type polymorphic, so typeid on an object gives its runtime
// class.
struct Service {
    virtual ~Service() = default;
    int id = 0;
};
struct OtherService {
    virtual ~OtherService() = default;
};
struct Base {
    virtual ~Base() = default;
};
struct Unrelated {
    virtual ~Unrelated() = default;
    int padding = 7;
};
// Base is not the first base, so its address differs from the object's.
struct Derived : Unrelated, Base {};
struct LevelView {};  // not polymorphic

struct Journal {
    std::vector<std::string> lines;
};

// Writes its name on disposal, which makes both the fact and the order visible. The journal is
// held by reference and has to outlive the service.
struct DisposableService : core::IDisposable {
    DisposableService(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
    void Dispose() override { journal.lines.push_back(name); }
    Journal& journal;
    std::string name;
};
// Separate classes are needed because a context holds one entry per class; two plain
// DisposableService objects would replace each other.
struct FirstDisposable : DisposableService {
    using DisposableService::DisposableService;
};
struct SecondDisposable : DisposableService {
    using DisposableService::DisposableService;
};
// Leaving play uninstalls services that come after it.
struct UninstallingDisposable : DisposableService {
    UninstallingDisposable(Journal& journal, core::Context& context, std::shared_ptr<SecondDisposable> victim)
        : DisposableService(journal, "uninstalling"), context(context), victim(std::move(victim)) {}
    void Dispose() override {
        DisposableService::Dispose();
        // Changes the registrations while Dispose is still going through them.
        context.Uninstall(victim);
    }
    core::Context& context;
    std::shared_ptr<SecondDisposable> victim;
};

}  // namespace context_test

namespace {

using namespace context_test;

TEST(ContextRegistersByExactRuntimeClass, InstallingTheSameClassTwiceKeepsTheLaterInItsPlace) {
    core::Context context;
    auto first = std::make_shared<Service>();
    auto second = std::make_shared<Service>();
    context.Install(first, std::make_shared<OtherService>());
    context.Install(second);

    EXPECT_EQ(context.Get<Service>(), second);
    EXPECT_EQ(context.Types(),
              (std::vector<std::type_index>{typeid(core::Context), typeid(Service), typeid(OtherService)}));
}

TEST(ContextRegistersByExactRuntimeClass, ABaseClassIsFoundOnlyAfterInstallByType) {
    core::Context context;
    auto derived = std::make_shared<Derived>();
    std::shared_ptr<Base> asBase = derived;
    context.Install(asBase);  // registered under Derived, its runtime class

    EXPECT_FALSE(context.Contains<Base>());
    EXPECT_THROW(context.Get<Base>(), std::out_of_range);
    EXPECT_EQ(context.Get<Derived>().get(), derived.get());

    // Adds a second entry for the same object; the one under Derived stays.
    context.InstallByType<Base>(derived);
    // Compared as Base pointers, because that part of the object has another address than the
    // whole.
    EXPECT_EQ(context.Get<Base>().get(), static_cast<Base*>(derived.get()));
    EXPECT_EQ(context.Get<Derived>().get(), derived.get());
}

TEST(ContextRegistersByExactRuntimeClass, NonPolymorphicObjectsAreKeyedByTheirType) {
    core::Context context;
    // typeid cannot find a runtime class for a type without virtual functions, so the static type
    // is the key here.
    auto view = std::make_shared<LevelView>();
    context.Install(view);
    EXPECT_EQ(context.Get<LevelView>(), view);
    context.Uninstall(view);
    EXPECT_FALSE(context.Contains<LevelView>());
}

TEST(ContextRegistersByExactRuntimeClass, UninstallRemovesWhateverIsRegisteredUnderTheClass) {
    core::Context context;
    auto registered = std::make_shared<Service>();
    context.Install(registered, std::make_shared<OtherService>());

    context.Uninstall(std::make_shared<Service>());  // another object of the same class

    EXPECT_FALSE(context.Contains<Service>());
    context.Install(registered);  // a new key appends
    EXPECT_EQ(context.Types(),
              (std::vector<std::type_index>{typeid(core::Context), typeid(OtherService), typeid(Service)}));
}

TEST(ContextRegistersByExactRuntimeClass, ANullObjectFailsAfterTheOnesBeforeIt) {
    core::Context context;
    // Arguments are handled one at a time from the left with no rollback: Service is in, the null
    // throws, and Derived is never reached.
    EXPECT_THROW(context.Install(std::make_shared<Service>(), std::shared_ptr<OtherService>(),
                                 std::make_shared<Derived>()),
                 std::invalid_argument);
    EXPECT_TRUE(context.Contains<Service>());
    EXPECT_FALSE(context.Contains<Derived>());

    // The same holds for Uninstall, which has removed Service before it meets the null.
    EXPECT_THROW(context.Uninstall(std::make_shared<Service>(), std::shared_ptr<Derived>()),
                 std::invalid_argument);
    EXPECT_FALSE(context.Contains<Service>());
}

TEST(ContextRegistersByExactRuntimeClass, AMissingTypeIsAKeyNotFoundErrorNamingIt) {
    core::Context context;
    try {
        context.Get<Service>();
        FAIL() << "expected an error";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("context_test::Service"), std::string::npos) << error.what();
    }
}

TEST(ContextHoldsItself, AChildReturnsItselfAndTheRootReturnsTheRoot) {
    auto root = std::make_shared<core::Context>();
    auto child = std::make_shared<core::Context>(root);

    EXPECT_EQ(root->Get<core::Context>().get(), root.get());
    EXPECT_EQ(child->Get<core::Context>().get(), child.get());
    EXPECT_EQ(child->Types().front(), std::type_index(typeid(core::Context)));  // in the parent's place
}

TEST(ContextHoldsItself, WithoutKeepingItselfAlive) {
    auto root = std::make_shared<core::Context>();
    std::weak_ptr<core::Context> watch = root;
    // The context owns the injector, and the injector refers back to the context. If that link or
    // the context's own entry held a counted reference, the reset below would not free the
    // context.
    root->Install(std::make_shared<core::Injector>(root));

    root.reset();

    EXPECT_TRUE(watch.expired());
}

TEST(ChildContextsAreSnapshots, ChangesOnEitherSideAfterCreationAreNotShared) {
    auto root = std::make_shared<core::Context>();
    root->Install(std::make_shared<Service>());
    auto before = std::make_shared<core::Context>(root);

    auto levelView = std::make_shared<LevelView>();
    root->Install(levelView);
    auto after = std::make_shared<core::Context>(root);
    before->Install(std::make_shared<OtherService>());

    EXPECT_FALSE(before->Contains<LevelView>());
    EXPECT_EQ(after->Get<LevelView>(), levelView);
    // The entries are copied, not the objects, so both contexts hand out the same Service.
    EXPECT_EQ(before->Get<Service>(), root->Get<Service>());
    EXPECT_FALSE(root->Contains<OtherService>());
}

TEST(ContextDispose, DisposesServicesInOrderButNotItselfThenEmpties) {
    Journal journal;
    auto root = std::make_shared<core::Context>();
    // Service sits between the two and is no IDisposable, so it is passed over without breaking
    // the order.
    root->Install(std::make_shared<FirstDisposable>(journal, "first"), std::make_shared<Service>(),
                  std::make_shared<SecondDisposable>(journal, "second"));

    root->Dispose();

    EXPECT_EQ(journal.lines, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(root->Count(), 0u);
    // The context's own entry is removed as well.
    EXPECT_THROW(root->Get<core::Context>(), std::out_of_range);
}

TEST(ContextDispose, SkipsAServiceThatAnEarlierDisposalUninstalled) {
    Journal journal;
    core::Context context;
    // The test and the other service both hold the victim, so its missing journal entry comes from
    // being uninstalled and not from being destroyed.
    auto victim = std::make_shared<SecondDisposable>(journal, "victim");
    context.Install(std::make_shared<UninstallingDisposable>(journal, context, victim), victim);

    context.Dispose();

    EXPECT_EQ(journal.lines, (std::vector<std::string>{"uninstalling"}));
    EXPECT_EQ(context.Count(), 0u);
}

}  // namespace
