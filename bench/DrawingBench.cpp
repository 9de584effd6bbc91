/*
 * Checks how many draw calls and allocations large crowds of animated objects need, and times an
 * engine frame against a hand-written instanced draw of the same picture. Muster builds the crowd
 * of troops for both shader tests; the shared list of troops then supplies the matrices and
 * property values that UploadBare copies into vertex buffers. The bare draw relies on state that
 * an engine frame has left in the GL context, so a frame has to run before it.
 */
#include "Ratio.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"
#include "render/AnimationDynamicInst.h"
#include "render/GPUAnimationInstance.h"
#include "render/GPURouteLine.h"
#include "support/GameTest.h"

#include <GLES3/gl3.h>

#include <filesystem>

namespace qx::test {
namespace {

/// The content of the march sample, with its camera and nothing else.
class DrawingBench : public GameTest {
protected:
    DrawingBench() {
        std::filesystem::copy(RepositoryPath("samples/march"), folder.Path("src"),
                              std::filesystem::copy_options::recursive);
        Source("lua/Main.lua", R"(GPUAnimationPackage.Init()
                                  GPURouteLine.SetLineMaterial(ManagerFacade.ResManager:LoadAsset "march/route.material")
                                  Engine.Scenes.Load(ManagerFacade.ResManager:LoadAsset "march/field.scene"))");
    }

    /// Fills the screen with 10,000 troops that run on the spot.
    void Muster(std::string_view shader) {
        // The engine starts only here, so a test that replaces a source file must do so before it
        // calls Muster.
        Start();
        for (int i = 0; i < 10000; ++i) {
            GPUAnimationInstance& troop =
                *troops.emplace_back(std::make_shared<GPUAnimationInstance>("troops/infantry.template"));
            troop.Create();
            troop.transform->SetLocalScale(Vector3(0.5f));
            // A grid of 100 by 100 around the origin: troop 250 has column 0 and row -48, which
            // puts it at (0, -14.4).
            troop.transform->SetPosition(Vector3(i % 100 - 50, i / 100 - 50, 0) * Vector3(0.17f, 0.3f, 0));
            troop.Play("run", i % 2 == 0, 12, true);
        }
        Step(2);
        // Read after two frames, so that the sorting caused by creating the troops is not counted.
        const int builds = DrawList::s_BuildCount;
        Step(10);
        Report(fmt::format("draw calls for 10,000 troops, {} shader", shader), Graphics::DrawCalls(), AtMost(1));
        Report("  times they are sorted again in 10 frames", DrawList::s_BuildCount - builds, AtMost(0));
    }

    std::vector<std::shared_ptr<GPUAnimationInstance>> troops;
};

/// Binds the quad and the troops' values, in drawing order, for a plain instanced draw.
void UploadBare(const std::vector<std::shared_ptr<GPUAnimationInstance>>& troops) {
    std::vector<float> values;
    for (auto troop = troops.rbegin(); troop != troops.rend(); ++troop) {
        // Takes twelve of the matrix's sixteen numbers, the second index changing slowest: i = 6
        // reads [2][1]. Those whose second index is 3 are left out.
        for (int i = 0; i < 12; ++i)
            values.push_back((*troop)->transform->LocalToWorld()[i % 4][i / 4]);
        // Five attributes of four floats make 20 a troop, so the block must hold eight entries
        // after the twelve matrix numbers; any other count would shift the troops that follow.
        for (const PropertyBlock::Entry& entry : (*troop)->meshRenderer->GetPropertyBlock().Entries())
            values.push_back(entry.numbers.x);
    }
    const std::vector<float> quad = {-.5f, .5f, 0, 1, .5f, .5f, 1, 1, -.5f, -.5f, 0, 0, .5f, -.5f, 1, 0};
    // Splits interleaved floats into `count` attributes of `width` floats each. For the troops the
    // stride is 5 * 4 * 4 = 80 bytes, with offsets 0, 16, 32, 48 and 64. Divisor 0 advances an
    // attribute with each vertex, 1 with each instance.
    const auto upload = [](const std::vector<float>& floats, GLuint first, int count, int width, GLuint divisor) {
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, floats.size() * sizeof(float), floats.data(), GL_STATIC_DRAW);
        for (int i = 0; i < count; ++i) {
            glEnableVertexAttribArray(first + i);
            glVertexAttribPointer(first + i, width, GL_FLOAT, GL_FALSE, count * width * sizeof(float),
                                  reinterpret_cast<void*>(i * width * sizeof(float)));
            glVertexAttribDivisor(first + i, divisor);
        }
    };
    upload(quad, 0, 2, 2, 0);
    upload(values, ShaderSource::FIRST_INSTANCE_ATTRIBUTE, 5, 4, 1);
}

TEST_F(DrawingBench, BatchedTroops) {
    // Puts text that is no shader in place of the instancing one; the assertion at the end
    // confirms that the troops were drawn without it.
    Source("assets/shader/qx_gpuanimation2d_uvtexture.shader", "@pass\nnot for this driver");
    Muster("batching");
    ASSERT_FALSE(GPUAnimationPackage::isSupportGPUInst);
}

TEST_F(DrawingBench, InstancedTroops) {
    Muster("instancing");
    ASSERT_TRUE(GPUAnimationPackage::isSupportGPUInst);

    // The bare draw finds the shader, its uniforms and its textures as the engine's frame left them.
    GLuint layout = 0;
    glGenVertexArrays(1, &layout);
    // Bound before UploadBare, since the vertex array object records the attribute set-up that
    // follows.
    glBindVertexArray(layout);
    UploadBare(troops);
    const auto frame = [&] {
        Step();
        // Waits until the drawing is done, so that the time covers it and not just the issuing of
        // commands.
        glFinish();
    };
    const auto bare = [&] {
        troops[0]->_aniPkg->mainTex->Bind(0, false);
        glBindVertexArray(layout);
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(troops.size()));
        glFinish();
    };
    // Compares the pictures before timing: the ratio means something only if both draw the same
    // pixels.
    frame();
    const Picture drawn = Graphics::Screenshot();
    bare();
    ASSERT_TRUE(Graphics::Screenshot() == drawn);
    Report("a frame of 10,000 troops / one bare instanced draw of them", TimeRatio(frame, bare, 25), AtMost(1.25));
}

TEST_F(DrawingBench, RouteLinesAndFlipBooks) {
    Start();
    std::vector<std::shared_ptr<GPURouteLine>> lines;
    std::vector<std::shared_ptr<AnimationDynamicInst>> banners;
    for (int i = 0; i < 1000; ++i) {
        lines.push_back(std::make_shared<GPURouteLine>());
        banners.emplace_back(std::make_shared<AnimationDynamicInst>("march/banner.template"))->Create();
    }
    const auto restart = [&] {
        for (int i = 0; i < 1000; ++i) {
            lines[i]->Show({0, 0}, Vector2(i % 40 - 20, i / 40 - 12), {}, 0.1f, 1);
            banners[i]->Play("wave", false, 15, true);
        }
    };
    restart();
    // Everything has been shown and played once by now, so the allocations counted below are those
    // of reuse, not of first use.
    Step(5);
    Report("draw calls for 1,000 route lines and 1,000 flip-books", Graphics::DrawCalls(), AtMost(2));
    Report("allocations in 1,000 Show and 1,000 Play", static_cast<double>(AllocationsIn(restart)), AtMost(0));
    Report("allocations in 10 frames of them", static_cast<double>(AllocationsIn([&] { Step(10); })), AtMost(0));
}

} // namespace
} // namespace qx::test
