#include "panels/guide/GuideTarget.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_set>

#include <glm/geometric.hpp>

#include "config/GameModel.h"
#include "engine/scene/Transform.h"
#include "level/area/AreaController.h"
#include "level/area/AreaModel.h"
#include "level/entity/EntityModel.h"
#include "level/entity/Place.h"
#include "level/item/ItemController.h"
#include "level/item/ItemReceptionController.h"
#include "level/item/ItemRoomController.h"
#include "level/item/ItemToiletCabineView.h"
#include "level/item/ItemToiletController.h"
#include "level/item/ItemView.h"
#include "level/player/PlayerController.h"
#include "level/player/PlayerModel.h"
#include "level/player/PlayerStates.h"
#include "level/reception/ReceptionController.h"
#include "level/reception/ReceptionModel.h"
#include "level/room/RoomController.h"
#include "level/room/RoomModel.h"
#include "level/soda/SodaController.h"
#include "level/soda/SodaModel.h"
#include "level/toilet/ToiletController.h"
#include "level/toilet/ToiletModel.h"
#include "level/utility/UtilityController.h"
#include "level/utility/UtilityModel.h"
#include "level/utility/UtilityStates.h"
#include "level/world/GameManager.h"

namespace ui {
namespace {

// Keys of the string tables.
constexpr const char* kDeskHint = "guide.desk";
constexpr const char* kClosedDeskHint = "guide.closed_desk";
constexpr const char* kPileHint = "guide.pile";
constexpr const char* kCleanHint = "guide.clean";
constexpr const char* kBuyRoomHint = "guide.buy_room";
constexpr const char* kUpgradeRoomHint = "guide.upgrade_room";
constexpr const char* kBuyToiletHint = "guide.buy_toilet";
constexpr const char* kUpgradeToiletHint = "guide.upgrade_toilet";
constexpr const char* kUpgradeDeskHint = "guide.upgrade_desk";
constexpr const char* kBuyAreaHint = "guide.buy_area";
constexpr const char* kFetchPaperHint = "guide.fetch_paper";
constexpr const char* kRefillHint = "guide.refill_toilet";
constexpr const char* kBuySodaHint = "guide.buy_soda";
constexpr const char* kUpgradeSodaHint = "guide.upgrade_soda";
constexpr const char* kFetchCansHint = "guide.fetch_cans";
constexpr const char* kRefillSodaHint = "guide.refill_soda";

// The zones that want attention: the registered ones, and the one the player has taken out of the
// registry to work on. A set, so a large hotel's many zones are looked up in constant time.
class OpenZones {
public:
    OpenZones(const RegisteredZones& registered, const level::ItemController* worked)
        : _registered(registered), _worked(worked) {}
    bool Contains(const level::ItemController* zone) const {
        return zone != nullptr && (zone == _worked || _registered.count(zone) > 0);
    }

private:
    const RegisteredZones& _registered;
    const level::ItemController* _worked;
};

// The zone the player is working on now, if any.
const level::ItemController* WorkedZone(const level::GameManager& manager) {
    if (manager.Player == nullptr) return nullptr;
    const auto working = std::dynamic_pointer_cast<level::PlayerItemState>(manager.Player->Current());
    return working != nullptr ? working->Item().get() : nullptr;
}

// The places the guide may send the player to, and the pick among them: a cleaning or a payment
// the player has begun is finished first; then what a new player gains most by, in order: a
// purchase or upgrade the wallet pays in full (the cheapest), cash on a pile, a used room (the
// nearest of either), and the desk.
class Candidates {
public:
    Candidates(const glm::vec3& player, const level::ItemController* worked)
        : _player(player), _worked(worked) {}

