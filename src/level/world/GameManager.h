#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Event.h"
#include "level/item/ItemType.h"

namespace config {
class GameConfig;
class GameModel;
}  // namespace config
namespace engine {
class PrefsStore;
}
namespace level {
class AreaController;
class EntityController;
class ItemController;
class ItemToiletController;
class Place;
class PlayerController;
class ReceptionController;
class RoomController;
class ToiletController;
class UnitController;
class UtilityController;
class ElevatorController;
}  // namespace level
namespace core {
class SubscriptionSet;
}
namespace game {
class LevelView;
}

namespace level {

// The hub of one played hotel: the live saved model, every controller of the hotel, the
// interaction zones that want attention, the game-wide events and the queries states use
// to pick their next target. One per visit of a hotel.
class GameManager {
public:
    GameManager(const config::GameConfig& config, engine::PrefsStore& prefs);
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    std::shared_ptr<config::GameModel> Model;
    std::shared_ptr<PlayerController> Player;
    std::shared_ptr<ReceptionController> Reception;
    std::vector<std::shared_ptr<RoomController>> Rooms;
    std::vector<std::shared_ptr<ToiletController>> Toilets;
    std::map<int, std::shared_ptr<AreaController>> AreasMap;  // by the area's TargetLvl
    std::vector<std::shared_ptr<EntityController>> Entities;  // the places with a camera angle
    std::shared_ptr<ElevatorController> Elevator;             // none in the last hotel
    std::shared_ptr<UtilityController> Utility;               // none in a hotel without a utility room
    std::map<UnitController*, std::shared_ptr<RoomController>> CustomerRoomMap;

    // Every place of the hotel, in one order: the reception, the areas (by TargetLvl), the rooms,
    // the toilets, the elevator. Code that works over all places uses this, not the lists above.
    std::vector<Place*> Places() const;
    // A place of a kind without a list of its own above: Places() lists it after those, in the
    // order added, for the rest of the visit.
    void AddPlace(std::shared_ptr<Place> place) { _otherPlaces.push_back(std::move(place)); }
    // Those places alone, for code that looks for a kind only AddPlace adds.
    const std::vector<std::shared_ptr<Place>>& OtherPlaces() const { return _otherPlaces; }

    // Events: add appends, remove drops the last match, raise calls the handlers present then.
    engine::Event<glm::vec3, int> ADD_GAME_PROGRESS;  // world start position, progress delta
    engine::Event<int> PROGRESS_CHANGED;
    engine::Event<int> LEVEL_CHANGED;
    engine::Event<AreaController*> AREA_PURCHASED;
    engine::Event<glm::vec3> FLY_TO_REMOVE_CASH;
    engine::Event<ItemController*> ITEM_ADDED;
    engine::Event<ItemController*> ITEM_REMOVED;  // taken out of the registry (claimed, done, gone)
    engine::Event<glm::vec3, int> ON_NOTIFICATION_NEED_LVL;  // world position, required level
    engine::Event<ItemToiletController*> ON_PLAYER_TRY_DROP_INVENTORY;
    // ON_TRY_SHOW_INTERSTITIAL is raised by purchases; the adverts answer it once they exist.
    engine::Event<> ELEVATOR_PURCHASED;
    engine::Event<bool> ON_PLAYERS_HUD_OPEN;
    engine::Event<> ON_TRY_SHOW_INTERSTITIAL;
    engine::Event<RoomController*> ROOM_UPGRADED;  // paid for; the panel side opens the interior choice
    engine::Event<> ON_HOTELS_HUD_OPEN;            // the player stepped into the bought elevator
    // Happenings the sounds and the first-minutes guide follow.
    engine::Event<int64_t> CASH_COLLECTED;            // cash taken from a pile into the wallet
    engine::Event<> PURCHASE_COMPLETED;               // the last of a purchase's or an upgrade's price paid
    engine::Event<RoomController*> GUEST_CHECKED_IN;  // a guest left the desk for this room
    engine::Event<RoomController*> ROOM_CLEANED;      // the last cleaning zone of a used room done
    engine::Event<Place*> SALE_AT_PLACE;              // a guest paid at a place for what it sells

