/*
 * Reads island setups from JSON files, validates them and can write one back as text of the same
 * form. Load fetches the text and Parse fills an IslandSetup through the typed readers, then ends
 * with Check. A fault found on the way is thrown as IslandSetupError, which Load turns into a log
 * line and a null pointer, while direct callers of Parse receive the exception. Parsed setups are
 * shared as const and cached in the current loop's run state. Key names and tile characters tie
 * Parse and ToText together, so a change to one needs the same change in the other.
 */
#include "src/grid/island/island_setup_loader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/format.h"
#include "engine/core/file_system.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/resources.h"
#include "src/buildings/properties/building_enums.h"

namespace isle {

namespace {

using Json = nlohmann::json;

// Being noreturn lets ReadInt end in a call to it without a return value, and lets ReadName
// dereference its optional right after the test.
[[noreturn]] void Fail(std::string fault) { throw IslandSetupError(std::move(fault)); }

// ---- Names of the enumerations the file writes.

constexpr std::array<std::pair<char, SurfaceType>, 8> kSurfaceChars{{
    {'.', SurfaceType::None},
    {'G', SurfaceType::Grass},
    {'B', SurfaceType::Beach},
    {'W', SurfaceType::Water},
    {'S', SurfaceType::Sand},
    {'R', SurfaceType::Rock},
    {'M', SurfaceType::Mud},
    {'N', SurfaceType::Snow},
}};

// Exactly a declared name; the file writes no numbers and no flag sets.
template <NamedEnum E>
std::optional<E> ValueOf(std::string_view name) {
  for (const auto& entry : EnumNames<E>::kValues) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

// ---- Typed reads; each fault names the field.

const Json* Find(const Json& object, std::string_view key) {
  // The result points into the object itself, so it is valid while the parsed document lives.
  auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

// Accepts whole numbers from -2147483648 to 2147483647. A number written as 3.0 is a float to the
// parser and is refused.
std::int32_t ReadInt(const Json& value, std::string_view field) {
  // The unsigned case comes first because the library also reports unsigned values as integers,
  // and one above the 64-bit signed range would change its value in the signed read below. An
  // unsigned value that is too large, such as 4294967296, skips the other branch and reaches Fail.
  if (value.is_number_unsigned()) {
    if (value.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<std::int32_t>::max()}) {
      return static_cast<std::int32_t>(value.get<std::uint64_t>());
    }
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max()) {
      return static_cast<std::int32_t>(number);
    }
  }
  Fail(engine::Format("'{0}' must be a 32-bit integer", field));
}

// Whole numbers are accepted too, so 3 and 3.0 read alike.
float ReadFloat(const Json& value, std::string_view field) {
  if (!value.is_number()) Fail(engine::Format("'{0}' must be a number", field));
  const auto number = value.get<double>();
  // Tested as a double before narrowing, so 1e39 is refused and does not reach the cast. The
  // negated comparison would also refuse a NaN.
  if (!(std::fabs(number) <= std::numeric_limits<float>::max())) {
    Fail(engine::Format("'{0}' lies outside the range of a 32-bit float", field));
  }
  return static_cast<float>(number);
}

bool ReadBool(const Json& value, std::string_view field) {
  if (!value.is_boolean()) Fail(engine::Format("'{0}' must be true or false", field));
  return value.get<bool>();
}

std::string ReadString(const Json& value, std::string_view field) {
  if (!value.is_string()) Fail(engine::Format("'{0}' must be a text", field));
  return value.get<std::string>();
}

// Checks the type and hands back the same value by reference, so nothing is copied and the result
// lives as long as the document.
const Json& ReadArray(const Json& value, std::string_view field) {
  if (!value.is_array()) Fail(engine::Format("'{0}' must be a list", field));
  return value;
}

const Json& ReadObject(const Json& value, std::string_view field) {
  if (!value.is_object()) Fail(engine::Format("'{0}' must be an object", field));
  return value;
}

// Exactly two elements are needed; a fault in either one is reported under the name of the pair.
IntPair ReadIntPair(const Json& value, std::string_view field) {
  if (!value.is_array() || value.size() != 2) Fail(engine::Format("'{0}' must be a pair of integers", field));
  return {ReadInt(value[0], field), ReadInt(value[1], field)};
}

FloatPair ReadFloatPair(const Json& value, std::string_view field) {
  if (!value.is_array() || value.size() != 2) Fail(engine::Format("'{0}' must be a pair of numbers", field));
  return {ReadFloat(value[0], field), ReadFloat(value[1], field)};
}

// An absent key leaves the target as it was, which is how the defaults in the IslandSetup structs
// take effect. A key that is present with null still goes to the reader and is refused there. Keys
// that are never looked up, such as a misspelt one, pass unnoticed.
template <class T, class Reader>
void ReadOptional(const Json& object, std::string_view key, T& target, Reader reader) {
  if (const Json* value = Find(object, key)) target = reader(*value, key);
}

// Fails on a text outside the EnumNames table of E, quoting the text in the message.
template <NamedEnum E>
E ReadName(const Json& value, std::string_view field) {
  const std::string name = ReadString(value, field);
  std::optional<E> parsed = ValueOf<E>(name);
  if (!parsed) Fail(engine::Format("'{0}' names no value: '{1}'", field, name));
  return *parsed;
}

// Joins the rows into one flat list in reading order, which gives the u + v × width layout that
// IslandSetup indexes. Row lengths are not kept: for a width of 3, the rows "GGGG" and "GG" give
// the same tiles as "GGG" and "GGG". Check later compares the total with Size.
template <class T, class Reader>
std::vector<T> ReadTiles(const Json& value, std::string_view field, Reader readTile) {
  std::vector<T> tiles;
  const Json& rows = ReadArray(value, field);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const std::string text = ReadString(rows[row], field);
    for (std::size_t column = 0; column < text.size(); ++column) {
      std::optional<T> tile = readTile(text[column]);
      if (!tile) {
        // Row and column in the message count from 0, like u and v.
        Fail(engine::Format("'{0}' holds the unknown tile '{1}' in row {2}, column {3}", field,
                            std::string(1, text[column]), row, column));
      }
      tiles.push_back(*tile);
    }
  }
  return tiles;
}

std::optional<SurfaceType> SurfaceOf(char tile) {
  for (const auto& [character, type] : kSurfaceChars) {
    if (character == tile) return type;
  }
  return std::nullopt;
}

// The reverse of SurfaceOf, for ToText.
char CharOf(SurfaceType type) {
  for (const auto& [character, entry] : kSurfaceChars) {
    if (entry == type) return character;
  }
  // '?' is not in the table, so a text holding it is refused when read back.
  return '?';
}

// The dot means false here but SurfaceType::None in the surface rows; the two layers have separate
// alphabets.
std::optional<bool> BuildableOf(char tile) {
  if (tile == '#') return true;
  if (tile == '.') return false;
  return std::nullopt;
}

// An empty object is a valid expansion: block (0, 0), unlockable, with a perimeter and no chest.
// Ranges are left to Check, because they depend on the grid size.
IslandSetupExpansion ReadExpansion(const Json& value, std::string_view field) {
  const Json& object = ReadObject(value, field);
  IslandSetupExpansion expansion;
  ReadOptional(object, "Index", expansion.Index, ReadIntPair);
  ReadOptional(object, "Unlockable", expansion.Unlockable, ReadBool);
  ReadOptional(object, "PortalUnlockable", expansion.PortalUnlockable, ReadBool);
  ReadOptional(object, "InitiallyUnlocked", expansion.InitiallyUnlocked, ReadBool);
  ReadOptional(object, "AutomaticallyUnlocked", expansion.AutomaticallyUnlocked, ReadBool);
  ReadOptional(object, "GeneratePerimeter", expansion.GeneratePerimeter, ReadBool);
  ReadOptional(object, "SceneryItemCount", expansion.SceneryItemCount, ReadInt);
  ReadOptional(object, "ExpansionChestType", expansion.ExpansionChestType, ReadName<ExpansionChestType>);
  ReadOptional(object, "ExpansionChestPositionType", expansion.ExpansionChestPositionType,
               ReadName<ExpansionChestPositionType>);
  ReadOptional(object, "ExpansionChestHintIndex", expansion.ExpansionChestHintIndex, ReadIntPair);
  return expansion;
}

// BaseKey is taken as written; an absent one stays empty and is not refused here or in Check.
IslandSetupSpecialBuilding ReadSpecialBuilding(const Json& value, std::string_view field) {
  const Json& object = ReadObject(value, field);
  IslandSetupSpecialBuilding building;
  ReadOptional(object, "BaseKey", building.BaseKey, ReadString);
  ReadOptional(object, "Index", building.Index, ReadIntPair);
  ReadOptional(object, "IsMirrored", building.IsMirrored, ReadBool);
  return building;
}

// Two anchors may carry the same identifier; IslandSetup::TryGetAnchor then finds the earlier one,
// so the order in the file matters.
IslandSetupAnchor ReadAnchor(const Json& value, std::string_view field) {
  const Json& object = ReadObject(value, field);
  IslandSetupAnchor anchor;
  ReadOptional(object, "Identifier", anchor.Identifier, ReadString);
  ReadOptional(object, "Index", anchor.Index, ReadIntPair);
  ReadOptional(object, "Size", anchor.Size, ReadIntPair);
  return anchor;
}

// The first faulty element throws and the whole list is lost. Readers get the list's name as their
// field, but inside an element a fault is reported under the inner key, such as 'Index'.
template <class T, class Reader>
std::vector<T> ReadList(const Json& value, std::string_view field, Reader reader) {
  std::vector<T> result;
  for (const Json& element : ReadArray(value, field)) result.push_back(reader(element, field));
  return result;
}

// The upper edge is exclusive: in a 40 x 30 grid (39, 29) is inside and (40, 0) is not. The 64-bit
// arguments let Check pass a block index multiplied by the block size without overflow.
bool InsideGrid(const IslandSetup& setup, std::int64_t u, std::int64_t v) {
  return u >= 0 && v >= 0 && u < setup.Size.x && v < setup.Size.y;
}

// ---- The file's form.

std::string Quote(std::string_view text) { return Json(std::string(text)).dump(); }

std::string Pair(const IntPair& pair) { return engine::Format("[{0}, {1}]", pair.x, pair.y); }

// The library widens a float to a double before printing, so 0.1f appears as 0.10000000149011612.
// That looks long but reads back to exactly the same float. An infinity or NaN would print as
// null, which ReadFloat refuses.
std::string Pair(const FloatPair& pair) { return "[" + Json(pair.x).dump() + ", " + Json(pair.y).dump() + "]"; }

}  // namespace

