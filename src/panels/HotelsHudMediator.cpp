/*
 * Fills the hotels panel with slots for the configured hotels and acts on their taps: travel,
 * renovation or close. Show builds the slots and subscribes to them, and Hide undoes both, so
 * slots last for one showing of the panel. LockReason holds the rule for which hotels are open,
 * and serves both to draw a slot and to check its tap. Travel hides the panel, saves the chosen
 * hotel in the model and then has the travel service load it.
 */
#include "panels/HotelsHudMediator.h"

#include <string>

#include "config/EntityType.h"
#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "config/HotelRenovation.h"
#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/SceneManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "hud/HudManager.h"
#include "level/entity/PlacePayment.h"
#include "level/world/GameManager.h"
#include "panels/HotelSlotView.h"
#include "panels/RenovationHudMediator.h"
#include "world/IHotelTravel.h"

namespace ui {

// Does nothing if an active hotels panel is already among the additional HUDs. One whose view is
// gone or inactive does not count, so the panel can be opened again after hiding.
void HotelsHudMediator::Open(HudManager& hudManager) {
    for (const auto& mediator : hudManager.AdditionalHuds()) {
        const auto* hotels = dynamic_cast<const HotelsHudMediator*>(mediator.get());
        if (hotels != nullptr && hotels->View() != nullptr && hotels->View()->IsActive()) return;
    }
    hudManager.ShowAdditional<HotelsHudMediator>();
}

engine::LocalText HotelsHudMediator::LockReason(const config::GameConfig& config,
                                                const config::GameModel& model, int hotelSceneIndex) {
    // An empty result means open, and hotels up to 1 have no earlier hotel to depend on. For hotel
    // 3 the elevator looked up is number 3 in hotel 2, and until it is bought the reason names
    // hotel 2.
    if (hotelSceneIndex <= 1) return {};
    const int previous = hotelSceneIndex - 1;
    // The elevator that opens hotel k stands in hotel k - 1 and is numbered k.
    if (model.LoadPlaceIsPurchased(
            config::GameModel::GenerateEntityID(previous, config::EntityType::Elevator, hotelSceneIndex)))
        return {};
    const auto found = config.HotelConfigMap.find(previous);
    // A previous hotel missing from the config still gets a name, such as "hotel 2", so the reason
    // is not left without one.
    const std::string label =
        found != config.HotelConfigMap.end() ? found->second.Label : "hotel " + std::to_string(previous);
    return {"hotels.locked", {engine::LocalText::KeyArgument(label)}};
}

void HotelsHudMediator::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&HotelsHudMediator::_config);
    fields.Private(&HotelsHudMediator::_gameManager);
    fields.Private(&HotelsHudMediator::_hotelTravel);
    fields.Private(&HotelsHudMediator::_hudManager);
    Mediator<HotelsHudView>::DeclareInjectedFields(fields);
}

void HotelsHudMediator::Show() {
    InsantiateSlots();
    if (engine::Button* close = View()->CloseButton()) {
        close->ON_CLICK.Add(this, &HotelsHudMediator::OnCloseButtonClick);
        // Remembered so that Hide takes the listener off this same button without asking the view
        // for it.
        _subscribedClose = close;
    }
}

void HotelsHudMediator::Hide() {
    // A renovation asked about from this panel is asked about no more once it closes.
    if (_hudManager) _hudManager->HideAdditional<RenovationHudMediator>();
    // The list only points at the slots, whose objects the content loader made. One may already be
    // destroyed, so it is asked before Destroy is called.
    for (HotelSlotView* slot : _slots) {
        slot->ON_SLOT_CLICK.Remove(this, &HotelsHudMediator::OnSlotClick);
        slot->ON_RENOVATE_CLICK.Remove(this, &HotelsHudMediator::OnRenovateClick);
        // Deferred to the end of the frame, so a slot whose tap closed the panel finishes its tap.
        if (!slot->IsDestroyed()) slot->GetEngine().Destroy(slot->GetGameObject());
    }
    // Emptied so that the next Show starts afresh and a second Hide finds no slots to release.
    _slots.clear();
    if (_subscribedClose != nullptr) {
        _subscribedClose->ON_CLICK.Remove(this, &HotelsHudMediator::OnCloseButtonClick);
        _subscribedClose = nullptr;
    }
}

int HotelsHudMediator::SceneCount() const {
    return View()->GetEngine().GetPlatform().scenes.SceneCount();
}

