/*
 * Registers the channel SDK's in-app clients with the scripts under their "qx." names. Samsung,
 * Huawei and CafeBazaar name ChannelAndroidBase as their parent and add only a constructor of
 * their own.
 */
#include "billing/store/ChannelAndroidBase.h"

#include "engine/script/LuaRef.h"
#include "engine/script/Registry.h"

namespace qx {

QX_CLASS(ChannelAndroidBase, "qx.ChannelAndroidBase", ChannelSdkClient) {
    c.New<>();
    c.Method<&ChannelAndroidBase::AddPayment>("AddPayment");
    c.Method<&ChannelAndroidBase::RestoreCompletedTransactions>("RestoreCompletedTransactions");
    c.Method<&ChannelAndroidBase::FinishTransaction>("FinishTransaction");
    c.Method<&ChannelAndroidBase::GetProduct>("GetProduct");
}

QX_CLASS(ChannelAndroidSamsung, "qx.ChannelAndroidSamsung", ChannelAndroidBase) {
    c.New<>();
}

QX_CLASS(ChannelAndroidHuawei, "qx.ChannelAndroidHuawei", ChannelAndroidBase) {
    c.New<>();
}

QX_CLASS(ChannelAndroidCafeBazaar, "qx.ChannelAndroidCafeBazaar", ChannelAndroidBase) {
    c.New<>();
}

// Neither a constructor nor a method is bound for this class or the next, only the name and the
// parent.
QX_CLASS(ChannelAndroidCatappult, "qx.ChannelAndroidCatappult", ChannelSdkClient) {}

QX_CLASS(ChannelAndroidVivo, "qx.ChannelAndroidVivo", ChannelSdkClient) {}

} // namespace qx
