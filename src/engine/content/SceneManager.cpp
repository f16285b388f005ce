/*
 * Queues scene loads and unloads and carries them out when the engine starts a frame. The public
 * calls check the index at once and store a request; OnFrameStarted drains the queue, and both
 * kinds of load go through LoadSceneNow, which can also be called directly. Which scenes are
 * loaded is not recorded here but looked up among the engine's scenes by build index. The engine
 * must outlive this object, as the destructor unsubscribes from it.
 */
#include "engine/content/SceneManager.h"

#include <algorithm>

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/JsonFile.h"
#include "engine/scene/Scene.h"

namespace engine {

SceneManager::SceneManager(Engine& engine, ContentLoader& loader, std::vector<std::string> buildList)
    : _engine(engine), _loader(loader), _buildList(std::move(buildList)) {
    _engine.FRAME_STARTED.Add(this, &SceneManager::OnFrameStarted);
}

SceneManager::~SceneManager() {
    _engine.FRAME_STARTED.Remove(this, &SceneManager::OnFrameStarted);
}

std::vector<std::string> SceneManager::ReadBuildList(const std::filesystem::path& contentRoot) {
    const Json json = ReadJsonFile(contentRoot / "build.json", contentRoot);
    // The end iterator stands for both a root that is not an object and a missing key, so one
    // comparison below covers the two.
    const auto scenes = json.is_object() ? json.find("scenes") : json.end();
    if (scenes == json.end() || !scenes->is_array() || scenes->empty()) {
        throw ContentError("build.json", "/scenes", "is required: a non-empty array of scene files");
    }
    std::vector<std::string> list;
    for (size_t i = 0; i < scenes->size(); ++i) {
        const Json& entry = (*scenes)[i];
        // The type is tested first because get<std::string> throws the library's own error on
        // other types, without the entry's position.
        if (!entry.is_string() || entry.get<std::string>().empty()) {
            throw ContentError("build.json", "/scenes/" + std::to_string(i), "expected a scene file path");
        }
        const std::filesystem::path path(entry.get<std::string>());
        bool confined = path.is_relative();
        for (const auto& part : path) confined = confined && part != ".." && part != ".";
        if (!confined) {
            throw ContentError("build.json", "/scenes/" + std::to_string(i),
                               "must be a path inside the content folder");
        }
        // A link inside the folder could still lead out of it.
        std::error_code error;
        const auto realRoot = std::filesystem::weakly_canonical(contentRoot, error);
        const auto realScene = std::filesystem::weakly_canonical(contentRoot / path, error);
        if (!error &&
            std::mismatch(realRoot.begin(), realRoot.end(), realScene.begin(), realScene.end()).first !=
                realRoot.end()) {
            throw ContentError("build.json", "/scenes/" + std::to_string(i),
                               "leads outside the content folder (through a link)");
        }
        // The position in this list becomes the build index, so reordering build.json renumbers
        // the scenes.
        list.push_back(entry.get<std::string>());
    }
    return list;
}

// Runs when a request is made, so a bad index throws to the caller and not later inside the frame
// handler.
void SceneManager::CheckIndex(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= SceneCount()) {
        throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
    }
}

Scene* SceneManager::GetLoadedScene(int buildIndex) const {
    for (Scene* scene : _engine.Scenes()) {
        if (scene->BuildIndex() == buildIndex) return scene;
    }
    return nullptr;
}

Scene& SceneManager::LoadSceneNow(int buildIndex) {
    CheckIndex(buildIndex);
    return _loader.LoadScene(_buildList[static_cast<size_t>(buildIndex)], buildIndex);
}

void SceneManager::LoadSceneAdditive(int buildIndex) {
    CheckIndex(buildIndex);
    _requests.push_back({Operation::LoadAdditive, buildIndex});
}

void SceneManager::LoadSceneSingle(int buildIndex) {
    CheckIndex(buildIndex);
    _requests.push_back({Operation::LoadSingle, buildIndex});
}

void SceneManager::UnloadSceneAsync(int buildIndex) {
    CheckIndex(buildIndex);
    _requests.push_back({Operation::Unload, buildIndex});
}

void SceneManager::OnFrameStarted() {
    std::vector<Request> requests;
    // Handlers raised below may ask for more scenes; those requests land in the emptied member and
    // wait for the next frame, and the loop's own vector stays untouched. CancelRequests called
    // from a handler therefore does not stop the current batch.
    requests.swap(_requests);
    for (const Request& request : requests) {
        switch (request.operation) {
            case Operation::Unload:
                // Looked up now, not when requested, since an earlier request of the batch may
                // have loaded or removed the scene. One that is not loaded is skipped.
                if (Scene* scene = GetLoadedScene(request.buildIndex)) _engine.UnloadSceneNow(*scene);
                break;
            case Operation::LoadSingle:
                SCENES_UNLOADING.Raise();
                // The requested scene goes too if it is already loaded, so a single load of it
                // starts afresh.
                for (Scene* scene : _engine.Scenes()) _engine.UnloadSceneNow(*scene);
                SCENE_LOADED.Raise(LoadSceneNow(request.buildIndex));
                break;
            case Operation::LoadAdditive:
                SCENE_LOADED.Raise(LoadSceneNow(request.buildIndex));
                break;
        }
    }
}

}  // namespace engine
