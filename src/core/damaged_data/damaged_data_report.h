// What stops the game from starting when its own files or the player's save cannot be read: which
// part is damaged and the reason, kept for the run so that the damaged-data scene can say it. The
// game never starts from such a start, so nothing the player saved is written over.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace isle {

struct DamagedDataReport {
  static constexpr std::string_view SceneName = "DamagedData";
  // Shown when the texts themselves cannot be read.
  static constexpr std::string_view EnglishTitle = "Damaged files";
  static constexpr std::string_view EnglishMessage =
      "The game cannot start because some of its files cannot be read. Your saved town is kept as it is. "
      "Reinstalling the game repairs its files.";

  enum class Part {
    Texts,     // the translations or the cultures list: the screen speaks English
    GameData,  // the balance data, the save or another file the game is built from
  };

  Part part = Part::GameData;
  std::string reason;

  // Logs the damage and keeps it for the run (the latest report wins).
  static void Report(Part part, std::string_view reason);
  // The report of this run, if any; none outside a loop.
  static std::optional<DamagedDataReport> Current();
};

}  // namespace isle
