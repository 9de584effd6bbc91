/*
 * Runs the frame's drawing: the views render, listeners draw on top of the screen texture, and the
 * result goes to the display. The screen and the quad used for copying are made when first needed.
 * Blit draws that quad through one pass of a material and works outside a frame as well.
 */
#include "engine/graphics/Graphics.h"

#include "engine/core/Application.h"
#include "engine/core/FrameStages.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/DrawCall.h"
#include "engine/graphics/View.h"
#include "engine/script/Registry.h"

#include "engine/graphics/GlCalls.h"

namespace qx {
namespace {

Handle<RenderTexture> s_Screen;
int s_DrawCalls = 0;

void DrawFrame() {
    // Returning here, before Screen(), keeps a run without views from touching the driver. The
    // draw call count then keeps its old value.
    if (Display::HasFailed() || (View::Running().empty() && !Display::IsOpen()))
        return;
    RenderTexture& screen = Graphics::Screen();
    screen.Activate();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    for (View* view : View::Running())
        Console::Guard([view] { view->Render(); });

    // A view can leave another target, texture unit or sampler set, so the state that listeners
    // rely on is put back.
    screen.Activate();
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, 0);
    Graphics::s_Overlay.Emit();
    Display::Present(screen.Resolve());
    // Taking the count also resets it, so the next frame starts from zero.
    s_DrawCalls = std::exchange(DrawCall::s_Count, 0);
}

const GeometryBuffer& WholeTarget() {
    static Immortal<std::optional<GeometryBuffer>> geometry;
    if (!*geometry) {
        Shape quad;
        // From -1 to 1 both ways, which with Blit's identity matrix covers the whole target. The
        // quad's two triangles are Blit's 6 indices.
        quad.AddQuad({-1, -1, 2, 2});
        geometry->emplace().Upload(quad);
    }
    return **geometry;
}

} // namespace

void Graphics::Start() {
    Display::Open();
    JoinFrames();
}

void Graphics::JoinFrames() {
    // The static makes the connection once, however often this is called; a second one would draw
    // each frame twice.
    [[maybe_unused]] static const int connection = FrameStages::s_Draw.Connect(DrawFrame);
}

int Graphics::ScreenWidth() {
    return Application::Options().width;
}

int Graphics::ScreenHeight() {
    return Application::Options().height;
}

RenderTexture& Graphics::Screen() {
    // The size is taken from the options only when the texture is made.
    if (!s_Screen) {
        s_Screen = Make<RenderTexture>(ScreenWidth(), ScreenHeight(), 24);
        s_Screen->SetName("screen");
    }
    return *s_Screen;
}

Picture Graphics::Screenshot() {
    Picture picture = Screen().ReadPixels();
    for (Picture::Pixel& pixel : picture.Pixels())
        pixel[3] = 255;
    return picture;
}

int Graphics::DrawCalls() {
    return s_DrawCalls;
}

void Graphics::Blit(Texture& source, RenderTexture& target, Material* material, std::size_t pass) {
    if (!material)
        material = &Material::BuiltIn("Engine/Copy");
    Shader* shader = material->GetShader().Get();
    // Checked before the target is activated, so a refused copy leaves it as it was. Shaders with
    // per-instance values are refused because no instances are supplied here.
    if (!shader || !shader->IsSupported() || pass >= shader->Source().passes.size() ||
        shader->Source().instanceFloats > 0)
        throw Error("cannot copy '{}' through the material '{}': its shader has no usable pass {}", source.Name(),
                    material->Name(), pass);
    target.Activate();
    DrawCall{.material = material, .texture = source, .indexCount = 6}.Run(WholeTarget(), Matrix(1), pass);
}

QX_CLASS(Graphics, "Engine.Graphics") {
    c.Property<&Graphics::DrawCalls>("drawCalls");
    c.Property<&Graphics::ScreenWidth>("screenWidth");
    c.Property<&Graphics::ScreenHeight>("screenHeight");
}

} // namespace qx
