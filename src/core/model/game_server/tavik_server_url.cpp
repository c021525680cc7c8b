#include "src/core/model/game_server/tavik_server_url.h"

#include "engine/base/format.h"
#include "engine/core/log.h"

namespace isle {

namespace {
struct Configured {
  std::string address;
};
Configured& State() {
  // Never destroyed: set by main before the loop starts, read until the process ends
  static Configured& state = *new Configured();
  return state;
}
}  // namespace

void TavikServerUrl::Configure(std::string address) { State().address = std::move(address); }

std::string TavikServerUrl::Host() {
  std::string host = State().address;
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host;
}

std::string TavikServerUrl::PlatformSegment(PlatformType platform) {
  switch (platform) {
    case PlatformType::Playstore:
      return "raxo";
    case PlatformType::IOS:
      return "raxo-ios";
    case PlatformType::WSA:
      return "raxo-windows";
  }
  engine::Log::Error(engine::Format("Invalid {0}: {1}. Fallback to {2}", "PlatformType", static_cast<int>(platform),
                                    "Playstore"));
  return "raxo";
}

std::string TavikServerUrl::CreateUrl(PlatformType platform, std::string_view fileName) {
  return Host() + "/v2/" + PlatformSegment(platform) + "/" + std::string(fileName);
}

}  // namespace isle
