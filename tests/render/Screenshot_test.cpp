#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include "engine/Json.h"
#include "support/DriverClient.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace render {
namespace {

namespace fs = std::filesystem;
using testsupport::TempDir;

// How to start a program that draws: straight away on the display there is, or inside a virtual
// one from xvfb-run. Nothing when neither is here.
std::optional<std::vector<std::string>> DrawingPrefix() {
    const char* display = std::getenv("DISPLAY");
    if (display != nullptr && *display != '\0') return std::vector<std::string>{};
    for (const char* folder : {"/usr/bin", "/usr/local/bin", "/bin"}) {
        const std::string path = std::string(folder) + "/xvfb-run";
        if (access(path.c_str(), X_OK) == 0)
            return std::vector<std::string>{path, "-a", "-s", "-screen 0 1280x1024x24"};
    }
    return std::nullopt;
}

#define REQUIRE_DISPLAY()                                                          \
    const auto prefix = DrawingPrefix();                                           \
    if (!prefix) GTEST_SKIP() << "no DISPLAY and no xvfb-run: nothing to draw on"; \
    (void)0

testsupport::ProcessResult RunDrawing(const std::vector<std::string>& prefix,
                                      const std::vector<std::string>& args) {
    std::vector<std::string> command = prefix;
    command.push_back(HOTEL_BINARY);
    command.insert(command.end(), args.begin(), args.end());
    const std::string binary = command.front();
    command.erase(command.begin());
    testsupport::ProcessResult result{};
    // Several virtual displays starting at once may pick the same number: try again then.
    for (int attempt = 0; attempt < 3; ++attempt) {
        result = testsupport::RunProcess(binary, command, std::chrono::seconds(90));
        if (result.exitCode == 0 || prefix.empty()) break;
    }
    return result;
}

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // top row first

    static Picture Load(const fs::path& file) {
        Picture picture;
        int channels = 0;
        unsigned char* pixels =
            stbi_load(file.string().c_str(), &picture.width, &picture.height, &channels, 4);
        if (pixels == nullptr) return picture;
        picture.rgba.assign(pixels, pixels + static_cast<size_t>(picture.width) * picture.height * 4);
        stbi_image_free(pixels);
        return picture;
    }

    // Pixels that match, and the box around them (x0, y0 from the top left, x1, y1 inclusive).
    struct Match {
        int count = 0;
        int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    };
    using Test = std::function<bool(int r, int g, int b)>;
    Match Find(const Test& test, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) const {
        if (x1 < 0) x1 = width - 1;
        if (y1 < 0) y1 = height - 1;
        Match match;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
                if (!test(p[0], p[1], p[2])) continue;
                ++match.count;
                match.x0 = std::min(match.x0, x);
                match.y0 = std::min(match.y0, y);
                match.x1 = std::max(match.x1, x);
                match.y1 = std::max(match.y1, y);
            }
        }
        return match;
    }
};

// The colours the fixture paints with, as the renderer shows them lit.
bool WarmFloor(int r, int g, int b) {
    return r > 150 && r > g + 15 && g > b + 15 && b > 60;
}
bool MagentaShirt(int r, int g, int b) {
    return r > 120 && b > 120 && g < 90;
}
bool NavyPanel(int r, int g, int b) {
    return std::abs(r - 26) < 12 && std::abs(g - 38) < 12 && std::abs(b - 115) < 14;
}
bool WhiteInk(int r, int g, int b) {
    return r > 225 && g > 225 && b > 225;
}
// The gameplay panel's own colours: the orange level badge, the green banknotes of the cash box
// and the dark figures of the amount.
bool LevelOrange(int r, int g, int b) {
    return r > 220 && g > 100 && g < 175 && b < 100;
}
bool BanknoteGreen(int r, int g, int b) {
    return g > 150 && r < 130 && b < 140 && g > r + 60;
}
// The first character's red shirt, lit.
bool PlayerRed(int r, int g, int b) {
    return r > 150 && g < 100 && b < 100;
}
bool DarkInk(int r, int g, int b) {
    return r < 110 && g < 110 && b < 140;
}
bool CyanShirt(int r, int g, int b) {
    return r < 90 && g > 120 && b > 120;
}
bool PaleYellow(int r, int g, int b) {
    return r > 240 && g > 240 && b > 170 && b < 210;
}

