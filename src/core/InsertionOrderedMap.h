#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace core {

// A small map that walks its entries in the order their keys were first added: configuration
// lists keep the order their author gave them. Replacing a value keeps the key's place. Lookups
// are linear, for the few entries of a configuration list.
template <class K, class V>
class InsertionOrderedMap {
public:
    using value_type = std::pair<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;
    using iterator = typename std::vector<value_type>::iterator;

    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    const_iterator find(const K& key) const {
        return std::find_if(_entries.begin(), _entries.end(),
                            [&key](const value_type& e) { return e.first == key; });
    }
    iterator find(const K& key) {
        return std::find_if(_entries.begin(), _entries.end(),
                            [&key](const value_type& e) { return e.first == key; });
    }
    size_t count(const K& key) const { return find(key) == end() ? 0 : 1; }
    bool contains(const K& key) const { return count(key) != 0; }

    // Key-not-found is std::out_of_range, as with a standard map.
    const V& at(const K& key) const {
        const auto found = find(key);
        if (found == end()) throw std::out_of_range("InsertionOrderedMap::at: no such key");
        return found->second;
    }

    void insert_or_assign(const K& key, V value) {
        const auto found = find(key);
        if (found != end()) {
            found->second = std::move(value);
        } else {
            _entries.emplace_back(key, std::move(value));
        }
    }

private:
    std::vector<value_type> _entries;
};

}  // namespace core
