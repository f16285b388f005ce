#include "app/ContentValidator.h"

#include "app/HotelRules.h"
#include "app/LevelRules.h"
#include "app/StaffRules.h"
#include "app/SupplyRules.h"

#include <algorithm>

#include "config/ConfigReader.h"
#include "config/ConfigValidation.h"
#include "config/GameConfig.h"
#include "engine/Engine.h"
#include "engine/content/AssetStore.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/content/JsonFile.h"
#include "engine/content/SceneManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/LevelView.h"
#include "game/flow/ContentTypes.h"
#include "game/flow/GameStartBehaviour.h"

namespace app {
namespace {

namespace fs = std::filesystem;

class Validator {
public:
    explicit Validator(const fs::path& root)
        : _root(root), _assets(root), _loader(_engine, _components, _assets) {
        engine::RegisterEngineContentTypes(_components);
        game::RegisterContentTypes(_components, _assets);
    }

    std::vector<std::string> Run() {
        std::vector<std::string> buildList;
        try {
            buildList = engine::SceneManager::ReadBuildList(_root);
        } catch (const engine::ContentError& error) {
            _problems.push_back(error.what());
            return _problems;
        }
        for (size_t index = 0; index < buildList.size(); ++index)
            CheckScene(buildList[index], static_cast<int>(index));
        CheckGameConfig(buildList);
        CheckAssets();
        return _problems;
    }

private:
    void Add(const std::string& file, const std::string& path, const std::string& text) {
        _problems.push_back(engine::ContentError(file, path, text).what());
    }

    void CheckScene(const std::string& file, int buildIndex) {
        engine::Scene* scene = nullptr;
        try {
            scene = &_loader.LoadScene(file, buildIndex, /*awake=*/false);
        } catch (const engine::ContentError& error) {
            _problems.push_back(error.what());
            return;
        }
        const std::vector<engine::GameObject*> roots = scene->RootObjects();
        if (buildIndex == 0) {
            const bool hasBoot = std::any_of(roots.begin(), roots.end(), [](engine::GameObject* root) {
                return root->GetComponent<game::GameStartBehaviour>() != nullptr;
            });
            if (!hasBoot)
                Add(file, "/objects", "the boot scene has no root object with a GameStartBehaviour");
        } else {
            int levelViews = 0;
            for (size_t i = 0; i < roots.size(); ++i) {
                if (roots[i]->GetComponent<game::LevelView>() == nullptr) continue;
                if (++levelViews > 1) {
                    Add(file, "/objects/" + std::to_string(i),
                        "a second root object with a LevelView; a hotel scene has exactly one");
                }
            }
            if (levelViews == 0)
                Add(file, "/objects", "no root object has a LevelView, so the hotel cannot start");
            for (std::string& problem : CheckLevelRules(*scene, file))
                _problems.push_back(std::move(problem));
            for (std::string& problem : CheckElevatorRules(*scene, file))
                _problems.push_back(std::move(problem));
            for (std::string& problem : CheckHidingWallRules(*scene, file))
                _problems.push_back(std::move(problem));
            for (std::string& problem : CheckSupplyRules(*scene, file))
                _problems.push_back(std::move(problem));
            for (std::string& problem : CheckStaffRules(*scene, file, _engine.GetNavigation()))
                _problems.push_back(std::move(problem));
        }
        _engine.UnloadSceneNow(*scene);
    }

    void CheckGameConfig(const std::vector<std::string>& buildList) {
        const std::string file = "resources/GameConfig.json";
        std::shared_ptr<config::GameConfig> gameConfig;
        try {
            gameConfig = _assets.Load<config::GameConfig>("GameConfig");
        } catch (const engine::ContentError& error) {
            _problems.push_back(error.what());
            _unreadableFiles.push_back(error.File());
            return;
        }
        for (std::string& problem : CheckHotelTravel(*gameConfig, buildList, file))
            _problems.push_back(std::move(problem));
    }

    // Every record under resources/ reads and has sensible values, referenced or not.
    void CheckAssets() {
        const fs::path resources = _root / "resources";
        if (!fs::is_directory(resources)) return;
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(resources)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& path : files) {
            const std::string file = engine::DisplayName(path, _root);
            if (std::find(_unreadableFiles.begin(), _unreadableFiles.end(), file) != _unreadableFiles.end())
                continue;
            try {
                const engine::Json json = engine::ReadJsonFile(path, _root);
                const std::string type = json.is_object() ? json.value("type", std::string()) : std::string();
                if (type == "Template") {
                    CheckTemplate(path);
                    continue;
                }
                if (!config::IsConfigAssetTypeName(type)) {
                    Add(file, "/type", "\"" + type + "\" is not a record type");
                    continue;
                }
                const auto asset = config::ReadConfigAsset(json, file);
                for (const auto& problem : config::ValidateConfigAsset(*asset)) {
                    _problems.push_back(config::FormatConfigProblem(file, problem));
                }
            } catch (const engine::ContentError& error) {
                _problems.push_back(error.what());
            }
        }
    }

    // A template must build: pools and panels make their objects from it during play.
    void CheckTemplate(const fs::path& path) {
        fs::path resource = fs::relative(path, _root / "resources");
        resource.replace_extension();
        engine::Scene& scratch = _engine.CreateScene("validate");
        try {
            _loader.Instantiate(resource.generic_string(), scratch);
        } catch (const engine::ContentError& error) {
            _problems.push_back(error.what());
        } catch (const std::exception& error) {
            Add(engine::DisplayName(path, _root), "",
                std::string("the template cannot be built: ") + error.what());
        }
        _engine.UnloadSceneNow(scratch);
    }

    fs::path _root;
    engine::Engine _engine;
    engine::ComponentRegistry _components;
    engine::AssetStore _assets;
    engine::ContentLoader _loader;
    std::vector<std::string> _problems;
    std::vector<std::string> _unreadableFiles;  // reported already; not read a second time
};

}  // namespace

std::vector<std::string> ValidateContent(const std::filesystem::path& contentDirectory) {
    return Validator(contentDirectory).Run();
}

}  // namespace app
