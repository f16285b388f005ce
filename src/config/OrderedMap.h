#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace config {

// A small map that keeps its keys in the order they were first inserted, so what the game lists
// from the configuration (characters, attributes, hotels) comes in the order the designer wrote
// it. Lookups walk the entries: the configuration's maps hold a handful each.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    iterator find(const Key& key) {
        return std::find_if(_entries.begin(), _entries.end(),
                            [&](const value_type& e) { return e.first == key; });
    }
    const_iterator find(const Key& key) const {
        return std::find_if(_entries.begin(), _entries.end(),
                            [&](const value_type& e) { return e.first == key; });
    }
    bool contains(const Key& key) const { return find(key) != end(); }
    size_t count(const Key& key) const { return contains(key) ? 1 : 0; }

    // Throws std::out_of_range for a missing key.
    Value& at(const Key& key) {
        const auto it = find(key);
        if (it == end()) throw std::out_of_range("OrderedMap: no such key");
        return it->second;
    }
    const Value& at(const Key& key) const {
        const auto it = find(key);
        if (it == end()) throw std::out_of_range("OrderedMap: no such key");
        return it->second;
    }
    // A new key goes last, with a default value.
    Value& operator[](const Key& key) {
        const auto it = find(key);
        if (it != end()) return it->second;
        _entries.emplace_back(key, Value{});
        return _entries.back().second;
    }
    // A key already there keeps its place and takes the new value.
    void insert_or_assign(const Key& key, Value value) { (*this)[key] = std::move(value); }

private:
    std::vector<value_type> _entries;
};

}  // namespace config
