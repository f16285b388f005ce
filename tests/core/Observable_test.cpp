/*
 * Exercises an observable model whose subclass logs each observer-count change, while watchers
 * append their names to one shared journal. Comparing that journal with an expected list proves
 * both who was notified and in which order. A watcher's reaction runs in the middle of a
 * notification, so a test can add, remove or throw while the model is still walking its observers.
 * SetChanged notifies straight away, with no separate call.
 */
#include "core/Observable.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class CountingModel : public core::Observable {
public:
    std::vector<int> countsSeen;

protected:
    void OnObserversChanged(int count) override { countsSeen.push_back(count); }
};

// An observer whose reaction is set per test.
struct Watcher : core::IObserver {
    Watcher(std::string name, std::vector<std::string>& journal) : name(std::move(name)), journal(journal) {}
    void OnObjectChanged(core::Observable&) override {
        // The name is recorded before the reaction runs, so a reaction that throws or removes its
        // own watcher still leaves proof that the call arrived.
        journal.push_back(name);
        if (reaction) reaction();
    }
    std::string name;
    std::vector<std::string>& journal;
    std::function<void()> reaction;
};

// The journal must stay declared above the watchers, because their initialisers bind a reference
// to it.
class ObservableNotifies : public ::testing::Test {
protected:
    CountingModel model;
    std::vector<std::string> journal;
    Watcher a{"a", journal};
    Watcher b{"b", journal};
    Watcher c{"c", journal};
};

TEST_F(ObservableNotifies, WithoutObserversItOnlyMarksChanged) {
    model.SetChanged();
    EXPECT_TRUE(model.IsChanged());
    model.Commit();
    EXPECT_FALSE(model.IsChanged());
    model.SetChangedAndCommit();
    EXPECT_FALSE(model.IsChanged());
}

TEST_F(ObservableNotifies, ObserversInRegistrationOrderWithCountHooks) {
    model.AddObserver(&a);
    model.AddObserver(&b);
    model.SetChanged();
    model.RemoveObserver(&a);
    model.RemoveObserver(&a);  // not registered: nothing
    model.Clear();

    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
    // The two additions give 1 and 2, the one effective removal gives 1 and Clear gives 0; the
    // repeated removal adds no entry.
    EXPECT_EQ(model.countsSeen, (std::vector<int>{1, 2, 1, 0}));
    EXPECT_EQ(model.ObserverCount(), 0);
}

TEST_F(ObservableNotifies, AnObserverRemovingItselfDoesNotSkipTheNext) {
    a.reaction = [&] { model.RemoveObserver(&a); };
    model.AddObserver(&a);
    model.AddObserver(&b);

    model.SetChanged();
    model.SetChanged();

    // If a's removal shifted b under the running walk, the first pass would miss b and the journal
    // would read a, b.
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "b"}));
}

TEST_F(ObservableNotifies, AnObserverRemovedBeforeItsTurnIsNotNotified) {
    a.reaction = [&] { model.RemoveObserver(&b); };
    model.AddObserver(&a);
    model.AddObserver(&b);
    model.AddObserver(&c);

    model.SetChanged();

    EXPECT_EQ(journal, (std::vector<std::string>{"a", "c"}));
}

TEST_F(ObservableNotifies, AnObserverAddedDuringANotificationWaitsForTheNextOne) {
    a.reaction = [&] { model.AddObserver(&b); };
    model.AddObserver(&a);

    model.SetChanged();
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
    // Without this reset the second pass would add b again and mix this rule with the one for
    // duplicate additions.
    a.reaction = nullptr;
    model.SetChanged();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "a", "b"}));
}

TEST_F(ObservableNotifies, AddingTwiceMovesToTheEndAndNotifiesOnce) {
    model.AddObserver(&a);
    model.AddObserver(&a);  // alone: nothing
    model.AddObserver(&b);
    model.AddObserver(&a);  // with another: moves to the end, no hook call

    model.SetChanged();

    EXPECT_EQ(journal, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(model.countsSeen, (std::vector<int>{1, 2}));
}

TEST_F(ObservableNotifies, AnExceptionFromAnObserverReachesTheCaller) {
    a.reaction = [] { throw std::runtime_error("redraw failed"); };
    model.AddObserver(&a);
    model.AddObserver(&b);

    EXPECT_THROW(model.SetChanged(), std::runtime_error);
    // The missing b shows that the exception ends the pass at once.
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
    EXPECT_THROW(model.AddObserver(nullptr), std::invalid_argument);
}

TEST_F(ObservableNotifies, ACopiedModelStartsWithoutObservers) {
    model.AddObserver(&a);
    CountingModel copy = model;
    copy.SetChanged();
    EXPECT_TRUE(journal.empty());

    model = copy;  // assigning the value keeps the observers
    model.SetChanged();
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
}

}  // namespace
