/*
 * Looks up scene layers by name in a JSON table and checks layer numbers against SceneObject's
 * range.
 */
#include "engine/graphics/Layers.h"

#include "engine/core/Json.h"
#include "engine/core/RuntimeFiles.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/Registry.h"

namespace qx {

int Layers::FromName(std::string_view name) {
    // Parsed at the first call and kept, so changes to the file during a run have no effect.
    static const Value layers = Json::Parse(*RuntimeFiles::Find("layers.json"));
    const Value* layer = layers["sceneLayers"].Find(name);
    if (!layer)
        throw ArgumentError("there is no scene layer '{}'", name);
    return Mapper::Read<int>(*layer);
}

int Layers::Checked(int layer) {
    // LAYER_COUNT itself is already out of range, since layers count from 0.
    if (layer < 0 || layer >= SceneObject::LAYER_COUNT)
        throw ArgumentError("there is no scene layer {}: they run from 0 to {}", layer, SceneObject::LAYER_COUNT - 1);
    return layer;
}

QX_CLASS(Layers, "Engine.Layers") {
    c.Static<&Layers::FromName>("FromName");
}

} // namespace qx
