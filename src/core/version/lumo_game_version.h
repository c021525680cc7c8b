// The game's version number (major, minor, revision) and its save form.
#pragma once

#include <cstdint>

namespace isle {

class StorageDictionary;

class LumoGameVersion {
 public:
  LumoGameVersion(std::int32_t major, std::int32_t minor, std::int32_t revision);
  explicit LumoGameVersion(const StorageDictionary& storage);

  static LumoGameVersion GetCurrentVersion();

  std::int32_t Major() const { return _major; }
  std::int32_t Minor() const { return _minor; }
  std::int32_t Revision() const { return _revision; }

  StorageDictionary Serialize() const;

  friend bool operator==(const LumoGameVersion&, const LumoGameVersion&) = default;

 private:
  std::int32_t _major;
  std::int32_t _minor;
  std::int32_t _revision;
};

}  // namespace isle
