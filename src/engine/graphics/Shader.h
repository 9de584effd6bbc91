#pragma once

#include "engine/graphics/ShaderSource.h"

namespace qx {

class Shader final : public GraphicsAsset {
public:
    /// A compiled pass, with the driver's locations of its uniforms.
    struct Program {
        unsigned name = 0;
        int viewProjection = -1, time = -1;
        std::vector<int> properties; ///< In the order of the source's.
    };

    explicit Shader(ShaderSource source);

    /// By the name after @shader: the one loaded last, else a built-in one, else null.
    static Shader* Find(std::string_view name);

    /// Whether a built-in shader has the name after @shader.
    static bool IsBuiltIn(std::string_view name) { return BuiltInText(name).has_value(); }

    const ShaderSource& Source() const { return m_Source; }

    /// Whether the driver compiles it. The first call tries, and reports a failure with the driver's log.
    bool IsSupported();

    /// The program of one pass. Only a supported shader has them.
    const Program& GetProgram(std::size_t pass) const { return m_Programs[pass]; }

private:
    static std::optional<std::string_view> BuiltInText(std::string_view name);
    void OnRelease() override;
    void Compile(const ShaderSource::Pass& pass);

    ShaderSource m_Source;
    std::vector<Program> m_Programs;
    std::optional<bool> m_IsSupported;
};

} // namespace qx
