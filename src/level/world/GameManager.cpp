/*
 * Keeps the zone registry of a hotel, answers searches over its places and carries progress and
 * level rewards through the saved model. Points wait as pending until AddProgressPoint lands one
 * or SettlePending lands the rest; both then let CheckLevel raise the level and add the area's
 * reward to what is owed. Searches return the first match in stored order, or null. State is
 * changed before the event that announces it, so handlers read the new values.
 */
#include "level/world/GameManager.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>

#include "config/GameModel.h"
#include "config/SaveKeys.h"
#include "core/Log.h"
#include "core/Saturating.h"
#include "core/SubscriptionSet.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/area/AreaController.h"
#include "level/elevator/ElevatorController.h"
#include "level/entity/EntityController.h"
#include "level/entity/Place.h"
#include "level/item/ItemController.h"
#include "level/player/PlayerController.h"
#include "level/player/PlayerView.h"
#include "level/reception/ReceptionController.h"
#include "level/room/RoomController.h"
#include "level/toilet/ToiletController.h"
#include "world/LevelView.h"

namespace level {

GameManager::GameManager(const config::GameConfig& config, engine::PrefsStore& prefs)
    : Model(config::GameModel::Load(prefs, config)) {}

GameManager::~GameManager() = default;

// The pointers are borrowed: they hold only as long as the manager keeps the owning entries. An
// unset reception or elevator is skipped rather than listed as null.
std::vector<Place*> GameManager::Places() const {
    std::vector<Place*> places;
    places.reserve(1 + AreasMap.size() + Rooms.size() + Toilets.size() + 1 + _otherPlaces.size());
    if (Reception) places.push_back(Reception.get());
    for (const auto& entry : AreasMap) places.push_back(entry.second.get());
    for (const auto& room : Rooms) places.push_back(room.get());
    for (const auto& toilet : Toilets) places.push_back(toilet.get());
    if (Elevator) places.push_back(Elevator.get());
    for (const auto& place : _otherPlaces) places.push_back(place.get());
    return places;
}

// A zone already registered is ignored and raises no event, so listeners hear of it once per
// registration.
void GameManager::AddItem(const std::shared_ptr<ItemController>& item) {
    if (std::find(_items.begin(), _items.end(), item) != _items.end()) return;
    _items.push_back(item);
    ITEM_ADDED.Raise(item.get());
}

void GameManager::RemoveItem(const std::shared_ptr<ItemController>& item) {
    auto it = std::find(_items.begin(), _items.end(), item);
    if (it == _items.end()) return;
    _items.erase(it);
    ITEM_REMOVED.Raise(item.get());
}

// The callback holds the zone alive until the release and captures this manager, which must
// therefore still exist then. If two owners register the same zone, the first release removes it
// and the second finds nothing to remove.
void GameManager::AddItem(const std::shared_ptr<ItemController>& item, core::SubscriptionSet& owner) {
    AddItem(item);
    owner.OnRelease([this, item] { RemoveItem(item); });
}

std::shared_ptr<RoomController> GameManager::FindAvailableRoom() const {
    for (const auto& room : Rooms) {
        if (room->IsAvailable) return room;
    }
    return nullptr;
}

// A targetArea of -1 matches a zone in any area; otherwise the zone's area must be equal. Among
// several matches the one registered earliest wins.
std::shared_ptr<ItemController> GameManager::FindUsedItem(int targetArea, ItemType targetItem) const {
    for (const auto& item : _items) {
        if (item->Type() == targetItem && AreaMatch(targetArea, item->Area)) return item;
    }
    return nullptr;
}

// Requires a player, as the pointer is not checked; the two searches by distance pass that
// requirement on to their callers. FindPlayerPosition is the form to use when there may be none.
glm::vec3 GameManager::PlayerPosition() const {
    return Player->ViewTransform().Position();
}

std::optional<glm::vec3> GameManager::FindPlayerPosition() const {
    if (Player == nullptr) return std::nullopt;
    return PlayerPosition();
}

std::optional<glm::vec3> GameManager::PlayerAimPosition() const {
    if (Player == nullptr) return std::nullopt;
    engine::Transform& transform = Player->ViewTransform();
    // A stand-in player (tests) has a position but no figure to aim at.
    if (const auto* view = transform.GetGameObject().GetComponent<PlayerView>()) return view->AimPosition();
    return transform.Position();
}

std::shared_ptr<ItemController> GameManager::FindClosestUsedItem() const {
    const glm::vec3 player = PlayerPosition();
    for (const auto& item : _items) {
        if (glm::distance(item->Transform().Position(), player) < item->Radius()) return item;
    }
    return nullptr;
}

// With several entities in range, the order of Entities decides, not the distance. One exactly at
// the radius is out of range.
std::shared_ptr<EntityController> GameManager::FindClosestEntity(float radius) const {
    const glm::vec3 player = PlayerPosition();
    for (const auto& entity : Entities) {
        if (glm::distance(entity->Transform().Position(), player) < radius) return entity;
    }
    return nullptr;
}

// Toilets not yet purchased are passed over, so null can also mean that the area has one still to
// be bought.
std::shared_ptr<ToiletController> GameManager::FindToilet(int area) const {
    for (const auto& toilet : Toilets) {
        if (toilet->Model()->IsPurchased() && toilet->Model()->Area == area) return toilet;
    }
    return nullptr;
}

// The map is keyed by TargetLvl, not by area number, so the number has to be searched for entry by
// entry.
std::shared_ptr<AreaController> GameManager::FindArea(int number) const {
    for (const auto& [lvl, area] : AreasMap) {
        if (area->Config().Number == number) return area;
    }
    core::Log::Error("Error. Area " + std::to_string(number) + " not found");
    return nullptr;
}

// Only the pending count is written here; Model->Save is left to the caller, so that the points
// can share a commit with the purchase. The sum saturates instead of overflowing.
void GameManager::GrantProgress(int delta) {
    if (delta <= 0) return;
    Model->SavePendingProgress(core::SaturatingAdd(Model->LoadPendingProgress(), delta));
}

std::shared_ptr<AreaController> GameManager::AddProgressPoint(const game::LevelView& levelView,
                                                              bool raiseEvents) {
    const int progress = core::SaturatingAdd(Model->LoadProgress(), 1);
    Model->SaveProgress(progress);
    // A point may land with nothing pending; the count then stays at 0 instead of going negative.
    if (const int pending = Model->LoadPendingProgress(); pending > 0)
        Model->SavePendingProgress(pending - 1);
    // Raised before the level check, so progress handlers still read the old level, and level
    // handlers run after them.
    if (raiseEvents) FireProgressChanged(progress);
    std::shared_ptr<AreaController> rewardArea = CheckLevel(levelView, progress, raiseEvents);
    if (rewardArea != nullptr && rewardArea->Config().Reward > 0) {
        Model->SavePendingLevelReward(
            core::SaturatingAdd(Model->LoadPendingLevelReward(), rewardArea->Config().Reward));
    }
    Model->Save();
    Model->SetChanged();
    return rewardArea;
}

// Compares the raw stored numbers with what the model's reads return, and writes back those that
// differ. A key that was never stored does not count as changed.
bool GameManager::CorrectSavedLevel() {
    engine::PrefsStore& store = Model->Store();
    const std::string lvlKey = std::string(config::keys::kHotelLvl) + std::to_string(Model->Hotel);
    const std::string progressKey = std::string(config::keys::kHotelProgress) + std::to_string(Model->Hotel);
    const int lvl = Model->LoadLvl();
    const int progress = Model->LoadProgress();
    const bool lvlChanged = store.HasKey(lvlKey) && store.GetInt(lvlKey) != lvl;
    const bool progressChanged = store.HasKey(progressKey) && store.GetInt(progressKey) != progress;
    if (lvlChanged) Model->SaveLvl(lvl);
    if (progressChanged) Model->SaveProgress(progress);
    // Both values are stored before either event goes out, so a level handler that reads progress
    // gets the corrected number.
    if (lvlChanged) FireLevelChanged(lvl);
    if (progressChanged) FireProgressChanged(progress);
    return lvlChanged || progressChanged;
}

void GameManager::PayLevelReward(int reward) {
    if (reward <= 0) return;
    Model->Earn(reward);
    // Floored at 0: paying 80 while 50 is owed leaves 0 owed, though the wallet still receives 80.
    Model->SavePendingLevelReward(std::max(0, Model->LoadPendingLevelReward() - reward));
    Model->Save();
    Model->SetChanged();
}

bool GameManager::SettlePending(const game::LevelView& levelView, bool raiseEvents) {
    const int points = Model->LoadPendingProgress();
    // Granted a level at a time, not a point at a time: a saved count may be huge.
    for (int left = points; left > 0;) {
        const int lvl = Model->LoadLvl();
        const int progress = Model->LoadProgress();
        const bool levelAbove = levelView.MaxLevels() >= lvl + 1;
        // A step goes just far enough to reach the next level. With progress 7, MaxProgress 10 and
        // 8 points left, the step is 3: progress becomes 10, the level rises and 5 points remain.
        // The minimum of 1 keeps the loop moving when progress is already at or past the
        // threshold, and at the top level all remaining points go in one step.
        const int step = levelAbove ? std::clamp(levelView.MaxProgress(lvl) - progress, 1, left) : left;
        const int reached = core::SaturatingAdd(progress, step);
        left -= step;
        Model->SaveProgress(reached);
        Model->SavePendingProgress(left);
        if (raiseEvents) FireProgressChanged(reached);
        std::shared_ptr<AreaController> rewardArea = CheckLevel(levelView, reached, raiseEvents);
        if (rewardArea != nullptr && rewardArea->Config().Reward > 0) {
            Model->SavePendingLevelReward(
                core::SaturatingAdd(Model->LoadPendingLevelReward(), rewardArea->Config().Reward));
        }
        Model->Save();
        Model->SetChanged();
    }
    // Read after the loop, so it covers rewards earned by the points just landed as well as those
    // owed from before.
    const int owed = Model->LoadPendingLevelReward();
    PayLevelReward(owed);
    if (points <= 0 && owed <= 0) return false;
    core::Log::Info("Settled what the last session left unpaid: " + std::to_string(std::max(points, 0)) +
                    " progress points, " + std::to_string(std::max(owed, 0)) + " level-up cash");
    return true;
}

// Gains at most one level per call, even if progress would cover several, which is why
// SettlePending calls it after each step. Null means either that no level was gained or that no
// area belongs to the level just left.
std::shared_ptr<AreaController> GameManager::CheckLevel(const game::LevelView& levelView, int progress,
                                                        bool raiseEvent) {
    const int lvl = Model->LoadLvl();
    if (progress < levelView.MaxProgress(lvl) || levelView.MaxLevels() < lvl + 1) return nullptr;
    Model->SaveLvl(lvl + 1);
    if (raiseEvent) FireLevelChanged(lvl + 1);
    // Looked up by the old level: going from 3 to 4 returns the area whose key is 3.
    auto area = AreasMap.find(lvl);
    return area == AreasMap.end() ? nullptr : area->second;
}

}  // namespace level
