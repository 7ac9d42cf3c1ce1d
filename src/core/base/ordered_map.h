#pragma once
// A map that iterates in insertion order: a vector of entries plus a hash index.
// Setting an existing key keeps its position; erasing keeps the order of the others.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/base/errors.h"

namespace ZimbryCards::Core {

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;
    using iterator = typename std::vector<Entry>::iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& e : entries) Set(e.first, e.second);
    }

    size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    bool Contains(const K& key) const { return _index.count(key) != 0; }

    // Inserts at the end, or replaces the value in place.
    void Set(const K& key, V value) {
        if (V* v = Find(key)) {
            *v = std::move(value);
            return;
        }
        _index.emplace(key, _entries.size());
        _entries.emplace_back(key, std::move(value));
    }
    // The value of the key, inserted default at the end when absent.
    V& operator[](const K& key) {
        if (V* v = Find(key)) return *v;
        _index.emplace(key, _entries.size());
        _entries.emplace_back(key, V{});
        return _entries.back().second;
    }
    // The value, or nullptr when absent.
    V* Find(const K& key) {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    const V* Find(const K& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    // The value; an absent key raises KeyNotFoundError.
    const V& At(const K& key) const {
        if (const V* v = Find(key)) return *v;
        throw KeyNotFoundError("La clé donnée est absente du dictionnaire.");
    }
    V& At(const K& key) {
        if (V* v = Find(key)) return *v;
        throw KeyNotFoundError("La clé donnée est absente du dictionnaire.");
    }
    // Removes the key; returns whether it was present.
    bool Erase(const K& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return false;
        const size_t at = it->second;
        _index.erase(it);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(at));
        for (size_t i = at; i < _entries.size(); ++i) _index[_entries[i].first] = i;
        return true;
    }
    void Clear() {
        _entries.clear();
        _index.clear();
    }

    // Entries in insertion order. Keys must not be changed through the iterators.
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }

    // Equal when they hold the same entries in the same order.
    bool operator==(const OrderedMap& o) const { return _entries == o._entries; }

private:
    std::vector<Entry> _entries;
    std::unordered_map<K, size_t, Hash, Eq> _index;
};

}  // namespace ZimbryCards::Core
