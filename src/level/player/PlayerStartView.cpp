/*
 * Finds the hotel's start marker, looking on the root itself before its children, and stands the
 * player's figure on it.
 */
#include "level/player/PlayerStartView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/player/PlayerView.h"

namespace level {

PlayerStartView* PlayerStartView::Find(const engine::GameObject& root) {
    if (auto* own = root.GetComponent<PlayerStartView>()) return own;
    return root.GetComponentInChildren<PlayerStartView>(true);
}

void PlayerStartView::PlacePlayer(PlayerView& player) const {
    const engine::Transform& marker = GetTransform();
    player.SetPosition(marker.Position());
    // Only the yaw is copied, so a tilted marker cannot tip the figure.
    player.SetEuler({0.0f, marker.EulerAngles().y, 0.0f});
}

}  // namespace level
