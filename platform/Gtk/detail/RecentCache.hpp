#pragma once

#include "platform/Runtime/FunctionRef.hpp"

#include <list>
#include <map>

namespace platform {

/// Keeps the values that were used last, up to a total cost. The newest is kept whatever it costs.
template <class Key, class Value>
class RecentCache {
public:
    explicit RecentCache(std::size_t costLimit) : costLimit_(costLimit) {}

    /// The value for the key, which is made when there is none. The reference is good until the next call.
    const Value& get(const Key& key, std::size_t cost, FunctionRef<Value()> makeValue) {
        if (const auto known = positions_.find(key); known != positions_.end()) {
            entries_.splice(entries_.begin(), entries_, known->second);
        } else {
            entries_.push_front({key, makeValue(), cost});
            positions_.emplace(key, entries_.begin());
            totalCost_ += cost;
            trim();
        }
        return entries_.front().value;
    }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t cost;
    };

    void trim() {
        while (totalCost_ > costLimit_ && entries_.size() > 1) {
            totalCost_ -= entries_.back().cost;
            positions_.erase(entries_.back().key);
            entries_.pop_back();
        }
    }

    std::size_t costLimit_;
    std::size_t totalCost_ = 0;
    /// The most recently used first.
    std::list<Entry> entries_;
    std::map<Key, typename std::list<Entry>::iterator> positions_;
};

} // namespace platform
