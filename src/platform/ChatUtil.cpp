/*
 * Logs the text, then hands it through the Android bridge to a static Java method that does the
 * copying; scripts reach it as a static of qx.ChatUtil.
 */
#include "platform/ChatUtil.h"

#include "engine/core/Console.h"
#include "engine/core/FixedText.h"
#include "engine/device/AndroidBridge.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

void ChatUtil::CopyToClipboard(const std::string& msg) {
    QX_HOOK_STATIC(ChatUtil, CopyToClipboard, msg);
    Console::Info(FixedText("CopyToClipboard = {}"), msg);
    JavaClass("com.vemo.qx.Tools").CallStatic("copyToClipboard", {msg});
}

QX_CLASS(ChatUtil, "qx.ChatUtil") {
    c.Static<&ChatUtil::CopyToClipboard>("CopyToClipboard");
}

} // namespace qx
