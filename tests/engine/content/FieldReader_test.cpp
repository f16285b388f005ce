/*
 * Reads JSON text into plain structs through a field reader and checks the values, or the file,
 * path and problem of the error. ReadSample opens the reader on the whole text, hands nested
 * objects to ReadSlot, and ends with a check for keys that nobody read. Good and faulty texts take
 * the same route, so the error cases test the code that the value cases use. An absent field keeps
 * the struct's initial value unless it is read with Require.
 */
#include "engine/content/FieldReader.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"

namespace paint {

// Named through EnumNames: only declared values pass.
enum class Color { Red = 0, Green = 1, Blue = 2 };
inline constexpr std::array kColors = {Color::Red, Color::Green, Color::Blue};
inline std::string_view ColorName(Color color) {
    switch (color) {
        case Color::Red:
            return "Red";
        case Color::Green:
            return "Green";
        case Color::Blue:
            return "Blue";
    }
    // Reached when the value is none of the declared colours, as a cast from a number can produce;
    // the name is then empty.
    return {};
}
// The parameter has no name because its value is not used: its type selects this overload.
// Standing in the namespace of Color lets an unqualified call with a Color find it through
// argument-dependent lookup.
inline engine::EnumNameList<Color> EnumNames(Color) {
    return {"Color", kColors, &ColorName};
}

// Without names: read by number only.
enum class Shape { Ball = 0, Box = 1 };

}  // namespace paint

namespace {

using engine::FieldReader;
using engine::Json;
using paint::Color;
using paint::Shape;

struct Slot {
    int price = 0;
    Color color = Color::Red;
    std::vector<float> weights;
};

// The initial values are the defaults that the tests rely on; speed starts at 1, so a field left
// alone can be told from one that was set to zero.
struct Sample {
    int count = 0;
    float speed = 1.f;
    std::vector<int> numbers;
    glm::vec3 position{0.f};
    Color color = Color::Red;
    Shape shape = Shape::Ball;
    Slot main;
    std::vector<Slot> slots;
};

// Serves both the single record main and the items of slots. It need not check for leftover keys
// itself: the case with the key colour shows that a stray key inside a slot is still reported.
void ReadSlot(FieldReader& reader, Slot& slot) {
    reader.Require("price", slot.price);
    reader.Read("color", slot.color);
    reader.Read("weights", slot.weights);
}

Sample ReadSample(const std::string& text) {
    const Json json = Json::parse(text);
    FieldReader reader(json, "sample.json");
    Sample sample;
    // The first error ends the read, so with several faults the order of these calls would decide
    // which one is named. The failing cases below hold one fault each for that reason.
    reader.Require("count", sample.count);
    reader.Read("speed", sample.speed);
    reader.Read("numbers", sample.numbers);
    reader.Read("position", sample.position);
    reader.Read("color", sample.color);
    reader.Read("shape", sample.shape);
    reader.Read("main", sample.main, ReadSlot);
    reader.Read("slots", sample.slots, ReadSlot);
    // Has to come after the reads, since a key that has not been read by now counts as unknown.
    reader.CheckAllRead();
    return sample;
}

// Runs `read`, which must fail with a ContentError in sample.json at the case's path and problem.
template <class Read, class Case>
void ExpectContentError(Read read, const Case& test) {
    // Works with any case type that has json, path and problem, which lets two tests with
    // different structs share it. A missing error is recorded without leaving the loop, so the
    // remaining cases still run.
    try {
        read();
        ADD_FAILURE() << "no error for " << test.json;
    } catch (const engine::ContentError& error) {
        EXPECT_EQ(error.File(), "sample.json");
        EXPECT_EQ(error.Path(), test.path) << test.json;
        EXPECT_EQ(error.Problem(), test.problem) << test.json;
    }
}

TEST(AFieldReader, ReadsValuesEnumsByNameOrNumberAndNestedRecords) {
    const Sample sample = ReadSample(R"({
        "count": 3, "numbers": [4, 5], "position": [1, 2, 3], "color": 2, "shape": 1,
        "main": {"price": 7, "color": "Green"},
        "slots": [{"price": 1}, {"price": 2, "weights": [0.5, 1]}]})");
    EXPECT_EQ(sample.count, 3);
    EXPECT_EQ(sample.speed, 1.f) << "an absent field keeps its default";
    EXPECT_EQ(sample.numbers, (std::vector<int>{4, 5}));
    EXPECT_EQ(sample.position, glm::vec3(1, 2, 3));
    // The text gives this colour as the number 2, while main gives its colour by name; both forms
    // must lead to an enum value.
    EXPECT_EQ(sample.color, Color::Blue);
    EXPECT_EQ(sample.shape, Shape::Box);
    EXPECT_EQ(sample.main.price, 7);
    EXPECT_EQ(sample.main.color, Color::Green);
    ASSERT_EQ(sample.slots.size(), 2u);
    EXPECT_EQ(sample.slots[0].color, Color::Red) << "a record's absent field keeps its default";
    EXPECT_EQ(sample.slots[1].weights, (std::vector<float>{0.5f, 1.f}));
}

