/*
 * Writes a player's islands into visiting storage and turns a fetched payload back into a checked
 * town. The payload is decoded, inflated and parsed under limits, then handed as a tree to
 * CreateFromStorage, which migrates it before reading the islands with their tiles and adding up
 * the statistics. The reading helpers signal bad data by throwing Refused; the two public readers
 * catch it and return nullopt with the reason. The town stays a local object until the last check
 * has passed, so a caller gets a whole town or none.
 */
#include "src/backend/visiting/visiting_game.h"

#include <array>
#include <charconv>
#include <exception>
#include <limits>

#include "src/backend/vardel/vardel_cloud_saving_api.h"
#include "src/backend/visiting/visiting_data_version.h"
#include "src/storage/migration/migrator.h"
#include "src/storage/tagged_value/tagged_value_text.h"

namespace isle {
namespace {

// The island ids' names as the islands manager writes its keys.
constexpr std::array<std::string_view, 7> kIslandIds = {"IslandA", "IslandB", "IslandC", "IslandD",
                                                        "IslandE", "IslandF", "IslandG"};

// Stricter than a save's bounds: a town's visiting form is small and shallow.
TaggedValueLimits SnapshotLimits() {
  TaggedValueLimits limits;
  limits.MaxBytes = VisitingGame::MaxTextBytes;
  limits.MaxDepth = 12;
  limits.MaxValues = 2u * 1024u * 1024u;
  // One string may be as long as the whole text here; the tighter limits for single fields come
  // later, in ReadText.
  limits.MaxStringBytes = VisitingGame::MaxTextBytes;
  return limits;
}

// Not derived from std::exception, so a handler for that type lets it pass; code that must stop a
// refusal has to catch Refused by name.
struct Refused {
  std::string reason;
};

// Being noreturn, it lets the helpers use a pointer right after the check that refuses null,
// without an else branch.
[[noreturn]] void Refuse(std::string reason) { throw Refused{std::move(reason)}; }

// Null means the key is absent: the Read helpers then keep the field's default, while MapAt
// refuses.
const StorageValue* Member(const StorageMap& map, std::string_view key) { return map.Find(std::string(key)); }

// For maps that must be there: an absent key, a value of another kind and a null map pointer are
// all refused. The reference points into the caller's tree and must not outlive it.
const StorageMap& MapAt(const StorageMap& map, std::string_view key, std::string_view where) {
  const StorageValue* value = Member(map, key);
  const StorageMapPtr* nested = value != nullptr ? value->As<StorageMapPtr>() : nullptr;
  if (nested == nullptr || !*nested) Refuse(std::string(where) + " has no map '" + std::string(key) + "'");
  return **nested;
}

// A missing value keeps its default; a value of another kind or beyond its range is refused.
void ReadInt(const StorageMap& map, std::string_view key, std::int32_t lowest, std::int32_t highest,
             std::int32_t& field, std::string_view where) {
  const StorageValue* value = Member(map, key);
  if (value == nullptr) return;
  const std::int32_t* number = value->As<std::int32_t>();
  // Both bounds are inclusive: with MaxLevel as the highest, 1000 passes and 1001 is refused.
  if (number == nullptr || *number < lowest || *number > highest) {
    Refuse(std::string(where) + ": '" + std::string(key) + "' is not a whole number in range");
  }
  field = *number;
}

// Same contract as ReadInt: an absent key leaves the field alone, a value of another kind refuses
// the snapshot.
void ReadBool(const StorageMap& map, std::string_view key, bool& field, std::string_view where) {
  const StorageValue* value = Member(map, key);
  if (value == nullptr) return;
  const bool* flag = value->As<bool>();
  if (flag == nullptr) Refuse(std::string(where) + ": '" + std::string(key) + "' is not a flag");
  field = *flag;
}

void ReadText(const StorageMap& map, std::string_view key, std::size_t maxBytes, std::string& field,
              std::string_view where) {
  const StorageValue* value = Member(map, key);
  if (value == nullptr) return;
  const StorageText* text = value->As<StorageText>();
  // The length is tested before the text is copied, so an oversized string is refused without a
  // second copy of it.
  if (text == nullptr || text->size() > maxBytes) {
    Refuse(std::string(where) + ": '" + std::string(key) + "' is not a text of its size");
  }
  field = text->String();
}

// "(a,b)" with two whole numbers, as grid indices and expansion indices are written.
bool ParsePair(std::string_view text, std::int32_t& a, std::int32_t& b) {
  // "(0,0)" is the shortest valid form, hence 5. The length test also comes first because front
  // and back need a text that is not empty.
  if (text.size() < 5 || text.front() != '(' || text.back() != ')') return false;
  text = text.substr(1, text.size() - 2);
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return false;
  auto parse = [](std::string_view part, std::int32_t& out) {
    // from_chars accepts no leading space or plus sign and reports a number too big for int32.
    // Comparing end with the end of the part rejects leftovers: "(3,4,5)" splits at the first
    // comma, and "4,5" then stops at its own comma. Negative numbers do parse, so callers check
    // the lower bound themselves.
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
    return error == std::errc() && end == part.data() + part.size();
  };
  return parse(text.substr(0, comma), a) && parse(text.substr(comma + 1), b);
}

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Reads the index from the key first, has the entry's own Index confirm it, then checks the prefab
// name, and last fills in the GridTile values, where absent ones keep the defaults of
// VisitingTile.
VisitingTile ReadTile(const std::string& key, const StorageValue& value, const VisitingGame::KnownPrefab& knownPrefab,
                      const std::string& island) {
  // The key is cut to 32 characters because it comes from the payload and goes into each refusal
  // message.
  const std::string where = island + " tile " + key.substr(0, 32);
  const StorageMapPtr* entry = value.As<StorageMapPtr>();
  if (entry == nullptr || !*entry) Refuse(where + " is not a map");
  VisitingTile tile;
  // ParsePair must run first, as it sets the numbers the other tests look at. "(5000,1)" parses
  // well but fails against the highest index, 1023.
  if (!ParsePair(key, tile.U, tile.V) || tile.U < 0 || tile.V < 0 || tile.U > VisitingGame::MaxGridIndex ||
      tile.V > VisitingGame::MaxGridIndex) {
    Refuse(where + " has no grid index in range");
  }
  const StorageMap& index = MapAt(**entry, "Index", where);
  // Starting at -1 makes an absent U or V fail the comparison below, since the key's numbers are
  // already known to be 0 or more.
  std::int32_t u = -1;
  std::int32_t v = -1;
  ReadInt(index, "U", 0, VisitingGame::MaxGridIndex, u, where);
  ReadInt(index, "V", 0, VisitingGame::MaxGridIndex, v, where);
  if (u != tile.U || v != tile.V) Refuse(where + " stands at another index than its key");
  ReadText(**entry, "PrefabName", 128, tile.PrefabName, where);
  // An absent name is still empty here and is refused even when no knownPrefab was given. The
  // function is tested before the call because calling an empty std::function throws.
  if (tile.PrefabName.empty() || (knownPrefab && !knownPrefab(tile.PrefabName))) {
    Refuse(where + " names no known building");
  }
  const StorageMap& grid = MapAt(**entry, "GridTile", where);
  // The flag is taken from GridTile; an entry may also carry a "Mirrored" beside its Index, which
  // is not read.
  ReadBool(grid, "Mirrored", tile.Mirrored, where);
  ReadText(grid, "UniqueIdentifier", 64, tile.UniqueIdentifier, where);
  ReadBool(grid, "HasRoad", tile.HasRoad, where);
  // The whole int32 range is accepted and stored unchanged: 150 stays 150, and
  // ClampedBoostPercentage turns it into 100 on request.
  ReadInt(grid, "BoostedPercentage", std::numeric_limits<std::int32_t>::min(), kMax, tile.BoostedPercentage, where);
  ReadInt(grid, "level", 0, VisitingGame::MaxLevel, tile.Level, where);
  ReadInt(grid, "AccessoryIndex", -1, 1024, tile.AccessoryIndex, where);
  ReadInt(grid, "employees", 0, kMax, tile.Employees, where);
  // Stored keys and field names differ from here on: "maxEmployees" fills Jobs, "happiness" fills
  // CurrentHappiness, "maxHappiness" fills Happiness, and "maxPeople" fills Housing.
  ReadInt(grid, "maxEmployees", 0, kMax, tile.Jobs, where);
  ReadInt(grid, "happiness", 0, kMax, tile.CurrentHappiness, where);
  ReadInt(grid, "maxHappiness", 0, kMax, tile.Happiness, where);
  ReadInt(grid, "CurrentBoostPercentage", 0, kMax, tile.BoostPercentage, where);
  ReadInt(grid, "CurrentBoostTiles", 0, VisitingGame::MaxGridIndex, tile.BoostTiles, where);
  ReadInt(grid, "people", 0, kMax, tile.People, where);
  ReadInt(grid, "maxPeople", 0, kMax, tile.Housing, where);
  if (const StorageValue* layers = Member(grid, "RoadLayers")) {
    const StorageMapPtr* map = layers->As<StorageMapPtr>();
    if (map == nullptr || !*map) Refuse(where + ": 'RoadLayers' is not a map");
    // The tile takes the pointer to the parsed map, not a copy of the layers, and leaves their
    // content as stored.
    tile.RoadLayers = *map;
  }
  return tile;
}

// IslandState and IsometricGrid must be present, though the grid may be empty; Expansions and
// SceneryManager may be absent.
VisitingIslandData ReadIsland(const std::string& id, const StorageValue& value,
                          const VisitingGame::KnownPrefab& knownPrefab) {
  const StorageMapPtr* map = value.As<StorageMapPtr>();
  if (map == nullptr || !*map) Refuse(id + " is not a map");
  VisitingIslandData island;
  island.IslandId = id;
  const StorageMap& state = MapAt(**map, "IslandState", id);
  ReadInt(state, "Happiness", 0, kMax, island.Stats.Happiness, id);
  ReadInt(state, "Population", 0, kMax, island.Stats.Population, id);
  ReadInt(state, "Housing", 0, kMax, island.Stats.Housing, id);
  ReadInt(state, "Employees", 0, kMax, island.Stats.Employees, id);
  ReadInt(state, "Jobs", 0, kMax, island.Stats.Jobs, id);
  // Presence is tested first because MapAt would refuse an island without expansions.
  if (Member(**map, "Expansions") != nullptr) {
    const StorageMap& expansions = MapAt(**map, "Expansions", id);
    if (expansions.Count() > VisitingGame::MaxExpansionsPerIsland) Refuse(id + " has too many expansions");
    for (const auto& [key, entry] : expansions) {
      VisitingExpansion expansion;
      if (!ParsePair(key, expansion.X, expansion.Y) || expansion.X < 0 || expansion.Y < 0 ||
          expansion.X > VisitingGame::MaxGridIndex || expansion.Y > VisitingGame::MaxGridIndex) {
        Refuse(id + " has an expansion index out of range");
      }
      const StorageMapPtr* block = entry.As<StorageMapPtr>();
      if (block == nullptr || !*block) Refuse(id + " has an expansion that is not a map");
      // A block without the flag counts as locked, the default of VisitingExpansion.
      ReadBool(**block, "Unlocked", expansion.Unlocked, id);
      island.Expansions.push_back(expansion);
    }
  }
  if (Member(**map, "SceneryManager") != nullptr) {
    ReadInt(MapAt(**map, "SceneryManager", id), "Seed", std::numeric_limits<std::int32_t>::min(), kMax,
            island.ScenerySeed, id);
  }
  const StorageMap& grid = MapAt(**map, "IsometricGrid", id);
  // The count is checked before reserve, so the payload cannot make it ask for more than 20000
  // tiles.
  if (grid.Count() > VisitingGame::MaxTilesPerIsland) Refuse(id + " has too many tiles");
  island.Tiles.reserve(grid.Count());
  for (const auto& [key, entry] : grid) island.Tiles.push_back(ReadTile(key.String(), entry, knownPrefab, id));
  return island;
}

// Sums in a wider type, so a hostile set of islands cannot overflow the totals.
void AddStat(std::int32_t& total, std::int32_t value) {
  // With a total of 42, adding 2147483647 gives 2147483689, which int32 cannot hold but int64 can.
  // No lower check is needed, as ReadIsland accepts no negative statistic.
  const std::int64_t sum = std::int64_t{total} + value;
  if (sum > kMax) Refuse("the islands' statistics add up beyond their range");
  total = static_cast<std::int32_t>(sum);
}

}  // namespace

// The islands go under the key where CreateFromStorage looks for them, with the data version
// beside them at the root.
VisitingStorageDictionary VisitingGame::CreateVisitingStorage(const IVisitingConvertable& islandsManager) {
  VisitingStorageDictionary root;
  root.SetVisitingConvertable(IslandsManagerKey, islandsManager);
  // The running game writes the current form, so no visiting migrator has anything to do on it.
  root.Set(Migrator::MigrationVersionKey, VisitingDataVersion::Current());
  return root;
}

std::optional<VisitingGame> VisitingGame::CreateFromVisitingDataPayload(std::string_view base64,
                                                                        const KnownPrefab& knownPrefab,
                                                                        std::string* reason) {
  StorageMapPtr root;
  try {
    // The cap of 1048576 characters is applied before any decoding work is done.
    if (base64.size() > MaxPayloadBytes) Refuse("the payload is larger than a town");
    const std::string text =
        VardelStringCompression::Decompress(VardelStringCompression::FromBase64(base64), MaxTextBytes);
    // The compressed size says little about the inflated one, so Decompress gets a cap of its own,
    // and the parser then bounds depth and value count.
    root = StringToMap(text, SnapshotLimits());
  } catch (const Refused& refused) {
    if (reason != nullptr) *reason = refused.reason;
    return std::nullopt;
  } catch (const std::exception& error) {
    if (reason != nullptr) *reason = std::string("the payload does not decode: ") + error.what();
    return std::nullopt;
  }
  // Called outside the try block, since CreateFromStorage reports its own refusals and fills in
  // the reason itself.
  return CreateFromStorage(std::move(root), knownPrefab, reason);
}

// Migration changes the tree the caller passed in, even if the snapshot is refused afterwards.
std::optional<VisitingGame> VisitingGame::CreateFromStorage(StorageMapPtr root, const KnownPrefab& knownPrefab,
                                                            std::string* reason) {
  try {
    if (!root) Refuse("the payload holds no map");
    try {
      // Migration has to come before the first read, because the readers know just the current
      // form. A failure inside it becomes a Refused, which the outer handler turns into a reason.
      Migrator::CreateVisitingMigrator(root).Migrate();
    } catch (const std::exception& error) {
      Refuse(std::string("the payload does not migrate: ") + error.what());
    }
    VisitingGame game;
    const StorageMap& islands = MapAt(*root, IslandsManagerKey, "the payload");
    for (const auto& [key, value] : islands) {
      bool known = false;
      for (std::string_view id : kIslandIds) known = known || key == id;
      // One unlisted id refuses the whole town, while a listed id that is absent is fine and
      // leaves that island out.
      if (!known) Refuse("the payload names an unknown island");
      game._islands.push_back(ReadIsland(key.String(), value, knownPrefab));
    }
    for (const VisitingIslandData& island : game._islands) {
      AddStat(game._stats.Happiness, island.Stats.Happiness);
      AddStat(game._stats.Population, island.Stats.Population);
      AddStat(game._stats.Housing, island.Stats.Housing);
      AddStat(game._stats.Employees, island.Stats.Employees);
      AddStat(game._stats.Jobs, island.Stats.Jobs);
    }
    return game;
  } catch (const Refused& refused) {
    // The reason is written on refusal alone; on success the caller's string stays as it was.
    if (reason != nullptr) *reason = refused.reason;
    return std::nullopt;
  }
}

// Null when the snapshot does not hold the island. The pointer leads into this game's own list, so
// it must not outlive the game.
const VisitingIslandData* VisitingGame::FindIsland(std::string_view islandId) const {
  for (const VisitingIslandData& island : _islands) {
    if (island.IslandId == islandId) return &island;
  }
  return nullptr;
}

}  // namespace isle
