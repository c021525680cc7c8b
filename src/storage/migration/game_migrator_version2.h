// The temporary-crane flag of a tile's processes becomes a crane type: a temporary crane of old is
// what is now a hired one.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/migration/i_migrator.h"

namespace isle {

class GameMigratorVersion2 final : public IMigrator {
 public:
  static constexpr std::string_view ConstructionUpspeedableProcessKey = "ConstructionUpspeedableProcess";
  static constexpr std::string_view UpgradeUpspeedableProcessKey = "UpgradeUpspeedableProcess";
  static constexpr std::string_view DemolishUpspeedableProcessKey = "DemolishUpspeedableProcess";
  static constexpr std::string_view IsUsingTemporaryCraneKey = "IsUsingTemporaryCrane";
  static constexpr std::string_view CraneTypeKey = "CraneType";
  static constexpr std::int32_t PermanentCraneValue = 0;
  static constexpr std::int32_t HiredCraneValue = 2;

  std::string_view Name() const override { return "GameMigratorVersion2"; }
  void Migrate(StorageMap& storage) const override;
};

}  // namespace isle