// A copy of the game's content whose boot scene also shows a floor (under the hotel's own), a
// guest in a magenta shirt and a navy panel across the bottom of the screen with white text, so the
// picture's parts can be told apart by colour (the game's own panel holds the top).
void WriteFixtureContent(const fs::path& folder) {
    fs::copy(HOTEL_CONTENT_DIR, folder, fs::copy_options::recursive);
    const fs::path boot = folder / "scenes" / "Boot.json";
    engine::Json scene;
    {
        std::ifstream in(boot);
        in >> scene;
    }
    scene["objects"].push_back(engine::Json::parse(R"({
        "name": "FixtureFloor", "transform": {"position": [0, -0.15, 0]},
        "components": [{"type": "MeshRenderer", "shape": "Box", "size": [8, 0.2, 8], "color": [0.93, 0.78, 0.58, 1]}]})"));
    scene["objects"].push_back(engine::Json::parse(R"({
        "name": "FixtureGuest", "transform": {"rotation": [0, 180, 0]},
        "components": [{"type": "Figure", "shirt": [1, 0, 1, 1], "height": 2.4}, {"type": "Animator"}]})"));
    // A character preview: a camera far above the hotel films a guest in a cyan shirt into a
    // render target that a raw image above the bottom right corner shows on a pale yellow ground.
    scene["objects"].push_back(engine::Json::parse(R"({
        "name": "FixturePreviewGuest", "transform": {"position": [0, 4000, 0], "rotation": [0, 180, 0]},
        "components": [{"type": "Figure", "shirt": [0, 1, 1, 1]}, {"type": "Animator"}]})"));
    scene["objects"].push_back(engine::Json::parse(R"({
        "name": "FixturePreviewCamera", "transform": {"position": [0, 4001, -3]},
        "components": [{"type": "Camera", "renderTarget": "Preview", "targetSize": [256, 256],
                        "backgroundColor": [1, 1, 0.75, 1], "fieldOfView": 50}]})"));
    scene["objects"].push_back(engine::Json::parse(R"({
        "name": "FixtureCanvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortOrder": 5}],
        "children": [{"name": "Panel",
                      "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0],
                                      "pivot": [0.5, 0], "sizeDelta": [-80, 220], "anchoredPosition": [0, 40]},
                                     {"type": "Image", "color": [0.1, 0.15, 0.45, 1]}],
                      "children": [{"name": "Level",
                                    "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                                    "sizeDelta": [-60, -40], "anchoredPosition": [0, 0]},
                                                   {"type": "Text", "text": "LEVEL 7", "fontSize": 110, "bold": true}]}]},
                     {"name": "Preview",
                      "components": [{"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0],
                                      "sizeDelta": [400, 400], "anchoredPosition": [-240, 500]},
                                     {"type": "RawImage", "texture": "Preview"}]}]})"));
    std::ofstream(boot) << scene.dump(2);
}

class RenderedGame : public ::testing::Test {
protected:
    // Adds objects to the fixture's boot scene.
    void AddToBoot(const std::vector<std::string>& objects) {
        const fs::path boot = fs::path(Content()) / "scenes" / "Boot.json";
        engine::Json scene;
        {
            std::ifstream in(boot);
            in >> scene;
        }
        // The boot scene's own world light goes out: the fixture's lights alone light the world.
        for (engine::Json& object : scene["objects"])
            if (object.value("name", "") == "WorldLight") object["active"] = false;
        for (const std::string& object : objects) scene["objects"].push_back(engine::Json::parse(object));
        std::ofstream(boot) << scene.dump(2);
    }
    // Renders the fixture game at a size and loads the picture.
    Picture Shoot(const std::vector<std::string>& prefix, const std::string& size) {
        const fs::path file = fs::path(_folder.Path()) / ("shot-" + size + ".png");
        // Past the splash screen, which covers everything while the hotel loads.
        const auto result =
            RunDrawing(prefix, {"--screenshot", file.string(), "--frames", "180", "--size", size, "--content",
                                Content(), "--data", _folder.File("data"), "--seed", "1"});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return Picture::Load(file);
    }
    std::string Content() {
        const fs::path content = fs::path(_folder.Path()) / "content";
        if (!fs::exists(content)) WriteFixtureContent(content);
        return content.string();
    }
    TempDir _folder{"hotel-render"};
};

