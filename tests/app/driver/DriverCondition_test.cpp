/*
 * Parses condition text and evaluates it against a JSON state, first directly through tables of
 * cases and then through the until command of a driver session. The tables use one fixed state,
 * and ErrorOf turns a thrown DriverError into text that can be searched. The until tests run
 * against a fake host whose state changes with its frame, and compare whole replies, so the order
 * of the reply fields matters too.
 */
#include "app/driver/DriverCondition.h"

#include <gtest/gtest.h>

#include <string>

#include "DriverSessionFixture.h"
#include "app/driver/DriverArgs.h"

namespace app {
namespace {

// Holds at least one number, string, boolean, null, array and object, so that the tables can meet
// each kind. The id "7" is a string that looks like a number, on purpose for the places.1.id case.
const engine::Json kState = engine::ParseJson(R"({
    "frame": 812, "time": 13.5, "level": 2, "cash": 250,
    "player": {"position": [1.0, 0.0, 2.5], "state": "PlayerIdleState", "carrying": []},
    "places": [{"id": "Hotel1Room0", "state": "RoomUsedState"}, {"id": "7", "bought": false}],
    "panels": [{"view": "LevelUpHudView", "texts": {"_lvlText": "Level 2"}}],
    "joystick": {"enabled": true, "touched": false}, "owner": null})");

bool Holds(const std::string& condition) {
    return DriverCondition::Parse(condition).Holds(kState);
}

// Covers errors from parsing and from evaluation, since Holds does both. A condition that is
// wrongly accepted yields "no error", which then fails the search for the expected message.
std::string ErrorOf(const std::string& condition) {
    try {
        Holds(condition);
    } catch (const DriverError& error) {
        return error.what();
    }
    return "no error";
}

TEST(DriverConditionsCompareStateFields, MatchTheTable) {
    struct Case {
        const char* condition;
        bool holds;
    };
    // Numbers compare by value, so the integer 250 equals 250.0. All parts joined by && must hold:
    // with cash 250 and level 2, "cash>=100&&level==3" is false, and so is the same pair in
    // reverse order. Spaces around operators and && are optional.
    const Case cases[] = {
        {"cash==250", true},
        {"cash>=250", true},
        {"cash>250", false},
        {"cash<300", true},
        {"cash<=249", false},
        {"cash!=250", false},
        {"cash == 250.0", true},
        {"cash > -1e3", true},
        {"time==13.5", true},
        {"time>13.25", true},
        {"player.state==PlayerIdleState", true},
        {"player.state=='PlayerIdleState'", true},
        {R"(player.state != "PlayerWalkState")", true},
        {"player.state==PlayerWalkState", false},
        {"places.0.state==RoomUsedState", true},
        {"places.1.id==7", true},  // a bare value against a string field is text
        {R"(panels.0.texts._lvlText == "Level 2")", true},
        {R"(panels.0.texts._lvlText == 'say \'hi\'')", false},
        {"joystick.enabled==true", true},
        {"joystick.touched != true", true},
        {"places.1.bought==false", true},
        {"cash >= 100 && level == 2", true},
        {"cash>=100&&level==3", false},
        {"level==3 && cash>=100", false},
        {"  cash>=1 &&  time<14  && player.state==PlayerIdleState ", true},
        // A field that is not filled yet (null) holds no comparison, so until keeps waiting.
        {"owner == 1", false},
        {"owner != 1", false},
        {"owner >= 0 && cash >= 0", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Holds(c.condition), c.holds) << c.condition;
}

TEST(DriverConditionsRejectMalformedText, WithAMessage) {
    struct Case {
        const char* condition;
        const char* error;  // a part of the expected message
    };
    // A quoted value is known to be a string from the text alone, so ordering it is refused here.
    // The bare form, "player.state > a", is in the next table, where the message names the field.
    const Case cases[] = {
        {"", "expected a condition"},
        {"cash", "expected a comparison"},
        {"cash >=", "expected a comparison"},
        {">= 5", "expected a comparison"},
        {"'cash' == 5", "expected a comparison"},
        {"cash = 5", "unknown operator '='"},
        {"cash ! 5", "unknown operator '!'"},
        {"cash === 5", "unknown operator"},
        {"cash >= 5 level == 1", "expected && between comparisons"},
        {"cash >= 5 &&", "expected && between comparisons"},
        {"cash >= 5 & level == 1", "use && to join comparisons"},
        {"player.state == 'Idle", "a quoted string is not closed"},
        {"a..b == 1", "'a..b' is not a field path"},
        {".a == 1", "is not a field path"},
        {"player.state >= 'a'", "compare strings with == or != only"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(ErrorOf(c.condition).find(c.error), std::string::npos)
            << c.condition << " gave: " << ErrorOf(c.condition);
    }
}

TEST(DriverConditionsRejectValuesThatDoNotFitTheField, NamingThePath) {
    struct Case {
        const char* condition;
        const char* error;
    };
    // The field decides how a bare value is read: lots is refused against the number cash, while 7
    // is accepted as text against a string id. A missing index, a word used as an index and a step
    // into a number all give the same "no field" message. In the last case level is 2, so the
    // first comparison is already false, yet the unknown field after it is still reported.
    const Case cases[] = {
        {"nope == 1", "the state has no field 'nope'"},
        {"places.5.id == 1", "the state has no field 'places.5.id'"},
        {"places.x == 1", "the state has no field 'places.x'"},
        {"cash.value == 1", "the state has no field 'cash.value'"},
        {"cash >= lots", "the value for 'cash' must be a number, not 'lots'"},
        {"cash == 'x'", "'cash' is a number, not a string"},
        {"player.state > a", "'player.state' is a string: compare strings with == or != only"},
        {"joystick.enabled == 1", "'joystick.enabled' is a boolean"},
        {"joystick.enabled < true", "'joystick.enabled' is a boolean"},
        {"player == 1", "'player' is an object"},
        {"player.position == 1", "'player.position' is an array"},
        {"level == 3 && nope == 1", "the state has no field 'nope'"},  // every comparison is checked
    };
    for (const Case& c : cases) {
        EXPECT_NE(ErrorOf(c.condition).find(c.error), std::string::npos)
            << c.condition << " gave: " << ErrorOf(c.condition);
    }
}

using UntilRunsFramesUntilTheConditionHolds = DriverSessionFixture;

// A condition that already holds runs no frame at all. The frames in a reply belong to that
// command alone: the last one runs 70 after the earlier 10, which brings the host to frame 80.
TEST_F(UntilRunsFramesUntilTheConditionHolds, CheckingBeforeEachFrame) {
    EXPECT_EQ(session.Execute("until cash>=0"), R"({"ok":true,"frames":0,"met":true})");
    EXPECT_EQ(host.frame, 0);
    EXPECT_EQ(session.Execute("until cash>=100"), R"({"ok":true,"frames":10,"met":true})");
    EXPECT_EQ(host.frame, 10);
    EXPECT_EQ(session.Execute("until cash >= 150 && places.0.state == RoomUsedState max 100"),
              R"({"ok":true,"frames":70,"met":true})");
    EXPECT_EQ(host.frame, 80);
}

// With max 0 the condition is checked and no frame runs. Without a max the limit is 3600, so the
// host ends at 20 + 0 + 3600 = 3620.
TEST_F(UntilRunsFramesUntilTheConditionHolds, AndSaysSoWhenTheMaxRunsOut) {
    EXPECT_EQ(session.Execute("until cash>=1000 max 20"),
              R"({"ok":true,"met":false,"timeout":true,"frames":20})");
    EXPECT_EQ(host.frame, 20);
    EXPECT_EQ(session.Execute("until cash>=1000 max 0"),
              R"({"ok":true,"met":false,"timeout":true,"frames":0})");
    EXPECT_EQ(session.Execute("until cash<0"), R"({"ok":true,"met":false,"timeout":true,"frames":3600})");
    EXPECT_EQ(host.frame, 3620);
}

// The word max sets a limit when it stands at the end with a value after it. In "mode==max"
// nothing follows it, and in the quoted text it lies inside the string, so that command falls back
// to 3600 frames.
TEST_F(UntilRunsFramesUntilTheConditionHolds, AMaxBeforeTheEndIsPartOfTheCondition) {
    host.stateOverride = [](std::int64_t frame) { return engine::Json{{"frame", frame}, {"mode", "max"}}; };
    EXPECT_EQ(session.Execute("until mode==max"), R"({"ok":true,"frames":0,"met":true})");
    EXPECT_EQ(session.Execute("until mode == 'a max 5'"),
              R"({"ok":true,"met":false,"timeout":true,"frames":3600})");
}

TEST_F(UntilRunsFramesUntilTheConditionHolds, AMissingPathIsAnErrorBeforeAnyFrame) {
    EXPECT_EQ(session.Execute("until cash<0 && places.3.state==RoomUsedState"),
              R"({"ok":false,"error":"until: the state has no field 'places.3.state'"})");
    EXPECT_EQ(host.frame, 0);
}

// The field exists for frames 0 to 3. Four checks find it with another value and each lets a frame
// run; the check at frame 4 finds it gone, hence "after 4 frames".
TEST_F(UntilRunsFramesUntilTheConditionHolds, AFieldThatGoesAwayLaterIsAnErrorThatSaysWhen) {
    host.stateOverride = [](std::int64_t frame) {
        engine::Json state = {{"frame", frame}};
        if (frame < 4) state["guest"] = "UnitWalkState";
        return state;
    };
    // The x delimiter is needed because the text contains a parenthesis followed by a quote, which
    // would end a plain raw string.
    EXPECT_EQ(session.Execute("until guest==UnitInRoomState"),
              R"x({"ok":false,"error":"until: the state has no field 'guest' (after 4 frames)"})x");
}

}  // namespace
}  // namespace app
