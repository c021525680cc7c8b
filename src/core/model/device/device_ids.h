// What was last reported to analytics about this device's identifiers, so that each is reported
// again only when it changes. Keeps its branch and returns it when saved.
#pragma once

#include <optional>
#include <string>

#include "src/core/model/device/device_info.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class DeviceIds : public IStorable {
 public:
  // Reads what was sent and reports what changed.
  explicit DeviceIds(StorageDictionary storage);

  StorageDictionary Serialize() const override;

  const std::string& LastSentDeviceUUID() const { return _lastSentDeviceUUID; }
  const std::string& LastSentUUID() const { return _lastSentUUID; }
  const std::string& LastSentAdvertisersID() const { return _lastSentAdvertisersID; }
  const std::string& LastSentVendorID() const { return _lastSentVendorID; }
  const std::optional<DeviceInfo>& LastSentDeviceInfo() const { return _lastSentDeviceInfo; }
  bool SentAndroidInstallReferrer() const { return _sentAndroidInstallReferrer; }

 private:
  StorageDictionary _storage;
  std::string _lastSentDeviceUUID;
  std::string _lastSentUUID;
  std::string _lastSentAdvertisersID;
  std::string _lastSentVendorID;
  std::optional<DeviceInfo> _lastSentDeviceInfo;
  bool _sentAndroidInstallReferrer = false;
};

}  // namespace isle
