/*
 * Checks that faulty content is refused with a message that names the file and the JSON path of
 * the fault. Each case copies the shipped content to a temporary folder, breaks one thing in the
 * copy and runs the game binary on it as a separate process, judging it by exit code and output.
 * The function that makes a break also returns the text the report must contain, so the fault and
 * its expected location are built together. Shared breakages run against both the game and its
 * validate command; a second table and an unbroken control run use validate alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "scenarios/Scenario.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace scenarios {
namespace {

namespace fs = std::filesystem;
using testsupport::ProcessResult;
using testsupport::RunProcess;
using testsupport::TempDir;

// Relative to the content folder, because it serves both to open the file and as the part before
// the colon in expected reports.
const char* const kHotelScene = "scenes/Hotel1.json";

// A file that cannot be opened gives empty text here, not an error.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The temporary stream is closed at the end of the statement, so the text is on disk before a game
// process is started to read it.
void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::trunc) << text;
}

// Where the LevelView sits in the hotel scene.
struct LevelViewAt {
    // Index into the scene's root "objects" array; `component` is the index in that object's own
    // "components".
    size_t object;
    size_t component;

    // These are JSON pointers, used both to reach into the parsed scene and, word for word, in the
    // expected report.
    std::string ComponentsPath() const { return "/objects/" + std::to_string(object) + "/components"; }
    std::string ComponentPath() const { return ComponentsPath() + "/" + std::to_string(component); }
};

// Looks at root objects only, not at their children, and takes the first match. It throws when
// there is none, so a reshaped hotel scene fails the test instead of leaving the copy unbroken.
LevelViewAt FindLevelView(const engine::Json& scene) {
    const engine::Json& objects = scene.at("objects");
    for (size_t i = 0; i < objects.size(); ++i) {
        const engine::Json& components = objects[i].value("components", engine::Json::array());
        for (size_t j = 0; j < components.size(); ++j) {
            if (components[j].value("type", "") == "LevelView") return {i, j};
        }
    }
    throw std::runtime_error("the shipped hotel scene has no LevelView");
}

// Changes the hotel scene's LevelView component; returns where the fault is, as "file: path".
std::string EditLevelView(const fs::path& content, const std::function<void(engine::Json& component)>& edit) {
    const fs::path file = content / kHotelScene;
    engine::Json scene = ReadJsonFile(file);
    const LevelViewAt at = FindLevelView(scene);
    // The callback gets a reference into `scene`, so its changes are part of what is written
    // below. The location was found beforehand and stays right even if the edit changes the
    // component's type.
    edit(scene[engine::Json::json_pointer(at.ComponentPath())]);
    WriteText(file, scene.dump(2));
    return std::string(kHotelScene) + ": " + at.ComponentPath();
}

// The JSON pointer of the hotel scene's first pool, found by its type.
std::string FirstPool(const engine::Json& json, const std::string& path = "") {
    // Depth-first search: `path` grows by one key or array index per level, since items() gives
    // indices as text for arrays. An empty result means that no pool was found below this value.
    if (json.is_object() && json.value("type", "") == "ComponentPoolFactory") return path;
    if (json.is_object() || json.is_array()) {
        for (const auto& [key, value] : json.items()) {
            std::string found = FirstPool(value, path + "/" + key);
            if (!found.empty()) return found;
        }
    }
    return {};
}

std::string EditFirstPool(const fs::path& content, const std::string& field, const engine::Json& value) {
    const fs::path file = content / kHotelScene;
    engine::Json scene = ReadJsonFile(file);
    const std::string pool = FirstPool(scene);
    if (pool.empty()) throw std::runtime_error("the shipped hotel scene has no pool");
    // Sets the field whether or not the pool already has it, as indexing by pointer creates a
    // missing member.
    scene[engine::Json::json_pointer(pool + "/" + field)] = value;
    WriteText(file, scene.dump(2));
    return std::string(kHotelScene) + ": " + pool + "/" + field;
}

// Adds a root object to the hotel scene, written as text (it may be nested too deep for the JSON
// library's writer); returns its JSON pointer.
std::string AddHotelRoot(const fs::path& content, const std::string& objectText) {
    const fs::path file = content / kHotelScene;
    engine::Json scene = ReadJsonFile(file);
    // The size before the push is the index the new object will get: with three roots it becomes
    // "/objects/3".
    const std::string at = "/objects/" + std::to_string(scene["objects"].size());
    scene["objects"].push_back("@placeholder");
    std::string text = scene.dump(2);
    // The quotes are part of what is replaced, so the text lands as a JSON object and not inside a
    // string.
    text.replace(text.find("\"@placeholder\""), std::string("\"@placeholder\"").size(), objectText);
    WriteText(file, text);
    return at;
}

struct Breakage {
    // Becomes the suffix of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    std::string name;
    // Breaks one thing in a copy of the content; returns the "file: path" that a report must name.
    std::function<std::string(const fs::path& content)> apply;
};

// GoogleTest finds this through the type's namespace and prints the name for a failing parameter,
// where it would otherwise dump the struct's raw bytes.
void PrintTo(const Breakage& breakage, std::ostream* out) {
    *out << breakage.name;
}

std::vector<Breakage> Breakages() {
    return {
        {"MissingReference",
         [](const fs::path& content) {
             return EditLevelView(content,
                                  [](engine::Json& view) { view["_unitSpawnPoint"] = "@Level/Nope"; }) +
                    "/_unitSpawnPoint";
         }},
        {"UnknownComponentType",
         [](const fs::path& content) {
             return EditLevelView(content, [](engine::Json& view) { view["type"] = "NoSuchComponent"; }) +
                    "/type";
         }},
        {"HotelWithoutLevelView",
         [](const fs::path& content) {
             const fs::path file = content / kHotelScene;
             engine::Json scene = ReadJsonFile(file);
             const LevelViewAt at = FindLevelView(scene);
             // Erasing by index takes the element out of the array. With the component gone there
             // is no path to it, so the report is expected at "/objects" as a whole.
             scene[engine::Json::json_pointer(at.ComponentsPath())].erase(at.component);
             WriteText(file, scene.dump(2));
             return std::string(kHotelScene) + ": /objects";
         }},
        {"ObjectsNestedTooDeep",
         [](const fs::path& content) {
             // Deep enough for the loader's limit, within the parser's (DeeplyNestedGameConfig).
             std::string tower;
             for (int i = 0; i < 200; ++i) tower += R"({"name": "Floor", "children": [)";
             tower += R"({"name": "Roof"})";
             for (int i = 0; i < 200; ++i) tower += "]}";
             std::string where = std::string(kHotelScene) + ": " + AddHotelRoot(content, tower);
             // The root added above is level 1 and each "/children/0" goes one level down, so 63
             // of them reach the object at level 64. Its "children" would hold level 65, the first
             // one too many, and that is where the report must point.
             for (int i = 1; i < 64; ++i) where += "/children/0";
             return where + "/children: objects nest more than 64 deep";
         }},
        {"PoolCountOfAHundredMillion",
         [](const fs::path& content) { return EditFirstPool(content, "_count", 100000000); }},
        {"PoolTemplateLinkedOutsideTheResources",
         [](const fs::path& content) {
             WriteText(content / "Outside.json", R"({"type": "Template", "object": {"name": "Outside"}})");
             // A link's target is resolved from the link's own folder: two steps up from
             // resources/templates is the content folder. The file there is a well-formed
             // template, so only its location can be the reason for refusing it.
             fs::create_symlink("../../Outside.json", content / "resources" / "templates" / "Linked.json");
             return EditFirstPool(content, "_template", "templates/Linked") +
                    ": resource path \"templates/Linked\" leads outside the resources folder";
         }},
        {"TemplateWhosePoolCopiesItself",
         [](const fs::path& content) {
             WriteText(content / "resources" / "templates" / "Loop.json",
                       R"({"type": "Template", "object": {"name": "Loop", "components": [
                           {"type": "ComponentPoolFactory", "_template": "templates/Loop", "_count": 1}]}})");
             // The pool in the scene makes the game itself reach the template. The returned
             // pointer is dropped, because the fault is expected in the template's file and not in
             // the scene.
             AddHotelRoot(content, R"({"name": "Loops", "components": [
                 {"type": "ComponentPoolFactory", "_template": "templates/Loop", "_count": 1}]})");
             return std::string("resources/templates/Loop.json: /object");
         }},
        {"MalformedGameConfig",
         [](const fs::path& content) {
             const fs::path file = content / "resources" / "GameConfig.json";
             std::string text = ReadText(file);
             // A comma straight after the opening brace is a syntax error. Nothing inside an
             // unparsed file can be pointed at, hence the bare "/" below.
             text.insert(text.find('{') + 1, ",");
             WriteText(file, text);
             return std::string("resources/GameConfig.json: /");
         }},
        {"DeeplyNestedGameConfig",
         [](const fs::path& content) {
             const fs::path file = content / "resources" / "GameConfig.json";
             std::string text = ReadText(file);
             // The brackets are balanced and the closing comma leads on to the original members,
             // so the depth is the only thing wrong with this text.
             text.insert(text.find('{') + 1,
                         "\"Deep\": " + std::string(100000, '[') + std::string(100000, ']') + ",");
             WriteText(file, text);
             return std::string("resources/GameConfig.json: /");
         }},
    };
}

class BrokenContent : public testing::TestWithParam<Breakage> {
protected:
    // Each test gets its own copy, so breakages cannot add up and the shipped content stays as it
    // is. The break must come after the copy, and it yields the text to look for.
    void SetUp() override {
        fs::copy(HOTEL_CONTENT_DIR, _content.Path(), fs::copy_options::recursive);
        _where = GetParam().apply(_content.Path());
    }

    TempDir _content{"hotel-content"};
    std::string _where;  // "file: path" of the fault
};

// Counts overlapping matches too, as the search resumes one character further on: "aa" is found
// twice in "aaa". Matching by substring lets an expected path be the start of a longer one in the
// report.
size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST_P(BrokenContent, StopsTheGameWithOneMessageNamingFileAndPath) {
    TempDir data;
    const ProcessResult run = RunProcess(
        HOTEL_BINARY, {"--headless", "--frames", "5", "--content", _content.Path(), "--data", data.Path()});
    EXPECT_NE(run.exitCode, 0);
    // A crash also gives a non-zero code, so this bound keeps it from passing as an orderly
    // refusal.
    EXPECT_LT(run.exitCode, 128) << "ended by a signal\n" << run.err;
    // Exactly one: zero means the fault was not located, two or more that it was reported again on
    // the way out.
    EXPECT_EQ(Count(run.err, _where), 1u) << "expected once: " << _where << "\nstderr:\n" << run.err;
}

TEST_P(BrokenContent, IsListedOnceByValidateWithFileAndPath) {
    const ProcessResult run = RunProcess(HOTEL_BINARY, {"validate", _content.Path()});
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    const std::string report = run.out + run.err;
    EXPECT_EQ(Count(report, _where), 1u) << "expected once: " << _where << "\nreport:\n" << report;
}

// Every breakage is run through both TEST_P bodies above; a new entry in Breakages() needs no
// further registration.
INSTANTIATE_TEST_SUITE_P(OneFaultEach, BrokenContent, testing::ValuesIn(Breakages()),
                         [](const testing::TestParamInfo<Breakage>& info) { return info.param.name; });

// Faults only `hotel validate` sees (the game would play on with them, or never opens the file).
TEST(ValidateRefuses, NegativePricesAndDurationsAndRecordsThatLinkOutside) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& content)> apply;
        std::string expected;  // a line of the report
    };
    const fs::path room = fs::path("resources") / "configs" / "hotel1" / "room2.json";
    // Returns a function that is called later, from the loop, so it captures the path, pointer and
    // value by copy.
    const auto editRoom = [room](const std::string& pointer, double value) {
        return [room, pointer, value](const fs::path& content) {
            engine::Json record = ReadJsonFile(content / room);
            record[engine::Json::json_pointer(pointer)] = value;
            WriteText(content / room, record.dump(2));
        };
    };
    const Case cases[] = {
        {"NegativePrice", editRoom("/PricePurchase", -5),
         "resources/configs/hotel1/room2.json: /PricePurchase: a price or a duration cannot be negative, is "
         "-5"},
        {"NegativeDuration", editRoom("/Lvls/0/CleaningTime", -2.5),
         "resources/configs/hotel1/room2.json: /Lvls/0/CleaningTime: a price or a duration cannot be "
         "negative, "
         "is -2.5"},
        {"RecordLinkingOutside",
         [](const fs::path& content) {
             // Deliberately unparsable: if validate followed the link and read this, the complaint
             // about invalid JSON would give it away in the check at the end of the loop.
             WriteText(content / "Outside.json", "{ not even JSON");
             fs::create_symlink("../../../Outside.json",
                                content / "resources" / "configs" / "hotel1" / "stray.json");
         },
         "resources/configs/hotel1/stray.json: /: resource path \"configs/hotel1/stray\" leads outside the "
         "resources folder"},
        {"RecordWithANumberForItsType",
         [](const fs::path& content) {
             // A type that is not a string is expected to be reported as an empty one, not to end
             // the run.
             WriteText(content / "resources" / "configs" / "hotel1" / "odd.json", R"({"type": 5})");
         },
         "resources/configs/hotel1/odd.json: /type: \"\" is not a record type"},
        {"TemplatesCopyingEachOther",
         [](const fs::path& content) {
             // Neither template names itself; the loop only shows once both are followed. The
             // expected line starts the chain at Ping and puts the fault on Pong's pool, the step
             // that closes the circle.
             WriteText(content / "resources" / "templates" / "Ping.json",
                       R"({"type": "Template", "object": {"name": "Ping", "components": [
                           {"type": "ComponentPoolFactory", "_template": "templates/Pong"}]}})");
             WriteText(content / "resources" / "templates" / "Pong.json",
                       R"({"type": "Template", "object": {"name": "Pong", "components": [
                           {"type": "ComponentPoolFactory", "_template": "templates/Ping"}]}})");
         },
         "resources/templates/Pong.json: /object/components/0/_template: the template makes a copy of itself "
         "as "
         "it is built (templates/Ping -> templates/Pong -> templates/Ping)"},
    };
    for (const Case& test : cases) {
        // Names the case in any failure below; as the checks are EXPECTs, the remaining cases
        // still run after one fails.
        SCOPED_TRACE(test.name);
        TempDir content("hotel-content");
        fs::copy(HOTEL_CONTENT_DIR, content.Path(), fs::copy_options::recursive);
        test.apply(content.Path());
        const ProcessResult run = RunProcess(HOTEL_BINARY, {"validate", content.Path()});
        EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
        const std::string report = run.out + run.err;
        EXPECT_EQ(Count(report, test.expected), 1u) << "expected once: " << test.expected << "\n" << report;
        EXPECT_EQ(report.find("not valid JSON"), std::string::npos) << "a file outside was opened\n"
                                                                    << report;
    }
}

// The control for the cases above: the copy itself, unbroken, is valid.
TEST(AnUnchangedCopyOfTheContent, Validates) {
    // Were the shipped content itself at fault, the exit code of 1 expected above would prove
    // nothing about the breakages.
    TempDir content("hotel-content");
    fs::copy(HOTEL_CONTENT_DIR, content.Path(), fs::copy_options::recursive);
    const ProcessResult run = RunProcess(HOTEL_BINARY, {"validate", content.Path()});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
}

}  // namespace
}  // namespace scenarios
