/*
 * Keeps files and folders in two in-memory collections keyed by normalised path text. The
 * overridden operations first ask Check for an injected fault, then test their preconditions, and
 * those that change the tree call Step before each change. A simulated crash therefore leaves just
 * the changes made by earlier steps. Put, Get and Names are the test's own access: they bypass
 * faults and count no steps.
 */
#include "src/storage/testing/memory_storage_files.h"

#include <fnmatch.h>

namespace isle::testing {

namespace fs = std::filesystem;

// Purely textual, so "a/./b" and "a/x/../b" both become "a/b" and reach the same entry.
std::string MemoryStorageFiles::Key(const fs::path& path) { return path.lexically_normal().string(); }

std::error_code MemoryStorageFiles::Check(Operation operation, const fs::path& path) const {
  return Fault ? Fault(operation, path) : std::error_code();
}

bool MemoryStorageFiles::FolderExists(const fs::path& folder) const {
  // A bare file name such as "save" has an empty parent path, which counts as an existing folder.
  return folder.empty() || _folders.contains(Key(folder));
}

void MemoryStorageFiles::Step() {
  // Tested before counting, so CrashAtStep 0 stops the first change, and 2 lets steps 0 and 1
  // happen and stops the third.
  if (CrashAtStep && _steps == *CrashAtStep) throw SimulatedCrash{};
  ++_steps;
}

void MemoryStorageFiles::Put(const fs::path& file, Bytes bytes) {
  // Registers the ancestors too, so a file put at "a/b/c" makes both "a/b" and "a" exist. The root
  // itself is not recorded.
  for (fs::path folder = file.parent_path(); !folder.empty() && folder != folder.root_path();
       folder = folder.parent_path()) {
    _folders.insert(Key(folder));
  }
  _files[Key(file)] = std::move(bytes);
}

void MemoryStorageFiles::Put(const fs::path& file, std::string_view text) { Put(file, Bytes(text.begin(), text.end())); }

std::optional<MemoryStorageFiles::Bytes> MemoryStorageFiles::Get(const fs::path& file) const {
  auto found = _files.find(Key(file));
  if (found == _files.end()) return std::nullopt;
  return found->second;
}

std::vector<std::string> MemoryStorageFiles::Names(const fs::path& folder) const {
  std::vector<std::string> names;
  for (const auto& [key, bytes] : _files) {
    fs::path file(key);
    if (Key(file.parent_path()) == Key(folder)) names.push_back(file.filename().string());
  }
  return names;
}

std::error_code MemoryStorageFiles::CreateDirectories(const fs::path& folder) {
  if (std::error_code error = Check(Operation::CreateDirectories, folder)) return error;
  if (FolderExists(folder)) return {};
  if (_files.contains(Key(folder))) return std::make_error_code(std::errc::not_a_directory);
  // One step however many missing parents are added below.
  Step();
  for (fs::path part = folder; !part.empty() && part != part.root_path(); part = part.parent_path()) {
    _folders.insert(Key(part));
  }
  return {};
}

engine::ListFilesResult MemoryStorageFiles::ListFiles(const fs::path& folder, std::string_view pattern) {
  engine::ListFilesResult result;
  if ((result.error = Check(Operation::ListFiles, folder))) return result;
  if (!FolderExists(folder)) {
    result.error = std::make_error_code(std::errc::no_such_file_or_directory);
    return result;
  }
  const std::string glob(pattern);
  for (std::string& name : Names(folder)) {
    // FNM_PERIOD makes a leading dot match only a literal dot: "*" skips ".hidden".
    if (::fnmatch(glob.c_str(), name.c_str(), FNM_PERIOD) == 0) result.names.push_back(std::move(name));
  }
  return result;
}

engine::ReadBytesResult MemoryStorageFiles::ReadBytes(const fs::path& file, std::size_t maxBytes) {
  engine::ReadBytesResult result;
  if ((result.error = Check(Operation::ReadBytes, file))) return result;
  auto found = _files.find(Key(file));
  if (found == _files.end()) {
    result.error = std::make_error_code(std::errc::no_such_file_or_directory);
  } else if (found->second.size() > maxBytes) {
    // A file of exactly maxBytes is still read; one byte more fails and returns no bytes.
    result.error = std::make_error_code(std::errc::file_too_large);
  } else {
    result.bytes = found->second;
  }
  return result;
}

std::error_code MemoryStorageFiles::WriteAtomically(const fs::path& file, const fs::path& temporary,
                                                    std::span<const std::uint8_t> data) {
  if (std::error_code error = Check(Operation::WriteAtomically, file)) return error;
  // Both folders are checked before the first step, so this failure leaves the tree unchanged.
  if (!FolderExists(file.parent_path()) || !FolderExists(temporary.parent_path())) {
    return std::make_error_code(std::errc::no_such_file_or_directory);
  }
  Step();
  // This reference stays valid when the target is inserted below, because std::map insertion does
  // not move existing elements.
  Bytes& written = _files[Key(temporary)];
  written.clear();
  Step();
  // Integer division rounds down: 5 bytes leave 2 here, and 1 byte leaves none.
  written.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(data.size() / 2));
  Step();
  written.assign(data.begin(), data.end());
  Step();
  // Until this line the target keeps its old content, so a crash at any of the four steps leaves
  // the previous save readable.
  _files[Key(file)] = std::move(written);
  _files.erase(Key(temporary));
  return {};
}

std::error_code MemoryStorageFiles::MoveDurably(const fs::path& from, const fs::path& to) {
  if (std::error_code error = Check(Operation::MoveDurably, from)) return error;
  auto found = _files.find(Key(from));
  if (found == _files.end()) return std::make_error_code(std::errc::no_such_file_or_directory);
  if (!FolderExists(to.parent_path())) return std::make_error_code(std::errc::no_such_file_or_directory);
  Step();
  // The bytes are taken out and the old entry erased before the new one is written, so moving a
  // file onto itself keeps it. An existing target is replaced.
  Bytes bytes = std::move(found->second);
  _files.erase(found);
  _files[Key(to)] = std::move(bytes);
  return {};
}

std::error_code MemoryStorageFiles::Delete(const fs::path& file) {
  if (std::error_code error = Check(Operation::Delete, file)) return error;
  auto found = _files.find(Key(file));
  // Deleting a missing file succeeds and counts no step.
  if (found == _files.end()) return {};
  Step();
  _files.erase(found);
  return {};
}

}  // namespace isle::testing
