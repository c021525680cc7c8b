// What the picture programs share: the style guide read from data/ui/palette.json, the
// isometric projection and its solids, and the registry that writes pictures and the manifest.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tools/make_art/canvas.h"

namespace art {

struct Palette {
  std::map<std::string, Rgba> colours;
  float top = 1.1f, lit = 1.0f, shaded = 0.76f;
  Vec2 shadowOffset{14, 6};
  float shadowBlur = 7, shadowOpacity = 0.28f;
  float outlineWidth = 2.6f, outlineDarken = 0.5f, outlineOpacity = 0.92f;
  float innerEdge = 1.6f, innerEdgeOpacity = 0.28f;
  float storey = 36;  // world units
  int iconPx = 128, largeIconPx = 256, flipFrames = 8;
  float flipFps = 12;

  Rgba operator[](const std::string& name) const;  // exits with a message for an unknown name
};

Palette LoadPalette(const std::string& path);
const Palette& P();  // the palette in use
void SetPalette(Palette palette);
inline Rgba C(const std::string& name) { return P()[name]; }

// Isometric projection. u grows to the lower right, v to the lower left, h upwards, in tiles for
// u and v and in world units for h; a tile is 200 by 100 pixels and a world unit 2 pixels.
struct Iso {
  Vec2 origin;  // the pixel of (0, 0, 0)
  Vec2 operator()(float u, float v, float h = 0) const {
    return {origin.x + (u - v) * 100.0f, origin.y + (u + v) * 50.0f - h * 2.0f};
  }
};

// Faces of a solid; light from the upper left. "Left" faces look to the lower left (lit),
// "right" faces to the lower right (shaded).
enum class Face { Top, Left, Right };
Rgba Lit(Rgba base, Face face);

// A picture being drawn: a canvas with its footprint's projection.
struct Sprite {
  Canvas canvas;
  Iso iso;
  int tilesU = 1, tilesV = 1;
};

// A canvas for an object of u by v tiles that rises `height` world units above its footprint,
// with a margin for outlines and shadows. The pivot is the footprint's bottom corner.
Sprite NewSprite(int tilesU, int tilesV, float height, int margin = 24);
Vec2 PivotOf(const Sprite& sprite);  // normalised, from the bottom-left corner

// Solids, drawn in painter's order by the caller.
void Quad(Canvas& c, std::array<Vec2, 4> q, const Shader& shader, bool edge = true);
void Quad(Canvas& c, std::array<Vec2, 4> q, Rgba colour, bool edge = true);
// A box over [u0, u1] x [v0, v1] from h0 to h1, shaded per face.
void Box(Canvas& c, const Iso& iso, float u0, float u1, float v0, float v1, float h0, float h1, Rgba colour,
         bool top = true);
// A rectangle on the left face plane v = const, from a0 to a1 along u and h0 to h1 high.
std::array<Vec2, 4> OnLeft(const Iso& iso, float v, float a0, float a1, float h0, float h1);
// A rectangle on the right face plane u = const, from a0 to a1 along v.
std::array<Vec2, 4> OnRight(const Iso& iso, float u, float a0, float a1, float h0, float h1);
// A window with frame, glass and a glint, on a left or right face.
void Window(Canvas& c, const std::array<Vec2, 4>& q, Face face, Rgba frame, bool shutters = false,
            Rgba shutter = {});
void Door(Canvas& c, const std::array<Vec2, 4>& q, Face face, Rgba colour);
// Gable roof over a box; ridge along u when alongU, else along v.
void GableRoof(Canvas& c, const Iso& iso, float u0, float u1, float v0, float v1, float h, float rise, Rgba roof,
               Rgba wall, bool alongU, float overhang = 0.08f);
void HipRoof(Canvas& c, const Iso& iso, float u0, float u1, float v0, float v1, float h, float rise, Rgba roof,
             float overhang = 0.08f);
void FlatRoof(Canvas& c, const Iso& iso, float u0, float u1, float v0, float v1, float h, Rgba roof, Rgba rim);
// An upright cylinder around (u, v) with radius r in tiles, from h0 to h1.
void Cylinder(Canvas& c, const Iso& iso, float u, float v, float r, float h0, float h1, Rgba colour,
              bool top = true);
void Cone(Canvas& c, const Iso& iso, float u, float v, float r, float h0, float h1, Rgba colour);
void Dome(Canvas& c, const Iso& iso, float u, float v, float r, float h0, Rgba colour);
// A round blob of foliage centred at (u, v, h) with radius in pixels.
void Foliage(Canvas& c, Vec2 centre, float radius, Rgba colour, std::uint32_t seed);
// Soft contact shadow on the ground under a footprint (drawn first).
void GroundShadow(Canvas& c, const Iso& iso, float u0, float u1, float v0, float v1, float opacity = 1);
// Finishing touches every world object gets: the soft coloured outline.
void Finish(Canvas& c);

// ---- The registry of pictures and the manifest.
struct Entry {
  std::string key;
  std::string file;   // relative to data/pictures
  int x = 0, y = 0, w = 0, h = 0;  // pixel rectangle, top-left origin
  Vec2 pivot{0.5f, 0.5f};          // normalised, from the rectangle's bottom-left corner
  std::array<int, 4> border{0, 0, 0, 0};  // left, bottom, right, top (nine-slice), pixels
  std::string group;
};

// Pictures are written as soon as they are added; the registry keeps a half-size copy of each
// file for the review pages (which show the game at the size it is played).
class Registry {
 public:
  explicit Registry(std::string dir) : _dir(std::move(dir)) {}
  // One picture in its own file, named after its key.
  void Add(const std::string& key, const std::string& group, const Canvas& canvas, Vec2 pivot,
           std::array<int, 4> border = {0, 0, 0, 0});
  // Pictures of equal size packed in a sheet of `columns` columns, in order; each keeps its key.
  void AddSheet(const std::string& file, const std::string& group, const std::vector<std::string>& keys,
                const std::vector<Canvas>& cells, int columns, Vec2 pivot);
  // Writes manifest.json; false when it cannot.
  bool WriteManifest() const;
  bool ok() const { return _ok; }
  const std::vector<Entry>& entries() const { return _entries; }
  const Canvas& FilePreview(const std::string& file) const { return _files.at(file); }
  Canvas Preview(const std::string& key) const;  // half size
  const Entry& Find(const std::string& key) const { return _entries.at(_index.at(key)); }
  bool Has(const std::string& key) const { return _index.count(key) > 0; }
  const std::vector<std::string>& files() const { return _fileOrder; }

