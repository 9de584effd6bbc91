/*
 * Builds scenes from their JSON and swaps them in. Load builds the new trees at once, parks them
 * in s_Next and leaves the waking to the end of the frame; LoadStartScene wakes its trees
 * directly.
 */
#include "engine/assets/Scenes.h"

#include "engine/assets/AssetImporter.h"
#include "engine/assets/SceneData.h"
#include "engine/core/Json.h"
#include "engine/core/RuntimeFiles.h"
#include "engine/scene/FrameLoop.h"
#include "engine/script/Registry.h"

namespace qx {
namespace {

/// The scene that waits, dormant, for the end of the frame.
std::vector<Handle<SceneObject>> s_Next;

const AssetImporter IMPORTER(".scene",
                             [](AssetFile& file) -> EngineObject& { return Make<SceneAsset>(file.ReadJson()); });

} // namespace

void Scenes::Load(const SceneAsset& scene) {
    std::vector<Handle<SceneObject>> roots;
    try {
        roots = SceneData::BuildScene(scene.Data());
    } catch (const Error& error) {
        throw FormatError("cannot load the scene '{}': {}", scene.Name(), error.what());
    }
    // When a second load comes before the first has taken effect, it takes the first one's place,
    // whose objects are destroyed without waking. The handles are checked because an object may be
    // gone by then.
    for (const Handle<SceneObject>& overtaken : std::exchange(s_Next, std::move(roots)))
        if (overtaken)
            overtaken->DestroyNow();
    // Takes what s_Next holds when it runs, not what it held when the replacement was asked for.
    FrameLoop::ReplaceScene([] { SceneObject::WakeTogether(std::exchange(s_Next, {})); });
}

void Scenes::LoadStartScene() {
    const auto roots = SceneData::BuildScene(Json::Parse(*RuntimeFiles::Find("start.scene")));
    for (const Handle<SceneObject>& root : roots)
        root->SurviveSceneLoads();
    SceneObject::WakeTogether(roots);
}

QX_CLASS(SceneAsset, "Engine.SceneAsset", EngineObject) {
    c.Publish();
}

QX_CLASS(Scenes, "Engine.Scenes") {
    c.Static<&Scenes::Load>("Load");
}

} // namespace qx
