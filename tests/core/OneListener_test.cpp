/*
 * Pins down what a callback list does when its own handlers change it during a walk. Recorder's
 * handlers write a name into a shared journal and then add, remove or throw on the list that is
 * calling them. A removal empties the slot in place, so later indexes stay put, and an outermost
 * walk that ends normally compacts the slots. Additions land behind the end of the running walk
 * and wait for the next one. Handlers are matched by object and method, callables by the token
 * that Add returns.
 */
#include "core/OneListener.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Records its calls into a shared journal; its handlers change the list they are called from.
struct Recorder {
    std::string name;
    std::vector<std::string>* journal = nullptr;
    core::OneListener<>* list = nullptr;
    Recorder* other = nullptr;

    void Note() { journal->push_back(name); }
    void NoteAndRemoveSelf() {
        Note();
        // The pair given here must match the registered one exactly; naming another method of the
        // same object would leave this handler in the list.
        list->Remove(this, &Recorder::NoteAndRemoveSelf);
    }
    void NoteAndRemoveOther() {
        Note();
        list->Remove(other, &Recorder::Note);
    }
    void NoteAndAddOther() {
        Note();
        list->Add(other, &Recorder::Note);
    }
    void NoteAndReAddSelf() {
        Note();
        list->Add(this, &Recorder::NoteAndReAddSelf);
    }
    void NoteAndThrow() {
        Note();
        throw std::runtime_error("handler failed");
    }
};

class OneListenerDuringInvocation : public ::testing::Test {
protected:
    // The returned reference holds only while at most eight recorders are made. A ninth would
    // reallocate the vector and leave the list and the `other` pointers aimed at freed memory.
    Recorder& Make(const std::string& name) {
        recorders.push_back(Recorder{name, &journal, &list, nullptr});
        return recorders.back();
    }
    // Iterating the list yields emptied slots too, while Count covers live handlers only, so the
    // two together show whether compaction has happened.
    int EmptySlots() const {
        int empty = 0;
        for (const auto& slot : list) empty += slot.Empty() ? 1 : 0;
        return empty;
    }

    core::OneListener<> list;
    std::vector<std::string> journal;
    std::vector<Recorder> recorders = [] {
        std::vector<Recorder> r;
        r.reserve(8);  // handlers keep pointers to each other
        return r;
    }();
};

TEST_F(OneListenerDuringInvocation, AHandlerThatRemovesItselfDoesNotSkipTheNextOne) {
    Recorder& a = Make("a");
    Recorder& b = Make("b");
    list.Add(&a, &Recorder::NoteAndRemoveSelf);
    list.Add(&b, &Recorder::Note);

    list.Invoke();
    list.Invoke();

    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "b"}));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(EmptySlots(), 0);  // compacted after the walk that found the empty slot
}

TEST_F(OneListenerDuringInvocation, AHandlerAddedDuringAWalkRunsFromTheNextOne) {
    Recorder& a = Make("a");
    Recorder& b = Make("b");
    a.other = &b;
    list.Add(&a, &Recorder::NoteAndAddOther);

    list.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
    journal.clear();
    // a adds b again, which moves b to the end, past this walk: re-adding is not running twice.
    list.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
    journal.clear();
    // With a gone nothing moves b to the end any more, so b finally gets its turn in the next
    // walk.
    list.Remove(&a, &Recorder::NoteAndAddOther);
    list.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"b"}));
}

TEST_F(OneListenerDuringInvocation, AHandlerRemovedBeforeItsTurnDoesNotRun) {
    Recorder& a = Make("a");
    Recorder& b = Make("b");
    Recorder& c = Make("c");
    a.other = &b;
    list.Add(&a, &Recorder::NoteAndRemoveOther);
    list.Add(&b, &Recorder::Note);
    list.Add(&c, &Recorder::Note);

    list.Invoke();

    // a empties b's slot at index 1 before the walk gets there, and c still runs because it keeps
    // index 2.
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "c"}));
    EXPECT_FALSE(list.Contains(&b, &Recorder::Note));
}

TEST_F(OneListenerDuringInvocation, ReAddingItselfMovesItToTheEndWithoutRunningTwice) {
    Recorder& a = Make("a");
    Recorder& b = Make("b");
    list.Add(&a, &Recorder::NoteAndReAddSelf);
    list.Add(&b, &Recorder::Note);

    list.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
    journal.clear();
    list.Invoke();
    // The first walk emptied a's slot at the front and appended a new one behind b, hence the
    // reversed order now. The count stays 2 because adding again replaces the old registration.
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(list.Count(), 2);
}

TEST_F(OneListenerDuringInvocation, AnExceptionStopsTheWalkAndKeepsTheEmptySlots) {
    Recorder& a = Make("a");
    Recorder& b = Make("b");
    Recorder& c = Make("c");
    Recorder& d = Make("d");
    a.other = &d;
    list.Add(&a, &Recorder::NoteAndRemoveOther);
    list.Add(&b, &Recorder::NoteAndThrow);
    list.Add(&c, &Recorder::Note);
    list.Add(&d, &Recorder::Note);

    // a empties d's slot at index 3, then b throws at index 1, so c is never reached. Four slots
    // remain, three of them live.
    EXPECT_THROW(list.Invoke(), std::runtime_error);

    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(EmptySlots(), 1);  // d's slot: not compacted by the walk that failed
}