// A missing folder or a failed listing gives an empty list, and a file that cannot be loaded is
// left out while the rest still load. Each setup's IslandId comes from the file's content, not
// from its name.
std::vector<std::shared_ptr<const IslandSetup>> IslandSetupLoader::LoadAllRegularIslandSetups() {
  std::vector<std::shared_ptr<const IslandSetup>> setups;
  const std::string folder(RegularIslandSetupsFolder);
  std::optional<std::filesystem::path> directory = engine::Resources::FullPath(folder);
  if (!directory) return setups;
  engine::ListFilesResult files = engine::FileSystem::ListFiles(*directory, "*" + std::string(FileExtension));
  if (files.error) {
    engine::Log::ErrorFormat("Island setups could not be listed in '{0}': {1}", directory->string(),
                             files.error.message());
    return setups;
  }
  for (const std::string& name : files.names) {
    // The names are appended straight to the folder, so the folder constant has to end in a
    // separator.
    if (std::shared_ptr<const IslandSetup> setup = Load(folder + name)) setups.push_back(std::move(setup));
  }
  return setups;
}

// A missing file is answered with null before Load is tried. Null therefore means either no file
// or a refused one, and the second case is logged.
std::shared_ptr<const IslandSetup> IslandSetupLoader::LoadIslandSetup(IslandId islandId) {
  const std::string path = GetSetupPath(islandId);
  std::optional<std::filesystem::path> file = engine::Resources::FullPath(path);
  std::error_code error;
  // The error_code overload reports a failed query as false and does not throw.
  if (!file || !std::filesystem::is_regular_file(*file, error)) return nullptr;
  return Load(path);
}

