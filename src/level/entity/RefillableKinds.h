#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/BehaviourComponent.h"
#include "engine/scene/GameObject.h"
#include "level/item/ItemToiletCabineView.h"
#include "level/item/ItemToiletController.h"

// What the kinds of place with slots the player refills (a toilet's cabins, a soda machine's can
// slot) share in their modules.
namespace level {

// On the hotel scene's root: the active places of one kind, in scene order, gathered when the
// scene is created.
template <class TView>
class PlaceViewsOnRoot : public core::BehaviourComponent {
public:
    const std::vector<TView*>& Views() const { return _views; }

protected:
    void Awake() override { _views = GetGameObject().template GetComponentsInChildren<TView>(); }

private:
    std::vector<TView*> _views;
};

// The slot nearest to the player in the horizontal plane, within `radius`; the first of equally
// near ones. None without a player. `forEachSlot(visit)` visits every candidate slot.
template <class ForEachSlot>
std::shared_ptr<ItemToiletController> NearestSlot(const std::optional<glm::vec3>& player, float radius,
                                                  ForEachSlot forEachSlot) {
    if (!player) return nullptr;
    const glm::vec2 at(player->x, player->z);
    std::shared_ptr<ItemToiletController> nearest;
    float best = std::numeric_limits<float>::max();
    forEachSlot([&](const std::shared_ptr<ItemToiletController>& slot) {
        const glm::vec3 position = slot->View().Position();
        const float distance = glm::distance(glm::vec2(position.x, position.z), at);
        if (distance <= radius && distance < best) {
            best = distance;
            nearest = slot;
        }
    });
    return nearest;
}

}  // namespace level
