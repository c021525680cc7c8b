/*
 * Gathers device facts for a desktop from system files, environment variables and kernel calls.
 * The constructor collects ids and system info once and stores them through the base class's
 * locked setters, and the getters hand out copies. Screen and graphics values are laid over such a
 * copy at each GetSystemInfo call, so they follow the renderer's present state. A source that
 * cannot be read leaves its field empty or at its default.
 */
#include "sdk/native/native_bindings_sdk.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/application.h"
#include "engine/render/graphics_device.h"
#include "engine/render/screen.h"
#include "sdk/native/store_page_screen.h"

namespace sdk {

namespace {

// Separates this game's derived ids from those other programs derive from the same machine id.
constexpr std::string_view kUniqueIdKey = "isletown.unique-id";

// The base() of the reverse iterator points just past the last non-blank character, so the second
// erase removes the tail alone. All-blank text is already empty by then.
std::string Trim(std::string text) {
  auto space = [](unsigned char c) { return std::isspace(c) != 0; };
  text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), space));
  text.erase(std::find_if_not(text.rbegin(), text.rend(), space).base(), text.end());
  return text;
}

// A first line of at most a few hundred bytes: these files are small, and nothing larger is read.
std::string ReadFirstLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return {};
  std::array<char, 256> line{};
  // Stores at most 255 characters plus the terminator; a longer line is cut there, and an empty
  // file leaves the zeroed buffer, hence an empty string.
  in.getline(line.data(), line.size());
  return Trim(std::string(line.data()));
}

std::string CpuModelName() {
  std::ifstream in("/proc/cpuinfo");
  std::string line;
  // Takes the first "model name" line and gives up after 64 lines, so a processor list without
  // such a line yields an empty name instead of a full scan.
  for (int i = 0; i < 64 && std::getline(in, line); ++i) {
    if (line.rfind("model name", 0) == 0) {
      std::size_t colon = line.find(':');
      if (colon != std::string::npos) return Trim(line.substr(colon + 1));
    }
  }
  return {};
}

}  // namespace

const char* ToString(InstallMode mode) {
  switch (mode) {
    case InstallMode::Store:
      return "Store";
    case InstallMode::DeveloperBuild:
      return "DeveloperBuild";
    case InstallMode::Adhoc:
      return "Adhoc";
    case InstallMode::Enterprise:
      return "Enterprise";
    case InstallMode::Editor:
      return "Editor";
    // Leaves the switch for the shared return, which also catches values outside the enumeration.
    // Having no default label lets a compiler warn when a new enumerator lacks a name.
    case InstallMode::Unknown:
      break;
  }
  return "Unknown";
}

const char* ToString(DeviceType type) {
  switch (type) {
    case DeviceType::Handheld:
      return "Handheld";
    case DeviceType::Console:
      return "Console";
    case DeviceType::Desktop:
      return "Desktop";
    case DeviceType::Unknown:
      break;
  }
  return "Unknown";
}

SystemInfo RecordingNativeBindingsSdk::GetSystemInfo() const {
  std::lock_guard guard(_lock);
  return _systemInfo;
}

void RecordingNativeBindingsSdk::SetIds(Ids ids) {
  std::lock_guard guard(_lock);
  _ids = std::move(ids);
}

void RecordingNativeBindingsSdk::SetSystemInfo(SystemInfo info) {
  std::lock_guard guard(_lock);
  _systemInfo = std::move(info);
}

DesktopNativeBindingsSdk::DesktopNativeBindingsSdk()
    : DesktopNativeBindingsSdk({"/etc/machine-id", "/var/lib/dbus/machine-id"}) {}

DesktopNativeBindingsSdk::DesktopNativeBindingsSdk(const std::vector<std::filesystem::path>& machineIdFiles) {
  Ids ids;
  for (const auto& file : machineIdFiles) {
    // A missing or malformed file derives to an empty id, so the loop moves on to the next one; if
    // none holds a valid id, the field stays empty.
    ids.appSetID = DeriveUniqueId(ReadFirstLine(file));
    if (!ids.appSetID.empty()) break;
  }
  // The first variable that is set and not empty decides, even when it names no territory:
  // LC_ALL=C with LANG=de_DE.UTF-8 gives an empty country, not "DE".
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') {
      ids.countryCode = CountryOfLocale(value);
      break;
    }
  }
  struct utsname system {};
  if (::uname(&system) == 0) ids.osVersionRelease = system.release;
  SetIds(std::move(ids));
  SetSystemInfo(ReadSystemInfo());
}

