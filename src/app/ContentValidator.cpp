/*
 * Checks a whole content folder without playing it and returns the problems as texts, an empty
 * list meaning none were found. Run reads the build list, loads each scene, checks the game
 * config, reads the records under resources/, builds the templates and last checks the texts.
 * Findings from every step collect in _problems, so one bad file does not hide the next. The order
 * matters: the config step notes files already reported as unreadable, and templates are built
 * only after the search for copying cycles has finished.
 */
#include "app/ContentValidator.h"

#include "app/HotelRules.h"
#include "app/LevelRules.h"
#include "app/StaffRules.h"
#include "app/SupplyRules.h"
#include "app/TextRules.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <stdexcept>

#include "config/ConfigReader.h"
#include "config/ConfigValidation.h"
#include "config/GameConfig.h"
#include "engine/Engine.h"
#include "engine/content/AssetStore.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/content/FieldReader.h"
#include "engine/content/JsonFile.h"
#include "engine/content/ResourcePath.h"
#include "engine/content/SceneManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "flow/ContentTypes.h"
#include "flow/GameStartBehaviour.h"
#include "level/world/Kinds.h"
#include "world/LevelView.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Fields that hold a price or a length of time, by name: PricePurchase, PriceUpdate, Price,
// EntranceFee, StayDuration, CleaningTime, ToiletPaperFlyTime, duration, _animationDurationIn…
bool IsPriceOrDuration(std::string_view key) {
    // Compared in lower case, so PricePurchase and price match alike. The listed words count
    // anywhere in the name, but "time" only at its end: CleaningTime matches, timeScale does not.
    std::string lower(key);
    // The unsigned char matters: std::tolower is undefined for most negative values, which a plain
    // char can give for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (std::string_view word : {"price", "fee", "duration", "delay", "seconds", "minutes", "hrs"}) {
        if (lower.find(word) != std::string::npos) return true;
    }
    return lower.ends_with("time");
}

// The scans below look no deeper than the loader builds (what lies deeper is reported by it).
constexpr int kMostScannedDepth = 4 * engine::ContentLoader::kMostNestingDepth;

// Every number under such a field that is below zero, with its JSON pointer.
void FindNegativePricesAndDurations(const engine::Json& json, const std::string& path, bool named,
                                    std::vector<std::pair<std::string, double>>& found, int depth = 0) {
    if (depth > kMostScannedDepth) return;
    // The flag belongs to the nearest key: array elements inherit it, while an object's members
    // are judged by their own names. In {"Price": [5, -2]} the -2 is found at /Price/1; in
    // {"Price": {"x": -1}} nothing is.
    if (json.is_number() && named && json.get<double>() < 0) {
        found.emplace_back(path, json.get<double>());
    } else if (json.is_array()) {
        for (size_t i = 0; i < json.size(); ++i)
            FindNegativePricesAndDurations(json[i], path + "/" + std::to_string(i), named, found, depth + 1);
    } else if (json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            // Keys are escaped because a slash or tilde inside one would otherwise read as part of
            // the pointer's own syntax.
            FindNegativePricesAndDurations(value, path + "/" + engine::EscapeJsonPointerToken(key),
                                           IsPriceOrDuration(key), found, depth + 1);
        }
    }
}

// The "_template" fields of a file's components (pools name the template they copy so), with their
// JSON pointers.
void FindPoolTemplates(const engine::Json& json, const std::string& path,
                       std::vector<std::pair<std::string, std::string>>& found, int depth = 0) {
    if (depth > kMostScannedDepth) return;
    if (json.is_array()) {
        for (size_t i = 0; i < json.size(); ++i)
            FindPoolTemplates(json[i], path + "/" + std::to_string(i), found, depth + 1);
    } else if (json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            const std::string at = path + "/" + engine::EscapeJsonPointerToken(key);
            if (key == "_template" && value.is_string()) {
                found.emplace_back(at, value.get<std::string>());
            } else {
                FindPoolTemplates(value, at, found, depth + 1);
            }
        }
    }
}

