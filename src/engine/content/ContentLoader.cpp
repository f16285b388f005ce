/*
 * Turns scene and template JSON into live objects. Scenes and templates share one builder: it
 * makes the object tree and its components first, queues each component with a pointer to its
 * JSON, and reads the queued fields once all the objects exist. Building runs under a lifecycle
 * suspension, and roots are resumed only after their fields are read. If building fails, the new
 * scene or root is removed before the error goes on. Templates that came through whole are kept by
 * resource path, and a list of templates in progress catches one that would copy itself.
 */
#include "engine/content/ContentLoader.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "engine/Engine.h"
#include "engine/content/AssetStore.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/FieldReader.h"
#include "engine/content/JsonFile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Builds the objects of one file in two passes: first every object and component, then the
// fields, so references may point at objects that come later in the file.
class FileBuilder {
public:
    // The JSON given to BuildRoot must outlive ReadAllFields, because the queue keeps pointers
    // into it rather than copies.
    FileBuilder(const ComponentRegistry& components, AssetStore& assets, std::string file)
        : _components(components), _assets(assets), _file(std::move(file)) {}

    GameObject& BuildRoot(const Json& json, const std::string& path, Scene& scene, GameObject* parent) {
        const std::string name = ReadName(json, path);
        GameObject& object = parent ? parent->CreateChild(name) : scene.CreateObject(name);
        // The root is listed before it is filled, so that a failure inside Fill still leaves it in
        // Roots() for the caller to destroy. A bad name fails earlier, before any object is made.
        _roots.push_back(&object);
        Fill(object, json, path, 1);
        return object;
    }

    // Call this after the last BuildRoot: a reference is looked up among the roots built so far,
    // so one to a later root would not be found.
    void ReadAllFields() {
        // AddComponent has already handled these two, so they are not the component's own fields.
        const std::set<std::string> reserved{"type", "enabled"};
        for (const Pending& pending : _pending) {
            FieldReader reader(
                *pending.json, _file, pending.path, [this](std::string_view path) { return Find(path); },
                &_assets, reserved);
            try {
                pending.entry->read(*pending.component, reader);
            } catch (const ContentError&) {
                // This handler must come first: ContentError is itself a std::exception, and the
                // handler below would replace its precise path with the component's and lose a
                // derived type such as TemplateCycleError.
                throw;
            } catch (const std::exception& error) {
                throw ContentError(_file, pending.path, error.what());
            }
            reader.CheckAllRead();
        }
    }

    const std::vector<GameObject*>& Roots() const { return _roots; }

private:
    struct Pending {
        Component* component;
        const ComponentRegistry::Entry* entry;
        const Json* json;
        std::string path;
    };

    [[noreturn]] void Fail(const std::string& path, const std::string& problem) const {
        throw ContentError(_file, path, problem);
    }

    // Checks that the JSON is an object before anything else, which Fill then relies on. A slash
    // is refused because Find splits reference paths there, so such a name could not be reached.
    std::string ReadName(const Json& json, const std::string& path) const {
        if (!json.is_object()) Fail(path, "expected an object, found " + DescribeJson(json));
        auto name = json.find("name");
        if (name == json.end() || !name->is_string() || name->get<std::string>().empty()) {
            Fail(path + "/name", "is required and must be a non-empty text");
        }
        if (name->get<std::string>().find('/') != std::string::npos)
            Fail(path + "/name", "must not contain \"/\"");
        return name->get<std::string>();
    }

    // depth: 1 for a file's top objects.
    void Fill(GameObject& object, const Json& json, const std::string& path, int depth) {
        static const std::set<std::string> known{"name", "active", "transform", "components", "children"};
        for (const auto& [key, value] : json.items()) {
            if (!known.contains(key))
                Fail(path + "/" + EscapeJsonPointerToken(key), "unknown field \"" + key + "\"");
        }
        if (auto active = json.find("active"); active != json.end()) {
            if (!active->is_boolean())
                Fail(path + "/active", "expected true or false, found " + DescribeJson(*active));
            object.SetActive(active->get<bool>());
        }
        if (auto transform = json.find("transform"); transform != json.end())
            ReadTransform(object, *transform, path);
        if (auto components = json.find("components"); components != json.end()) {
            if (!components->is_array()) {
                Fail(path + "/components", "expected an array, found " + DescribeJson(*components));
            }
            for (size_t i = 0; i < components->size(); ++i) {
                AddComponent(object, (*components)[i], path + "/components/" + std::to_string(i));
            }
        }
        if (auto children = json.find("children"); children != json.end()) {
            if (!children->is_array()) {
                Fail(path + "/children", "expected an array, found " + DescribeJson(*children));
            }
            // Checked before recursing, so the file cannot drive the recursion past the limit. If
            // the limit were 3, a top object, its child and its grandchild would pass, and a
            // grandchild with children of its own would fail. An empty array is accepted at any
            // depth reached.
            if (!children->empty() && depth == ContentLoader::kMostNestingDepth) {
                Fail(path + "/children",
                     "objects nest more than " + std::to_string(ContentLoader::kMostNestingDepth) + " deep");
            }
            for (size_t i = 0; i < children->size(); ++i) {
                const std::string childPath = path + "/children/" + std::to_string(i);
                GameObject& child = object.CreateChild(ReadName((*children)[i], childPath));
                Fill(child, (*children)[i], childPath, depth + 1);
            }
        }
    }

