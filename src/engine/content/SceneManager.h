#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Event.h"

namespace engine {

class ContentLoader;
class Engine;
class Scene;

// The scenes of the build list (content/build.json: index 0 the boot scene, 1… the hotels),
// loaded additively or singly and unloaded asynchronously: a request made during a frame
// completes at the start of the next frame, in request order, and a load then raises
// SCENE_LOADED.
class SceneManager {
public:
    SceneManager(Engine& engine, ContentLoader& loader, std::vector<std::string> buildList);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The "scenes" list of <content>/build.json; throws ContentError when it is missing or broken.
    static std::vector<std::string> ReadBuildList(const std::filesystem::path& contentRoot);

    int SceneCount() const { return static_cast<int>(_buildList.size()); }
    const std::vector<std::string>& BuildList() const { return _buildList; }
    Scene* GetLoadedScene(int buildIndex) const;
    bool IsLoaded(int buildIndex) const { return GetLoadedScene(buildIndex) != nullptr; }

    // Loads at once, additively, without raising SCENE_LOADED (the boot scene).
    Scene& LoadSceneNow(int buildIndex);
    void LoadSceneAdditive(int buildIndex);
    // Unloads every scene, then loads this one.
    void LoadSceneSingle(int buildIndex);
    void UnloadSceneAsync(int buildIndex);
    // Forgets the loads and unloads asked for and not yet done.
    void CancelRequests() { _requests.clear(); }

    Event<Scene&> SCENE_LOADED;
    // Raised before a single load takes every scene down, while they all still stand.
    Event<> SCENES_UNLOADING;

private:
    enum class Operation { LoadAdditive, LoadSingle, Unload };
    struct Request {
        Operation operation;
        int buildIndex;
    };

    void OnFrameStarted();
    void CheckIndex(int buildIndex) const;

    Engine& _engine;
    ContentLoader& _loader;
    std::vector<std::string> _buildList;
    std::vector<Request> _requests;
};

}  // namespace engine
