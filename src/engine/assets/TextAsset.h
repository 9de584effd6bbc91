#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/EngineObject.h"

namespace qx {

/// A file's bytes as they stand.
class TextAsset final : public EngineObject {
public:
    explicit TextAsset(Bytes content) : m_Content(std::move(content)) {}

    ByteView Content() const { return m_Content; }
    std::string Text() const;

private:
    Bytes m_Content;
};

} // namespace qx
