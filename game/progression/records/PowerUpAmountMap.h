#pragma once
// The power-up counts by key, kept in the order the keys were added: the saved list follows that
// order, so a profile's amounts are written in catalogue order and a reload keeps it. Keys are
// never removed, and there are only a handful, so a plain vector is the right store.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Brisolo::Managers {

class PowerUpAmountMap {
public:
    using Entry = std::pair<std::string, std::int32_t>;

    // The count under `key`, added as 0 at the end when missing.
    std::int32_t& operator[](std::string_view key) {
        if (std::int32_t* amount = find(key)) return *amount;
        return entries_.emplace_back(std::string(key), 0).second;
    }
    std::int32_t* find(std::string_view key) {
        for (Entry& entry : entries_)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    const std::int32_t* find(std::string_view key) const {
        return const_cast<PowerUpAmountMap*>(this)->find(key);
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    bool operator==(const PowerUpAmountMap&) const = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace Brisolo::Managers
