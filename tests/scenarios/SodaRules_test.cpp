/*
 * Checks that content validation reports each broken rule exactly once. Rules() supplies the
 * cases, and the test copies the shipped content to a temporary directory, lets the case's breakIt
 * damage the copy, writes the scene back and runs the validate command on it. Child, Level and
 * Component return references into the parsed scene, so a case edits it in place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "scenarios/Scenario.h"
#include "support/Process.h"
#include "support/TempDir.h"

// The rules of a hotel with soda machines, each broken once in a copy of the shipped content (the
// second hotel's): `hotel validate` names the object and the problem, once, and fails.
namespace scenarios {
namespace {

namespace fs = std::filesystem;

// Serves both as the scene's path inside the content copy and as the prefix of the expected report
// line.
const char* const kScene = "scenes/Hotel2.json";

// Searches direct children only. It throws when the name is missing, so a renamed object stops the
// test with a clear message instead of leaving the scene unbroken.
engine::Json& Child(engine::Json& object, const std::string& name) {
    for (engine::Json& child : object.at("children")) {
        if (child.at("name") == name) return child;
    }
    throw std::runtime_error("no object " + name + " in " + object.at("name").get<std::string>());
}

// Takes the scene's first object by position, without checking its name.
engine::Json& Level(engine::Json& scene) {
    return scene.at("objects").at(0);
}

engine::Json& Component(engine::Json& object, const std::string& type) {
    for (engine::Json& component : object.at("components")) {
        if (component.at("type") == type) return component;
    }
    throw std::runtime_error("no " + type + " on " + object.at("name").get<std::string>());
}

struct Rule {
    std::string name;
    // Changes to the scene stay in memory until the test saves them, but a change to another file
    // under content must be written by the function itself. Writing the scene file here would be
    // lost, as the test overwrites it afterwards.
    std::function<void(engine::Json& scene, const fs::path& content)> breakIt;
    std::string report;  // "object path: problem", after the scene's file name
};

// GoogleTest calls this to print the parameter, which gives the rule's name in place of raw bytes.
void PrintTo(const Rule& rule, std::ostream* out) {
    *out << rule.name;
}

std::vector<Rule> Rules() {
    return {
        {"MachineInAnAreaTheHotelHasNot",
         [](engine::Json&, const fs::path& content) {
             const fs::path record = content / "resources" / "configs" / "hotel2" / "soda0.json";
             engine::Json config = ReadJsonFile(record);
             config["Area"] = 9;
             // The temporary stream closes at the end of the statement, so the record is complete
             // on disk before validate reads it.
             std::ofstream(record, std::ios::trunc) << config.dump(1);
         },
         "Level/Soda0: the soda machine stands in area 9, which the scene does not have"},
        {"MachineOnAnotherAreasFloor",
         [](engine::Json&, const fs::path& content) {
             const fs::path record = content / "resources" / "configs" / "hotel2" / "soda0.json";
             engine::Json config = ReadJsonFile(record);
             config["Area"] = 2;
             std::ofstream(record, std::ios::trunc) << config.dump(1);
         },
         "Level/Soda0: the soda machine's record puts it in area 2, but it does not stand on that area's "
         "floor"},
        {"NoShelfForCans",
         [](engine::Json& scene, const fs::path&) {
             engine::Json& items = Component(Child(Level(scene), "Utility"), "UtilityView").at("_items");
             engine::Json kept = engine::Json::array();
             for (const engine::Json& item : items) {
                 if (item != "@Level/Utility/CanShelf") kept.push_back(item);
             }
             // items refers into the scene, so this replaces the list there. Only the utility
             // room's reference goes; the shelf object itself stays.
             items = kept;
         },
         "Level/Soda0: the hotel has soda machines but its utility room has no shelf for SodaCan"},
        {"NoPathFromTheShelfToTheMachine",
         [](engine::Json& scene, const fs::path&) {
             Child(Level(scene), "Soda1")["transform"]["position"] = engine::Json::array({60.0, 0.0, 60.0});
         },
         "Level/Utility/CanShelf: no path on the walkable floor from the SodaCan shelf "
         "Level/Utility/CanShelf to the zone Level/Soda1/Furniture/Slot, so a member of staff would be "
         "stranded"},
    };
}

class SodaRules : public testing::TestWithParam<Rule> {};

TEST_P(SodaRules, AreReportedOnceByValidate) {
    testsupport::TempDir content("hotel-soda-content");
    fs::copy(HOTEL_CONTENT_DIR, content.Path(), fs::copy_options::recursive);
    const fs::path file = fs::path(content.Path()) / kScene;
    engine::Json scene = ReadJsonFile(file);
    GetParam().breakIt(scene, content.Path());
    std::ofstream(file, std::ios::trunc) << scene.dump(1);

    const testsupport::ProcessResult run =
        testsupport::RunProcess(HOTEL_BINARY, {"validate", content.Path()});
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    const std::string report = run.out + run.err;
    const std::string expected = std::string(kScene) + ": " + GetParam().report;
    size_t count = 0;
    // Stepping on by one character finds further copies of the same text: an unreported rule
    // counts 0 and one reported twice counts 2, and both fail.
    for (size_t at = report.find(expected); at != std::string::npos; at = report.find(expected, at + 1))
        ++count;
    EXPECT_EQ(count, 1u) << "expected once: " << expected << "\nreport:\n" << report;
}

// The rule's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(OneBrokenEach, SodaRules, testing::ValuesIn(Rules()),
                         [](const testing::TestParamInfo<Rule>& info) { return info.param.name; });

}  // namespace
}  // namespace scenarios
