/*
 * Turns the orders of the unit states into calls on the figure's transform, animator and
 * navigation agent. The animation methods all end in PlayAnimation, which remembers the type and
 * offset so that UpdateCurrentAnimation can replay them. Agent and animator may be null, and calls
 * meant for them then do nothing. RandomCharacters picks a body on waking and points the view at
 * it.
 */
#include "level/unit/UnitView.h"

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavigationAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace level {

namespace {
constexpr int kBodyLayer = 0;
constexpr int kCarryLayer = 1;
}  // namespace

glm::vec3 UnitView::Position() const {
    return GetTransform().Position();
}

void UnitView::SetPosition(const glm::vec3& position) {
    GetTransform().SetPosition(position);
    // The agent is moved along, or it would still stand at the old place.
    if (_navigationAgent != nullptr) _navigationAgent->Warp(position);
}

glm::vec3 UnitView::Euler() const {
    return GetTransform().EulerAngles();
}

void UnitView::SetEuler(const glm::vec3& degrees) {
    GetTransform().SetEulerAngles(degrees);
}

// Without an agent a walk only plays its animation, and the figure stays where it is.
void UnitView::SetAgentEnabled(bool enabled) {
    if (_navigationAgent != nullptr) _navigationAgent->SetEnabled(enabled);
}

void UnitView::SetAgentSpeed(float metresPerSecond) {
    if (_navigationAgent != nullptr) _navigationAgent->SetSpeed(metresPerSecond);
}

void UnitView::SetAgentDestination(const glm::vec3& destination) {
    if (_navigationAgent != nullptr) _navigationAgent->SetDestination(destination);
}

void UnitView::StopAgent() {
    if (_navigationAgent != nullptr) _navigationAgent->ResetPath();
}

void UnitView::PlayAnimation(AnimationType type, float timeValue) {
    // Remembered before the null check, so a figure without an animator still reports its current
    // type and offset.
    _currentType = type;
    _timeValue = timeValue;
    if (_animator == nullptr) return;
    _animator->Play(AnimationTypeName(type), PoseOf(type), kBodyLayer, timeValue);
    _animator->Advance(0.0f);
}

void UnitView::SetLayerWeight(int inventories) {
    // The layer is either fully on or off: 0 goods give weight 0, while 1 and 5 both give weight
    // 1.
    if (_animator != nullptr) _animator->SetLayerWeight(kCarryLayer, inventories <= 0 ? 0.0f : 1.0f);
}

void UnitView::Idle(config::UnitSexType sex, int inventories) {
    SetLayerWeight(inventories);
    PlayIdleAnimation(sex);
}

void UnitView::Walk(int inventories) {
    SetLayerWeight(inventories);
    PlayWalkAnimation();
}

void UnitView::PlayWalkAnimation() {
    PlayAnimation(AnimationType::Walk, GetRandomTime());
}

void UnitView::PlayIdleAnimation(config::UnitSexType sex) {
    switch (sex) {
        case config::UnitSexType::Female:
            PlayAnimation(AnimationType::IdleFemale, GetRandomTime());
            return;
        case config::UnitSexType::Male:
            PlayAnimation(AnimationType::Idle, GetRandomTime());
            return;
    }
}

void UnitView::Sleep() {
    PlayAnimation(AnimationType::Sleep, GetRandomTime());
}

void UnitView::Reception() {
    PlayAnimation(AnimationType::Reception, GetRandomTime());
}

void UnitView::Service(AnimationType type) {
    PlayAnimation(type, GetRandomTime());
}

void UnitView::Clean() {
    PlayAnimation(AnimationType::Idle, GetRandomTime());
}

void UnitView::Throw() {
    PlayAnimation(AnimationType::Idle, GetRandomTime());
}

// Lets the carrying layer change without drawing a new random offset; the animation starts again
// from the remembered one.
void UnitView::UpdateCurrentAnimation(int inventories) {
    SetLayerWeight(inventories);
    PlayAnimation(_currentType, _timeValue);
}

float UnitView::GetRandomTime() {
    return GetEngine().GetRandom().Value();
}

void UnitView::Hide() {
    GetGameObject().SetActive(false);
}

void UnitView::Unhide() {
    GetGameObject().SetActive(true);
}

void RandomCharacters::Awake() {
    if (CharacterList.empty()) return;
    // The result is used as an index, so this relies on Range leaving out its upper bound: three
    // bodies must give 0, 1 or 2.
    const int index = GetEngine().GetRandom().Range(0, static_cast<int>(CharacterList.size()));
    engine::GameObject* body = CharacterList[static_cast<size_t>(index)];
    if (body == nullptr) return;
    // Only the chosen body is switched on and the others are left as they are, so the template has
    // to hold them inactive.
    body->SetActive(true);
    if (unitView == nullptr) return;
    // Replaces the references read from content, so that lying down moves the chosen body and
    // animations play on it.
    unitView->_localTransform = &body->GetTransform();
    unitView->_animator = body->GetComponentInChildren<engine::Animator>(true);
}

}  // namespace level
