/*
 * Keeps services in a vector, which holds their order, and in a map from type to vector index,
 * which serves lookups. Put and Erase update both together, and the other methods rely on each
 * index leading to the entry of that type. ApplyInstall needs an Injector registered beforehand,
 * and Dispose empties both containers.
 */
#include "core/Context.h"

#include <algorithm>

#include "core/Injector.h"
#include "core/TypeName.h"

namespace core {

namespace {
constexpr size_t kInitialCapacity = 100;
}

Context::Context() {
    _entries.reserve(kInitialCapacity);
    _positions.reserve(kInitialCapacity);
    InstallSelf();
}

Context::Context(const std::shared_ptr<Context>& parent) {
    if (parent == nullptr) throw std::invalid_argument("Context: null parent");
    _entries.reserve(std::max(kInitialCapacity, parent->_entries.size() + 1));
    // The copied entries share ownership of the parent's services, so disposing the child reaches
    // those services too. InstallSelf must run after the copy, to overwrite the parent's own
    // entry.
    _entries = parent->_entries;
    _positions = parent->_positions;
    InstallSelf();
}

void Context::InstallSelf() {
    // Without ownership: a context that owned itself would never be freed.
    Put(Entry{typeid(Context), std::shared_ptr<void>(std::shared_ptr<void>(), static_cast<void*>(this)),
              nullptr, nullptr});
}

void Context::Put(Entry entry) {
    auto found = _positions.find(entry.type);
    if (found != _positions.end()) {
        _entries[found->second] = std::move(entry);
        return;
    }
    _positions.emplace(entry.type, _entries.size());
    _entries.push_back(std::move(entry));
}

void Context::Erase(std::type_index type) {
    auto found = _positions.find(type);
    if (found == _positions.end()) return;
    const size_t index = found->second;
    _positions.erase(found);
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(index));
    // Entries behind the gap moved down by one, so their indices must follow. Erasing index 1 of
    // three moves the last entry from 2 to 1.
    for (size_t i = index; i < _entries.size(); ++i) _positions[_entries[i].type] = i;
}

std::shared_ptr<void> Context::Get(std::type_index type) const {
    auto found = _positions.find(type);
    if (found == _positions.end()) {
        throw std::out_of_range("Context: nothing is registered under " + TypeName(type));
    }
    return _entries[found->second].object;
}

std::vector<std::type_index> Context::Types() const {
    std::vector<std::type_index> types;
    types.reserve(_entries.size());
    for (const Entry& entry : _entries) types.push_back(entry.type);
    return types;
}

void Context::ApplyInstall() {
    const std::shared_ptr<Injector> injector = Get<Injector>();
    // By index: an injection must not invalidate the walk.
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].injectable == nullptr) continue;
        // Holds the object during its injection, even if its entry is replaced or removed
        // meanwhile.
        const std::shared_ptr<void> keepAlive = _entries[i].object;
        injector->Inject(*_entries[i].injectable);
    }
}

void Context::Dispose() {
    // Disposing a service may uninstall others (leaving play uninstalls the game manager), so walk a
    // snapshot and skip what is no longer registered when its turn comes.
    const std::vector<Entry> snapshot = _entries;
    for (const Entry& entry : snapshot) {
        // Skipping this context avoids endless recursion into Dispose.
        if (entry.disposable == nullptr || entry.object.get() == static_cast<void*>(this)) continue;
        auto current = _positions.find(entry.type);
        // Comparing the object as well as the type also skips a service that was replaced during
        // the walk.
        if (current == _positions.end() || _entries[current->second].object != entry.object) continue;
        entry.disposable->Dispose();
    }
    // Cleared only after the loop, so services can still look each other up while they are being
    // disposed.
    _entries.clear();
    _positions.clear();
}

}  // namespace core
