// Review pages: the contact sheet (every picture with its name on one page) and a small town
// composed from the pictures, both at the size the game shows them.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "tools/make_art/art.h"
#include "tools/make_art/tile.h"

namespace art {

namespace {

// Draws two pages to check the pictures by eye and saves each as a PNG. The contact sheet groups
// the registry's entries by file, works out the page height in one pass over the cells and places
// them in a second, so both passes must break rows and groups alike. The composition fills a small
// tile map first and then paints it from back to front: sea and ground, shallows, shores and
// fringes, stoeps, roads, and last the sorted objects. Both take their pictures from the registry,
// so it must be filled before either runs.
class Font {
 public:
  Font(const std::string& path, int size) {
    // SDL_ttf must be running before a font can be opened. The check lets several fonts be built
    // one after the other, as the contact sheet does with its two sizes.
    if (TTF_WasInit() == 0) TTF_Init();
    _font = TTF_OpenFont(path.c_str(), size);
  }
  ~Font() {
    if (_font != nullptr) TTF_CloseFont(_font);
  }
  bool ok() const { return _font != nullptr; }
  void Draw(Canvas& c, const std::string& text, int x, int y, Rgba colour, int maxWidth = 0) const {
    // Too long a name keeps its end, which names the variant, after an ellipsis.
    std::string shown = text;
    int w = 0, h = 0;
    // Measures the current text again on each pass and drops one more byte from the front until it
    // fits: "abcdef" becomes an ellipsis and "bcdef", then an ellipsis and "cdef". At least one
    // byte of the name stays, and a maxWidth of 0 turns the limit off.
    for (size_t cut = 1; maxWidth > 0 && cut < text.size() && TTF_SizeUTF8(_font, shown.c_str(), &w, &h) == 0 && w > maxWidth; ++cut) {
      shown = "\u2026" + text.substr(cut);
    }
    // The text is rendered in white only for its coverage. The real colour comes in during the
    // blend below, through the alpha of each pixel.
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended(_font, shown.c_str(), white);
    if (s == nullptr) return;
    // RGBA32 puts the bytes in the order r, g, b, a on any machine, which is what makes p[3] below
    // the alpha.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (rgba == nullptr) return;
    for (int j = 0; j < rgba->h; ++j) {
      for (int i = 0; i < rgba->w; ++i) {
        const int tx = x + i, ty = y + j;
        if (tx < 0 || ty < 0 || tx >= c.width() || ty >= c.height()) continue;
        // Rows are stepped by pitch and not by width times 4, since SDL may pad the end of a row.
        const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + j * rgba->pitch + i * 4;
        const float a = p[3] / 255.0f * colour.a;
        if (a <= 0) continue;
        Rgba& d = c.px(tx, ty);
        // Source over destination, with the pixel below taken as opaque. That holds on the contact
        // sheet, whose page is filled before any text is drawn.
        d.r = colour.r * a + d.r * (1 - a), d.g = colour.g * a + d.g * (1 - a), d.b = colour.b * a + d.b * (1 - a);
        d.a = a + d.a * (1 - a);
      }
    }
    SDL_FreeSurface(rgba);
  }

 private:
  TTF_Font* _font = nullptr;
};

// Squares of 8 px in two light greys, so that transparent parts of a picture can be told from
// white ones. The rectangle is not clipped here, so the caller keeps it inside the canvas.
void Checker(Canvas& c, int x, int y, int w, int h) {
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      const bool dark = ((i / 8) + (j / 8)) % 2 == 0;
      c.px(x + i, y + j) = dark ? Rgba{0.86f, 0.88f, 0.9f, 1} : Rgba{0.94f, 0.95f, 0.96f, 1};
    }
  }
}

}  // namespace

