#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "core/Disposable.h"
#include "core/Injectable.h"
#include "core/Injector.h"
#include "core/Log.h"
#include "core/OneListener.h"
#include "core/State.h"
#include "core/TypeName.h"

namespace core {

// A state machine over states derived from T. A state is entered either as a fresh object (so its
// creator can set it up first) or by class, in which case the machine keeps one object per class.
// Every state is injected with the machine's injector before it is entered.
template <class T>
class StateManager : public Injectable, public IDisposable {
    static_assert(std::is_base_of_v<State, T>, "a StateManager runs states derived from core::State");

public:
    // Raised after every switch with the state current at that moment. A state whose Initialize
    // switches again makes the event go out twice, both times with the final state.
    OneListenerEvent<std::shared_ptr<T>> CHANGE_STATE() {
        return OneListenerEvent<std::shared_ptr<T>>(_onChangeState);
    }

    // Whether every switch writes "Change state <class>" to the log; on by default.
    bool IsSendLogs() const { return _isSendLogs; }
    void SetIsSendLogs(bool isSendLogs) { _isSendLogs = isSendLogs; }

    // The current state; none before the first switch and after Dispose.
    virtual std::shared_ptr<T> Current() const { return _state; }

    // Injects the state, then makes it current. Null throws std::invalid_argument.
    void SwitchToState(std::shared_ptr<T> state) {
        if (state == nullptr) throw std::invalid_argument("StateManager::SwitchToState: null state");
        InjectState(*state);
        SetCurrent(std::move(state));
    }

    // Enters the one cached object of class TS, created with its default constructor on first use.
    // Its own fields keep their values from its previous activation; its injected fields are
    // refreshed. A class that is not a T is a compile error.
    template <class TS>
    void SwitchToState() {
        static_assert(std::is_base_of_v<T, TS>, "SwitchToState: the class is not a state of this machine");
        std::shared_ptr<T>& cached = _statesMap[std::type_index(typeid(TS))];
        if (cached == nullptr) cached = std::make_shared<TS>();
        std::shared_ptr<T> state = cached;
        InjectState(*state);
        SetCurrent(std::move(state));
    }

    // Disposes the current state, if any, and forgets it and every cached state. Listeners stay,
    // and the machine can be used again.
    void Dispose() override {
        if (const std::shared_ptr<T> leaving = _state) leaving->Dispose();
        _state.reset();
        _statesMap.clear();
    }

    void DeclareInjectedFields(InjectedFields& fields) override {
        fields.Protected(&StateManager::_injector);
        Injectable::DeclareInjectedFields(fields);
    }

protected:
    // Makes the state current: the old one is disposed, the new one initialised. Errors from either
    // reach the caller; the new state is current by then.
    virtual void SetCurrent(std::shared_ptr<T> next) {
        if (const std::shared_ptr<T> leaving = _state) leaving->Dispose();
        _state = next;
        if (_isSendLogs) Log::Info("Change state " + TypeName(typeid(*next)));
        next->Initialize();  // `next` stays alive even if Initialize switches away from it
        _onChangeState.Invoke(_state);
    }

    std::shared_ptr<Injector> _injector;

private:
    void InjectState(T& state) {
        if (_injector == nullptr) {
            throw std::logic_error("StateManager: no injector; inject the machine before switching states");
        }
        _injector->Inject(state);
    }

    OneListener<std::shared_ptr<T>> _onChangeState;
    bool _isSendLogs = true;
    std::unordered_map<std::type_index, std::shared_ptr<T>> _statesMap{10};
    std::shared_ptr<T> _state;
};

}  // namespace core