TEST_F(RenderedGame, ShowsTheFloorAFigureAndThePanelText) {
    REQUIRE_DISPLAY();
    const Picture picture = Shoot(*prefix, "540x960");
    ASSERT_EQ(picture.width, 540);
    ASSERT_EQ(picture.height, 960);
    const int area = picture.width * picture.height;

    const auto floor = picture.Find(WarmFloor);
    EXPECT_GT(floor.count, area / 10) << "the floor";
    // The figure stands at the hotel's centre, where the camera starts: the middle of the picture.
    const int w = picture.width, h = picture.height;
    EXPECT_GT(picture.Find(MagentaShirt, w / 3, h / 4, w * 2 / 3, h * 3 / 4).count, 40) << "the figure";

    const auto panel = picture.Find(NavyPanel);
    ASSERT_GT(panel.count, area / 40) << "the panel";
    EXPECT_GT(panel.y0, picture.height * 3 / 4) << "the panel sits at the bottom";
    const auto ink = picture.Find(WhiteInk, panel.x0, panel.y0, panel.x1, panel.y1);
    EXPECT_GT(ink.count, 300) << "the panel's text";
    EXPECT_GT(ink.x1 - ink.x0, (panel.x1 - panel.x0) / 4) << "a whole word, not a speck";
}

TEST_F(RenderedGame, ShowsWhatAPreviewCameraFilmsInARawImage) {
    REQUIRE_DISPLAY();
    const Picture picture = Shoot(*prefix, "540x960");
    ASSERT_EQ(picture.width, 540);
    // The raw image: 400 canvas units (200 pixels here) wide, its centre 120 pixels left of the right
    // edge and 250 above the bottom.
    const auto ground = picture.Find(PaleYellow, 300, 960 - 250 - 120, 539, 960 - 250 + 120);
    EXPECT_GT(ground.count, 200 * 200 / 3) << "the preview's background";
    EXPECT_NEAR((ground.x0 + ground.x1) / 2, 540 - 120, 10);
    EXPECT_NEAR((ground.y0 + ground.y1) / 2, 960 - 250, 10);
    const auto shirt = picture.Find(CyanShirt, ground.x0, ground.y0, ground.x1, ground.y1);
    EXPECT_GT(shirt.count, 200) << "the filmed guest";
}

TEST_F(RenderedGame, IsLitByTheActiveLightsOnly) {
    REQUIRE_DISPLAY();
    // A blue light shines down; a red one, switched off (as the world light is while a character is
    // previewed), must not.
    AddToBoot({R"({"name": "FixtureBlueLight", "transform": {"rotation": [90, 0, 0]},
                   "components": [{"type": "Light", "color": [0.2, 0.4, 1, 1], "ambient": [0.1, 0.2, 0.6, 1]}]})",
               R"({"name": "FixtureRedLight", "active": false, "transform": {"rotation": [90, 0, 0]},
                   "components": [{"type": "Light", "color": [1, 0, 0, 1], "intensity": 3, "ambient": [1, 0, 0, 1]}]})"});
    const Picture picture = Shoot(*prefix, "540x960");
    ASSERT_EQ(picture.width, 540);
    const int area = picture.width * picture.height;
    EXPECT_LT(picture.Find(WarmFloor).count, area / 50) << "the floor still looks warm";
    const auto blueFloor = picture.Find([](int r, int g, int b) { return b > r + 40 && b > g && r < 160; }, 0,
                                        picture.height / 3, picture.width - 1, picture.height * 3 / 4);
    EXPECT_GT(blueFloor.count, area / 6) << "the floor under the blue light";
}

