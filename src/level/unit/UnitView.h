#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "config/ConfigEnums.h"
#include "core/BehaviourWithModel.h"
#include "level/player/PlayerModel.h"
#include "level/unit/AnimationType.h"

namespace engine {
class Animator;
class GameObject;
class NavigationAgent;
class Transform;
}  // namespace engine

namespace level {

// Every figure of the game: guests, receptionists, the player and the staff. It plays the
// animations, steers with its navigation agent and moves the body inside the figure. Only the
// player's figure is bound to a model.
class UnitView : public core::BehaviourWithModel<PlayerModel> {
public:
    engine::Transform* LocalTransform() const { return _localTransform; }
    engine::Animator* Animator() const { return _animator; }
    engine::NavigationAgent* NavigationAgent() const { return _navigationAgent; }
    config::UnitSexType Sex() const { return _sex; }
    AnimationType CurrentType() const { return _currentType; }
    float TimeValue() const { return _timeValue; }

    // World position and rotation (degrees) of the figure. Setting the position moves the
    // navigation agent with it.
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::vec3 Euler() const;
    void SetEuler(const glm::vec3& degrees);

    // The navigation agent's side: standing states switch it off, walking states on.
    void SetAgentEnabled(bool enabled);
    void SetAgentSpeed(float metresPerSecond);
    void SetAgentDestination(const glm::vec3& destination);
    // Stops where it stands and forgets the destination.
    void StopAgent();

    // Plays the state named after the type on layer 0, timeValue seconds in, posed at once.
    void PlayAnimation(AnimationType type, float timeValue);
    // The carrying layer is on while goods are carried.
    void SetLayerWeight(int inventories);
    void Idle(config::UnitSexType sex, int inventories);
    void Walk(int inventories);
    void PlayWalkAnimation();
    void PlayIdleAnimation(config::UnitSexType sex);
    void Sleep();
    void Reception();
    void Service(AnimationType type);
    void Clean();
    void Throw();
    // Replays the remembered animation at its remembered offset.
    void UpdateCurrentAnimation(int inventories);
    // A random start offset, seconds in [0, 1], so figures side by side move out of step.
    float GetRandomTime();

    void Hide();
    void Unhide();

    int Index = 0;  // the guest look (pool) this figure came from

    engine::Transform* _localTransform = nullptr;  // the body, shifted and animated inside the figure
    engine::Animator* _animator = nullptr;
    engine::NavigationAgent* _navigationAgent = nullptr;
    config::UnitSexType _sex = config::UnitSexType::Male;

private:
    AnimationType _currentType = AnimationType::Idle;
    float _timeValue = 0.0f;
};

// A figure that carries goods: they are stacked at the inventory holder.
class UnitStaffView : public UnitView {
public:
    engine::Transform* InventoryHolder() const { return _inventoryHolder; }

    engine::Transform* _inventoryHolder = nullptr;
};

// One of several bodies of a figure template, chosen at random when the figure is made.
class RandomCharacters : public core::BehaviourComponent {
public:
    std::vector<engine::GameObject*> CharacterList;
    UnitView* unitView = nullptr;
    engine::Animator* animator = nullptr;

protected:
    void Awake() override;
};

}  // namespace level
