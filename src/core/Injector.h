#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/Injectable.h"

namespace core {

class Context;

// Fills the declared fields of objects from one context.
//
// The injector refers to its context without owning it: the context usually holds the injector,
// and owning it back would keep both alive forever. Whoever creates a context keeps it alive for as
// long as its injectors are used; using an injector whose context has been destroyed throws
// std::logic_error.
class Injector {
public:
    explicit Injector(const std::shared_ptr<Context>& context);
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    // Assigns every injectable field of the target, in declaration order, from the context.
    // A field whose type is not registered throws std::out_of_range: the fields before it stay
    // assigned, the ones after it are left as they were.
    void Inject(Injectable& target);

    // Injects the object if it is Injectable; other objects have no fields. Null throws
    // std::invalid_argument.
    template <class T>
    void Inject(const std::shared_ptr<T>& target) {
        if (target == nullptr) throw std::invalid_argument("Injector::Inject: null object");
        if constexpr (std::is_base_of_v<Injectable, T>) {
            Inject(static_cast<Injectable&>(*target));
        } else if constexpr (std::is_polymorphic_v<T>) {
            if (auto* injectable = dynamic_cast<Injectable*>(target.get())) Inject(*injectable);
        }
    }

    Context& GetContext() const;

private:
    const std::vector<InjectedFields::Field>& FieldsOf(Injectable& target);

    Context* _context;
    std::weak_ptr<Context> _contextOwner;  // to notice a destroyed context; unset if it was not owned
    bool _contextOwned;
    // The selected fields of each concrete class met so far; never invalidated.
    std::unordered_map<std::type_index, std::vector<InjectedFields::Field>> _fieldsMap;
};

}  // namespace core
