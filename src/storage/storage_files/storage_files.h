// The file operations of the save code behind one interface, so that tests can fail any single step
// with a chosen error or cut a save off in the middle, as a killed process would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/file_system.h"

namespace isle {

class IStorageFiles {
 public:
  virtual ~IStorageFiles() = default;

  // An existing folder is success.
  virtual std::error_code CreateDirectories(const std::filesystem::path& folder) = 0;
  // Names of the regular files directly in the folder that match a shell pattern; a missing folder
  // reports std::errc::no_such_file_or_directory.
  virtual engine::ListFilesResult ListFiles(const std::filesystem::path& folder, std::string_view pattern) = 0;
  // Every matching entry, folders and other non-files included.
  virtual engine::ListFilesResult ListEntries(const std::filesystem::path& folder, std::string_view pattern) {
    return ListFiles(folder, pattern);
  }
  // A missing file reports std::errc::no_such_file_or_directory, a larger one std::errc::file_too_large.
  virtual engine::ReadBytesResult ReadBytes(const std::filesystem::path& file, std::size_t maxBytes) = 0;
  // Writes the temporary file, flushes it, renames it over the target in one step and flushes the
  // folder: the target is never missing and never half written.
  virtual std::error_code WriteAtomically(const std::filesystem::path& file, const std::filesystem::path& temporary,
                                          std::span<const std::uint8_t> data) = 0;
  // Renames over an existing target and flushes the folder.
  virtual std::error_code MoveDurably(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Deleting a file that is not there is success.
  virtual std::error_code Delete(const std::filesystem::path& file) = 0;

  // The device's files; lives as long as the program.
  static IStorageFiles& Disk();
};

// Why a load or save failed. The code is the file system's error, empty when the failure lies in
// the data (a tree that cannot be written, bytes that are not a save tree).
struct StorageFailure {
  std::error_code code;
  std::string message;
};

// Told apart by error code, never by message text, which depends on the platform and its language.
bool MeansDiskFull(std::error_code code);
bool MeansAccessDenied(std::error_code code);

// "message (error text)" for a file system error, the message alone for any other.
StorageFailure FileFailure(std::string message, std::error_code code);

}  // namespace isle
