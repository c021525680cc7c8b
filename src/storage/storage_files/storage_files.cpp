/*
 * Carries out the save code's file operations on the real disk by forwarding them to
 * engine::FileSystem, and sorts the error codes that come back. Errors pass through unchanged, so
 * callers can test them with the Means functions or wrap them with FileFailure.
 */
#include "src/storage/storage_files/storage_files.h"

#include <cerrno>

namespace isle {

namespace {

class DiskStorageFiles final : public IStorageFiles {
 public:
  std::error_code CreateDirectories(const std::filesystem::path& folder) override {
    return engine::FileSystem::CreateDirectories(folder);
  }
  engine::ListFilesResult ListFiles(const std::filesystem::path& folder, std::string_view pattern) override {
    return engine::FileSystem::ListFiles(folder, pattern);
  }
  // Overridden because the base version falls back to ListFiles, which would leave out folders and
  // other non-files.
  engine::ListFilesResult ListEntries(const std::filesystem::path& folder, std::string_view pattern) override {
    return engine::FileSystem::ListEntries(folder, pattern);
  }
  engine::ReadBytesResult ReadBytes(const std::filesystem::path& file, std::size_t maxBytes) override {
    return engine::FileSystem::ReadBytes(file, maxBytes);
  }
  std::error_code WriteAtomically(const std::filesystem::path& file, const std::filesystem::path& temporary,
                                  std::span<const std::uint8_t> data) override {
    return engine::FileSystem::WriteAtomically(file, temporary, data);
  }
  std::error_code MoveDurably(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return engine::FileSystem::MoveDurably(from, to);
  }
  std::error_code Delete(const std::filesystem::path& file) override { return engine::FileSystem::Delete(file); }
};

// Comparing with a generic condition lets the code's own category map a platform error to its
// errno meaning; comparing raw numbers would miss a Windows code for a full disk.
bool Is(std::error_code code, int value) { return code == std::error_condition(value, std::generic_category()); }

}  // namespace

// Built on the first call and shared by all callers; it holds no state.
IStorageFiles& IStorageFiles::Disk() {
  static DiskStorageFiles disk;
  return disk;
}

// A used-up quota counts as a full disk too.
bool MeansDiskFull(std::error_code code) { return Is(code, ENOSPC) || Is(code, EDQUOT); }

bool MeansAccessDenied(std::error_code code) { return Is(code, EACCES) || Is(code, EPERM); }

StorageFailure FileFailure(std::string message, std::error_code code) {
  if (code) {
    message += " (";
    message += code.message();
    message += ")";
  }
  return {code, std::move(message)};
}

}  // namespace isle
