#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/Disposable.h"
#include "core/Injectable.h"

namespace core {

// A registry of services keyed by their exact type, in registration order.
//
// Lookups never search base classes or interfaces: an object is found under its own runtime class,
// or under another type only when it was registered under it with InstallByType. A context always
// holds itself under Context, so an object injected from a child context receives the child.
//
// The context owns what is registered in it, except itself (held without ownership). Whoever
// creates a context keeps it alive.
class Context : public IDisposable {
public:
    // The root: empty, then registers itself.
    Context();
    // A child: a snapshot of the parent's registrations (later changes on either side are not
    // shared), then registers itself in place of the parent. Null throws std::invalid_argument.
    explicit Context(const std::shared_ptr<Context>& parent);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // Registers each object under its exact runtime class, replacing an object already registered
    // there (which keeps its position). A null object throws std::invalid_argument; the objects
    // before it have been installed.
    template <class... T>
    void Install(const std::shared_ptr<T>&... objects) {
        (InstallOne(objects), ...);
    }
    template <class T>
    void Install(const std::vector<std::shared_ptr<T>>& objects) {
        for (const auto& object : objects) InstallOne(object);
    }

    // Registers the object under As, one of its classes or base classes, so that it can be resolved
    // as that type. Registering under a type the object is not is a compile error.
    template <class As, class T>
    void InstallByType(const std::shared_ptr<T>& object) {
        static_assert(std::is_base_of_v<As, T> || std::is_same_v<std::remove_cv_t<As>, std::remove_cv_t<T>>,
                      "InstallByType: the object is not an As");
        if (object == nullptr) throw std::invalid_argument("Context::InstallByType: null object");
        Put(MakeEntry(typeid(As), std::shared_ptr<void>(object, static_cast<As*>(object.get())),
                      object.get()));
    }

    // Removes the entry keyed by each object's runtime class, whatever object is stored there.
    // A null object throws std::invalid_argument; the objects before it have been removed.
    template <class... T>
    void Uninstall(const std::shared_ptr<T>&... objects) {
        (UninstallOne(objects), ...);
    }
    template <class T>
    void Uninstall(const std::vector<std::shared_ptr<T>>& objects) {
        for (const auto& object : objects) UninstallOne(object);
    }

    // Injects every registered object, in registration order, with the Injector registered here.
    // Without an Injector it throws std::out_of_range.
    void ApplyInstall();

    // The object registered under exactly T; std::out_of_range naming T when there is none.
    template <class T>
    std::shared_ptr<T> Get() const {
        return std::static_pointer_cast<T>(Get(typeid(T)));
    }
    // The object registered under exactly that type, pointing at its part of that type.
    std::shared_ptr<void> Get(std::type_index type) const;

    template <class T>
    bool Contains() const {
        return Contains(typeid(T));
    }
    bool Contains(std::type_index type) const { return _positions.count(type) != 0; }
    size_t Count() const { return _entries.size(); }
    // The registered types in registration order.
    std::vector<std::type_index> Types() const;

    // Disposes every registered disposable object in registration order (except this context, and
    // except objects that an earlier disposal uninstalled), then removes all entries: afterwards the
    // context is empty and no longer holds itself.
    void Dispose() override;

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> object;  // points at the object's part of type `type`
        IDisposable* disposable;
        Injectable* injectable;
    };

    template <class T>
    static Entry MakeEntry(std::type_index type, std::shared_ptr<void> pointer, T* object) {
        IDisposable* disposable = nullptr;
        Injectable* injectable = nullptr;
        if constexpr (std::is_polymorphic_v<T>) {
            disposable = dynamic_cast<IDisposable*>(object);
            injectable = dynamic_cast<Injectable*>(object);
        }
        return Entry{type, std::move(pointer), disposable, injectable};
    }

    template <class T>
    void InstallOne(const std::shared_ptr<T>& object) {
        if (object == nullptr) throw std::invalid_argument("Context::Install: null object");
        if constexpr (std::is_polymorphic_v<T>) {
            // The runtime class may be more derived than T: keep the most-derived address, which is
            // what Get of that class casts back from.
            void* mostDerived = dynamic_cast<void*>(object.get());
            Put(MakeEntry(typeid(*object), std::shared_ptr<void>(object, mostDerived), object.get()));
        } else {
            Put(MakeEntry(typeid(T), std::shared_ptr<void>(object, static_cast<void*>(object.get())),
                          object.get()));
        }
    }

    template <class T>
    void UninstallOne(const std::shared_ptr<T>& object) {
        if (object == nullptr) throw std::invalid_argument("Context::Uninstall: null object");
        Erase(typeid(*object));
    }

    void InstallSelf();
    void Put(Entry entry);
    void Erase(std::type_index type);

    std::vector<Entry> _entries;                             // registration order
    std::unordered_map<std::type_index, size_t> _positions;  // type -> index in _entries
};

// A shared_ptr that does not own its object. For registering an object in a context that the object
// itself owns (a controller in its own child context), which would otherwise keep itself alive.
template <class T>
std::shared_ptr<T> Unowned(T* object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), object);
}

}  // namespace core
