// The older game server's pull answer as the web service takes it (the player's ids, the server
// time, the properties) and its A/B-group text as the group parser reads it. Whatever arrives, the
// answer is taken or its values fall back; the groups map test numbers to one letter each.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "src/core/model/device/user.h"
#include "src/core/model/game_server/mab_manager.h"
#include "src/core/model/game_server/web_service.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  isle::User user(isle::StorageDictionary(), [] { return engine::DateTime(2024, 5, 1, 8, 0, 0, engine::DateTimeKind::Utc); });
  isle::StorageDictionary stored;
  stored.Set(isle::WebService::LastResponseKey, text);
  isle::WebService webService(stored, user, nullptr, [] { return engine::DateTime(2024, 5, 1, 8, 0, 0, engine::DateTimeKind::Utc); });
  if (!webService.LastSyncSuccess()) std::abort();
  if (user.UserId() < -1 && webService.Properties().Find("userId") == nullptr) std::abort();
  (void)webService.Serialize();

  if (const auto groups = isle::MABManager::ParseABGroups(text)) {
    for (const auto& [test, letter] : *groups) {
      if (test.empty() || letter.size() != 1 || !std::isalpha(static_cast<unsigned char>(letter[0]))) std::abort();
      for (char c : test) {
        if (c < '0' || c > '9') std::abort();
      }
    }
  }
  return 0;
}
