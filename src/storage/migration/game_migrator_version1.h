// Tiles saved while upgrading from before the upgrade had a state of its own get the upgrading state.
#pragma once

#include <cstdint>
#include <string_view>

#include "src/storage/migration/i_migrator.h"

namespace isle {

class GameMigratorVersion1 final : public IMigrator {
 public:
  static constexpr std::string_view StateKey = "State";
  static constexpr std::int32_t UpgradingStateValue = 7;
  static constexpr std::string_view UpgradeUpspeedableProcessKey = "UpgradeUpspeedableProcess";

  std::string_view Name() const override { return "GameMigratorVersion1"; }
  void Migrate(StorageMap& storage) const override;
};

}  // namespace isle
