/*
 * Converts the attribution record to and from the save format, one key per field. The two methods
 * must use the same keys and value types, since a key that is not found reads as none.
 */
#include "src/adsanalytics/analytics/quenby/quenby_adjust_data.h"

namespace isle {

namespace {
using Text = std::optional<std::string>;
}  // namespace

QuenbyAdjustData QuenbyAdjustData::FromStorage(const SaveObject& storage) {
  QuenbyAdjustData data;
  data.SdkVersion = storage.Get<Text>("SdkVersion", std::nullopt);
  data.Adid = storage.Get<Text>("Adid", std::nullopt);
  data.Network = storage.Get<Text>("Network", std::nullopt);
  data.Adgroup = storage.Get<Text>("Adgroup", std::nullopt);
  data.Campaign = storage.Get<Text>("Campaign", std::nullopt);
  data.Creative = storage.Get<Text>("Creative", std::nullopt);
  data.ClickLabel = storage.Get<Text>("ClickLabel", std::nullopt);
  data.TrackerName = storage.Get<Text>("TrackerName", std::nullopt);
  data.TrackerToken = storage.Get<Text>("TrackerToken", std::nullopt);
  data.CostType = storage.Get<Text>("CostType", std::nullopt);
  // The one number in the record; the other fields are text.
  data.CostAmount = storage.Get<std::optional<double>>("CostAmount", std::nullopt);
  data.CostCurrency = storage.Get<Text>("CostCurrency", std::nullopt);
  return data;
}

// A new field belongs here, in FromStorage and in operator==. If it were written but not read
// back, a record saved with Network "x" would load with none and compare as changed after each
// restart.
SaveObject QuenbyAdjustData::Serialize() const {
  SaveObject storage;
  storage.Set("SdkVersion", SdkVersion);
  storage.Set("Adid", Adid);
  storage.Set("Network", Network);
  storage.Set("Adgroup", Adgroup);
  storage.Set("Campaign", Campaign);
  storage.Set("Creative", Creative);
  storage.Set("ClickLabel", ClickLabel);
  storage.Set("TrackerName", TrackerName);
  storage.Set("TrackerToken", TrackerToken);
  storage.Set("CostType", CostType);
  storage.Set("CostAmount", CostAmount);
  storage.Set("CostCurrency", CostCurrency);
  return storage;
}

}  // namespace isle
