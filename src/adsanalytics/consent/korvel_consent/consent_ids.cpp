/*
 * Holds the set of ids that goes with a consent answer and moves it to and from the save file. A
 * builder collects the ids and Build turns them into one value, which the consent package compares
 * with the stored one to detect a change. An id added here has to go through the constructor,
 * Read, Serialize, the comparison and Build alike.
 */
#include "src/adsanalytics/consent/korvel_consent/consent_ids.h"

#include <utility>

namespace isle::KorvelConsent {

namespace {
// A missing entry becomes nullopt, not an empty string.
OptionalId ReadId(const SaveObject& storage, const char* key) {
  if (auto value = storage.TryGet<std::string>(key)) return value;
  return std::nullopt;
}
}  // namespace

// All parameters share one type, so two swapped arguments still compile; Read and Build must keep
// exactly this order.
ConsentIds::ConsentIds(OptionalId installId, OptionalId saveId, OptionalId advertisingId, OptionalId vendorId,
                       OptionalId tavikFriendCode, OptionalId facebookId, OptionalId googlePlayId,
                       OptionalId gameCenterId, OptionalId signInWithAppleId)
    : InstallId(std::move(installId)),
      SaveId(std::move(saveId)),
      AdvertisingId(std::move(advertisingId)),
      VendorId(std::move(vendorId)),
      TavikFriendCode(std::move(tavikFriendCode)),
      FacebookId(std::move(facebookId)),
      GooglePlayId(std::move(googlePlayId)),
      GameCenterId(std::move(gameCenterId)),
      SignInWithAppleId(std::move(signInWithAppleId)) {}

ConsentIds ConsentIds::Read(const SaveObject& storage) {
  return ConsentIds(ReadId(storage, "InstallId").value_or(""), ReadId(storage, "SaveId"),
                    ReadId(storage, "AdvertisingId"), ReadId(storage, "VendorId"), ReadId(storage, "TavikFriendCode"),
                    ReadId(storage, "FacebookId"), ReadId(storage, "GooglePlayId"), ReadId(storage, "GameCenterId"),
                    ReadId(storage, "SignInWithAppleId"));
}

// These keys must match the ones Read asks for, or an id is lost at the next start.
SaveObject ConsentIds::Serialize() const {
  SaveObject storage;
  storage.Set("InstallId", InstallId);
  storage.Set("SaveId", SaveId);
  storage.Set("AdvertisingId", AdvertisingId);
  storage.Set("VendorId", VendorId);
  storage.Set("TavikFriendCode", TavikFriendCode);
  storage.Set("FacebookId", FacebookId);
  storage.Set("GooglePlayId", GooglePlayId);
  storage.Set("GameCenterId", GameCenterId);
  storage.Set("SignInWithAppleId", SignInWithAppleId);
  return storage;
}

// A null id and an empty one are unequal. A field left out here could change without the new
// record being sent.
bool operator==(const ConsentIds& a, const ConsentIds& b) {
  return a.InstallId == b.InstallId && a.SaveId == b.SaveId && a.AdvertisingId == b.AdvertisingId &&
         a.VendorId == b.VendorId && a.TavikFriendCode == b.TavikFriendCode && a.FacebookId == b.FacebookId &&
         a.GooglePlayId == b.GooglePlayId && a.GameCenterId == b.GameCenterId &&
         a.SignInWithAppleId == b.SignInWithAppleId;
}

// Copies the ids, so the builder keeps them and can build again.
ConsentIds ConsentIds::Builder::Build() const {
  return ConsentIds(_installId, _saveId, _advertisingId, _vendorId, _tavikFriendCode, _facebookId, _googlePlayId,
                    _gameCenterId, _signInWithAppleId);
}

}  // namespace isle::KorvelConsent
