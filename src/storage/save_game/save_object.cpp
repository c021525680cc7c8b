/*
 * Carries out the non-template part of the typed view over a shared map. Both constructors leave
 * _data non-null, so the other methods dereference it unchecked. Reads look the key up first and
 * pass a found value through Expect, which turns a wrong kind into a SaveObjectError.
 */
#include "src/storage/save_game/save_object.h"

#include "src/storage/storage_dictionary/storage_value_text.h"

namespace isle {

SaveObject::SaveObject() : _data(std::make_shared<StorageMap>()) {}

SaveObject::SaveObject(StorageMapPtr data) : _data(std::move(data)) {
  if (_data == nullptr) throw std::invalid_argument("A SaveObject needs a map to wrap.");
}

void SaveObject::SetNullable(std::string_view key, StorageValue value) {
  if (value.IsNull()) {
    Remove(key);
  } else {
    _data->Set(key, std::move(value));
  }
}

void SaveObject::Set(std::string_view key, const ICanSerialize* value) {
  if (value == nullptr) {
    Remove(key);
  } else {
    // The map is stored by shared pointer: if the object keeps the map it returns, its later
    // changes show in this tree.
    _data->Set(key, StorageValue(value->Serialize().Data()));
  }
}

SaveObject SaveObject::GetStorageDict(std::string_view key) const {
  const StorageValue* value = _data->Find(key);
  if (value == nullptr) return SaveObject();
  return SaveObject(Expect<StorageMapPtr>(key, *value));
}

const StorageMap& SaveObject::StoredMap(std::string_view key) const {
  // One static empty map stands in for an absent key, so a reference can be returned either way.
  static const StorageMap kEmpty;
  const StorageValue* value = _data->Find(key);
  if (value == nullptr) return kEmpty;
  return *Expect<StorageMapPtr>(key, *value);
}

OrderedMap<std::string, std::uint32_t> SaveObject::GetDictionaryUInt(std::string_view key) const {
  OrderedMap<std::string, std::uint32_t> result;
  // A failing entry is reported under the outer key, not under its own entryKey.
  for (const auto& [entryKey, value] : StoredMap(key)) result.Set(entryKey, Expect<std::uint32_t>(key, value));
  return result;
}

engine::DateTime SaveObject::GetDateTime(std::string_view key, engine::DateTime defaultValue) const {
  std::optional<std::int64_t> binary = TryGet<std::int64_t>(key);
  if (!binary) return defaultValue;
  try {
    return engine::DateTime::FromBinary(*binary);
  } catch (const std::out_of_range&) {
    // The kind is right here, but FromBinary rejects the number; callers still see a single error
    // type.
    throw ConversionError(key, StorageKind::Int64, "date-time");
  }
}

SaveObjectError SaveObject::ConversionError(std::string_view key, StorageKind found, std::string_view expected) {
  std::string message = "Cannot read '";
  message += key;
  message += "' as ";
  message += expected;
  message += ": it holds ";
  message += KindName(found);
  message += ".";
  return SaveObjectError(message);
}

std::string SaveObject::ToString() const { return isle::ToString(*_data); }

}  // namespace isle
