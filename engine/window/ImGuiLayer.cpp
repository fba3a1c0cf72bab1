#include "engine/window/ImGuiLayer.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <filesystem>

#include "engine/window/AtlasFont.h"
#include "engine/window/GameWindow.h"

namespace engine {

ImGuiLayer::ImGuiLayer(GameWindow& window) {
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // GUI windows are placed by the game, nothing to remember
  std::error_code ec;
  if (std::filesystem::exists(AtlasFont::kDefaultFile, ec)) io.Fonts->AddFontFromFileTTF(AtlasFont::kDefaultFile, 16.0f);
  ImGui_ImplSDL2_InitForOpenGL(window.Handle(), window.GlContext());
  ImGui_ImplOpenGL3_Init("#version 330 core");
  window.AddListener([](const SDL_Event& e) { ImGui_ImplSDL2_ProcessEvent(&e); });
}

ImGuiLayer::~ImGuiLayer() {
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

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