std::string DesktopNativeBindingsSdk::DeriveUniqueId(std::string_view machineId) {
  // A machine id is 32 hex digits.
  if (machineId.size() != 32 ||
      !std::all_of(machineId.begin(), machineId.end(), [](unsigned char c) { return std::isxdigit(c) != 0; })) {
    return {};
  }
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  // The fixed text is the key and the machine id the message, so one machine gets the same id on
  // each run. Changing the key would change the id of every machine.
  if (HMAC(EVP_sha256(), kUniqueIdKey.data(), static_cast<int>(kUniqueIdKey.size()),
           reinterpret_cast<const unsigned char*>(machineId.data()), machineId.size(), digest.data(),
           &length) == nullptr) {
    return {};
  }
  // A phone's app set id is a UUID, and the analytics properties that carry it take no longer text:
  // the digest's first 16 bytes in the UUID's 8-4-4-4-12 form.
  static constexpr char kHex[] = "0123456789abcdef";
  constexpr unsigned int kBytes = 16;
  if (length < kBytes) return {};
  std::string text;
  text.reserve(36);
  for (unsigned int i = 0; i < kBytes; ++i) {
    // Hyphens go before bytes 4, 6, 8 and 10, which makes groups of 8, 4, 4, 4 and 12 digits: 32
    // digits and 4 hyphens fill the 36 reserved characters.
    if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
    text.push_back(kHex[digest[i] >> 4]);
    text.push_back(kHex[digest[i] & 0xf]);
  }
  return text;
}

std::string DesktopNativeBindingsSdk::CountryOfLocale(std::string_view locale) {
  const std::size_t underscore = locale.find('_');
  if (underscore == std::string_view::npos) return {};
  std::string_view territory = locale.substr(underscore + 1);
  // Without a suffix find_first_of returns npos and the whole rest is kept: "en_US" leaves "US",
  // while "pt_br@euro" leaves "br", which is upper-cased below.
  territory = territory.substr(0, territory.find_first_of(".@"));
  if (territory.size() != 2 ||
      !std::all_of(territory.begin(), territory.end(), [](unsigned char c) { return std::isalpha(c) != 0; })) {
    return {};
  }
  std::string code(territory);
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return code;
}

SystemInfo DesktopNativeBindingsSdk::GetSystemInfo() const {
  // The qualified call is needed, as a plain one would recurse. It returns a copy, so the values
  // laid over it here never reach the stored info.
  SystemInfo info = RecordingNativeBindingsSdk::GetSystemInfo();
  if (engine::Screen::width() > 0 && engine::Screen::height() > 0) {
    info.screenWidth = engine::Screen::width();
    info.screenHeight = engine::Screen::height();
  }
  const engine::GraphicsDeviceInfo graphics = engine::GraphicsDevice::Current();
  if (!graphics.version.empty()) info.graphicsDeviceVersion = graphics.version;
  if (graphics.shaderLevel >= 0) info.graphicsShaderLevel = graphics.shaderLevel;
  if (graphics.maxTextureSize > 0) info.maxTextureSize = graphics.maxTextureSize;
  return info;
}

void DesktopNativeBindingsSdk::RateThisApp(std::string_view applicationId) {
  RecordingNativeBindingsSdk::RateThisApp(applicationId);
  // No store app runs here: the page is the stand-in's own screen.
  if (_storePage.get() == nullptr) {
    _storePage = StorePageScreen::Create(std::string(applicationId), StorePageUrl(applicationId), nullptr);
  }
}

SystemInfo DesktopNativeBindingsSdk::ReadSystemInfo() {
  SystemInfo info;
  info.deviceType = DeviceType::Desktop;
  std::array<char, 256> host{};
  // Passing one byte less than the buffer keeps the last zero in place, so a name cut to fit is
  // still terminated.
  if (::gethostname(host.data(), host.size() - 1) == 0) info.deviceName = host.data();
  info.installMode = engine::Application::isDevelopmentBuild() ? InstallMode::DeveloperBuild : InstallMode::Unknown;
  info.deviceManufacturer = ReadFirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
  info.deviceModel = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
  info.processorType = CpuModelName();
  struct sysinfo memory {};
  if (::sysinfo(&memory) == 0) {
    // totalram counts blocks of mem_unit bytes and is widened before multiplying. With a unit of
    // 1, 8589934592 bytes give 8192 megabytes; the result is capped to fit the signed field.
    unsigned long long megabytes =
        static_cast<unsigned long long>(memory.totalram) * memory.mem_unit / (1024ull * 1024ull);
    info.systemMemorySize = static_cast<std::int32_t>(std::min<unsigned long long>(megabytes, INT32_MAX));
  }
  return info;
}

}  // namespace sdk
