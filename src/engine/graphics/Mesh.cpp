/*
 * Turns JSON assets and script data into checked triangle meshes, and hands their channels back to
 * scripts as lists. ReadMesh serves both the ".mesh" importer and the script's "New": it sizes the
 * vertices, fills them channel by channel and passes the shape to the constructor, which rejects
 * bad indices.
 */
#include "engine/graphics/Mesh.h"

#include "engine/assets/AssetImporter.h"
#include "engine/script/Registry.h"

#include <algorithm>

namespace qx {
namespace {

template <class T>
void ReadChannel(const Value& data, const char* name, T Vertex::*channel, Shape& shape) {
    const auto values = Mapper::Read<std::vector<T>>(data[name]);
    // An empty channel passes and leaves the vertices as they are. Otherwise 3 entries for 4
    // vertices are refused, since the loop below pairs entries and vertices by index.
    if (!values.empty() && values.size() != shape.vertices.size())
        throw FormatError("\"{}\" has {} entries for {} vertices", name, values.size(), shape.vertices.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        shape.vertices[i].*channel = values[i];
}

Mesh* ReadMesh(const Value& data) {
    // The vertex count is fixed first, because ReadChannel compares each channel with it.
    Shape shape{std::vector<Vertex>(data["vertices"].AsList().size()),
                Mapper::Read<std::vector<std::uint32_t>>(data["triangles"])};
    ReadChannel(data, "vertices", &Vertex::position, shape);
    ReadChannel(data, "uv", &Vertex::uv, shape);
    ReadChannel(data, "colors", &Vertex::color, shape);
    return &Make<Mesh>(std::move(shape));
}

template <auto CHANNEL>
auto Channel(Mesh& mesh) {
    std::vector<std::decay_t<decltype(Vertex().*CHANNEL)>> values;
    for (const Vertex& vertex : mesh.GetShape().vertices)
        values.push_back(vertex.*CHANNEL);
    return values;
}

const AssetImporter IMPORTER(".mesh", [](AssetFile& file) -> EngineObject& { return *ReadMesh(file.ReadJson()); });

} // namespace

Mesh::Mesh(Shape shape) : m_Shape(std::move(shape)) {
    if (!MakesTriangles(m_Shape.indices, m_Shape.vertices.size()))
        throw FormatError("a mesh's triangles need three indices each, all below {}", m_Shape.vertices.size());
}

bool Mesh::MakesTriangles(std::span<const std::uint32_t> indices, std::size_t vertexCount) {
    // 5 indices fail on the remainder. With 4 vertices an index of 4 fails, as 3 is the last. No
    // indices at all pass.
    return indices.size() % 3 == 0 &&
           std::ranges::all_of(indices, [vertexCount](std::uint32_t index) { return index < vertexCount; });
}

Mesh& Mesh::MakeQuad() {
    Shape shape;
    shape.AddQuad({-0.5f, -0.5f, 1, 1});
    return Make<Mesh>(std::move(shape));
}

QX_CLASS(Mesh, "Engine.Mesh", GraphicsAsset) {
    c.Static<&ReadMesh>("New");
    c.Static("NewQuad", [] { return &Mesh::MakeQuad(); });
    c.Property<&Channel<&Vertex::position>>("vertices");
    c.Property<&Channel<&Vertex::uv>>("uv");
    c.Property<&Channel<&Vertex::uv2>>("uv2");
}

} // namespace qx
