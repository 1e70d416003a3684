#pragma once
// A map by key that walks its entries in the order they were first inserted, for the few records a
// save keeps in a list: reading a list and writing it back keeps its order. Lookups walk the entries,
// so it suits a handful of them. References to entries stay valid as long as the map.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <list>
#include <stdexcept>
#include <utility>

namespace engine {

template <class Key, class Value>
class InsertionOrderedMap {
public:
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    InsertionOrderedMap() = default;
    InsertionOrderedMap(const InsertionOrderedMap&) = default;
    InsertionOrderedMap(InsertionOrderedMap&&) noexcept = default;
    // Entries hold a const key, so a copy replaces the list rather than assigning into its entries.
    InsertionOrderedMap& operator=(const InsertionOrderedMap& other) {
        if (this != &other) entries_ = std::list<value_type>(other.entries_);
        return *this;
    }
    InsertionOrderedMap& operator=(InsertionOrderedMap&&) noexcept = default;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    iterator find(const Key& key) {
        return std::find_if(entries_.begin(), entries_.end(),
                            [&](const value_type& e) { return e.first == key; });
    }
    const_iterator find(const Key& key) const {
        return std::find_if(entries_.begin(), entries_.end(),
                            [&](const value_type& e) { return e.first == key; });
    }
    bool contains(const Key& key) const { return find(key) != end(); }
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const Key& key) const {
        const auto it = find(key);
        if (it == end()) throw std::out_of_range("InsertionOrderedMap::at");
        return it->second;
    }
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    // A new key goes last; an existing one keeps its place and its value.
    std::pair<iterator, bool> try_emplace(const Key& key) {
        if (auto it = find(key); it != end()) return {it, false};
        entries_.emplace_back(key, Value{});
        return {std::prev(entries_.end()), true};
    }
    // A new key goes last; an existing one keeps its place and takes the value.
    std::pair<iterator, bool> insert_or_assign(const Key& key, Value value) {
        auto [it, added] = try_emplace(key);
        it->second = std::move(value);
        return {it, added};
    }

private:
    std::list<value_type> entries_;
};

}  // namespace engine
