/*
 * Loads a regular and a bold face into an ImGui atlas over one shared glyph range list and merges
 * a wide font into each for characters they lack. AddTo builds the list first, since AddFace hands
 * its pointer to the atlas.
 */
#include "engine/window/GuiFonts.h"

#include <imgui_freetype.h>

#include <filesystem>

#include "engine/window/AtlasFont.h"

namespace engine {

namespace {

bool Installed(const char* file) {
  std::error_code ec;
  return std::filesystem::exists(file, ec);
}

}  // namespace

ImFont* GuiFonts::AddFace(ImFontAtlas& atlas, const char* file, bool thickenMerged) {
  if (!Installed(file)) return nullptr;
  ImFont* font = atlas.AddFontFromFileTTF(file, kSize, nullptr, ranges_.Data);
  if (font == nullptr || !Installed(AtlasFont::kWideFile)) return font;
  ImFontConfig merged;
  // Merging goes into the font added last, so this has to follow the base face directly.
  merged.MergeMode = true;
  if (thickenMerged) merged.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_Bold;
  atlas.AddFontFromFileTTF(AtlasFont::kWideFile, kSize, &merged, ranges_.Data);
  return font;
}

void GuiFonts::AddTo(ImFontAtlas& atlas) {
  atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
  ImFontGlyphRangesBuilder builder;
  builder.AddRanges(atlas.GetGlyphRangesChineseSimplifiedCommon());
  // Inclusive first and last pairs, ended by 0; 0x20AC stands twice to make a range of one
  // character.
  static const ImWchar kMore[] = {0x2000, 0x206F, 0x2190, 0x21FF, 0x2605, 0x2606, 0x20AC, 0x20AC, 0};
  builder.AddRanges(kMore);
  // The game's own texts, should the common set ever leave one out.
  builder.AddText("×米");
  // BuildRanges appends, and the closing 0 of an earlier list would cut the new one off.
  ranges_.clear();
  builder.BuildRanges(&ranges_);
  regular_ = AddFace(atlas, AtlasFont::kDefaultFile, false);
  bold_ = AddFace(atlas, AtlasFont::kBoldFile, true);
}

}  // namespace engine
