// The identifiers a player is known by, kept beside the consent answer so the consent service can
// find every record of that player. A missing id is none; only the install id reads back empty.
#pragma once

#include <optional>
#include <string>

#include "src/storage/save_game/save_object.h"

namespace isle::KorvelConsent {

using OptionalId = std::optional<std::string>;

class ConsentIds : public ICanSerialize {
 public:
  class Builder;

  ConsentIds() = default;
  ConsentIds(OptionalId installId, OptionalId saveId, OptionalId advertisingId, OptionalId vendorId,
             OptionalId tavikFriendCode, OptionalId facebookId, OptionalId googlePlayId, OptionalId gameCenterId,
             OptionalId signInWithAppleId);
  static ConsentIds Read(const SaveObject& storage);
  SaveObject Serialize() const override;

  OptionalId InstallId;
  OptionalId SaveId;
  OptionalId AdvertisingId;
  OptionalId VendorId;
  OptionalId TavikFriendCode;
  OptionalId FacebookId;
  OptionalId GooglePlayId;
  OptionalId GameCenterId;
  OptionalId SignInWithAppleId;

  friend bool operator==(const ConsentIds& a, const ConsentIds& b);
};

class ConsentIds::Builder {
 public:
  explicit Builder(OptionalId installId) : _installId(std::move(installId)) {}
  Builder& SetSaveId(OptionalId id) { return Set(_saveId, std::move(id)); }
  Builder& SetAdvertisingId(OptionalId id) { return Set(_advertisingId, std::move(id)); }
  Builder& SetVendorId(OptionalId id) { return Set(_vendorId, std::move(id)); }
  Builder& SetTavikApiFriendCode(OptionalId id) { return Set(_tavikFriendCode, std::move(id)); }
  Builder& SetGooglePlayId(OptionalId id) { return Set(_googlePlayId, std::move(id)); }
  ConsentIds Build() const;

 private:
  Builder& Set(OptionalId& field, OptionalId id) {
    field = std::move(id);
    return *this;
  }

  OptionalId _installId, _saveId, _advertisingId, _vendorId, _tavikFriendCode;
  OptionalId _facebookId, _googlePlayId, _gameCenterId, _signInWithAppleId;  // three without setters
};

}  // namespace isle::KorvelConsent
