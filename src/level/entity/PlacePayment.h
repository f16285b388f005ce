#pragma once

#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

namespace config {
class GameModel;
}
namespace core {
class Context;
}
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace level {
class GameManager;

class EntityModel;
class ItemController;

// What one payment step did.
enum class PaymentStep {
    None,       // nothing taken: empty wallet, or (upgrades) maxed or not enough progress
    Paid,       // cash taken, something still owed
    Completed,  // the last of the price paid: the place is bought, or a level up
};

// The purchase and upgrade steps every place runs while the player stands in its buy zone, and
// the upgradable check of places with levels. Each step takes at most 10 cash from the wallet,
// and never more than is still owed. What is still owed is saved as it changes, so cash paid
// towards an unfinished purchase or upgrade is not lost when the hotel is left.
class PlacePayment {
public:
    static constexpr int kAmountDefault = 10;  // most cash taken from the wallet per payment step

    // The cash one payment step takes from a wallet: min(cash, 10), never below 0.
    static int GetAmount(int64_t cash);
    // The same, but never more than is still owed.
    static int GetAmount(int64_t cash, int64_t owed);

    // Replaces the configured prices of a freshly built model by what is still owed on it.
    static void RestoreOwed(const config::GameModel& gameModel, EntityModel& model);

    // Takes a step of cash towards the purchase. On completion the buy zone's work is done, the
    // place is saved as bought and its model notified; the kind's completion is the caller's.
    static PaymentStep PurchaseStep(GameManager& manager, EntityModel& model, ItemController& buyZone,
                                    const glm::vec3& labelPosition);

    // Takes a step of cash towards the next level, when there is one and the saved progress
    // reaches its target. On completion the level goes up (saved) and the model reads the next
    // level's values; the kind's upgradable check and completion are the caller's.
    static PaymentStep UpgradeStep(GameManager& manager, EntityModel& model, ItemController& buyZone,
                                   const glm::vec3& labelPosition);

    // After a purchase or an upgrade the player stands still until the stick is touched again.
    // A player without states (a stand-in) is left alone.
    static void PausePlayer(GameManager& manager);
    // Points the camera rig of the game view at a bought place and zooms in, zooming out again by
    // itself. Does nothing where the game has no view or no rig.
    static void ShowPlace(const core::Context& context, engine::Transform& place);

    // The label shows, and the buy zone is registered, exactly while an upgrade can be paid.
    static bool CheckIsUpdatable(GameManager& manager, const EntityModel& model, int progress,
                                 engine::GameObject& label, const std::shared_ptr<ItemController>& buyZone);
};

}  // namespace level
