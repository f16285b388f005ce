/*
 * Collects the mediators, reduces them to the distinct active views, and writes one JSON entry for
 * each. Details that only some panels have are added by testing the view's type: character panels
 * through their own helper, then shop products, then hotel slots. The slots live in the mediator
 * and not in the view, which is why the mediator list is searched again for that panel.
 */
#include "panels/PanelsSnapshot.h"

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/HudManager.h"
#include "panels/CharacterPanelsSnapshot.h"
#include "panels/HotelSlotView.h"
#include "panels/HotelsHudMediator.h"
#include "panels/HudTexts.h"
#include "panels/ShopHudView.h"

namespace ui {
namespace {

// Keeps what follows the last "::", so "ui::LevelUpHudView" becomes "LevelUpHudView"; a name
// without a namespace is returned whole.
std::string ShortTypeName(const std::type_info& type) {
    const std::string name = core::TypeName(type);
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace

engine::Json PanelsSnapshot(const HudManager& hudManager) {
    std::vector<const Mediator<>*> mediators;
    for (const auto& mediator : hudManager.AdditionalHuds()) mediators.push_back(mediator.get());
    if (hudManager.OpenedHud() != nullptr) mediators.push_back(hudManager.OpenedHud().get());

    engine::Json panels = engine::Json::array();
    std::vector<const IHud*> listed;
    for (const Mediator<>* mediator : mediators) {
        const IHud& view = hudManager.FindView(mediator->ViewType());
        const auto* hud = dynamic_cast<const BaseHud*>(&view);
        // Activity is asked of BaseHud, so a view of another kind is skipped like an inactive one.
        if (hud == nullptr || !hud->IsActive()) continue;
        // Compares addresses, so two mediators sharing one view give one entry, at the place of
        // the first.
        if (std::find(listed.begin(), listed.end(), &view) != listed.end()) continue;
        listed.push_back(&view);

        engine::Json texts = engine::Json::object();
        if (const auto* named = dynamic_cast<const IHudTexts*>(&view)) {
            // Labels need no null test here, because NamedTexts leaves unset ones out.
            for (const auto& [field, label] : named->NamedTexts())
                texts[std::string(field)] = label->GetText();
        }
        engine::Json panel = {{"view", ShortTypeName(typeid(view))}, {"texts", std::move(texts)}};
        AddCharacterPanelsDetails(view, panel);
        if (const auto* shop = dynamic_cast<const ShopHudView*>(&view))
            panel["products"] = shop->ProductsSnapshot();
        // Every showing of the hotels panel has its own mediator; the one open holds the slots.
        const HotelsHudMediator* hotels = nullptr;
        // The mediator that got this view listed may have no slots, so all are searched; with
        // several matches the last wins. Without a match the entry has no "slots" key.
        for (const Mediator<>* other : mediators) {
            const auto* candidate = dynamic_cast<const HotelsHudMediator*>(other);
            if (candidate != nullptr && candidate->View() == &view && !candidate->Slots().empty())
                hotels = candidate;
        }
        if (hotels != nullptr) {
            engine::Json slots = engine::Json::array();
            for (const HotelSlotView* slot : hotels->Slots()) {
                slots.push_back({{"sceneIndex", slot->SceneIndex()},
                                 {"name", slot->GetGameObject().Name()},
                                 {"label", slot->_labelText != nullptr ? slot->_labelText->GetText() : ""},
                                 {"icon", slot->_icon != nullptr ? slot->_icon->Sprite : ""},
                                 {"youAreHere", slot->IsCurrent()},
                                 {"canTravel", slot->CanTravel()},
                                 {"locked", slot->LockReason()},
                                 {"canRenovate", slot->CanRenovate()},
                                 {"stars", slot->StarsText()}});
            }
            panel["slots"] = std::move(slots);
        }
        panels.push_back(std::move(panel));
    }
    return panels;
}

}  // namespace ui
