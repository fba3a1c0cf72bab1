#pragma once
// What every fuzz target shares: the game's run-time types registered once, a quiet log (the
// readers report every problem, which would flood the fuzzer's output), the input as text, and
// a scratch directory of its own in a temporary place.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/AppTypes.h"
#include "engine/content/ContentError.h"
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

// LLVMFuzzerInitialize of the targets that read content: quiet, with the game's types.
inline int InitializeForContent() {
  Quiet();
  GameTypes();
  return 0;
}

inline std::string Text(const uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// The input as a content document, through the reading path every JSON document takes; none
// when it is not one (reported to the quiet log).
inline std::optional<engine::Json> Document(const uint8_t* data, std::size_t size) {
  return engine::ParseJsonText(Text(data, size), "fuzz.json");
}

// The source tree, where the real content the documents refer to lives.
inline std::filesystem::path SourceDir() { return VORLAT_SOURCE_DIR; }

// A directory of this process's own, made on first use: in memory
// (/dev/shm) where there is one, as the saves' flushes to a disk would slow each run a hundredfold,
// else under the system's temporary directory.
inline const std::filesystem::path& ScratchDir() {
  static const std::filesystem::path dir = [] {
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    // The fuzzer ends its process without running exit handlers: directories of processes that
    // are gone are removed here instead.
    const std::string prefix = "vorlat-fuzz-";
    for (std::filesystem::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (name.rfind(prefix, 0) != 0) continue;
      const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
      if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
        std::error_code ignored;
        std::filesystem::remove_all(it->path(), ignored);
      }
    }
    std::filesystem::path d = base / (prefix + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  return dir;
}

}  // namespace fuzz