    void ReadTransform(GameObject& object, const Json& json, const std::string& path) {
        // The reader gets no object lookup and no asset store, as a transform holds only plain
        // vectors.
        FieldReader reader(json, _file, path + "/transform", {}, nullptr);
        glm::vec3 position{0.0f}, rotation{0.0f}, scale{1.0f};
        reader.Read("position", position);
        reader.Read("rotation", rotation);
        reader.Read("scale", scale);
        reader.CheckAllRead();
        // The object is touched only after the reads and the final check have passed.
        Transform& transform = object.GetTransform();
        transform.SetLocalPosition(position);
        transform.SetLocalEulerAngles(rotation);
        transform.SetLocalScale(scale);
    }

    void AddComponent(GameObject& object, const Json& json, const std::string& path) {
        if (!json.is_object()) Fail(path, "expected an object, found " + DescribeJson(json));
        auto type = json.find("type");
        if (type == json.end() || !type->is_string())
            Fail(path + "/type", "is required and must name a component type");
        const ComponentRegistry::Entry* entry = _components.Find(type->get<std::string>());
        if (entry == nullptr)
            Fail(path + "/type", "unknown component type \"" + type->get<std::string>() + "\"");
        // The component joins its object now but its fields wait in the queue, since they may
        // refer to objects not yet made. The enabled flag needs no other object, so it is set
        // straight away.
        Component& component = object.AddComponent(entry->create());
        if (auto enabled = json.find("enabled"); enabled != json.end()) {
            if (!enabled->is_boolean())
                Fail(path + "/enabled", "expected true or false, found " + DescribeJson(*enabled));
            component.SetEnabled(enabled->get<bool>());
        }
        _pending.push_back({&component, entry, &json, path});
    }

    // Paths start at a top object of this file. For "Room/Door/Handle" the first part is "Room",
    // and that root is asked for "Door/Handle"; "Room" alone gives the root itself. When several
    // roots share a name, the search goes on to the next if the rest of the path is not found
    // under one. The result is null if none matches.
    GameObject* Find(std::string_view path) const {
        const size_t slash = path.find('/');
        const std::string_view first = path.substr(0, slash);
        for (GameObject* root : _roots) {
            if (root->Name() != first) continue;
            if (slash == std::string_view::npos) return root;
            if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
        }
        return nullptr;
    }

    const ComponentRegistry& _components;
    AssetStore& _assets;
    std::string _file;
    std::vector<GameObject*> _roots;
    std::vector<Pending> _pending;
};

}  // namespace

ContentLoader::ContentLoader(Engine& engine, const ComponentRegistry& components, AssetStore& assets)
    : _engine(engine), _components(components), _assets(assets) {}

const std::filesystem::path& ContentLoader::ContentRoot() const {
    return _assets.ContentRoot();
}

