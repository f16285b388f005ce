#include "panels/RoomUpgradeHudMediator.h"

#include <string>

#include "config/GameModel.h"
#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "level/entity/ConstructionItemView.h"
#include "level/room/RoomController.h"
#include "level/room/RoomView.h"
#include "level/world/GameManager.h"
#include "panels/RoomSlotView.h"
#include "world/CameraController.h"
#include "world/GameView.h"
#include "world/Joystick.h"
#include "world/LevelView.h"

namespace ui {
namespace {

constexpr float kRoomAbovePanel = 2.0f;  // metres the rig stops short of the room it shows

}  // namespace

void RoomUpgradeHudMediator::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&RoomUpgradeHudMediator::_gameManager);
    fields.Private(&RoomUpgradeHudMediator::_gameView);
    fields.Private(&RoomUpgradeHudMediator::_levelView);
    Mediator<RoomUpgradeHudView>::DeclareInjectedFields(fields);
}

void RoomUpgradeHudMediator::Show() {
    RoomUpgradeHudView& view = *View();
    SetJoystickEnabled(false);
    InsantiateSlots();
    view.SetLvl(_room->Model()->Lvl);
    if (game::CameraController* camera = Camera()) {
        camera->SetTarget(&_room->View().GetTransform());
        // The panel takes the lower third of the screen: the rig stops short of the room, which
        // then shows above the panel's top rather than behind it.
        camera->SetTargetOffset(glm::vec3(0.0f, 0.0f, -kRoomAbovePanel));
        camera->ZoomIn(false);
    }
    _subscriptions.Add(view.ON_APP_QUIT, this, &RoomUpgradeHudMediator::OnAppQuit);
    // A slot tap is the panel's only way out: with nothing to offer, keep the current look rather
    // than leave the player stuck without a joystick.
    if (_slots.empty()) OnSlotClick(_room->Model()->VisualIndex);
}

void RoomUpgradeHudMediator::Hide() {
    for (RoomSlotView* slot : _slots) {
        // Deferred to the end of the frame, so a slot whose tap closed the panel finishes its tap.
        if (!slot->IsDestroyed()) slot->GetEngine().Destroy(slot->GetGameObject());
    }
    _slots.clear();
}

void RoomUpgradeHudMediator::InsantiateSlots() {
    RoomUpgradeHudView& view = *View();
    const level::ConstructionInsideView* inside = _room->View().InsideWalls();
    if (inside == nullptr || inside->Icons().empty()) {
        core::Log::Error("Room " + _room->Model()->ID + " has no interior variants to offer");
        return;
    }
    if (view.RoomSlotTemplate().empty()) {
        core::Log::Error("The room upgrade panel has no slot template");
        return;
    }
    engine::GameObject& container =
        view.Container() != nullptr ? view.Container()->GetGameObject() : view.GetGameObject();
    engine::ContentLoader& loader = view.GetEngine().GetPlatform().content;
    const std::vector<std::string>& icons = inside->Icons();
    for (size_t i = 0; i < icons.size(); ++i) {
        engine::GameObject* object = nullptr;
        try {
            object = &loader.Instantiate(view.RoomSlotTemplate(), container);
        } catch (const engine::ContentError& error) {
            core::Log::Error(std::string("The room upgrade panel cannot make a slot: ") + error.what());
            return;
        }
        auto* slot = object->GetComponent<RoomSlotView>();
        if (slot == nullptr) {
            view.GetEngine().Destroy(*object);
            core::Log::Error("The room slot template \"" + view.RoomSlotTemplate() +
                             "\" has no RoomSlotView");
            return;
        }
        // Slots are told apart by name (RoomSlot0, RoomSlot1, …), so a driver can tap one.
        object->SetName(object->Name() + std::to_string(i));
        slot->Initialize(icons[i], static_cast<int>(i));
        _subscriptions.Add(slot->ON_SLOT_CLICK, this, &RoomUpgradeHudMediator::OnSlotClick);
        _slots.push_back(slot);
    }
}

void RoomUpgradeHudMediator::OnSlotClick(int visualIndex) {
    SetJoystickEnabled(true);
    level::RoomModel& model = *_room->Model();
    model.VisualIndex = visualIndex;
    _gameManager->Model->SavePlaceVisualIndex(model.ID, visualIndex);
    model.SetChanged();
    OnCloseButtonClick();
}

void RoomUpgradeHudMediator::OnCloseButtonClick() {
    // The points were granted when the upgrade was paid; the flight only shows them.
    _gameManager->FireShowGameProgress(_room->View().GetTransform().Position(),
                                       _room->Model()->UpdateProgressReward);
    if (game::CameraController* camera = Camera()) {
        if (engine::GameObject* player = _gameView->PlayerView()) camera->SetTarget(&player->GetTransform());
        camera->ZoomOut();
    }
    InternalHide();
}

void RoomUpgradeHudMediator::OnAppQuit() {
    AddRewardProgress();
}

void RoomUpgradeHudMediator::AddRewardProgress() {
    // The level it may reach is stored but announced to nobody: the application is going away.
    _gameManager->SettlePending(*_levelView, /*raiseEvents=*/false);
}

void RoomUpgradeHudMediator::SetJoystickEnabled(bool enabled) {
    if (_gameView != nullptr) _gameView->SetJoystickEnabled(enabled);
}

game::CameraController* RoomUpgradeHudMediator::Camera() const {
    return _gameView != nullptr ? _gameView->CameraController() : nullptr;
}

}  // namespace ui