// A hotel without a scene is skipped and the rest go on, but a template that cannot be made, or
// that has no HotelSlotView, ends the loop, since the same template serves each hotel. Slots
// finished before that stay usable.
void HotelsHudMediator::InsantiateSlots() {
    HotelsHudView& view = *View();
    if (view.HotelSlotTemplate().empty()) {
        core::Log::Error("The hotels panel has no slot template");
        return;
    }
    // Without a container the slots go directly under the panel's own object.
    engine::GameObject& container =
        view.Container() != nullptr ? view.Container()->GetGameObject() : view.GetGameObject();
    engine::ContentLoader& loader = view.GetEngine().GetPlatform().content;
    const config::GameModel& model = *_gameManager->Model;
    for (const auto& [sceneIndex, hotel] : _config->HotelConfigMap) {
        // Scene indexes start at 0, so with 4 scenes hotel 3 gets a slot and hotel 4 is only
        // logged.
        if (sceneIndex >= SceneCount()) {
            core::Log::Error("Error. Hotel Scene Index " + std::to_string(sceneIndex) +
                             " not found in Build Settings");
            continue;
        }
        engine::GameObject* object = nullptr;
        try {
            object = &loader.Instantiate(view.HotelSlotTemplate(), container);
        } catch (const engine::ContentError& error) {
            core::Log::Error(std::string("The hotels panel cannot make a slot: ") + error.what());
            return;
        }
        auto* slot = object->GetComponent<HotelSlotView>();
        if (slot == nullptr) {
            // This object is not in _slots, so Hide would not remove it; it has to go here.
            view.GetEngine().Destroy(*object);
            core::Log::Error("The hotel slot template \"" + view.HotelSlotTemplate() +
                             "\" has no HotelSlotView");
            return;
        }
        // Slots and their travel buttons are told apart by name, so a driver can tap one.
        object->SetName("HotelSlot" + std::to_string(sceneIndex));
        if (slot->_button != nullptr)
            slot->_button->GetGameObject().SetName("TravelToHotel" + std::to_string(sceneIndex));
        slot->Initialize(hotel, model.Hotel, LockReason(*_config, model, sceneIndex));
        if (slot->_renovateButton != nullptr)
            slot->_renovateButton->GetGameObject().SetName("RenovateHotel" + std::to_string(sceneIndex));
        const engine::PrefsStore& store = model.Store();
        slot->SetRenovation(RenovationHudMediator::EarnedStarsText(
                                config::LoadHotelStars(store, sceneIndex, _config->MaxHotelStars)),
                            config::CanRenovate(store, sceneIndex, _config->MaxHotelStars));
        // Listeners and list entry go together: Hide releases only the slots it finds in the list.
        slot->ON_SLOT_CLICK.Add(this, &HotelsHudMediator::OnSlotClick);
        slot->ON_RENOVATE_CLICK.Add(this, &HotelsHudMediator::OnRenovateClick);
        _slots.push_back(slot);
    }
}

void HotelsHudMediator::OnSlotClick(int hotelSceneIndex) {
    if (hotelSceneIndex >= SceneCount()) {
        core::Log::Error("OnSlotClick. Hotel Scene Index Not Exists: " + std::to_string(hotelSceneIndex));
        return;
    }
    // The rule is asked again with the model as it is now, not as it was when the slot was drawn.
    // A refused tap leaves the panel open and the save unchanged.
    const engine::LocalText locked = LockReason(*_config, *_gameManager->Model, hotelSceneIndex);
    if (!locked.Empty()) {
        core::Log::Error("OnSlotClick. Hotel Scene Index " + std::to_string(hotelSceneIndex) +
                         " is locked: " + locked.In(View()->GetEngine().GetLocalization()));
        return;
    }
    // Keep what is needed once the panel and the visit are gone.
    const std::shared_ptr<game::IHotelTravel> travel = _hotelTravel;
    const std::shared_ptr<level::GameManager> manager = _gameManager;
    InternalHide();
    // LoadSavedHotel is given no index, so the choice must be in the model and saved before it is
    // called. From InternalHide on, only the local copies are used, not the members.
    manager->Model->Hotel = hotelSceneIndex;
    manager->Model->Save();
    travel->LoadSavedHotel();
}

void HotelsHudMediator::OnRenovateClick(int hotelSceneIndex) {
    // The same test that decided whether the slot shows its renovate button, repeated against the
    // store at the time of the tap.
    if (!config::CanRenovate(_gameManager->Model->Store(), hotelSceneIndex, _config->MaxHotelStars)) {
        core::Log::Error("OnRenovateClick. Hotel Scene Index " + std::to_string(hotelSceneIndex) +
                         " cannot be renovated");
        return;
    }
    // A renovation panel still open for another hotel is hidden first, so the one shown belongs to
    // the hotel just tapped.
    _hudManager->HideAdditional<RenovationHudMediator>();
    _hudManager->ShowAdditional<RenovationHudMediator>(hotelSceneIndex);
}

void HotelsHudMediator::OnCloseButtonClick() {
    // Comes before InternalHide because it needs _gameManager, which OnSlotClick likewise copies
    // before hiding the panel.
    level::PlacePayment::PausePlayer(*_gameManager);
    InternalHide();
}

}  // namespace ui
