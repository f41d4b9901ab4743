#pragma once

#include "platform/base/ordered_map.h"

namespace homeroom {

/// A map of saved records. Persistence objects refer to them and may outlive their removal (a prestige clears the areas
/// before the level ends), so a removed record leaves the savegame but stays in memory as long as the map does.
template <class Key, class Record>
class RecordMap : public OrderedMap<Key, Record> {
public:
    size_t erase(const Key& key) {
        const auto found = this->find(key);
        if (found == this->end()) return 0;
        this->transfer(found, _removed);
        return 1;
    }

    void clear() {
        while (!this->empty()) {
            this->transfer(this->begin(), _removed);
        }
    }

    /// Hands the record, which has to exist, to another map, in place of what that holds under the key.
    void MoveTo(RecordMap& target, const Key& key) {
        target.erase(key);
        this->transfer(this->find(key), target);
    }

private:
    OrderedMap<Key, Record> _removed;
};

}  // namespace homeroom
