#pragma once

#include "engine/graphics/PropertyBlock.h"

namespace qx {

/// A .shader file taken apart (docs/content.md).
struct ShaderSource {
    /// Vertex attributes 0 to 7 are the Vertex; three rows of the matrix follow, then the per-instance properties.
    static constexpr int FIRST_INSTANCE_ATTRIBUTE = 8;
    static constexpr int MATRIX_VECTORS = 3;
    static constexpr int MAX_INSTANCE_VECTORS = 8;
    static constexpr int MAX_TEXTURES = 8;

    enum class Blend { Off, Alpha, Add };

    struct Property {
        PropertyId id;
        int width; ///< 1 or 4 floats; 0 for a texture.
        Vector4 initial;
        bool repeats = false;
        int instanceOffset = -1; ///< In floats, among an instance's data; -1 for a uniform.
    };

    struct Pass {
        Blend blend = Blend::Alpha;
        bool usesDepth = false;
        std::string vertex, fragment;
    };

    /// Throws a FormatError that names the line.
    static ShaderSource Parse(std::string_view text);

    const Property* Find(PropertyId id) const;

    /// Whole GLSL programs.
    std::string VertexText(const Pass& pass) const;
    std::string FragmentText(const Pass& pass) const;

    std::string name;
    std::vector<Property> properties;
    std::vector<Pass> passes;
    std::string common;
    int instanceFloats = 0; ///< For each instance, the matrix included; 0 without per-instance properties.
};

} // namespace qx
