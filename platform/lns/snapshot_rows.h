#pragma once
// Internal: the point rows of one read snapshot. Inside a read scope nothing
// can change what the connection reads (its own writes end the snapshot
// first), so the first Value or FormatName get of a device's point fetches
// every row of that device with one statement per table, and the other gets
// of the snapshot are answered from those rows instead of a statement each.
// The store drops them with the snapshot.

#include "platform/lns/interface.h"
#include "platform/lns/point_values.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

namespace platform::lns::detail {

class SnapshotRows {
  public:
    // The row of the owner's network variable of that name (without case),
    // or null when the owner holds none: the caller then asks the database,
    // which raises as it always does.
    const PointRow* variable(Store& db, const InterfaceOwner& owner, const std::string& name);
    // The same for a configuration property by its row id.
    const PointRow* property(Store& db, const InterfaceOwner& owner, std::int64_t rowId);
    void clear() { owners_.clear(); }

  private:
    struct OwnerRows {
        bool variablesRead = false;
        bool propertiesRead = false;
        std::unordered_map<std::string, PointRow> variables; // by name as stored
        std::unordered_map<std::int64_t, PointRow> properties;
    };
    OwnerRows& rowsOf(const InterfaceOwner& owner) { return owners_[{ownerKind(owner), owner.id}]; }

    std::map<std::pair<int, std::int64_t>, OwnerRows> owners_;
};

} // namespace platform::lns::detail
