// The player's terms answer as the consent package keeps it: given or denied, when, and by whom.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/base/date_time.h"
#include "src/adsanalytics/consent/korvel_consent/consent_ids.h"
#include "src/storage/save_game/save_object.h"

namespace isle::KorvelConsent {

enum class ConsentStatus : std::int32_t { Unknown = 0, Given = 1, Denied = 2 };

class ConsentData : public ICanSerialize {
 public:
  ConsentData() = default;
  ConsentData(ConsentStatus status, engine::DateTime timestamp, ConsentIds ids)
      : Status(status), Timestamp(timestamp), Ids(std::move(ids)) {}
  // Throws the save object's conversion error for a value of the wrong kind.
  static ConsentData Read(const SaveObject& storage);
  SaveObject Serialize() const override;

  ConsentStatus Status = ConsentStatus::Unknown;
  engine::DateTime Timestamp = engine::DateTime::MinValue;
  ConsentIds Ids;
};

struct Extensions {
  static ConsentStatus ToConsentStatus(bool hasConsent) {
    return hasConsent ? ConsentStatus::Given : ConsentStatus::Denied;
  }
  // Whole seconds since 1970-01-01 UTC; a time before it is 0.
  static std::uint32_t ToUnixTimestamp(engine::DateTime time);
  static void TryAddString(std::map<std::string, std::string>& dictionary, const std::string& key,
                           const OptionalId& value) {
    if (value && !value->empty()) dictionary[key] = *value;
  }
};

}  // namespace isle::KorvelConsent
