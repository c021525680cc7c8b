// The storage folders of each lifecycle under the device's persistent data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "src/storage/storage_library/storage_lifecycle.h"

namespace isle {

struct Lifecycles {
  static constexpr std::string_view RootFolder = "Storage";
  static constexpr std::string_view GameFolder = "Game";
  static constexpr std::string_view PurchasesFolder = "P";
  static constexpr std::string_view DefaultPlayer = "Player";

  // None for Session, whose tree lives in memory only. The player's name becomes one folder name
  // inside the storage folder whatever it holds; an empty name throws std::invalid_argument.
  static std::optional<std::filesystem::path> GetPath(StorageLifecycle lifecycle,
                                                      std::string_view playerName = DefaultPlayer);
  // As GetPath, under a given folder in place of the persistent data folder.
  static std::optional<std::filesystem::path> GetPath(const std::filesystem::path& persistentFolder,
                                                      StorageLifecycle lifecycle,
                                                      std::string_view playerName = DefaultPlayer);

  // The player's name percent-encoded, with "." and ".." encoded too, so that it names a folder and
  // never a way out of one.
  static std::string EscapePlayerName(std::string_view playerName);
};

}  // namespace isle
