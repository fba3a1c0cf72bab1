/*
 * Reads a data asset document into an object the caller has already made. Problems with the
 * document as a whole are returned as text and stop the read, while problems with single keys or
 * fields are only reported and reading goes on.
 */
#include "engine/assets/DataAssetLoader.h"

#include <filesystem>

#include "engine/content/ContentError.h"
#include "engine/content/JsonFields.h"

namespace engine {

std::optional<std::string> ReadDataAssetFile(AssetCache& cache, const AssetRequest& request,
                                             const std::string& typeName, Reflected& asset) {
  std::error_code ec;
  // With `ec` a file system error gives false instead of an exception, so it too ends as "no such
  // file".
  if (!std::filesystem::is_regular_file(request.file, ec)) return "no such file";
  const std::optional<Json> doc = ReadJsonFile(request.file);  // reports syntax errors with their line
  if (!doc) return "not a readable JSON file";
  if (!doc->is_object()) return "a data asset is an object with \"type\" and \"fields\"";
  const auto type = doc->find("type");
  if (type == doc->end() || !type->is_string()) return "a data asset names its type";
  if (type->get<std::string>() != typeName) return "a data asset of type '" + type->get<std::string>() + "'";

  const std::string file = request.file.string();
  for (auto it = doc->begin(); it != doc->end(); ++it) {
    if (it.key() == "type") continue;
    if (it.key() != "fields") {
      ReportContentError(file, it.key(), "unknown key");
      continue;
    }
    if (!it->is_object()) {
      ReportContentError(file, "fields", "expected an object");
      continue;
    }
    // References inside name this file when they fail.
    AssetFileScope scope(cache, file);
    JsonFieldReader reader;
    // Starting at "fields" makes the reported paths begin there, as they do in the document.
    const JsonReadResult r = reader.Read(*it, asset, "fields");
    for (const JsonFieldIssue& e : r.errors) ReportContentError(file, e.path, e.message);
    for (const std::string& u : r.unknownKeys) ReportContentError(file, u, "unknown field");
  }
  // No problem is returned even if fields were reported above, so the asset is still used, with
  // defaults where values did not fit.
  return std::nullopt;
}

}  // namespace engine
