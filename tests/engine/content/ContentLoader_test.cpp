/*
 * Writes small scene, template and asset files into a temporary folder, loads them through a real
 * engine and loader, and checks the resulting objects or the error text. Files name component and
 * record types by registered strings, so the fixture registers those before a test loads anything.
 * References are paths through object names and must be resolved before Awake runs. A load that
 * fails must leave no half-built scene or object behind, which the tests check next to the error
 * itself.
 */
#include "engine/content/ContentLoader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/content/AssetStore.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/SceneManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

namespace fs = std::filesystem;

// Loaded through the asset store and handed out as a shared pointer, so rooms that name the same
// file see one record.
struct RoomRecord {
    int price = 0;
};

class Label : public engine::Component {};

class Room : public engine::Component {
public:
    int number = -1;
    float speed = 1.5f;
    Label* label = nullptr;
    engine::Transform* bed = nullptr;
    std::shared_ptr<RoomRecord> config;
    bool labelSetAtAwake = false;

protected:
    // Noted at this moment because a check after loading could not tell whether the label was set
    // before or after Awake.
    void Awake() override { labelSetAtAwake = label != nullptr; }
};

class ContentLoading : public ::testing::Test {
protected:
    // The process id and the test name make the folder unique, so tests that run side by side do
    // not overwrite or delete each other's files.
    ContentLoading()
        : _root(fs::temp_directory_path() /
                ("content-test-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          _assets(_root),
          _loader(_engine, _registry, _assets) {
        fs::create_directories(_root / "resources");
        _registry.Register<Label>("Label");
        _registry.Register<Room>("Room", [](Room& room, engine::FieldReader& reader) {
            reader.Read("_number", room.number);
            reader.Read("_speed", room.speed);
            reader.Ref("_label", room.label);
            reader.Ref("_bed", room.bed);
            reader.Asset("_config", room.config);
        });
        _assets.RegisterType<RoomRecord>("RoomRecord", [](const engine::Json& json, const std::string& file) {
            // The last argument lists type as a key that this reader will not read itself. Without
            // it, CheckAllRead would report the type entry as an unknown field.
            engine::FieldReader reader(json, file, "", {}, nullptr, {"type"});
            auto record = std::make_shared<RoomRecord>();
            reader.Require("PricePurchase", record->price);
            reader.CheckAllRead();
            return record;
        });
        Write("resources/configs/room.json", R"({"type": "RoomRecord", "PricePurchase": 40})");
    }
    ~ContentLoading() override { fs::remove_all(_root); }

    // Opening a stream does not create folders, so the parents are made first. The stream is a
    // temporary and closes at the end of its statement, which puts the text on disk before a load
    // reads it.
    void Write(const std::string& file, const std::string& text) {
        fs::create_directories((_root / file).parent_path());
        std::ofstream(_root / file) << text;
    }

    // Returns the error's text, or the word loaded if the scene was built, so that callers compare
    // one string for either outcome. Exceptions of another type are not caught and fail the test.
    // The file name is fixed, and each call overwrites the text of the one before.
    std::string LoadError(const std::string& sceneText) {
        Write("scenes/Broken.json", sceneText);
        try {
            _loader.LoadScene("scenes/Broken.json", 1);
        } catch (const engine::ContentError& error) {
            EXPECT_TRUE(_engine.Scenes().empty()) << "a broken file must leave nothing behind";
            return error.what();
        }
        return "loaded";
    }

    // Members are built in the order they are declared here. The asset store needs the root path,
    // and the loader needs the engine, the registry and the store, so it comes last.
    fs::path _root;
    engine::Engine _engine;
    engine::ComponentRegistry _registry;
    engine::AssetStore _assets;
    engine::ContentLoader _loader;
};

TEST_F(ContentLoading, BuildsObjectsSetsFieldsAndResolvesForwardReferencesBeforeAwake) {
    // Room0 names its label and pillow before the children that hold them appear in the text, so a
    // reference cannot be resolved as its field is first read. Room1 leaves out all but the asset,
    // to compare the shared record.
    Write("scenes/Hotel.json", R"({"objects": [
        {"name": "Room0", "transform": {"position": [4, 0, 2], "rotation": [0, 90, 0]},
         "components": [{"type": "Room", "_number": 3, "_label": "@Room0/Label", "_bed": "@Room0/Bed/Pillow",
                         "_config": "$configs/room"}],
         "children": [{"name": "Label", "components": [{"type": "Label"}]},
                      {"name": "Bed", "active": false, "children": [{"name": "Pillow"}]}]},
        {"name": "Room1", "components": [{"type": "Room", "_config": "$configs/room"}]}]})");
    engine::Scene& scene = _loader.LoadScene("scenes/Hotel.json", 1);

