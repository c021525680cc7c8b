/*
 * Wraps POSIX and std::filesystem calls so that their failures come back as error codes. Reads
 * share ReadWhole and listings share ListMatching; both writers run WriteAll, a flush and a
 * rename, then SyncFolder to flush the rename itself. The writers differ in their temporary file:
 * one has a unique name and is removed on failure, the other has a name chosen by the caller, is
 * guarded by a lock and stays behind on failure. No state is kept between calls.
 */
#include "engine/core/file_system.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Call it directly after the failing call, before another one such as close can change errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1);

template <class Container>
std::error_code ReadWhole(const fs::path& file, Container& out, std::size_t maxBytes = kNoLimit) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return LastError();
  std::error_code error;
  struct stat info {};
  // Asks the open descriptor and not the path, so the type and size belong to the very file that
  // is read.
  if (::fstat(fd, &info) != 0) {
    error = LastError();
  } else if (!S_ISREG(info.st_mode)) {
    error = std::make_error_code(S_ISDIR(info.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument);
  } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    error = std::make_error_code(std::errc::file_too_large);
  } else {
    out.clear();
    // The size only saves reallocations; the loop reads until the end of the file whatever was
    // reported here.
    out.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
      ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error = LastError();
        break;
      }
      if (n == 0) break;
      // The file may grow while it is read.
      if (out.size() + static_cast<std::size_t>(n) > maxBytes) {
        error = std::make_error_code(std::errc::file_too_large);
        break;
      }
      out.insert(out.end(), buffer, buffer + n);
    }
  }
  ::close(fd);
  // A failure partway, such as a file that grew past the limit, hands back no partial content.
  if (error) out.clear();
  return error;
}

std::error_code WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return LastError();
    // One write may take only part of the data: if 4096 of 10000 bytes go out, the view shrinks to
    // the other 5904 and the loop goes round again.
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

// Best effort: a failure leaves a correct folder whose last rename may not survive a power loss.
void SyncFolder(const fs::path& folder) {
  // The parent path of a bare file name is empty and means the current folder.
  int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace

std::error_code FileSystem::CreateDirectories(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  // No error so far does not prove that a folder is there, so a path that names something else
  // becomes not_a_directory. An error from is_directory itself is kept.
  if (!error && !fs::is_directory(folder, error) && !error) error = std::make_error_code(std::errc::not_a_directory);
  return error;
}

namespace {

ListFilesResult ListMatching(const fs::path& folder, std::string_view pattern, bool regularOnly) {
  ListFilesResult result;
  // fnmatch needs a terminated string, which a string_view does not promise.
  const std::string glob(pattern);
  fs::directory_iterator it(folder, result.error);
  for (; !result.error && it != fs::directory_iterator(); it.increment(result.error)) {
    std::error_code typeError;
    // An entry whose type cannot be read counts as not regular and is skipped without failing the
    // listing. Links are followed, so a link to a regular file is listed.
    if (regularOnly && !it->is_regular_file(typeError)) continue;
    std::string name = it->path().filename().string();
    // FNM_PERIOD makes a leading dot match only a dot written in the pattern, so "*" passes over
    // ".Data2" and the dotted temporary files of WriteAtomically.
    if (::fnmatch(glob.c_str(), name.c_str(), FNM_PERIOD) == 0) result.names.push_back(std::move(name));
  }
  // All or nothing: names gathered before a failed step are dropped.
  if (result.error) result.names.clear();
  std::sort(result.names.begin(), result.names.end());
  return result;
}

}  // namespace

ListFilesResult FileSystem::ListFiles(const fs::path& folder, std::string_view pattern) {
  return ListMatching(folder, pattern, true);
}

ListFilesResult FileSystem::ListEntries(const fs::path& folder, std::string_view pattern) {
  return ListMatching(folder, pattern, false);
}

ReadTextResult FileSystem::ReadText(const fs::path& file) {
  ReadTextResult result;
  result.error = ReadWhole(file, result.text);
  return result;
}

ReadBytesResult FileSystem::ReadBytes(const fs::path& file) {
  ReadBytesResult result;
  result.error = ReadWhole(file, result.bytes);
  return result;
}

ReadBytesResult FileSystem::ReadBytes(const fs::path& file, std::size_t maxBytes) {
  ReadBytesResult result;
  result.error = ReadWhole(file, result.bytes, maxBytes);
  return result;
}

std::error_code FileSystem::WriteAtomically(const fs::path& file, std::string_view data) {
  if (file.filename().empty()) return std::make_error_code(std::errc::invalid_argument);
  // The temporary file goes into the target's own folder because rename does not work across
  // filesystems.
  fs::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  // A unique temporary name, so two writers of the same file never share one half-written file.
  std::string name = file.filename().string();
  // For "prefs.json" this gives ".prefs.json.XXXXXX". mkostemp then replaces the X characters in
  // place, so pattern holds the real name for the rename or unlink below.
  name.insert(0, 1, '.');
  name.append(".XXXXXX");
  std::string pattern = (folder / name).string();
  int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return LastError();

  std::error_code error = WriteAll(fd, data);
  // Flushed before the rename, or a power loss could leave the target's name on a file whose data
  // never reached the disk.
  if (!error && ::fsync(fd) != 0) error = LastError();
  if (::close(fd) != 0 && !error) error = LastError();
  if (!error && ::rename(pattern.c_str(), file.c_str()) != 0) error = LastError();
  if (error) {
    ::unlink(pattern.c_str());
    return error;
  }
  SyncFolder(folder);
  return {};
}

std::error_code FileSystem::WriteAtomically(const fs::path& file, const fs::path& temporary,
                                            std::span<const std::uint8_t> data) {
  if (file.filename().empty() || temporary.filename().empty()) return std::make_error_code(std::errc::invalid_argument);
  // Not truncated on opening: the file may be another writer's until the lock says otherwise.
  int fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return LastError();
  std::error_code error;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // LOCK_NB makes a held lock fail at once instead of waiting for the other writer.
    error = errno == EWOULDBLOCK ? std::make_error_code(std::errc::resource_unavailable_try_again) : LastError();
  } else if (::ftruncate(fd, 0) != 0) {
    error = LastError();
  } else {
    error = WriteAll(fd, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    if (!error && ::fsync(fd) != 0) error = LastError();
    // Renamed while still locked, so no second writer can slip its content in between.
    if (!error && ::rename(temporary.c_str(), file.c_str()) != 0) error = LastError();
  }
  if (::close(fd) != 0 && !error) error = LastError();
  if (error) return error;
  SyncFolder(file.parent_path());
  return {};
}

std::error_code FileSystem::Delete(const fs::path& file) {
  std::error_code error;
  // A missing file makes remove return false without setting an error. An empty folder is removed
  // as well.
  fs::remove(file, error);
  return error;
}

std::error_code FileSystem::Move(const fs::path& from, const fs::path& to) {
  std::error_code error;
  // Fails when the two paths are on different filesystems; nothing is copied as a fallback.
  fs::rename(from, to, error);
  return error;
}

std::error_code FileSystem::MoveDurably(const fs::path& from, const fs::path& to) {
  std::error_code error = Move(from, to);
  if (!error) SyncFolder(to.parent_path());
  return error;
}

}  // namespace engine
