#include "src/core/version/lumo_game_version.h"

#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

LumoGameVersion::LumoGameVersion(std::int32_t major, std::int32_t minor, std::int32_t revision)
    : _major(major), _minor(minor), _revision(revision) {}

LumoGameVersion::LumoGameVersion(const StorageDictionary& storage)
    : _major(storage.Get<std::int32_t>("Major", 0)),
      _minor(storage.Get<std::int32_t>("Minor", 0)),
      _revision(storage.Get<std::int32_t>("Revision", 0)) {}

LumoGameVersion LumoGameVersion::GetCurrentVersion() { return LumoGameVersion(1, 4, 1); }

StorageDictionary LumoGameVersion::Serialize() const {
  StorageDictionary storage;
  storage.Set("Major", _major);
  storage.Set("Minor", _minor);
  storage.Set("Revision", _revision);
  return storage;
}

}  // namespace isle
