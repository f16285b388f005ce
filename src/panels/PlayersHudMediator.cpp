/*
 * Runs the characters panel from opening to closing: Show moves the player onto the preview stage
 * and fills the list, and Hide undoes it. Taps travel from each PlayerSlotView through
 * _subscriptions to OnSlotClick, which changes what the player wears; the saved choice changes in
 * OnSelectButtonClick. Slots, _models and the player share model objects, so a mark set on a model
 * serves them together. SetViewFromCamera has to run before the player is placed, since the stage
 * position comes from the camera it makes, and closing has to restore the saved character before
 * Hide empties _models.
 */
#include "panels/PlayersHudMediator.h"

#include <string>

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "config/UnlockConditionModel.h"
#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/content/ContentError.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RatioFitter.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "hud/HudManager.h"
#include "hud/RawCameraView.h"
#include "hud/ScrollView.h"
#include "level/player/PlayerController.h"
#include "level/player/PlayerModel.h"
#include "level/player/PlayerStates.h"
#include "level/player/PlayerView.h"
#include "level/world/GameManager.h"
#include "panels/AttributeSlotView.h"
#include "panels/PlayerSlotView.h"
#include "world/CameraController.h"
#include "world/GameView.h"
#include "world/ResourcesManager.h"

namespace ui {

void PlayersHudMediator::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&PlayersHudMediator::_gameManager);
    fields.Private(&PlayersHudMediator::_gameView);
    fields.Private(&PlayersHudMediator::_config);
    fields.Private(&PlayersHudMediator::_resourcesManager);
    fields.Private(&PlayersHudMediator::_hudManager);
    Mediator<PlayersHudView>::DeclareInjectedFields(fields);
}

void PlayersHudMediator::Show() {
    PlayersHudView& view = *View();
    level::PlayerController* player = _gameManager->Player.get();
    // Checked before _shown is set, so a Hide after this throw returns early instead of undoing
    // steps that were not taken.
    if (player == nullptr) throw std::logic_error("the characters panel opened with no player in play");
    _shown = true;

    SetLights(true);
    _gameManager->FirePlayersHudOpen(true);
    // Sets _rawCameraView, which the spawn point below reads; on failure it stays null and the
    // panel opens without a preview.
    SetViewFromCamera();

    // Taken before the selection state moves the player; read any later, it would make Hide send
    // the camera to the stage instead of back.
    _positionCached = player->View().Position();
    // Without a camera or a SpawnPlace the stage is the point (0, 4000, 0), the same place where
    // SetViewFromCamera puts the template object.
    glm::vec3 spawn(0.0f, _rawCameraHeight, 0.0f);
    if (_rawCameraView != nullptr && _rawCameraView->SpawnPlace != nullptr)
        spawn = _rawCameraView->SpawnPlace->Position();
    player->SwitchToState(std::make_shared<level::PlayerSelectionState>(spawn));
    if (game::CameraController* camera = Camera()) camera->SetPosition(spawn);

    AddSlots();

    // Either button may be absent from the content. Listeners added here are dropped together by
    // ReleaseAll in Hide.
    if (view._closeButton != nullptr)
        _subscriptions.Add(view._closeButton->ON_CLICK, this, &PlayersHudMediator::OnCloseButtonClick);
    if (view._selectButton != nullptr)
        _subscriptions.Add(view._selectButton->ON_CLICK, this, &PlayersHudMediator::OnSelectButtonClick);
}

// Makes the camera from its template and joins it to the panel's image through the shared target
// name. A failure is logged and leaves _rawCameraView null, so Show falls back to a fixed point
// and DestroyPreviewCamera has nothing to do.
void PlayersHudMediator::SetViewFromCamera() {
    PlayersHudView& view = *View();
    engine::GameObject* object = nullptr;
    try {
        object = &_resourcesManager->LoadRawCameraTemplate(_gameView->GetGameObject());
    } catch (const engine::ContentError& error) {
        core::Log::Error(std::string("The characters panel cannot make its preview camera: ") + error.what());
        return;
    }
    _rawCameraView = object->GetComponent<RawCameraView>();
    if (_rawCameraView == nullptr || _rawCameraView->Camera == nullptr) {
        core::Log::Error("The raw camera template has no RawCameraView with a camera");
        // A view without a camera is dropped too: its object is released on the next line, and the
        // pointer must not outlive it.
        _rawCameraView = nullptr;
        _resourcesManager->ReleaseAsset(*object);
        return;
    }
    object->GetTransform().SetPosition({0.0f, _rawCameraHeight, 0.0f});

    // Square, as tall as the screen: the picture stays sharp however the panel scales it.
    const int h = view.GetEngine().GetScreen().Height;
    engine::Camera& camera = *_rawCameraView->Camera;
    camera.GetGameObject().SetActive(true);
    camera.SetEnabled(true);
    camera.RenderTarget = std::string(kRenderTargetName);
    // On a screen 1080 high the target is 1080 by 1080, whatever the width, which gives the fitter
    // below a ratio of 1.
    camera.TargetSize = {h, h};

    if (engine::RawImage* image = view._rawImage) {
        if (auto* fitter = image->GetGameObject().GetComponent<engine::AspectRatioFitter>())
            fitter->AspectRatio = static_cast<float>(h) / static_cast<float>(h);
        image->Texture = std::string(kRenderTargetName);
        image->GetGameObject().SetActive(true);
    }
}

