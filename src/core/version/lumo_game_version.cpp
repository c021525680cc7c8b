/*
 * Turns version numbers into text, stored maps and hashes and back, and compares them with
 * versions that may be absent. TryParse is strict and returns nothing on bad text;
 * GetCurrentVersion feeds it the built-in text, and GetVersion falls back on that result when a
 * key is not stored.
 */
#include "src/core/version/lumo_game_version.h"

#include <vector>

#include "engine/base/format.h"
#include "src/foundations/utilities/parsing_utility.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

namespace {
constexpr std::string_view kCurrentVersion = "1.4.1";
}

LumoGameVersion::LumoGameVersion(const StorageDictionary& storage)
    : _major(storage.Get<std::int32_t>("Major", 0)),
      _minor(storage.Get<std::int32_t>("Minor", 0)),
      _revision(storage.Get<std::int32_t>("Revision", 0)) {}

LumoGameVersion LumoGameVersion::GetCurrentVersion() { return TryParse(kCurrentVersion).value_or(Invalid); }

std::optional<LumoGameVersion> LumoGameVersion::TryParse(std::string_view text) {
  std::vector<std::string_view> pieces;
  // Text with n dots gives n + 1 pieces, empty ones included: "1..1" becomes "1", "" and "1", and
  // the empty piece then fails to parse.
  for (std::size_t start = 0;;) {
    const std::size_t dot = text.find('.', start);
    pieces.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  // Checked before parsing, since the lines below index three pieces.
  if (pieces.size() != 3) return std::nullopt;
  std::optional<std::int32_t> major = ParsingUtility::ParseInt32(pieces[0]);
  std::optional<std::int32_t> minor = ParsingUtility::ParseInt32(pieces[1]);
  std::optional<std::int32_t> revision = ParsingUtility::ParseInt32(pieces[2]);
  if (!major || !minor || !revision) return std::nullopt;
  return LumoGameVersion(*major, *minor, *revision);
}

bool LumoGameVersion::GreaterThan(const std::optional<LumoGameVersion>& other) const {
  return std::optional<LumoGameVersion>(*this) > other;
}

bool LumoGameVersion::LessThan(const std::optional<LumoGameVersion>& other) const {
  return std::optional<LumoGameVersion>(*this) < other;
}

int LumoGameVersion::CompareTo(const std::optional<LumoGameVersion>& other) const {
  // The sign is reversed from the usual comparison: 1.4.1 against 1.3.9 gives -1.
  if (GreaterThan(other)) return -1;
  if (LessThan(other)) return 1;
  return 0;
}

std::string LumoGameVersion::ToString() const { return engine::Format("{0}.{1}.{2}", _major, _minor, _revision); }

StorageDictionary LumoGameVersion::Serialize() const {
  StorageDictionary storage;
  storage.Set("Major", _major);
  storage.Set("Minor", _minor);
  storage.Set("Revision", _revision);
  return storage;
}

LumoGameVersion GetVersion(const StorageDictionary& storage, std::string_view key) {
  return storage.GetOrCreateModel<LumoGameVersion>(
      key, [](StorageDictionary child) { return LumoGameVersion(child); },
      [] { return LumoGameVersion::GetCurrentVersion(); });
}

}  // namespace isle

std::size_t std::hash<isle::LumoGameVersion>::operator()(const isle::LumoGameVersion& version) const noexcept {
  std::size_t hash = std::hash<std::int32_t>{}(version.Major());
  // The running hash is shifted into each step, so the order of the parts matters and 1.4.1 is
  // mixed differently from 1.1.4. The same three fields decide equality, so equal versions hash
  // alike.
  for (std::int32_t part : {version.Minor(), version.Revision()}) {
    hash ^= std::hash<std::int32_t>{}(part) + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
  }
  return hash;
}
