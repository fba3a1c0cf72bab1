// The command line: the bytes as arguments split at NUL bytes.
#include <sstream>
#include <vector>

#include "app/AppOptions.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::vector<std::string> args;
  std::string current;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\0') {
      args.push_back(std::move(current));
      current.clear();
    } else {
      current.push_back(static_cast<char>(data[i]));
    }
  }
  if (size > 0) args.push_back(std::move(current));
  const AppOptionsResult r = ParseAppOptions(args);
  // Either options, help, or a reason.
  if (!r.options && !r.helpRequested && r.error.empty()) __builtin_trap();
  if (r.options && (r.options->screenWidth > 16384 || r.options->screenHeight > 16384)) __builtin_trap();
  if (r.helpRequested) {
    std::ostringstream usage;
    PrintUsage(usage);
  }
  return 0;
}