void PlayersHudMediator::AddSlots() {
    PlayersHudView& view = *View();
    if (view._playersScroll == nullptr || view._playersScroll->Content() == nullptr) {
        core::Log::Error("The characters panel has no list to put its characters in");
        return;
    }
    level::PlayerController& player = *_gameManager->Player;
    const int current = player.Model()->Index;
    engine::GameObject& list = view._playersScroll->Content()->GetGameObject();
    for (const auto& [index, playerConfig] : _config->PlayersMap) {
        engine::GameObject* object = nullptr;
        try {
            object = &_resourcesManager->LoadPlayerSlot(list);
        } catch (const engine::ContentError& error) {
            core::Log::Error(std::string("The characters panel cannot make a slot: ") + error.what());
            // The slots come from one template, so a failure ends the loop instead of being logged
            // once per character; slots already made stay in use.
            break;
        }
        auto* slot = object->GetComponent<PlayerSlotView>();
        if (slot == nullptr) {
            // Not yet in _slots, so Hide would not release it; it has to go here.
            _resourcesManager->ReleaseAsset(*object);
            core::Log::Error("The player slot template has no PlayerSlotView");
            break;
        }
        // Slots are told apart by name (PlayerSlot0 … PlayerSlot4), so a driver can tap one.
        object->SetName("PlayerSlot" + std::to_string(index));

        std::shared_ptr<level::PlayerModel> model;
        if (index == current) {
            // The worn character's slot takes the player's own model rather than a new one, so
            // later changes to IsSelected reach slot, panel and player alike.
            model = player.Model();
            model->IsSelected = true;
            view.SetModel(model);
            // The indices match here, so OnSlotClick skips dressing the player and just works out
            // whether the select button shows.
            OnSlotClick(model);
        } else {
            model = std::make_shared<level::PlayerModel>(playerConfig, *_config, *_gameManager->Model);
        }

        if (ScrollView* attributes = slot->AttributesScroll();
            attributes != nullptr && attributes->Content()) {
            for (const auto& [type, attribute] : model->Attributes) {
                engine::GameObject* attributeObject = nullptr;
                try {
                    attributeObject =
                        &_resourcesManager->LoadAttributeSlot(attributes->Content()->GetGameObject());
                } catch (const engine::ContentError& error) {
                    core::Log::Error(std::string("The characters panel cannot make an attribute slot: ") +
                                     error.what());
                    // Leaves the attribute loop only: the slot itself is still bound and listed
                    // below.
                    break;
                }
                if (auto* attributeSlot = attributeObject->GetComponent<AttributeSlotView>()) {
                    attributeSlot->SetModel(attribute);
                } else {
                    _resourcesManager->ReleaseAsset(*attributeObject);
                    core::Log::Error("The attribute slot template has no AttributeSlotView");
                    break;
                }
            }
        }

        slot->SetModel(model);
        _slots.push_back(slot);
        // OnCloseButtonClick finds the saved character here by its index.
        _models[index] = model;
        _subscriptions.Add(slot->ON_CLICK, this, &PlayersHudMediator::OnSlotClick);
        // Has to follow the attribute loop, just as the list's own call follows the slot loop, so
        // that the size covers the added children.
        if (ScrollView* attributes = slot->AttributesScroll()) attributes->SetContainerSize();
    }
    view._playersScroll->SetContainerSize();
}

