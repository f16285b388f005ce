/*
 * Checks that the rendering components can be described in scene files. Each test writes a JSON
 * scene into a temporary folder and loads it through the real registry, asset store and loader. It
 * then looks at the fields of the components that were created, or at the message of the error
 * thrown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/content/AssetStore.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/render/Figure.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/TempDir.h"

namespace engine {
namespace {

class RenderContent : public ::testing::Test {
protected:
    // Registration has to come before any load, since the loader finds component types by name in
    // this registry.
    RenderContent() { RegisterEngineContentTypes(_registry); }

    // Writes the text as the scene file and loads it. A ContentError passes through to the caller,
    // which the test of a wrong shape relies on.
    Scene& Load(const std::string& text) {
        std::filesystem::create_directories(_folder.File("scenes"));
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the loader opens it.
        std::ofstream(_folder.File("scenes/Test.json")) << text;
        return _loader.LoadScene("scenes/Test.json", 1);
    }

    testsupport::TempDir _folder;
    Engine _engine;
    ComponentRegistry _registry;
    AssetStore _assets{_folder.Path()};
    // Declared last because it is built from the three members above it, just as the asset store
    // needs the folder's path first.
    ContentLoader _loader{_engine, _registry, _assets};
};

TEST_F(RenderContent, ReadsMeshesFiguresLightsAndBursts) {
    Scene& scene = Load(R"({"objects": [
        {"name": "Floor", "components": [{"type": "MeshRenderer", "shape": "Quad", "color": [0.9, 0.8, 0.6, 1],
                                          "size": [6, 1, 4], "offset": [0, 0.01, 0]}]},
        {"name": "Cleaner", "components": [{"type": "Figure", "female": true, "height": 1.6,
                                            "hat": [1, 0, 0, 1], "apron": [1, 1, 1, 1]}]},
        {"name": "Sun", "components": [{"type": "Light", "color": [1, 0.9, 0.8, 1], "intensity": 1.2,
                                        "ambient": [0.4, 0.4, 0.5, 1]}]},
        {"name": "Sparkles", "components": [{"type": "ParticleBurst", "count": 24, "speed": 3, "duration": 1.5,
                                             "size": 0.1, "color": [0, 1, 0, 1]}]}]})");
    const auto* mesh = scene.Find("Floor")->GetComponent<MeshRenderer>();
    // The ASSERT ends the test here if the component was not created, before the pointer is used.
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->Shape, MeshShape::Quad);
    EXPECT_EQ(mesh->Size, glm::vec3(6, 1, 4));
    const auto* figure = scene.Find("Cleaner")->GetComponent<Figure>();
    ASSERT_NE(figure, nullptr);
    EXPECT_TRUE(figure->Female);
    EXPECT_EQ(figure->Hat, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(figure->Apron, glm::vec4(1));
    const auto* light = scene.Find("Sun")->GetComponent<Light>();
    ASSERT_NE(light, nullptr);
    EXPECT_FLOAT_EQ(light->Intensity, 1.2f);
    EXPECT_EQ(light->Ambient, glm::vec4(0.4f, 0.4f, 0.5f, 1));
    const auto* burst = scene.Find("Sparkles")->GetComponent<ParticleBurst>();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->Count, 24);
    EXPECT_FLOAT_EQ(burst->Duration, 1.5f);
    // Loading a burst does not start it.
    EXPECT_FALSE(burst->IsPlaying());
}

TEST_F(RenderContent, AnUnknownShapeNamesTheFieldAndTheChoices) {
    try {
        Load(
            R"({"objects": [{"name": "Thing", "components": [{"type": "MeshRenderer", "shape": "Cone"}]}]})");
        // Reached only if the load did not throw, so an unknown shape that was silently accepted
        // fails the test.
        FAIL() << "a cone loaded";
    } catch (const ContentError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("shape"), std::string::npos) << message;
        // The scene text does not mention a cylinder, so the word can only come from the list of
        // valid shapes.
        EXPECT_NE(message.find("Cylinder"), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace engine
