#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

// A multicast event with the semantics games written for managed runtimes expect:
// Add appends (the same handler twice is called twice), Remove drops the last matching entry,
// Raise calls the handlers present at the moment of raising, in order. An exception thrown by
// a handler stops the others and reaches the raiser.
//
// Handlers must be removable by value, so they are either (object, member function) pairs,
// which compare equal when both match, or plain callables identified by the token Add returns.
template <class... Args>
class Event {
public:
    using Token = uint64_t;

    template <class C>
    void Add(C* object, void (C::*method)(Args...)) {
        _handlers.push_back(Entry{MakeKey(object, method), [object, method](Args... args) {
                                      (object->*method)(std::forward<Args>(args)...);
                                  }});
    }

    template <class C>
    void Remove(C* object, void (C::*method)(Args...)) {
        RemoveLast(MakeKey(object, method));
    }

    Token Add(std::function<void(Args...)> handler) {
        Key key;
        key.token = ++_lastToken;
        _handlers.push_back(Entry{key, std::move(handler)});
        return key.token;
    }

    void Remove(Token token) {
        Key key;
        key.token = token;
        RemoveLast(key);
    }

    void Raise(Args... args) const {
        if (_handlers.empty()) return;
        const std::vector<Entry> snapshot = _handlers;
        for (const Entry& entry : snapshot) entry.call(args...);
    }

    size_t Count() const { return _handlers.size(); }
    bool Empty() const { return _handlers.empty(); }
    void Clear() { _handlers.clear(); }

private:
    struct Key {
        const void* object = nullptr;
        std::type_index methodType = typeid(void);
        unsigned char method[2 * sizeof(void*)] = {};
        Token token = 0;

        bool operator==(const Key& other) const {
            return object == other.object && methodType == other.methodType && token == other.token &&
                   std::memcmp(method, other.method, sizeof(method)) == 0;
        }
    };
    struct Entry {
        Key key;
        std::function<void(Args...)> call;
    };

    template <class C>
    static Key MakeKey(C* object, void (C::*method)(Args...)) {
        static_assert(sizeof(method) <= sizeof(Key::method), "member function pointer too large");
        Key key;
        key.object = object;
        key.methodType = typeid(method);
        std::memcpy(key.method, &method, sizeof(method));
        return key;
    }

    void RemoveLast(const Key& key) {
        for (size_t i = _handlers.size(); i-- > 0;) {
            if (_handlers[i].key == key) {
                _handlers.erase(_handlers.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    std::vector<Entry> _handlers;
    Token _lastToken = 0;
};

}  // namespace engine
