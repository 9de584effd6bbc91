/*
 * Declares the one static call that copies a text to the clipboard.
 */
#pragma once

#include <string>

namespace qx {

class ChatUtil {
public:
    static void CopyToClipboard(const std::string& msg);
};

} // namespace qx
