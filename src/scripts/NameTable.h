#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

// A hash table from names (views into text that outlives the table) to values,
// for the compiler's name look-ups: the names and values in a dense array in
// the order added, and an open-addressing index over them (linear probing over
// a power-of-two array of 8-byte slots: 32 bits of the name's hash and the
// name's position). A script's names are short and as many as its labels, so
// this beats a node-based map that allocates and hashes byte by byte; and with
// slots this small the index of a large script stays in cache, while a name is
// compared only where its hash matches, mostly with a recent name, still in cache.
template <class Value>
class NameTable {
public:
    struct Entry {
        std::string_view name;
        Value value{};
    };

    // Makes room for `count` names without growing.
    void reserve(std::size_t count)
    {
        entries_.reserve(count);
        std::size_t capacity = 16;
        while (capacity < count * 2)
            capacity *= 2;
        if (capacity > slots_.size())
            rehash(capacity);
    }

    // The value of `name`, or null when the table does not hold it.
    Value* find(std::string_view name)
    {
        if (slots_.empty())
            return nullptr;
        const Slot& slot = slotOf(name, hash(name));
        return slot.position != 0 ? &entries_[slot.position - 1].value : nullptr;
    }
    const Value* find(std::string_view name) const { return const_cast<NameTable*>(this)->find(name); }
    bool contains(std::string_view name) const { return find(name) != nullptr; }

    // Adds `name` with `value` unless it is there; returns its value either way
    // (valid until the next name is added).
    Value& tryEmplace(std::string_view name, const Value& value)
    {
        if ((entries_.size() + 1) * 2 > slots_.size())
            rehash(slots_.empty() ? 16 : slots_.size() * 2);
        const std::uint64_t h = hash(name);
        Slot& slot = slotOf(name, h);
        if (slot.position == 0) {
            entries_.push_back({name, value});
            slot.tag = tagOf(h);
            slot.position = static_cast<std::uint32_t>(entries_.size());
        }
        return entries_[slot.position - 1].value;
    }

    // The value of `name`, added with a default value when missing.
    Value& operator[](std::string_view name) { return tryEmplace(name, Value{}); }

    std::size_t size() const { return entries_.size(); }

    // Calls `visit(name, value)` for every entry, in the order they were added.
    template <class Visit>
    void forEach(Visit visit) const
    {
        for (const Entry& entry : entries_)
            visit(entry.name, entry.value);
    }

private:
    struct Slot {
        std::uint32_t tag = 0;       // the high half of the name's hash
        std::uint32_t position = 0;  // 1 + the name's index in entries_; 0 for a free slot
    };

    static std::uint32_t tagOf(std::uint64_t h) { return static_cast<std::uint32_t>(h >> 32); }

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

    // The slot holding `name`, or the free one where it would go.
    Slot& slotOf(std::string_view name, std::uint64_t h)
    {
        const std::size_t mask = slots_.size() - 1;
        const std::uint32_t tag = tagOf(h);
        for (std::size_t i = h & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.position == 0 || (slot.tag == tag && entries_[slot.position - 1].name == name))
                return slot;
        }
    }

    void rehash(std::size_t capacity)
    {
        slots_.assign(capacity, Slot{});
        const std::size_t mask = capacity - 1;
        for (std::size_t index = 0; index < entries_.size(); ++index) {
            const std::uint64_t h = hash(entries_[index].name);
            std::size_t i = h & mask;
            while (slots_[i].position != 0)
                i = (i + 1) & mask;
            slots_[i] = {tagOf(h), static_cast<std::uint32_t>(index + 1)};
        }
    }

    std::vector<Slot> slots_;
    std::vector<Entry> entries_;
};
