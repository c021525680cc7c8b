// Generates the setups of the regular islands from fixed seeds: a land shape in the sea with
// beaches, themed ground, shallow water to build on, expansion blocks in chains from a start block,
// the portals between neighbouring islands and the currency trader. Deterministic, so rerunning it
// changes nothing unless the code changed.
//   make_island_setups [OUTPUT_DIR]   (default: data/IslandSetups)
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "src/buildings/properties/building_enums.h"
#include "src/grid/island/island_setup.h"
#include "src/grid/island/island_setup_loader.h"

namespace {

using isle::IslandId;
using isle::SurfaceType;

constexpr int kBlock = isle::IslandSetupLoader::ExpansionBlockSize;

struct Theme {
  IslandId id;
  int blocksU;
  int blocksV;
  std::uint32_t seed;
  isle::MusicClip music;
  SurfaceType interior;
  SurfaceType patch;  // where the patch noise is high
  float patchLevel;
  SurfaceType spot;  // where it is low
  float spotLevel;
  int beachWidth;
  float landRadius;  // of the ellipse that holds the land, in halves of the grid
  bool lagoon;       // water in the middle
  int ponds;
  const char* localizationKey;
};

constexpr std::array kThemes{
    Theme{IslandId::IslandA, 10, 8, 11, isle::MusicClip::GrassIsland, SurfaceType::Grass, SurfaceType::Rock, 0.78f,
          SurfaceType::Grass, 0.0f, 2, 0.80f, false, 1, "island_a_name"},
    Theme{IslandId::IslandB, 9, 8, 23, isle::MusicClip::BeachIsland, SurfaceType::Grass, SurfaceType::Sand, 0.70f,
          SurfaceType::Grass, 0.0f, 4, 0.78f, false, 0, "island_b_name"},
    Theme{IslandId::IslandC, 10, 10, 37, isle::MusicClip::WaterIsland, SurfaceType::Grass, SurfaceType::Mud, 0.72f,
          SurfaceType::Sand, 0.18f, 2, 0.84f, true, 2, "island_c_name"},
    Theme{IslandId::IslandD, 10, 7, 41, isle::MusicClip::SnowIsland, SurfaceType::Snow, SurfaceType::Rock, 0.70f,
          SurfaceType::Snow, 0.0f, 1, 0.80f, false, 1, "island_d_name"},
    Theme{IslandId::IslandE, 9, 9, 53, isle::MusicClip::RockIsland, SurfaceType::Rock, SurfaceType::Grass, 0.66f,
          SurfaceType::Snow, 0.14f, 1, 0.78f, false, 0, "island_e_name"},
    Theme{IslandId::IslandF, 10, 8, 67, isle::MusicClip::GrassIsland, SurfaceType::Grass, SurfaceType::Mud, 0.62f,
          SurfaceType::Rock, 0.15f, 2, 0.80f, false, 4, "island_f_name"},
    Theme{IslandId::IslandG, 12, 8, 79, isle::MusicClip::BeachIsland, SurfaceType::Sand, SurfaceType::Rock, 0.74f,
          SurfaceType::Grass, 0.20f, 3, 0.80f, false, 1, "island_g_name"},
};

// The islands events bring for their length, written beside the regular ones: an island of their own,
// with no ways to the other islands; its name comes with its event.
constexpr std::array kEventThemes{
    Theme{IslandId::EventIsland01, 7, 6, 101, isle::MusicClip::BeachIsland, SurfaceType::Grass, SurfaceType::Sand,
          0.70f, SurfaceType::Grass, 0.0f, 3, 0.78f, false, 1, ""},
    Theme{IslandId::LEI_EventIsland01, 7, 6, 131, isle::MusicClip::BeachIsland, SurfaceType::Grass, SurfaceType::Sand,
          0.70f, SurfaceType::Grass, 0.0f, 3, 0.80f, false, 2, ""},
};

// The special buildings: their footprints and grounds match the balance data.
struct Special {
  const char* baseKey;
  int sizeU;
  int sizeV;
  SurfaceType surface;  // Beach, or AnyTypeOfLand for any land
  IslandId on;
  IslandId to;  // None for the trader
};

constexpr std::array kSpecials{
    Special{"currenciesTraderBuilding", 2, 2, SurfaceType::AnyTypeOfLand, IslandId::IslandA, IslandId::None},
    Special{"ferryPier", 3, 2, SurfaceType::Beach, IslandId::IslandA, IslandId::IslandB},
    Special{"ferryLanding", 3, 2, SurfaceType::Beach, IslandId::IslandB, IslandId::IslandA},
    Special{"ropeBridge", 2, 1, SurfaceType::AnyTypeOfLand, IslandId::IslandB, IslandId::IslandC},
    Special{"ropeBridgeEnd", 2, 1, SurfaceType::AnyTypeOfLand, IslandId::IslandC, IslandId::IslandB},
    Special{"icebreakerDock", 3, 2, SurfaceType::Beach, IslandId::IslandC, IslandId::IslandD},
    Special{"icebreakerBerth", 3, 2, SurfaceType::Beach, IslandId::IslandD, IslandId::IslandC},
    Special{"cableCarTop", 2, 2, SurfaceType::AnyTypeOfLand, IslandId::IslandD, IslandId::IslandE},
    Special{"cableCarFoot", 2, 2, SurfaceType::AnyTypeOfLand, IslandId::IslandE, IslandId::IslandD},
    Special{"canyonJetty", 3, 2, SurfaceType::Beach, IslandId::IslandE, IslandId::IslandF},
    Special{"marshJetty", 3, 2, SurfaceType::Beach, IslandId::IslandF, IslandId::IslandE},
    Special{"sandBarge", 3, 2, SurfaceType::Beach, IslandId::IslandF, IslandId::IslandG},
    Special{"bargeQuay", 3, 2, SurfaceType::Beach, IslandId::IslandG, IslandId::IslandF},
};

class Random {
 public:
  explicit Random(std::uint32_t seed) : _engine(seed) {}
  // Uniform in [0, 1), from 24 bits so every platform draws the same numbers.
  float Unit() { return static_cast<float>(_engine() >> 8) * (1.0f / 16777216.0f); }
  int Below(int count) { return static_cast<int>(_engine() % static_cast<std::uint32_t>(count)); }

