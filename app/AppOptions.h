#pragma once
// The command line of the `vorlat` executable.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct AppOptions {
  bool headless = false;
  int frames = -1;          // frames to run headless; -1 runs until a quit request
  float frameRate = 60.0f;  // rate of the fixed clock: the fixed frame delta is its inverse
  bool fixedClock = false;  // a window steps the fixed clock rather than real time
  std::optional<std::string> contentDir;  // content root; else the installed or source content/
  std::optional<std::string> scene;       // first scene by name or build index; else build index 0
  std::optional<std::string> dataDir;     // user data; else $VORLAT_DATA_DIR and the XDG places
  bool trace = false;                     // one line on standard error per scene activation and quit
  std::optional<std::string> scriptFile;  // headless: scripted input, one timed action per line
  int screenWidth = 1280;                 // headless screen size in pixels
  int screenHeight = 720;
  int windowWidth = 1280;                 // window size in pixels
  int windowHeight = 720;
  bool fullscreen = false;
  struct Screenshot {
    float seconds = 0.0f;  // of unscaled time
    std::string file;
  };
  std::vector<Screenshot> screenshots;  // PNGs to write, in a window or headless
};

struct AppOptionsResult {
  std::optional<AppOptions> options;  // empty when the command line is wrong
  std::string error;                  // what was wrong
  bool helpRequested = false;
};

AppOptionsResult ParseAppOptions(const std::vector<std::string>& args);
void PrintUsage(std::ostream& out);
