/*
 * Adds the visible state of the characters, settings and developer panels to a JSON description of
 * a panel. AddCharacterPanelsDetails finds the kind of view by dynamic_cast and writes that
 * panel's keys; for the characters panel it goes through the player slots and, inside each, its
 * attribute slots. The values are read from the widgets and models as they stand, and nothing in
 * the panels is changed. Widgets that content left out are reported as hidden, off or empty text.
 */
#include "panels/CharacterPanelsSnapshot.h"

#include <string>
#include "engine/Engine.h"

#include "config/UnlockConditionModel.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "hud/ScrollView.h"
#include "level/player/PlayerModel.h"
#include "panels/AttributeSlotView.h"
#include "panels/DeveloperHudView.h"
#include "panels/PlayerSlotView.h"
#include "panels/PlayersHudView.h"
#include "panels/SettingsHudView.h"

namespace ui {
namespace {

// Asks for the whole hierarchy, so a widget that is on under a parent that is off counts as
// hidden.
bool Shown(const engine::Component* widget) {
    return widget != nullptr && widget->GetGameObject().ActiveInHierarchy();
}

std::string TextOf(const engine::Text* text) {
    return text != nullptr ? text->GetText() : std::string();
}

// Collects the slots among the direct children of the scroll's content, in child order; deeper
// objects are not searched. A missing scroll or content gives an empty list. The pointers belong
// to the scene, so use them at once and do not keep them.
template <class TSlot>
std::vector<const TSlot*> SlotsIn(const ScrollView* scroll) {
    std::vector<const TSlot*> slots;
    if (scroll == nullptr || scroll->Content() == nullptr) return slots;
    const engine::GameObject& content = scroll->Content()->GetGameObject();
    for (size_t i = 0; i < content.ChildCount(); ++i) {
        const engine::GameObject& child = content.Child(i);
        // An object waiting to be destroyed is still among the children; without this check a slot
        // on its way out would be reported beside the current ones.
        if (child.IsDestroyPending()) continue;
        if (const auto* slot = child.GetComponent<TSlot>()) slots.push_back(slot);
    }
    return slots;
}

engine::Json Slot(const PlayerSlotView& slot) {
    engine::Json attributes = engine::Json::array();
    for (const AttributeSlotView* attribute : SlotsIn<AttributeSlotView>(slot.AttributesScroll())) {
        attributes.push_back(
            {{"label", TextOf(attribute->_labelText)}, {"value", TextOf(attribute->_valueText)}});
    }
    engine::Json entry = {{"name", slot.GetGameObject().Name()},
                          {"label", TextOf(slot._labelText)},
                          {"selected", slot.SelectedShown()},
                          {"attributes", std::move(attributes)}};
    // A slot without a model has no "index", "locked" or "message" key at all, so a reader must
    // allow for their absence.
    if (const auto& model = slot.Model()) {
        entry["index"] = model->Index;
        // No unlock model counts as locked, with an empty message. With one, the message is
        // written in the current language even when the character is already unlocked.
        const bool unlocked = model->UnlockModel != nullptr && model->UnlockModel->IsUnlocked();
        entry["locked"] = !unlocked;
        entry["message"] = model->UnlockModel != nullptr
                               ? model->UnlockModel->Message().In(slot.GetEngine().GetLocalization())
                               : std::string();
    }
    return entry;
}

}  // namespace

// A view of any other kind leaves the JSON untouched, so this can be called for every panel. Keys
// already in it stay unless one of the same name is written here.
void AddCharacterPanelsDetails(const IHud& view, engine::Json& panel) {
    if (const auto* players = dynamic_cast<const PlayersHudView*>(&view)) {
        engine::Json slots = engine::Json::array();
        for (const PlayerSlotView* slot : SlotsIn<PlayerSlotView>(players->PlayersScroll()))
            slots.push_back(Slot(*slot));
        panel["slots"] = std::move(slots);
        // JSON null stands for no previewed character, which keeps it apart from index 0. The
        // explicit Json gives both branches one type.
        panel["previewed"] = players->Model() != nullptr ? engine::Json(players->Model()->Index) : nullptr;
        panel["selectButton"] = players->SelectButtonVisible();
        panel["messageShown"] = players->MessageShown();
        panel["rawImage"] = players->RawImage() != nullptr ? players->RawImage()->Texture : std::string();
    } else if (const auto* settings = dynamic_cast<const SettingsHudView*>(&view)) {
        // False means either switched off or no toggle in the content; the two cannot be told
        // apart here.
        panel["joystickVisibility"] =
            settings->_joystickVisibilityToggle != nullptr && settings->_joystickVisibilityToggle->IsOn();
        panel["sound"] = settings->_soundToggle != nullptr && settings->_soundToggle->IsOn();
        panel["music"] = settings->_musicToggle != nullptr && settings->_musicToggle->IsOn();
        panel["language"] =
            settings->_languageText != nullptr ? settings->_languageText->GetText() : std::string();
        panel["developerButton"] = Shown(settings->_developerButton);
        panel["restorePurchasesButton"] = Shown(settings->_restorePurchasesButton);
        panel["graphics"] =
            settings->_graphicsText != nullptr ? settings->_graphicsText->GetText() : std::string();
        // One flag for the pair: it is true when both buttons are shown, so a single visible one
        // reads as false.
        panel["backupButtons"] = Shown(settings->_backUpButton) && Shown(settings->_restoreBackupButton);
    } else if (const auto* developer = dynamic_cast<const DeveloperHudView*>(&view)) {
        panel["progress"] = developer->Progress();
        panel["lvl"] = developer->Lvl();
        panel["addCashButton"] = Shown(developer->_addCashButton);
        panel["resetButton"] = Shown(developer->_resetButton);
    }
}

}  // namespace ui