// Ids outside the event list go to the regular folder, including None and undeclared numbers. The
// file name is the enumerator's name, so renaming an enumerator changes which file is looked for.
std::string IslandSetupLoader::GetSetupPath(IslandId islandId) {
  const std::string_view folder =
      IslandEnumExtensions::IsEventIsland(islandId) ? EventIslandSetupsFolder : RegularIslandSetupsFolder;
  return std::string(folder) + ToString(islandId) + std::string(FileExtension);
}

namespace {

// Every game of a run (a session restart, a cloud save taken, a visit) reads the same setups; each
// is parsed once and read again only when its file changed. Setups are immutable, so games share them.
struct SetupCache {
  // The file's time and size as they were when the setup was read; a difference in either one
  // makes the entry stale.
  struct Entry {
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    std::shared_ptr<const IslandSetup> setup;
  };
  // The key is the full path as text, not the resource path given to Load.
  std::unordered_map<std::string, Entry> byFile;
};

}  // namespace

// The cache pointer doubles as the permission to store: it stays null without a current loop, or
// when the path, time or size cannot be had, and the file is then parsed on each call.
std::shared_ptr<const IslandSetup> IslandSetupLoader::Load(const std::string& path) {
  SetupCache* cache = nullptr;
  std::string file;
  std::filesystem::file_time_type written;
  std::uintmax_t size = 0;
  if (engine::Loop* loop = engine::Loop::Current()) {
    if (std::optional<std::filesystem::path> full = engine::Resources::FullPath(path)) {
      std::error_code timeError;
      std::error_code sizeError;
      // The stamp is taken before the text is read. If the file changes in between, the entry
      // keeps the older stamp and the next call reads the file again; taken afterwards, it could
      // mark old content as current.
      written = std::filesystem::last_write_time(*full, timeError);
      size = std::filesystem::file_size(*full, sizeError);
      if (!timeError && !sizeError) {
        cache = &loop->RunState<SetupCache>();
        file = full->string();
        auto found = cache->byFile.find(file);
        if (found != cache->byFile.end() && found->second.written == written && found->second.size == size) {
          return found->second.setup;
        }
      }
    }
  }
  std::optional<std::string> text = engine::Resources::LoadText(path);
  if (!text) return nullptr;
  try {
    auto setup = std::make_shared<const IslandSetup>(Parse(*text));
    // Replaces a stale entry under the same key; holders of the earlier setup keep it alive
    // through their own pointers. A refused file never gets here, so it is parsed and logged again
    // on the next call.
    if (cache != nullptr) cache->byFile[file] = {written, size, setup};
    return setup;
  } catch (const IslandSetupError& error) {
    engine::Log::ErrorFormat("Island setup '{0}' is refused: {1}.", path, error.what());
    return nullptr;
  }
}

