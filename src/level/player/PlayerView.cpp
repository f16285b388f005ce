/*
 * Dresses the player's figure after its bound model and keeps two strings for inspection, the
 * current state's class name and the body mesh name. A model change picks a row from a fixed table
 * of looks and writes it to the body. The aim point and the body are both optional: without the
 * first the figure's own position is used, without the second no look is applied.
 */
#include "level/player/PlayerView.h"

#include <array>
#include <typeinfo>

#include "core/State.h"
#include "core/TypeName.h"
#include "engine/render/Figure.h"
#include "engine/scene/Transform.h"

namespace level {
namespace {

// Figures are drawn from primitives, so each character's body is told apart by its build, skin,
// hair and clothes.
struct BodyLook {
    glm::vec4 shirt;
    glm::vec4 trousers;
    glm::vec4 hair;
    glm::vec4 skin;
    float height;  // metres
};
constexpr std::array kBodyLooks{
    BodyLook{{0.90f, 0.30f, 0.25f, 1.0f},
             {0.20f, 0.22f, 0.35f, 1.0f},
             {0.25f, 0.16f, 0.08f, 1.0f},
             {0.96f, 0.80f, 0.69f, 1.0f},
             1.70f},
    BodyLook{{0.95f, 0.55f, 0.75f, 1.0f},
             {0.30f, 0.25f, 0.45f, 1.0f},
             {0.85f, 0.65f, 0.30f, 1.0f},
             {0.98f, 0.84f, 0.74f, 1.0f},
             1.62f},
    BodyLook{{0.25f, 0.65f, 0.35f, 1.0f},
             {0.35f, 0.30f, 0.25f, 1.0f},
             {0.10f, 0.08f, 0.06f, 1.0f},
             {0.55f, 0.38f, 0.26f, 1.0f},
             1.82f},
    BodyLook{{0.95f, 0.80f, 0.25f, 1.0f},
             {0.25f, 0.35f, 0.60f, 1.0f},
             {0.55f, 0.20f, 0.10f, 1.0f},
             {0.80f, 0.62f, 0.46f, 1.0f},
             1.66f},
    BodyLook{{0.30f, 0.55f, 0.90f, 1.0f},
             {0.15f, 0.15f, 0.18f, 1.0f},
             {0.45f, 0.45f, 0.45f, 1.0f},
             {0.40f, 0.27f, 0.18f, 1.0f},
             1.76f},
};

}  // namespace

glm::vec3 PlayerView::AimPosition() const {
    return _aimTransform != nullptr ? _aimTransform->Position() : Position();
}

void PlayerView::SetCurrentState(const core::State* state) {
    if (state == nullptr) {
        _currentState.clear();
        return;
    }
    // The class name alone ("PlayerIdleState"), as the state snapshot shows it.
    const std::string name = core::TypeName(typeid(*state));
    // The cut falls after the last scope: in "level::PlayerIdleState" it is found at 5, so the
    // name starts at 7. A name without a scope is kept whole.
    const size_t scope = name.rfind("::");
    _currentState = scope == std::string::npos ? name : name.substr(scope + 2);
}

void PlayerView::OnModelChanged(PlayerModel& model) {
    // Stored before the body check, so the mesh name follows the model even on a figure without a
    // body.
    _bodyMesh = model.BodyMesh;
    if (_body == nullptr) return;
    // The index wraps round the five looks, so character 6 shares the look of character 1 and the
    // lookup stays inside the table.
    const BodyLook& look = kBodyLooks[static_cast<size_t>(model.Index) % kBodyLooks.size()];
    _body->Shirt = look.shirt;
    _body->Trousers = look.trousers;
    _body->Hair = look.hair;
    _body->Skin = look.skin;
    _body->Height = look.height;
    _body->Female = model.Sex == config::UnitSexType::Female;
}

}  // namespace level