TEST_F(OneListenerDuringInvocation, RemoveAllFromAHandlerStopsTheOthers) {
    list.Add([this] {
        journal.push_back("first");
        list.RemoveAll();
    });
    list.Add([this] { journal.push_back("second"); });

    list.Invoke();
    list.Invoke();

    EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
    EXPECT_EQ(list.Count(), 0);
    // Equal iterators prove that the slots themselves are gone; a count of 0 would also hold for a
    // list of emptied slots.
    EXPECT_EQ(list.begin(), list.end());
}

TEST_F(OneListenerDuringInvocation, ANestedInvocationDoesNotMoveSlotsUnderTheOuterWalk) {
    bool nested = false;
    const auto first = list.Add([&] { journal.push_back("x"); });
    list.Add([&] {
        journal.push_back("a");
        // The inner walk calls this same handler again, and without the flag it would nest without
        // end.
        if (nested) return;
        nested = true;
        // x has already run at index 0, so its slot becomes empty behind the outer walk's
        // position.
        list.Remove(first);
        list.Invoke();
    });
    list.Add([&] { journal.push_back("c"); });
    list.Add([&] { journal.push_back("d"); });

    list.Invoke();

    // The inner walk must not delete x's empty slot: that would shift c under the outer walk,
    // which is at index 1, and c would be skipped.
    EXPECT_EQ(journal, (std::vector<std::string>{"x", "a", "a", "c", "d", "c", "d"}));
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(EmptySlots(), 0);  // the outer walk compacted
}

TEST(OneListenerRegistration, AddingTheSameHandlerTwiceKeepsOneRegistration) {
    std::vector<std::string> journal;
    core::OneListener<> list;
    Recorder a{"a", &journal, &list, nullptr};

    list.Add(&a, &Recorder::Note);
    list.Add(&a, &Recorder::Note);
    list.Invoke();

    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
}

TEST(OneListenerRegistration, RemovingLeavesAnEmptySlotUntilTheNextInvocation) {
    std::vector<std::string> journal;
    core::OneListener<> list;
    Recorder a{"a", &journal, &list, nullptr};
    Recorder b{"b", &journal, &list, nullptr};
    list.Add(&a, &Recorder::Note);
    list.Add(&b, &Recorder::Note);

    list.Remove(&a, &Recorder::Note);
    list.Remove(&a, &Recorder::Note);  // not registered any more: nothing

    std::vector<bool> empty;
    for (const auto& slot : list) empty.push_back(slot.Empty());
    // a's slot is still there at index 0, only emptied, and b has not moved up from index 1.
    EXPECT_EQ(empty, (std::vector<bool>{true, false}));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_TRUE(list.Contains(&b, &Recorder::Note));
    EXPECT_FALSE(list.Contains(&a, &Recorder::Note));
}

TEST(OneListenerRegistration, HandlersAreIdentifiedByObjectAndMethod) {
    std::vector<std::string> journal;
    core::OneListener<> list;
    Recorder a{"a", &journal, &list, nullptr};
    Recorder b{"b", &journal, &list, nullptr};
    list.Add(&a, &Recorder::Note);
    list.Add(&b, &Recorder::Note);
    list.Add(&a, &Recorder::NoteAndThrow);

    // Two near misses surround this removal: the same object with another method, and another
    // object. A match on the object alone would take out a's Note as well.
    list.Remove(&a, &Recorder::NoteAndThrow);

    EXPECT_TRUE(list.Contains(&a, &Recorder::Note));
    EXPECT_TRUE(list.Contains(&b, &Recorder::Note));
    EXPECT_EQ(list.Count(), 2);
}

TEST(OneListenerRegistration, CallablesAreRemovedByTheirToken) {
    core::OneListener<int> list;
    int sum = 0;
    const auto first = list.Add([&](int v) { sum += v; });
    const auto second = list.Add([&](int v) { sum += 10 * v; });

    list.Remove(first);
    list.Invoke(2);

    // With the value 2 the first callable would add 2 and the second adds 20, so a sum of 22 would
    // mean the removed one still ran.
    EXPECT_EQ(sum, 20);
    EXPECT_FALSE(list.Contains(first));
    EXPECT_TRUE(list.Contains(second));
}

TEST(OneListenerInvocation, PassesEveryValueToEveryCallback) {
    core::OneListener<int, std::string, double, char> list;
    std::vector<std::string> seen;
    list.Add([&](int i, std::string s, double d, char c) {
        // The cast to int keeps the text short: std::to_string on the double 2.0 would give
        // 2.000000 instead of 2.
        seen.push_back(std::to_string(i) + s + std::to_string(static_cast<int>(d)) + c);
    });
    list.Add([&](int i, std::string s, double, char) { seen.push_back(s + std::to_string(i)); });

    list.Invoke(1, "x", 2.0, 'z');

    EXPECT_EQ(seen, (std::vector<std::string>{"1x2z", "x1"}));
}

TEST(OneListenerEventHandle, AddsAndRemovesOnTheOwnersList) {
    core::OneListener<> list;
    core::OneListenerEvent<> handle(list);
    int calls = 0;
    const auto token = handle.Add([&] { ++calls; });

    list.Invoke();
    // The callback was added through the handle but is called through the list, so both must work
    // on the same slots; a handle with its own copy would leave calls at 0.
    handle.Remove(token);
    list.Invoke();

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(handle.Count(), 0);
}

}  // namespace