TEST_F(RenderedGame, ShowsWhatALargeBoxHidesOnlyWhereItIsNotInFront) {
    REQUIRE_DISPLAY();
    // A broad cyan slab above the guest; under it an orange tile it covers whole and a blue one that
    // reaches out past its right edge.
    AddToBoot(
        {R"({"name": "FixtureLight", "transform": {"rotation": [90, 0, 0]}, "components": [{"type": "Light"}]})",
         R"({"name": "FixtureSlab", "transform": {"position": [0, 2, 0]},
                   "components": [{"type": "MeshRenderer", "shape": "Box", "size": [6, 0.2, 6], "color": [0.1, 0.9, 0.9, 1]}]})",
         R"({"name": "FixtureCovered", "transform": {"position": [0, 1.6, 0]},
                   "components": [{"type": "MeshRenderer", "shape": "Box", "size": [1, 0.1, 1], "color": [1, 0.5, 0, 1]}]})",
         R"({"name": "FixtureReaching", "transform": {"position": [3.2, 1.6, 0]},
                   "components": [{"type": "MeshRenderer", "shape": "Box", "size": [1, 0.1, 1], "color": [0, 0, 1, 1]}]})"});
    const Picture picture = Shoot(*prefix, "540x960");
    ASSERT_EQ(picture.width, 540);
    // The slab stands over the guest at the picture's middle, clear of the panels.
    const int w = picture.width, h = picture.height;
    const auto slab = picture.Find(CyanShirt, w / 4, h * 2 / 5, w * 3 / 4, h * 5 / 8);
    ASSERT_GT(slab.count, 5000) << "the slab";
    const auto blue = picture.Find([](int r, int g, int b) { return b > 120 && r < 60 && g < 60; }, slab.x0,
                                   slab.y0, w * 7 / 8, slab.y1);
    EXPECT_GT(blue.count, 100) << "the tile that reaches out from under the slab";
    EXPECT_GT(blue.x1, slab.x1) << "beside the slab's right edge";
    EXPECT_EQ(picture
                  .Find([](int r, int g, int b) { return r > 200 && g > 90 && g < 170 && b < 60; },
                        slab.x0 + 4, slab.y0 + 4, slab.x1 - 4, slab.y1 - 4)
                  .count,
              0)
        << "the covered tile shows through the slab";
}

TEST_F(RenderedGame, KeepsThePanelWholeAtOtherWindowSizes) {
    REQUIRE_DISPLAY();
    for (const std::string size : {"1080x1920", "720x960", "400x900"}) {
        const Picture picture = Shoot(*prefix, size);
        ASSERT_GT(picture.width, 0) << size;
        const auto panel = picture.Find(NavyPanel);
        ASSERT_GT(panel.count, picture.width * picture.height / 60) << size;
        EXPECT_GT(panel.x0, 0) << size;
        EXPECT_LT(panel.x1, picture.width - 1) << size;
        EXPECT_LT(panel.y1, picture.height - 1) << size;
        EXPECT_GT(panel.y0, picture.height * 2 / 3) << size;
        const auto ink = picture.Find(WhiteInk, panel.x0, panel.y0, panel.x1, panel.y1);
        EXPECT_GT(ink.count, 100) << size;
        // The text stays inside its panel, away from the edges.
        EXPECT_GT(ink.x0, panel.x0 + 2) << size;
        EXPECT_LT(ink.x1, panel.x1 - 2) << size;
    }
}

