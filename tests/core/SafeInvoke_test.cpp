/*
 * Checks a helper that raises an event or calls a std::function only when there is something to
 * call, passing arguments on and letting exceptions through.
 */
#include "core/SafeInvoke.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

TEST(SafeInvokeRaisesOnlyWhenSomeoneListens, AnEventWithoutSubscribersDoesNothing) {
    engine::Event<int> event;
    EXPECT_NO_THROW(core::SafeInvoke(event, 3));

    // Calling an empty std::function directly throws std::bad_function_call, so the helper has to
    // test for it first.
    std::function<void(int)> none;
    EXPECT_NO_THROW(core::SafeInvoke(none, 3));
}

TEST(SafeInvokeRaisesOnlyWhenSomeoneListens, SubscribersRunInOrderUntilOneThrows) {
    engine::Event<int> event;
    std::vector<int> seen;
    event.Add([&](int v) { seen.push_back(v); });
    event.Add([](int) { throw std::runtime_error("stop"); });
    event.Add([&](int v) { seen.push_back(v * 10); });

    EXPECT_THROW(core::SafeInvoke(event, 4), std::runtime_error);
    // No 40 follows, because the throw keeps the third subscriber from running.
    EXPECT_EQ(seen, std::vector<int>{4});

    int called = 0;
    std::function<void(int, int)> callback = [&](int a, int b) { called = a + b; };
    core::SafeInvoke(callback, 2, 3);
    EXPECT_EQ(called, 5);
}

}  // namespace
