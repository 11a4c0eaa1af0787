#pragma once
// A batch of reads on one snapshot of the network database.
//
// Every object-server call otherwise runs its own statement, each taking and
// dropping the database's locks (a dozen system calls). A ReadScope holds one
// read transaction on the network of the object it is given for as long as
// it lives, so a full read of a device costs a handful of system calls; and
// as nothing changes under a snapshot, the first Value or FormatName get of
// a device's point reads the rows of all its points at once and the other
// gets are answered from them (snapshot_rows.h):
//
//     {
//         platform::lns::ReadScope reads(m_Device.get()); // any object of the network
//         ... Value, FormatName, State gets ...
//     }
//
// - Use it around a batch that reads many values: ReadDevice, WriteDevice,
//   a poll tick. Keep it on the stack and short: while it lives, the batch
//   does not see what other programs write; they are seen by the next scope.
// - Writes inside it are safe: each write ends the snapshot, runs in its own
//   write transaction (waiting for other writers as always) and starts a new
//   snapshot, so nothing another program wrote is overwritten unseen.
// - Scopes nest; only the outermost one begins and ends the transaction.
// - A null object or an object of a closed network gives a scope that does
//   nothing. The constructor never
//   raises: a scope that cannot begin leaves the reads as they were.
// - Events (RefreshEvent, MonitorUpdateEvent) are not held back by it.

#include "platform/lns/lns_object.h"

#include <memory>

namespace platform::lns {

namespace detail {
class Store;
}

class ReadScope {
  public:
    explicit ReadScope(const LnsObject* object);
    explicit ReadScope(const std::shared_ptr<const LnsObject>& object) : ReadScope(object.get()) {}
    ~ReadScope();
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

    // Whether the scope holds a transaction (false for the cases above).
    bool active() const { return store_ != nullptr; }

  private:
    std::shared_ptr<detail::Store> store_;
};

} // namespace platform::lns