    Room* room = scene.Find("Room0")->GetComponent<Room>();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->number, 3);
    EXPECT_FLOAT_EQ(room->speed, 1.5f) << "an absent field keeps its default";
    EXPECT_EQ(room->label, scene.Find("Room0/Label")->GetComponent<Label>());
    // Pillow lies under the inactive Bed, so a reference must reach objects that are not active.
    EXPECT_EQ(room->bed, &scene.Find("Room0/Bed/Pillow")->GetTransform());
    EXPECT_TRUE(room->labelSetAtAwake);
    EXPECT_FALSE(scene.Find("Room0/Bed")->ActiveSelf());
    ASSERT_NE(room->config, nullptr);
    EXPECT_EQ(room->config->price, 40);
    // Shared pointers compare by address, so two separate records with the same price would fail
    // here.
    EXPECT_EQ(room->config, scene.Find("Room1")->GetComponent<Room>()->config) << "assets are shared";
    // The file gives degrees. A turn of 90 about y has a quaternion y of sin(45°), which is the
    // square root of 0.5, about 0.7071.
    EXPECT_NEAR(scene.Find("Room0")->GetTransform().Rotation().y, std::sqrt(0.5f), 1e-5f);
}

TEST_F(ContentLoading, ABrokenFileNamesTheFileThePathAndTheProblem) {
    struct Case {
        const char* scene;
        const char* message;
    };
    // Each message starts with the scene file and a JSON pointer whose array positions count from
    // 0. When an asset fails, its own file, path and problem follow after the scene's position, so
    // both ends of the reference can be found.
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "scenes/Broken.json: /objects/0/components/0/type: unknown component type \"Nope\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Room", "_label": "@A/Missing"}]}]})",
         "scenes/Broken.json: /objects/0/components/0/_label: refers to \"A/Missing\", which is not in this "
         "file"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Room", "_label": "@A"}]}]})",
         "scenes/Broken.json: /objects/0/components/0/_label: object \"A\" has no component of the needed "
         "type"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Room", "_numbr": 1}]}]})",
         "scenes/Broken.json: /objects/0/components/0/_numbr: unknown field"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Room", "_number": "one"}]}]})",
         "scenes/Broken.json: /objects/0/components/0/_number: expected an integer, found a string"},
        {R"({"objects": [{"name": "A", "children": [{"nam": "B"}]}]})",
         "scenes/Broken.json: /objects/0/children/0/name: is required and must be a non-empty text"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Room", "_config": "$configs/none"}]}]})",
         "scenes/Broken.json: /objects/0/components/0/_config: asset \"$configs/none\": "
         "resources/configs/none.json: /: "
         "cannot be read (missing or not permitted)"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Room", "_config": "$../../etc/passwd"}]}]})",
         "scenes/Broken.json: /objects/0/components/0/_config: asset \"$../../etc/passwd\": "
         "../../etc/passwd: /: "
         "resource path \"../../etc/passwd\" must not contain \".\" or \"..\" parts"},
        {R"({"objects": [)", "scenes/Broken.json: /: is not valid JSON"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Room", "_speed": 6.6E6666666666666660}]}]})",
         "scenes/Broken.json: /: is not valid JSON: [json.exception.out_of_range.406] number overflow"},
    };
    for (const Case& test : cases) {
        const std::string message = LoadError(test.scene);
        // Searching backwards from position 0 can match at the very start or nowhere, which makes
        // this a prefix test. The cases of invalid JSON need that, as the parser's own detail may
        // follow the expected text.
        EXPECT_EQ(message.rfind(test.message, 0), 0u) << message;
    }
}

TEST_F(ContentLoading, AnAssetOfTheWrongTypeIsRefused) {
    // The fields are those of a RoomRecord, so the type name is the one thing that can cause the
    // refusal.
    Write("resources/configs/wrong.json", R"({"type": "OtherRecord", "PricePurchase": 1})");
    const std::string message = LoadError(
        R"({"objects": [{"name": "A", "components": [{"type": "Room", "_config": "$configs/wrong"}]}]})");
    EXPECT_NE(message.find("is \"OtherRecord\", but a RoomRecord is needed"), std::string::npos) << message;
}

