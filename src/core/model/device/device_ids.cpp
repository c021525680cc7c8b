/*
 * Compares the identifiers and hardware values the platform gives now with those saved from
 * earlier starts, and sends analytics events for the differences. All of this happens in the
 * constructor, so creating the object is what reports. The new values reach storage only through
 * Serialize; without it the next start would report them again.
 */
#include "src/core/model/device/device_ids.h"

#include <utility>

#include "src/adsanalytics/analytics/analytics.h"
#include "src/adsanalytics/analytics/user_properties.h"
#include "src/services/native_bindings/native_bindings.h"

namespace isle {

namespace {

// Names in saved data: renaming one would make its value look unsent and cause another report.
constexpr std::string_view kLastSentDeviceUUID = "LastSentDeviceUUID";
constexpr std::string_view kLastSentUUID = "LastSentUUID";
constexpr std::string_view kLastSentAdvertisersID = "LastSentAdvertisersID";
constexpr std::string_view kLastSentVendorID = "LastSentVendorID";
constexpr std::string_view kLastSentDeviceInfo = "LastSentDeviceInfo";
constexpr std::string_view kSentAndroidInstallReferrer = "SentAndroidInstallReferrer";

// An empty identifier is never reported, and one equal to the last reported is not reported again.
void ReportIfChanged(const std::string& current, std::string& lastSent, void (*report)(std::string_view)) {
  // An empty current value also leaves lastSent as it was: after "old" and then "", a return to
  // "old" is not reported.
  if (current.empty() || current == lastSent) return;
  report(current);
  lastSent = current;
}

}  // namespace

DeviceIds::DeviceIds(StorageDictionary storage) : _storage(std::move(storage)) {
  _lastSentDeviceUUID = _storage.Get<std::string>(kLastSentDeviceUUID, "");
  _lastSentUUID = _storage.Get<std::string>(kLastSentUUID, "");
  _lastSentAdvertisersID = _storage.Get<std::string>(kLastSentAdvertisersID, "");
  _lastSentVendorID = _storage.Get<std::string>(kLastSentVendorID, "");
  // No saved branch leaves the info unset, which below counts as changed, so the first start
  // reports the hardware.
  if (std::optional<StorageDictionary> info = _storage.TryGetStorageDict(kLastSentDeviceInfo)) {
    _lastSentDeviceInfo = DeviceInfo::FromStorage(std::move(*info));
  }
  _sentAndroidInstallReferrer = _storage.Get<bool>(kSentAndroidInstallReferrer, false);

  // Sent once per installation rather than on change; the flag is set whatever the referrer
  // contains.
  if (!_sentAndroidInstallReferrer) {
    Analytics::SendAndroidInstallReferrerEvent(NativeBindings::Referrer());
    _sentAndroidInstallReferrer = true;
  }
  ReportIfChanged(NativeBindings::DeviceUUID(), _lastSentDeviceUUID, &Analytics::DeviceUUID);
  ReportIfChanged(NativeBindings::UniqueID(), _lastSentUUID, &Analytics::UUID);
  ReportIfChanged(NativeBindings::AdvertisingID(), _lastSentAdvertisersID, &Analytics::AdvertisersID);
  ReportIfChanged(NativeBindings::VendorID(), _lastSentVendorID, &Analytics::VendorID);

  DeviceInfo current = DeviceInfo::Current();
  // The presence test must come first, since the comparison dereferences the optional.
  if (!_lastSentDeviceInfo || !_lastSentDeviceInfo->Equals(current)) {
    Analytics::DeviceInfo(current);
    // Moved only after the event has used it. It carries a new empty branch, not the one read from
    // storage.
    _lastSentDeviceInfo = std::move(current);
  }

  // Unlike the events above, the user properties are set at every start, changed or not.
  UserProperties::SetAdvertisingId(NativeBindings::AdvertisingID());
  UserProperties::SetVendorId(NativeBindings::VendorID());
}

StorageDictionary DeviceIds::Serialize() const {
  // The copy refers to the same underlying branch, so the values set here also appear in the
  // storage the constructor was given.
  StorageDictionary storage = _storage;
  storage.Set(kLastSentDeviceUUID, std::string_view(_lastSentDeviceUUID));
  storage.Set(kLastSentUUID, std::string_view(_lastSentUUID));
  storage.Set(kLastSentAdvertisersID, std::string_view(_lastSentAdvertisersID));
  storage.Set(kLastSentVendorID, std::string_view(_lastSentVendorID));
  // The constructor has filled the info in every case, so a branch is written here.
  storage.SetOrRemove(kLastSentDeviceInfo, _lastSentDeviceInfo ? &*_lastSentDeviceInfo : nullptr);
  storage.Set(kSentAndroidInstallReferrer, _sentAndroidInstallReferrer);
  return storage;
}

}  // namespace isle
