/*
 * Keeps raw observer pointers in a vector of slots, where removal writes null and the live count
 * is tracked separately. SetChanged walks the slots by index, since an observer may add or remove
 * others mid-walk. A count that differs from the vector's size tells the outermost walk that there
 * are empty slots to delete.
 */
#include "core/Observable.h"

#include <algorithm>
#include <stdexcept>

namespace core {

void Observable::SetChanged() {
    _isChanged = true;
    if (_count == 0) return;
    ++_notifyDepth;
    const size_t slotsAtStart = _observers.size();
    try {
        for (size_t i = 0; i < slotsAtStart && i < _observers.size(); ++i) {
            if (IObserver* observer = _observers[i]) observer->OnObjectChanged(*this);
        }
    } catch (...) {
        // Without this the depth would never return to zero and empty slots would never be deleted
        // again.
        --_notifyDepth;
        throw;
    }
    --_notifyDepth;
    // Only the outermost notification compacts: an inner one must not move slots under the outer.
    if (_notifyDepth == 0 && static_cast<size_t>(_count) != _observers.size()) {
        _observers.erase(std::remove(_observers.begin(), _observers.end(), nullptr), _observers.end());
    }
}

void Observable::AddObserver(IObserver* observer) {
    if (observer == nullptr) throw std::invalid_argument("Observable::AddObserver: null observer");
    auto found = std::find(_observers.begin(), _observers.end(), observer);
    if (found == _observers.end()) {
        _observers.push_back(observer);
        ++_count;
        OnObserversChanged(_count);
        return;
    }
    // A sole observer is already last. Otherwise, re-adding A to [A, B] gives [null, B, A] with
    // the count still 2.
    if (_count == 1) return;
    *found = nullptr;
    _observers.push_back(observer);
}

void Observable::RemoveObserver(IObserver* observer) {
    // Null would match an emptied slot and wrongly lower the count.
    if (observer == nullptr) return;
    auto found = std::find(_observers.begin(), _observers.end(), observer);
    if (found == _observers.end()) return;
    *found = nullptr;
    --_count;
    OnObserversChanged(_count);
}

void Observable::Clear() {
    if (_notifyDepth > 0) {
        std::fill(_observers.begin(), _observers.end(), nullptr);  // a notification is indexing them
    } else {
        _observers.clear();
    }
    _count = 0;
    OnObserversChanged(0);
}

bool Observable::HasObserver(const IObserver* observer) const {
    return observer != nullptr &&
           std::find(_observers.begin(), _observers.end(), observer) != _observers.end();
}

}  // namespace core
