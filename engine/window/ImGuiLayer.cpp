/*
 * Owns the ImGui context and its SDL2 and OpenGL3 backends, and wraps each frame in BeginFrame and
 * Render. The context comes first, because fonts and backends attach to it; GUI calls belong
 * between the two frame methods.
 */
#include "engine/window/ImGuiLayer.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/window/GameWindow.h"
#include "engine/window/GuiFonts.h"

namespace engine {

ImGuiLayer::ImGuiLayer(GameWindow& window) : fonts_(std::make_unique<GuiFonts>()) {
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // GUI windows are placed by the game, nothing to remember
  fonts_->AddTo(*io.Fonts);
  ImGui_ImplSDL2_InitForOpenGL(window.Handle(), window.GlContext());
  ImGui_ImplOpenGL3_Init("#version 330 core");
  window.AddListener([](const SDL_Event& e) { ImGui_ImplSDL2_ProcessEvent(&e); });
}

ImGuiLayer::~ImGuiLayer() {
  // Backends go before the context that holds their data. fonts_ is a member and is destroyed
  // after this body, so its glyph ranges outlast the atlas.
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

ImFont* ImGuiLayer::BoldFont() const { return fonts_->Bold(); }

void ImGuiLayer::BeginFrame() {
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
}

void ImGuiLayer::Render() {
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
