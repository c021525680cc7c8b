// Plain file operations for the data folders: errors come back as std::error_code (disk full, access
// denied... stay distinguishable), never as exceptions.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

struct ReadTextResult {
  std::string text;
  std::error_code error;
};

struct ReadBytesResult {
  std::vector<std::uint8_t> bytes;
  std::error_code error;
};

struct ListFilesResult {
  std::vector<std::string> names;  // file names only, sorted
  std::error_code error;
};

class FileSystem {
 public:
  // Creates the folder and any missing parents; an existing folder is success.
  static std::error_code CreateDirectories(const std::filesystem::path& folder);

  // Regular files directly in the folder whose names match a shell pattern ("Data*").
  // A missing folder reports std::errc::no_such_file_or_directory.
  static ListFilesResult ListFiles(const std::filesystem::path& folder, std::string_view pattern);

  static ReadTextResult ReadText(const std::filesystem::path& file);
  static ReadBytesResult ReadBytes(const std::filesystem::path& file);

  // Writes a temporary file beside the target, flushes it to disk and renames it over the target, so
  // a crash leaves either the old content or the new, never a mix.
  static std::error_code WriteAtomically(const std::filesystem::path& file, std::string_view data);

  // Deleting a file that is not there is success.
  static std::error_code Delete(const std::filesystem::path& file);

  // Replaces an existing target.
  static std::error_code Move(const std::filesystem::path& from, const std::filesystem::path& to);
};

}  // namespace engine
