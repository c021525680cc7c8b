// Assets shipped with the game (the balance data, texts, pictures), read from the data folder by a
// path relative to it. A missing asset gives no value and an error in the log.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
 public:
  // The folder set with SetRoot, else $ISLE_DATA_DIR, else the data folder of the source tree.
  static std::filesystem::path root();
  // An empty path goes back to the default.
  static void SetRoot(std::filesystem::path root);

  // The file for an asset path such as "Properties/raxo.objects.properties"; none (and an error in
  // the log) for a path that is empty, absolute or climbs out with "..".
  static std::optional<std::filesystem::path> FullPath(std::string_view path);

  // The text without a leading UTF-8 byte-order mark.
  static std::optional<std::string> LoadText(std::string_view path);
  static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path);
};

}  // namespace engine
