// What the platform reports about the hardware, kept to notice when it changes.
#pragma once

#include <cstdint>
#include <string>

#include "sdk/native/native_bindings_sdk.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class DeviceInfo : public IStorable {
 public:
  // The values the platform reports now, on a new empty branch.
  static DeviceInfo Current();
  static DeviceInfo FromStorage(StorageDictionary storage);

  // All nine values equal.
  bool Equals(const DeviceInfo& other) const;

  // Writes into its own branch and returns it.
  StorageDictionary Serialize() const override;

  const std::string& DeviceModel() const { return _deviceModel; }
  sdk::DeviceType GetDeviceType() const { return _deviceType; }
  std::int32_t GraphicsDeviceID() const { return _graphicsDeviceID; }
  const std::string& GraphicsDeviceName() const { return _graphicsDeviceName; }
  std::int32_t GraphicsMemorySize() const { return _graphicsMemorySize; }
  const std::string& ProcessorType() const { return _processorType; }
  std::int32_t SystemMemorySize() const { return _systemMemorySize; }
  std::int32_t ScreenHeight() const { return _screenHeight; }
  std::int32_t ScreenWidth() const { return _screenWidth; }

 private:
  DeviceInfo(StorageDictionary storage, const sdk::SystemInfo& info);

  StorageDictionary _storage;
  std::string _deviceModel;
  sdk::DeviceType _deviceType;
  std::int32_t _graphicsDeviceID;
  std::string _graphicsDeviceName;
  std::int32_t _graphicsMemorySize;
  std::string _processorType;
  std::int32_t _systemMemorySize;
  std::int32_t _screenHeight;
  std::int32_t _screenWidth;
};

}  // namespace isle
