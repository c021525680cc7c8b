// Plain file operations for the data folders: errors come back as std::error_code (disk full, access
// denied... stay distinguishable), never as exceptions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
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
  // Every entry directly in the folder whose name matches, whatever it is (files, folders, links).
  static ListFilesResult ListEntries(const std::filesystem::path& folder, std::string_view pattern);

  static ReadTextResult ReadText(const std::filesystem::path& file);
  static ReadBytesResult ReadBytes(const std::filesystem::path& file);
  // A file larger than maxBytes is refused with std::errc::file_too_large before anything is read.
  static ReadBytesResult ReadBytes(const std::filesystem::path& file, std::size_t maxBytes);

  // Writes a temporary file beside the target, flushes it to disk and renames it over the target, so
  // a crash leaves either the old content or the new, never a mix.
  static std::error_code WriteAtomically(const std::filesystem::path& file, std::string_view data);
  // The same through a temporary file of a given name in the target's folder. The temporary file is
  // locked from opening to rename: a second writer fails (std::errc::resource_unavailable_try_again)
  // instead of interleaving. A failed write leaves the temporary file for the next write to reuse.
  static std::error_code WriteAtomically(const std::filesystem::path& file, const std::filesystem::path& temporary,
                                         std::span<const std::uint8_t> data);

  // Deleting a file that is not there is success.
  static std::error_code Delete(const std::filesystem::path& file);

  // Replaces an existing target.
  static std::error_code Move(const std::filesystem::path& from, const std::filesystem::path& to);
  // Move, then flushes the target's folder so that the rename survives a power loss.
  static std::error_code MoveDurably(const std::filesystem::path& from, const std::filesystem::path& to);
};

}  // namespace engine
