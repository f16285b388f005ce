/*
 * Moves goods between shelves, the player, the loaders and the cabins as a chain of short flights.
 * GetInventory makes a good and _inventories owns it; the other tables hold plain pointers that
 * say which stage a good or loader is in, and the handler of each arrival or flight end takes the
 * entry out of one table and puts it in the next. A good leaves through its ON_REMOVE event,
 * handled in RemoveInventory, and is destroyed on the next tick. The player's goods follow the
 * saved list, while the loaders' goods are not saved. Initialize must run after injection, and
 * Exit empties every table it filled.
 */
#include "level/utility/UtilityModule.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "core/Context.h"
#include "core/Log.h"
#include "core/Timer.h"
#include "engine/scene/GameObject.h"
#include "hud/ComponentPoolFactory.h"
#include "level/entity/EntityController.h"
#include "level/inventory/InventoryController.h"
#include "level/inventory/InventoryView.h"
#include "level/item/ItemToiletCabineView.h"
#include "level/item/ItemToiletController.h"
#include "level/item/ItemView.h"
#include "level/loader/LoaderController.h"
#include "level/loader/LoaderView.h"
#include "level/player/PlayerController.h"
#include "level/player/PlayerModel.h"
#include "level/player/PlayerView.h"
#include "level/utility/UtilityController.h"
#include "level/utility/UtilityView.h"
#include "level/world/GameManager.h"

