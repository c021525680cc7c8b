// The attribution record the client keeps, to send it again only when it changed.
#pragma once

#include <optional>
#include <string>

#include "src/storage/save_game/save_object.h"

namespace isle {

struct QuenbyAdjustData : ICanSerialize {
  std::optional<std::string> SdkVersion, Adid, Network, Adgroup, Campaign, Creative, ClickLabel, TrackerName,
      TrackerToken, CostType;
  std::optional<double> CostAmount;
  std::optional<std::string> CostCurrency;

  // Missing keys read as none.
  static QuenbyAdjustData FromStorage(const SaveObject& storage);
  SaveObject Serialize() const override;
  friend bool operator==(const QuenbyAdjustData& a, const QuenbyAdjustData& b) {
    return a.SdkVersion == b.SdkVersion && a.Adid == b.Adid && a.Network == b.Network && a.Adgroup == b.Adgroup &&
           a.Campaign == b.Campaign && a.Creative == b.Creative && a.ClickLabel == b.ClickLabel &&
           a.TrackerName == b.TrackerName && a.TrackerToken == b.TrackerToken && a.CostType == b.CostType &&
           a.CostAmount == b.CostAmount && a.CostCurrency == b.CostCurrency;
  }
};

}  // namespace isle
