/*
 * Takes the text of a shader apart and puts GLSL ES programs together from the parts. Parse walks
 * the lines: those that start with @ are directives, the others join the section that is open,
 * which is the common code, a pass's vertex code or its fragment code. While properties are read,
 * per-instance ones get a place among an instance's floats. VertexText and FragmentText rely on
 * those places, so they need a source that Parse has finished.
 */
#include "engine/graphics/ShaderSource.h"

#include "engine/core/Error.h"
#include "engine/core/RuntimeFiles.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <sstream>

namespace qx {
namespace {

// Stands at the head of both programs, because GLSL ES accepts #version only at the very start.
constexpr const char* PRELUDE = R"(#version 300 es
precision highp float;
precision highp int;
precision highp sampler2D;
uniform float qx_Time;
)";

constexpr const char* VERTEX_PRELUDE = R"(uniform mat4 qx_ViewProjection;
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec4 a_Tangent;
layout(location = 4) in vec2 a_Uv2;
layout(location = 5) in vec2 a_Uv3;
layout(location = 6) in vec2 a_Uv4;
layout(location = 7) in vec2 a_Uv5;
)";

// A vec4 times a mat3x4 gives three dot products, one with each column, so the three instance
// vectors are the rows of an affine matrix.
constexpr const char* PLACED_BY_INSTANCE = R"(vec4 qx_WorldPosition() {
    return vec4(vec4(a_Position, 1.0) * mat3x4(qx_Instance0, qx_Instance1, qx_Instance2), 1.0);
}
)";

constexpr const char* PLACED_ALREADY = "vec4 qx_WorldPosition() { return vec4(a_Position, 1.0); }\n";

std::string NextWord(std::istream& words) {
    std::string word;
    words >> word;
    return word;
}

void PlaceAmongInstanceData(ShaderSource& source, ShaderSource::Property& property) {
    if (property.width == 0)
        throw FormatError("a texture cannot differ from instance to instance");
    // The matrix takes the first 12 floats, so the first per-instance property starts at 12.
    const int used = std::max(source.instanceFloats, ShaderSource::MATRIX_VECTORS * 4);
    // A vec4 moves up to the next multiple of four, since a shader reads it as one whole
    // attribute; a float takes the next free place. After a float at 12, a vec4 goes to (13 + 3) /
    // 4 * 4 = 16 and 13 to 15 stay unused.
    property.instanceOffset = property.width == 4 ? (used + 3) / 4 * 4 : used;
    source.instanceFloats = property.instanceOffset + property.width;
    // 32 floats fill attributes 8 to 15.
    if (source.instanceFloats > ShaderSource::MAX_INSTANCE_VECTORS * 4)
        throw FormatError("there are too many per-instance properties");
}

void AddProperty(ShaderSource& source, std::istream& words, bool isPerInstance) {
    const std::string kind = NextWord(words), name = NextWord(words);
    if (name.empty() || (kind != "float" && kind != "vec4" && kind != "texture"))
        throw FormatError("a property needs a kind (float, vec4 or texture) and a name");
    ShaderSource::Property property{PropertyId(name), kind == "float" ? 1 : kind == "vec4" ? 4 : 0};
    // A texture has width 0 and reads no numbers, so "repeat" may follow its name directly. After
    // a number that cannot be read the stream stays failed, and the next word comes back empty.
    for (int i = 0; i < property.width; ++i)
        words >> property.initial[i];
    property.repeats = NextWord(words) == "repeat";
    if (isPerInstance)
        PlaceAmongInstanceData(source, property);

    source.properties.push_back(property);
    // Each texture brings a vec4 uniform along, which starts as 1, 1, 0, 0. Its width is 4, so it
    // does not count towards the limit on textures.
    if (property.width == 0)
        source.properties.push_back({property.id.ScaleAndOffset(), 4, {1, 1, 0, 0}});
    if (std::ranges::count(source.properties, 0, &ShaderSource::Property::width) > ShaderSource::MAX_TEXTURES)
        throw FormatError("there are more than {} textures", ShaderSource::MAX_TEXTURES);
}

// Options may come in any order, and the last one that sets the blending wins. Without options a
// pass blends by alpha and leaves depth alone.
ShaderSource::Pass ReadPass(std::istream& words) {
    ShaderSource::Pass pass;
    for (std::string option; words >> option;) {
        if (option == "opaque")
            pass.blend = ShaderSource::Blend::Off;
        else if (option == "additive")
            pass.blend = ShaderSource::Blend::Add;
        else if (option == "depth")
            pass.usesDepth = true;
        else
            throw FormatError("a pass has no option '{}'", option);
    }
    return pass;
}

