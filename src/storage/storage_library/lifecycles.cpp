/*
 * Maps a storage lifecycle to its folder by plain path arithmetic, creating nothing on disk. The
 * shorter GetPath supplies the device's folder and hands over to the longer one, which escapes the
 * player's name where the path includes it.
 */
#include "src/storage/storage_library/lifecycles.h"

#include <stdexcept>

#include "engine/core/application.h"
#include "src/foundations/utilities/url_escaping.h"

namespace isle {

std::string Lifecycles::EscapePlayerName(std::string_view playerName) {
  if (playerName.empty()) throw std::invalid_argument("A player's storage folder needs a name.");
  std::string escaped = PercentEncode(playerName);
  // PercentEncode leaves dots as they are, so a name of dots alone could still act as a path step.
  // Each dot is replaced: ".." becomes "%2E%2E", while ".hidden" stays.
  if (escaped.find_first_not_of('.') == std::string::npos) {
    std::string dots;
    for (size_t i = 0; i < escaped.size(); ++i) dots += "%2E";
    return dots;
  }
  return escaped;
}

std::optional<std::filesystem::path> Lifecycles::GetPath(StorageLifecycle lifecycle, std::string_view playerName) {
  return GetPath(engine::Application::persistentDataPath(), lifecycle, playerName);
}

std::optional<std::filesystem::path> Lifecycles::GetPath(const std::filesystem::path& persistentFolder,
                                                         StorageLifecycle lifecycle, std::string_view playerName) {
  const std::filesystem::path root = persistentFolder / RootFolder;
  switch (lifecycle) {
    case StorageLifecycle::Forever: return root;
    case StorageLifecycle::Purchases: return root / PurchasesFolder;
    // Only Player and Game use the name, so an empty one throws just for these two.
    case StorageLifecycle::Player: return root / EscapePlayerName(playerName);
    case StorageLifecycle::Game: return root / EscapePlayerName(playerName) / GameFolder;
    case StorageLifecycle::Session: return std::nullopt;
  }
  throw std::invalid_argument("Unknown storage lifecycle.");
}

}  // namespace isle
