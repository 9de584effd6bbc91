/*
 * Opens one OpenGL ES context through SDL, feeds the window's events to Input, FrameLoop and
 * Application, and shows finished frames. Open must succeed before Present; once it has, further
 * calls of it do nothing. The picture has a fixed size, and FitScreen alone decides where it lies
 * in the window, so that the mouse and the drawn frame agree. A headless run makes a context too,
 * but polls no events and swaps no window.
 */
#include "engine/graphics/Display.h"

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Error.h"
#include "engine/core/FrameStages.h"
#include "engine/core/Input.h"
#include "engine/scene/FrameLoop.h"

#include "engine/graphics/GlCalls.h"
#include "engine/graphics/SdlCalls.h"

namespace qx {
namespace {

// Both last until the process ends: statics may hold the driver's objects, and unloading a driver gains nothing.
SDL_Window* s_Window = nullptr;
SDL_GLContext s_Context = nullptr;
// Empty until opening fails. The text is kept so that later calls throw the same message without
// trying again.
std::string s_Failure;

Vector2 ScreenSize() {
    return {Application::Options().width, Application::Options().height};
}

/// Where the screen lies in a window of that size: as large as fits, and centred.
Rect FitScreen(glm::ivec2 window) {
    // A window of 1600 by 900 and a screen of 800 by 600 have the ratios 2 and 1.5; the smaller
    // gives 1200 by 900 at (200, 0). The lower bound of 1 keeps a window of no size from giving an
    // empty rectangle, by whose width MoveMouse divides.
    const Vector2 room = glm::max(window, 1), ratios = room / ScreenSize();
    const Vector2 size = ScreenSize() * std::min(ratios.x, ratios.y), corner = (room - size) / 2.f;
    return {corner.x, corner.y, size.x, size.y};
}

void MoveMouse(int x, int y) {
    glm::ivec2 window;
    SDL_GetWindowSize(s_Window, &window.x, &window.y);
    const Rect shown = FitScreen(window);
    // SDL counts y down from the top, the screen up from the bottom. In a window of 1600 by 900
    // with a screen of 800 by 600, the mouse at (800, 450) gives (600, 450) * 800 / 1200, which is
    // (400, 300).
    const Vector2 fromBottom(x, window.y - y);
    Input::SetMousePosition((fromBottom - Vector2(shown.x, shown.y)) * ScreenSize().x / shown.width);
}

void HandleWindowEvent(int what) {
    switch (what) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The button's release may now go to another window. SDL lets go of the keys by itself.
        Input::SetKey(Input::MOUSE, false);
        return FrameLoop::SetFocus(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return FrameLoop::SetFocus(true);
    case SDL_WINDOWEVENT_MINIMIZED:
        return FrameLoop::SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        return FrameLoop::SetPaused(false);
    default:
        return;
    }
}

void PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window.event);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            Input::SetKey(SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION:
            MoveMouse(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The position goes first, so that a press is known with the place where it happened.
            MoveMouse(event.button.x, event.button.y);
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::SetKey(Input::MOUSE, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        default:
            break;
        }
    }
}

bool HasDisplay() {
    const auto isSet = [](const char* name) {
        const char* value = SDL_getenv(name);
        return value && *value;
    };
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

bool CreateContext(const LaunchOptions& options) {
    // SDL would otherwise turn an interrupt signal into an SDL_QUIT event, which a headless run
    // does not poll, so the signal would not end it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override beats a driver named in the environment; the plain hint below gives way to one.
    if (options.headless)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else if (!HasDisplay()) // Asked for one, the system's libraries would only print errors of their own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // Frames are drawn into a texture, so a window that nobody sees can be of any size.
    const glm::ivec2 size = options.headless ? glm::ivec2(1) : glm::ivec2(ScreenSize());
    s_Window = SDL_CreateWindow(Application::ProductName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    s_Context = s_Window ? SDL_GL_CreateContext(s_Window) : nullptr;
    return s_Context != nullptr;
}

} // namespace

void Display::Open() {
    if (s_Context)
        return;
    const LaunchOptions& options = Application::Options();
    if (!HasFailed() && !CreateContext(options))
        s_Failure = fmt::format("cannot start OpenGL ES 3: {}{}", SDL_GetError(),
                                options.headless ? "" : " (without a display, use --headless)");
    if (HasFailed())
        throw Error(s_Failure);

    SDL_GL_SetSwapInterval(0); // The frame loop sets the pace.
    FrameStages::s_Shutdown.Connect([] { glFinish(); });
    if (options.headless)
        return;
    FrameStages::s_Events.Connect(PollEvents);
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen")
        Console::Warning("There is no display, so the game draws off screen: --headless runs it without a window or "
                         "sound, and --screenshot saves its last frame.");
}

bool Display::IsOpen() {
    return s_Context != nullptr;
}

bool Display::HasFailed() {
    return !s_Failure.empty();
}

void Display::Present(unsigned framebuffer) {
    if (Application::Options().headless)
        return glFlush();
    glm::ivec2 window;
    // This is in pixels, which on a dense display can outnumber the units of SDL_GetWindowSize, in
    // which the mouse is reported.
    SDL_GL_GetDrawableSize(s_Window, &window.x, &window.y);
    const Rect shown = FitScreen(window);
    const glm::ivec2 screen = ScreenSize();
    const glm::ivec4 to = glm::round(Vector4(shown.x, shown.y, shown.x + shown.width, shown.y + shown.height));

    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    // Blackens the bars that the picture leaves free. Clearing obeys the colour mask, which
    // DrawList::Draw switches back on at its end.
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, screen.x, screen.y, to.x, to.y, to.z, to.w, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    SDL_GL_SwapWindow(s_Window);
}

} // namespace qx