// The document must stay alive until the end, since root and the pointers from Find refer into it.
IslandSetup IslandSetupLoader::Parse(std::string_view text) {
  Json document;
  try {
    document = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& error) {  // syntax errors and numbers beyond a double
    // Converted to IslandSetupError because that is the one type Load catches.
    Fail(std::string("the text is not JSON: ") + error.what());
  }
  const Json& root = ReadObject(document, "setup");

  IslandSetup setup;
  ReadOptional(root, "IslandId", setup.IslandId, ReadName<isle::IslandId>);
  // None is a declared name, so ReadName lets it through and it has to be refused here. An absent
  // key is different: it leaves the default, IslandA.
  if (setup.IslandId == IslandId::None) Fail("'IslandId' names no island: 'None'");
  // Without this key the size stays 1 x 1, so the text {} fails in Check with 0 surface entries
  // where 1 is expected.
  ReadOptional(root, "Size", setup.Size, ReadIntPair);
  // Looked up by hand because ReadTiles takes a tile decoder as a third argument, which
  // ReadOptional does not pass.
  if (const Json* rows = Find(root, "SurfaceTypes")) setup.SurfaceTypes = ReadTiles<SurfaceType>(*rows, "SurfaceTypes", SurfaceOf);
  if (const Json* rows = Find(root, "Buildable")) {
    const std::vector<bool> tiles = ReadTiles<bool>(*rows, "Buildable", BuildableOf);
    setup.Buildable.assign(tiles.begin(), tiles.end());
  }
  ReadOptional(root, "Offset", setup.Offset, ReadFloatPair);
  if (const Json* list = Find(root, "Expansions")) {
    setup.Expansions = ReadList<IslandSetupExpansion>(*list, "Expansions", ReadExpansion);
  }
  ReadOptional(root, "RequireExpansionChests", setup.RequireExpansionChests, ReadBool);
  ReadOptional(root, "BackgroundSize", setup.BackgroundSize, ReadIntPair);
  if (const Json* list = Find(root, "BackgroundImageAssets")) {
    setup.BackgroundImageAssets = ReadList<std::string>(*list, "BackgroundImageAssets", ReadString);
  }
  // Either half may be absent and then stays at zero.
  if (const Json* bounds = Find(root, "IslandBounds")) {
    const Json& object = ReadObject(*bounds, "IslandBounds");
    ReadOptional(object, "Center", setup.IslandBounds.Center, ReadFloatPair);
    ReadOptional(object, "Extents", setup.IslandBounds.Extents, ReadFloatPair);
  }
  ReadOptional(root, "ColorGradingTexture", setup.ColorGradingTexture, ReadString);
  if (const Json* list = Find(root, "SpecialBuildings")) {
    setup.SpecialBuildings = ReadList<IslandSetupSpecialBuilding>(*list, "SpecialBuildings", ReadSpecialBuilding);
  }
  if (const Json* list = Find(root, "Anchors")) {
    setup.Anchors = ReadList<IslandSetupAnchor>(*list, "Anchors", ReadAnchor);
  }
  ReadOptional(root, "WeatherViewTemplate", setup.WeatherViewTemplate, ReadString);
  ReadOptional(root, "ParticlesTemplate", setup.ParticlesTemplate, ReadString);
  ReadOptional(root, "MusicClip", setup.MusicClip, ReadName<isle::MusicClip>);
  ReadOptional(root, "LocalizationKey", setup.LocalizationKey, ReadString);

  // Has to come last: the checks compare fields with each other, and the order of keys in the file
  // must not matter.
  Check(setup);
  return setup;
}

