/*
 * Checks which source decides the data directory: the command line, then VORLAT_DATA_DIR, then
 * XDG_DATA_HOME, then HOME. Each case sets the three variables through scoped guards, resolves,
 * and compares the path.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/platform/DataDirectory.h"

namespace {

// Sets the variables for one case and puts the old values back afterwards.
class EnvScope {
 public:
  EnvScope(const char* name, const char* value) : name_(name) {
    // Copied at once, since the setenv below may invalidate the pointer getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvScope() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Not copied, so the name must outlive the scope; the callers pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataDirectory, ChoosesInOrderOfPrecedence) {
  struct Case {
    const char* commandLine;
    const char* vorlat;
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // A null means unset, and an empty value is passed over in the same way. The first two sources
  // are used as they are, the XDG one gets "vorlat" appended, and a relative XDG path is ignored
  // in favour of HOME.
  const Case cases[] = {
      {"/cli", "/env", "/xdg", "/home/u", "/cli"},
      {nullptr, "/env", "/xdg", "/home/u", "/env"},
      {"", "", "/xdg", "/home/u", "/xdg/vorlat"},
      {nullptr, nullptr, "relative/xdg", "/home/u", "/home/u/.local/share/vorlat"},
      {nullptr, nullptr, nullptr, "/home/u", "/home/u/.local/share/vorlat"},
      {nullptr, nullptr, nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    EnvScope v("VORLAT_DATA_DIR", c.vorlat);
    EnvScope x("XDG_DATA_HOME", c.xdg);
    EnvScope h("HOME", c.home);
    const std::optional<std::string> cli = c.commandLine ? std::optional<std::string>(c.commandLine) : std::nullopt;
    EXPECT_EQ(engine::ResolveDataDirectory(cli).string(), c.expected);
  }
}

}  // namespace
