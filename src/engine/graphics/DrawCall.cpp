/*
 * Keeps geometry in the driver's buffers and draws ranges of it. GeometryBuffer::Upload must come
 * first, since it creates the layout and replaces the contents of all three buffers; many
 * DrawCalls may then run on them. Run selects the program, sets its uniforms and the pass's state,
 * points the instance attributes at its own values and draws.
 */
#include "engine/graphics/DrawCall.h"

#include "engine/core/Time.h"

#include "engine/graphics/GlCalls.h"

namespace qx {
namespace {

enum Buffer { VERTICES, INDICES, INSTANCES };

/// The driver takes an offset into a buffer in the form of a pointer.
const void* AtOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

template <class T>
void Fill(GLenum kind, GLuint buffer, std::span<const T> items) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_DYNAMIC_DRAW);
}

void SetPassState(const ShaderSource::Pass& pass) {
    (pass.usesDepth ? glEnable : glDisable)(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    (pass.blend != ShaderSource::Blend::Off ? glEnable : glDisable)(GL_BLEND);
    // Alpha adds up apart from the colour: 0.5 drawn over 0.5 leaves 0.5 + 0.5 * (1 - 0.5) = 0.75.
    // Add keeps the whole of the colour below, other modes its share of 1 - alpha.
    glBlendFuncSeparate(GL_SRC_ALPHA, pass.blend == ShaderSource::Blend::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace

GeometryBuffer::~GeometryBuffer() {
    if (m_Layout) {
        glDeleteVertexArrays(1, &m_Layout);
        glDeleteBuffers(std::size(m_Buffers), m_Buffers);
    }
}

void GeometryBuffer::Create() {
    glGenVertexArrays(1, &m_Layout);
    glGenBuffers(std::size(m_Buffers), m_Buffers);
    glBindVertexArray(m_Layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffers[VERTICES]);

    // The widths below add up to 21 floats, and the attributes start at bytes 0, 12, 20, 36, 52,
    // 60, 68 and 76. A change to Vertex needs the same change in that list.
    static_assert(sizeof(Vertex) == 21 * sizeof(float));
    std::size_t offset = 0;
    for (GLuint attribute = 0; const int floats : {3, 2, 4, 4, 2, 2, 2, 2}) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute++, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), AtOffset(offset));
        offset += floats * sizeof(float);
    }
}

void GeometryBuffer::Upload(const Shape& shape, std::span<const float> instances) {
    if (!m_Layout)
        Create();
    // The index buffer's binding belongs to the bound layout, so the layout has to be bound before
    // the buffers are filled.
    glBindVertexArray(m_Layout);
    Fill<Vertex>(GL_ARRAY_BUFFER, m_Buffers[VERTICES], shape.vertices);
    Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, m_Buffers[INDICES], shape.indices);
    Fill(GL_ARRAY_BUFFER, m_Buffers[INSTANCES], instances);
}

void GeometryBuffer::Bind(std::size_t instanceOffset, int floatsEach) const {
    glBindVertexArray(m_Layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffers[INSTANCES]);
    // OpenGL ES 3.0 cannot start a draw at a later instance, so the pointers are moved instead. At
    // 20 floats each, vectors 0 to 4 are on; later ones are turned off, as the layout may still
    // have them on from another call.
    for (int i = 0; i < ShaderSource::MAX_INSTANCE_VECTORS; ++i) {
        const GLuint attribute = ShaderSource::FIRST_INSTANCE_ATTRIBUTE + i;
        if (i * 4 >= floatsEach) {
            glDisableVertexAttribArray(attribute);
            continue;
        }
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, 1);
        glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(floatsEach * sizeof(float)),
                              AtOffset(instanceOffset * sizeof(float) + i * sizeof(Vector4)));
    }
}

bool DrawCall::SetProperties(const Shader& shader, std::size_t pass) const {
    int unit = 0;
    auto location = shader.GetProgram(pass).properties.begin();
    for (const ShaderSource::Property& property : shader.Source().properties) {
        // The locations run parallel to the properties, so the iterator advances even for a
        // uniform that the program does not use.
        const GLint uniform = *location++;
        if (uniform < 0)
            continue;
        // The block comes before the material, and the shader's initial value is the last resort.
        const PropertyBlock::Entry* entry = block ? block->Find(property.id) : nullptr;
        if (!entry)
            entry = material->Values().Find(property.id);

        if (const Vector4& numbers = entry ? entry->numbers : property.initial; property.width == 1) {
            glUniform1f(uniform, numbers.x);
        } else if (property.width == 4) {
            glUniform4fv(uniform, 1, &numbers.x);
        } else {
            // The draw's own texture goes before even the block's "_MainTex".
            const bool isReplaced = property.id == PropertyId::MainTexture() && texture.GetId() != EngineObject::Id();
            const Handle<Texture> chosen = isReplaced ? texture : entry ? entry->texture : nullptr;
            if (GraphicsAsset::IsLost(chosen))
                return false;
            (chosen ? *chosen : Texture::White()).Bind(unit, property.repeats);
            glUniform1i(uniform, unit++);
        }
    }
    return true;
}

void DrawCall::Run(const GeometryBuffer& geometry, const Matrix& viewProjection, std::size_t pass) const {
    const Shader& shader = *material->GetShader();
    const Shader::Program& program = shader.GetProgram(pass);
    glUseProgram(program.name);
    // Uniforms go to the program in use, so this follows glUseProgram. A lost texture ends the
    // call before it draws or counts.
    if (!SetProperties(shader, pass))
        return;
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glUniform1f(program.time, static_cast<float>(Time::Now()));
    SetPassState(shader.Source().passes[pass]);

    geometry.Bind(instanceOffset, shader.Source().instanceFloats);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            AtOffset(firstIndex * sizeof(std::uint32_t)), instanceCount);
    ++s_Count;
}

} // namespace qx
