#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace core {

class Context;
class InjectedFields;

// Base of every class whose collaborators are handed to it by an Injector.
//
// A class lists the fields it wants filled: its own first, then those of its base class, by calling
// the base's DeclareInjectedFields at the end:
//
//     void DeclareInjectedFields(core::InjectedFields& fields) override {
//         fields.Private(&RoomAvailableState::_gameManager);
//         RoomState::DeclareInjectedFields(fields);
//     }
//
// Fields meant for subclasses are declared Protected; a leaf class declares its own Private. An
// object receives the Private fields of its own concrete class and the Protected fields of every
// class, never the Private fields of a base class. A field is a std::shared_ptr<T>, std::weak_ptr<T>
// or T*; it receives whatever is registered under exactly T.
class Injectable {
public:
    virtual ~Injectable() = default;
    virtual void DeclareInjectedFields(InjectedFields& fields) { (void)fields; }
};

enum class InjectedAccess { Private, Protected };

// The injectable fields of one class, as its DeclareInjectedFields lists them.
class InjectedFields {
public:
    struct Field {
        std::type_index declaringClass;  // deduced from the member pointer
        std::type_index serviceType;     // looked up in the context
        InjectedAccess access;
        std::function<void(Injectable& target, Context& context)> assign;
    };

    template <class C, class T>
    void Private(std::shared_ptr<T> C::*field) {
        DeclareShared(InjectedAccess::Private, field);
    }
    template <class C, class T>
    void Private(std::weak_ptr<T> C::*field) {
        DeclareWeak(InjectedAccess::Private, field);
    }
    template <class C, class T>
    void Private(T* C::*field) {
        DeclareRaw(InjectedAccess::Private, field);
    }
    template <class C, class T>
    void Protected(std::shared_ptr<T> C::*field) {
        DeclareShared(InjectedAccess::Protected, field);
    }
    template <class C, class T>
    void Protected(std::weak_ptr<T> C::*field) {
        DeclareWeak(InjectedAccess::Protected, field);
    }
    template <class C, class T>
    void Protected(T* C::*field) {
        DeclareRaw(InjectedAccess::Protected, field);
    }

    const std::vector<Field>& List() const { return _fields; }

private:
    template <class T>
    static std::shared_ptr<T> Resolve(Context& context) {
        return std::static_pointer_cast<T>(ResolveService(context, typeid(T)));
    }
    // Context::Get(type); declared here so that this header does not need the context's.
    static std::shared_ptr<void> ResolveService(Context& context, std::type_index type);

    template <class C>
    static C& Target(Injectable& target) {
        static_assert(std::is_base_of_v<Injectable, C>,
                      "injected fields belong to a class derived from Injectable");
        return static_cast<C&>(target);
    }

    template <class C, class T>
    void DeclareShared(InjectedAccess access, std::shared_ptr<T> C::*field) {
        _fields.push_back({typeid(C), typeid(T), access, [field](Injectable& target, Context& context) {
                               Target<C>(target).*field = Resolve<T>(context);
                           }});
    }
    template <class C, class T>
    void DeclareWeak(InjectedAccess access, std::weak_ptr<T> C::*field) {
        _fields.push_back({typeid(C), typeid(T), access, [field](Injectable& target, Context& context) {
                               Target<C>(target).*field = Resolve<T>(context);
                           }});
    }
    template <class C, class T>
    void DeclareRaw(InjectedAccess access, T* C::*field) {
        _fields.push_back({typeid(C), typeid(T), access, [field](Injectable& target, Context& context) {
                               Target<C>(target).*field = Resolve<T>(context).get();
                           }});
    }

    std::vector<Field> _fields;
};

}  // namespace core
