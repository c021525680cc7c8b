/*
 * Carries out the null-checked writes, the date-time conversions and the nested-map access of
 * StorageDictionary, and words the errors that the header's templates throw too. A write wraps its
 * value in a StorageValue and sets it in the shared map; a read looks the key up first, because an
 * absent key and a value of the wrong kind end differently. Date-times pass through the header's
 * scalar and list operations as 64-bit numbers and are converted back on reading. The exception
 * helpers return the error they build, so the throw stays with the caller.
 */
#include "src/storage/storage_dictionary/storage_dictionary.h"

#include <stdexcept>
#include <string>

#include "engine/base/format.h"

namespace isle {

namespace {

std::string InvalidTypeMessage(std::string_view where, StorageKind found, std::string_view expectedType) {
  std::string message = "Found type '";
  message += KindName(found);
  message += "' at ";
  message += where;
  message += ", but '";
  message += expectedType;
  message += "' was expected.";
  return message;
}

std::string NullMessage(std::string_view where) {
  std::string message = "'null' cannot be stored for '";
  message += where;
  message += "'.";
  return message;
}

// Key "times" and index 2 give "times[2]", counting from zero.
std::string IndexedKey(std::string_view key, size_t index) { return engine::Format("{0}[{1}]", key, index); }

// Key "stock" and entry "wood" give "stock[wood]", in the same form as a list position.
std::string EntryKey(std::string_view key, std::string_view entryKey) {
  std::string where(key);
  where += '[';
  where += entryKey;
  where += ']';
  return where;
}

}  // namespace

StorageDictionary::StorageDictionary() : _storage(std::make_shared<StorageMap>()) {}

StorageDictionary::StorageDictionary(StorageMapPtr map) : _storage(std::move(map)) {
  // Tests the member because the parameter has already been moved from. The other methods
  // dereference _storage without a check, so a null map must stop here.
  if (_storage == nullptr) throw std::invalid_argument("A StorageDictionary needs a map to wrap.");
}

void StorageDictionary::Set(std::string_view key, const char* value) {
  if (value == nullptr) throw SetNullException(key);
  _storage->Set(key, StorageValue(value));
}

void StorageDictionary::Set(std::string_view key, const IStorable* value) {
  if (value == nullptr) throw SetNullException(key);
  // Serialize runs before the key is touched, so if it throws, the old value stays. The map it
  // filled becomes the child itself, without a copy.
  _storage->Set(key, StorageValue(value->Serialize()._storage));
}

// As a non-template this overload wins over the template for the same type, which sends the value
// through SetDateTime.
void StorageDictionary::SetOrRemove(std::string_view key, const std::optional<engine::DateTime>& value) {
  if (value) {
    SetDateTime(key, *value);
  } else {
    Remove(key);
  }
}

void StorageDictionary::SetOrRemove(std::string_view key, const IStorable* value, bool remove) {
  // With remove set, the object is not serialized at all.
  if (value == nullptr || remove) {
    Remove(key);
  } else {
    Set(key, value);
  }
}

void StorageDictionary::SetDateTime(std::string_view key, const engine::DateTime& value) {
  Set(key, value.ToBinary());
}

engine::DateTime StorageDictionary::GetDateTime(std::string_view key, const engine::DateTime& defaultValue) const {
  const StorageValue* value = _storage->Find(key);
  if (value == nullptr) return defaultValue;
  // The default 0 is never returned, since the key is known to be present; Get serves here to
  // refuse any kind but a 64-bit integer.
  return ToDateTime(key, Get<std::int64_t>(key, 0));
}

std::optional<engine::DateTime> StorageDictionary::GetDateTime(
    std::string_view key, const std::optional<engine::DateTime>& defaultValue) const {
  if (!Contains(key)) return defaultValue;
  // The current time is only a filler: the key exists, so the call returns the stored value or
  // throws. Passing a plain DateTime selects the other overload, so this does not recurse.
  return GetDateTime(key, engine::DateTime::UtcNow());
}

void StorageDictionary::SetDateTimes(std::string_view key, const std::vector<engine::DateTime>& values) {
  StorageList list;
  list.reserve(values.size());
  for (const engine::DateTime& value : values) list.emplace_back(value.ToBinary());
  SetCollection(key, std::move(list));
}

// Not const, because GetList stores an empty list under an absent key. One bad number fails the
// whole read, and the error names its position.
std::vector<engine::DateTime> StorageDictionary::GetDateTimes(std::string_view key) {
  std::vector<std::int64_t> stored = GetList<std::int64_t>(key);
  std::vector<engine::DateTime> result;
  result.reserve(stored.size());
  for (size_t i = 0; i < stored.size(); ++i) result.push_back(ToDateTime(IndexedKey(key, i), stored[i]));
  return result;
}

// A stored number that is no date-time is broken data of the same sort as a value of the wrong kind.
engine::DateTime StorageDictionary::ToDateTime(std::string_view key, std::int64_t binary) {
  try {
    return engine::DateTime::FromBinary(binary);
  } catch (const std::out_of_range&) {
    throw GetInvalidTypeException(key, StorageKind::Int64, "date-time");
  }
}

void StorageDictionary::SetDictionary(std::string_view key, StorageMapPtr map) {
  if (map == nullptr) throw SetNullException(key);
  _storage->Set(key, StorageValue(std::move(map)));
}

StorageDictionary StorageDictionary::GetStorageDict(std::string_view key) {
  StorageValue* value = _storage->Find(key);
  // Set returns a reference to the value inside the map, so the view returned below shares the new
  // branch and writes through it reach the tree.
  if (value == nullptr) value = &_storage->Set(key, StorageValue(std::make_shared<StorageMap>()));
  const StorageMapPtr* map = value->As<StorageMapPtr>();
  if (map == nullptr) throw GetInvalidTypeException(key, value->Kind(), KindName(StorageKind::Map));
  return StorageDictionary(*map);
}

// Unlike GetStorageDict, leaves the map unchanged when the key is absent. A value of another kind
// still throws rather than counting as absent.
std::optional<StorageDictionary> StorageDictionary::TryGetStorageDict(std::string_view key) const {
  const StorageValue* value = _storage->Find(key);
  if (value == nullptr) return std::nullopt;
  const StorageMapPtr* map = value->As<StorageMapPtr>();
  if (map == nullptr) throw GetInvalidTypeException(key, value->Kind(), KindName(StorageKind::Map));
  return StorageDictionary(*map);
}

StorageDictionaryError StorageDictionary::GetInvalidTypeException(std::string_view key, StorageKind found,
                                                                  std::string_view expectedType) {
  return StorageDictionaryError(InvalidTypeMessage(key, found, expectedType));
}

StorageDictionaryError StorageDictionary::GetInvalidTypeException(std::string_view key, size_t index,
                                                                  StorageKind found, std::string_view expectedType) {
  return StorageDictionaryError(InvalidTypeMessage(IndexedKey(key, index), found, expectedType));
}

StorageDictionaryError StorageDictionary::GetInvalidTypeException(std::string_view key, std::string_view entryKey,
                                                                  StorageKind found, std::string_view expectedType) {
  return StorageDictionaryError(InvalidTypeMessage(EntryKey(key, entryKey), found, expectedType));
}

StorageDictionaryError StorageDictionary::SetNullException(std::string_view key) {
  return StorageDictionaryError(NullMessage(key));
}

StorageDictionaryError StorageDictionary::SetNullException(std::string_view key, size_t index) {
  return StorageDictionaryError(NullMessage(IndexedKey(key, index)));
}

StorageDictionaryError StorageDictionary::SetNullException(std::string_view key, std::string_view entryKey) {
  return StorageDictionaryError(NullMessage(EntryKey(key, entryKey)));
}

}  // namespace isle