 private:
  std::mt19937 _engine;
};

// Smooth value noise in [0, 1] over a lattice of the given cell size.
class Noise {
 public:
  Noise(Random& random, int width, int height, int cell)
      : _cell(cell), _columns(width / cell + 2), _rows(height / cell + 2) {
    _values.resize(static_cast<size_t>(_columns * _rows));
    for (float& value : _values) value = random.Unit();
  }

  float At(float u, float v) const {
    const float x = u / static_cast<float>(_cell);
    const float y = v / static_cast<float>(_cell);
    const int x0 = static_cast<int>(x);
    const int y0 = static_cast<int>(y);
    const float tx = Smooth(x - static_cast<float>(x0));
    const float ty = Smooth(y - static_cast<float>(y0));
    const float top = Lerp(Value(x0, y0), Value(x0 + 1, y0), tx);
    const float bottom = Lerp(Value(x0, y0 + 1), Value(x0 + 1, y0 + 1), tx);
    return Lerp(top, bottom, ty);
  }

 private:
  static float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }
  static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
  float Value(int x, int y) const { return _values[static_cast<size_t>(y * _columns + x)]; }

  int _cell;
  int _columns;
  int _rows;
  std::vector<float> _values;
};

template <class T>
class Field {
 public:
  Field(int width, int height, T value) : _width(width), _height(height), _cells(static_cast<size_t>(width * height), value) {}
  bool Inside(int u, int v) const { return u >= 0 && v >= 0 && u < _width && v < _height; }
  T& operator()(int u, int v) { return _cells[static_cast<size_t>(v * _width + u)]; }
  const T& operator()(int u, int v) const { return _cells[static_cast<size_t>(v * _width + u)]; }
  int Width() const { return _width; }
  int Height() const { return _height; }