TEST_F(ContentLoading, TemplatesInstantiateUnderAParentAndABrokenOneLeavesNothing) {
    // The label's path starts at the template's own root, Slot, though the copy ends up below
    // Panel. Paths therefore resolve inside the template and do not depend on where the copy is
    // placed.
    Write(
        "resources/templates/Slot.json",
        R"({"type": "Template", "object": {"name": "Slot", "components": [{"type": "Room", "_label": "@Slot/L"}],
              "children": [{"name": "L", "components": [{"type": "Label"}]}]}})");
    Write(
        "resources/templates/Bad.json",
        R"({"type": "Template", "object": {"name": "Bad", "components": [{"type": "Room", "_label": "@Nope"}]}})");
    engine::Scene& scene = _engine.CreateScene("Boot");
    engine::GameObject& parent = scene.CreateObject("Panel");

    engine::GameObject& slot = _loader.Instantiate("templates/Slot", parent);
    EXPECT_EQ(slot.Parent(), &parent);
    EXPECT_TRUE(slot.GetComponent<Room>()->labelSetAtAwake);
    EXPECT_THROW(_loader.Instantiate("templates/Bad", parent), engine::ContentError);
    // The one child is the Slot built earlier; nothing of the failed Bad copy may stay under the
    // parent.
    EXPECT_EQ(parent.ChildCount(), 1u);
    EXPECT_THROW(_loader.Instantiate("/etc/passwd", parent), engine::ContentError);
    // These parse as JSON but have the wrong shape: a number as type, an array, and a bare string.
    // They must end in a ContentError and not in an exception of the JSON library.
    for (const char* text : {R"({"type": 5, "object": {"name": "N"}})", "[]", R"("Template")"}) {
        Write("resources/templates/Odd.json", text);
        EXPECT_THROW(_loader.Instantiate("templates/Odd", parent), engine::ContentError) << text;
    }
}

// Objects nested `depth` deep, the innermost named Leaf.
std::string Nested(int depth) {
    // Writes depth - 1 opening wrappers, the leaf, and as many closings. A depth of 1 gives Leaf
    // alone, and 2 gives one N that holds Leaf.
    std::string text;
    for (int i = 1; i < depth; ++i) text += R"({"name": "N", "children": [)";
    text += R"({"name": "Leaf"})";
    for (int i = 1; i < depth; ++i) text += "]}";
    return text;
}

TEST_F(ContentLoading, ObjectsNestedTooDeepAreAContentErrorNotAStackOverflow) {
    const int most = engine::ContentLoader::kMostNestingDepth;
    EXPECT_EQ(LoadError(R"({"objects": [)" + Nested(most) + "]}"), "loaded");
    // This scene did load, and LoadError expects an engine without scenes when a later load fails,
    // so it has to go first.
    _engine.UnloadSceneNow(*_engine.Scenes().front());
    std::string tooDeep = "/objects/0";
    // The first object is level 1 and has no child step, so the limit of 64 lies 63 steps below
    // it. The error points at the children field of that last permitted object, not at the object
    // that is too deep.
    for (int i = 1; i < most; ++i) tooDeep += "/children/0";
    EXPECT_EQ(LoadError(R"({"objects": [)" + Nested(most + 1) + "]}"),
              "scenes/Broken.json: " + tooDeep + "/children: objects nest more than 64 deep");
    // Far deeper text is refused while it is parsed, before anything walks it.
    EXPECT_NE(LoadError(R"({"objects": [)" + Nested(30000) + "]}").find("nests deeper than"),
              std::string::npos);

    // Templates take another way in than scenes, so the same excess depth is tried there as well.
    Write("resources/templates/Deep.json", R"({"type": "Template", "object": )" + Nested(30000) + "}");
    engine::Scene& scene = _engine.CreateScene("Boot");
    EXPECT_THROW(_loader.Instantiate("templates/Deep", scene), engine::ContentError);
    EXPECT_TRUE(scene.RootObjects().empty());
}

// Copies its template as it awakes, as a pool does.
class Copier : public engine::Component {
public:
    // The fields are filled from a file, which cannot carry a loader. The test therefore sets this
    // before the first Instantiate and clears it at the end.
    static inline engine::ContentLoader* loader = nullptr;
    std::string copied;

protected:
    // Runs while the outer Instantiate is still at work, so a template that names itself enters
    // the loader again before its first copy is finished.
    void Awake() override { loader->Instantiate(copied, GetGameObject()); }
};

