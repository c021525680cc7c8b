#include "src/adsanalytics/consent/korvel_consent/consent_data.h"

#include <algorithm>
#include <limits>

namespace isle::KorvelConsent {

ConsentData ConsentData::Read(const SaveObject& storage) {
  return ConsentData(storage.GetEnum("Status", ConsentStatus::Unknown),
                     storage.Get<engine::DateTime>("Timestamp", engine::DateTime::MinValue),
                     ConsentIds::Read(storage.GetStorageDict("Ids")));
}

SaveObject ConsentData::Serialize() const {
  SaveObject storage;
  storage.SetEnum("Status", Status);
  storage.Set("Timestamp", Timestamp);
  storage.Set("Ids", &Ids);
  return storage;
}

std::uint32_t Extensions::ToUnixTimestamp(engine::DateTime time) {
  const std::int64_t seconds = time.ToUniversalTime().ToUnixTimeSeconds();
  // A date outside the 32-bit range cannot be sent as it stands: it is held to the range's ends.
  return static_cast<std::uint32_t>(
      std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace isle::KorvelConsent
