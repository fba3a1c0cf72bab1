#pragma once
// What every fuzz target shares: the game's run-time types registered once, a quiet log (the
// readers report every problem, which would flood the fuzzer's output), the input as text, and
// a scratch directory of its own under the system's temporary directory.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

#include "app/AppTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"

namespace fuzz {

// Once per fuzzing process, from LLVMFuzzerInitialize.
inline void Quiet() { engine::Log::SetEchoToStderr(false); }

inline engine::TypeRegistry& GameTypes() {
  static engine::TypeRegistry* types = [] {
    auto* t = &engine::TypeRegistry::Global();
    RegisterAppTypes(*t);
    return t;
  }();
  return *types;
}

inline std::string Text(const uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// The source tree, where the real content the documents refer to lives.
inline std::filesystem::path SourceDir() { return VORLAT_SOURCE_DIR; }

// A directory of this process's own under the system's temporary directory, made on first use
// and removed at exit.
inline const std::filesystem::path& ScratchDir() {
  static const std::filesystem::path dir = [] {
    std::filesystem::path d = std::filesystem::temp_directory_path() / ("vorlat-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(ScratchDir(), ec);
    });
    return d;
  }();
  return dir;
}

}  // namespace fuzz
