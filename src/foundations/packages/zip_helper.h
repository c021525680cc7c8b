// ZIP archives with deflate, written to a file or read from bytes in memory (the downloadable
// language packs). Entry names that could leave the folder an archive is unpacked into are refused
// both when writing and when reading.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace isle {

class ZipError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A damaged archive, an entry that does not read back whole, or a missing entry.
class ZipInvalidDataError : public ZipError {
 public:
  using ZipError::ZipError;
};

struct ZipEntry {
  std::string FullName;
  std::uint64_t Length = 0;  // uncompressed
};

class ZipEntryStream;

class ZipHelper {
 public:
  // Creates the file's folder when needed and truncates an existing file.
  static ZipHelper CreateNew(const std::filesystem::path& path);
  // Throws ZipInvalidDataError for a damaged archive or an unsafe entry name.
  static ZipHelper Read(std::vector<std::uint8_t> bytes);

  ZipHelper(ZipHelper&&) noexcept;
  ZipHelper& operator=(ZipHelper&&) noexcept;
  ~ZipHelper();  // disposes; a failure to finish the archive is logged

  // In create mode, the entries added so far.
  const std::vector<ZipEntry>& Entries() const;

  // Create mode. Names must be relative paths without ".." parts (std::invalid_argument otherwise).
  void AddFile(std::string_view entryName, const std::filesystem::path& file);
  void Add(std::string_view entryName, std::string_view text);
  void Add(std::string_view entryName, std::span<const std::uint8_t> bytes);
  // One entry at a time; the entry is complete when the stream is closed or destroyed, or the archive
  // disposed.
  ZipEntryStream CreateEntryStream(std::string_view entryName);

  // Throws ZipInvalidDataError "No '<name>' was found" when there is no entry of exactly that name.
  const ZipEntry& GetEntry(std::string_view entryName) const;
  // UTF-8 unless the entry starts with a byte-order mark of UTF-16 or UTF-32.
  std::string GetString(std::string_view entryName);
  std::vector<std::uint8_t> GetBytes(std::string_view entryName);

  // Completes a created archive's central directory, then closes the file. Throws ZipError when the
  // archive could not be finished.
  void Dispose();

  struct State;

 private:
  explicit ZipHelper(std::shared_ptr<State> state);
  void DisposeQuietly() noexcept;
  std::shared_ptr<State> _state;
};

class ZipEntryStream {
 public:
  ZipEntryStream(ZipEntryStream&&) noexcept;
  ZipEntryStream& operator=(ZipEntryStream&&) = delete;
  ~ZipEntryStream();

  void Write(std::span<const std::uint8_t> bytes);
  void Write(std::string_view text);
  void Close();

 private:
  friend class ZipHelper;
  explicit ZipEntryStream(std::shared_ptr<ZipHelper::State> state);
  bool IsOpen() const;
  // The archive may be disposed first; the stream then stays closed.
  std::shared_ptr<ZipHelper::State> _state;
  std::uint64_t _entryId = 0;
};

// True for a relative path that stays inside the folder it is unpacked into.
bool IsSafeZipEntryName(std::string_view name);

}  // namespace isle
