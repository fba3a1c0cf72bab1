#include "engine/prefs/PreferencesStore.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"

namespace engine {

PreferencesStore::PreferencesStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

PreferencesStore::~PreferencesStore() {
  if (dirty_) Save();
}

PreferencesStore* PreferencesStore::Current() {
  World* w = World::Current();
  return w != nullptr ? w->GetSystem<PreferencesStore>() : nullptr;
}

void PreferencesStore::Load() {
  if (file_.empty()) return;
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  std::ifstream in(file_, std::ios::binary);
  if (!in) {
    Log::Error("preferences " + file_.string() + " cannot be read; starting empty");
    return;
  }
  std::ostringstream text;
  text << in.rdbuf();
  in.close();
  nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (doc.is_discarded()) return MoveAside("it is not JSON");
  if (!doc.is_object()) return MoveAside("it is not a JSON object");
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (!it->is_string()) {
      values_.clear();
      return MoveAside("the value of '" + it.key() + "' is not a string");
    }
    values_.emplace(it.key(), it->get<std::string>());
  }
}

void PreferencesStore::MoveAside(const std::string& why) {
  // NAME.corrupt-YYYYMMDDTHHMMSSZ, with a counter when that name is taken: never overwrite.
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof(stamp), "%Y%m%dT%H%M%SZ", &utc);
  std::filesystem::path aside = file_;
  aside += std::string(".corrupt-") + stamp;
  std::error_code ec;
  for (int n = 1; std::filesystem::exists(aside, ec) || std::filesystem::is_symlink(aside, ec); ++n) {
    aside = file_;
    aside += std::string(".corrupt-") + stamp + "-" + std::to_string(n);
  }
  std::filesystem::rename(file_, aside, ec);
  if (ec) {
    Log::Error("preferences " + file_.string() + " cannot be read (" + why + ") nor moved aside: " + ec.message() +
               "; starting empty");
    return;
  }
  movedAside_ = aside;
  Log::Error("preferences " + file_.string() + " cannot be read (" + why + "); kept as " + aside.string() +
             ", starting empty");
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  return it != values_.end() ? it->second : std::string(defaultValue);
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::string(value));
  } else if (it->second != value) {
    it->second = std::string(value);
  } else {
    return;
  }
  dirty_ = true;
}

bool PreferencesStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PreferencesStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void PreferencesStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

bool PreferencesStore::Save() {
  if (file_.empty()) {
    Log::Error("preferences not saved: there is no data directory");
    return false;
  }
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  for (const auto& [k, v] : values_) doc[k] = v;
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  std::string error;
  // Text that is not UTF-8 is written with replacement characters rather than failing the save.
  const std::string text = doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  if (!ReplaceFileAtomically(file_, text, &error, beforeReplace_)) {
    Log::Error("preferences not saved: " + error);
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace engine
