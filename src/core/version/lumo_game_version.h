// The game's version number (major, minor, revision): its text form, ordering and save form.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace isle {

class StorageDictionary;

// A small value type: it writes itself like a stored object without being one.
class LumoGameVersion {
 public:
  // 0.0.0, the version of nothing stored.
  static const LumoGameVersion Invalid;

  constexpr LumoGameVersion(std::int32_t major, std::int32_t minor, std::int32_t revision)
      : _major(major), _minor(minor), _revision(revision) {}
  // Missing keys read as 0.
  explicit LumoGameVersion(const StorageDictionary& storage);

  // The running game's version; Invalid should its text ever fail to parse.
  static LumoGameVersion GetCurrentVersion();
  // "major.minor.revision", each a 32-bit integer with optional sign and surrounding white space.
  static std::optional<LumoGameVersion> TryParse(std::string_view text);

  std::int32_t Major() const { return _major; }
  std::int32_t Minor() const { return _minor; }
  std::int32_t Revision() const { return _revision; }
  bool IsInvalid() const { return *this == Invalid; }

  LumoGameVersion WithoutRevision() const { return LumoGameVersion(_major, _minor, 0); }

  // An absent version is older than any present one, and equal to another absent one.
  bool GreaterThan(const std::optional<LumoGameVersion>& other) const;
  bool LessThan(const std::optional<LumoGameVersion>& other) const;
  // -1 when this version is later, so that sorting puts the latest first.
  int CompareTo(const std::optional<LumoGameVersion>& other) const;

  std::string ToString() const;
  StorageDictionary Serialize() const;

  friend constexpr bool operator==(const LumoGameVersion& a, const LumoGameVersion& b) {
    return a._major == b._major && a._minor == b._minor && a._revision == b._revision;
  }
  // std::optional's comparisons build on this one, which puts an empty optional before any version.
  friend constexpr std::strong_ordering operator<=>(const LumoGameVersion& a, const LumoGameVersion& b) {
    if (auto c = a._major <=> b._major; c != 0) return c;
    if (auto c = a._minor <=> b._minor; c != 0) return c;
    return a._revision <=> b._revision;
  }

 private:
  std::int32_t _major;
  std::int32_t _minor;
  std::int32_t _revision;
};

inline constexpr LumoGameVersion LumoGameVersion::Invalid{0, 0, 0};

// The version stored as a map under key; the running game's version when the key is absent.
LumoGameVersion GetVersion(const StorageDictionary& storage, std::string_view key);

}  // namespace isle

template <>
struct std::hash<isle::LumoGameVersion> {
  std::size_t operator()(const isle::LumoGameVersion& version) const noexcept;
};
