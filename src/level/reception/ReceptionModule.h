#pragma once

#include <memory>
#include <vector>

#include "core/IObserver.h"
#include "level/reception/ReceptionModuleView.h"
#include "world/Module.h"

namespace core {
class Context;
class Timer;
}  // namespace core
namespace game {
class LevelView;
}  // namespace game

namespace level {
class GameManager;

class ItemController;
class ReceptionController;
class RoomController;
class UnitController;

// Guests' arrival and check-in for one visit of a hotel: keeps the reception queue full, reserves
// free rooms for the desks in service, counts check-ins down at desks with a receptionist, sends
// the guest at the head of the queue to its room and takes guests back into their pools when
// they leave.
class ReceptionModule : public game::ViewModule<ReceptionModuleView>, public core::IObserver {
public:
    // Metres kept between two guests walking up the queue, so that the guests who arrive together
    // at the start file in one behind the other instead of as one.
    static constexpr float kQueueSpacing = 1.0f;

    explicit ReceptionModule(ReceptionModuleView& view);
    ~ReceptionModule() override;

    void Initialize() override;
    void Exit() override;
    void DeclareInjectedFields(core::InjectedFields& fields) override;
    // The reception model changed: a new level brings its receptionists.
    void OnObjectChanged(core::Observable& observable) override;

    struct DeskEntry {
        std::shared_ptr<ItemController> desk;
        std::shared_ptr<RoomController> room;  // reserved for the desk's next check-in, or none
    };

    const std::shared_ptr<ReceptionController>& Reception() const { return _reception; }
    // The desks in service, in the order they came into service.
    const std::vector<DeskEntry>& ItemsMap() const { return _itemsMap; }
    std::shared_ptr<UnitController> Receptionist(const ItemController& desk) const;
    // Every guest alive, queued or not.
    const std::vector<std::shared_ptr<UnitController>>& Customers() const { return _customers; }

private:
    void UpdateReceptionists();
    void FillQueue();
    void OnTick();
    void AssignRooms();
    void CountDownAtReceptionists();
    void OnItemFinished(ItemController* desk);
    void OnCustomerRemove(UnitController* unit);
    DeskEntry* FindDesk(const ItemController* desk);

    std::shared_ptr<core::Timer> _timer;
    std::shared_ptr<core::Context> _context;
    std::shared_ptr<GameManager> _gameManager;
    std::shared_ptr<game::LevelView> _levelView;

    std::shared_ptr<ReceptionController> _reception;
    int _receptionLvl = 0;  // reception level last seen
    std::vector<DeskEntry> _itemsMap;
    std::vector<std::pair<ItemController*, std::shared_ptr<UnitController>>> _receptionistMap;
    std::vector<std::shared_ptr<UnitController>> _customers;
    // Guests removed during this frame, kept alive until the next: their own handlers are still
    // returning when they are removed.
    std::vector<std::shared_ptr<UnitController>> _removedCustomers;
};

}  // namespace level