    // Grants `delta` progress points (saved at once as pending, see GrantProgress) and shows their
    // flight to the bar, where each lands as it arrives.
    void FireAddGameProgress(const glm::vec3& position, int delta) {
        GrantProgress(delta);
        ADD_GAME_PROGRESS.Raise(position, delta);
    }
    // Shows the flight of points granted earlier (the room upgrade's, granted when it was paid).
    void FireShowGameProgress(const glm::vec3& position, int delta) {
        ADD_GAME_PROGRESS.Raise(position, delta);
    }
    void FireProgressChanged(int progress) { PROGRESS_CHANGED.Raise(progress); }
    void FireLevelChanged(int lvl) { LEVEL_CHANGED.Raise(lvl); }
    void FireAreaPurchased(AreaController* area) { AREA_PURCHASED.Raise(area); }
    void FireFlyToRemoveCash(const glm::vec3& position) { FLY_TO_REMOVE_CASH.Raise(position); }
    void FireNotificationNeedLvl(const glm::vec3& position, int lvl) {
        ON_NOTIFICATION_NEED_LVL.Raise(position, lvl);
    }
    void FireElevatorPurchased() { ELEVATOR_PURCHASED.Raise(); }
    void FirePlayerTryDropInventory(ItemToiletController* cabin) {
        ON_PLAYER_TRY_DROP_INVENTORY.Raise(cabin);
    }
    void FirePlayersHudOpen(bool opened) { ON_PLAYERS_HUD_OPEN.Raise(opened); }
    void FireTryShowInterstitial() { ON_TRY_SHOW_INTERSTITIAL.Raise(); }
    void FireRoomUpgraded(RoomController* room) { ROOM_UPGRADED.Raise(room); }
    void FireHotelsHudOpen() { ON_HOTELS_HUD_OPEN.Raise(); }
    void FireCashCollected(int64_t amount) { CASH_COLLECTED.Raise(amount); }
    void FirePurchaseCompleted() { PURCHASE_COMPLETED.Raise(); }
    void FireGuestCheckedIn(RoomController* room) { GUEST_CHECKED_IN.Raise(room); }
    void FireRoomCleaned(RoomController* room) { ROOM_CLEANED.Raise(room); }
    void FireSaleAtPlace(Place* place) { SALE_AT_PLACE.Raise(place); }

    // The zone registry.
    void AddItem(const std::shared_ptr<ItemController>& item);
    void RemoveItem(const std::shared_ptr<ItemController>& item);
    // Registers the zone until `owner` is released (the exit of the state or module it belongs to).
    void AddItem(const std::shared_ptr<ItemController>& item, core::SubscriptionSet& owner);
    const std::vector<std::shared_ptr<ItemController>>& Items() const { return _items; }

    std::shared_ptr<RoomController> FindAvailableRoom() const;
    std::shared_ptr<ItemController> FindUsedItem(int targetArea, ItemType targetItem) const;
    static bool AreaMatch(int targetArea, int itemArea) { return targetArea == -1 || targetArea == itemArea; }
    // The first registered zone whose centre is closer to the player than its radius.
    std::shared_ptr<ItemController> FindClosestUsedItem() const;
    std::shared_ptr<EntityController> FindClosestEntity(float radius) const;
    std::shared_ptr<ToiletController> FindToilet(int area) const;
    // Logs "Error. Area <number> not found" when no area has that number.
    std::shared_ptr<AreaController> FindArea(int number) const;

    // Progress is saved when it is granted, not when its sprites land: the points join the hotel's
    // pending points in the same commit as the purchase that earned them, so a stop while they fly
    // loses nothing.
    void GrantProgress(int delta);
    // One progress point lands: stores progress + 1 (one pending point fewer), raises
    // PROGRESS_CHANGED, applies the level check, saves the model record and marks it changed. Returns
    // the area whose reward the level-up screen offers when a level was gained; that reward is owed
    // (saved) until PayLevelReward.
    std::shared_ptr<AreaController> AddProgressPoint(const game::LevelView& levelView,
                                                     bool raiseEvents = true);
    // Stores the hotel's level and progress as read within its level table (the model's reads correct
    // them, with a warning) and announces them when they changed. Returns whether they did.
    bool CorrectSavedLevel();
    // Pays level-up cash into the wallet and takes it off what is owed, in one commit.
    void PayLevelReward(int reward);
    // At the start of a visit: lands the points a stop left in flight and pays the level-up cash
    // still owed. Returns whether anything was settled. Without events (the application quits) the
    // levels reached are stored but announced to nobody.
    bool SettlePending(const game::LevelView& levelView, bool raiseEvents = true);
    // The level rule on its own: at level L with progress p ≥ MaxProgress(L) and a level L + 1 in
    // the table, stores and announces L + 1 and returns the area whose TargetLvl is L.
    std::shared_ptr<AreaController> CheckLevel(const game::LevelView& levelView, int progress,
                                               bool raiseEvent = true);

    // Where the player stands, and the point collected cash flies to; none while there is no player.
    std::optional<glm::vec3> FindPlayerPosition() const;
    std::optional<glm::vec3> PlayerAimPosition() const;

private:
    glm::vec3 PlayerPosition() const;

    std::vector<std::shared_ptr<ItemController>> _items;
    std::vector<std::shared_ptr<Place>> _otherPlaces;
};

}  // namespace level
