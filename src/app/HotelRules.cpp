/*
 * Checks hotel scenes and the hotel configuration against rules the game depends on, and returns
 * each breach as the text of a ContentError instead of throwing, so one run can report several.
 * The two scene checks gather the area numbers of the whole scene before judging elevators or
 * walls, so the order of objects does not matter. The travel check compares the configuration with
 * the build list in both directions. An empty result means that no breach was found.
 */
#include "app/HotelRules.h"

#include <map>
#include <set>

#include "config/AreaConfig.h"
#include "config/ElevatorConfig.h"
#include "config/GameConfig.h"
#include "engine/content/ContentError.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "level/area/AreaView.h"
#include "level/elevator/ElevatorView.h"
#include "level/entity/ConstructionItemView.h"
#include "world/LevelView.h"

namespace app {

std::vector<std::string> CheckElevatorRules(const engine::Scene& scene, const std::string& file) {
    std::vector<std::string> problems;
    auto add = [&](const engine::GameObject& where, const std::string& problem) {
        problems.push_back(engine::ContentError(file, where.Path(), problem).what());
    };
    std::set<int> areas;
    std::vector<const level::ElevatorView*> elevators;
    const engine::GameObject* level = nullptr;
    for (const engine::GameObject* root : scene.RootObjects()) {
        if (level == nullptr && root->GetComponent<game::LevelView>() != nullptr) level = root;
        for (const level::AreaView* area : root->GetComponentsInChildren<level::AreaView>()) {
            // An area without a config asset has no number to offer, so an elevator or wall that
            // names it is reported as pointing to a missing area.
            if (area->ConfigAsset() != nullptr) areas.insert(area->Config().Number);
        }
        for (const level::ElevatorView* elevator : root->GetComponentsInChildren<level::ElevatorView>())
            elevators.push_back(elevator);
    }
    // Returning here also protects the front() call below, which needs at least one elevator.
    if (elevators.empty()) {
        // Without a LevelView the scene is reported already; there is no hotel to speak of.
        if (level != nullptr) add(*level, "the hotel has no elevator, so it leads to no other hotel");
        return problems;
    }
    // Starts at 1 because the first elevator found is the one that counts: three elevators give
    // two problems, and only the first has its area checked.
    for (size_t i = 1; i < elevators.size(); ++i) {
        add(elevators[i]->GetGameObject(),
            "a second elevator; a hotel has one, and the game removes every one after the first");
    }
    const level::ElevatorView& elevator = *elevators.front();
    // The config is tested before its Area is read. With areas 1, 2 and 3 in the scene, an
    // elevator whose Area is 5 is reported.
    if (elevator.Config() == nullptr) {
        add(elevator.GetGameObject(), "the elevator has no _config");
    } else if (!areas.contains(elevator.Config()->Area)) {
        add(elevator.GetGameObject(), "the elevator stands in area " +
                                          std::to_string(elevator.Config()->Area) +
                                          ", which the scene does not have, so it could never show");
    }
    return problems;
}

std::vector<std::string> CheckHidingWallRules(const engine::Scene& scene, const std::string& file) {
    std::vector<std::string> problems;
    std::set<int> numbers;
    std::vector<const level::AreaView*> areas;
    for (const engine::GameObject* root : scene.RootObjects()) {
        for (const level::AreaView* area : root->GetComponentsInChildren<level::AreaView>()) {
            areas.push_back(area);
            if (area->ConfigAsset() != nullptr) numbers.insert(area->Config().Number);
        }
    }
    // A second pass, because a wall in the first area may name an area that comes later in the
    // scene.
    for (const level::AreaView* area : areas) {
        if (area->_hidingWallsHolder == nullptr) continue;
        // Made anew for each area: areas 1 and 2 may both have a wall towards 3, but two such
        // walls inside area 1 are a breach.
        std::map<int, const level::HotelWallView*> byNeighbour;
        for (const level::HotelWallView* wall :
             area->_hidingWallsHolder->GetComponentsInChildren<level::HotelWallView>()) {
            const int neighbour = wall->HideOnArea();
            const std::string path = wall->GetGameObject().Path();
            // Tested before the duplicate check, so two walls towards a missing area 9 are both
            // reported as missing, neither as a second wall.
            if (!numbers.contains(neighbour)) {
                problems.push_back(engine::ContentError(file, path,
                                                        "the wall hides on area " +
                                                            std::to_string(neighbour) +
                                                            ", which the scene does not have")
                                       .what());
            } else if (!byNeighbour.emplace(neighbour, wall).second) {
                problems.push_back(engine::ContentError(file, path,
                                                        "a second wall of its area towards area " +
                                                            std::to_string(neighbour) +
                                                            "; an area has one wall towards each neighbour")
                                       .what());
            }
        }
    }
    return problems;
}

std::vector<std::string> CheckHotelTravel(const config::GameConfig& config,
                                          const std::vector<std::string>& buildList,
                                          const std::string& file) {
    std::vector<std::string> problems;
    const int sceneCount = static_cast<int>(buildList.size());
    const auto& hotels = config.Hotels();
    for (size_t i = 0; i < hotels.size(); ++i) {
        // Scene 0 is the boot scene and no hotel. With four scenes in the build, 1 to 3 pass while
        // 0 and 4 are reported, under the entry's position in the list.
        if (hotels[i].SceneIndex < 1 || hotels[i].SceneIndex >= sceneCount) {
            problems.push_back(engine::ContentError(file, "/_hotels/" + std::to_string(i) + "/SceneIndex",
                                                    "hotel scene " + std::to_string(hotels[i].SceneIndex) +
                                                        " is not in the build (hotels are 1 to " +
                                                        std::to_string(sceneCount - 1) + ")")
                                   .what());
        }
    }
    // The elevator of hotel n leads to scene n + 1; the last hotel's leads nowhere and stays hidden.
    for (int next = 2; next < sceneCount; ++next) {
        // Counting starts at 2 because no elevator leads to scene 1. With four scenes, 2 and 3 are
        // looked up, and next - 1 names the hotel the player would come from, so it is at least 1
        // and never the boot scene.
        if (config.HotelConfigMap.contains(next)) continue;
        problems.push_back(
            engine::ContentError(file, "/_hotels",
                                 "no hotel with SceneIndex " + std::to_string(next) + " (" + buildList[next] +
                                     "), where the elevator of " + buildList[next - 1] +
                                     " leads, so the hotels panel could never take the player there")
                .what());
    }
    return problems;
}

}  // namespace app
