#include "level/item/ItemView.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/render/Camera.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hud/FillBarView.h"
#include "level/entity/ConstructionItemView.h"

namespace level {

glm::vec3 ItemView::Position() const {
    return GetTransform().Position();
}

void ItemFillBarView::OnModelChanged(ItemModel& model) {
    if (_fillBar == nullptr) return;
    const bool running = model.Duration > 0.0f;
    _fillBar->SetVisible(running);
    // A bar with nothing owed is hidden, so its fill only matters while it runs.
    if (running) _fillBar->SetFill(model.Duration / model.DurationNominal);
}

void ItemFillBarView::Update() {
    if (_fillBar == nullptr) return;
    // A hidden bar is not seen turning: it is turned once it shows, at once.
    if (!_fillBar->Shown()) {
        _facing = Facing::No;
        return;
    }
    const engine::Camera* camera = engine::Camera::Main(GetEngine());
    if (camera == nullptr) return;
    engine::Transform& bar = _fillBar->GetTransform();
    const glm::vec3 cameraPosition = camera->GetTransform().Position();
    const glm::vec3 barPosition = bar.Position();
    // Facing the camera already, and neither has moved since: nothing to turn.
    if (_facing == Facing::Yes && cameraPosition == _facedCamera && barPosition == _facedBar) return;
    const glm::vec3 towardsCamera = cameraPosition - barPosition;
    if (glm::length(towardsCamera) < 1e-6f) return;
    const glm::vec3 direction = glm::normalize(towardsCamera);
    glm::vec3 up(0.0f, 1.0f, 0.0f);
    if (glm::length(glm::cross(direction, up)) < 1e-6f) up = glm::vec3(0.0f, 0.0f, 1.0f);
    // quatLookAtLH points +Z along the direction (this engine's forward); the half turn about the
    // bar's own vertical axis then points it away from the camera, so the bar reads the right way.
    const glm::quat target =
        glm::quatLookAtLH(direction, up) * glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    const float factor =
        _facing == Facing::No ? 1.0f : std::clamp(GetEngine().GetTime().DeltaTime() * 10.0f, 0.0f, 1.0f);
    const glm::quat turned = glm::slerp(bar.Rotation(), target, factor);
    bar.SetRotation(turned);
    const bool arrived = std::abs(glm::dot(glm::normalize(turned), target)) > 1.0f - 1e-6f;
    _facing = arrived ? Facing::Yes : Facing::Turning;
    _facedCamera = cameraPosition;
    _facedBar = barPosition;
}

void ItemReusableView::SetVisual(bool isAvailable, int visualIndex) {
    ConstructionItemView* shown = isAvailable ? _available : _used;
    ConstructionItemView* hidden = isAvailable ? _used : _available;
    if (shown != nullptr) shown->MeshesVisibilityIndex(visualIndex);
    if (hidden != nullptr) hidden->HideAllMeshes();
}

glm::vec3 ItemAimView::AimPosition() const {
    return _aimTransform != nullptr ? _aimTransform->Position() : Position();
}

glm::vec3 ItemAimView::CustomerPosition() const {
    return _customerPosition != nullptr ? _customerPosition->Position() : Position();
}

glm::vec3 ItemUtilityView::AimPosition() const {
    return _aimTransform != nullptr ? _aimTransform->Position() : Position();
}

}  // namespace level