bool MakeContactSheet(const Registry& r, const std::string& fontPath, const std::string& out) {
  Font font(fontPath, 11), title(fontPath, 20);
  if (!font.ok() || !title.ok()) {
    std::fprintf(stderr, "make_art: cannot open the font %s\n", fontPath.c_str());
    return false;
  }
  // One cell per file; a sheet of several pictures is shown whole under the name of its file.
  struct Cell {
    std::string label, file, group;
    int count;
  };
  std::vector<Cell> cells;
  // Maps a file to its index in cells, so that later entries of the same file only raise its
  // count. Cells keep the order in which their files first appear.
  std::map<std::string, size_t> byFile;
  for (const Entry& e : r.entries()) {
    auto found = byFile.find(e.file);
    if (found != byFile.end()) {
      ++cells[found->second].count;
      continue;
    }
    byFile[e.file] = cells.size();
    cells.push_back({e.key, e.file, e.group, 1});
  }
  for (Cell& cell : cells) {
    // Cuts the four characters of ".png" and adds the count: "roads/Road_Grass.png" with 16
    // pictures reads "roads/Road_Grass x16". A file with one picture keeps the key of its entry as
    // label.
    if (cell.count > 1) cell.label = cell.file.substr(0, cell.file.size() - 4) + " x" + std::to_string(cell.count);
  }
  const int cellW = 132, thumb = 116, cellH = 142, columns = 22, margin = 16, header = 34;
  // Starting with a full row makes the first cell open a new one. The rules for breaking here must
  // match those of the drawing loop below, or the page gets the wrong height.
  int rows = 0, col = columns;
  std::string group;
  for (const Cell& cell : cells) {
    if (cell.group != group || col >= columns) {
      if (cell.group != group) rows += 1;  // header row counts as a partial row below
      group = cell.group;
      col = 0;
      ++rows;
    }
    ++col;
  }
  const int width = margin * 2 + cellW * columns;
  int groupCount = 0;
  {
    std::set<std::string> gs;
    for (const Cell& cell : cells) gs.insert(cell.group);
    groupCount = static_cast<int>(gs.size());
  }
  // Here rows holds the picture rows plus one per change of group. With 30 cells in one group that
  // is 2 + 1 = 3, so the height is 32 + 2 * 142 + 34 + 40 = 390. A group that comes back later
  // counts as a change again and is charged a full cell height, more than the header it needs.
  const int height = margin * 2 + (rows - groupCount) * cellH + groupCount * header + 40;
  Canvas page(width, height);
  page.Fill(Polygon({{0, 0}, {static_cast<float>(width), 0}, {static_cast<float>(width), static_cast<float>(height)},
                     {0, static_cast<float>(height)}}),
            Rgba{0.98f, 0.97f, 0.95f, 1});
  title.Draw(page, "Isletown pictures: " + std::to_string(r.entries().size()) + " pictures in " +
                       std::to_string(cells.size()) + " files (shown at game size)",
             margin, margin, C("ink"));
  // Begins one cell height too high, because the first group adds cellH before its header: -86 +
  // 142 = 56 for the title, then 90 for the first row of pictures.
  int y = margin + 40 - cellH, x = 0;
  col = columns;
  group.clear();
  for (const Cell& cell : cells) {
    if (cell.group != group) {
      y += (col == 0 ? 0 : cellH);
      title.Draw(page, cell.group, margin, y + 6, C("uiBlueDark"));
      y += header;
      group = cell.group;
      col = 0;
    } else if (col >= columns) {
      y += cellH;
      col = 0;
    }
    x = margin + col * cellW;
    Checker(page, x + 4, y, thumb, thumb);
    const Canvas& preview = r.FilePreview(cell.file);
    // Shrinks to fit the 116 px square but never enlarges. A picture of 232 by 116 gets the scale
    // 0.5 and is centred with 29 px free above and below.
    const float scale = std::min({1.0f, static_cast<float>(thumb) / preview.width(), static_cast<float>(thumb) / preview.height()});
    const float pw = preview.width() * scale, ph = preview.height() * scale;
    page.DrawScaled(preview, x + 4 + (thumb - pw) / 2, y + (thumb - ph) / 2, scale);
    // Names are long; show the part after the folder.
    std::string label = cell.label;
    const size_t slash = label.find('/');
    if (slash != std::string::npos) label = label.substr(slash + 1);
    font.Draw(page, label, x + 4, y + thumb + 3, C("ink"), cellW - 6);
    ++col;
  }
  return page.SavePng(out);
}

