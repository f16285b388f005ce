/*
 * Checks a set that subscribes on the caller's behalf and remembers how to undo each subscription,
 * whether on an event, a callback list or a list's handle. ReleaseAll or the end of the set runs
 * the undo steps, the last added first. Subscriptions that others made directly on the same event
 * stay in place.
 */
#include "core/SubscriptionSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/OneListener.h"
#include "engine/Event.h"

namespace {

struct Listener {
    std::vector<std::string>* journal;
    void OnPlain() { journal->push_back("plain"); }
    void OnNumber(int n) { journal->push_back("number " + std::to_string(n)); }
};

// Hands out a handle to its list by value, as the game clock does with its ticks.
struct Clock {
    core::OneListener<> ticks;
    core::OneListenerEvent<> TICK() { return core::OneListenerEvent<>(ticks); }
};

TEST(SubscriptionSet, ReleasesEverySubscriptionKindOnce) {
    std::vector<std::string> journal;
    Listener listener{&journal};
    engine::Event<int> event;
    core::OneListener<> list;
    Clock clock;
    {
        // The inner block ends the set before the event and lists it refers to, and lets the last
        // check see what its destructor did.
        core::SubscriptionSet subscriptions;
        subscriptions.Add(event, &listener, &Listener::OnNumber);
        subscriptions.AddCallback(event, [&journal](int) { journal.push_back("callback"); });
        subscriptions.Add(list, &listener, &Listener::OnPlain);
        // The handle is a temporary that is gone after this statement, yet ReleaseAll still
        // empties clock.ticks, so the undo must not refer to that handle object.
        subscriptions.Add(clock.TICK(), &listener, &Listener::OnPlain);
        event.Raise(1);
        list.Invoke();
        clock.ticks.Invoke();
        EXPECT_EQ(journal, (std::vector<std::string>{"number 1", "callback", "plain", "plain"}));
        EXPECT_EQ(subscriptions.Count(), 4u);

        subscriptions.ReleaseAll();
        EXPECT_TRUE(subscriptions.Empty());
        EXPECT_TRUE(event.Empty());
        EXPECT_EQ(list.Count(), 0);
        EXPECT_EQ(clock.ticks.Count(), 0);
        subscriptions.Add(event, &listener, &Listener::OnNumber);
    }
    // The set's end releases what was added after the last ReleaseAll.
    EXPECT_TRUE(event.Empty());
}

TEST(SubscriptionSet, ReleasesTheLastFirstAndLeavesOthersSubscriptions) {
    std::vector<std::string> journal;
    Listener mine{&journal};
    Listener theirs{&journal};
    engine::Event<> event;
    // Subscribed without the set, so this is the one entry left after ReleaseAll.
    event.Add(&theirs, &Listener::OnPlain);

    core::SubscriptionSet subscriptions;
    subscriptions.Add(event, &mine, &Listener::OnPlain);
    subscriptions.OnRelease([&journal] { journal.push_back("first added"); });
    subscriptions.OnRelease([&journal] { journal.push_back("second added"); });
    subscriptions.ReleaseAll();

    EXPECT_EQ(journal, (std::vector<std::string>{"second added", "first added"}));
    ASSERT_EQ(event.Count(), 1u);
    journal.clear();
    event.Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"plain"}));
}

}  // namespace