// The text goes in as it is, so a line with @ inside it is not treated as a directive. It has to
// end with a newline, because a #line directive is appended right after it.
std::string_view Included(const std::string& name) {
    const auto text = RuntimeFiles::Find("shaders/" + name + ".glsl");
    if (!text)
        throw FormatError("there is no built-in code '{}'", name);
    return *text;
}

// Leaves out per-instance properties: VertexText defines their names as macros, which a uniform of
// the same name would collide with.
std::string Uniforms(const ShaderSource& source) {
    std::string text;
    for (const ShaderSource::Property& property : source.properties)
        if (property.instanceOffset < 0)
            text += fmt::format("uniform {} {};\n",
                                property.width == 0   ? "sampler2D"
                                : property.width == 1 ? "float"
                                                      : "vec4",
                                property.id.Name());
    return text;
}

} // namespace

ShaderSource ShaderSource::Parse(std::string_view text) {
    ShaderSource source;
    // Code before the first @pass is common to all passes. Adding a pass may move the earlier ones
    // in memory, so this pointer must be set anew whenever passes grows.
    std::string* code = &source.common;
    int number = 0;
    for (const std::string& line : Split(text, '\n')) {
        ++number;
        // Only an @ in the first column makes a directive; an indented one is passed on as code.
        if (!line.starts_with('@')) {
            *code += line + '\n';
            continue;
        }
        try {
            // Cuts off a trailing comment; without one, find gives npos and the whole line stays.
            std::istringstream words(line.substr(0, line.find("//")));
            const std::string directive = NextWord(words);
            if (directive == "@shader")
                source.name = NextWord(words);
            else if (directive == "@property" || directive == "@instanced")
                AddProperty(source, words, directive == "@instanced");
            else if (directive == "@include")
                *code += Included(NextWord(words));
            else if (directive == "@pass")
                code = &source.passes.emplace_back(ReadPass(words)).vertex;
            else if (directive == "@fragment" && !source.passes.empty())
                code = &source.passes.back().fragment;
            else
                throw FormatError("'{}' cannot stand here", directive);
        } catch (const FormatError& error) {
            throw FormatError("line {}: {}", number, error.what());
        }
        *code += fmt::format("#line {}\n", number + 1); // So that the driver's log counts the file's lines.
    }
    if (source.passes.empty())
        throw FormatError("a shader needs a @pass");
    // Rounds up to whole vectors, since attributes are declared as vec4: 13 floats become 16. Zero
    // stays zero, which marks a shader without instance data.
    source.instanceFloats = (source.instanceFloats + 3) / 4 * 4;
    return source;
}

// The pointer leads into the properties vector and holds only until that changes.
const ShaderSource::Property* ShaderSource::Find(PropertyId id) const {
    const auto found = std::ranges::find(properties, id, &Property::id);
    return found != properties.end() ? &*found : nullptr;
}

std::string ShaderSource::VertexText(const Pass& pass) const {
    std::string text = PRELUDE + Uniforms(*this) + VERTEX_PRELUDE;
    // 16 floats declare qx_Instance0 to qx_Instance3 at locations 8 to 11.
    for (int i = 0; i < instanceFloats / 4; ++i)
        text += fmt::format("layout(location = {}) in vec4 qx_Instance{};\n", FIRST_INSTANCE_ATTRIBUTE + i, i);
    // Shader code uses a per-instance property by its plain name: a float at offset 13 becomes
    // qx_Instance3[1], a vec4 at 16 becomes qx_Instance4. The macros must precede the common code
    // that may use them.
    for (const Property& property : properties)
        if (const int offset = property.instanceOffset; offset >= 0)
            text += fmt::format("#define {} qx_Instance{}{}\n", property.id.Name(), offset / 4,
                                property.width == 1 ? fmt::format("[{}]", offset % 4) : "");
    return text + (instanceFloats > 0 ? PLACED_BY_INSTANCE : PLACED_ALREADY) + "#line 1\n" + common + pass.vertex;
}

// The common code is compiled here as well, although vertex attributes, qx_WorldPosition and the
// names of per-instance properties are not declared. A vertex shader has to pass such values on
// through its outputs.
std::string ShaderSource::FragmentText(const Pass& pass) const {
    return PRELUDE + Uniforms(*this) + "out vec4 o_Color;\n#line 1\n" + common + pass.fragment;
}

} // namespace qx
