#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "core/Injectable.h"
#include "core/SubscriptionSet.h"
#include "core/TypeName.h"
#include "hud/BaseHud.h"

namespace ui {

// A mediator was handed a view of another type than the one it drives.
class WrongViewType : public std::bad_cast {
public:
    explicit WrongViewType(std::string message) : _message(std::move(message)) {}
    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};

template <class TView = void>
class Mediator;

// The controller of one panel, made each time the panel is shown and attached to the one view of
// its type. Written Mediator<> where the view type does not matter (the HudManager's lists);
// concrete panels derive from Mediator<TheirView>.
template <>
class Mediator<void> : public core::Injectable {
public:
    virtual std::type_index ViewType() const = 0;
    virtual void Mediate(IHud& view) = 0;
    virtual void Unmediate() = 0;
    virtual void InternalShow() = 0;
    virtual void InternalHide() = 0;
};

// A mediator of one view type. What Show subscribes goes into _subscriptions, which hiding releases
// before the panel's own Hide runs; Hide may run twice in a row (a panel that closed itself is
// hidden again when it is replaced or removed), and the second release finds nothing to undo.
template <class TView>
class Mediator : public Mediator<void> {
    static_assert(std::is_base_of_v<IHud, TView>, "a mediator drives an IHud");

public:
    TView* View() const { return _view; }

    std::type_index ViewType() const final { return typeid(TView); }

    // Keeps the view; one of another type throws WrongViewType (a std::bad_cast).
    void Mediate(IHud& view) final {
        auto* typed = dynamic_cast<TView*>(&view);
        if (typed == nullptr) {
            throw WrongViewType(core::TypeName(typeid(*this)) + " drives a " + core::TypeName<TView>() +
                                ", not a " + core::TypeName(typeid(view)));
        }
        _view = typed;
    }
    // Only lets go of the view: whoever detaches a shown mediator hides it first.
    void Unmediate() final { _view = nullptr; }

    // Without a view there is nothing to show: a programming error (std::logic_error).
    void InternalShow() final {
        if (_view == nullptr) {
            throw std::logic_error(core::TypeName(typeid(*this)) + " is shown without a view");
        }
        _view->SetIsActive(true);
        Show();
    }
    // A detached mediator has no view to deactivate; its listeners still go.
    void InternalHide() final {
        if (_view != nullptr) _view->SetIsActive(false);
        _subscriptions.ReleaseAll();
        Hide();
    }

    // Only hiding releases: a mediator dropped while shown may outlive its view's buttons.
    ~Mediator() override { _subscriptions.Forget(); }

protected:
    virtual void Show() = 0;
    virtual void Hide() {}

    core::SubscriptionSet _subscriptions;

private:
    TView* _view = nullptr;
};

}  // namespace ui
