/*
 * Handles the mediator's side of opening and closing panels: Attach injects it and then gives it
 * its view, and Detach undoes this in reverse. The Show templates call Attach before showing.
 */
#include "hud/HudManager.h"

#include <stdexcept>
#include <typeinfo>

#include "core/Injector.h"
#include "core/TypeName.h"
#include "hud/BaseHud.h"

namespace ui {

void HudManager::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&HudManager::_hudViews);
    fields.Private(&HudManager::_injector);
}

void HudManager::HideSingle() {
    if (_openedHud == nullptr) return;
    // This copy keeps the mediator alive while it hides, even if its Hide replaces _openedHud.
    auto mediator = _openedHud;
    Detach(*mediator);
    // A different panel opened during the hide stays registered.
    if (_openedHud == mediator) _openedHud.reset();
}

IHud& HudManager::FindView(std::type_index viewType) const {
    if (_hudViews == nullptr) throw std::logic_error("HudManager: no panel views were injected");
    for (IHud* hud : _hudViews->Huds()) {
        // Null entries are skipped first, since typeid on a null pointer's target throws.
        if (hud != nullptr && std::type_index(typeid(*hud)) == viewType) return *hud;
    }
    throw std::out_of_range("HudManager: the game view's huds hold no " + core::TypeName(viewType));
}

void HudManager::Dispose() {
    HideSingle();
    HideAdditionalWhere([](Mediator<>&) { return true; });
}

void HudManager::Attach(Mediator<>& mediator) {
    if (_injector == nullptr) throw std::logic_error("HudManager: no Injector was injected");
    _injector->Inject(mediator);
    mediator.Mediate(FindView(mediator.ViewType()));
}

void HudManager::Detach(Mediator<>& mediator) {
    // Hidden while still attached, so its hide code can reach the view.
    mediator.InternalHide();
    mediator.Unmediate();
}

}  // namespace ui
