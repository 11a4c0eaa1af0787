/*
 * Interface hands out the network variable and LonMark object collections of one owner, and turns
 * that owner back into its AppDevice or DeviceTemplate by reading the owner's row.
 */
#include "platform/lns/interface.h"

#include "platform/lns/app_device.h"
#include "platform/lns/lonmark_object.h"
#include "platform/lns/network_variable.h"
#include "platform/lns/session.h"
#include "platform/lns/template_library.h"

namespace platform::lns {

int detail::ownerKind(const InterfaceOwner& owner) {
    // Any kind but Device maps to kOwnerTemplate.
    return owner.kind == InterfaceOwner::Kind::Device ? kOwnerDevice : kOwnerTemplate;
}

Interface::Interface(std::shared_ptr<detail::Session> session, InterfaceOwner owner)
    : LnsObject(std::move(session)), owner_(owner) {}

std::shared_ptr<lns::NetworkVariables> Interface::NetworkVariables() {
    session_->enter("Interface.NetworkVariables", "");
    // Called only for its check: a session whose database is gone raises kErrNotOpen here, before
    // a collection is handed out.
    session_->db();
    return std::make_shared<lns::NetworkVariables>(session_, owner_);
}

std::shared_ptr<lns::LonMarkObjects> Interface::LonMarkObjects() {
    session_->enter("Interface.LonMarkObjects", "");
    session_->db();
    return std::make_shared<lns::LonMarkObjects>(session_, owner_);
}

std::shared_ptr<LnsObject> Interface::Parent() const {
    session_->enter("Interface.Parent", "");
    const bool device = owner_.kind == InterfaceOwner::Kind::Device;
    auto q = session_->db().query(device ? "SELECT name FROM devices WHERE id = ?"
                                         : "SELECT name FROM templates WHERE id = ?");
    // A device or template deleted since this handle was made has no row, and raises
    // kErrItemNotFound.
    if (!q.bind(1, owner_.id).step())
        detail::raise(kErrItemNotFound, "The interface's owner no longer exists");
    if (device)
        return std::make_shared<AppDevice>(session_, owner_.id, q.text(0));
    return std::make_shared<DeviceTemplate>(session_, owner_.id, q.text(0));
}

} // namespace platform::lns
