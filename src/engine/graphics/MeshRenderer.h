#pragma once

#include "engine/graphics/Renderer.h"

namespace qx {

/// Has no material at first. Nothing here is lit or casts shadows.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer();

private:
    void Collect(std::vector<Piece>& pieces) override;
};

} // namespace qx
