#pragma once

#include <vector>

#include "core/IObserver.h"

namespace core {

// A model that announces changes to its observers. Observers are not owned: each removes itself
// before it goes away.
//
// Observers are notified in registration order. One added during a notification is first notified
// by the next one; one removed during a notification is not notified later in it. Removal only
// empties a slot; empty slots are deleted after the notification that found them.
//
// Observers are not part of a model's value: a copy starts without observers, and assigning a model
// keeps the observers of the one assigned to.
class Observable {
public:
    Observable() = default;
    Observable(const Observable&) {}
    Observable& operator=(const Observable&) { return *this; }
    virtual ~Observable() = default;

    // Marks the model changed and notifies every observer.
    virtual void SetChanged();
    void Commit() { _isChanged = false; }
    void SetChangedAndCommit() {
        SetChanged();
        Commit();
    }
    bool IsChanged() const { return _isChanged; }

    // Registers the observer; one already registered, with others registered too, moves to the end.
    // Null throws std::invalid_argument.
    virtual void AddObserver(IObserver* observer);
    virtual void RemoveObserver(IObserver* observer);
    void Clear();

    int ObserverCount() const { return _count; }
    bool HasObserver(const IObserver* observer) const;

protected:
    // Called with the new count when an observer is registered or removed, and by Clear.
    virtual void OnObserversChanged(int count) { (void)count; }

private:
    std::vector<IObserver*> _observers;  // nullptr: an empty slot
    int _count = 0;
    bool _isChanged = false;
    int _notifyDepth = 0;  // > 0 while notifying (more when notifications nest)
};

}  // namespace core