TEST(AFieldReader, NamesTheJsonPointerOfTheFaultyValueAndWhatIsWrong) {
    struct Case {
        const char* json;
        const char* path;
        const char* problem;
    };
    // The range cases sit just past what the field can hold: 2147483648 is one above the largest
    // 32-bit int, and 1e39 fits a double but not a float, which ends near 3.4e38. In the last case
    // the pointer escapes the key, with ~1 for the slash and ~0 for the tilde, while the problem
    // text shows the key as written.
    const Case cases[] = {
        {R"({})", "/count", "required field is missing"},
        {R"({"count": 1.5})", "/count", "expected an integer, found a number with a fraction"},
        {R"({"count": 2147483648})", "/count", "integer 2147483648 is out of range"},
        {R"({"count": 1, "speed": 1e39})", "/speed", "number 1e+39 is out of range"},
        {R"({"count": 1, "numbers": [1, 2, "3"]})", "/numbers/2", "expected an integer, found a string"},
        {R"({"count": 1, "position": [1, 2]})", "/position", "expected an array of 3 numbers, found 2 items"},
        {R"({"count": 1, "position": [1, null, 3]})", "/position/1", "expected a number, found null"},
        {R"({"count": 1, "color": "Purple"})", "/color",
         "unknown Color \"Purple\" (expected one of Red, Green, Blue)"},
        {R"({"count": 1, "color": 7})", "/color", "unknown Color value 7"},
        {R"({"count": 1, "color": true})", "/color", "expected a Color name or number, found a boolean"},
        {R"({"count": 1, "shape": "Box"})", "/shape", "expected an integer, found a string"},
        {R"({"count": 1, "main": {"color": "Red"}})", "/main/price", "required field is missing"},
        {R"({"count": 1, "main": []})", "/main", "expected an object, found an array"},
        {R"({"count": 1, "slots": {}})", "/slots", "expected an array, found an object"},
        {R"({"count": 1, "slots": [{"price": 1}, 3]})", "/slots/1", "expected an object, found an integer"},
        {R"({"count": 1, "slots": [{"price": 1}, {"price": 2, "colour": "Red"}]})", "/slots/1/colour",
         "unknown field \"colour\""},
        {R"({"count": 1, "slots": [{"price": 1, "weights": [0.5, "x"]}]})", "/slots/0/weights/1",
         "expected a number, found a string"},
        {R"({"count": 1, "a/b~c": 1})", "/a~1b~0c", "unknown field \"a/b~c\""},
    };
    for (const Case& test : cases) ExpectContentError([&] { ReadSample(test.json); }, test);
}

// A reference or asset that play needs is checked at load: left out or null, it is an error that
// names its field, before anything tries to resolve it.
TEST(AFieldReader, FailsOnARequiredReferenceOrAssetThatIsAbsentOrNull) {
    struct Case {
        const char* json;
        bool asset;
        const char* path;
        const char* problem;
    };
    const Case cases[] = {
        {R"({})", false, "/target", "a required reference is missing"},
        {R"({"target": null})", false, "/target", "a required reference is missing"},
        {R"({})", true, "/target", "a required asset is missing"},
        {R"({"target": null})", true, "/target", "a required asset is missing"},
    };
    for (const Case& test : cases) {
        const Json fields = Json::parse(test.json);
        // Given just the fields and a file name, with no objects or asset store to look in, so the
        // expected error must come from the check for absence. It is built outside the callback,
        // so that a failure in building it is not taken for the expected one.
        FieldReader reader(fields, "sample.json");
        engine::GameObject* object = nullptr;
        std::shared_ptr<Slot> record;
        ExpectContentError(
            [&] { test.asset ? reader.RequireAsset("target", record) : reader.RequireRef("target", object); },
            test);
    }
}

}  // namespace
