// Reads island setups from the data folder: one JSON file per island, named after its IslandId,
// under "IslandSetups/" or, for event islands, "EventIslandSetups/". A setup is checked as it is
// read; a bad one is refused with an error naming the file and the fault.
//
// The tiles are written as one text per row of v, one character per tile along u:
//   surface types  . none  G grass  B beach  W water  S sand  R rock  M mud  N snow
//   buildable      # buildable  . not buildable
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "src/grid/island/island_id.h"
#include "src/grid/island/island_setup.h"

namespace isle {

class IslandSetupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class IslandSetupLoader {
 public:
  static constexpr std::string_view RegularIslandSetupsFolder = "IslandSetups/";
  static constexpr std::string_view EventIslandSetupsFolder = "EventIslandSetups/";
  static constexpr std::string_view FileExtension = ".json";
  // Expansion blocks are squares of this many tiles.
  static constexpr std::int32_t ExpansionBlockSize = 8;

  // Every readable setup of the regular folder, in file name order; refused files are left out.
  static std::vector<std::shared_ptr<const IslandSetup>> LoadAllRegularIslandSetups();
  // Null when the island has no setup file or its file is refused.
  static std::shared_ptr<const IslandSetup> LoadIslandSetup(IslandId islandId);
  // The resource path of the island's setup file.
  static std::string GetSetupPath(IslandId islandId);

  // A checked setup from the file's text. Fields that are absent keep their defaults. Throws
  // IslandSetupError with the fault.
  static IslandSetup Parse(std::string_view text);
  // Throws IslandSetupError when the tile arrays do not hold exactly width × height entries or an
  // index is negative or outside the grid.
  static void Check(const IslandSetup& islandSetup);

  // The file's form of a setup; Parse reads it back to an equal setup.
  static std::string ToText(const IslandSetup& islandSetup);

 private:
  static std::shared_ptr<const IslandSetup> Load(const std::string& path);
};

}  // namespace isle
