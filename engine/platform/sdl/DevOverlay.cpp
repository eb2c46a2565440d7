/*
 * Feeds SDL events to Dear ImGui and draws a window of statistics and buttons over the finished
 * frame. The constructor sets up the ImGui context that Handle and Draw work in, and visible_
 * decides whether events are claimed and anything is drawn. A clicked button is passed to the
 * DebugButtons system in the middle of Draw.
 */
#include "engine/platform/sdl/DevOverlay.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/debug/DebugButtons.h"
#include "engine/render/Renderer.h"

namespace engine {

DevOverlay::DevOverlay(SDL_Window* window, void* glContext) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // nothing written next to the program
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

// Undoes the constructor in reverse. The OpenGL backend deletes GL objects, so the GL context must
// still be current here.
DevOverlay::~DevOverlay() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DevOverlay::Handle(const SDL_Event& event) {
    // ImGui gets events even while hidden, so its record of held keys and buttons is up to date
    // when the overlay opens.
    ImGui_ImplSDL2_ProcessEvent(&event);
    if (!visible_) {
        return false;
    }
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            return io.WantCaptureKeyboard;
        default:
            return false;
    }
}

void DevOverlay::Draw(World& world, const Renderer& renderer, float frameSeconds, bool paused) {
    // A running average, updated while hidden too: each frame closes a tenth of the gap, so one 26
    // ms frame after a steady 16 ms shows as 17 ms.
    smoothedFrame_ += (frameSeconds - smoothedFrame_) * 0.1f;
    if (!visible_) {
        return;
    }
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.8f);
    if (ImGui::Begin("Developer", &visible_, ImGuiWindowFlags_AlwaysAutoResize)) {
        ImGui::Text("Frame %.2f ms (%.0f fps)%s", smoothedFrame_ * 1000.0f,
                    smoothedFrame_ > 0.0f ? 1.0f / smoothedFrame_ : 0.0f, paused ? "  PAUSED" : "");
        ImGui::Text("Objects %zu", world.objectCount());
        ImGui::Text("Meshes %d, draw calls %d, drawing %.2f ms", renderer.stats().meshInstances,
                    renderer.stats().drawCalls, renderer.stats().cpuMilliseconds);
        ImGui::Text("Scene %s", world.scenes().activeScene().name().c_str());
        if (auto* buttons = world.FindSystem<DebugButtons>();
            buttons && !buttons->buttons().empty()) {
            ImGui::Separator();
            for (const DebugButtons::Button& b : buttons->buttons()) {
                // The id keeps two buttons with the same label apart for ImGui.
                ImGui::PushID(static_cast<int>(b.id));
                if (ImGui::Button(b.label.c_str())) {
                    buttons->Press(b.id);
                }
                ImGui::PopID();
            }
        }
    }
    // Must be called whatever Begin returned, so it stands outside the if.
    ImGui::End();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
