#include "src/storage/storage_library/storage.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "src/storage/tagged_value/tagged_value_error.h"
#include "src/storage/tagged_value/tagged_value_reader.h"
#include "src/storage/tagged_value/tagged_value_writer.h"

namespace isle {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSaveFilePattern = "Data*";

// The message of an error and of every error it wraps.
std::string Describe(const std::exception& error) {
  std::string text = error.what();
  if (const auto* caught = dynamic_cast<const CaughtException*>(&error); caught != nullptr && caught->Cause()) {
    try {
      std::rethrow_exception(caught->Cause());
    } catch (const std::exception& cause) {
      text += ": ";
      text += Describe(cause);
    } catch (...) {
    }
  }
  return text;
}

bool SameFile(const fs::path& a, const fs::path& b) { return a.lexically_normal() == b.lexically_normal(); }

}  // namespace

Storage::Storage(std::optional<fs::path> path, StorageClock clock, IStorageFiles& files)
    : _path(std::move(path)), _clock(std::move(clock)), _files(files), _root(std::make_shared<StorageMap>()) {
  Load();
}

const TaggedValueLimits& Storage::Limits() {
  static const TaggedValueLimits limits;
  return limits;
}

StorageMapPtr Storage::GetDictionary(std::string_view key) {
  if (key.empty()) return std::make_shared<StorageMap>();
  if (StorageValue* value = _root->Find(key)) {
    if (StorageMapPtr* map = value->As<StorageMapPtr>()) return *map;
    // Nothing could read the value, and a map outside the tree would never be saved.
    engine::Log::WarningFormat("The save tree holds {0} under \"{1}\" where a map belongs; it starts empty.",
                               KindName(value->Kind()), key);
  }
  auto map = std::make_shared<StorageMap>();
  _root->Set(key, StorageValue(map));
  return map;
}

// ---- Loading

std::optional<std::int64_t> Storage::ParseFileVersion(std::string_view fileName) {
  if (!fileName.starts_with(DataFilename)) return std::nullopt;
  std::string_view rest = fileName.substr(DataFilename.size());
  if (rest.empty()) return 0;
  // Versions count up from 1: a sign ("Data-5") names no version.
  if (rest.front() < '0' || rest.front() > '9') return std::nullopt;
  std::int64_t version = 0;
  auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), version);
  if (error != std::errc() || end != rest.data() + rest.size()) return std::nullopt;
  return version;
}