 private:
  int _width;
  int _height;
  std::vector<T> _cells;
};

constexpr std::array<std::array<int, 2>, 4> kSides{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

// Steps from every tile to the nearest tile where isSource holds.
template <class IsSource>
Field<int> Distances(int width, int height, IsSource isSource) {
  Field<int> distance(width, height, 1 << 20);
  std::deque<std::array<int, 2>> open;
  for (int v = 0; v < height; ++v) {
    for (int u = 0; u < width; ++u) {
      if (isSource(u, v)) {
        distance(u, v) = 0;
        open.push_back({u, v});
      }
    }
  }
  while (!open.empty()) {
    const auto [u, v] = open.front();
    open.pop_front();
    for (const auto& side : kSides) {
      const int nu = u + side[0];
      const int nv = v + side[1];
      if (distance.Inside(nu, nv) && distance(nu, nv) > distance(u, v) + 1) {
        distance(nu, nv) = distance(u, v) + 1;
        open.push_back({nu, nv});
      }
    }
  }
  return distance;
}

// Keeps only the largest 4-connected piece of land, so every island is one landmass.
void KeepLargestLand(Field<char>& land) {
  Field<int> piece(land.Width(), land.Height(), -1);
  std::vector<int> sizes;
  for (int v = 0; v < land.Height(); ++v) {
    for (int u = 0; u < land.Width(); ++u) {
      if (!land(u, v) || piece(u, v) >= 0) continue;
      const int id = static_cast<int>(sizes.size());
      sizes.push_back(0);
      std::deque<std::array<int, 2>> open{{u, v}};
      piece(u, v) = id;
      while (!open.empty()) {
        const auto [cu, cv] = open.front();
        open.pop_front();
        ++sizes[static_cast<size_t>(id)];
        for (const auto& side : kSides) {
          const int nu = cu + side[0];
          const int nv = cv + side[1];
          if (land.Inside(nu, nv) && land(nu, nv) && piece(nu, nv) < 0) {
            piece(nu, nv) = id;
            open.push_back({nu, nv});
          }
        }
      }
    }
  }
  const int largest = static_cast<int>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
  for (int v = 0; v < land.Height(); ++v) {
    for (int u = 0; u < land.Width(); ++u) land(u, v) = land(u, v) && piece(u, v) == largest;
  }
}

bool IsLand(SurfaceType type) { return type != SurfaceType::None && type != SurfaceType::Water; }

bool Fits(const Field<SurfaceType>& ground, const Field<char>& taken, int anchorU, int anchorV, const Special& special) {
  for (int v = anchorV - special.sizeV + 1; v <= anchorV; ++v) {
    for (int u = anchorU - special.sizeU + 1; u <= anchorU; ++u) {
      // One tile of margin keeps every special building off the grid's rim.
      if (u < 1 || v < 1 || u >= ground.Width() - 1 || v >= ground.Height() - 1 || taken(u, v)) return false;
      const SurfaceType type = ground(u, v);
      if (special.surface == SurfaceType::Beach ? type != SurfaceType::Beach : !IsLand(type)) return false;
    }
  }
  return true;
}

// The best-scoring anchor where the building fits; when none fits, the land tile with the best
// score is levelled to the building's ground.
isle::GridIndex PlaceSpecial(Field<SurfaceType>& ground, Field<char>& taken, const Special& special,
                             float scoreU, float scoreV, float centreU, float centreV) {
  const auto score = [&](int u, int v) {
    return scoreU * static_cast<float>(u) + scoreV * static_cast<float>(v) +
           0.02f * (std::fabs(static_cast<float>(u) - centreU) + std::fabs(static_cast<float>(v) - centreV));
  };
  std::optional<isle::GridIndex> best;
  float bestScore = 0;
  for (int v = 0; v < ground.Height(); ++v) {
    for (int u = 0; u < ground.Width(); ++u) {
      if (!Fits(ground, taken, u, v, special)) continue;
      if (!best || score(u, v) < bestScore) {
        best = isle::GridIndex(u, v);
        bestScore = score(u, v);
      }
    }
  }
  if (!best) {
    for (int v = special.sizeV; v < ground.Height() - 1; ++v) {
      for (int u = special.sizeU; u < ground.Width() - 1; ++u) {
        if (!IsLand(ground(u, v)) || taken(u, v)) continue;
        if (!best || score(u, v) < bestScore) {
          best = isle::GridIndex(u, v);
          bestScore = score(u, v);
        }
      }
    }
    const SurfaceType levelled = special.surface == SurfaceType::Beach ? SurfaceType::Beach : SurfaceType::Grass;
    for (int v = best->v - special.sizeV + 1; v <= best->v; ++v) {
      for (int u = best->u - special.sizeU + 1; u <= best->u; ++u) ground(u, v) = levelled;
    }
  }
  for (int v = best->v - special.sizeV + 1; v <= best->v; ++v) {
    for (int u = best->u - special.sizeU + 1; u <= best->u; ++u) taken(u, v) = true;
  }
  return *best;
}

isle::IntPair BlockOf(const isle::GridIndex& index) { return {index.u / kBlock, index.v / kBlock}; }

isle::IslandSetup Generate(const Theme& theme) {
  const int width = theme.blocksU * kBlock;
  const int height = theme.blocksV * kBlock;
  Random random(theme.seed);
  const Noise shape(random, width, height, 10);
  const Noise detail(random, width, height, 4);
  const Noise patches(random, width, height, 6);

  // The land: an ellipse roughened by noise, with a lagoon for the water island.
  Field<char> land(width, height, 0);
  for (int v = 0; v < height; ++v) {
    for (int u = 0; u < width; ++u) {
      const float x = (static_cast<float>(u) + 0.5f) / static_cast<float>(width) * 2.0f - 1.0f;
      const float y = (static_cast<float>(v) + 0.5f) / static_cast<float>(height) * 2.0f - 1.0f;
      const float radius = std::sqrt(x * x + y * y);
      const float rough = 0.30f * (shape.At(static_cast<float>(u), static_cast<float>(v)) - 0.5f) +
                          0.10f * (detail.At(static_cast<float>(u), static_cast<float>(v)) - 0.5f);
      bool isLand = radius + rough < theme.landRadius;
      if (theme.lagoon && radius + rough < 0.30f) isLand = false;
      land(u, v) = isLand && u > 1 && v > 1 && u < width - 2 && v < height - 2;
    }
  }
  KeepLargestLand(land);

  // Ponds, away from the coast.
  Field<int> toSea = Distances(width, height, [&](int u, int v) { return !land(u, v); });
  for (int pond = 0; pond < theme.ponds; ++pond) {
    for (int attempt = 0; attempt < 200; ++attempt) {
      const int u = random.Below(width);
      const int v = random.Below(height);
      if (toSea(u, v) < 7) continue;
      const int radius = 1 + random.Below(2);
      for (int dv = -radius; dv <= radius; ++dv) {
        for (int du = -radius; du <= radius; ++du) {
          if (du * du + dv * dv <= radius * radius + 1) land(u + du, v + dv) = false;
        }
      }
      break;
    }
  }

  // Ground: sea, beaches along the sea, the theme's ground inland with its patches and spots.
  toSea = Distances(width, height, [&](int u, int v) { return !land(u, v); });
  Field<SurfaceType> ground(width, height, SurfaceType::Water);
  for (int v = 0; v < height; ++v) {
    for (int u = 0; u < width; ++u) {
      if (!land(u, v)) continue;
      const float value = patches.At(static_cast<float>(u), static_cast<float>(v));
      if (toSea(u, v) <= theme.beachWidth) {
        ground(u, v) = SurfaceType::Beach;
      } else if (value > theme.patchLevel) {
        ground(u, v) = theme.patch;
      } else if (value < theme.spotLevel) {
        ground(u, v) = theme.spot;
      } else {
        ground(u, v) = theme.interior;
      }
    }
  }

  // Land centre, for the trader and the start of the home island.
  float centreU = 0;
  float centreV = 0;
  int landCount = 0;
  for (int v = 0; v < height; ++v) {
    for (int u = 0; u < width; ++u) {
      if (!land(u, v)) continue;
      centreU += static_cast<float>(u);
      centreV += static_cast<float>(v);
      ++landCount;
    }
  }
  centreU /= static_cast<float>(landCount);
  centreV /= static_cast<float>(landCount);

  // Special buildings: the way back to the previous island on the near (small u) coast, the way on
  // to the next one on the far coast, the trader near the middle.
  isle::IslandSetup setup;
  setup.IslandId = theme.id;
  Field<char> taken(width, height, 0);
  std::optional<isle::GridIndex> arrival;
  for (const Special& special : kSpecials) {
    if (special.on != theme.id) continue;
    isle::GridIndex anchor;
    if (special.to == IslandId::None) {
      anchor = PlaceSpecial(ground, taken, special, 0.0f, 0.0f, centreU + 3.0f, centreV + 3.0f);
    } else if (static_cast<int>(special.to) < static_cast<int>(theme.id)) {
      anchor = PlaceSpecial(ground, taken, special, 1.0f, 0.25f, centreU, centreV);
      arrival = anchor;
    } else {
      anchor = PlaceSpecial(ground, taken, special, -1.0f, -0.25f, centreU, centreV);
    }
    setup.SpecialBuildings.push_back({special.baseKey, {anchor.u, anchor.v}, false});
  }

  // Buildable: the land, and the shallow water beside it for water buildings; never the rim.
  const Field<int> toLand = Distances(width, height, [&](int u, int v) { return IsLand(ground(u, v)); });
  setup.Size = {width, height};
  for (int v = 0; v < height; ++v) {
    for (int u = 0; u < width; ++u) {
      const bool rim = u == 0 || v == 0 || u == width - 1 || v == height - 1;
      setup.SurfaceTypes.push_back(ground(u, v));
      setup.Buildable.push_back(!rim && toLand(u, v) <= 2);
    }
  }

  // Blocks with something to build on, reached from the start block through open sides.
  Field<int> buildable(theme.blocksU, theme.blocksV, 0);
  Field<int> landTiles(theme.blocksU, theme.blocksV, 0);
  for (int v = 0; v < height; ++v) {
    for (int u = 0; u < width; ++u) {
      if (setup.Buildable[static_cast<size_t>(v * width + u)]) ++buildable(u / kBlock, v / kBlock);
      if (IsLand(ground(u, v))) ++landTiles(u / kBlock, v / kBlock);
    }
  }
  isle::IntPair start = arrival ? BlockOf(*arrival)
                                : BlockOf(isle::GridIndex(static_cast<int>(centreU), static_cast<int>(centreV)));
  Field<int> steps(theme.blocksU, theme.blocksV, -1);
  std::vector<isle::IntPair> order{start};
  steps(start.x, start.y) = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    for (const auto& side : kSides) {
      const int bu = order[i].x + side[0];
      const int bv = order[i].y + side[1];
      if (steps.Inside(bu, bv) && steps(bu, bv) < 0 && buildable(bu, bv) > 0) {
        steps(bu, bv) = steps(order[i].x, order[i].y) + 1;
        order.push_back({bu, bv});
      }
    }
  }

  const std::array positions{isle::ExpansionChestPositionType::Random, isle::ExpansionChestPositionType::Center,
                             isle::ExpansionChestPositionType::Hint};
  int chests = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    isle::IslandSetupExpansion block;
    block.Index = order[i];
    block.InitiallyUnlocked = i == 0;
    block.PortalUnlockable = i == 0 && arrival.has_value();
    // The home island starts with its first neighbour opening by itself.
    block.AutomaticallyUnlocked = !arrival && i == 1;
    block.SceneryItemCount = std::min(6, landTiles(order[i].x, order[i].y) / 10);
    if (i > 0 && i % 3 == 0 && landTiles(order[i].x, order[i].y) >= 16) {
      block.ExpansionChestType = isle::ExpansionChestType::Type1;
      block.ExpansionChestPositionType = positions[static_cast<size_t>(chests % 3)];
      if (block.ExpansionChestPositionType == isle::ExpansionChestPositionType::Hint) {
        block.ExpansionChestHintIndex = {random.Below(kBlock), random.Below(kBlock)};
      }
      ++chests;
    }
    setup.Expansions.push_back(block);
  }
  // An event island's chests lead the player on: early rewards nearest the start, then middle ones,
  // and the event's final reward in the farthest chest.
  if (isle::IslandEnumExtensions::IsEventIsland(theme.id) && chests > 0) {
    int chest = 0;
    for (isle::IslandSetupExpansion& block : setup.Expansions) {
      if (block.ExpansionChestType == isle::ExpansionChestType::None) continue;
      block.ExpansionChestType = chest == chests - 1     ? isle::ExpansionChestType::EndReward
                                 : chest < chests / 2 ? isle::ExpansionChestType::EarlyReward
                                                      : isle::ExpansionChestType::MidReward;
      ++chest;
    }
  }

  setup.Anchors.push_back({"StartBlock", {start.x * kBlock + kBlock / 2, start.y * kBlock + kBlock / 2}, {kBlock, kBlock}});

  // The camera's bounds: the land's box and two tiles around it, in world units (a tile is 100 by 50;
  // the point (u, v) lies at x = (u - v) * 50, y = -(u + v) * 25 - 50).
  int minU = width, minV = height, maxU = 0, maxV = 0;
  for (int v = 0; v < height; ++v) {
    for (int u = 0; u < width; ++u) {
      if (!IsLand(ground(u, v))) continue;
      minU = std::min(minU, u), maxU = std::max(maxU, u + 1);
      minV = std::min(minV, v), maxV = std::max(maxV, v + 1);
    }
  }
  minU = std::max(0, minU - 2), minV = std::max(0, minV - 2);
  maxU = std::min(width, maxU + 2), maxV = std::min(height, maxV + 2);
  const float left = static_cast<float>(minU - maxV) * 50.0f;
  const float right = static_cast<float>(maxU - minV) * 50.0f;
  const float top = -static_cast<float>(minU + minV) * 25.0f - 50.0f;
  const float bottom = -static_cast<float>(maxU + maxV) * 25.0f - 50.0f;
  setup.IslandBounds = {{(left + right) / 2.0f, (top + bottom) / 2.0f}, {(right - left) / 2.0f, (top - bottom) / 2.0f}};

  setup.WeatherViewTemplate = "WeatherView";
  setup.MusicClip = theme.music;
  setup.LocalizationKey = theme.localizationKey;
  return setup;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path out = argc > 1 ? argv[1] : "data/IslandSetups";
  std::error_code error;
  std::filesystem::create_directories(out, error);
  const std::filesystem::path eventOut = out.parent_path() / "EventIslandSetups";
  std::filesystem::create_directories(eventOut, error);
  std::vector<std::pair<Theme, std::filesystem::path>> all;
  for (const Theme& theme : kThemes) all.emplace_back(theme, out);
  for (const Theme& theme : kEventThemes) all.emplace_back(theme, eventOut);
  for (const auto& [theme, folder] : all) {
    const isle::IslandSetup setup = Generate(theme);
    try {
      isle::IslandSetupLoader::Check(setup);
    } catch (const isle::IslandSetupError& fault) {
      std::fprintf(stderr, "make_island_setups: %s: %s\n", isle::ToString(theme.id).c_str(), fault.what());
      return 1;
    }
    const std::filesystem::path path =
        folder / (isle::ToString(theme.id) + std::string(isle::IslandSetupLoader::FileExtension));
    std::ofstream file(path, std::ios::binary);
    file << isle::IslandSetupLoader::ToText(setup);
    if (!file) {
      std::fprintf(stderr, "make_island_setups: cannot write %s\n", path.string().c_str());
      return 1;
    }
    std::printf("%s: %dx%d tiles, %zu blocks\n", path.string().c_str(), setup.Size.x, setup.Size.y,
                setup.Expansions.size());
  }
  return 0;
}
