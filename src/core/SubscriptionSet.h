#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace core {

// Everything one owner (a state, a mediator, a module) subscribed, released together on its exit:
// each Add subscribes at once and remembers how to undo it, and ReleaseAll undoes them, the last
// first. So what is added on entry is removed on exit by construction, not by a hand-written twin.
//
// A source is anything with Add/Remove of an (object, member function) pair or of a callable and
// its token: engine::Event, core::OneListener, or the OneListenerEvent handle an owner hands out
// (taken by value when passed as a temporary). A source passed by reference must outlive the set
// or be released from it first; owners keep theirs alive through the shared pointers they hold.
class SubscriptionSet {
public:
    SubscriptionSet() = default;
    SubscriptionSet(const SubscriptionSet&) = delete;
    SubscriptionSet& operator=(const SubscriptionSet&) = delete;
    ~SubscriptionSet() { ReleaseAll(); }

    template <class Source, class C, class R, class... Args>
    void Add(Source&& source, C* object, R (C::*method)(Args...)) {
        source.Add(object, method);
        Remember(std::forward<Source>(source), [object, method](auto& held) { held.Remove(object, method); });
    }

    // A callable has no identity: its token is kept for the release.
    template <class Source, class Callback>
    void AddCallback(Source&& source, Callback&& callback) {
        auto token = source.Add(std::forward<Callback>(callback));
        Remember(std::forward<Source>(source), [token](auto& held) { held.Remove(token); });
    }

    // Anything else that must be undone on exit (a registered zone, a listed view): already done by
    // the caller, undone by release.
    void OnRelease(std::function<void()> release) { _releases.push_back(std::move(release)); }

    // Undoes every subscription, the last first. A release that subscribes again is kept for the
    // next ReleaseAll.
    void ReleaseAll() {
        std::vector<std::function<void()>> releases;
        releases.swap(_releases);
        for (auto it = releases.rbegin(); it != releases.rend(); ++it) (*it)();
    }

    bool Empty() const { return _releases.empty(); }
    size_t Count() const { return _releases.size(); }

private:
    template <class Source, class Undo>
    void Remember(Source&& source, Undo undo) {
        if constexpr (std::is_lvalue_reference_v<Source>) {
            auto* held = &source;
            _releases.push_back([held, undo]() mutable { undo(*held); });
        } else {
            _releases.push_back(
                [held = std::decay_t<Source>(std::move(source)), undo]() mutable { undo(held); });
        }
    }

    std::vector<std::function<void()>> _releases;
};

}  // namespace core
