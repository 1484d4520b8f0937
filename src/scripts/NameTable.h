#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

// A hash table from names (views into text that outlives the table) to values,
// for the compiler's label and name look-ups: open addressing with linear
// probing over a power-of-two array, and a hash that reads a name eight bytes
// at a time. A script's names are short and there are as many as its labels,
// so this beats a node-based map that allocates and hashes byte by byte.
template <class Value>
class NameTable {
public:
    struct Entry {
        std::string_view name;
        Value value{};
        bool used = false;
    };

    // Makes room for `count` names without growing.
    void reserve(std::size_t count)
    {
        std::size_t capacity = 16;
        while (capacity < count * 2)
            capacity *= 2;
        if (capacity > entries_.size())
            rehash(capacity);
    }

    // The value of `name`, or null when the table does not hold it.
    Value* find(std::string_view name)
    {
        if (entries_.empty())
            return nullptr;
        Entry& entry = slotOf(name);
        return entry.used ? &entry.value : nullptr;
    }
    const Value* find(std::string_view name) const { return const_cast<NameTable*>(this)->find(name); }
    bool contains(std::string_view name) const { return find(name) != nullptr; }

    // Adds `name` with `value` unless it is there; returns its value either way.
    Value& tryEmplace(std::string_view name, const Value& value)
    {
        if ((size_ + 1) * 2 > entries_.size())
            rehash(entries_.empty() ? 16 : entries_.size() * 2);
        Entry& entry = slotOf(name);
        if (!entry.used) {
            entry.name = name;
            entry.value = value;
            entry.used = true;
            ++size_;
        }
        return entry.value;
    }

    // The value of `name`, added with a default value when missing.
    Value& operator[](std::string_view name) { return tryEmplace(name, Value{}); }

    std::size_t size() const { return size_; }

    // Calls `visit(name, value)` for every entry, in no particular order.
    template <class Visit>
    void forEach(Visit visit) const
    {
        for (const Entry& entry : entries_) {
            if (entry.used)
                visit(entry.name, entry.value);
        }
    }

private:
    static std::uint64_t hash(std::string_view name)
    {
        constexpr std::uint64_t kMultiplier = 0xBF58476D1CE4E5B9ull;
        std::uint64_t h = name.size() * 0x9E3779B97F4A7C15ull;
        const char* bytes = name.data();
        std::size_t left = name.size();
        for (; left >= 8; left -= 8, bytes += 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes, 8);
            h = (h ^ word) * kMultiplier;
            h ^= h >> 31;
        }
        if (left > 0) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes, left);
            h ^= word;
        }
        // A full final mix: names that differ in one late digit must still
        // spread over the low bits that pick the slot.
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        h *= 0xC4CEB9FE1A85EC53ull;
        return h ^ (h >> 33);
    }

    // The entry holding `name`, or the free one where it would go.
    Entry& slotOf(std::string_view name)
    {
        const std::size_t mask = entries_.size() - 1;
        for (std::size_t i = hash(name) & mask;; i = (i + 1) & mask) {
            Entry& entry = entries_[i];
            if (!entry.used || entry.name == name)
                return entry;
        }
    }

    void rehash(std::size_t capacity)
    {
        std::vector<Entry> old(capacity);
        old.swap(entries_);
        for (Entry& entry : old) {
            if (entry.used)
                slotOf(entry.name) = entry;
        }
    }

    std::vector<Entry> entries_;
    std::size_t size_ = 0;
};
