#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "scenarios/Scenario.h"
#include "support/Process.h"
#include "support/TempDir.h"

// The rules that keep the hotels and their areas joined: each hotel's elevator stands in one of
// its areas, each wall between areas names an existing area once, the hotel an elevator leads to is
// one the hotels panel lists, and every listed hotel is in the build. Each is broken once in a copy of the
// shipped content; `hotel validate` names the file, the place and the problem, once, and fails.
namespace scenarios {
namespace {

namespace fs = std::filesystem;

// Drops the child called `name` from a list of scene objects.
void Erase(engine::Json& objects, const std::string& name) {
    for (size_t i = 0; i < objects.size(); ++i) {
        if (objects[i].at("name") == name) {
            objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
    throw std::runtime_error("no object " + name);
}

engine::Json& LevelChildren(engine::Json& scene) {
    return scene.at("objects").at(0).at("children");
}

// The hiding walls of an area, and the HotelWallView of one of them.
engine::Json& HidingWalls(engine::Json& scene, const std::string& area) {
    for (engine::Json& child : LevelChildren(scene)) {
        if (child.at("name") != area) continue;
        for (engine::Json& holder : child.at("children"))
            if (holder.at("name") == "HidingWalls") return holder.at("children");
    }
    throw std::runtime_error("no hiding walls in " + area);
}

engine::Json& HidingWall(engine::Json& scene, const std::string& area, const std::string& wall) {
    for (engine::Json& candidate : HidingWalls(scene, area)) {
        if (candidate.at("name") != wall) continue;
        for (engine::Json& component : candidate.at("components"))
            if (component.at("type") == "HotelWallView") return component;
    }
    throw std::runtime_error("no hiding wall " + area + "/" + wall);
}

struct Rule {
    std::string name;
    std::string file;  // under content/, the file broken
    std::function<void(engine::Json&)> breakIt;
    std::string report;  // the whole line: "file: path: problem"
};

void PrintTo(const Rule& rule, std::ostream* out) {
    *out << rule.name;
}

std::vector<Rule> Rules() {
    return {
        {"ElevatorOfAMissingArea", "resources/configs/hotel2/elevator.json",
         [](engine::Json& record) { record["Area"] = 9; },
         "scenes/Hotel2.json: Level/Elevator: the elevator stands in area 9, which the scene does not have, "
         "so it could never show"},
        {"HotelWithoutAnElevator", "scenes/Hotel1.json",
         [](engine::Json& scene) { Erase(LevelChildren(scene), "Elevator"); },
         "scenes/Hotel1.json: Level: the hotel has no elevator, so it leads to no other hotel"},
        {"SecondElevator", "scenes/Hotel3.json",
         [](engine::Json& scene) {
             engine::Json& children = LevelChildren(scene);
             for (const engine::Json& child : children) {
                 if (child.at("name") != "Elevator") continue;
                 engine::Json copy = child;
                 copy["name"] = "Elevator2";
                 children.push_back(copy);
                 return;
             }
         },
         "scenes/Hotel3.json: Level/Elevator2: a second elevator; a hotel has one, and the game removes "
         "every "
         "one after the first"},
        {"WallTowardsAMissingArea", "scenes/Hotel1.json",
         [](engine::Json& scene) { HidingWall(scene, "Area1", "ToArea2")["_hideOnArea"] = 7; },
         "scenes/Hotel1.json: Level/Area1/HidingWalls/ToArea2: the wall hides on area 7, which the scene "
         "does not "
         "have"},
        {"SecondWallTowardsAnArea", "scenes/Hotel1.json",
         [](engine::Json& scene) {
             engine::Json copy = HidingWalls(scene, "Area1").at(0);
             copy["name"] = "ToArea2Again";
             HidingWalls(scene, "Area1").push_back(copy);
         },
         "scenes/Hotel1.json: Level/Area1/HidingWalls/ToArea2Again: a second wall of its area towards area "
         "2; an "
         "area has one wall towards each neighbour"},
        {"NextHotelNotListed", "resources/GameConfig.json",
         [](engine::Json& config) { config.at("_hotels").erase(2); },
         "resources/GameConfig.json: /_hotels: no hotel with SceneIndex 3 (scenes/Hotel3.json), where the "
         "elevator of scenes/Hotel2.json leads, so the hotels panel could never take the player there"},
        {"ListedHotelNotInTheBuild", "build.json", [](engine::Json& build) { build.at("scenes").erase(3); },
         "resources/GameConfig.json: /_hotels/2/SceneIndex: hotel scene 3 is not in the build (hotels are 1 "
         "to 2)"},
    };
}

class HotelTravelRules : public testing::TestWithParam<Rule> {};

TEST_P(HotelTravelRules, AreReportedOnceByValidate) {
    testsupport::TempDir content("hotel-content");
    fs::copy(HOTEL_CONTENT_DIR, content.Path(), fs::copy_options::recursive);
    const fs::path file = fs::path(content.Path()) / GetParam().file;
    engine::Json json = ReadJsonFile(file);
    GetParam().breakIt(json);
    std::ofstream(file, std::ios::trunc) << json.dump(1);

    const testsupport::ProcessResult run =
        testsupport::RunProcess(HOTEL_BINARY, {"validate", content.Path()});
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    const std::string report = run.out + run.err;
    const std::string& expected = GetParam().report;
    size_t count = 0;
    for (size_t at = report.find(expected); at != std::string::npos; at = report.find(expected, at + 1))
        ++count;
    EXPECT_EQ(count, 1u) << "expected once: " << expected << "\nreport:\n" << report;
}

INSTANTIATE_TEST_SUITE_P(OneBrokenEach, HotelTravelRules, testing::ValuesIn(Rules()),
                         [](const testing::TestParamInfo<Rule>& info) { return info.param.name; });

}  // namespace
}  // namespace scenarios