std::vector<fs::path> Storage::ListSaveFiles(const fs::path& folder, IStorageFiles& files) {
  engine::ListFilesResult listed = files.ListFiles(folder, kSaveFilePattern);
  if (listed.error) {
    if (listed.error != std::errc::no_such_file_or_directory) {
      engine::Log::Warning("Unable to get files from " + folder.string() + ": " + listed.error.message());
    }
    return {};
  }
  std::vector<std::pair<std::int64_t, std::string>> versions;
  std::optional<std::string> lastFailure;
  for (std::string& name : listed.names) {
    std::optional<std::int64_t> version = ParseFileVersion(name);
    if (!version) {
      engine::Log::WarningFormat("Unable to parse fileVersion of {0}: {1}", name,
                                 "the text after \"Data\" is not a whole number");
      lastFailure = name;
    }
    versions.emplace_back(version.value_or(0), std::move(name));
  }
  std::stable_sort(versions.begin(), versions.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  if (lastFailure) engine::Log::ErrorFormat("Unable to parse fileVersion of {0}", *lastFailure);

  std::vector<fs::path> result;
  result.reserve(versions.size());
  for (const auto& entry : versions) result.push_back(folder / entry.second);
  return result;
}

std::vector<fs::path> Storage::ListSaveFiles() const {
  if (!_path) return {};
  return ListSaveFiles(*_path, _files);
}

bool Storage::HasStorageAt(const fs::path& folder, IStorageFiles& files) {
  return !ListSaveFiles(folder, files).empty();
}

void Storage::Load() {
  if (!_path) {
    _root = std::make_shared<StorageMap>();
    return;
  }
  RemoveLeftovers();
  std::vector<fs::path> files = ListSaveFiles();
  for (auto file = files.rbegin(); file != files.rend(); ++file) {
    if (StorageMapPtr map = LoadDictionary(*file)) {
      _root = std::move(map);
      return;
    }
    engine::Log::Warning("Failed to load file! Will try to load a backup!");
  }
  // The unreadable files stay where they are: the next save goes to a version above them.
  _root = std::make_shared<StorageMap>();
}

void Storage::RemoveLeftovers() {
  // A save cut off (a full disk, a kill) leaves its temporary file, which nothing ever reads.
  const std::string temporaries = std::string(TemporaryFilePrefix) + std::string(kSaveFilePattern);
  for (const std::string& name : _files.ListFiles(*_path, temporaries).names) {
    if (std::error_code error = _files.Delete(*_path / name)) {
      engine::Log::Warning("Unable to delete the leftover " + (*_path / name).string() + ": " + error.message());
    } else {
      engine::Log::Info("Deleted the leftover " + (*_path / name).string() + " of a save that did not finish.");
    }
  }
  // What is named like a save but is no file (a folder, a device) is never read or written over.
  const std::vector<std::string> files = _files.ListFiles(*_path, kSaveFilePattern).names;
  for (const std::string& name : _files.ListEntries(*_path, kSaveFilePattern).names) {
    if (std::find(files.begin(), files.end(), name) != files.end()) continue;
    engine::Log::ErrorFormat("The save file {0} is not a file and cannot be read; it is left alone.",
                             (*_path / name).string());
  }
}

std::int64_t Storage::NewestVersionPresent() const {
  std::int64_t newest = 0;
  if (!_path) return newest;
  for (const std::string& name : _files.ListEntries(*_path, kSaveFilePattern).names) {
    newest = std::max(newest, ParseFileVersion(name).value_or(0));
  }
  return newest;
}

StorageMapPtr Storage::LoadDictionary(const fs::path& file) const {
  if (file.empty()) return nullptr;
  engine::ReadBytesResult read = _files.ReadBytes(file, Limits().MaxBytes);
  if (read.error == std::errc::no_such_file_or_directory) return nullptr;
  if (read.error) {
    engine::Log::ErrorFormat("Unable to load dictionary to {0}: {1}", file.string(), read.error.message());
    return nullptr;
  }
  try {
    StorageValue value = TaggedValueReader::Read(read.bytes, Limits());
    if (StorageMapPtr* map = value.As<StorageMapPtr>()) return std::move(*map);
    engine::Log::ErrorFormat("Unable to load dictionary to {0}: {1}", file.string(),
                             engine::Format("the file holds {0}, not a map", KindName(value.Kind())));
  } catch (const std::exception& error) {
    engine::Log::ErrorFormat("Unable to load dictionary to {0}: {1}", file.string(), Describe(error));
  }
  return nullptr;
}

// ---- Saving

fs::path Storage::FileOfVersion(std::int64_t version) const {
  std::string name(DataFilename);
  if (version != 0) name += std::to_string(version);
  return _path.value_or(fs::path()) / name;
}

Storage::SaveFileTarget Storage::FindSaveFile() {
  const engine::DateTime creation = CreationTimestamp();
  const engine::DateTime now = UtcNow();
  std::int64_t version = Version();
  // Both tick counts lie in 0..kMaxTicks, so the difference cannot overflow.
  const std::int64_t age = now.Ticks() - creation.Ticks();
  // Files of higher numbers than the tree's own version (a copied or restored file, newer files that
  // did not read, a folder of a save's name) are loaded first at every start: a save below them
  // would never be read again.
  const std::int64_t present = NewestVersionPresent();
  const bool isNewVersion = age >= TimestampGranularity || -age >= TimestampGranularity || version < present;
  if (isNewVersion) {
    // Above every file on disk, so that no file this tree was not loaded from is overwritten.
    const std::int64_t newest = std::max(version, present);
    version = newest < std::numeric_limits<std::int64_t>::max() ? newest + 1 : newest;
    SetVersion(version);
    SetCreationTimestamp(now);
  }
  SetUpdateTimestamp(now);
  return {FileOfVersion(version), isNewVersion};
}

bool Storage::Save() {
  if (!_path) return false;
  SaveFileTarget target = FindSaveFile();
  std::optional<StorageFailure> failure = SaveDictionary(*_root, target.File);
  if (failure) {
    if (IsDiskFullException(*failure)) {
      engine::Log::WarningFormat("Unable to save dictionary to {0}: {1}", target.File.string(), failure->message);
    } else {
      engine::Log::ErrorFormat("Unable to save dictionary to {0}: {1}", target.File.string(), failure->message);
    }
    return false;
  }
  // A good save ends the trouble an earlier warning told of; a kept warning would hold back the cloud
  // push for the rest of the run.
  _storageWarning = isle::StorageWarning::None;
  // Only after the new file is in place, so that a failed save never costs an older good one.
  DeleteOldVersions(0, target.File);
  return true;
}

std::optional<StorageFailure> Storage::SaveDictionary(const StorageMap& map, const fs::path& file) {
  if (file.empty() || file.filename().empty()) return StorageFailure{{}, "No file to save to."};
  std::vector<std::uint8_t> bytes;
  try {
    TaggedValueWriter writer(bytes, Limits());
    writer.SerializeObject(map);
  } catch (const std::exception& error) {
    _storageWarning = isle::StorageWarning::Unknown;
    return StorageFailure{{}, Describe(error)};
  }

  const fs::path folder = file.parent_path();
  if (!folder.empty()) {
    if (std::error_code error = _files.CreateDirectories(folder)) {
      StorageFailure failure = FileFailure("Unable to create " + folder.string(), error);
      _storageWarning = GetStorageWarning(failure);
      return failure;
    }
  }
  const fs::path temporary = folder / (std::string(TemporaryFilePrefix) + file.filename().string());
  if (std::error_code error = _files.WriteAtomically(file, temporary, bytes)) {
    StorageFailure failure = FileFailure("Unable to write " + temporary.string() + " to " + file.string(), error);
    _storageWarning = GetStorageWarning(failure);
    return failure;
  }
  return std::nullopt;
}

void Storage::DeleteOldVersions(int extra, const fs::path& keep) {
  std::vector<fs::path> files = ListSaveFiles();
  std::int64_t count = static_cast<std::int64_t>(files.size());
  if (!keep.empty()) {
    std::erase_if(files, [&keep](const fs::path& file) { return SameFile(file, keep); });
  }
  const std::int64_t excess = count - OldVersionCount - extra;
  for (std::int64_t i = 0; i < excess && i < static_cast<std::int64_t>(files.size()); ++i) {
    const fs::path& file = files[static_cast<size_t>(i)];
    if (std::error_code error = _files.Delete(file)) {
      engine::Log::Warning("Unable to delete dictionary at " + file.string() + ": " + error.message());
    }
  }
}

void Storage::Delete() {
  for (const fs::path& file : ListSaveFiles()) {
    if (std::error_code error = _files.Delete(file)) {
      engine::Log::Warning("Unable to delete dictionary at " + file.string() + ": " + error.message());
    }
  }
}

void Storage::NewGame() {
  Delete();
  NewGameEvent.Fire();
}

isle::StorageWarning Storage::GetStorageWarning(const std::optional<StorageFailure>& failure) {
  if (!failure) return isle::StorageWarning::None;
  if (MeansDiskFull(failure->code)) return isle::StorageWarning::DiskFull;
  if (MeansAccessDenied(failure->code)) return isle::StorageWarning::CreateDirectoryUnauthorizedException;
  // Never None for a failure: the cloud push takes None for a save that is on disk.
  return isle::StorageWarning::Unknown;
}

// ---- Bookkeeping keys

engine::DateTime Storage::UtcNow() const {
  engine::DateTime now = _clock ? _clock() : engine::DateTime::UtcNow();
  return now.Kind() == engine::DateTimeKind::Utc ? now : now.ToUniversalTime();
}

engine::DateTime Storage::ReadTimestamp(std::string_view key) const {
  const StorageValue* value = _root->Find(key);
  const std::int64_t* ticks = value != nullptr ? value->As<std::int64_t>() : nullptr;
  // A stamp that is no date counts as none, which starts a new version at the next save.
  if (ticks == nullptr || *ticks < 0 || *ticks > engine::DateTime::kMaxTicks) return engine::DateTime::MinValue;
  return engine::DateTime(*ticks, engine::DateTimeKind::Utc);
}

void Storage::WriteTimestamp(std::string_view key, engine::DateTime value) {
  if (value.Kind() != engine::DateTimeKind::Utc) value = value.ToUniversalTime();
  _root->Set(key, StorageValue(value.Ticks()));
}

std::int64_t Storage::Version() const {
  const StorageValue* value = _root->Find(VersionKey);
  const std::int64_t* version = value != nullptr ? value->As<std::int64_t>() : nullptr;
  return version != nullptr ? *version : 0;
}

void Storage::SetVersion(std::int64_t version) { _root->Set(VersionKey, StorageValue(version)); }

// ---- Copies

StorageValue Storage::CloneObject(const StorageValue& value) {
  if (const StorageMapPtr* map = value.As<StorageMapPtr>()) return StorageValue(CloneDictionary(**map));
  if (const StorageList* list = value.As<StorageList>()) return StorageValue(CloneList(*list));
  return value;
}

StorageMapPtr Storage::CloneDictionary(const StorageMap& map) {
  auto copy = std::make_shared<StorageMap>();
  copy->Reserve(map.Count());
  for (const auto& [key, value] : map) copy->Set(key, CloneObject(value));
  return copy;
}

StorageList Storage::CloneList(const StorageList& list) {
  StorageList copy;
  copy.reserve(list.size());
  for (const StorageValue& value : list) copy.push_back(CloneObject(value));
  return copy;
}

}  // namespace isle