namespace level {
namespace {

// Takes out the first entry equal to value and keeps the order of the rest; a value that is not
// listed changes nothing.
template <class T>
void Erase(std::vector<T*>& list, const T* value) {
    const auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

// A loader with no kind of its own (None) carries whatever its first empty target takes.
bool Carries(const StaffController& staff, config::InventoryType type) {
    const config::InventoryType own = staff.TargetInventory();
    return own == config::InventoryType::None || own == type;
}

// Height is ignored, so an item on a raised shelf is as near as one on the floor: (0, 5, 0) and
// (3, 0, 4) are 5 apart.
float HorizontalDistance(const glm::vec3& a, const glm::vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The pair tables are vectors searched from the front, which keeps their entries in the order they
// were made. A missing key gives end(), which callers must test before they use or erase the
// result.
template <class K, class V>
auto FindKey(std::vector<std::pair<K, V>>& map, const K& key) {
    return std::find_if(map.begin(), map.end(), [&key](const auto& entry) { return entry.first == key; });
}

// The same search for const members such as ClaimedBy.
template <class K, class V>
auto FindKey(const std::vector<std::pair<K, V>>& map, const K& key) {
    return std::find_if(map.begin(), map.end(), [&key](const auto& entry) { return entry.first == key; });
}

}  // namespace

UtilityModule::~UtilityModule() = default;

// Initialize uses the game manager and the timer without a null check, so these fields must be
// filled before it runs. The base class adds its own fields last.
void UtilityModule::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&UtilityModule::_gameManager);
    fields.Private(&UtilityModule::_context);
    fields.Private(&UtilityModule::_timer);
    fields.Private(&UtilityModule::_config);
    game::ViewModule<UtilityModuleView>::DeclareInjectedFields(fields);
}

// The order matters. The room is registered first because GetInventory and OnItemAdded look for
// shelves through _gameManager->Utility: without it goods would start at the player and no loader
// could be sent. Loaders come before CheckAllItems, so that cabins already waiting find someone to
// serve them. Cabins that run out later come in through ITEM_ADDED.
void UtilityModule::Initialize() {
    UtilityView* room = _view->GetUtilityView();
    // Checked before anything is registered, so a scene without a room leaves the game manager
    // untouched.
    if (room == nullptr)
        throw std::logic_error("object \"" + _view->GetGameObject().Path() +
                               "\" has no UtilityView below it");
    auto utility = std::make_shared<UtilityController>(*room, _context);
    _gameManager->Utility = utility;
    _gameManager->Entities.push_back(utility);

    CreatePlayerInventories();
    SetLoaders();
    CheckAllItems();

    _subscriptions.Add(_gameManager->ITEM_ADDED, this, &UtilityModule::OnItemAdded);
    if (_gameManager->Player)
        _subscriptions.Add(_gameManager->Player->ON_IDLE, this, &UtilityModule::OnPlayerIdle);
    _subscriptions.Add(_gameManager->ON_PLAYER_TRY_DROP_INVENTORY, this,
                       &UtilityModule::OnPlayerTryDropInventory);
    _subscriptions.Add(_gameManager->ON_PLAYERS_HUD_OPEN, this, &UtilityModule::OnPlayersHudOpen);
    _subscriptions.Add(_timer->TICK(), this, &UtilityModule::OnTick);
}

// Loaders go before goods, and the tables of plain pointers are emptied along with their owners.
// The saved list is not touched, so the goods the player carried are rebuilt by the next
// Initialize.
void UtilityModule::Exit() {
    for (const auto& loader : _staff) {
        UnsubscribeStaff(*loader);
        loader->Dispose();
    }
    _staff.clear();
    _staffAvailable.clear();
    _staffAvailableWithInventory.clear();
    _staffWalkWithInventory.clear();
    _inventoryFlyingMap.clear();
    _staffItemMap.clear();
    _staffInventoryItemMap.clear();
    _staffFetching.clear();
    if (_gameManager->Player) _gameManager->Player->Model()->Inventories.clear();
    // Views are returned to their pools directly, not through FireRemove: RemoveInventory erases
    // from _inventories, which would break this loop.
    for (const auto& inventory : _inventories) {
        const auto pool = _view->InventoryMap().find(inventory->Type());
        if (pool != _view->InventoryMap().end()) pool->second->Release(&inventory->View());
        inventory->Dispose();
    }
    _inventories.clear();
    _flyingToPlayer.clear();
    _inventoryItemMap.clear();
    _discarding.clear();
    _removed.clear();
    // The local copy keeps the controller alive until the end of the block, after both the entity
    // list and the game manager have let go of it.
    if (const std::shared_ptr<UtilityController> utility = _gameManager->Utility) {
        auto& entities = _gameManager->Entities;
        entities.erase(std::remove(entities.begin(), entities.end(), utility), entities.end());
        utility->Dispose();
        _gameManager->Utility = nullptr;
    }
}

std::shared_ptr<InventoryController> UtilityModule::GetInventory(config::InventoryType type) {
    const auto pool = _view->InventoryMap().find(type);
    if (pool == _view->InventoryMap().end()) return nullptr;
    InventoryView* view = pool->second->Get<InventoryView>();
    if (view == nullptr) return nullptr;  // the pool has said why
    // A good with no shelf of its kind starts at the player's lowest slot instead. With neither
    // shelf nor player, the view stays where the pool left it.
    const ItemUtilityView* shelf = _gameManager->Utility ? _gameManager->Utility->Item(type) : nullptr;
    if (shelf != nullptr) {
        view->SetPosition(shelf->AimPosition());
    } else if (_gameManager->Player) {
        view->SetPosition(_gameManager->Player->GetInventoryPosition(0));
    }
    auto inventory = std::make_shared<InventoryController>(*view, type, _context);
    // This list is the owner that keeps the plain pointers in the flight tables valid, so a good
    // must leave those tables no later than it is removed.
    _inventories.push_back(inventory);
    inventory->ON_REMOVE.Add(this, &UtilityModule::RemoveInventory);
    return inventory;
}

void UtilityModule::RemoveInventory(InventoryController* inventory) {
    inventory->ON_REMOVE.Remove(this, &UtilityModule::RemoveInventory);
    const auto it = std::find_if(_inventories.begin(), _inventories.end(),
                                 [inventory](const auto& live) { return live.get() == inventory; });
    // A good that is no longer listed was already removed; going on would release its view to the
    // pool a second time.
    if (it == _inventories.end()) return;
    const auto pool = _view->InventoryMap().find(inventory->Type());
    if (pool != _view->InventoryMap().end()) pool->second->Release(&inventory->View());
    inventory->Dispose();
    // Ownership moves to _removed before the slot is erased, so the pointer passed in stays valid
    // for the caller until the next tick. The moved-from slot is empty and must be erased at once.
    _removed.push_back(std::move(*it));
    _inventories.erase(it);
}

void UtilityModule::CreatePlayerInventories() {
    const std::shared_ptr<PlayerController> player = _gameManager->Player;
    if (player == nullptr || player->Model() == nullptr) return;
    // Makes the call repeatable: the old stack goes first, so a second call rebuilds it instead of
    // doubling it.
    DestroyPlayerInventories();
    PlayerModel& model = *player->Model();
    // Goods on their way into a cabin are still listed until the cabin is refilled; they are not
    // on the player's back.
    std::map<config::InventoryType, int> delivering;
    for (const auto& [inventory, cabin] : _inventoryItemMap) ++delivering[inventory->Type()];
    // Each good on its way into a cabin cancels one saved entry of its kind. With A, A, B saved,
    // one A in flight and room for three, the first A is skipped and the player gets an A and a B.
    // Entries beyond the capacity stay saved but get no object.
    for (config::InventoryType type : _gameManager->Model->InventoryTypes) {
        if (static_cast<int>(model.Inventories.size() + _flyingToPlayer.size()) >= model.Capacity()) break;
        if (delivering[type] > 0) {
            --delivering[type];
            continue;
        }
        std::shared_ptr<InventoryController> inventory = GetInventory(type);
        if (inventory == nullptr) continue;
        inventory->Idle();
        model.Inventories.push_back(std::move(inventory));
    }
    UpdatePlayerAnimation();
}

void UtilityModule::DestroyPlayerInventories() {
    const std::shared_ptr<PlayerController> player = _gameManager->Player;
    if (player == nullptr || player->Model() == nullptr) return;
    std::vector<std::shared_ptr<InventoryController>> stack;
    // The stack is emptied before the goods are removed, so code run by the removals sees a player
    // with nothing on its back, and the loop runs over a list that cannot change under it.
    stack.swap(player->Model()->Inventories);
    for (const auto& inventory : stack) inventory->FireRemove();
}

void UtilityModule::OnPlayersHudOpen(bool open) {
    // Set before the rebuild, because UpdatePlayerAnimation does nothing while the flag is up.
    _playersHudOpen = open;
    if (open) {
        DestroyPlayerInventories();
    } else {
        CreatePlayerInventories();
    }
}

ItemUtilityView* UtilityModule::FindNearestItem(const glm::vec3& player) const {
    if (_gameManager->Utility == nullptr) return nullptr;
    ItemUtilityView* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (ItemUtilityView* item : _gameManager->Utility->View().Items()) {
        if (item == nullptr) continue;
        const float distance = HorizontalDistance(item->Position(), player);
        // The strict comparison lets the first listed item win when two are equally near. An item
        // exactly on the radius still counts.
        if (distance <= _config->UtilityItemRadius && distance < best) {
            best = distance;
            nearest = item;
        }
    }
    return nearest;
}

void UtilityModule::OnPlayerIdle() {
    const std::shared_ptr<PlayerController> player = _gameManager->Player;
    // While the HUD is open the stack has been taken away, so a stop must neither take nor discard
    // goods.
    if (player == nullptr || _playersHudOpen) return;
    const ItemUtilityView* item = FindNearestItem(player->View().Position());
    if (item == nullptr) return;
    const PlayerModel& model = *player->Model();
    if (item->Type() == ItemType::GetInventory) {
        // Goods already on their way count: two quick stops must not land one above the capacity.
        if (static_cast<int>(model.Inventories.size() + _flyingToPlayer.size()) < model.Capacity())
            TakeFromShelf(*player, item->Inventory());
    } else if (item->Type() == ItemType::DropInventory && model.HasInventory()) {
        Discard(*player, *item);
    }
}

void UtilityModule::TakeFromShelf(PlayerController& player, config::InventoryType type) {
    std::shared_ptr<InventoryController> inventory = GetInventory(type);
    if (inventory == nullptr) return;
    // The slot above all goods carried or still arriving: with one carried and one in flight the
    // new good heads for slot 2. It has to be computed before the good joins _flyingToPlayer, or
    // the good would count itself.
    const int slot = static_cast<int>(player.Model()->Inventories.size() + _flyingToPlayer.size());
    _flyingToPlayer.push_back(inventory.get());
    // Subscribed before the flight starts, so its end cannot be missed. The good enters the saved
    // list only when it lands.
    inventory->ON_FLY_END.Add(this, &UtilityModule::OnPlayerGetInventory);
    inventory->Fly(player.GetInventoryPosition(slot), _inventoryFlyTime);
    UpdatePlayerAnimation();
}

void UtilityModule::OnPlayerGetInventory(InventoryController* inventory) {
    inventory->ON_FLY_END.Remove(this, &UtilityModule::OnPlayerGetInventory);
    // Off the flying list before it joins the saved one, because PlayerCarriedCount adds both and
    // would count the good twice.
    Erase(_flyingToPlayer, inventory);
    inventory->Idle();
    config::GameModel& saved = *_gameManager->Model;
    saved.InventoryTypes.push_back(inventory->Type());
    saved.Save();
    const std::shared_ptr<PlayerController> player = _gameManager->Player;
    // The event hands over a plain pointer, but the stack holds shared ones, so the owning entry
    // is looked up in _inventories.
    const auto live = std::find_if(_inventories.begin(), _inventories.end(),
                                   [inventory](const auto& good) { return good.get() == inventory; });
    if (player == nullptr || _playersHudOpen || live == _inventories.end()) {
        // The good is carried all the same (it is saved); its object comes back with the stack.
        inventory->FireRemove();
    } else {
        player->Model()->Inventories.push_back(*live);
    }
    UpdatePlayerAnimation();
}

// The stack must not be empty; OnPlayerIdle checks that before calling.
void UtilityModule::Discard(PlayerController& player, const ItemUtilityView& point) {
    auto& stack = player.Model()->Inventories;
    std::shared_ptr<InventoryController> top = stack.back();
    stack.pop_back();
    // The saved entry goes when the flight starts, unlike a delivery to a cabin: a good thrown
    // away does not come back if the game stops on the way.
    RemoveSaved(top->Type());
    _gameManager->Model->Save();
    _discarding.push_back(top.get());
    top->ON_FLY_END.Add(this, &UtilityModule::OnDisposeInventory);
    top->Fly(point.AimPosition(), _inventoryFlyTime);
    UpdatePlayerAnimation();
}

void UtilityModule::OnDisposeInventory(InventoryController* inventory) {
    inventory->ON_FLY_END.Remove(this, &UtilityModule::OnDisposeInventory);
    Erase(_discarding, inventory);
    inventory->FireRemove();
}

void UtilityModule::OnPlayerTryDropInventory(ItemToiletController* cabin) {
    const std::shared_ptr<PlayerController> player = _gameManager->Player;
    if (player == nullptr || cabin == nullptr) return;
    // A second stop while a good is on its way would waste a good on a cabin already being refilled.
    for (const auto& [inventory, target] : _inventoryItemMap) {
        if (target == cabin) return;
    }
    for (const auto& [inventory, target] : _staffInventoryItemMap) {
        if (target.get() == cabin) return;
    }
    const config::InventoryType type = cabin->View().TargetInventory();
    auto& stack = player->Model()->Inventories;
    // The search runs from the bottom up. With A, B, A on the back and a cabin that takes A, the
    // lowest A leaves; B and the other A move down one slot, and OnTick pulls them there.
    const auto match = std::find_if(stack.begin(), stack.end(),
                                    [type](const auto& inventory) { return inventory->Type() == type; });
    if (match == stack.end()) return;
    std::shared_ptr<InventoryController> inventory = *match;
    stack.erase(match);
    // The good stays in the saved list until the cabin is refilled, so quitting on the way loses
    // nothing: the good is carried again on the next start and the cabin still waits for it.
    _inventoryItemMap.emplace_back(inventory.get(), cabin);
    inventory->ON_FLY_END.Add(this, &UtilityModule::OnPlayerDeliveredInventory);
    inventory->Fly(cabin->View().AimPosition(), _inventoryFlyTime);
    UpdatePlayerAnimation();
}

void UtilityModule::OnPlayerDeliveredInventory(InventoryController* inventory) {
    inventory->ON_FLY_END.Remove(this, &UtilityModule::OnPlayerDeliveredInventory);
    const auto it = std::find_if(_inventoryItemMap.begin(), _inventoryItemMap.end(),
                                 [inventory](const auto& entry) { return entry.first == inventory; });
    if (it == _inventoryItemMap.end()) return;
    ItemToiletController* cabin = it->second;
    // The entry and the saved good go together, so the count shown stays level. With three saved
    // and one in flight the player carries 2; after landing two are saved and none is in flight,
    // which is again 2.
    _inventoryItemMap.erase(it);
    // The cabin saves its refill first; only then does the good leave the saved list. Stopped in
    // between, the player would keep a good rather than lose one.
    cabin->Refill();
    RemoveSaved(inventory->Type());
    _gameManager->Model->Save();
    inventory->FireRemove();
    UpdatePlayerAnimation();
}

// Takes out one entry, not all of the kind, and does not write to storage; the caller must call
// Save.
void UtilityModule::RemoveSaved(config::InventoryType type) {
    auto& saved = _gameManager->Model->InventoryTypes;
    const auto it = std::find(saved.begin(), saved.end(), type);
    if (it != saved.end()) saved.erase(it);
}

int UtilityModule::PlayerCarriedCount() const {
    const int listed = static_cast<int>(_gameManager->Model->InventoryTypes.size());
    // With three saved, one on its way into a cabin and one coming from a shelf, the result is 3 -
    // 1 + 1 = 3. The floor at zero keeps the first part from going negative.
    return std::max(0, listed - static_cast<int>(_inventoryItemMap.size())) +
           static_cast<int>(_flyingToPlayer.size());
}

void UtilityModule::UpdatePlayerAnimation() {
    if (_gameManager->Player && !_playersHudOpen)
        _gameManager->Player->View().UpdateCurrentAnimation(PlayerCarriedCount());
}

// Pulls carried goods toward their holders. Goods in flight are in none of the lists walked here,
// so this pull does not compete with a flight.
void UtilityModule::OnTick() {
    // The flight callbacks that removed these goods have returned by now, so the last reference
    // can be dropped.
    _removed.clear();
    for (const auto* held : {&_staffAvailableWithInventory, &_staffWalkWithInventory}) {
        for (const auto& [staff, inventory] : *held) {
            const engine::Transform* holder = staff->InventoryHolder();
            if (holder == nullptr) continue;
            InventoryView& view = inventory->View();
            const glm::vec3 position = view.Position();
            // Each tick leaves 5% of the gap: a distance of 1 becomes 0.05, then 0.0025. The step
            // is per tick and does not depend on the time passed.
            view.SetPosition(position + (holder->Position() - position) * _inventoryLerpSpeed);
        }
    }
    const std::shared_ptr<PlayerController> player = _gameManager->Player;
    if (player == nullptr || player->Model() == nullptr) return;
    const auto& stack = player->Model()->Inventories;
    for (size_t i = 0; i < stack.size(); ++i) {
        InventoryView& view = stack[i]->View();
        const glm::vec3 position = view.Position();
        const glm::vec3 slot = player->GetInventoryPosition(static_cast<int>(i));
        view.SetPosition(position + (slot - position) * _inventoryLerpSpeed);
    }
}

void UtilityModule::SetLoaders() {
    for (LoaderView* view : _view->LoaderViews()) {
        auto loader = std::make_shared<LoaderController>(*view, _context);
        // This list owns the loader; the other staff tables only point to it. It must be filled
        // before InitializeStaff, which may already lead to the loader being sent.
        _staff.push_back(loader);
        loader->ON_PURCHASED.Add(this, &UtilityModule::OnStaffPurchased);
        // A loader bought before reports itself purchased at once.
        loader->InitializeStaff();
    }
}

void UtilityModule::CheckAllItems() {
    // A copy: offering a zone may claim it, which changes the registry.
    const std::vector<std::shared_ptr<ItemController>> items = _gameManager->Items();
    // A zone claimed earlier in this loop is skipped, because OnItemAdded looks each one up in the
    // registry again. The copied list keeps the items alive meanwhile.
    for (const auto& item : items) OnItemAdded(item.get());
}

// Takes off every handler the module may have attached, whatever stage the loader is in.
void UtilityModule::UnsubscribeStaff(StaffController& staff) {
    staff.ON_PURCHASED.Remove(this, &UtilityModule::OnStaffPurchased);
    staff.ON_ARRIVED_TO_UTILITY.Remove(this, &UtilityModule::OnStaffArrivedToUtility);
    staff.ON_ARRIVED_TO_ITEM.Remove(this, &UtilityModule::OnStaffArrivedToItem);
    staff.ON_ARRIVED_HOME.Remove(this, &UtilityModule::OnStaffArrivedHome);
}

std::shared_ptr<ItemToiletController> UtilityModule::FindDropZone(config::InventoryType type) const {
    // The first match in registry order wins, not the nearest. A drop zone that is not an
    // ItemToiletController is passed over.
    for (const auto& item : _gameManager->Items()) {
        if (item->Type() != ItemType::DropInventory) continue;
        auto cabin = std::dynamic_pointer_cast<ItemToiletController>(item);
        if (cabin != nullptr &&
            (type == config::InventoryType::None || cabin->View().TargetInventory() == type))
            return cabin;
    }
    return nullptr;
}

void UtilityModule::OnStaffPurchased(StaffController* staff) {
    staff->ON_PURCHASED.Remove(this, &UtilityModule::OnStaffPurchased);
    // A loader listed twice as free could be sent to two cabins at once.
    if (std::find(_staffAvailable.begin(), _staffAvailable.end(), staff) != _staffAvailable.end()) {
        core::Log::Warning("Trying to add existing Staff");
        return;
    }
    _staffAvailable.push_back(staff);
    // A cabin of another kind of goods would not send this loader: offer the first one it carries for.
    if (const auto cabin = FindDropZone(staff->TargetInventory())) OnItemAdded(cabin.get());
}

// Finds a loader for one empty cabin. A loader already holding the right good goes straight there;
// otherwise the first free loader that carries this kind is sent to the shelf. If neither exists
// the cabin stays registered, and is found again when a loader is bought, gets its good or
// finishes a delivery.
void UtilityModule::OnItemAdded(ItemController* zone) {
    if (zone == nullptr || zone->Type() != ItemType::DropInventory) return;
    const auto& items = _gameManager->Items();
    // The caller passes a plain pointer; the registry supplies the shared one that the claim
    // needs, and shows that the cabin is still waiting.
    const auto registered =
        std::find_if(items.begin(), items.end(), [zone](const auto& item) { return item.get() == zone; });
    if (registered == items.end()) return;  // claimed or refilled meanwhile
    const auto cabin = std::dynamic_pointer_cast<ItemToiletController>(*registered);
    if (cabin == nullptr) return;
    const config::InventoryType type = cabin->View().TargetInventory();

    const auto holding =
        std::find_if(_staffAvailableWithInventory.begin(), _staffAvailableWithInventory.end(),
                     [type](const StaffGood& entry) { return entry.second->Type() == type; });
    if (holding != _staffAvailableWithInventory.end()) {
        // Copied because erasing the entry invalidates the iterator.
        const StaffGood entry = *holding;
        _staffAvailableWithInventory.erase(holding);
        SendToCabin(*entry.first, *entry.second, cabin);
        return;
    }
    const auto free = std::find_if(_staffAvailable.begin(), _staffAvailable.end(),
                                   [type](const StaffController* staff) { return Carries(*staff, type); });
    if (free == _staffAvailable.end()) return;  // the cabin waits in the registry
    StaffController* staff = *free;
    const ItemUtilityView* shelf = _gameManager->Utility ? _gameManager->Utility->Item(type) : nullptr;
    if (shelf == nullptr) return;  // no shelf hands out these goods
    _staffAvailable.erase(free);
    // The kind is noted now because a loader of kind None has none of its own to ask for at the
    // shelf. As the cabin stays registered, a second loader may set out for it too; whoever gets a
    // good first claims it, and the other looks for another cabin or waits at home.
    _staffFetching.emplace_back(staff, type);
    // The cabin is not claimed yet: it is taken when the loader has its good.
    staff->ON_ARRIVED_HOME.Remove(this, &UtilityModule::OnStaffArrivedHome);
    staff->ON_ARRIVED_TO_UTILITY.Add(this, &UtilityModule::OnStaffArrivedToUtility);
    staff->WalkToUtility(shelf->Position());
}

// The caller must already have taken the loader out of the table it was in. The loader is entered
// in two tables, one for its good and one for its cabin, and OnStaffArrivedToItem needs both.
void UtilityModule::SendToCabin(StaffController& staff, InventoryController& inventory,
                                const std::shared_ptr<ItemToiletController>& cabin) {
    // Claimed before the walk, so FindDropZone cannot offer the cabin to another loader. The
    // caller passes its own shared pointer, not a reference into the registry, so the cabin
    // outlives this call.
    _gameManager->RemoveItem(cabin);
    staff.ON_ARRIVED_HOME.Remove(this, &UtilityModule::OnStaffArrivedHome);
    _staffWalkWithInventory.emplace_back(&staff, &inventory);
    _staffItemMap.emplace_back(&staff, cabin);
    staff.ON_ARRIVED_TO_ITEM.Add(this, &UtilityModule::OnStaffArrivedToItem);
    staff.WalkToItem(cabin->Transform().Position());
}

void UtilityModule::OnStaffArrivedToUtility(StaffController* staff) {
    staff->ON_ARRIVED_TO_UTILITY.Remove(this, &UtilityModule::OnStaffArrivedToUtility);
    config::InventoryType type = staff->TargetInventory();
    // The noted kind takes precedence over the loader's own. The note is used up here, whether or
    // not the pool has a good.
    if (const auto fetching = FindKey(_staffFetching, staff); fetching != _staffFetching.end()) {
        type = fetching->second;
        _staffFetching.erase(fetching);
    }
    const std::shared_ptr<InventoryController> inventory = GetInventory(type);
    if (inventory == nullptr) {
        // The pool is empty (and has said so): the loader is free again and goes home.
        _staffAvailable.push_back(staff);
        staff->ON_ARRIVED_HOME.Add(this, &UtilityModule::OnStaffArrivedHome);
        staff->WalkHome();
        return;
    }
    _inventoryFlyingMap.emplace_back(inventory.get(), staff);
    inventory->ON_FLY_END.Add(this, &UtilityModule::OnStaffGetInventory);
    const engine::Transform* holder = staff->InventoryHolder();
    // The target is the holder's position at take-off; OnTick closes any gap left after landing.
    // Without a holder the good flies to where it already is, so the next step still hangs on the
    // same event.
    inventory->Fly(holder != nullptr ? holder->Position() : inventory->View().Position(), _inventoryFlyTime);
}

void UtilityModule::OnStaffGetInventory(InventoryController* inventory) {
    inventory->ON_FLY_END.Remove(this, &UtilityModule::OnStaffGetInventory);
    const auto flying = FindKey(_inventoryFlyingMap, inventory);
    if (flying == _inventoryFlyingMap.end()) return;
    StaffController* staff = flying->second;
    _inventoryFlyingMap.erase(flying);
    inventory->Idle();
    staff->Inventories += 1;
    // The cabin is chosen afresh, so it may not be the one that sent the loader to the shelf. With
    // none waiting, the loader is listed as holding a good, where OnItemAdded finds it even on its
    // way home.
    if (const auto cabin = FindDropZone(inventory->Type())) {
        SendToCabin(*staff, *inventory, cabin);
        return;
    }
    _staffAvailableWithInventory.emplace_back(staff, inventory);
    staff->ON_ARRIVED_HOME.Add(this, &UtilityModule::OnStaffArrivedHome);
    staff->WalkHome();
}

// No table changes here: the loader was listed as free or as holding a good before it set off for
// home, and can be sent again at any point of the walk.
void UtilityModule::OnStaffArrivedHome(StaffController* staff) {
    staff->ON_ARRIVED_HOME.Remove(this, &UtilityModule::OnStaffArrivedHome);
    staff->Idle();
}

void UtilityModule::OnStaffArrivedToItem(StaffController* staff) {
    staff->ON_ARRIVED_TO_ITEM.Remove(this, &UtilityModule::OnStaffArrivedToItem);
    const auto claimed = FindKey(_staffItemMap, staff);
    const auto carried = FindKey(_staffWalkWithInventory, staff);
    if (claimed == _staffItemMap.end() || carried == _staffWalkWithInventory.end()) return;
    const std::shared_ptr<ItemToiletController> cabin = claimed->second;
    InventoryController* inventory = carried->second;
    _staffItemMap.erase(claimed);
    _staffWalkWithInventory.erase(carried);

    // The player can refill a claimed cabin, since OnPlayerTryDropInventory does not look at
    // cabins loaders are only walking to. An available cabin therefore needs no good.
    const bool delivered = !cabin->IsAvailable();
    if (!delivered) {
        // Someone refilled it meanwhile: the loader keeps its good.
        _staffAvailableWithInventory.emplace_back(staff, inventory);
    } else {
        _staffInventoryItemMap.emplace_back(inventory, cabin);
        inventory->ON_FLY_END.Add(this, &UtilityModule::OnStaffDeliveredInventory);
        inventory->Fly(cabin->View().AimPosition(), _inventoryFlyTime);
        staff->Inventories -= 1;
        // The loader is free as soon as the good leaves its hands; it does not wait for the good
        // to land.
        _staffAvailable.push_back(staff);
    }
    // The next cabin it carries for, if any; otherwise home. (A cabin of other goods would leave
    // the loader standing where it is.)
    if (const auto next = FindDropZone(staff->TargetInventory())) {
        OnItemAdded(next.get());
        // OnItemAdded may have picked another loader, so this one checks whether it was chosen.
        // With a good in hand that shows as a claimed cabin; with empty hands, as having left the
        // free list. The second test needs delivered, because a loader that kept its good is not
        // in the free list anyway and would wrongly count as sent.
        const bool sent = FindKey(_staffItemMap, staff) != _staffItemMap.end() ||
                          (delivered && std::find(_staffAvailable.begin(), _staffAvailable.end(), staff) ==
                                            _staffAvailable.end());
        if (sent) return;
    }
    staff->ON_ARRIVED_HOME.Add(this, &UtilityModule::OnStaffArrivedHome);
    staff->WalkHome();
}

// Unlike a delivery by the player, this leaves the saved list alone, because a loader's good was
// not entered there.
void UtilityModule::OnStaffDeliveredInventory(InventoryController* inventory) {
    inventory->ON_FLY_END.Remove(this, &UtilityModule::OnStaffDeliveredInventory);
    const auto delivering = FindKey(_staffInventoryItemMap, inventory);
    if (delivering == _staffInventoryItemMap.end()) return;
    const std::shared_ptr<ItemToiletController> cabin = delivering->second;
    _staffInventoryItemMap.erase(delivering);
    inventory->FireRemove();
    // The toilet refills the cabin (a cabin the player refilled meanwhile takes nothing).
    cabin->Refill();
}

// Covers the three stages in which a good belongs to a loader: waiting with it, walking with it,
// and the flight from the shelf. A good already flying into a cabin no longer counts.
InventoryController* UtilityModule::CarriedBy(const StaffController* staff) const {
    for (const auto* held : {&_staffAvailableWithInventory, &_staffWalkWithInventory}) {
        for (const auto& [holder, inventory] : *held) {
            if (holder == staff) return inventory;
        }
    }
    for (const auto& [inventory, holder] : _inventoryFlyingMap) {
        if (holder == staff) return inventory;
    }
    return nullptr;
}

ItemToiletController* UtilityModule::ClaimedBy(const StaffController* staff) const {
    // The cast only makes the key type match the table's; the loader is not changed.
    const auto claimed = FindKey(_staffItemMap, const_cast<StaffController*>(staff));
    return claimed != _staffItemMap.end() ? claimed->second.get() : nullptr;
}

}  // namespace level
