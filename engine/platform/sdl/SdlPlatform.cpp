/*
 * Runs a world in an SDL window with an OpenGL context, a renderer, a gamepad, sound and the
 * developer overlay. BeginFrame measures time, connects input and sound to the world and then
 * pumps events, so changes are queued before the world steps. EndFrame applies scripted key
 * presses, pause requests and changed settings, then presents the frame, draws the overlay and
 * swaps. The current full-screen state, the remembered windowed placement and the settings last
 * seen are kept in step, so a toggle and a settings change do not undo each other.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/debug/DebugButtons.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PauseKey.h"
#include "engine/log/Log.h"
#include "engine/platform/sdl/DevOverlay.h"
#include "engine/platform/sdl/SdlAudioDevice.h"
#include "engine/platform/sdl/SdlGamepad.h"
#include "engine/platform/sdl/SdlInputSource.h"
#include "engine/platform/sdl/WeakInputSource.h"
#include "engine/platform/sdl/WindowIcon.h"
#include "engine/render/Multisampling.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/settings/SettingsStore.h"

namespace engine {
namespace {

// A long stall (a breakpoint, a dragged window) must not feed one huge step to the game.
constexpr float kLongestFrame = 0.25f;

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

// Must run before the window is created, because SDL picks the window's pixel format from these
// attributes.
void RequestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Frames are drawn off screen with their own depth buffer and multisampling.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

// The window's keys pressed by a script (the window's own arrive as key events). One window
// frame may step the world more than once, so presses are counted as each step takes its
// input, and the window takes them at the end of its frame.
class ScriptedWindowKeys final : public WorldSystem {
public:
    const InputSource* windowSource = nullptr;
    int overlayPresses = 0;
    int fullscreenPresses = 0;

    void OnInput(World& world) override {
        const auto& input = world.System<InputSystem>();
        // With the window's own source installed, F1 and F11 already act through HandleKey.
        // Counting them here too would toggle twice and cancel out.
        if (input.source() == windowSource) {
            return;
        }
        overlayPresses += input.state().keyPressedThisFrame(Key::F1) ? 1 : 0;
        fullscreenPresses += input.state().keyPressedThisFrame(Key::F11) ? 1 : 0;
    }
};

}  // namespace

// Builds in order of dependence: SDL, window, context, renderer, then the rest. A destructor does
// not run for an object whose constructor threw, so a failing window, context or renderer step
// undoes the earlier ones by hand.
SdlPlatform::SdlPlatform(SdlPlatformOptions options) : options_(std::move(options)) {
    // Touch screens send finger events; the mouse is not also turned into touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Fail("SDL video cannot start");
    }
    // Unlike video this is optional, but it has to come before SdlGamepad is created below.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warn("No game controllers: {}", SDL_GetError());
    }
    RequestContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options_.resizable ? SDL_WINDOW_RESIZABLE : 0;
    flags |= options_.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    const WindowPlacement start = options_.placement.value_or(WindowPlacement{
        SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width, options_.height});
    window_ = SDL_CreateWindow(options_.title.c_str(), start.x, start.y, start.width, start.height,
                               flags);
    if (!window_) {
        SDL_Quit();
        Fail("The window cannot be created");
    }
    glContext_ = SDL_GL_CreateContext(window_);
    if (!glContext_) {
        SDL_DestroyWindow(window_);
        SDL_Quit();
        Fail("No OpenGL 3.3 core context");
    }
    SDL_GL_MakeCurrent(window_, glContext_);
    // A refusal is worth logging only if vsync was asked for; the game runs on without it.
    if (SDL_GL_SetSwapInterval(options_.vsync ? 1 : 0) != 0 && options_.vsync) {
        Log::Debug("No vsync here: {}", SDL_GetError());
    }
    // Read before SamplesFor, whose automatic choice depends on this string.
    glRenderer_ = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const int samples = SamplesFor(options_.msaaSamples);
    Log::Info("Window {}x{} on '{}', GL {} ({}), {}x multisampling", start.width, start.height,
              SDL_GetCurrentVideoDriver(), reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              glRenderer_, samples);

    try {
        renderer_ = std::make_unique<Renderer>(Renderer::Options{options_.fontFile, samples});
    } catch (...) {
        SDL_GL_DeleteContext(glContext_);
        SDL_DestroyWindow(window_);
        SDL_Quit();
        throw;
    }
    renderer_->SetFrameSize(drawableSize());
    gamepad_ = std::make_unique<SdlGamepad>();
    // Haptics is handed a plain pointer to an object this class owns, so the destructor has to
    // withdraw it.
    Haptics::SetBackend(gamepad_.get());
    input_ = std::make_shared<SdlInputSource>();
    overlay_ = std::make_unique<DevOverlay>(window_, glContext_);
    SetWindowIcon(window_);
    SetFullscreen(options_.fullscreen);
    // Starting the clock last keeps the set-up time out of the first frame.
    lastCounter_ = SDL_GetPerformanceCounter();
}

SdlPlatform::~SdlPlatform() {
    // Withdraws the backend only if it is still this gamepad, so one installed since then stays in
    // place.
    if (Haptics::backend() == gamepad_.get()) {
        Haptics::SetBackend(nullptr);
    }
    // GL objects go while their context is still current.
    sound_.reset();
    overlay_.reset();
    renderer_.reset();
    // The controller and the audio device are both closed while SDL is still running, hence before
    // SDL_Quit.
    gamepad_.reset();
    SDL_GL_DeleteContext(glContext_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

// Keeps two times: after a stall of 2 seconds frameSeconds_ is 0.25, while realFrameSeconds_ stays
// 2 for the overlay. A positive fixed frame time replaces the measured one in frameSeconds_
// altogether.
void SdlPlatform::MeasureFrame() {
    const uint64_t now = SDL_GetPerformanceCounter();
    const double real = static_cast<double>(now - lastCounter_) /
                        static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    realFrameSeconds_ = static_cast<float>(real);
    frameSeconds_ = options_.fixedFrameSeconds > 0.0f
                        ? options_.fixedFrameSeconds
                        : std::clamp(realFrameSeconds_, 0.0f, kLongestFrame);
}

void SdlPlatform::BeginFrame(World& world) {
    MeasureFrame();
    world.System<RenderSystem>();
    ConnectInput(world);
    // After the input system, so that they see each step's keys.
    world.System<PauseKey>();
    world.System<ScriptedWindowKeys>().windowSource = installedSource_;
    ConnectSound(world);
    HandleEvents(world);
    // Read after the events, so a controller plugged in or pulled out this frame already counts.
    input_->SetStick(gamepad_->leftStick());
    // The events may have resized the window or switched full screen, so the size is asked for
    // again.
    renderer_->SetFrameSize(drawableSize());
}

void SdlPlatform::ConnectSound(World& world) {
    // Hidden or silent windows (tests, screenshots) make no sound, and neither do worlds
    // without sounds (the start-up error window); the device is tried once.
    auto* audio = world.FindSystem<AudioSystem>();
    if (options_.hidden || !options_.sound || soundTried_ || !audio || audio->empty()) {
        return;
    }
    // Set before the attempt, so a machine without sound does not try and log again every frame. A
    // world that has no sounds yet returns above without using up the try.
    soundTried_ = true;
    sound_ = SdlAudioDevice::Open(audio->ConnectOutput());
}

void SdlPlatform::ConnectInput(World& world) {
    auto& inputSystem = world.System<InputSystem>();
    // A source that somebody else installed is left alone; the window's goes in only where there
    // is none.
    if (!inputSystem.source()) {
        installedSource_ = &inputSystem.SetSource(std::make_unique<WeakInputSource>(input_));
    }
    // Nobody polls input_ while another source drives the world, so its queue would otherwise grow
    // without end.
    if (inputSystem.source() != installedSource_) {
        input_->DropPending();
    }
    const glm::ivec2 screen = gameScreenSize();
    inputSystem.SetScreenSize(screen.x, screen.y);
}

// Empties SDL's queue, offering each event to the overlay first; one that it claims goes no
// further. The sizes are read once, so all pointer events of a frame are converted at the same
// scale.
void SdlPlatform::HandleEvents(World& world) {
    const glm::ivec2 window = windowSize();
    // Pointer positions land in the game's screen pixels.
    const glm::ivec2 drawable = gameScreenSize();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (overlay_->Handle(event)) {
            continue;
        }
        switch (event.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    world.SendFocus(true);
                } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // Once focus is gone, the releases of held keys may go to another window, and
                    // the keys would stay down in the game.
                    input_->ReleaseAll();
                    world.SendFocus(false);
                    // Gaining focus again does not lift this pause in the branch above.
                    if (options_.pauseOnFocusLoss) {
                        world.SetPaused(true);
                    }
                } else if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                    quit_ = true;
                }
                break;
            case SDL_KEYDOWN:
                // Auto-repeat would flip the overlay or full screen back and forth while the key
                // is held. The input source still gets repeats, which change nothing there.
                if (event.key.repeat == 0) {
                    HandleKey(world, event.key.keysym.scancode);
                }
                input_->Handle(event, window, drawable);
                break;
            default:
                if (!gamepad_->Handle(event)) {
                    input_->Handle(event, window, drawable);
                }
                break;
        }
    }
}

void SdlPlatform::HandleKey(World& world, int scancode) {
    switch (scancode) {
        case SDL_SCANCODE_F11:
            ToggleFullscreen(world);
            break;
        case SDL_SCANCODE_F1:
            SetOverlayVisible(!overlay_->visible());
            break;
        default:
            break;
    }
}

// Requests and settings come first so that their effect shows in this frame. The overlay is drawn
// after Present so that it lies on top of the game's picture.
void SdlPlatform::EndFrame(World& world) {
    TakeWorldRequests(world);
    FollowSettings(world);
    renderer_->Present(drawableSize());
    overlay_->Draw(world, *renderer_, realFrameSeconds_, world.paused());
    SDL_GL_SwapWindow(window_);
}

void SdlPlatform::TakeWorldRequests(World& world) {
    auto& scripted = world.System<ScriptedWindowKeys>();
    // Presses are applied one by one, so two F1 presses within a frame cancel out and three leave
    // the overlay switched.
    for (; scripted.overlayPresses > 0; --scripted.overlayPresses) {
        SetOverlayVisible(!overlay_->visible());
    }
    for (; scripted.fullscreenPresses > 0; --scripted.fullscreenPresses) {
        ToggleFullscreen(world);
    }
    if (auto* buttons = world.FindSystem<DebugButtons>()) {
        // Set after the toggles above, so the flag matches what this frame shows.
        buttons->overlayVisible = overlay_->visible();
    }
    if (Application::pauseRequested) {
        // Cleared as it is taken; otherwise the world would be paused again every frame.
        Application::pauseRequested = false;
        world.SetPaused(true);
    }
}

void SdlPlatform::FollowSettings(World& world) {
    auto* store = world.FindSystem<SettingsStore>();
    if (!store) {
        return;
    }
    // The window opened with the settings of the start (or what the command line said
    // instead); from then on it follows what the player changes.
    const UserSettings& wanted = store->settings();
    // The first sight of the store only sets the baseline for later comparisons.
    if (!followed_) {
        followed_ = wanted;
        return;
    }
    // Compares with the settings last seen, not with the window's actual state, so only a new
    // change acts.
    if (wanted.fullscreen != followed_->fullscreen) {
        SetFullscreen(wanted.fullscreen);
    }
    if (wanted.msaaSamples != followed_->msaaSamples) {
        renderer_->SetMsaaSamples(SamplesFor(wanted.msaaSamples));
    }
    // Recorded even if the switch was refused, so a failing one is not tried again every frame.
    followed_ = wanted;
}

void SdlPlatform::ToggleFullscreen(World& world) {
    SetFullscreen(!fullscreen_);
    auto* store = world.FindSystem<SettingsStore>();
    if (!store) {
        return;
    }
    UserSettings now = store->settings();
    // Stores the state actually reached: if SDL refused the switch, fullscreen_ still has its old
    // value.
    now.fullscreen = fullscreen_;
    store->Change(world, now);
    if (followed_) {
        // Marks the change as already seen, so FollowSettings does not act on it again.
        followed_->fullscreen = fullscreen_;
    }
}

// SamplesFor takes values from both the options and the settings but tests against one constant,
// so the two must be equal.
static_assert(SdlPlatformOptions::kSamplesFromRenderer == UserSettings::kAutoSamples,
              "the settings' automatic multisampling is the renderer's choice");

// An explicit choice passes through unchanged. For the automatic one, getenv gives null when the
// variable is not set, and that is handed on as it is.
int SdlPlatform::SamplesFor(int choice) const {
    return choice != SdlPlatformOptions::kSamplesFromRenderer
               ? choice
               : ChooseMsaaSamples(glRenderer_, std::getenv(kMsaaVariable));
}

void SdlPlatform::SetFullscreen(bool fullscreen) {
    if (fullscreen == fullscreen_) {
        return;
    }
    if (fullscreen) {
        // Must be read before the switch, while fullscreen_ is still false, so that placement asks
        // the live window and does not return an older remembered one.
        windowed_ = placement();
    }
    // The desktop variant keeps the display's current resolution. The fields change only after SDL
    // has agreed, so a refusal leaves them true to the window.
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warn("Cannot switch full screen: {}", SDL_GetError());
        return;
    }
    fullscreen_ = fullscreen;
    // Without a window manager nobody gives the window its old size back.
    if (!fullscreen && windowed_) {
        SDL_SetWindowSize(window_, windowed_->width, windowed_->height);
        SDL_SetWindowPosition(window_, windowed_->x, windowed_->y);
    }
    const glm::ivec2 drawable = drawableSize();
    Log::Info("Full screen {}: {}x{} pixels", fullscreen ? "on" : "off", drawable.x, drawable.y);
}

// In full screen this gives the windowed placement to return to: a 1280x720 window switched to
// full screen still reports 1280x720.
WindowPlacement SdlPlatform::placement() const {
    if (fullscreen_ && windowed_) {
        return *windowed_;
    }
    WindowPlacement now;
    SDL_GetWindowPosition(window_, &now.x, &now.y);
    SDL_GetWindowSize(window_, &now.width, &now.height);
    return now;
}

bool SdlPlatform::overlayVisible() const {
    return overlay_->visible();
}

void SdlPlatform::SetOverlayVisible(bool visible) {
    overlay_->SetVisible(visible);
    // The overlay may claim the release of a key or button that is held as it opens, so everything
    // is let go now.
    if (visible) {
        input_->ReleaseAll();
    }
}

void SdlPlatform::Rumble(float strength, int durationMs) {
    // Pulse casts the duration to unsigned, where a negative one would turn into a very long
    // rumble.
    if (durationMs > 0) {
        gamepad_->Pulse(strength, durationMs);
    }
}

// The size in the coordinates SDL uses for mouse events, which on a high-DPI display can be
// smaller than drawableSize.
glm::ivec2 SdlPlatform::windowSize() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 SdlPlatform::gameScreenSize() const {
    const glm::ivec2 fixed = options_.gameScreen;
    // A fixed game screen counts only when both sides are positive; otherwise the game's screen
    // follows the window's framebuffer.
    return fixed.x > 0 && fixed.y > 0 ? fixed : drawableSize();
}

// The size in real pixels: at a display scale of 2, an 800x600 window gives 1600x1200.
glm::ivec2 SdlPlatform::drawableSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

}  // namespace engine
