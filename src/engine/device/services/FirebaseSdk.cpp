/*
 * Registers the push message's type and fields under the names given here.
 */
#include "engine/device/services/FirebaseSdk.h"

#include "engine/script/Registry.h"

namespace qx {

QX_CLASS(FirebaseMessage, "qx.FirebaseMessage") {
    // The registered name is a text of its own, so renaming the C++ member leaves it unchanged.
    c.StoredField<&FirebaseMessage::MessageId>("MessageId");
    c.StoredField<&FirebaseMessage::From>("From");
    c.StoredField<&FirebaseMessage::Title>("Title");
    c.StoredField<&FirebaseMessage::Body>("Body");
    c.StoredField<&FirebaseMessage::Data>("Data");
    c.StoredField<&FirebaseMessage::NotificationOpened>("NotificationOpened");
}

} // namespace qx