// Throws at the first fault, so a file with several shows them one at a time. The size is tested
// first because the later checks build on it.
void IslandSetupLoader::Check(const IslandSetup& setup) {
  if (setup.Size.x <= 0 || setup.Size.y <= 0) {
    Fail(engine::Format("the size ({0}, {1}) is not positive", setup.Size.x, setup.Size.y));
  }
  // Multiplied in 64 bits: 65536 x 65536 gives 4294967296, which would overflow a 32-bit product.
  const std::int64_t tiles = std::int64_t{setup.Size.x} * setup.Size.y;
  if (static_cast<std::int64_t>(setup.SurfaceTypes.size()) != tiles) {
    Fail(engine::Format("the surface types hold {0} entries, not {1} x {2} = {3}", setup.SurfaceTypes.size(),
                        setup.Size.x, setup.Size.y, tiles));
  }
  if (static_cast<std::int64_t>(setup.Buildable.size()) != tiles) {
    Fail(engine::Format("the buildable flags hold {0} entries, not {1} x {2} = {3}", setup.Buildable.size(),
                        setup.Size.x, setup.Size.y, tiles));
  }
  for (std::size_t i = 0; i < setup.SpecialBuildings.size(); ++i) {
    const IslandSetupSpecialBuilding& building = setup.SpecialBuildings[i];
    // Covers the index tile alone; the building's extent is not known here.
    if (!InsideGrid(setup, building.Index.x, building.Index.y)) {
      Fail(engine::Format("special building {0} ('{1}') stands at {2}, outside the grid", i, building.BaseKey,
                          Pair(building.Index)));
    }
  }
  for (std::size_t i = 0; i < setup.Anchors.size(); ++i) {
    const IslandSetupAnchor& anchor = setup.Anchors[i];
    if (!InsideGrid(setup, anchor.Index.x, anchor.Index.y)) {
      Fail(engine::Format("anchor {0} ('{1}') lies at {2}, outside the grid", i, anchor.Identifier,
                          Pair(anchor.Index)));
    }
    // Zero is allowed, since an anchor without a Size keeps (0, 0).
    if (anchor.Size.x < 0 || anchor.Size.y < 0) {
      Fail(engine::Format("anchor {0} ('{1}') has the negative size {2}", i, anchor.Identifier, Pair(anchor.Size)));
    }
  }
  for (std::size_t i = 0; i < setup.Expansions.size(); ++i) {
    const IslandSetupExpansion& expansion = setup.Expansions[i];
    if (expansion.Index.x < 0 || expansion.Index.y < 0) {
      Fail(engine::Format("expansion {0} has the negative block index {1}", i, Pair(expansion.Index)));
    }
    // Tests the block's lowest tile, so a block may reach past the edge. If blocks were 8 tiles
    // wide on a grid of width 20, block 2 would start at 16 and pass, while block 3 would start at
    // 24 and fail.
    if (!InsideGrid(setup, std::int64_t{expansion.Index.x} * ExpansionBlockSize,
                    std::int64_t{expansion.Index.y} * ExpansionBlockSize)) {
      Fail(engine::Format("expansion {0} has the block index {1}, outside the grid", i, Pair(expansion.Index)));
    }
    const IntPair hint = expansion.ExpansionChestHintIndex;
    // Both parts run from 0 to the block size minus 1, so the default (0, 0) passes.
    if (hint.x < 0 || hint.y < 0 || hint.x >= ExpansionBlockSize || hint.y >= ExpansionBlockSize) {
      Fail(engine::Format("expansion {0} has the chest hint {1}, outside its block", i, Pair(hint)));
    }
  }
}

