// Which accessory variants of each building kind are in use, on the islands and in the warehouse,
// so that new copies of a building get a variant nobody shows yet. Rebuilt from the claims as they
// are read back; never saved.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace isle {

class AccessoryIndexUsage;
class IGridTileProperties;
class IRandomProvider;

class AccessoryIndexRegistrar {
 public:
  // The name tells registrars apart while debugging only; it is not kept. Random choices use the
  // engine's shared generator when no provider is given; a given one must outlive the registrar.
  explicit AccessoryIndexRegistrar(std::string_view name, IRandomProvider* randomProvider = nullptr);

  AccessoryIndexRegistrar(const AccessoryIndexRegistrar&) = delete;
  AccessoryIndexRegistrar& operator=(const AccessoryIndexRegistrar&) = delete;

  // A claim is only compared by identity, never read after it is registered. The same claim
  // registered twice counts twice.
  void RegisterAccessoryIndexUsage(const AccessoryIndexUsage& usage);
  void DeregisterAccessoryIndexUsage(const AccessoryIndexUsage& usage);

  // The lowest free variant, or a random one when all are taken; -1 without variants.
  std::int32_t GetNextAccessoryIndex(const IGridTileProperties& properties);
  // A random free variant, or any random one when all are taken; 0 without variants.
  std::int32_t GetRandomUnusedAccessoryIndex(const IGridTileProperties& properties);

 private:
  class AccessoryBitmask {
   public:
    void Add(std::int32_t index, const AccessoryIndexUsage& usage);
    void Remove(std::int32_t index, const AccessoryIndexUsage& usage);
    bool IsUsed(std::int32_t index) const { return (_bitmask >> index) & 1u; }
    // Every one of the first count variants is used and no other.
    bool IsExactlyLowest(std::int32_t count) const;

   private:
    std::map<std::int32_t, std::vector<const AccessoryIndexUsage*>> _registeredUsagesPerIndex;
    std::uint32_t _bitmask = 0;
  };

  const AccessoryBitmask* FindMask(const IGridTileProperties& properties) const;
  std::int32_t RandomIndex(std::int32_t count);

  std::unordered_map<std::string, AccessoryBitmask> _usedAccessoryIndices;
  IRandomProvider* _randomProvider;
};

}  // namespace isle
