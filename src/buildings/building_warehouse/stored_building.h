// One building kept in the warehouse: which kind, its level, its accessory variant and how it was
// obtained. It holds its claim on the variant from creation until Removed, so variants in the
// warehouse count as used.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "src/builder/building_renderer/building_image_data.h"
#include "src/buildings/accessories/accessory_index_registrar.h"
#include "src/buildings/accessories/accessory_index_usage.h"
#include "src/buildings/properties/building_obtain_source.h"
#include "src/foundations/utilities/enum_extensions.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

template <class TBuildingProperties>
class StoredBuilding final : public IStorable {
 public:
  static constexpr std::string_view NameKey = "name";
  static constexpr std::string_view LevelKey = "level";
  static constexpr std::string_view AccessoryIndexKey = "AccessoryIndex";
  static constexpr std::string_view SourceKey = "source";
  static constexpr std::string_view IsSeenKey = "IsSeen";

  // registrar and properties outlive the entry.
  StoredBuilding(const TBuildingProperties& properties, AccessoryIndexRegistrar& registrar,
                 std::int32_t accessoryIndex, std::int32_t level, BuildingObtainSource source)
      : _accessoryIndexRegistrar(registrar),
        _accessoryIndexUsage(std::make_unique<AccessoryIndexUsage>(properties, accessoryIndex)),
        _buildingProperties(properties),
        _buildingImageData(accessoryIndex, level),
        _level(level),
        _source(source),
        _wasViewed(false) {
    _accessoryIndexRegistrar.RegisterAccessoryIndexUsage(*_accessoryIndexUsage);
  }
  // Reads a saved entry whose properties the caller has found by its name.
  StoredBuilding(const StorageDictionary& storage, const TBuildingProperties& properties,
                 AccessoryIndexRegistrar& registrar)
      : StoredBuilding(properties, registrar, storage.Get<std::int32_t>(AccessoryIndexKey, -1),
                       storage.Get<std::int32_t>(LevelKey, 1),
                       storage.GetEnum<BuildingObtainSource>(SourceKey, BuildingObtainSource::Unknown)) {
    _wasViewed = storage.Get<bool>(IsSeenKey, true);
  }
  ~StoredBuilding() override { Removed(); }
  StoredBuilding(const StoredBuilding&) = delete;
  StoredBuilding& operator=(const StoredBuilding&) = delete;

  const TBuildingProperties& BuildingProperties() const { return _buildingProperties; }
  const IBuildingImageData& BuildingImageData() const { return _buildingImageData; }
  const std::string& Name() const { return _buildingProperties.BaseKey(); }
  std::int32_t Level() const { return _level; }
  std::int32_t AccessoryIndex() const { return _accessoryIndexUsage->AccessoryIndex(); }
  BuildingObtainSource Source() const { return _source; }
  bool WasViewed() const { return _wasViewed; }

  void HasViewed() { _hasViewed = true; }
  void ConfirmViewed() {
    if (_hasViewed) _wasViewed = true;
  }
  // Gives the variant back; the building placed from the entry claims it anew. A second call does
  // nothing.
  void Removed() {
    if (_removed) return;
    _removed = true;
    _accessoryIndexRegistrar.DeregisterAccessoryIndexUsage(*_accessoryIndexUsage);
  }

  StorageDictionary Serialize() const override {
    StorageDictionary storage;
    storage.Set(NameKey, std::string_view(Name()));
    storage.Set(LevelKey, _level);
    storage.Set(AccessoryIndexKey, _accessoryIndexUsage->AccessoryIndex());
    storage.SetEnum(SourceKey, _source);
    storage.Set(IsSeenKey, _wasViewed);
    return storage;
  }

 private:
  AccessoryIndexRegistrar& _accessoryIndexRegistrar;
  std::unique_ptr<AccessoryIndexUsage> _accessoryIndexUsage;
  bool _hasViewed = false;
  const TBuildingProperties& _buildingProperties;
  ManualBuildingImageData _buildingImageData;
  std::int32_t _level;
  BuildingObtainSource _source;
  bool _wasViewed;
  bool _removed = false;
};

}  // namespace isle
