#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"

namespace engine {

class AssetStore;
class ComponentRegistry;
class Engine;
class GameObject;
class Scene;

// Builds scenes and templates from content files.
//
// A file is a tree of objects: {"name", "active", "transform": {"position", "rotation" (Euler
// degrees), "scale"}, "components": [{"type": <registered name>, "enabled", <fields>…}],
// "children": [...]}. A scene file is {"objects": [...]}; a template is the resource
// {"type": "Template", "object": {...}}. All fields are set before any component awakes.
// A broken file throws ContentError and leaves nothing of itself behind. A template that was built
// and awoken without an error is read from its file no more, but kept: pools copy one over and over.
class ContentLoader {
public:
    // Objects nest at most this deep in one file; a deeper tree is a content error.
    static constexpr int kMostNestingDepth = 64;

    ContentLoader(Engine& engine, const ComponentRegistry& components, AssetStore& assets);

    // file is relative to the content folder (as in the build list).
    Scene& LoadScene(const std::string& file, int buildIndex, bool awake = true);
    // A template by resource path ("templates/PlayerSlot"), as the last child of parent.
    GameObject& Instantiate(std::string_view resourcePath, GameObject& parent);
    // A template by resource path, as a root object of the scene.
    GameObject& Instantiate(std::string_view resourcePath, Scene& scene);

    AssetStore& Assets() { return _assets; }
    const std::filesystem::path& ContentRoot() const;

private:
    GameObject& InstantiateInto(std::string_view resourcePath, Scene& scene, GameObject* parent);
    struct Template {
        Json object;  // the template's "object"
        std::string display;
    };
    // The template's file, read and checked.
    Template ReadTemplate(std::string_view resourcePath) const;

    Engine& _engine;
    const ComponentRegistry& _components;
    AssetStore& _assets;
    std::vector<std::string> _building;  // templates being instantiated now, outermost first
    std::map<std::string, Template, std::less<>> _templates;
};

}  // namespace engine
