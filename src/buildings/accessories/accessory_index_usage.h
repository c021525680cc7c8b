// One building's claim on an accessory variant of its kind.
#pragma once

#include <cstdint>
#include <string>

namespace isle {

class IGridTileProperties;

class AccessoryIndexUsage {
 public:
  static constexpr std::int32_t NoAccessory = -1;
  // A kind's variants are kept in a 32-bit mask.
  static constexpr std::int32_t MaxAccessoryIndex = 31;

  // An index outside 0..MaxAccessoryIndex, as a save or another player's island may hold, counts as
  // no accessory.
  AccessoryIndexUsage(const IGridTileProperties& properties, std::int32_t accessoryIndex);

  // The registrar tells claims apart by identity, so a copy would be a different claim.
  AccessoryIndexUsage(const AccessoryIndexUsage&) = delete;
  AccessoryIndexUsage& operator=(const AccessoryIndexUsage&) = delete;

  const std::string& Key() const { return _key; }
  std::int32_t AccessoryIndex() const { return _accessoryIndex; }

  static constexpr bool IsValidIndex(std::int32_t index) { return index >= 0 && index <= MaxAccessoryIndex; }

 private:
  std::string _key;
  std::int32_t _accessoryIndex;
};

}  // namespace isle