// Writes each key that Parse reads, defaults included. Parse looks keys up by name, so their order
// here is free but their spelling is not. Check is not called, so the code below has to cope with
// sizes and lists that do not fit together.
std::string IslandSetupLoader::ToText(const IslandSetup& setup) {
  std::string text = "{\n";
  // An undeclared id would be written as its number, for example "50", which Parse refuses.
  text += "  \"IslandId\": " + Quote(ToString(setup.IslandId)) + ",\n";
  text += "  \"LocalizationKey\": " + Quote(setup.LocalizationKey) + ",\n";
  text += "  \"Size\": " + Pair(setup.Size) + ",\n";
  text += "  \"Offset\": " + Pair(setup.Offset) + ",\n";
  text += "  \"MusicClip\": " + Quote(NameOf(setup.MusicClip)) + ",\n";
  text += "  \"WeatherViewTemplate\": " + Quote(setup.WeatherViewTemplate) + ",\n";
  text += "  \"ParticlesTemplate\": " + Quote(setup.ParticlesTemplate) + ",\n";
  text += "  \"ColorGradingTexture\": " + Quote(setup.ColorGradingTexture) + ",\n";
  text += "  \"IslandBounds\": {\"Center\": " + Pair(setup.IslandBounds.Center) +
          ", \"Extents\": " + Pair(setup.IslandBounds.Extents) + "},\n";
  text += "  \"BackgroundSize\": " + Pair(setup.BackgroundSize) + ",\n";
  text += "  \"BackgroundImageAssets\": [";
  for (std::size_t i = 0; i < setup.BackgroundImageAssets.size(); ++i) {
    // The comma goes in front of each element but the first, because the parser does not accept
    // one after the last.
    text += (i == 0 ? "\n    " : ",\n    ") + Quote(setup.BackgroundImageAssets[i]);
  }
  // An empty list closes on the same line as "[]".
  text += setup.BackgroundImageAssets.empty() ? "],\n" : "\n  ],\n";
  text += std::string("  \"RequireExpansionChests\": ") + (setup.RequireExpansionChests ? "true" : "false") + ",\n";

  // Cuts a flat tile list into one text per grid row, so the file shows the island as a map.
  const auto rows = [&](std::string_view key, std::size_t count, const auto& character) {
    // At least 1, because a step of 0 would keep the loop below from ever ending.
    const auto rowLength = static_cast<std::size_t>(std::max(setup.Size.x, 1));
    text += "  \"" + std::string(key) + "\": [";
    for (std::size_t start = 0; start < count; start += rowLength) {
      std::string row;
      // The last row may be short: 5 entries at width 2 give rows of 2, 2 and 1, and the minimum
      // keeps the index inside the list.
      for (std::size_t i = start; i < std::min(count, start + rowLength); ++i) row += character(i);
      text += (start == 0 ? "\n    " : ",\n    ") + Quote(row);
    }
    text += count == 0 ? "],\n" : "\n  ],\n";
  };
  rows("SurfaceTypes", setup.SurfaceTypes.size(), [&](std::size_t i) { return CharOf(setup.SurfaceTypes[i]); });
  // These two characters are the ones BuildableOf accepts.
  rows("Buildable", setup.Buildable.size(), [&](std::size_t i) { return setup.Buildable[i] ? '#' : '.'; });

  text += "  \"Expansions\": [";
  for (std::size_t i = 0; i < setup.Expansions.size(); ++i) {
    const IslandSetupExpansion& e = setup.Expansions[i];
    const auto flag = [](bool value) { return std::string(value ? "true" : "false"); };
    text += (i == 0 ? "\n    " : ",\n    ");
    // Enum values are written by name, because ReadName takes texts and refuses numbers.
    text += "{\"Index\": " + Pair(e.Index) + ", \"Unlockable\": " + flag(e.Unlockable) +
            ", \"PortalUnlockable\": " + flag(e.PortalUnlockable) + ", \"InitiallyUnlocked\": " +
            flag(e.InitiallyUnlocked) + ", \"AutomaticallyUnlocked\": " + flag(e.AutomaticallyUnlocked) +
            ", \"GeneratePerimeter\": " + flag(e.GeneratePerimeter) +
            ", \"SceneryItemCount\": " + std::to_string(e.SceneryItemCount) +
            ", \"ExpansionChestType\": " + Quote(NameOf(e.ExpansionChestType)) +
            ", \"ExpansionChestPositionType\": " + Quote(NameOf(e.ExpansionChestPositionType)) +
            ", \"ExpansionChestHintIndex\": " + Pair(e.ExpansionChestHintIndex) + "}";
  }
  text += setup.Expansions.empty() ? "],\n" : "\n  ],\n";

  text += "  \"SpecialBuildings\": [";
  for (std::size_t i = 0; i < setup.SpecialBuildings.size(); ++i) {
    const IslandSetupSpecialBuilding& b = setup.SpecialBuildings[i];
    text += (i == 0 ? "\n    " : ",\n    ");
    text += "{\"BaseKey\": " + Quote(b.BaseKey) + ", \"Index\": " + Pair(b.Index) +
            ", \"IsMirrored\": " + (b.IsMirrored ? "true" : "false") + "}";
  }
  text += setup.SpecialBuildings.empty() ? "],\n" : "\n  ],\n";

  text += "  \"Anchors\": [";
  for (std::size_t i = 0; i < setup.Anchors.size(); ++i) {
    const IslandSetupAnchor& a = setup.Anchors[i];
    text += (i == 0 ? "\n    " : ",\n    ");
    text += "{\"Identifier\": " + Quote(a.Identifier) + ", \"Index\": " + Pair(a.Index) + ", \"Size\": " + Pair(a.Size) +
            "}";
  }
  // The last key, so no comma follows its bracket.
  text += setup.Anchors.empty() ? "]\n" : "\n  ]\n";
  text += "}\n";
  return text;
}

}  // namespace isle