// Previews a character without saving it. Dressing is skipped when the player already wears it,
// but the select button is worked out either way.
void PlayersHudMediator::OnSlotClick(std::shared_ptr<level::PlayerModel> model) {
    if (model == nullptr || _gameManager->Player == nullptr) return;
    PlayersHudView& view = *View();
    level::PlayerController& player = *_gameManager->Player;
    if (player.Model()->Index != model->Index) {
        view.SetModel(model);
        player.SetModel(model);
        player.View().Idle(model->Sex, 0);
    }
    const bool unlocked = model->UnlockModel != nullptr && model->UnlockModel->IsUnlocked();
    // With character 0 saved, tapping an unlocked 2 shows the button and tapping a locked 3 hides
    // it; tapping 0 hides it as well, since there is nothing to save.
    view.SetSelectButtonVisible(model->Index != _gameManager->Model->Player && unlocked);
}

void PlayersHudMediator::OnSelectButtonClick() {
    if (_gameManager->Player == nullptr) return;
    const int index = _gameManager->Player->Model()->Index;
    config::GameModel& gameModel = *_gameManager->Model;
    if (index == gameModel.Player) return;
    gameModel.Player = index;
    gameModel.Save();
    if (PlayersHudView* view = View()) view->SetSelectButtonVisible(false);
    // One pass moves the mark: going from 0 to 2, model 0 becomes false and model 2 true.
    // IsSelected is set before SetChanged so that whoever reacts to the change reads the new
    // value.
    for (const auto& [modelIndex, model] : _models) {
        model->IsSelected = model->Index == index;
        model->SetChanged();
    }
}

void PlayersHudMediator::OnCloseButtonClick() {
    if (_gameManager->Player != nullptr) {
        level::PlayerController& player = *_gameManager->Player;
        const int saved = _gameManager->Model->Player;
        // With 0 saved and 2 being worn, model 0 is fetched from _models and worn again. After a
        // save the two indices agree and the player is left as it is.
        if (player.Model()->Index != saved) {
            if (const auto found = _models.find(saved); found != _models.end())
                player.SetModel(found->second);
        }
    }
    _hudManager->HideAdditional<PlayersHudMediator>();
}

void PlayersHudMediator::Hide() {
    // A second Hide (the panel is removed after it closed) has nothing left to undo.
    if (!_shown) return;
    _shown = false;

    SetLights(false);
    _gameManager->FirePlayersHudOpen(false);

    // Leaving the selection state puts the figure back where it stood.
    if (_gameManager->Player != nullptr)
        _gameManager->Player->SwitchToState(std::make_shared<level::PlayerIdleState>());
    if (game::CameraController* camera = Camera()) camera->SetPosition(_positionCached);

    // Listeners go before the slots are released, so no slot keeps one that points at this
    // mediator.
    _subscriptions.ReleaseAll();
    if (PlayersHudView* view = View()) view->SetModel(nullptr);
    for (PlayerSlotView* slot : _slots) {
        // A slot can be gone before the panel closes; it must then be neither unbound nor released
        // again.
        if (slot->IsDestroyed()) continue;
        slot->SetModel(nullptr);
        // Deferred to the end of the frame, so a slot whose tap closed the panel finishes its tap.
        _resourcesManager->ReleaseAsset(slot->GetGameObject());
    }
    _slots.clear();
    _models.clear();
    DestroyPreviewCamera();
}

void PlayersHudMediator::DestroyPreviewCamera() {
    if (_rawCameraView == nullptr) return;
    if (!_rawCameraView->IsDestroyed()) {
        engine::GameObject& object = _rawCameraView->GetGameObject();
        // Off at once: the destruction itself waits for the end of the frame.
        if (_rawCameraView->Camera != nullptr) _rawCameraView->Camera->RenderTarget.clear();
        object.SetActive(false);
        _resourcesManager->ReleaseAsset(object);
    }
    // Cleared even when the view was already destroyed, so a second call returns at once and the
    // next Show starts from null.
    _rawCameraView = nullptr;
    if (PlayersHudView* view = View(); view != nullptr && view->_rawImage != nullptr)
        view->_rawImage->Texture.clear();
}

// Swaps the two lights: true puts out Light and turns on UILight, false does the reverse, so Show
// and Hide mirror each other. A missing light is skipped.
void PlayersHudMediator::SetLights(bool panelLight) {
    if (engine::GameObject* light = _gameView->Light()) light->SetActive(!panelLight);
    if (engine::GameObject* light = _gameView->UILight()) light->SetActive(panelLight);
}

// Null without a game view or a controller, hence Show and Hide test the result before moving the
// camera.
game::CameraController* PlayersHudMediator::Camera() const {
    return _gameView != nullptr ? _gameView->CameraController() : nullptr;
}

}  // namespace ui
