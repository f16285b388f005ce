#pragma once

#include <cstdint>
#include <cstring>
#include <typeindex>

namespace engine {

// The identity of a subscribed callback, so that whoever added one can remove exactly that one:
// an (object, member function) pair, equal when both match, or a token handed out for a plain
// callable.
class CallbackKey {
public:
    using Token = uint64_t;

    template <class C, class... Args>
    static CallbackKey ForMethod(C* object, void (C::*method)(Args...)) {
        static_assert(sizeof(method) <= sizeof(CallbackKey::_method), "member function pointer too large");
        CallbackKey key;
        key._object = object;
        key._methodType = typeid(method);
        std::memcpy(key._method, &method, sizeof(method));
        return key;
    }

    static CallbackKey ForToken(Token token) {
        CallbackKey key;
        key._token = token;
        return key;
    }

    bool operator==(const CallbackKey& other) const {
        return _object == other._object && _methodType == other._methodType && _token == other._token &&
               std::memcmp(_method, other._method, sizeof(_method)) == 0;
    }

private:
    const void* _object = nullptr;
    std::type_index _methodType = typeid(void);
    unsigned char _method[2 * sizeof(void*)] = {};
    Token _token = 0;
};

}  // namespace engine