bool MakeComposition(const Registry& r, const std::string& out) {
  // A 16 by 16 island: grass inland, beach along the coast, water around; a road loop with a
  // cross street, a dozen buildings and some trees. Drawn at game size (half the pictures' size).
  const int n = 15;
  // Stored row by row, 15 tiles to a row, with (u, v) at v * 15 + u. Whatever the loop below does
  // not turn into grass or beach stays water.
  std::vector<std::string> ground(n * n, "Water");
  auto at = [&](int u, int v) -> std::string& { return ground[v * n + u]; };
  for (int v = 0; v < n; ++v) {
    for (int u = 0; u < n; ++u) {
      const float du = u - 7.0f, dv = v - 7.0f;
      // The distance from the middle tile (7, 7), bent by up to 0.8 of a tile so that the coast is
      // not a plain circle. Tile (0, 0) gets about 9.9 and stays water; (7, 1) gets about 6.0 and
      // becomes beach.
      const float d = std::sqrt(du * du + dv * dv) + 0.8f * std::sin(u * 0.9f) * std::cos(v * 0.7f);
      if (d < 5.4f) at(u, v) = "Grass";
      else if (d < 6.8f) at(u, v) = "Beach";
    }
  }
  struct Object {
    std::string key;
    int u, v, su, sv;  // anchor (bottom corner tile) and size
  };
  std::vector<Object> objects;
  // Road tiles by the same index as the ground. Three rows and three columns, at 3, 7 and 11,
  // cross each other, and the set drops the tiles that are named twice.
  std::set<int> road;
  for (int i = 3; i <= 11; ++i) {
    road.insert(3 * n + i), road.insert(11 * n + i), road.insert(i * n + 3), road.insert(i * n + 11);
    road.insert(7 * n + i), road.insert(i * n + 7);
  }
  // The bounds come first because an index alone would wrap into the next row: (-1, 3) gives 44,
  // which is tile (14, 2).
  auto isRoad = [&](int u, int v) { return u >= 0 && v >= 0 && u < n && v < n && road.count(v * n + u) > 0; };
  // An object covers the tiles back from its anchor: 3 by 3 at (6, 6) takes 4 to 6 both ways, just
  // between the roads at 3 and 7.
  objects.push_back({"buildings/lanternhillVilla", 6, 6, 3, 3});
  objects.push_back({"buildings/tidewaterRow", 10, 5, 3, 2});
  objects.push_back({"buildings/sunflowerBed", 8, 6, 1, 1});
  objects.push_back({"buildings/lanternPost", 9, 6, 1, 1});
  objects.push_back({"buildings/mossyBench", 10, 6, 1, 1});
  objects.push_back({"buildings/gullwingFlats", 5, 10, 2, 3});
  objects.push_back({"buildings/topiaryGull", 6, 9, 1, 1});
  objects.push_back({"buildings/kelpAndCrumbBakery", 9, 9, 2, 2});
  objects.push_back({"buildings/lanternPost", 10, 10, 1, 1});
  objects.push_back({"buildings/sprigCottage", 2, 6, 2, 2});
  objects.push_back({"buildings/sprigCottage_accessory_0", 2, 6, 2, 2});
  objects.push_back({"buildings/copperkettleCafe", 2, 10, 2, 2});
  objects.push_back({"buildings/pebblestoneGrocer", 10, 2, 2, 2});
  objects.push_back({"buildings/pebblestoneGrocer_accessory_0", 10, 2, 2, 2});
  objects.push_back({"buildings/anchorPlazaPolice", 13, 6, 2, 2});
  objects.push_back({"buildings/oldLighthouse", 13, 10, 2, 2});
  objects.push_back({"buildings/beaconFireStation", 9, 13, 3, 2});
  objects.push_back({"buildings/wishingFountain", 6, 13, 2, 2});
  objects.push_back({"buildings/skylarkTower", 6, 2, 3, 3});
  objects.push_back({"buildings/tuftOak", 13, 8, 2, 2});
  objects.push_back({"buildings/birchPair", 2, 12, 1, 1});
  objects.push_back({"buildings/bentPalm", 12, 12, 1, 1});
  objects.push_back({"buildings/bentPalm", 1, 8, 1, 1});
  objects.push_back({"buildings/shoreBoulder", 13, 3, 1, 1});
  objects.push_back({"buildings/kelpBed", 14, 14, 2, 2});
  objects.push_back({"buildings/buySign", 14, 1, 1, 1});
  const int W = 1280, H = 720;
  Canvas page(W, H);
  page.Fill(Polygon({{0, 0}, {W, 0}, {W, H}, {0, H}}), Linear({0, 0}, {0, H}, C("waterDeep"), C("water")));
  const Vec2 origin{W / 2.0f - 40, H / 2.0f - n * 25.0f + 40};
  // Turns a tile corner into page pixels: one step in u goes 50 right and 25 down, one in v 50
  // left and 25 down. The origin is (600, 25), so the island's middle (7.5, 7.5) lands at (600,
  // 400).
  auto pointToScreen = [&](float u, float v) { return Vec2{origin.x + (u - v) * 50, origin.y + (u + v) * 25}; };
  auto draw = [&](const std::string& key, float u, float v, bool flip = false) {
    // A key the registry lacks is passed over, so the page is still made without that picture.
    if (!r.Has(key)) return;
    const Entry& e = r.Find(key);
    Canvas pic = r.Preview(key);
    if (flip) pic = pic.Flipped();
    const Vec2 anchor = pointToScreen(u, v);
    // The pivot's y counts from the bottom of the picture while pixels count from the top, hence 1
    // - y. Callers pass u + 1 and v + 1 to put the pivot on the tile's bottom corner.
    const float px = (flip ? 1 - e.pivot.x : e.pivot.x) * pic.width(), py = (1 - e.pivot.y) * pic.height();
    page.Draw(pic, static_cast<int>(std::round(anchor.x - px)), static_cast<int>(std::round(anchor.y - py)));
  };
  // Wider sea beyond the island.
  for (int v = -6; v < n + 6; ++v) {
    for (int u = -6; u < n + 6; ++u) {
      const bool inside = u >= 0 && v >= 0 && u < n && v < n;
      // Picks one of four variants in a fixed pattern. The mask with 3 also gives 0 to 3 for the
      // negative tiles of the outer sea, where a remainder could be negative: u = -1, v = 0 gives
      // -7 & 3 = 1.
      draw("ground/" + (inside ? at(u, v) : std::string("Water")) + "_" + std::to_string((u * 7 + v * 3) & 3), u + 1, v + 1);
    }
  }
  auto kind = [&](int u, int v) { return u < 0 || v < 0 || u >= n || v >= n ? std::string("Water") : at(u, v); };
  // Entry s must stay the neighbour across the side whose bit is 1 << s, since SideName is asked
  // for that bit.
  const int du[] = {0, 1, 0, -1}, dv[] = {-1, 0, 1, 0};  // NE SE SW NW
  for (int v = 0; v < n; ++v) {
    for (int u = 0; u < n; ++u) {
      const std::string k = kind(u, v);
      for (int s = 0; s < 4; ++s) {
        const std::string other = kind(u + du[s], v + dv[s]);
        if (k == "Water" && other != "Water") draw("ground/Water_shallows_" + SideName(1 << s), u + 1, v + 1);
      }
    }
  }
  // A second pass, so that shores and fringes lie over the shallows of all water tiles, whichever
  // tile comes first.
  for (int v = 0; v < n; ++v) {
    for (int u = 0; u < n; ++u) {
      const std::string k = kind(u, v);
      for (int s = 0; s < 4; ++s) {
        const std::string other = kind(u + du[s], v + dv[s]);
        if (k != "Water" && other == "Water") draw("ground/" + k + "_shore_" + SideName(1 << s), u + 1, v + 1);
        if (k == "Beach" && other == "Grass") draw("ground/Grass_fringe_" + SideName(1 << s), u + 1, v + 1);
      }
    }
  }
  // Stoeps under the buildings that have them, then roads.
  for (const Object& o : objects) {
    static const std::set<std::string> withStoep{"buildings/lanternhillVilla", "buildings/tidewaterRow", "buildings/gullwingFlats",
                                                 "buildings/kelpAndCrumbBakery", "buildings/sprigCottage", "buildings/copperkettleCafe",
                                                 "buildings/pebblestoneGrocer", "buildings/anchorPlazaPolice", "buildings/beaconFireStation",
                                                 "buildings/skylarkTower"};
    if (withStoep.count(o.key) == 0) continue;
    for (int a = 0; a < o.su; ++a) {
      for (int b = 0; b < o.sv; ++b) {
        const int u = o.u - a, v = o.v - b;
        // Sets a side when the next tile that way belongs to the same building; a and b count back
        // from the anchor. The anchor tile of a 2 by 2 building has neighbours at NE and NW, which
        // gives the index 1 + 8 = 9.
        const int mask = (b + 1 < o.sv ? kNE : 0) | (a > 0 ? kSE : 0) | (b > 0 ? kSW : 0) | (a + 1 < o.su ? kNW : 0);
        const int index = 8 * ((mask & kNW) ? 1 : 0) + 4 * ((mask & kSW) ? 1 : 0) + 2 * ((mask & kSE) ? 1 : 0) + ((mask & kNE) ? 1 : 0);
        draw("stoeps/" + kind(u, v) + "/" + std::to_string(index), u + 1, v + 1);
      }
    }
  }
  for (int v = 0; v < n; ++v) {
    for (int u = 0; u < n; ++u) {
      if (!isRoad(u, v)) continue;
      // The same numbering as the sheets from AddSet in roads.cpp. The loop's corner (3, 3) has
      // road at SE and SW, so 2 + 4 = 6; the crossing (7, 7) has all four, 15.
      const int index = (isRoad(u, v - 1) ? 1 : 0) + (isRoad(u + 1, v) ? 2 : 0) + (isRoad(u, v + 1) ? 4 : 0) + (isRoad(u - 1, v) ? 8 : 0);
      draw("roads/Road/" + kind(u, v) + "/" + std::to_string(index), u + 1, v + 1);
    }
  }
  // Objects further back are drawn first, so nearer ones cover them. The sort has to be stable: a
  // building and its accessory have equal keys, and the accessory must stay after its building.
  std::stable_sort(objects.begin(), objects.end(), [](const Object& a, const Object& b) {
    return (a.u + a.v - a.su) < (b.u + b.v - b.su);
  });
  for (const Object& o : objects) draw(o.key, o.u + 1, o.v + 1);
  return page.SavePng(out);
}

}  // namespace art