// Holds its own engine, registry, asset store and loader, and gathers problems over a single Run.
// The loader is built from the other three, so they must stay declared above it: members are
// constructed in the order of their declaration.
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
            // Without the build list there is no telling which scenes to check, so this problem is
            // returned alone.
            _problems.push_back(error.what());
            return _problems;
        }
        for (size_t index = 0; index < buildList.size(); ++index)
            CheckScene(buildList[index], static_cast<int>(index));
        // Must come before CheckAssets, which skips the files this step has noted as unreadable
        // and so avoids reporting them twice.
        CheckGameConfig(buildList);
        CheckAssets();
        for (std::string& problem : CheckTexts(_root, buildList)) _problems.push_back(std::move(problem));
        return _problems;
    }

private:
    // Builds a ContentError only for its text, so these problems read like those the loader
    // throws.
    void Add(const std::string& file, const std::string& path, const std::string& text) {
        _problems.push_back(engine::ContentError(file, path, text).what());
    }

    void CheckScene(const std::string& file, int buildIndex) {
        try {
            // The raw JSON is scanned before the load, so negative values are reported even if the
            // scene then fails to build.
            CheckPricesAndDurations(file, engine::ReadJsonFile(_root / file, _root));
        } catch (const engine::ContentError&) {
            // The load below reports it.
        }
        engine::Scene* scene = nullptr;
        try {
            scene = &_loader.LoadScene(file, buildIndex, /*awake=*/false);
        } catch (const engine::ContentError& error) {
            _problems.push_back(error.what());
            return;
        }
        const std::vector<engine::GameObject*> roots = scene->RootObjects();
        // The first scene of the build list is the boot scene and needs only a GameStartBehaviour
        // on a root object; each later one is treated as a hotel and goes through the LevelView
        // and rule checks.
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
                // Each such root after the first gets its own report at its index: with views on
                // roots 0, 2 and 5, the reports name /objects/2 and /objects/5.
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
        // Unloaded only after the rule checks, which read the scene and the engine's navigation,
        // and before the next scene is loaded into the same engine.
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

    void CheckPricesAndDurations(const std::string& file, const engine::Json& json) {
        std::vector<std::pair<std::string, double>> negative;
        FindNegativePricesAndDurations(json, "", false, negative);
        for (const auto& [path, value] : negative) {
            std::string number = std::to_string(value);
            // std::to_string writes six decimals, so trailing zeros and then a bare point are cut:
            // -5 goes from "-5.000000" through "-5." to "-5", and -0.5 ends as "-0.5".
            number.erase(number.find_last_not_of('0') + 1);
            if (number.back() == '.') number.pop_back();
            Add(file, path, "a price or a duration cannot be negative, is " + number);
        }
    }

    // A template whose pools copy it again, directly or through other templates, would be built
    // for ever: each such chain is reported once, at the field that closes it.
    void CheckTemplateCycles() {
        std::set<std::string> done;
        for (const auto& [resource, fields] : _poolTemplates) {
            std::vector<std::string> chain;
            FollowTemplates(resource, chain, done);
        }
    }

    // A depth-first search: chain holds the templates from the start down to this one, and done
    // those whose copies have been followed to the end. A copied template that is already on the
    // chain closes a cycle.
    void FollowTemplates(const std::string& resource, std::vector<std::string>& chain,
                         std::set<std::string>& done) {
        if (done.contains(resource)) return;
        chain.push_back(resource);
        const auto found = _poolTemplates.find(resource);
        if (found != _poolTemplates.end()) {
            for (const auto& [path, copied] : found->second) {
                const auto earlier = std::find(chain.begin(), chain.end(), copied);
                if (earlier != chain.end()) {
                    // The cycle runs from the earlier occurrence to the end of the chain, leaving
                    // out what merely led to it. With the chain X, A, B and B copying A, the text
                    // is "A -> B -> A", and A and B go into _copyingThemselves.
                    std::string text;
                    for (auto it = earlier; it != chain.end(); ++it) {
                        text += *it + " -> ";
                        _copyingThemselves.insert(*it);
                    }
                    Add("resources/" + resource + ".json", path,
                        "the template makes a copy of itself as it is built (" + text + copied + ")");
                } else {
                    FollowTemplates(copied, chain, done);
                }
            }
        }
        // Taken off the chain so that a sibling does not see it as an ancestor: two templates that
        // copy the same third one form no cycle.
        chain.pop_back();
        done.insert(resource);
    }

    // Every record under resources/ reads and has sensible values, referenced or not.
    void CheckAssets() {
        const fs::path resources = _root / "resources";
        if (!fs::is_directory(resources)) return;
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(resources)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
        }
        // Directory iteration has no fixed order; sorting makes the reports come out in the same
        // order each time.
        std::sort(files.begin(), files.end());
        std::vector<std::pair<std::string, fs::path>> templates;
        for (const fs::path& path : files) {
            const std::string file = engine::DisplayName(path, _root);
            if (std::find(_unreadableFiles.begin(), _unreadableFiles.end(), file) != _unreadableFiles.end())
                continue;
            // Turned into the form the loader takes: resources/hotels/A.json becomes hotels/A.
            // generic_string writes forward slashes on each platform, so the keys of
            // _poolTemplates can be compared with the copied names.
            fs::path resource = path.lexically_relative(resources);
            resource.replace_extension();
            try {
                // The game's own rules first: a record that links out of the folder is not opened.
                engine::ResolveResourcePath(_root, resource.generic_string());
            } catch (const std::invalid_argument& error) {
                Add(file, "", error.what());
                continue;
            }
            try {
                const engine::Json json = engine::ReadJsonFile(path, _root);
                CheckPricesAndDurations(file, json);
                // A file that is not an object, or whose type is missing or not a text, is given
                // an empty type and needs no case of its own below.
                const auto declared = json.is_object() ? json.find("type") : json.end();
                const std::string type =
                    declared != json.end() && declared->is_string() ? declared->get<std::string>() : "";
                if (type == "Template") {
                    std::vector<std::pair<std::string, std::string>> pools;
                    FindPoolTemplates(json, "", pools);
                    // Templates are only collected here: whether one may be built depends on what
                    // the others copy, which is known once the loop is over.
                    _poolTemplates[resource.generic_string()] = std::move(pools);
                    templates.emplace_back(resource.generic_string(), path);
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
        CheckTemplateCycles();
        // One that copies itself is not built: that would only start the chain.
        for (const auto& [resource, path] : templates) {
            if (!_copyingThemselves.contains(resource)) CheckTemplate(path);
        }
    }

    // A template must build: pools and panels make their objects from it during play.
    void CheckTemplate(const fs::path& path) {
        fs::path resource = fs::relative(path, _root / "resources");
        resource.replace_extension();
        // Each template is built in a scene of its own, which is unloaded whether the build worked
        // or threw, since the exceptions are caught before that line.
        engine::Scene& scratch = _engine.CreateScene("validate");
        try {
            _loader.Instantiate(resource.generic_string(), scratch);
        } catch (const engine::ContentError& error) {
            _problems.push_back(error.what());
        } catch (const std::exception& error) {
            // A ContentError brings its own place in the content; another exception has only a
            // message, so the file is added here.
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
    // Each template's "_template" fields: JSON pointer and the resource path it copies.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> _poolTemplates;
    std::set<std::string> _copyingThemselves;  // templates on a chain of pools that copies itself
};

}  // namespace

std::vector<std::string> ValidateContent(const std::filesystem::path& contentDirectory) {
    // Called before the Validator is constructed, and so before it reads any record.
    level::OfferKindRecordTypes();
    return Validator(contentDirectory).Run();
}

}  // namespace app
