/*
 * Pins down how an event calls its handlers: in the order they were added, from the list as it
 * stood when the raise began, and no further than the first one that throws. Most handlers append
 * a text to a vector, so one comparison shows who ran and in what order. That vector and the
 * listeners live in the test body and are held by pointer or reference, so they must outlast the
 * raises.
 */
#include "engine/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void OnRaise(int value) { calls->push_back(name + std::to_string(value)); }
};

TEST(GameEvents, RaiseTheHandlersPresentWhenRaisingInOrder) {
    std::vector<std::string> calls;
    engine::Event<int> event;
    Listener a{&calls, "a"}, b{&calls, "b"}, late{&calls, "late"};
    event.Add(&a, &Listener::OnRaise);
    event.Add([&](int value) {
        // Changes during a raise take effect from the next raise on.
        event.Remove(&b, &Listener::OnRaise);
        event.Add(&late, &Listener::OnRaise);
        calls.push_back("token" + std::to_string(value));
    });
    event.Add(&b, &Listener::OnRaise);

    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "token1", "b1"}));
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "token2", "late2"}));
}

TEST(GameEvents, KeepDuplicatesAndRemoveTheLastMatchingHandler) {
    std::vector<std::string> calls;
    engine::Event<int> event;
    Listener a{&calls, "a"}, b{&calls, "b"};
    event.Add(&a, &Listener::OnRaise);
    event.Add(&b, &Listener::OnRaise);
    event.Add(&a, &Listener::OnRaise);
    // The listener a is in the list twice, at the first and third place. The result a0, b0 shows
    // that the third entry went; dropping the first would give b0, a0.
    event.Remove(&a, &Listener::OnRaise);
    event.Raise(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a0", "b0"}));

    const auto token = event.Add([&](int) { calls.push_back("token"); });
    event.Remove(token);
    event.Remove(token);
    event.Remove(&b, &Listener::OnRaise);
    event.Remove(&a, &Listener::OnRaise);
    EXPECT_TRUE(event.Empty());
    event.Raise(1);  // no handlers: nothing happens
    // The two entries are a0 and b0 from the earlier raise. The vector is not cleared, so a larger
    // count would mean that a removed handler still ran.
    EXPECT_EQ(calls.size(), 2u);
}

TEST(GameEvents, StopAtAHandlerThatThrowsAndLetTheErrorReachTheRaiser) {
    std::vector<std::string> calls;
    engine::Event<int> event;
    Listener after{&calls, "after"};
    event.Add([](int) { throw std::runtime_error("handler failed"); });
    event.Add(&after, &Listener::OnRaise);
    EXPECT_THROW(event.Raise(1), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
