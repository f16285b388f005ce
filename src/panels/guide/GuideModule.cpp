/*
 * Leads a new player from one target to the next with a floor arrow, a bobbing marker and a hint.
 * Initialize() decides from the saved state whether the guide runs at all and connects the
 * signals; each tick then asks NextGuideTarget() where to go and places the pointers again.
 * Reaching kEndLevel saves the guide as done and hides everything.
 */
#include "panels/guide/GuideModule.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "config/GameModel.h"
#include "core/Timer.h"
#include "engine/scene/Transform.h"
#include "level/world/GameManager.h"

namespace ui {

void GuideModule::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&GuideModule::_gameManager);
    fields.Private(&GuideModule::_timer);
    game::ViewModule<GuideModuleView>::DeclareInjectedFields(fields);
}

void GuideModule::HideAll() {
    _view->ShowArrow(false);
    _view->ShowMarker(false);
    _view->ShowHint(false);
}

void GuideModule::Initialize() {
    config::GameModel& model = *_gameManager->Model;
    // A player who got past the first level before the guide existed needs it no more than one
    // who played through it.
    if (!model.LoadGuideDone() && model.LoadLvl() >= kEndLevel) model.SaveGuideDone();
    _active = !model.LoadGuideDone();
    _target.reset();
    HideAll();
    // A finished guide connects to nothing, so it costs no work per tick.
    if (!_active) return;
    _subscriptions.Add(_timer->TICK(), this, &GuideModule::OnTick);
    _subscriptions.Add(_gameManager->LEVEL_CHANGED, this, &GuideModule::OnLevelChanged);
    _registered.clear();
    // Filled before the OnTick() call below, which hands this set to NextGuideTarget().
    for (const auto& item : _gameManager->Items()) _registered.insert(item.get());
    _subscriptions.Add(_gameManager->ITEM_ADDED, this, &GuideModule::OnItemAdded);
    _subscriptions.Add(_gameManager->ITEM_REMOVED, this, &GuideModule::OnItemRemoved);
    // Places the pointers at once rather than leaving them hidden until the first tick.
    OnTick();
}

void GuideModule::Exit() {
    HideAll();
    _target.reset();
    _registered.clear();
    _active = false;
}

void GuideModule::OnLevelChanged(int level) {
    // Compares with >=, so a jump past kEndLevel ends the guide as well.
    if (level >= kEndLevel) Finish();
}

void GuideModule::Finish() {
    // Lets the guide be finished and saved once per run; later level changes stop here.
    if (!_active) return;
    _active = false;
    _gameManager->Model->SaveGuideDone();
    _target.reset();
    HideAll();
}

void GuideModule::OnTick() {
    // The tick stays connected after Finish(), so this check is what keeps the pointers hidden.
    if (!_active) return;
    _target = NextGuideTarget(*_gameManager, _registered);
    const std::optional<glm::vec3> player = _gameManager->FindPlayerPosition();
    if (!_target || !player) {
        HideAll();
        return;
    }
    _view->SetHint(_target->hint);
    _view->ShowHint(true);
    PlaceArrow(*player, _target->position);
    PlaceMarker(*player, _target->position);
}

void GuideModule::PlaceMarker(const glm::vec3& player, const glm::vec3& target) {
    glm::vec3 flat = target - player;
    // Distance is measured along the floor, so a target's height does not delay arrival.
    flat.y = 0.0f;
    if (glm::length(flat) < kArrived || _view->_marker == nullptr) {
        _view->ShowMarker(false);
        return;
    }
    const float swing = kBob * std::sin(static_cast<float>(_timer->Time()) * kBobRate);
    _view->_marker->SetPosition(target + glm::vec3(0.0f, kMarkerHeight + swing, 0.0f));
    _view->ShowMarker(true);
}

void GuideModule::PlaceArrow(const glm::vec3& player, const glm::vec3& target) {
    glm::vec3 flat = target - player;
    flat.y = 0.0f;
    const float distance = glm::length(flat);
    if (distance < kArrived || _view->_arrow == nullptr) {
        _view->ShowArrow(false);
        return;
    }
    // The return above keeps a player closer than kArrived from getting here, where a zero
    // distance would spoil the direction.
    const glm::vec3 direction = flat / distance;
    // Far away it leads the player; close by it lies just short of the target, pointing in.
    const float along = distance > kNear ? kArrowLead : distance - kArrived * 0.75f;
    // The same sine as the marker's, so both swing in step; here it slides the arrow along its
    // direction.
    const float swing = kBob * std::sin(static_cast<float>(_timer->Time()) * kBobRate);
    glm::vec3 position = player + direction * (along + swing);
    position.y = player.y + kFloorLift;
    _view->_arrow->SetPosition(position);
    // Taking x before z measures the angle from the +z axis: a target along +z gives 0 degrees,
    // along +x 90.
    const float yaw = glm::degrees(std::atan2(direction.x, direction.z));
    _view->_arrow->SetEulerAngles({0.0f, yaw, 0.0f});
    _view->ShowArrow(true);
}

}  // namespace ui
