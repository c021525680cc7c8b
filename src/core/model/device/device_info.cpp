/*
 * Takes a snapshot of nine hardware values, either from the platform or from a saved branch, and
 * compares two such snapshots by value. Both factories fill an sdk::SystemInfo and pass it to the
 * one private constructor. Serialize writes the keys that FromStorage reads, so a snapshot saved
 * and read back equals the original.
 */
#include "src/core/model/device/device_info.h"

#include <utility>

namespace isle {

namespace {
// A key changed here no longer matches older saves: the value would read as its default, differ
// from the platform's and make DeviceIds report the hardware again.
constexpr std::string_view kDeviceModel = "DeviceModel";
constexpr std::string_view kDeviceType = "DeviceType";
constexpr std::string_view kGraphicsDeviceID = "GraphicsDeviceID";
constexpr std::string_view kGraphicsDeviceName = "GraphicsDeviceName";
constexpr std::string_view kGraphicsMemorySize = "GraphicsMemorySize";
constexpr std::string_view kProcessorType = "ProcessorType";
constexpr std::string_view kSystemMemorySize = "SystemMemorySize";
constexpr std::string_view kScreenHeight = "ScreenHeight";
constexpr std::string_view kScreenWidth = "ScreenWidth";
}  // namespace

// Copies the values out of info, which need not outlive the call. The storage is kept only as the
// place Serialize writes to; no value is read from it here.
DeviceInfo::DeviceInfo(StorageDictionary storage, const sdk::SystemInfo& info)
    : _storage(std::move(storage)),
      _deviceModel(info.deviceModel),
      _deviceType(info.deviceType),
      _graphicsDeviceID(info.graphicsDeviceID),
      _graphicsDeviceName(info.graphicsDeviceName),
      _graphicsMemorySize(info.graphicsMemorySize),
      _processorType(info.processorType),
      _systemMemorySize(info.systemMemorySize),
      _screenHeight(info.screenHeight),
      _screenWidth(info.screenWidth) {}

DeviceInfo DeviceInfo::Current() {
  // Needs a native SDK to be installed, since the result of Get is dereferenced at once.
  return DeviceInfo(StorageDictionary(), sdk::NativeBindingsSdk::Get()->GetSystemInfo());
}

DeviceInfo DeviceInfo::FromStorage(StorageDictionary storage) {
  // Missing keys become "", Unknown or -1. The -1 keeps an absent number distinct from a reported
  // 0.
  sdk::SystemInfo info;
  info.deviceModel = storage.Get<std::string>(kDeviceModel, "");
  info.deviceType = storage.GetEnum<sdk::DeviceType>(kDeviceType, sdk::DeviceType::Unknown);
  info.graphicsDeviceID = storage.Get<std::int32_t>(kGraphicsDeviceID, -1);
  info.graphicsDeviceName = storage.Get<std::string>(kGraphicsDeviceName, "");
  info.graphicsMemorySize = storage.Get<std::int32_t>(kGraphicsMemorySize, -1);
  info.processorType = storage.Get<std::string>(kProcessorType, "");
  info.systemMemorySize = storage.Get<std::int32_t>(kSystemMemorySize, -1);
  info.screenHeight = storage.Get<std::int32_t>(kScreenHeight, -1);
  info.screenWidth = storage.Get<std::int32_t>(kScreenWidth, -1);
  // The storage is moved last, after every value has been read from it.
  return DeviceInfo(std::move(storage), info);
}

// Leaves _storage out, so a snapshot on a new empty branch can equal one read from a save. A value
// added to the class must be added here as well, or its change goes unnoticed.
bool DeviceInfo::Equals(const DeviceInfo& other) const {
  return _deviceModel == other._deviceModel && _deviceType == other._deviceType &&
         _graphicsDeviceID == other._graphicsDeviceID && _graphicsDeviceName == other._graphicsDeviceName &&
         _graphicsMemorySize == other._graphicsMemorySize && _processorType == other._processorType &&
         _systemMemorySize == other._systemMemorySize && _screenHeight == other._screenHeight &&
         _screenWidth == other._screenWidth;
}

StorageDictionary DeviceInfo::Serialize() const {
  // This method is const, so it writes through a copy, which refers to the same branch as the
  // member.
  StorageDictionary storage = _storage;
  storage.Set(kDeviceModel, std::string_view(_deviceModel));
  // Stored by SetEnum to match the GetEnum in FromStorage.
  storage.SetEnum(kDeviceType, _deviceType);
  storage.Set(kGraphicsDeviceID, _graphicsDeviceID);
  storage.Set(kGraphicsDeviceName, std::string_view(_graphicsDeviceName));
  storage.Set(kGraphicsMemorySize, _graphicsMemorySize);
  storage.Set(kProcessorType, std::string_view(_processorType));
  storage.Set(kSystemMemorySize, _systemMemorySize);
  storage.Set(kScreenHeight, _screenHeight);
  storage.Set(kScreenWidth, _screenWidth);
  return storage;
}

}  // namespace isle
