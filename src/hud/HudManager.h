#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/Disposable.h"
#include "core/Injectable.h"
#include "hud/HudViews.h"
#include "hud/Mediator.h"

namespace core {
class Injector;
}

namespace ui {

// Opens and closes panels: at most one single panel, plus any number of additional ones. Each
// showing makes a new mediator, injects it and attaches it to the view of its type among the
// panel views (IHudViews); the views themselves are only activated and deactivated.
class HudManager : public core::Injectable, public core::IDisposable {
public:
    // Replaces the open single panel (hiding and detaching it first) by a new T made from args.
    template <class T, class... Args>
    std::shared_ptr<T> ShowSingle(Args&&... args) {
        static_assert(std::is_base_of_v<Mediator<>, T>, "a panel is a Mediator");
        HideSingle();
        auto mediator = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(*mediator);
        _openedHud = mediator;
        mediator->InternalShow();
        return mediator;
    }
    void HideSingle();

    // Shows one more T made from args, even when a T is already open: both drive the same view.
    template <class T, class... Args>
    std::shared_ptr<T> ShowAdditional(Args&&... args) {
        static_assert(std::is_base_of_v<Mediator<>, T>, "a panel is a Mediator");
        auto mediator = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(*mediator);
        // Listed before it shows, so a panel whose Show fails can still be hidden.
        _additionalHuds.push_back(mediator);
        mediator->InternalShow();
        return mediator;
    }
    // Hides and removes every additional mediator that is a T (subclasses too), last shown first.
    template <class T>
    void HideAdditional() {
        HideAdditionalWhere([](Mediator<>& mediator) { return dynamic_cast<T*>(&mediator) != nullptr; });
    }

    // The single panel last shown, until the next ShowSingle or HideSingle (it stays here after it
    // closed itself).
    const std::shared_ptr<Mediator<>>& OpenedHud() const { return _openedHud; }
    // The additional mediators in order of showing.
    const std::vector<std::shared_ptr<Mediator<>>>& AdditionalHuds() const { return _additionalHuds; }

    // The view a mediator of this view type drives: the first of the panel views whose
    // run-time type is exactly that type. None is a content error (std::out_of_range).
    IHud& FindView(std::type_index viewType) const;

    // Hides every panel still registered, so nothing stays active or subscribed after a restart.
    void Dispose() override;

    void DeclareInjectedFields(core::InjectedFields& fields) override;

private:
    // Injects the mediator and attaches it to its view.
    void Attach(Mediator<>& mediator);
    template <class Match>
    void HideAdditionalWhere(Match match);
    static void Detach(Mediator<>& mediator);

    std::shared_ptr<IHudViews> _hudViews;
    std::shared_ptr<core::Injector> _injector;

    std::shared_ptr<Mediator<>> _openedHud;
    std::vector<std::shared_ptr<Mediator<>>> _additionalHuds;
};

template <class Match>
void HudManager::HideAdditionalWhere(Match match) {
    // A snapshot, because a panel's Hide may show or hide other panels.
    std::vector<std::shared_ptr<Mediator<>>> matching;
    for (auto it = _additionalHuds.rbegin(); it != _additionalHuds.rend(); ++it) {
        if (match(**it)) matching.push_back(*it);
    }
    for (const auto& mediator : matching) {
        if (std::find(_additionalHuds.begin(), _additionalHuds.end(), mediator) == _additionalHuds.end()) {
            continue;
        }
        Detach(*mediator);
        // Looked up again: the list may have changed while the panel hid.
        auto listed = std::find(_additionalHuds.begin(), _additionalHuds.end(), mediator);
        if (listed != _additionalHuds.end()) _additionalHuds.erase(listed);
    }
}

}  // namespace ui
