/*
 * Runs the game's validate command on deliberately damaged hotel scenes and checks what it prints.
 * A table pairs one edit of the parsed scene with the one report line that edit must cause. For
 * each row the test copies the content, applies the edit through the two lookup helpers, writes
 * the scene back and starts the game as a separate process. The rows share no files, so they can
 * run in any order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "scenarios/Scenario.h"
#include "support/Process.h"
#include "support/TempDir.h"

// Rules of a hotel that loading alone does not catch, each broken once in a copy of the shipped
// content: `hotel validate` names the object and the problem, once, and fails.
namespace scenarios {
namespace {

namespace fs = std::filesystem;

const char* const kHotelScene = "scenes/Hotel1.json";

// The object at a path of names ("Level/Toilet0/Line") in a scene.
engine::Json& Object(engine::Json& scene, const std::string& path) {
    // Goes down one level per name: for "Level/Toilet0/Line" it searches the top objects, then
    // Level's children, then Toilet0's. The path needs at least one name, and among siblings with
    // the same name the last one wins.
    engine::Json* objects = &scene.at("objects");
    engine::Json* found = nullptr;
    std::stringstream names(path);
    for (std::string name; std::getline(names, name, '/');) {
        found = nullptr;
        for (engine::Json& object : *objects) {
            if (object.at("name") == name) found = &object;
        }
        // A renamed object in the shipped scene stops the test here, rather than leaving the scene
        // unbroken and the missing report hard to explain.
        if (found == nullptr) throw std::runtime_error("no object " + path + " in the hotel scene");
        // Gives the next step a list to search even under a leaf, so a wrong path ends in the
        // error above. The target itself also gains an empty list, which is saved with the scene.
        if (!found->contains("children")) (*found)["children"] = engine::Json::array();
        objects = &(*found)["children"];
    }
    return *found;
}

// Returns the first component of the type as a reference into the scene, so that edits made
// through it reach the file written later.
engine::Json& Component(engine::Json& object, const std::string& type) {
    for (engine::Json& component : object.at("components")) {
        if (component.at("type") == type) return component;
    }
    throw std::runtime_error("no " + type + " on " + object.dump());
}

struct Rule {
    std::string name;
    std::function<void(engine::Json& scene)> breakIt;
    std::string report;  // "object path: problem", after the file name
};

// GoogleTest finds this by its name and the namespace of Rule, and shows the rule's name in
// failures instead of the raw bytes of the struct.
void PrintTo(const Rule& rule, std::ostream* out) {
    *out << rule.name;
}

std::vector<Rule> Rules() {
    return {
        {"ToiletWithoutCabins",
         [](engine::Json& scene) {
             Component(Object(scene, "Level/Toilet0"), "ToiletView")["_items"] = engine::Json::array();
         },
         "Level/Toilet0: the toilet has no cabins"},
        {"ToiletWithoutLine",
         [](engine::Json& scene) { Component(Object(scene, "Level/Toilet0"), "ToiletView").erase("_line"); },
         "Level/Toilet0: the toilet has no waiting line (_line)"},
        {"LineWithoutPoints",
         [](engine::Json& scene) { Object(scene, "Level/Toilet0/Line").erase("children"); },
         "Level/Toilet0/Line: the route has no points"},
        {"SeatAgainstAPartition",
         [](engine::Json& scene) {
             // The seat is moved, yet the problem is reported on the cabin that owns it.
             Object(scene, "Level/Toilet0/Furniture/Cabin0/Seat")["transform"]["position"][0] = 0.6;
         },
         "Level/Toilet0/Furniture/Cabin0: the cabin's _customerPosition does not stand on the walkable "
         "floor"},
        {"CabinOutsideTheHotel",
         [](engine::Json& scene) {
             Object(scene, "Level/Toilet0/Furniture/Cabin0")["transform"]["position"][2] = -12.0;
         },
         "Level/Toilet0/Furniture/Cabin0: the cabin's zone does not stand on the walkable floor"},
        {"CabinOutOfReachOfThePaperShelf",
         [](engine::Json& scene) {
             // The same move as in the rule before: one break can cause several reports, and each
             // rule looks for its own line only.
             Object(scene, "Level/Toilet0/Furniture/Cabin0")["transform"]["position"][2] = -12.0;
         },
         "Level/Utility/PaperShelf: no path on the walkable floor from the ToiletPaper shelf "
         "Level/Utility/PaperShelf to the zone Level/Toilet0/Furniture/Cabin0, so a member of staff would be "
         "stranded"},
        {"CleanerOfAMissingArea",
         [](engine::Json& scene) {
             // Takes out Area3 as well as Area2, looking the list up afresh each time. An area
             // that is not found is passed over without an error, unlike in Object.
             for (const char* number : {"3", "2"}) {
                 engine::Json& level = Object(scene, "Level");
                 auto& children = level.at("children");
                 for (size_t i = 0; i < children.size(); ++i) {
                     if (children[i].at("name") == std::string("Area") + number) {
                         children.erase(children.begin() + static_cast<std::ptrdiff_t>(i));
                         // Erasing shifts the later children down, so the search stops at once.
                         break;
                     }
                 }
             }
         },
         "Level/Cleaner1: the cleaner's area 2 is not an area of this hotel, so it could never be bought"},
        {"LoaderHomeOffTheFloor",
         [](engine::Json& scene) { Object(scene, "Level/Loader0/Unit")["transform"]["position"][2] = -30.0; },
         "Level/Loader0: no path on the walkable floor from the home spot of Level/Loader0 to the shelf "
         "Level/Utility/PaperShelf, so a member of staff would be stranded"},
    };
}

class HotelRules : public testing::TestWithParam<Rule> {};

TEST_P(HotelRules, AreReportedOnceByValidate) {
    testsupport::TempDir content("hotel-content");
    fs::copy(HOTEL_CONTENT_DIR, content.Path(), fs::copy_options::recursive);
    const fs::path file = fs::path(content.Path()) / kHotelScene;
    engine::Json scene = ReadJsonFile(file);
    GetParam().breakIt(scene);
    // The stream is a temporary that closes at the end of this statement, so the whole scene is on
    // disk before the game starts.
    std::ofstream(file, std::ios::trunc) << scene.dump(1);

    const testsupport::ProcessResult run =
        testsupport::RunProcess(HOTEL_BINARY, {"validate", content.Path()});
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    // Both streams are searched, so it does not matter which one carries the problem.
    const std::string report = run.out + run.err;
    const std::string expected = std::string(kHotelScene) + ": " + GetParam().report;
    size_t count = 0;
    // Counts every occurrence, moving on one character after each hit. Other problems may be
    // printed too, but this line missing or printed twice fails the test.
    for (size_t at = report.find(expected); at != std::string::npos; at = report.find(expected, at + 1))
        ++count;
    EXPECT_EQ(count, 1u) << "expected once: " << expected << "\nreport:\n" << report;
}

// The rule names become part of the test names, so each must be unique and made of letters, digits
// or underscores. Building the table only stores the edits; they run inside the test.
INSTANTIATE_TEST_SUITE_P(OneBrokenEach, HotelRules, testing::ValuesIn(Rules()),
                         [](const testing::TestParamInfo<Rule>& info) { return info.param.name; });

}  // namespace
}  // namespace scenarios
