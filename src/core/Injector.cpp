/*
 * Fills an object's fields by running the assign functions its class declares, each of which
 * resolves its service from the context. The selection is made once per concrete class and cached
 * for later objects.
 */
#include "core/Injector.h"

#include "core/Context.h"

namespace core {

std::shared_ptr<void> InjectedFields::ResolveService(Context& context, std::type_index type) {
    return context.Get(type);
}

// A pointer without an owner has a use count of 0 and its weak pointer always reads as expired, so
// the flag records whether expiry means anything.
Injector::Injector(const std::shared_ptr<Context>& context)
    : _context(context.get()), _contextOwner(context), _contextOwned(context.use_count() > 0) {
    if (_context == nullptr) throw std::invalid_argument("Injector: null context");
    _fieldsMap.reserve(100);
}

Context& Injector::GetContext() const {
    if (_contextOwned && _contextOwner.expired()) {
        throw std::logic_error("Injector: its context has been destroyed");
    }
    return *_context;
}

void Injector::Inject(Injectable& target) {
    Context& context = GetContext();
    for (const InjectedFields::Field& field : FieldsOf(target)) field.assign(target, context);
}

const std::vector<InjectedFields::Field>& Injector::FieldsOf(Injectable& target) {
    // Gives the runtime class, not Injectable, because the target is polymorphic.
    const std::type_index concreteClass = typeid(target);
    auto found = _fieldsMap.find(concreteClass);
    if (found != _fieldsMap.end()) return found->second;

    InjectedFields declared;
    target.DeclareInjectedFields(declared);
    std::vector<InjectedFields::Field> selected;
    for (const InjectedFields::Field& field : declared.List()) {
        // Protected fields reach every subclass; private ones only their own class.
        if (field.access == InjectedAccess::Protected || field.declaringClass == concreteClass) {
            selected.push_back(field);
        }
    }
    // The returned reference stays valid as the map grows, since rehashing does not move its
    // elements.
    return _fieldsMap.emplace(concreteClass, std::move(selected)).first->second;
}

}  // namespace core