 private:
  void Save(const std::string& file, const Canvas& canvas);
  std::string _dir;
  bool _ok = true;
  std::vector<Entry> _entries;
  std::map<std::string, size_t> _index;
  std::map<std::string, Canvas> _files;
  std::map<std::string, std::pair<int, int>> _fileSizes;
  std::vector<std::string> _fileOrder;
};

// The picture sets, each in its own file.
void MakeGround(Registry& r);
void MakeRoads(Registry& r);
void MakeStoeps(Registry& r);
void MakeBuildings(Registry& r);
void MakeScenery(Registry& r);
void MakeSiteProps(Registry& r);  // construction yards, expansion signs, chests, fences
void MakeCurrencies(Registry& r);
void MakeIcons(Registry& r);
void MakeInterface(Registry& r);
void MakeEffects(Registry& r);  // particle pictures
void MakeCinematic(Registry& r);  // cinematic bars, the transition cover and its airplanes
void MakeWalkers(Registry& r);    // citizens, cars and boats by heading, and the walker balloon
void MakeBuildingMarks(Registry& r);  // the footprint underlay and the level plate of buildings
void MakePreview(Registry& r);    // the building preview's footprint and arrows
void MakeLandArt(Registry& r);    // island pictures and speaking characters of the land dialogs
void MakeHUDButtons(Registry& r);  // the heads-up display's feature buttons and toggles
void MakeEventArt(Registry& r);    // the live events' presents, buttons and help pictures
void MakeQuestIcons(Registry& r);  // the pictures of the kinds of quest

// Review pages.
bool MakeContactSheet(const Registry& r, const std::string& fontPath, const std::string& out);
bool MakeComposition(const Registry& r, const std::string& out);

// The surface kinds, by their balance-data names, and helpers for them.
extern const std::vector<std::string> kSurfaces;      // Grass Beach Water Sand Rock Mud Snow
extern const std::vector<std::string> kLandSurfaces;  // all but Water
Rgba SurfaceColour(const std::string& surface);
Rgba SurfaceDark(const std::string& surface);

}  // namespace art
