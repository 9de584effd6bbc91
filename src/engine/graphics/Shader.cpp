/*
 * Finds, registers and compiles shaders. Each Shader enters s_InMemory when constructed, and Find
 * looks there before it parses a built-in text from the runtime files. Programs are not compiled
 * until IsSupported is first asked; it then goes through the passes and remembers the outcome.
 */
#include "engine/graphics/Shader.h"

#include "engine/assets/AssetImporter.h"
#include "engine/core/Console.h"
#include "engine/core/RuntimeFiles.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Display.h"
#include "engine/script/Registry.h"

#include "engine/graphics/GlCalls.h"

namespace qx {
namespace {

Immortal<std::vector<Shader*>> s_InMemory; ///< The newest first.

const AssetImporter IMPORTER(".shader", [](AssetFile& file) -> EngineObject& {
    return Make<Shader>(ShaderSource::Parse(AsText(file.content)));
});

// Shaders and programs have separate logs, read by functions of the same type, so the caller
// passes the fitting one. A log longer than 2047 characters is cut.
std::string LogOf(GLuint object, decltype(glGetShaderInfoLog) read) {
    char log[2048] = {};
    read(object, sizeof log, nullptr, log);
    return std::string(Trim(log));
}

void AttachStage(GLuint program, GLenum stage, const std::string& text) {
    const GLuint shader = glCreateShader(stage);
    const char* start = text.c_str();
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // While attached, the shader is only marked for deletion, so its status and log can still be
    // read below.
    glDeleteShader(shader); // It goes with the program.
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled)
        throw FormatError(LogOf(shader, glGetShaderInfoLog));
}

} // namespace

Shader::Shader(ShaderSource source) : m_Source(std::move(source)) {
    SetName(m_Source.name);
    // At the front, so that Find gives the newest of several shaders with the same name.
    s_InMemory->insert(s_InMemory->begin(), this);
}

void Shader::OnRelease() {
    GraphicsAsset::OnRelease();
    // The list holds plain pointers, so an entry left behind would dangle.
    std::erase(*s_InMemory, this);
    for (const Program& program : m_Programs)
        glDeleteProgram(program.name);
}

Shader* Shader::Find(std::string_view name) {
    for (Shader* shader : *s_InMemory)
        if (shader->m_Source.name == name)
            return shader;
    const std::optional<std::string_view> builtIn = BuiltInText(name);
    return builtIn ? &Make<Shader>(ShaderSource::Parse(*builtIn)) : nullptr;
}

std::optional<std::string_view> Shader::BuiltInText(std::string_view name) {
    // The line break makes the match exact: a search for "Glow" passes over a file that begins
    // with "@shader GlowSoft".
    const std::string firstLine = fmt::format("@shader {}\n", name);
    for (const RuntimeFiles::File& file : RuntimeFiles::All())
        if (file.content.starts_with(firstLine))
            return file.content;
    return std::nullopt;
}

void Shader::Compile(const ShaderSource::Pass& pass) {
    // Stored before anything can throw, so that OnRelease also deletes a program that failed.
    Program& program = m_Programs.emplace_back(Program{glCreateProgram()});
    AttachStage(program.name, GL_VERTEX_SHADER, m_Source.VertexText(pass));
    AttachStage(program.name, GL_FRAGMENT_SHADER, m_Source.FragmentText(pass));
    glLinkProgram(program.name);
    GLint isLinked = 0;
    glGetProgramiv(program.name, GL_LINK_STATUS, &isLinked);
    if (!isLinked)
        throw FormatError(LogOf(program.name, glGetProgramInfoLog));

    program.viewProjection = glGetUniformLocation(program.name, "qx_ViewProjection");
    program.time = glGetUniformLocation(program.name, "qx_Time");
    // The locations stand in the order of m_Source.properties. A name that the program does not
    // use gives -1, which is kept so that the indices still match.
    for (const ShaderSource::Property& property : m_Source.properties)
        program.properties.push_back(glGetUniformLocation(program.name, property.id.Name().c_str()));
}

bool Shader::IsSupported() {
    if (!m_IsSupported) {
        Display::Open();
        try {
            for (const ShaderSource::Pass& pass : m_Source.passes)
                Compile(pass);
            m_IsSupported = true;
        } catch (const FormatError& error) {
            Console::Error("The shader '{}' does not compile: {}", Name(), error.what());
            // Failure is remembered too, so a broken shader is reported once and not compiled
            // again.
            m_IsSupported = false;
        }
    }
    return *m_IsSupported;
}

QX_CLASS(Shader, "Engine.Shader", GraphicsAsset) {
    c.Static<&Shader::Find>("Find");
    c.Property<&Shader::IsSupported>("isSupported");
}

} // namespace qx