TEST_F(ContentLoading, ATemplateThatCopiesItselfAsItIsBuiltIsAContentErrorNotARecursion) {
    _registry.Register<Copier>("Copier", [](Copier& copier, engine::FieldReader& reader) {
        reader.Read("_template", copier.copied);
    });
    Copier::loader = &_loader;
    Write("resources/templates/Loop.json",
          R"({"type": "Template", "object": {"name": "Loop",
              "components": [{"type": "Copier", "_template": "templates/Loop"}]}})");
    // Ping and Pong name each other, a cycle in which neither names itself. Comparing a template
    // with its direct parent alone would not find it.
    Write("resources/templates/Ping.json",
          R"({"type": "Template", "object": {"name": "Ping",
              "components": [{"type": "Copier", "_template": "templates/Pong"}]}})");
    Write("resources/templates/Pong.json",
          R"({"type": "Template", "object": {"name": "Pong",
              "components": [{"type": "Copier", "_template": "templates/Ping"}]}})");
    engine::Scene& scene = _engine.CreateScene("Boot");
    struct Case {
        const char* resource;
        const char* message;
    };
    // The file in the message is the one that asks for the repeat: Pong, when the chain began at
    // Ping. The chain in brackets runs from the first template to the one that came round again.
    const Case cases[] = {
        {"templates/Loop",
         "resources/templates/Loop.json: /object: the template makes a copy of itself as it is built "
         "(templates/Loop -> templates/Loop)"},
        {"templates/Ping",
         "resources/templates/Pong.json: /object: the template makes a copy of itself as it is built "
         "(templates/Ping -> templates/Pong -> templates/Ping)"},
    };
    for (const Case& test : cases) {
        try {
            _loader.Instantiate(test.resource, scene);
            ADD_FAILURE() << test.resource << " was built";
        } catch (const engine::TemplateCycleError& error) {
            EXPECT_EQ(error.what(), std::string(test.message));
        }
        EXPECT_TRUE(scene.RootObjects().empty()) << "a template that cannot be built leaves nothing";
    }
    // The loader belongs to the fixture and is destroyed with it, while a static pointer lives on
    // and would be left dangling.
    Copier::loader = nullptr;
}

TEST_F(ContentLoading, SceneRequestsCompleteAtTheNextFrameStartAndRaiseTheLoadedNotification) {
    Write("scenes/Boot.json", R"({"objects": [{"name": "Boot"}]})");
    Write("scenes/Hotel1.json", R"({"objects": [{"name": "Level1"}]})");
    Write("scenes/Hotel2.json", R"({"objects": [{"name": "Level2"}]})");
    Write("build.json", R"({"scenes": ["scenes/Boot.json", "scenes/Hotel1.json", "scenes/Hotel2.json"]})");
    // Scenes are addressed by their place in this list: 0 is Boot, 1 is Hotel1 and 2 is Hotel2.
    engine::SceneManager scenes(_engine, _loader, engine::SceneManager::ReadBuildList(_root));
    EXPECT_EQ(scenes.SceneCount(), 3);
    // Boot is loaded before the handler is added, so its name does not appear among the recorded
    // ones.
    scenes.LoadSceneNow(0);
    std::vector<std::string> loaded;
    scenes.SCENE_LOADED.Add(
        [&](engine::Scene& scene) { loaded.push_back(scene.RootObjects().front()->Name()); });

    scenes.LoadSceneAdditive(1);
    EXPECT_FALSE(scenes.IsLoaded(1));
    _engine.Frame();
    EXPECT_TRUE(scenes.IsLoaded(1));

    // Both requests are made between the same two frames, and a single frame must carry out the
    // unload and the load.
    scenes.UnloadSceneAsync(1);
    scenes.LoadSceneAdditive(2);
    _engine.Frame();
    EXPECT_FALSE(scenes.IsLoaded(1));
    EXPECT_TRUE(scenes.IsLoaded(2));
    EXPECT_TRUE(scenes.IsLoaded(0));
    EXPECT_EQ(loaded, (std::vector<std::string>{"Level1", "Level2"}));

    scenes.LoadSceneSingle(1);
    _engine.Frame();
    EXPECT_TRUE(scenes.IsLoaded(1));
    EXPECT_FALSE(scenes.IsLoaded(0)) << "a single load replaces every scene";
    EXPECT_FALSE(scenes.IsLoaded(2));
    EXPECT_EQ(_engine.Scenes().size(), 1u);
    // The list has places 0 to 2. A wrong number fails at the call itself, without waiting for the
    // next frame.
    EXPECT_THROW(scenes.LoadSceneAdditive(3), std::out_of_range);
}

}  // namespace
