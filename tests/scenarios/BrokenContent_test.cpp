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

const char* const kHotelScene = "scenes/Hotel1.json";

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::trunc) << text;
}

// Where the LevelView sits in the hotel scene.
struct LevelViewAt {
    size_t object;
    size_t component;

    std::string ComponentsPath() const { return "/objects/" + std::to_string(object) + "/components"; }
    std::string ComponentPath() const { return ComponentsPath() + "/" + std::to_string(component); }
};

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
    edit(scene[engine::Json::json_pointer(at.ComponentPath())]);
    WriteText(file, scene.dump(2));
    return std::string(kHotelScene) + ": " + at.ComponentPath();
}

struct Breakage {
    std::string name;
    // Breaks one thing in a copy of the content; returns the "file: path" that a report must name.
    std::function<std::string(const fs::path& content)> apply;
};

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
             scene[engine::Json::json_pointer(at.ComponentsPath())].erase(at.component);
             WriteText(file, scene.dump(2));
             return std::string(kHotelScene) + ": /objects";
         }},
        {"MalformedGameConfig",
         [](const fs::path& content) {
             const fs::path file = content / "resources" / "GameConfig.json";
             std::string text = ReadText(file);
             text.insert(text.find('{') + 1, ",");
             WriteText(file, text);
             return std::string("resources/GameConfig.json: /");
         }},
    };
}

class BrokenContent : public testing::TestWithParam<Breakage> {
protected:
    void SetUp() override {
        fs::copy(HOTEL_CONTENT_DIR, _content.Path(), fs::copy_options::recursive);
        _where = GetParam().apply(_content.Path());
    }

    TempDir _content{"hotel-content"};
    std::string _where;  // "file: path" of the fault
};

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
    EXPECT_LT(run.exitCode, 128) << "ended by a signal\n" << run.err;
    EXPECT_EQ(Count(run.err, _where), 1u) << "expected once: " << _where << "\nstderr:\n" << run.err;
}

TEST_P(BrokenContent, IsListedOnceByValidateWithFileAndPath) {
    const ProcessResult run = RunProcess(HOTEL_BINARY, {"validate", _content.Path()});
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    const std::string report = run.out + run.err;
    EXPECT_EQ(Count(report, _where), 1u) << "expected once: " << _where << "\nreport:\n" << report;
}

INSTANTIATE_TEST_SUITE_P(OneFaultEach, BrokenContent, testing::ValuesIn(Breakages()),
                         [](const testing::TestParamInfo<Breakage>& info) { return info.param.name; });

// The control for the cases above: the copy itself, unbroken, is valid.
TEST(AnUnchangedCopyOfTheContent, Validates) {
    TempDir content("hotel-content");
    fs::copy(HOTEL_CONTENT_DIR, content.Path(), fs::copy_options::recursive);
    const ProcessResult run = RunProcess(HOTEL_BINARY, {"validate", content.Path()});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
}

}  // namespace
}  // namespace scenarios
