#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "config/InventoryType.h"
#include "level/utility/UtilityModuleView.h"
#include "world/Module.h"

namespace config {
class GameConfig;
}
namespace core {
class Context;
class Timer;
}  // namespace core

namespace level {
class GameManager;

class InventoryController;
class ItemController;
class ItemToiletController;
class LoaderController;
class StaffController;
class ItemUtilityView;
class PlayerController;
class UtilityController;

// The supply of goods: the utility room, the goods in the world and the player's carrying. The
// player takes one good per stop at a shelf, the discard point takes the top good, and a cabin out
// of paper beside which the player stops gets the bottom good it takes. The player's stack is the
// saved list of carried goods, rebuilt on start. The module also owns the loaders and sends them:
// a cabin out of paper sends a free loader to the shelf, the good flies to it, and it carries the
// good to the first empty cabin (of any area) or home, where it waits holding it.
class UtilityModule : public game::ViewModule<UtilityModuleView> {
public:
    static constexpr float _inventoryFlyTime = 0.3f;  // seconds, every flight of a good
    static constexpr float _inventoryLerpSpeed =
        0.95f;  // share of the way to its slot a carried good covers per frame

    using ViewModule::ViewModule;
    ~UtilityModule() override;

    void DeclareInjectedFields(core::InjectedFields& fields) override;

    void Initialize() override;
    void Exit() override;

    // A new good of type from its pool, at the aim point of the room's shelf for it; none when
    // the type has no pool or the pool cannot make one.
    std::shared_ptr<InventoryController> GetInventory(config::InventoryType type);
    // Gives the player a good object for each saved entry, while there is room on its back; the
    // goods start at the shelf and are pulled into their slots.
    void CreatePlayerInventories();
    // Takes the goods off the player's back; the saved list stays as it is.
    void DestroyPlayerInventories();

    void OnPlayerIdle();
    void OnPlayerTryDropInventory(ItemToiletController* cabin);
    void OnPlayersHudOpen(bool open);

    // Every good in the world.
    const std::vector<std::shared_ptr<InventoryController>>& Inventories() const { return _inventories; }
    // Goods on their way from a shelf to the player, in the order they set off.
    const std::vector<InventoryController*>& FlyingToPlayer() const { return _flyingToPlayer; }
    // Goods on their way into a cabin, with the cabin.
    const std::vector<std::pair<InventoryController*, ItemToiletController*>>& InventoryItemMap() const {
        return _inventoryItemMap;
    }
    // Goods on their way into the discard point.
    const std::vector<InventoryController*>& Discarding() const { return _discarding; }

    // Every loader, in scene order.
    const std::vector<std::shared_ptr<LoaderController>>& Staff() const { return _staff; }
    // The good a loader holds or that flies to it; none when its hands are empty.
    InventoryController* CarriedBy(const StaffController* staff) const;
    // The cabin a loader has claimed and walks to; none otherwise.
    ItemToiletController* ClaimedBy(const StaffController* staff) const;
    // Goods on their way from a loader into a cabin, with the cabin.
    const std::vector<std::pair<InventoryController*, std::shared_ptr<ItemToiletController>>>&
    StaffInventoryItemMap() const {
        return _staffInventoryItemMap;
    }

    // The loader dispatch.
    void OnItemAdded(ItemController* zone);
    void OnStaffPurchased(StaffController* staff);

    // Goods the player has on its back or on the way to it, which is what its arms show: the saved
    // list without the goods on their way into a cabin, plus the goods flying to it.
    int PlayerCarriedCount() const;

private:
    // The shelf or discard point nearest the player in the horizontal plane, within UtilityItemRadius.
    ItemUtilityView* FindNearestItem(const glm::vec3& player) const;
    void TakeFromShelf(PlayerController& player, config::InventoryType type);
    void Discard(PlayerController& player, const ItemUtilityView& point);
    void OnPlayerGetInventory(InventoryController* inventory);
    void OnDisposeInventory(InventoryController* inventory);
    void OnPlayerDeliveredInventory(InventoryController* inventory);
    void RemoveInventory(InventoryController* inventory);
    void RemoveSaved(config::InventoryType type);
    void UpdatePlayerAnimation();
    void OnTick();

    void SetLoaders();
    void CheckAllItems();
    void OnStaffArrivedToUtility(StaffController* staff);
    void OnStaffGetInventory(InventoryController* inventory);
    void OnStaffArrivedHome(StaffController* staff);
    void OnStaffArrivedToItem(StaffController* staff);
    void OnStaffDeliveredInventory(InventoryController* inventory);
    // Claims the cabin (takes it out of the registry) and sends the loader to it with its good.
    void SendToCabin(StaffController& staff, InventoryController& inventory,
                     const std::shared_ptr<ItemToiletController>& cabin);
    // The first registered empty cabin (or machine) taking goods of type; of any type for None.
    std::shared_ptr<ItemToiletController> FindDropZone(config::InventoryType type) const;
    void UnsubscribeStaff(StaffController& staff);

    std::shared_ptr<GameManager> _gameManager;
    std::shared_ptr<core::Context> _context;
    std::shared_ptr<core::Timer> _timer;
    std::shared_ptr<config::GameConfig> _config;

    std::vector<std::shared_ptr<InventoryController>> _inventories;
    std::vector<InventoryController*> _flyingToPlayer;
    std::vector<std::pair<InventoryController*, ItemToiletController*>> _inventoryItemMap;
    std::vector<InventoryController*> _discarding;
    // Goods taken out during this frame, kept until the next tick: a good is removed from inside
    // its own flight's tick, which must not be left running in a destroyed controller.
    std::vector<std::shared_ptr<InventoryController>> _removed;
    bool _playersHudOpen = false;

    // Entries in the order they were made.
    using StaffGood = std::pair<StaffController*, InventoryController*>;
    std::vector<std::shared_ptr<LoaderController>> _staff;
    std::vector<StaffController*> _staffAvailable;        // bought, hands empty, free to be sent
    std::vector<StaffGood> _staffAvailableWithInventory;  // holding a good, at or on the way home
    std::vector<StaffGood> _staffWalkWithInventory;       // carrying a good to a cabin
    std::vector<std::pair<InventoryController*, StaffController*>> _inventoryFlyingMap;  // shelf to loader
    std::vector<std::pair<StaffController*, std::shared_ptr<ItemToiletController>>> _staffItemMap;
    std::vector<std::pair<InventoryController*, std::shared_ptr<ItemToiletController>>>
        _staffInventoryItemMap;
    // The kind each loader walking to a shelf goes for: its first empty target's.
    std::vector<std::pair<StaffController*, config::InventoryType>> _staffFetching;
};

}  // namespace level
