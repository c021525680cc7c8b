// An in-memory file tree for the save code's tests. Any operation can be failed with a chosen error,
// and a simulated crash can stop the program before any single step that changes a file, leaving
// exactly what a killed process would leave behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "src/storage/storage_files/storage_files.h"

namespace isle::testing {

// Thrown at the crash step. Not a std::exception, so no handler in the code under test catches it
// and nothing after the step runs.
struct SimulatedCrash {};

class MemoryStorageFiles final : public IStorageFiles {
 public:
  enum class Operation { CreateDirectories, ListFiles, ReadBytes, WriteAtomically, MoveDurably, Delete };
  using Bytes = std::vector<std::uint8_t>;

  // Returns an error to make the operation fail without effect; called with the path it works on
  // (for WriteAtomically the target).
  std::function<std::error_code(Operation, const std::filesystem::path&)> Fault;
  // The index of the step that does not happen. A write is four steps (the temporary file created
  // empty, half written, fully written, renamed); a move, a delete and a folder creation one each.
  std::optional<std::size_t> CrashAtStep;

  std::size_t Steps() const { return _steps; }
  void ResetSteps() { _steps = 0; }

  void Put(const std::filesystem::path& file, Bytes bytes);
  void Put(const std::filesystem::path& file, std::string_view text);
  std::optional<Bytes> Get(const std::filesystem::path& file) const;
  bool Exists(const std::filesystem::path& file) const { return Get(file).has_value(); }
  // Names of the files directly in the folder, sorted.
  std::vector<std::string> Names(const std::filesystem::path& folder) const;

  std::error_code CreateDirectories(const std::filesystem::path& folder) override;
  engine::ListFilesResult ListFiles(const std::filesystem::path& folder, std::string_view pattern) override;
  engine::ReadBytesResult ReadBytes(const std::filesystem::path& file, std::size_t maxBytes) override;
  std::error_code WriteAtomically(const std::filesystem::path& file, const std::filesystem::path& temporary,
                                  std::span<const std::uint8_t> data) override;
  std::error_code MoveDurably(const std::filesystem::path& from, const std::filesystem::path& to) override;
  std::error_code Delete(const std::filesystem::path& file) override;

 private:
  static std::string Key(const std::filesystem::path& path);
  std::error_code Check(Operation operation, const std::filesystem::path& path) const;
  bool FolderExists(const std::filesystem::path& folder) const;
  void Step();

  std::map<std::string, Bytes> _files;
  std::set<std::string> _folders;
  std::size_t _steps = 0;
};

}  // namespace isle::testing