// Checks the file's outer shape before creating the scene, so a missing "objects" array or an
// unknown top-level field leaves no scene behind. With `awake` false the roots are returned
// without being resumed here.
Scene& ContentLoader::LoadScene(const std::string& file, int buildIndex, bool awake) {
    const std::filesystem::path fullPath = ContentRoot() / file;
    const Json json = ReadJsonFile(fullPath, ContentRoot());
    const std::string display = DisplayName(fullPath, ContentRoot());
    if (!json.is_object()) throw ContentError(display, "", "expected an object with \"objects\"");
    for (const auto& [key, value] : json.items()) {
        if (key != "objects") {
            throw ContentError(display, "/" + EscapeJsonPointerToken(key), "unknown field \"" + key + "\"");
        }
    }
    auto objects = json.find("objects");
    if (objects == json.end() || !objects->is_array())
        throw ContentError(display, "/objects", "is required: an array");

    // The scene is named after the file without its folder or extension: "scenes/Home.json" gives
    // "Home".
    Scene& scene = _engine.CreateScene(fullPath.stem().string(), buildIndex);
    FileBuilder builder(_components, _assets, display);
    try {
        // The suspension ends with this block, also when an exception leaves it, so it is already
        // over when the handler unloads the scene.
        Engine::LifecycleSuspension suspension(_engine);
        for (size_t i = 0; i < objects->size(); ++i) {
            builder.BuildRoot((*objects)[i], "/objects/" + std::to_string(i), scene, nullptr);
        }
        builder.ReadAllFields();
    } catch (...) {
        _engine.UnloadSceneNow(scene);
        throw;
    }
    if (awake) {
        try {
            // Roots are resumed in file order, after all the fields in the file have been read, so
            // a component waking in the first root can use references into the last.
            for (GameObject* root : builder.Roots()) _engine.ResumeLifecycle(*root);
        } catch (const ContentError&) {
            _engine.UnloadSceneNow(scene);
            throw;
        }
    }
    return scene;
}

GameObject& ContentLoader::Instantiate(std::string_view resourcePath, GameObject& parent) {
    return InstantiateInto(resourcePath, parent.GetScene(), &parent);
}

GameObject& ContentLoader::Instantiate(std::string_view resourcePath, Scene& scene) {
    return InstantiateInto(resourcePath, scene, nullptr);
}

// Checks the wrapper only; the object inside is checked as it is built.
ContentLoader::Template ContentLoader::ReadTemplate(std::string_view resourcePath) const {
    std::string display;
    Json json = _assets.ReadResource(resourcePath, &display);
    // A file that is not an object is treated as having no type, so both cases give the same
    // error.
    const auto type = json.is_object() ? json.find("type") : json.end();
    if (type == json.end() || *type != "Template") {
        throw ContentError(display, "/type", "must be \"Template\"");
    }
    for (const auto& [key, value] : json.items()) {
        if (key != "type" && key != "object") {
            throw ContentError(display, "/" + EscapeJsonPointerToken(key), "unknown field \"" + key + "\"");
        }
    }
    auto object = json.find("object");
    if (object == json.end()) throw ContentError(display, "/object", "is required");
    return Template{std::move(*object), std::move(display)};
}

// Builds one copy of a template under `parent`, or at the top of the scene when that is null, and
// then wakes it. It can be entered again while it runs, as waking a copy may instantiate further
// templates.
GameObject& ContentLoader::InstantiateInto(std::string_view resourcePath, Scene& scene, GameObject* parent) {
    // A pool in the template copies its own template as it awakes: the same file again means the
    // chain would never end.
    if (std::find(_building.begin(), _building.end(), resourcePath) != _building.end()) {
        std::string chain;
        for (const std::string& building : _building) chain += building + " -> ";
        throw TemplateCycleError(
            _assets.DisplayNameOf(_building.back()), "/object",
            "the template makes a copy of itself as it is built (" + chain + std::string(resourcePath) + ")");
    }
    _building.emplace_back(resourcePath);
    // Takes the name off the list on every way out, exceptions included; a name left behind would
    // make the next ordinary request for that template look like a cycle.
    struct Done {
        std::vector<std::string>& building;
        ~Done() { building.pop_back(); }
    } done{_building};

    std::optional<Template> fresh;
    // Points at the kept template or at the fresh one, so the JSON is not copied for each
    // instance. The builder's queue points into the same JSON.
    const Template* read = nullptr;
    if (auto kept = _templates.find(resourcePath); kept != _templates.end()) {
        read = &kept->second;
    } else {
        fresh = ReadTemplate(resourcePath);
        read = &*fresh;
    }
    FileBuilder builder(_components, _assets, read->display);
    GameObject* root = nullptr;
    try {
        Engine::LifecycleSuspension suspension(_engine);
        root = &builder.BuildRoot(read->object, "/object", scene, parent);
        builder.ReadAllFields();
    } catch (...) {
        // The list is empty when the root's name was rejected, as no object had been made by then.
        if (!builder.Roots().empty()) _engine.DestroyImmediate(*builder.Roots().front());
        throw;
    }
    try {
        _engine.ResumeLifecycle(*root);
    } catch (const ContentError&) {
        _engine.DestroyImmediate(*root);
        throw;
    }
    // A template is kept only after a copy has been built and woken, so one that failed is read
    // from its file again next time. The move comes last because `read` may point at `fresh`.
    if (fresh) _templates.emplace(std::string(resourcePath), std::move(*fresh));
    return *root;
}

}  // namespace engine
