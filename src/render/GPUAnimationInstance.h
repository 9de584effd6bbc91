#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "render/AnimatedFigure.h"
#include "render/GPUAnimationPackage.h"

namespace qx {

/// One troop: a quad whose clip the shader plays by itself, from eight values that Play sets. They travel in the
/// renderer's property block with the instancing shader, and in the vertices of the troop's own quad with the other.
class GPUAnimationInstance final : public AnimatedFigure<GPUAnimationPackage> {
public:
    explicit GPUAnimationInstance(std::string assetPath) : AnimatedFigure(std::move(assetPath)) {}

    // These three count for the troops built afterwards.
    static void SetTroopRoot(Transform* root);
    static void SetTroopSortingLayerName(const std::string& layerName);
    static void SetTroopLayer(int layerValue);

    /// Throws when the package does not load.
    void Create();

    /// Builds it once the package has loaded, and never calls back if it does not.
    void CreateSync(const std::function<void()>& callback);

    /// `speed` is in frames a second. A clip that the package lacks is ignored.
    void Play(std::string_view animationName, bool flip, float speed, bool isRandomFrame);

    void SetParent(Transform* parent);
    void SetSortingLayerName(const std::string& sortingLayerName);
    void SetSortingOrder(int sortingOrder);
    void Dispose();

    const std::string& AssetPath() const { return m_AssetPath; }

    Handle<MeshRenderer> meshRenderer;

private:
    /// What the troop shaders read of the clip being played: as material properties when instancing, else as vertex
    /// channels (tangent = the four drift values, second and third texture coordinates = the four loop values).
    struct ClipValues {
        float driftSeed;  ///< Starting phase of the sway, in units of 5 radians; in [0.01, 1.2].
        float driftSpeed; ///< Sway speed, radians a sixtieth of a second; in [0.01, 0.03].
        float driftRange; ///< Sway amplitude, world units across and half that up; in [-0.05, 0.05].
        float firstFrame; ///< Frames into the loop at which it starts, a whole number in [0, loopCount).
        float loopFrom;   ///< Column of the loop's first frame in the frame table.
        float loopCount;  ///< Frames in the loop.
        float speed;      ///< Frames a second.
        float flip;       ///< 1 mirrors the troop left to right, 0 leaves it.
    };

    void Build() override;
    void WriteBlock(const ClipValues& values);
    void WriteVertices(const ClipValues& values);

    static inline std::uint32_t s_BuiltCount = 0;
    static inline int s_Layer = 0;
    static inline Handle<Transform> s_TroopRoot;
    static inline std::string s_SortingLayerName = "troops";
    static inline PropertyBlock s_Block;
    static inline Handle<Mesh> s_SharedMesh;

    Handle<Mesh> m_OwnMesh; ///< Only with the batching shader.
};

} // namespace qx
