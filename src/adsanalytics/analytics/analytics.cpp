#include "src/adsanalytics/analytics/analytics.h"

#include <string>
#include <utility>
#include <vector>

#include "sdk/analytics/analytics_sdk.h"
#include "src/core/model/device/device_info.h"

namespace isle {

namespace {

using Parameters = std::vector<std::pair<std::string, std::string>>;

void Log(std::string name, Parameters parameters) {
  auto sdk = sdk::AnalyticsSdk::Get();
  if (!sdk->IsAvailable()) return;
  sdk->LogEvent({std::move(name), std::move(parameters)});
}

void LogId(std::string name, std::string_view id) { Log(std::move(name), {{"value", std::string(id)}}); }

std::string Trimmed(std::string_view text) {
  const char* space = " \t\r\n\v\f";
  std::size_t begin = text.find_first_not_of(space);
  if (begin == std::string_view::npos) return {};
  std::size_t end = text.find_last_not_of(space);
  return std::string(text.substr(begin, end - begin + 1));
}

}  // namespace

void Analytics::DeviceUUID(std::string_view id) { LogId("device_uuid", id); }
void Analytics::UUID(std::string_view id) { LogId("uuid", id); }
void Analytics::AdvertisersID(std::string_view id) { LogId("advertisers_id", id); }
void Analytics::VendorID(std::string_view id) { LogId("vendor_id", id); }

void Analytics::DeviceInfo(const isle::DeviceInfo& info) {
  Log("device_info", {{"device_model", info.DeviceModel()},
                      {"device_type", sdk::ToString(info.GetDeviceType())},
                      {"graphics_device_id", std::to_string(info.GraphicsDeviceID())},
                      {"graphics_device_name", info.GraphicsDeviceName()},
                      {"graphics_memory_size", std::to_string(info.GraphicsMemorySize())},
                      {"processor_type", info.ProcessorType()},
                      {"system_memory_size", std::to_string(info.SystemMemorySize())},
                      {"screen_height", std::to_string(info.ScreenHeight())},
                      {"screen_width", std::to_string(info.ScreenWidth())}});
}

void Analytics::SendAndroidInstallReferrerEvent(std::string_view referrer) {
  Log("android_set_install_referrer", {{"value", Trimmed(referrer)}});
}

}  // namespace isle