// The real game a player starts, once the splash has gone: the hotel's floor and, at the top,
// the gameplay panel with the level in its badge and the cash beside the banknotes, whole at
// every window size.
TEST(AFreshGame, ShowsTheFloorAndTheGameplayPanelsLevelAndCash) {
    REQUIRE_DISPLAY();
    TempDir folder{"hotel-render"};
    for (const std::string size : {"540x960", "1080x1920", "720x960"}) {
        const std::string file = folder.File("fresh-" + size + ".png");
        const auto result = RunDrawing(*prefix, {"--screenshot", file, "--frames", "240", "--size", size,
                                                 "--data", folder.File("data-" + size), "--seed", "1"});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const Picture picture = Picture::Load(file);
        ASSERT_GT(picture.width, 0) << size;
        const int w = picture.width, h = picture.height;
        EXPECT_GT(picture.Find(WarmFloor).count, w * h / 8) << size << ": the floor";
        // The player stands where the camera looks: the middle of the picture.
        EXPECT_GT(picture.Find(PlayerRed, w / 3, h / 4, w * 2 / 3, h * 3 / 4).count, w * h / 4000)
            << size << ": the player";

        const int band = h / 6;  // the panel's strip at the top
        const auto badge = picture.Find(LevelOrange, 0, 0, w / 2, band);
        ASSERT_GT(badge.count, w * w / 200) << size << ": the level badge";
        EXPECT_GT(badge.x0, 0) << size;
        const auto digit = picture.Find(WhiteInk, badge.x0, badge.y0, badge.x1, badge.y1);
        EXPECT_GT(digit.count, w / 10) << size << ": the level number";

        const auto notes = picture.Find(BanknoteGreen, w / 2, 0, w - 1, band);
        ASSERT_GT(notes.count, w / 4) << size << ": the cash icon";
        const auto amount = picture.Find(DarkInk, notes.x1 + 1, notes.y0 - h / 50, w - 1, notes.y1 + h / 50);
        EXPECT_GT(amount.count, w / 10) << size << ": the cash amount";
        EXPECT_LT(amount.x1, w - 2) << size << ": the amount runs off the screen";
        EXPECT_GT(amount.y0, 0) << size;
    }
}

TEST(RenderingDriver, TakesScreenshotsOfTheRunningGame) {
    REQUIRE_DISPLAY();
    TempDir folder{"hotel-render"};
    std::vector<std::string> args = *prefix;
    args.push_back(HOTEL_BINARY);
    for (const std::string& arg : testsupport::HeadlessDriverArgs(folder.File("data"))) args.push_back(arg);
    args.push_back("--render");
    args.insert(args.end(), {"--size", "270x480"});
    std::string binary = args.front();
    args.erase(args.begin());
    testsupport::DriverClient game(binary, args);
    game.SendOk("step 3");
    const std::string file = folder.File("driver.png");
    const engine::Json reply = game.SendOk("screenshot " + file);
    EXPECT_EQ(reply["width"], 270);
    EXPECT_EQ(reply["height"], 480);
    const Picture picture = Picture::Load(file);
    EXPECT_EQ(picture.width, 270);
    EXPECT_EQ(picture.height, 480);

    EXPECT_EQ(game.Send("screenshot")["ok"], false);
    EXPECT_EQ(game.Send("screenshot " + folder.File("no/such/folder/x.png"))["ok"], false);
    EXPECT_EQ(game.Close(), 0);
}

// Pixels of `after` that no pixel of `before` within `reach` pixels explains (each channel within
// `tolerance`): what moved by a pixel or two is explained, a surface that flickers to another
// colour where two share a plane is not.
struct Unexplained {
    int count = 0;
    std::string where;  // "x,y" of the first ones, from the top left
};
// Rectangles of the screen, from the top left, whose pixels are not counted.
struct ScreenBox {
    float x0, y0, x1, y1;
};
Unexplained UnexplainedPixels(const Picture& before, const Picture& after, int reach, int tolerance,
                              const std::vector<ScreenBox>& leftOut = {}) {
    Unexplained found;
    for (int y = 0; y < after.height; ++y) {
        for (int x = 0; x < after.width; ++x) {
            bool skipped = false;
            for (const ScreenBox& box : leftOut)
                skipped = skipped || (x >= box.x0 && x <= box.x1 && y >= box.y0 && y <= box.y1);
            if (skipped) continue;
            const uint8_t* p = &after.rgba[(static_cast<size_t>(y) * after.width + x) * 4];
            bool explained = false;
            for (int dy = -reach; dy <= reach && !explained; ++dy) {
                for (int dx = -reach; dx <= reach && !explained; ++dx) {
                    const int bx = x + dx, by = y + dy;
                    if (bx < 0 || by < 0 || bx >= before.width || by >= before.height) continue;
                    const uint8_t* q = &before.rgba[(static_cast<size_t>(by) * before.width + bx) * 4];
                    explained = std::abs(p[0] - q[0]) <= tolerance && std::abs(p[1] - q[1]) <= tolerance &&
                                std::abs(p[2] - q[2]) <= tolerance;
                }
            }
            if (explained) continue;
            if (++found.count <= 40) found.where += std::to_string(x) + "," + std::to_string(y) + " ";
        }
    }
    return found;
}

