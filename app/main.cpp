// The `vorlat` executable: parses the command line and runs the game's frame loop.
#include <iostream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "engine/core/World.h"

namespace {

int RunHeadless(const AppOptions& o) {
  engine::World world;
  world.SetFrameDelta(1.0f / o.frameRate);
  for (int frame = 0; o.frames < 0 || frame < o.frames; ++frame) {
    world.Step();
    if (world.QuitRequested()) break;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const AppOptionsResult parsed = ParseAppOptions(args);
  if (parsed.helpRequested) {
    PrintUsage(std::cout);
    return 0;
  }
  if (!parsed.options) {
    std::cerr << "vorlat: " << parsed.error << "\n";
    PrintUsage(std::cerr);
    return 2;
  }
  const AppOptions& o = *parsed.options;
  if (!o.headless) {
    std::cerr << "vorlat: this build has no window yet; run it with --headless\n";
    return 1;
  }
  return RunHeadless(o);
}
