/*
 * Shows buttons through Dear ImGui, opening a frame on demand. The first Button after a draw calls
 * BeginFrame, which also sets ImGui up if it has no context yet; DrawFrame, connected to
 * Graphics::s_Overlay, closes and renders that frame. s_IsInFrame ties the two together, so a
 * frame without buttons costs nothing. Labels gather in s_Lettering, from which BuildFont remakes
 * the font before a frame begins.
 */
#include "engine/ui/Gui.h"

#include "engine/core/Input.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/Graphics.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <set>
#include <utility>

namespace qx {
namespace {

/// The font texture holds only the letters of the labels seen so far. New ones show from the next frame on.
struct Lettering {
    std::set<std::string> labels;
    int size = 0;
    bool isStale = true;
} s_Lettering;

bool s_IsInFrame = false;

void BuildFont() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    ImFontGlyphRangesBuilder letters;
    letters.AddRanges(atlas.GetGlyphRangesDefault());
    for (const std::string& label : s_Lettering.labels)
        letters.AddText(label.c_str());
    // The atlas keeps a pointer to these ranges, so they must live until the texture is created
    // below.
    ImVector<ImWchar> ranges;
    letters.BuildRanges(&ranges);

    ImFontConfig config;
    // Otherwise the atlas would free the font file's bytes, which it does not own, when cleared.
    config.FontDataOwnedByAtlas = false;
    const ByteView file = Font::File();
    s_Lettering.size = Gui::s_ButtonFontSize;
    atlas.Clear();
    atlas.AddFontFromMemoryTTF(const_cast<void*>(static_cast<const void*>(file.data())), static_cast<int>(file.size()),
                               static_cast<float>(s_Lettering.size), &config, ranges.Data);
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
    s_Lettering.isStale = false;
}

void DrawFrame() {
    if (!std::exchange(s_IsInFrame, false))
        return;
    ImGui::End();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void Start() {
    Graphics::Start();
    ImGui::CreateContext();
    // Keeps ImGui from writing its window layout to a file.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::GetStyle().FrameRounding = 8;
    ImGui::GetStyle().Colors[ImGuiCol_Button] = {0.1f, 0.14f, 0.22f, 0.85f};
    ImGui_ImplOpenGL3_Init();
    ImGui_ImplOpenGL3_NewFrame();
    Graphics::s_Overlay.Connect(DrawFrame);
}

void BeginFrame() {
    if (!ImGui::GetCurrentContext())
        Start();
    if (s_Lettering.isStale || s_Lettering.size != Gui::s_ButtonFontSize)
        BuildFont();

    const Vector2 screen(Graphics::ScreenWidth(), Graphics::ScreenHeight()), mouse = Input::MousePosition();
    // On a screen 540 wide the scale is 0.5: the GUI is 1080 wide, and a mouse at x = 270 lands on
    // 540.
    const float scale = std::min(screen.x / Gui::NARROWEST, 1.f);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {screen.x / scale, screen.y / scale};
    io.DisplayFramebufferScale = {scale, scale};
    io.MousePos = {mouse.x / scale, (screen.y - mouse.y) / scale};
    io.MouseDown[0] = Input::IsHeld(Input::MOUSE) || Input::WentDown(Input::MOUSE);

    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove);
    s_IsInFrame = true;
}

} // namespace

bool Gui::Button(Rect place, const std::string& label) {
    // Inserted before BeginFrame, so the label that opens a frame is in its font at once. ImGui
    // tells buttons apart by label, so those of one frame must differ.
    s_Lettering.isStale |= s_Lettering.labels.insert(label).second;
    if (!s_IsInFrame)
        BeginFrame();
    ImGui::SetCursorScreenPos({place.x, place.y});
    return ImGui::Button(label.c_str(), {place.width, place.height});
}

} // namespace qx