TEST(APanningCamera, ChangesFromOneFrameToTheNextOnlyWhereTheViewMoved) {
    REQUIRE_DISPLAY();
    TempDir folder{"hotel-pan"};
    std::vector<std::string> args = *prefix;
    args.push_back(HOTEL_BINARY);
    for (const std::string& arg : testsupport::HeadlessDriverArgs(folder.File("data"))) args.push_back(arg);
    args.insert(args.end(), {"--render", "--size", "540x960"});
    std::string binary = args.front();
    args.erase(args.begin());
    testsupport::DriverClient game(binary, args);
    ASSERT_TRUE(game.SendOk("until playing==true max 600").value("met", false));
    // The player walks across the lobby and the camera follows, so the whole view slides a little
    // every frame, along the walls' tops and the floor's marks too.
    game.SendOk("walk -3 1.5 max 900");
    game.SendOk("stick 1 0");
    game.SendOk("step 20");
    for (int pair = 0; pair < 3; ++pair) {
        const std::string a = folder.File("a" + std::to_string(pair) + ".png");
        const std::string b = folder.File("b" + std::to_string(pair) + ".png");
        game.SendOk("screenshot " + a);
        game.SendOk("step 1");
        game.SendOk("screenshot " + b);
        // World labels slide and fade at their own pace to keep out of the way: they are not the
        // world's surfaces this looks at, so their boxes (with a few pixels around) are left out.
        std::vector<ScreenBox> labels;
        const engine::Json shown = game.SendOk("state");
        for (const engine::Json& label : shown.at("view").at("labels")) {
            const float x = label.at("x").get<float>(), y = label.at("y").get<float>();
            const float width = label.at("width").get<float>(), height = label.at("height").get<float>();
            labels.push_back({x - 4, 960 - (y + height) - 4, x + width + 4, 960 - y + 4});
        }
        game.SendOk("step 6");
        const Picture before = Picture::Load(a), after = Picture::Load(b);
        ASSERT_EQ(before.width, after.width);
        // A slide of up to three pixels (the camera eases its distance as well as following)
        // explains every pixel but a few along the edges of what moved at its own pace (the
        // figures and the queue walking in among them: some 300 to 550 here); a flickering seam
        // leaves a trail of them (walls sharing their tops left two to ten times as many as the
        // figures alone).
        const Unexplained unexplained = UnexplainedPixels(before, after, 3, 20, labels);
        EXPECT_LT(unexplained.count, after.width * after.height / 700)
            << "frames " << a << " and " << b << ", at " << unexplained.where;
    }
    game.SendOk("stick release");
    EXPECT_EQ(game.Close(), 0);
}

TEST(AGameWithoutADisplay, SaysHowToRunWithoutOneInOneLine) {
    const char* saved = std::getenv("DISPLAY");
    const std::string display = saved != nullptr ? saved : "";
    unsetenv("DISPLAY");
    const char* savedWayland = std::getenv("WAYLAND_DISPLAY");
    const std::string wayland = savedWayland != nullptr ? savedWayland : "";
    unsetenv("WAYLAND_DISPLAY");
    TempDir folder{"hotel-render"};
    const auto result = testsupport::RunProcess(HOTEL_BINARY, {"--data", folder.File("data")});
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    if (!wayland.empty()) setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);

    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("--headless"), std::string::npos) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
}

}  // namespace
}  // namespace render
