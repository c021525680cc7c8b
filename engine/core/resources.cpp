/*
 * Loads read-only data files by a path relative to one root folder. Both loaders go through
 * FullPath, which refuses paths that are absolute or climb upwards, then read the file and let
 * Check log a failure. Callers get nullopt in either case, with the reason in the log.
 */
#include "engine/core/resources.h"

#include <cstdlib>
#include <mutex>

#include "engine/core/file_system.h"
#include "engine/core/log.h"

#ifndef ISLE_DATA_DIR
#define ISLE_DATA_DIR "data"
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {

struct ResourcesState {
  std::mutex mutex;
  fs::path root;
};

ResourcesState& State() {
  static ResourcesState state;
  return state;
}

// Judges the path by its parts without looking at the disk. "a..b" passes, while "ui/../x" is
// refused even though it would end up inside.
bool StaysInside(std::string_view path) {
  if (path.empty() || path.find('\0') != std::string_view::npos) return false;
  fs::path relative(path);
  if (relative.has_root_path()) return false;
  for (const fs::path& part : relative) {
    if (part == "..") return false;
  }
  return true;
}

// Reports a failed read the same way for text and bytes.
bool Check(const std::error_code& error, std::string_view path, const fs::path& file) {
  if (!error) return true;
  if (error == std::errc::no_such_file_or_directory) {
    Log::ErrorFormat("Resource '{0}' not found (looked for '{1}').", path, file.string());
  } else {
    Log::ErrorFormat("Resource '{0}' could not be read from '{1}': {2}", path, file.string(), error.message());
  }
  return false;
}

}  // namespace

fs::path Resources::root() {
  {
    std::lock_guard lock(State().mutex);
    if (!State().root.empty()) return State().root;
  }
  // Used only while no root is set: the environment comes first, then the compiled-in folder. An
  // empty variable counts as unset.
  if (const char* folder = std::getenv("ISLE_DATA_DIR"); folder != nullptr && folder[0] != '\0') return folder;
  return ISLE_DATA_DIR;
}

// An empty path brings back the defaults of root().
void Resources::SetRoot(fs::path root) {
  std::lock_guard lock(State().mutex);
  State().root = std::move(root);
}

std::optional<fs::path> Resources::FullPath(std::string_view path) {
  if (!StaysInside(path)) {
    Log::ErrorFormat("Refused resource path '{0}': it must be relative to the data folder and stay inside it.",
                     path);
    return std::nullopt;
  }
  return root() / fs::path(path);
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  std::optional<fs::path> file = FullPath(path);
  if (!file) return std::nullopt;
  ReadTextResult result = FileSystem::ReadText(*file);
  if (!Check(result.error, path, *file)) return std::nullopt;
  // Drops a UTF-8 byte order mark, which a parser would otherwise meet as the first characters.
  if (result.text.starts_with("\xEF\xBB\xBF")) result.text.erase(0, 3);
  // A member of a local is not moved on return by itself; without the move the text would be
  // copied.
  return std::move(result.text);
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path) {
  std::optional<fs::path> file = FullPath(path);
  if (!file) return std::nullopt;
  ReadBytesResult result = FileSystem::ReadBytes(*file);
  if (!Check(result.error, path, *file)) return std::nullopt;
  return std::move(result.bytes);
}

}  // namespace engine
