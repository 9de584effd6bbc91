/*
 * Gives scripts a file's content in two forms: the raw bytes, and text decoded anew at each call.
 */
#include "engine/assets/TextAsset.h"

#include "engine/core/Unicode.h"
#include "engine/script/Registry.h"

namespace qx {

std::string TextAsset::Text() const {
    return Unicode::DecodeMarked(m_Content);
}

QX_CLASS(TextAsset, "Engine.TextAsset", EngineObject) {
    c.Property<&TextAsset::Text>("text");
    c.Property<&TextAsset::Content>("bytes");
}

} // namespace qx