    // `rank`: lower goes first; within a rank the lower `measure` (price or distance) wins.
    void Offer(int rank, GuideStep step, const level::ItemController& zone, const std::string& owner,
               const char* hint, std::optional<float> measure = std::nullopt) {
        // Work begun outranks everything.
        if (&zone == _worked && (step == GuideStep::Clean || step == GuideStep::Buy)) rank = -1;
        Offer(rank, step, zone.Transform().Position(), owner, hint, measure);
    }
    void Offer(int rank, GuideStep step, const glm::vec3& position, const std::string& owner,
               const char* hint, std::optional<float> measure = std::nullopt) {
        const float key = measure ? *measure : glm::distance(position, _player);
        if (_best && (rank > _rank || (rank == _rank && key >= _key))) return;
        _rank = rank;
        _key = key;
        _best = GuideTarget{step, position, owner, hint};
    }
    const std::optional<GuideTarget>& Best() const { return _best; }
    const level::ItemController* Worked() const { return _worked; }

private:
    glm::vec3 _player;
    const level::ItemController* _worked;
    int _rank = 0;
    float _key = std::numeric_limits<float>::max();
    std::optional<GuideTarget> _best;
};

constexpr int kBuyRank = 0;
constexpr int kPileRank = 1;
constexpr int kPaperRank = 2;
constexpr int kCansRank = 3;
constexpr int kCleanRank = 4;
constexpr int kDeskRank = 5;
constexpr int kClosedDeskRank = 6;

// A purchase, or the next level of a bought place, whose zone is open (a buy zone is registered
// exactly while it can be paid) and whose whole price the wallet holds.
// What the guide says at a kind's buy zone, before and after it is bought; a kind it does not
// send the player to pay for has no buy hint.
struct PaymentHints {
    const char* buy = nullptr;
    const char* upgrade = nullptr;
};

PaymentHints HintsFor(config::EntityType type) {
    switch (type) {
        case config::EntityType::Room:
            return {kBuyRoomHint, kUpgradeRoomHint};
        case config::EntityType::WC:
            return {kBuyToiletHint, kUpgradeToiletHint};
        case config::EntityType::Reception:
            return {kUpgradeDeskHint, kUpgradeDeskHint};
        case config::EntityType::Area:
            return {kBuyAreaHint, nullptr};
        case config::EntityType::Soda:
            return {kBuySodaHint, kUpgradeSodaHint};
        case config::EntityType::None:
        case config::EntityType::Cleaner:
        case config::EntityType::Utility:
        case config::EntityType::Elevator:
        case config::EntityType::Loader:
            return {};
    }
    return {};
}

void OfferPayment(Candidates& candidates, const level::GameManager& manager, const OpenZones& open,
                  const level::EntityModel& model, const std::shared_ptr<level::ItemController>& zone,
                  const char* buyHint, const char* upgradeHint) {
    if (!open.Contains(zone.get())) return;
    const bool bought = model.IsPurchased();
    if (bought && (model.IsMaxed() || upgradeHint == nullptr)) return;
    const std::int64_t price = bought ? model.PriceUpdate : model.PricePurchase;
    if (price > manager.Model->Cash) return;
    candidates.Offer(kBuyRank, GuideStep::Buy, *zone, model.ID, bought ? upgradeHint : buyHint,
                     static_cast<float>(price));
}

void OfferPile(Candidates& candidates, const level::EntityModel& model,
               const std::shared_ptr<level::ItemController>& zone) {
    if (model.Cash > 0 && zone != nullptr)
        candidates.Offer(kPileRank, GuideStep::Pile, *zone, model.ID, kPileHint);
}

bool Carries(const level::GameManager& manager, config::InventoryType type) {
    const auto& carried = manager.Model->InventoryTypes;
    return std::find(carried.begin(), carried.end(), type) != carried.end();
}

// An empty cabin (or machine) is a registered drop zone until it is refilled (a loader that took
// it has taken it out): the player carrying what it takes is sent there, the player without to
// the shelf for it.
void OfferDropZone(Candidates& candidates, const level::GameManager& manager, const OpenZones& open,
                   const level::ItemToiletController& zone, const std::string& owner, int rank,
                   const char* refillHint, const char* fetchHint) {
    if (zone.Type() != level::ItemType::DropInventory || !open.Contains(&zone)) return;
    const config::InventoryType type = zone.View().TargetInventory();
    if (Carries(manager, type)) {
        candidates.Offer(rank, GuideStep::Refill, zone, owner, refillHint);
        return;
    }
    const level::UtilityController* utility = manager.Utility.get();
    if (utility == nullptr ||
        std::dynamic_pointer_cast<level::UtilityPurchasedState>(utility->CurrentState()) == nullptr)
        return;
    const level::ItemUtilityView* shelf = utility->Item(type);
    if (shelf == nullptr || manager.Player == nullptr || !manager.Player->Model()->HasInventorySpace())
        return;
    candidates.Offer(rank, GuideStep::Fetch, shelf->GetTransform().Position(), utility->Model()->ID,
                     fetchHint);
}

void OfferPaper(Candidates& candidates, const level::GameManager& manager, const OpenZones& open) {
    for (const auto& toilet : manager.Toilets) {
        for (const auto& [cabin, free] : toilet->CabinesMap()) {
            (void)free;
            if (cabin != nullptr)
                OfferDropZone(candidates, manager, open, *cabin, toilet->Model()->ID, kPaperRank, kRefillHint,
                              kFetchPaperHint);
        }
    }
}

// After the cabins: an empty machine loses a drink's price per guest, an empty cabin a visit's fee
// and the guest's toilet.
void OfferCans(Candidates& candidates, const level::GameManager& manager, const OpenZones& open) {
    // Soda machines come only from AddPlace, never from the lists of the other kinds.
    for (const auto& place : manager.OtherPlaces()) {
        const auto* machine = dynamic_cast<const level::SodaController*>(place.get());
        if (machine != nullptr)
            OfferDropZone(candidates, manager, open, *machine->Slot(), machine->Model()->ID, kCansRank,
                          kRefillSodaHint, kFetchCansHint);
    }
}

}  // namespace

std::string_view GuideStepName(GuideStep step) {
    switch (step) {
        case GuideStep::Desk:
            return "Desk";
        case GuideStep::Pile:
            return "Pile";
        case GuideStep::Buy:
            return "Buy";
        case GuideStep::Clean:
            return "Clean";
        case GuideStep::Fetch:
            return "Fetch";
        case GuideStep::Refill:
            return "Refill";
    }
    return "?";
}

std::optional<GuideTarget> NextGuideTarget(const level::GameManager& manager) {
    RegisteredZones registered;
    for (const auto& item : manager.Items()) registered.insert(item.get());
    return NextGuideTarget(manager, registered);
}

std::optional<GuideTarget> NextGuideTarget(const level::GameManager& manager,
                                           const RegisteredZones& registered) {
    const std::optional<glm::vec3> player = manager.FindPlayerPosition();
    if (!player || manager.Reception == nullptr) return std::nullopt;
    Candidates candidates(*player, WorkedZone(manager));
    const OpenZones open(registered, candidates.Worked());
    const level::ReceptionController& reception = *manager.Reception;

    const std::vector<level::Place*> places = manager.Places();
    for (const level::Place* place : places) {
        const std::shared_ptr<level::EntityModel> model = place->PlaceModel();
        const PaymentHints hints = HintsFor(model->Type);
        if (hints.buy != nullptr)
            OfferPayment(candidates, manager, open, *model, place->BuyZone(), hints.buy, hints.upgrade);
    }
    for (const level::Place* place : places) OfferPile(candidates, *place->PlaceModel(), place->PileZone());

    OfferPaper(candidates, manager, open);
    OfferCans(candidates, manager, open);

    for (const auto& room : manager.Rooms) {
        for (const auto& zone : room->Items()) {
            if (zone->Model()->Duration > 0.0f && open.Contains(zone.get()))
                candidates.Offer(kCleanRank, GuideStep::Clean, *zone, room->Model()->ID, kCleanHint);
        }
    }

    // A desk serves while its zone is open (the second desk waits for a receptionist); with every
    // room taken the player's desk closes until one frees, and the guide says to wait there.
    for (const auto& zone : reception.Items()) {
        if (open.Contains(zone.get()))
            candidates.Offer(kDeskRank, GuideStep::Desk, *zone, reception.Model()->ID, kDeskHint);
    }
    if (!reception.Items().empty())
        candidates.Offer(kClosedDeskRank, GuideStep::Desk, *reception.Items().front(), reception.Model()->ID,
                         kClosedDeskHint);
    return candidates.Best();
}

}  // namespace ui
