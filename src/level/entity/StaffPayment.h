#pragma once

#include <memory>

namespace core {
class Context;
}
namespace engine {
class ParticleBurst;
class Transform;
}  // namespace engine

namespace level {
class GameManager;

class EntityHudView;
class EntityModel;
class ItemController;

// What the purchase and upgrade of a member of staff touch: its model, its buy zone and label, its
// figure (the camera zooms on it) and the sparkles played when it is bought or upgraded.
struct StaffSeat {
    GameManager& manager;
    const core::Context& context;
    EntityModel& model;
    const std::shared_ptr<ItemController>& zone;
    EntityHudView& hud;
    engine::Transform& unit;
    engine::ParticleBurst* particles;
};

// The purchase and upgrade steps of cleaners and loaders, on the places' payment rule (at most 10
// cash a step and never more than is still owed, the remainder saved).
class StaffPayment {
public:
    // One step towards the purchase; true when it completed: the staff member is bought and saved,
    // its sparkles play and the camera zooms on it. The caller then enters its first bought state
    // and calls Finish.
    static bool PurchaseStep(const StaffSeat& seat);
    // One step towards the next level, while it can be paid; true when the level went up: the
    // upgrade zone is checked again, the sparkles play, the camera zooms and Finish has run.
    static bool UpgradeStep(const StaffSeat& seat);
    // After a purchase or an upgrade: the player pauses and an interstitial may show.
    static void Finish(GameManager& manager);
    // The label shows, and the upgrade zone is registered, exactly while an upgrade can be paid.
    static bool CheckIsUpdatable(const StaffSeat& seat, int progress);
};

}  // namespace level
