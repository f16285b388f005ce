#include "engine/prefs/SaveCopies.h"

#include <gtest/gtest.h>

namespace {

using engine::ChooseNewerCopy;
using engine::NewerCopy;
using engine::SaveCopy;

struct Choice {
    std::optional<SaveCopy> local;
    std::optional<SaveCopy> database;
    NewerCopy expected;
};

TEST(TheStartContinuesFromTheNewerOfTheTwoBrowserCopies, ByTheirSequenceNumbers) {
    const Choice cases[] = {
        {std::nullopt, std::nullopt, NewerCopy::None},
        {SaveCopy{4, "a"}, std::nullopt, NewerCopy::Primary},
        {std::nullopt, SaveCopy{4, "b"}, NewerCopy::Secondary},
        // The browser was killed before local storage reached the disk: the database is ahead.
        {SaveCopy{11, "a"}, SaveCopy{12, "b"}, NewerCopy::Secondary},
        // The database's last transaction did not complete: local storage is ahead.
        {SaveCopy{12, "a"}, SaveCopy{11, "b"}, NewerCopy::Primary},
        // Local storage's text landed but not its number: the tie keeps its newer text.
        {SaveCopy{7, "a"}, SaveCopy{7, "b"}, NewerCopy::Primary},
        // A save from before the copies were numbered reads as 0 and loses to any numbered copy.
        {SaveCopy{0, "a"}, SaveCopy{1, "b"}, NewerCopy::Secondary},
    };
    for (const Choice& choice : cases) {
        EXPECT_EQ(ChooseNewerCopy(choice.local, choice.database), choice.expected)
            << (choice.local ? std::to_string(choice.local->sequence) : "-") << " vs "
            << (choice.database ? std::to_string(choice.database->sequence) : "-");
    }
}

TEST(ASavedSequenceNumberThatDoesNotReadCountsAsZero, WhateverItHolds) {
    EXPECT_EQ(engine::ParseSequence("42"), 42U);
    EXPECT_EQ(engine::ParseSequence("18446744073709551615"), 18446744073709551615ULL);
    for (const char* text : {"", "-3", "12x", " 5", "1e3", "18446744073709551616"}) {
        EXPECT_EQ(engine::ParseSequence(text), 0U) << text;
    }
}

}  // namespace
