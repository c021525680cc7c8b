// Every building, portal and the currency trader's stall the balance data names, each under its
// template name (prefabName), with its accessory variants as overlays of the same size.
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>

#include "tools/make_art/art.h"
#include "tools/make_art/build_kit.h"

namespace art {

namespace {

using Draw = std::function<void(const Kit&)>;

// One picture set as data: Make sizes a canvas from the footprint, height and margin, then runs
// main, the accessories and the vehicle on separate sprites. The Draw members hold drawing code
// that doesn't run until then. The designs are filled in by position, so the order of these fields
// is part of their meaning, and a new field belongs at the end with a default.
struct Design {
  // Stem of the registered names: Make puts "buildings/" before it and adds "_accessory_0" and so
  // on, or "_vehicle", for the overlays. Two designs with the same key would register under the
  // same names.
  std::string key;
  // Footprint in tiles. Drawing code uses coordinates from -u to 0 and -v to 0, with larger values
  // nearer the viewer, so parts at the back have to be painted first.
  int u, v;
  float height;  // world units above the footprint, generous: the picture is cropped to its paint
  Draw main;
  // The position in this list becomes the number in the picture's name, so reordering entries
  // swaps which picture goes by which name. An overlay is painted without the building under it,
  // and nothing of the building can hide it. Its parts therefore belong in front of the walls.
  std::vector<Draw> accessories;
  int margin = 24;  // pixels around the footprint; portals reach out over the water
  // A portal's vehicle, which leaves and comes back on its own: drawn apart, on the same frame.
  Draw vehicle = {};
};

// Other heights are written as multiples of this, such as S * 1.7f for a shop's wall, while window
// and door sizes are plain numbers. Changing it moves the walls but leaves the openings at their
// old size.
const float S = 36;  // one storey, world units

// A small house: walls, windows, door and a gable roof.
void House(const Kit& k, float u0, float u1, float v0, float v1, int storeys, Rgba wall, Rgba roof, bool alongU,
           int winL, int winR, bool door = true, Rgba frame = {}) {
  // A frame whose a is 0 counts as not given, so a caller can't ask for such a frame on purpose.
  if (frame.a == 0) frame = C("wallWhite");
  // Wall height is counted from the ground, not from the top of the plinth. With one storey the
  // wall runs from 5 to 36.
  const float h = storeys * S;
  k.Plinth(u0, u1, v0, v1);
  k.Body(u0, u1, v0, v1, 5, h, wall);
  for (int s = 0; s < storeys; ++s) {
    // Windows start 9 above the storey's foot and are 18 tall: 14 to 32 on the ground storey, 50
    // to 68 on the next, which leaves 4 units of wall below the eaves at 72.
    const float b = 5 + s * S + 9, t = b + 18;
    // Only the ground storey gives up space to the door. It is centred a quarter of the way along
    // the left face and the windows begin at 45 percent. On a wall from -1.7 to -0.45 the door is
    // centred near -1.39 and the windows start near -1.14.
    if (s == 0 && door) {
      k.DoorL(v1, u0 + (u1 - u0) * 0.25f, 0.2f, 27, C("door"));
      // The door takes the place of one window, but a front that asks for a single window still
      // keeps one beside the door.
      k.WinL(v1, u0 + (u1 - u0) * 0.45f, u1, std::max(1, winL - 1), b, t, frame);
    } else {
      k.WinL(v1, u0, u1, winL, b, t, frame);
    }
    k.WinR(u1, v0, v1, winR, b, t, frame);
  }
  // The roof gets taller with the span across its ridge, so a deep house doesn't look flat. A
  // ridge along u is measured by the depth in v: 1.2 tiles give 30 + 14.4 = 44.4. It is painted
  // after the walls so that it covers their top edge.
  GableRoof(k.c, k.iso, u0, u1, v0, v1, h, 30 + (alongU ? (v1 - v0) : (u1 - u0)) * 12, roof, wall, alongU);
}

// Paints a small emblem around a canvas point, usually the centre that SignL returns. Sizes are
// fixed in pixels and don't follow the board, and canvas y grows downwards, so negative offsets
// lie above the centre. A name that matches no branch paints nothing and gives no error, so a
// misspelt one shows up as an empty sign.
void Symbol(Canvas& c, Vec2 p, const std::string& what) {
  if (what == "bread") {
    c.Fill(Ellipse(p, 9, 5), Radial(p + Vec2{-3, -2}, 10, C("goldLight"), C("goldDark")));
    // Three slanting cuts at -4, 0 and 4 pixels, each leaning 2 pixels to the right on its way
    // down.
    for (int i = -1; i <= 1; ++i) c.Line({p + Vec2{i * 4.0f - 1, -3}, p + Vec2{i * 4.0f + 1, 3}}, 1.4f, C("woodDark"));
  } else if (what == "fish") {
    c.Fill(Ellipse(p, 8, 4), C("uiSky"));
    c.Fill(Polygon({p + Vec2{7, 0}, p + Vec2{13, -5}, p + Vec2{13, 5}}), C("uiSky"));
    c.Fill(Ellipse(p + Vec2{-4, -1}, 1.2f, 1.2f), C("ink"));
  } else if (what == "apple") {
    c.Fill(Ellipse(p, 6, 6), Radial(p + Vec2{-2, -2}, 7, Shade(C("flowerRed"), 1.3f), C("flowerRed")));
    c.Fill(Ellipse(p + Vec2{3, -6}, 3, 1.5f), C("leaf"));
  } else if (what == "cup") {
    c.Fill(RoundRect(p.x - 6, p.y - 4, 10, 9, 2), C("wallWhite"));
    c.Line({p + Vec2{4, -2}, p + Vec2{7, 0}, p + Vec2{4, 3}}, 1.6f, C("wallWhite"));
    c.Line({p + Vec2{-3, -7}, p + Vec2{-2, -10}}, 1.2f, WithAlpha(C("white"), 0.8f));
  } else if (what == "star") {
    c.Fill(Star(p, 8, 3.5f, 5), C("gold"));
  } else if (what == "cross") {
    c.Fill(RoundRect(p.x - 2.5f, p.y - 7, 5, 14, 1), C("uiRed"));
    c.Fill(RoundRect(p.x - 7, p.y - 2.5f, 14, 5, 1), C("uiRed"));
  } else if (what == "book") {
    c.Fill(Polygon({p + Vec2{-8, -5}, p + Vec2{0, -3}, p + Vec2{0, 6}, p + Vec2{-8, 4}}), C("wallWhite"));
    // Both pages share the edge from (0, -3) to (0, 6), which makes the spine. Moving it in one
    // polygon alone would open a gap or an overlap.
    c.Fill(Polygon({p + Vec2{8, -5}, p + Vec2{0, -3}, p + Vec2{0, 6}, p + Vec2{8, 4}}), C("wallSky"));
  } else if (what == "badge") {
    c.Fill(Star(p, 8, 5.5f, 6), C("gold"));
    c.Fill(Ellipse(p, 3, 3), C("uiBlue"));
  } else if (what == "bell") {
    c.Fill(Polygon({p + Vec2{-6, 4}, p + Vec2{6, 4}, p + Vec2{4, -4}, p + Vec2{0, -7}, p + Vec2{-4, -4}}), C("gold"));
  } else if (what == "shell") {
    c.Fill(Ellipse(p, 7, 6), C("wallPink"));
    // Five ribs fan out from one point at the bottom to x offsets of -6, -3, 0, 3 and 6 at the
    // top.
    for (int i = -2; i <= 2; ++i) c.Line({p + Vec2{0, 5}, p + Vec2{i * 3.0f, -5}}, 1.0f, C("tokenDark"));
  }
}

// ---------------------------------------------------------------- residential

Design SprigCottage() {
  // The values follow the order of Design's fields: key, footprint, height, main drawing,
  // accessories. Margin and vehicle keep their defaults.
  return {"sprigCottage", 2, 2, 200,
          [](const Kit& k) {
            // The shadow goes down first, since later paint covers earlier paint and the walls
            // have to stand on top of it.
            GroundShadow(k.c, k.iso, -1.75f, -0.4f, -1.75f, -0.45f);
            House(k, -1.7f, -0.45f, -1.7f, -0.5f, 1, C("wallCream"), C("roofRed"), true, 3, 2);
            // The chimney's foot at 40 lies just over the eaves at 36, within the height of the
            // roof. It has to be painted after the house, or the roof would cover it.
            k.Chimney(-1.4f, -1.35f, 40, 78, C("wallBrick"));
            // The -0.5 repeats the front wall given to House above. If the wall moves, this box
            // has to be moved by hand.
            k.FlowerBox(-0.5f, -1.2f, -0.7f, 17, C("flowerPink"));
          },
          {[](const Kit& k) {
             k.Fence(-1.95f, -0.15f, -0.15f, -0.15f, C("wallWhite"), 7);
             k.Post(-0.3f, -0.3f, 0, 18, C("woodDark"), 3);
             // The letterbox is centred on the post at (-0.3, -0.3) and starts at 18, where the
             // post ends.
             Box(k.c, k.iso, -0.36f, -0.24f, -0.34f, -0.26f, 18, 26, C("uiBlue"));
           },
           [](const Kit& k) {
             k.Bench(-0.95f, -0.25f);
             k.Bush(-0.3f, -0.9f, 13, 4);
             k.Bush(-0.25f, -1.5f, 11, 5);
           },
           [](const Kit& k) {
             k.Flowers(-0.25f, -1.0f, 9, C("flowerRed"), 3);
             k.Flowers(-0.3f, -1.5f, 9, C("flowerYellow"), 4);
             k.Tree(-0.25f, -0.25f, 16, 6);
           }}};
}

Design DriftwoodBungalow() {
  return {"driftwoodBungalow", 2, 2, 200,
          [](const Kit& k) {
            GroundShadow(k.c, k.iso, -1.75f, -0.35f, -1.75f, -0.35f);
            // Stilts come before the deck because they reach 12 while the deck starts at 10, so
            // the deck hides their top ends. The loops run from the back corner to the front one,
            // which keeps nearer posts over farther ones.
            for (float u : {-1.7f, -0.45f})
              for (float v : {-1.7f, -0.45f}) k.Post(u, v, 0, 12, C("woodDark"), 5);
            // Deck and walls of weathered wood on stilts.
            Box(k.c, k.iso, -1.8f, -0.3f, -1.8f, -0.3f, 10, 14, C("wood"));
            // The deck's top is at 14, so wall and window heights from here on carry that 14 as
            // their base. Raising the deck means changing each of them.
            k.Body(-1.65f, -0.6f, -1.65f, -0.75f, 14, 14 + S, C("woodLight"));
            for (int i = 1; i < 6; ++i) {
              // Five board lines at 20, 26, 32, 38 and 44. The loop leaves out 14 and 50, where
              // the deck and the roof already mark the edge.
              const float h = 14 + i * S / 6;
              // One line goes along the left face, round the front corner and back along the right
              // face, so the boards meet at the corner.
              k.c.Line({k.iso(-1.65f, -0.75f, h), k.iso(-0.6f, -0.75f, h), k.iso(-0.6f, -1.65f, h)}, 1.2f,
                       WithAlpha(C("woodDark"), 0.45f));
            }
            k.DoorL(-0.75f, -1.35f, 0.2f, 14 + 27, C("roofTeal"));
            // The plane -0.748 is the wall at -0.75 moved out by 0.002, the same lift that WinL
            // uses. Window is called directly because this one needs its own span beside the door
            // rather than an even share of the wall.
            Window(k.c, OnLeft(k.iso, -0.748f, -1.0f, -0.72f, 14 + 9, 14 + 26), Face::Left, C("wallWhite"));
            k.WinR(-0.6f, -1.65f, -0.75f, 2, 14 + 9, 14 + 26, C("wallWhite"), true, C("roofTeal"));
            HipRoof(k.c, k.iso, -1.65f, -0.6f, -1.65f, -0.75f, 14 + S, 30, C("roofTeal"), 0.14f);
            k.Fence(-1.8f, -0.32f, -0.3f, -0.32f, C("woodLight"), 5);
          },
          {[](const Kit& k) {
             // A surfboard against the deck.
             const Vec2 b = k.iso(-0.25f, -1.2f), t = k.iso(-0.25f, -1.2f, 38);
             k.c.Fill(Ellipse((b + t) * 0.5f, 6, 22), Linear(b, t, C("uiOrange"), C("flowerYellow")));
             // The stripe stops 4 pixels short of both tips. Point b is the lower one, so -4 moves
             // it up and +4 moves t down.
             k.c.Line({b + Vec2{0, -4}, t + Vec2{0, 4}}, 1.5f, C("wallWhite"));
           },
           [](const Kit& k) { k.Umbrella(-0.2f, -0.2f, 34, C("uiRed"), C("wallWhite")); },
           [](const Kit& k) {
             k.Barrel(-0.2f, -1.5f, C("wood"));
             k.Flowers(-0.2f, -0.9f, 8, C("flowerPink"), 8);
           }}};
}

Design TidewaterRow() {
  return {"tidewaterRow", 3, 2, 220,
          [](const Kit& k) {
            GroundShadow(k.c, k.iso, -2.8f, -0.35f, -1.75f, -0.4f);
            const Rgba walls[] = {C("wallSky"), C("wallPeach"), C("wallMint")};
            const Rgba roofs[] = {C("roofBlue"), C("roofRed"), C("roofTeal")};
            // Three houses 0.8 apart and 0.78 wide leave a gap of 0.02, at -2.75, -1.95 and -1.15.
            // They are painted towards larger u, so a nearer house covers the flank of the one
            // behind it.
            for (int i = 0; i < 3; ++i) {
              const float u0 = -2.75f + i * 0.8f, u1 = u0 + 0.78f;
              // The middle house is a storey taller, 108 against 72, to break up the roof line.
              const int st = i == 1 ? 3 : 2;
              k.Plinth(u0, u1, -1.7f, -0.45f);
              k.Body(u0, u1, -1.7f, -0.45f, 5, st * S, walls[i]);
              k.DoorL(-0.45f, u0 + 0.22f, 0.18f, 27, C("door"));
              Window(k.c, OnLeft(k.iso, -0.448f, u0 + 0.42f, u0 + 0.62f, 14, 32), Face::Left, C("wallWhite"));
              // Starts at storey 1, because the door and the single window painted above already
              // fill the ground storey.
              for (int s = 1; s < st; ++s) k.WinL(-0.45f, u0, u1, 2, 5 + s * S + 9, 5 + s * S + 27, C("wallWhite"));
              // The last house has an open right side. The other two have a neighbour against
              // theirs, so they get no windows there.
              if (i == 2)
                for (int s = 0; s < st; ++s) k.WinR(u1, -1.7f, -0.45f, 2, 5 + s * S + 9, 5 + s * S + 27, C("wallWhite"));
              // The ridge runs along v, which turns a gable to the front of every house. With the
              // ridge along u the row would show three long roof slopes instead.
              GableRoof(k.c, k.iso, u0, u1, -1.7f, -0.45f, st * S, 34, roofs[i], walls[i], false, 0.04f);
            }
          },
          {[](const Kit& k) {
             // The 0.8 step repeats the spacing of the houses, and the height of 49 puts the boxes
             // just below the upper windows, which start at 50. Both numbers have to follow the
             // main drawing.
             for (int i = 0; i < 3; ++i) k.FlowerBox(-0.45f, -2.45f + i * 0.8f, -2.2f + i * 0.8f, 36 + 13, C("flowerRed"));
           },
           [](const Kit& k) {
             k.Bench(-1.6f, -0.2f);
             k.Lamp(-2.4f, -0.2f);
             k.Bush(-0.2f, -1.2f, 12, 9);
           }}};
}

Design GullwingFlats() {
  return {"gullwingFlats", 2, 3, 300,
          [](const Kit& k) {
            GroundShadow(k.c, k.iso, -1.8f, -0.3f, -2.8f, -0.3f);
            const float u0 = -1.75f, u1 = -0.4f, v0 = -2.75f, v1 = -0.45f;
            k.Plinth(u0, u1, v0, v1);
            k.Body(u0, u1, v0, v1, 5, 3 * S + 6, C("wallYellow"));
            for (int s = 0; s < 3; ++s) {
              const float b = 5 + s * S + 9, t = b + 18;
              k.WinL(v1, u0, u1, 3, b, t, C("wallWhite"));
              k.WinR(u1, v0, v1, 5, b, t, C("wallWhite"));
              // The ground storey has no balconies. They are painted after that storey's windows,
              // so the slab and rail lie over the wall and glass behind them.
              if (s > 0) {
                // Balconies on the right face.
                for (int i = 0; i < 2; ++i) {
                  // Two balconies per storey, starting at v -2.4 and -1.3 and 0.45 long, so the
                  // second ends at -0.85, well inside the front corner at -0.45.
                  const float a = v0 + 0.35f + i * 1.1f;
                  Box(k.c, k.iso, u1, u1 + 0.15f, a, a + 0.45f, b - 3, b, C("wallWhite"));
                  k.c.Line({k.iso(u1 + 0.15f, a, b + 8), k.iso(u1 + 0.15f, a + 0.45f, b + 8)}, 2, C("uiBlueGrayDark"));
                }
              }
            }
            k.DoorL(v1, -1.1f, 0.3f, 28, C("uiBlueDark"));
            k.AwningL(v1, -1.3f, -0.9f, 36, 0.15f, C("roofBlue"), C("wallWhite"), 4);
            FlatRoof(k.c, k.iso, u0, u1, v0, v1, 3 * S + 6, C("roofSlate"), C("wallWhite"));
          },
          {[](const Kit& k) {
             k.Bush(-1.4f, -1.8f, 12, 3);
             k.Bush(-0.8f, -1.2f, 10, 6);
             k.Flowers(-1.1f, -2.3f, 8, C("flowerYellow"), 2);
           },
           [](const Kit& k) {
             // Things on this flat roof stand 6 above the wall top: the wall ends at 114, so they
             // start at 120. Other designs with something on a flat roof use the same 6.
             const float h = 3 * S + 12;
             Cylinder(k.c, k.iso, -1.2f, -2.2f, 0.1f, h, h + 4, C("metal"));
             // The dish is a plain circle in pixels, not projected, with its light spot taken from
             // a point slightly farther back and higher.
             k.c.Fill(Ellipse(k.iso(-1.2f, -2.2f, h + 16), 12, 12), Radial(k.iso(-1.25f, -2.25f, h + 20), 14, C("white"), C("metal")));
             k.c.Line({k.iso(-0.8f, -1.6f, h), k.iso(-0.8f, -1.6f, h + 20)}, 2, C("metalDark"));
             k.c.Line({k.iso(-0.8f, -1.6f, h + 18), k.iso(-0.8f, -0.8f, h + 18)}, 1.2f, C("metalDark"));
           }}};
}

Design LanternhillVilla() {
  return {"lanternhillVilla", 3, 3, 300,
          [](const Kit& k) {
            GroundShadow(k.c, k.iso, -2.75f, -0.45f, -2.75f, -0.45f);
            const float u0 = -2.6f, u1 = -0.7f, v0 = -2.6f, v1 = -0.9f;
            k.Plinth(u0, u1, v0, v1, 7);
            k.Body(u0, u1, v0, v1, 7, 2 * S + 7, C("wallWhite"));
            for (int s = 0; s < 2; ++s) {
              const float b = 7 + s * S + 9, t = b + 20;
              // Windows begin 0.6 in from the corner, at -2.0, because the round tower centred at
              // -2.3 with radius 0.3 reaches exactly that far. Widening the tower means moving
              // this start.
              k.WinL(v1, u0 + 0.6f, u1, 3, b, t, C("wallWhite"), true, C("roofBlue"));
              k.WinR(u1, v0, v1, 4, b, t, C("wallWhite"), true, C("roofBlue"));
            }
            HipRoof(k.c, k.iso, u0, u1, v0, v1, 2 * S + 7, 44, C("roofBlue"), 0.12f);
            // A round tower at the front-left corner.
            Cylinder(k.c, k.iso, -2.3f, -0.85f, 0.3f, 0, 3 * S + 10, C("wallCream"));
            for (int s = 0; s < 3; ++s) {
              // Finds the point on the front of the round wall by adding the radius 0.3 to v. The
              // three windows sit at heights 19, 55 and 91.
              const Vec2 p = k.iso(-2.3f + 0.06f, -0.85f + 0.3f, 7 + s * S + 12);
              // Upright shapes in pixels replace Window here, since Window slants its opening to a
              // flat face and this wall is round.
              k.c.Fill(RoundRect(p.x - 7, p.y - 10, 14, 22, 6), C("wallWhite"));
              k.c.Fill(RoundRect(p.x - 4.5f, p.y - 7, 9, 17, 4), Linear(p + Vec2{0, -7}, p + Vec2{0, 10}, C("glass"), C("glassDark")));
            }
            // The cone starts 2 below the tower's top and is wider, 0.36 against 0.3, so it
            // overlaps the rim and leaves no gap.
            Cone(k.c, k.iso, -2.3f, -0.85f, 0.36f, 3 * S + 8, 3 * S + 70, C("roofBlue"));
            k.DoorL(v1, -1.7f, 0.3f, 32, C("door"));
            k.Lamp(-1.3f, -0.5f, 34);
            k.Lamp(-2.1f, -0.5f, 34);
          },
          {}};
}

Design HarbourLoft() {
  return {"harbourLoft", 2, 2, 260,
          [](const Kit& k) {
            GroundShadow(k.c, k.iso, -1.8f, -0.35f, -1.8f, -0.4f);
            const float u0 = -1.75f, u1 = -0.45f, v0 = -1.75f, v1 = -0.5f;
            k.Plinth(u0, u1, v0, v1);
            k.Body(u0, u1, v0, v1, 5, 2 * S + 12, C("wallBrick"));
            k.DoorL(v1, -1.1f, 0.45f, 30, C("uiBlueGrayDark"));
            for (int s = 0; s < 2; ++s) {
              const float b = 5 + s * S + 10;
              // The left face has windows on the upper storey only, because the wide loft door
              // takes the ground storey.
              if (s == 1) k.WinL(v1, u0, u1, 3, b, b + 24, C("uiBlueGrayDark"));
              k.WinR(u1, v0, v1, 3, b, b + 24, C("uiBlueGrayDark"));
            }
            GableRoof(k.c, k.iso, u0, u1, v0, v1, 2 * S + 12, 30, C("roofSlate"), C("wallBrick"), false, 0.05f);
            // A hoist beam over the loft door.
            Box(k.c, k.iso, -1.15f, -1.05f, v1, v1 + 0.3f, 2 * S, 2 * S + 5, C("woodDark"));
            // The rope hangs from near the beam's outer end, from its underside at 72 down to 52.
            // Its u of -1.1 is the middle of both beam and door.
            k.c.Line({k.iso(-1.1f, v1 + 0.28f, 2 * S), k.iso(-1.1f, v1 + 0.28f, 2 * S - 20)}, 1.4f, C("ink"));
          },
          {}};
}

Design SkylarkTower() {
  return {"skylarkTower", 3, 3, 520,
          [](const Kit& k) {
            GroundShadow(k.c, k.iso, -2.6f, -0.5f, -2.6f, -0.5f);
            const float u0 = -2.5f, u1 = -0.6f, v0 = -2.5f, v1 = -0.6f;
            k.Plinth(u0 - 0.1f, u1 + 0.1f, v0 - 0.1f, v1 + 0.1f, 8);
            const int storeys = 7;
            k.Body(u0, u1, v0, v1, 8, 8 + storeys * S, C("wallSky"));
            for (int s = 0; s < storeys; ++s) {
              // Storeys start at 8, the top of the plinth, so the first row of windows runs from
              // 15 to 39 and the seventh from 231 to 255, just below the wall top at 260.
              const float b = 8 + s * S + 7, t = b + 24;
              k.WinL(v1, u0, u1, 4, b, t, C("wallWhite"));
              k.WinR(u1, v0, v1, 4, b, t, C("wallWhite"));
              // A pale line marks the foot of every storey on both faces. The 7 units between it
              // and the window above keep the two apart.
              k.c.Line({k.iso(u0, v1, 8 + s * S), k.iso(u1, v1, 8 + s * S), k.iso(u1, v0, 8 + s * S)}, 2.0f,
                       WithAlpha(C("white"), 0.7f));
            }
            k.DoorL(v1, -1.55f, 0.4f, 30, C("glassDark"));
            k.AwningL(v1, -1.85f, -1.25f, 40, 0.2f, C("uiSky"), C("wallWhite"), 4);
            // With 7 storeys this is 8 + 252 = 260. The roof hut, mast and red light are stacked
            // from it, so changing the number of storeys moves them along. The design's height of
            // 520 has to stay large enough for them.
            const float top = 8 + storeys * S;
            FlatRoof(k.c, k.iso, u0, u1, v0, v1, top, C("roofSlate"), C("wallWhite"));
            Box(k.c, k.iso, -1.9f, -1.2f, -1.9f, -1.2f, top + 6, top + 26, C("wallWhite"));
            // The mast starts at 286, the top of the hut, and ends at 330. The light sits 2 above
            // its tip.
            k.Post(-1.55f, -1.55f, top + 26, top + 70, C("metalDark"), 3);
            k.c.Fill(Ellipse(k.iso(-1.55f, -1.55f, top + 72), 4, 4), C("uiRed"));
          },
          {}};
}

Design SaltmarshTerrace() {
  return {"saltmarshTerrace", 2, 2, 220,
          [](const Kit& k) {
            GroundShadow(k.c, k.iso, -1.8f, -0.35f, -1.8f, -0.35f);
            for (float u : {-1.65f, -0.5f})
              for (float v : {-1.65f, -0.5f}) k.Post(u, v, 0, 16, C("woodDark"), 5);
            Box(k.c, k.iso, -1.75f, -0.4f, -1.75f, -0.4f, 14, 18, C("woodDark"));
            // The platform's top is at 18, and the wall, windows and roof count from there.
            k.Body(-1.6f, -0.55f, -1.6f, -0.6f, 18, 18 + S, C("wallMint"));
            k.DoorL(-0.6f, -1.3f, 0.2f, 18 + 27, C("door"));
            Window(k.c, OnLeft(k.iso, -0.598f, -0.95f, -0.7f, 18 + 10, 18 + 26), Face::Left, C("wallWhite"), true, C("roofGreen"));
            k.WinR(-0.55f, -1.6f, -0.6f, 2, 18 + 10, 18 + 26, C("wallWhite"), true, C("roofGreen"));
            // Thatch: a thick, rounded hip roof in straw.
            HipRoof(k.c, k.iso, -1.6f, -0.55f, -1.6f, -0.6f, 18 + S, 36, C("sand"), 0.18f);
            // Steps down to the mud.
            for (int i = 0; i < 3; ++i) Box(k.c, k.iso, -1.35f, -1.1f, -0.4f + i * 0.08f, -0.32f + i * 0.08f, 0, 14 - i * 5, C("wood"));
            k.Flowers(-0.25f, -1.3f, 9, C("flowerBlue"), 7);
          },
          {}};
}

// ---------------------------------------------------------------- commercial

Draw Shop(Rgba wall, Rgba roof, const char* symbol, Rgba sign, bool flat = false) {
  // Returns the drawing instead of painting at once, so a design can run it and then add to the
  // same picture. The arguments are copied into it, but symbol is a bare pointer: the text has to
  // live as long as the drawing does, which the string literals passed here do.
  return [=](const Kit& k) {
    GroundShadow(k.c, k.iso, -1.8f, -0.4f, -1.8f, -0.4f);
    const float u0 = -1.75f, u1 = -0.5f, v0 = -1.75f, v1 = -0.5f;
    k.Plinth(u0, u1, v0, v1);
    k.Body(u0, u1, v0, v1, 5, S * 1.7f, wall);
    // A wide shop window and a door on the left face.
    Window(k.c, OnLeft(k.iso, v1 + 0.002f, -1.2f, -0.62f, 9, 30), Face::Left, C("wallWhite"));
    // The door covers u from -1.56 to -1.34 and the shop window starts at -1.2, so both fit on the
    // left face without touching.
    k.DoorL(v1, -1.45f, 0.22f, 30, C("door"));
    k.WinR(u1, v0, v1, 2, 10, 30, C("wallWhite"));
    k.WinL(v1, u0, u1, 2, S + 14, S + 30, C("wallWhite"));
    // The board fills the strip from 38 to 48, between the shop window, which ends at 30, and the
    // upper windows, which start at 50.
    const Vec2 p = k.SignL(v1, -1.35f, -0.85f, S + 2, S + 12, sign);
    Symbol(k.c, p, symbol);
    // The wall colour goes to the gable roof as well, for the wall under its slopes. A flat roof
    // takes white in its place.
    if (flat) FlatRoof(k.c, k.iso, u0, u1, v0, v1, S * 1.7f, roof, C("wallWhite"));
    else GableRoof(k.c, k.iso, u0, u1, v0, v1, S * 1.7f, 34, roof, wall, true);
  };
}

Design KelpAndCrumbBakery() {
  return {"kelpAndCrumbBakery", 2, 2, 220,
          [](const Kit& k) {
            // The shop is built and painted in one go on this kit, so the chimney below lands on
            // top of the finished roof.
            Shop(C("wallPeach"), C("roofBrown"), "bread", C("gold"))(k);
            k.Chimney(-1.5f, -1.4f, 55, 90, C("wallBrick"));
          },
          {[](const Kit& k) { k.AwningL(-0.5f, -1.25f, -0.55f, 36, 0.22f, C("uiRed"), C("wallWhite")); },
           [](const Kit& k) {
             // The awning repeats the numbers of Shop: -0.5 is its front wall, and 36 lies between
             // the top of the shop window at 30 and the sign at 38. A change to Shop doesn't reach
             // them.
             k.AwningL(-0.5f, -1.25f, -0.55f, 36, 0.22f, C("uiBlue"), C("wallWhite"));
             k.Bench(-0.9f, -0.2f);
           }}};
}

Design PebblestoneGrocer() {
  return {"pebblestoneGrocer", 2, 2, 220,
          [](const Kit& k) {
            Shop(C("wallMint"), C("roofGreen"), "apple", C("wallWhite"))(k);
            // This awning hangs on the right wall, above windows that end at 30. The front stays
            // clear for the sign with the symbol.
            k.AwningR(-0.5f, -1.6f, -0.7f, 34, 0.2f, C("roofGreen"), C("wallWhite"), 5);
          },
          {[](const Kit& k) {
             k.Crate(-1.0f, -0.25f, C("flowerRed"));
             k.Crate(-0.75f, -0.25f, C("uiOrange"));
             // The third crate stands beside the right wall, while the other two are in front of
             // the left one.
             k.Crate(-0.25f, -1.2f, C("leafLight"));
           },
           [](const Kit& k) {
             k.Flowers(-0.9f, -0.25f, 9, C("flowerPink"), 5);
             k.Flowers(-0.25f, -1.0f, 9, C("flowerYellow"), 6);
             k.Crate(-0.25f, -1.45f, C("flowerYellow"));
           }}};
}

Design BrinebarrelFishMarket() {
  return {"brinebarrelFishMarket", 3, 2, 220,
          [](const Kit& k) {
            GroundShadow(k.c, k.iso, -2.8f, -0.35f, -1.8f, -0.4f);
            const float u0 = -2.7f, u1 = -0.45f, v0 = -1.7f, v1 = -0.55f;
            k.Plinth(u0, u1, v0, v1);
            // An open hall: a back wall and posts under a big roof.
            Box(k.c, k.iso, u0, u1, v0, v0 + 0.12f, 5, S * 1.5f, C("wallWhite"));
            // The two walls stand on the far sides, along v0 and u0. The two near sides stay open,
            // so the counters can be seen from the viewer's side.
            Box(k.c, k.iso, u0, u0 + 0.12f, v0, v1, 5, S * 1.5f, C("wallWhite"));
            // Counters with fish on ice.
            for (int i = 0; i < 3; ++i) {
              // Counters start at -2.45, -1.75 and -1.05 and are 0.55 long, so the last ends at
              // -0.5, just inside the hall's edge at -0.45.
              const float a = u0 + 0.25f + i * 0.7f;
              Box(k.c, k.iso, a, a + 0.55f, v0 + 0.4f, v0 + 0.75f, 5, 18, C("wood"));
              // The ice lies on the counter's top at 18, drawn in by 0.03 on all sides so a rim of
              // wood stays visible.
              Quad(k.c, {k.iso(a + 0.03f, v0 + 0.43f, 18), k.iso(a + 0.52f, v0 + 0.43f, 18), k.iso(a + 0.52f, v0 + 0.72f, 18),
                         k.iso(a + 0.03f, v0 + 0.72f, 18)},
                   C("ice"));
              // Three fish lie 0.15 apart at 21, a little above the ice. Symbol draws at a fixed
              // pixel size, so a shorter counter would need fewer of them.
              for (int f = 0; f < 3; ++f) Symbol(k.c, k.iso(a + 0.12f + f * 0.15f, v0 + 0.58f, 21), "fish");
            }
            // The front posts are painted after the counters because they stand nearer the viewer,
            // and before the roof, which then covers their top ends at 54.
            for (float u : {u0 + 0.05f, (u0 + u1) / 2, u1 - 0.05f}) k.Post(u, v1, 5, S * 1.5f, C("uiBlue"), 6);
            k.Post(u1 - 0.05f, v0 + 0.5f, 5, S * 1.5f, C("uiBlue"), 6);
            GableRoof(k.c, k.iso, u0, u1, v0, v1, S * 1.5f, 32, C("uiBlue"), C("wallWhite"), true, 0.12f);
            // The board covers heights 58 to 70, above the eaves at 54, so it lies over the roof
            // slope and has to be painted after the roof.
            const Vec2 p = k.SignL(v1 + 0.14f, -1.9f, -1.25f, S * 1.5f + 4, S * 1.5f + 16, C("wallWhite"));
            Symbol(k.c, p, "fish");
            k.Barrel(-0.25f, -1.4f, C("wood"));
            k.Barrel(-0.25f, -1.1f, C("woodLight"));
          },
          {}};
}

Design CopperkettleCafe() {
  return {"copperkettleCafe", 2, 2, 240,
          [](const Kit& k) {
            Shop(C("wallCream"), C("roofOrange"), "cup", C("roofBrown"), true)(k);
            // A big copper kettle on the roof.
            const float h = S * 1.7f + 6;
            // The kettle stands on h = 67.2, which is Shop's wall height of S * 1.7f plus 6. The
            // factor 1.7 is written out in both places and must stay equal, or the kettle sinks
            // into the roof or floats above it.
            Dome(k.c, k.iso, -1.1f, -1.1f, 0.28f, h, C("roofOrange"));
            k.c.Line({k.iso(-0.8f, -1.1f, h + 20), k.iso(-0.65f, -1.1f, h + 30)}, 5, C("roofOrange"));
            k.c.Fill(Ellipse(k.iso(-1.1f, -1.1f, h + 40), 6, 4), C("goldDark"));
            k.AwningL(-0.5f, -1.25f, -0.55f, 36, 0.2f, C("roofOrange"), C("wallCream"));
            // Terrace tables.
            for (float u : {-1.55f, -0.85f}) {
              // The table top takes heights 10 to 12 and the leg painted next ends at 10, so the
              // leg meets it from below. The umbrella comes last and covers what is behind it.
              Cylinder(k.c, k.iso, u, -0.22f, 0.09f, 10, 12, C("wallWhite"));
              k.Post(u, -0.22f, 0, 10, C("metalDark"), 2);
              k.Umbrella(u, -0.22f, 40, C("roofOrange"), C("wallWhite"));
            }
          },
          {}};
}

Design ReefsideBoutique() {
  return {"reefsideBoutique", 2, 3, 240,
          [](const Kit& k) {
            GroundShadow(k.c, k.iso, -1.8f, -0.4f, -2.8f, -0.4f);
            const float u0 = -1.75f, u1 = -0.5f, v0 = -2.75f, v1 = -0.5f;
            k.Plinth(u0, u1, v0, v1);
            k.Body(u0, u1, v0, v1, 5, S * 1.8f, C("wallPink"));
            k.DoorL(v1, -1.4f, 0.24f, 30, C("tokenDark"));
            Window(k.c, OnLeft(k.iso, v1 + 0.002f, -1.15f, -0.62f, 9, 32), Face::Left, C("wallWhite"));
            for (int i = 0; i < 3; ++i) {
              // Shop windows start at v -2.6, -1.88 and -1.16 and are 0.5 wide. The last ends at
              // -0.66, before the front corner at -0.5.
              const float a = v0 + 0.15f + i * 0.72f;
              Window(k.c, OnRight(k.iso, u1 + 0.002f, a, a + 0.5f, 9, 32), Face::Right, C("wallWhite"));
            }
            // One awning spans all three windows, from -2.65 to -0.6, and hangs at 40, clear of
            // their tops at 32.
            k.AwningR(u1, v0 + 0.1f, v1 - 0.1f, 40, 0.2f, C("token"), C("wallWhite"), 8);
            k.WinL(v1, u0, u1, 2, S + 18, S + 34, C("wallWhite"));
            HipRoof(k.c, k.iso, u0, u1, v0, v1, S * 1.8f, 30, C("roofTeal"), 0.1f);
            const Vec2 p = k.SignL(v1, -1.4f, -0.85f, S + 2, S + 13, C("wallWhite"));
            Symbol(k.c, p, "shell");
          },
          {}};
}

Design MoonjettyCinema() {
  return {"moonjettyCinema", 3, 3, 300,
          [](const Kit& k) {
            GroundShadow(k.c, k.iso, -2.8f, -0.45f, -2.8f, -0.45f);
            const float u0 = -2.7f, u1 = -0.6f, v0 = -2.7f, v1 = -0.7f;
            k.Plinth(u0, u1, v0, v1);
            k.Body(u0, u1, v0, v1, 5, S * 2.6f, C("roofPurple"));
            k.DoorL(v1, -1.9f, 0.5f, 32, C("gold"));
            k.DoorL(v1, -1.3f, 0.3f, 32, C("gold"));
            k.WinR(u1, v0, v1, 4, 12, 30, C("gold"));
            // Marquee with lights and a star.
            Box(k.c, k.iso, -2.3f, -0.95f, v1, v1 + 0.28f, 40, 52, C("wallWhite"));
            for (int i = 0; i < 10; ++i) {
              // Ten bulbs spread over the length of the marquee, halfway up its front between 40
              // and 52. The 0.285 places them just before the box's front face at 0.28.
              k.c.Fill(Ellipse(k.iso(-2.28f + i * 0.148f, v1 + 0.285f, 46), 2.6f, 2.6f), C("goldLight"));
            }
            const Vec2 p = k.SignL(v1, -2.2f, -1.05f, 56, S * 2.3f, C("ink"));
            k.c.Fill(Star(p, 18, 8, 5), Radial(p + Vec2{-4, -5}, 18, C("goldLight"), C("gold")));
            FlatRoof(k.c, k.iso, u0, u1, v0, v1, S * 2.6f, C("roofSlate"), C("uiPurpleDark"));
            // A crescent moon on the roof.
            k.Post(-1.6f, -1.6f, S * 2.6f + 6, S * 2.6f + 40, C("metalDark"), 4);
            // Centre of the moon, 22 units above the top of its mast. The roof and mast are
            // painted first, so the moon's lower edge covers them where they meet.
            const Vec2 m = k.iso(-1.6f, -1.6f, S * 2.6f + 62);
            // A crescent: the disc less a disc shifted to the upper right.
            Canvas moon(k.c.width(), k.c.height());
            // The disc is painted on a canvas of its own, with the same size and coordinates as
            // the main one. Cutting the crescent directly on the main canvas would also cut away
            // whatever was painted behind it.
            moon.Fill(Ellipse(m, 30, 30), Radial(m + Vec2{-10, -10}, 34, C("goldLight"), C("gold")));
            Mask cut(k.c.width(), k.c.height());
            cut.Fill(Path{Ellipse(m + Vec2{14, -10}, 26, 26)});
            // Start from how far the disc covers each pixel and take away the second disc. What is
            // left in keep is the crescent, with soft edges where the cut runs through a pixel.
            Mask keep = moon.Alpha();
            keep.Subtract(cut);
            for (int y = 0; y < moon.height(); ++y)
              for (int x = 0; x < moon.width(); ++x) {
                const float a = moon.px(x, y).a;
                // Pixels outside the disc are skipped, which also avoids dividing by zero on the
                // next line.
                if (a > 0) {
                  // The share of the pixel that survives the cut. A rim pixel with a of 0.8 and
                  // 0.2 left in keep gives 0.25, an untouched one gives 1 and a fully cut one
                  // gives 0.
                  const float f = keep.at(x, y) / a;
                  Rgba& p = moon.px(x, y);
                  // The three colour parts shrink by the same share as a, so their relation to it
                  // stays as it was and the cut edge keeps its colour.
                  p.r *= f, p.g *= f, p.b *= f, p.a *= f;
                }
              }
            // Both canvases have the same size, so drawing at 0, 0 puts the moon exactly where m
            // was worked out.
            k.c.Draw(moon, 0, 0);
          },
          {}};
}

// ---------------------------------------------------------------- community

Design BeaconFireStation() {
  return {"beaconFireStation", 3, 2, 300,
          [](const Kit& k) {
            GroundShadow(k.c, k.iso, -2.8f, -0.35f, -1.8f, -0.4f);
            const float u0 = -2.4f, u1 = -0.45f, v0 = -1.75f, v1 = -0.5f;
            k.Plinth(u0, u1, v0, v1);
            k.Body(u0, u1, v0, v1, 5, S * 1.9f, C("wallBrick"));
            for (int i = 0; i < 2; ++i) {
              // Two garage doors 0.7 wide, from -2.2 to -1.5 and from -1.3 to -0.6.
              const float a = u0 + 0.2f + i * 0.9f;
              const auto door = OnLeft(k.iso, v1 + 0.003f, a, a + 0.7f, 5, 42);
              Quad(k.c, door, C("wallWhite"));
              for (int s = 1; s < 5; ++s) {
                // Four lines at 12.4, 19.8, 27.2 and 34.6 split the door, which runs from 5 to 42,
                // into five equal panels of 7.4.
                const float h = 5 + s * 7.4f;
                // The lines lie at 0.004 before the wall and the door at 0.003, and they stop 0.04
                // short of the door's sides.
                k.c.Line({k.iso(a + 0.04f, v1 + 0.004f, h), k.iso(a + 0.66f, v1 + 0.004f, h)}, 1.5f, WithAlpha(C("metalDark"), 0.6f));
              }
            }
            k.WinR(u1, v0, v1, 2, 16, 36, C("wallWhite"));
            k.WinL(v1, u0, u1, 4, S + 20, S + 38, C("wallWhite"));
            FlatRoof(k.c, k.iso, u0, u1, v0, v1, S * 1.9f, C("roofSlate"), C("wallWhite"));
            // Watch tower with a bell.
            k.Body(-2.75f, -2.25f, -1.6f, -1.1f, 0, S * 3.2f, C("wallBrick"));
            Window(k.c, OnLeft(k.iso, -1.098f, -2.65f, -2.35f, S * 2.3f, S * 2.9f), Face::Left, C("wallWhite"));
            HipRoof(k.c, k.iso, -2.75f, -2.25f, -1.6f, -1.1f, S * 3.2f, 26, C("roofRed"), 0.06f);
            const Vec2 p = k.SignL(v1, -1.65f, -0.9f, S * 1.45f, S * 1.8f, C("uiRed"));
            Symbol(k.c, p, "bell");
          },
          {}};
}

Design SeaglassLibrary() {
  return {"seaglassLibrary", 2, 2, 260,
          [](const Kit& k) {
            GroundShadow(k.c, k.iso, -1.8f, -0.35f, -1.8f, -0.4f);
            const float u0 = -1.75f, u1 = -0.6f, v0 = -1.75f, v1 = -0.65f;
            // The base reaches 0.2 past the front wall to carry the columns, which stand at 0.12
            // before the wall on its top at 8.
            Box(k.c, k.iso, u0 - 0.05f, u1 + 0.1f, v0 - 0.05f, v1 + 0.2f, 0, 8, C("wallStone"));
            k.Body(u0, u1, v0, v1, 8, S * 1.9f, C("wallStone"));
            k.DoorL(v1, -1.2f, 0.25f, 34, C("roofTeal"));
            k.WinR(u1, v0, v1, 2, 18, 44, C("wallWhite"));
            // Columns and a pediment on the front.
            for (int i = 0; i < 4; ++i) Cylinder(k.c, k.iso, u0 + 0.12f + i * 0.3f, v1 + 0.12f, 0.035f, 8, S * 1.75f, C("wallWhite"));
            // The slab rests on the columns, which end at S * 1.75f, and fills the space up to the
            // wall top. Its 0.18 depth covers the row of columns.
            Box(k.c, k.iso, u0, u1, v1, v1 + 0.18f, S * 1.75f, S * 1.9f, C("wallWhite"));
            Dome(k.c, k.iso, (u0 + u1) / 2, (v0 + v1) / 2, 0.38f, S * 1.9f, C("roofTeal"));
            k.c.Fill(Ellipse(k.iso((u0 + u1) / 2, (v0 + v1) / 2, S * 1.9f + 52), 4, 4), C("gold"));
            // The sign hangs on the front of the slab, not on the wall behind it, and so uses the
            // slab's depth of 0.18.
            const Vec2 p = k.SignL(v1 + 0.18f, -1.45f, -0.9f, S * 1.77f, S * 1.88f, C("roofTeal"));
            Symbol(k.c, p + Vec2{0, -2}, "book");
          },
          {}};
}

Design TumbletideClinic() {
  return {"tumbletideClinic", 3, 3, 280,
          [](const Kit& k) {
            GroundShadow(k.c, k.iso, -2.8f, -0.45f, -2.8f, -0.45f);
            const float u0 = -2.7f, u1 = -0.6f, v0 = -2.7f, v1 = -0.8f;
            k.Plinth(u0, u1, v0, v1);
            k.Body(u0, u1, v0, v1, 5, S * 2.2f, C("wallWhite"));
            for (int s = 0; s < 2; ++s) {
              k.WinL(v1, u0, u1, 5, 5 + s * S + 10, 5 + s * S + 28, C("wallSky"));
              k.WinR(u1, v0, v1, 5, 5 + s * S + 10, 5 + s * S + 28, C("wallSky"));
            }
            // The red band runs round both faces at 36, in the plain strip between the lower
            // windows, which end at 33, and the upper ones, which start at 51.
            k.c.Line({k.iso(u0, v1, S), k.iso(u1, v1, S), k.iso(u1, v0, S)}, 5, C("uiRed"));
            k.DoorL(v1, -1.65f, 0.5f, 30, C("glassDark"));
            k.AwningL(v1, -2.0f, -1.3f, 38, 0.24f, C("uiRed"), C("wallWhite"), 5);
            FlatRoof(k.c, k.iso, u0, u1, v0, v1, S * 2.2f, C("roofSlate"), C("wallWhite"));
            // Helipad.
            const float h = S * 2.2f + 6;
            const Vec2 c = k.iso(-1.65f, -1.75f, h);
            // An ellipse twice as wide as it is high looks like a circle lying flat in this
            // projection. The white ring keeps the same 2 to 1 shape.
            k.c.Fill(Ellipse(c, 70, 35), C("uiGreenDark"));
            const Contour ring = Ellipse(c, 62, 31, 48);
            k.c.Line(std::vector<Vec2>(ring.begin(), ring.end()), 3, C("wallWhite"), true);
            k.c.Fill(RoundRect(c.x - 4, c.y - 15, 8, 30, 2), C("wallWhite"));
            const Vec2 p = k.SignL(v1, -2.55f, -2.2f, S * 1.4f, S * 2.0f, C("wallWhite"));
            Symbol(k.c, p, "cross");
          },
          {}};
}

Design GullsongSchool() {
  return {"gullsongSchool", 3, 2, 300,
          [](const Kit& k) {
            GroundShadow(k.c, k.iso, -2.8f, -0.35f, -1.8f, -0.4f);
            const float u0 = -2.75f, u1 = -0.45f, v0 = -1.7f, v1 = -0.6f;
            k.Plinth(u0, u1, v0, v1);
            k.Body(u0, u1, v0, v1, 5, S * 2, C("wallYellow"));
            for (int s = 0; s < 2; ++s) {
              k.WinL(v1, u0, u1, 6, 5 + s * S + 9, 5 + s * S + 28, C("wallWhite"));
              k.WinR(u1, v0, v1, 2, 5 + s * S + 9, 5 + s * S + 28, C("wallWhite"));
            }
            GableRoof(k.c, k.iso, u0, u1, v0, v1, S * 2, 34, C("roofRed"), C("wallYellow"), true);
            // Bell tower over the door with a clock.
            const float m = -1.6f;
            // The tower begins behind the front wall and sticks out 0.15 before it. It is painted
            // after the main roof so that it rises in front of the slope instead of being cut by
            // it.
            k.Body(m - 0.25f, m + 0.25f, v1 - 0.2f, v1 + 0.15f, 5, S * 2.8f, C("wallCream"));
            // The door goes on the tower's front, so its plane carries the tower's 0.15 as well.
            k.DoorL(v1 + 0.15f, m, 0.26f, 32, C("door"));
            // The clock's centre lies 0.002 before the tower's front. Its face and hands are then
            // drawn in pixels around that point.
            const Vec2 clock = k.iso(m, v1 + 0.152f, S * 2.35f);
            k.c.Fill(Ellipse(clock, 11, 12), C("wallWhite"));
            k.c.Line({clock, clock + Vec2{0, -7}}, 1.6f, C("ink"));
            k.c.Line({clock, clock + Vec2{5, 1}}, 1.6f, C("ink"));
            HipRoof(k.c, k.iso, m - 0.25f, m + 0.25f, v1 - 0.2f, v1 + 0.15f, S * 2.8f, 30, C("roofRed"), 0.05f);
            k.Flag(m, v1 - 0.02f, S * 2.8f + 28, C("uiBlue"));
          },
          {}};
}

Design AnchorPlazaPolice() {
  return {"anchorPlazaPolice", 2, 2, 240,
          [](const Kit& k) {
            GroundShadow(k.c, k.iso, -1.8f, -0.35f, -1.8f, -0.4f);
            const float u0 = -1.75f, u1 = -0.5f, v0 = -1.75f, v1 = -0.5f;
            k.Plinth(u0, u1, v0, v1);
            k.Body(u0, u1, v0, v1, 5, S * 1.9f, C("wallSky"));
            k.DoorL(v1, -1.1f, 0.3f, 30, C("uiBlueDark"));
            // The windows left and right of the door are two separate runs of one. A single run of
            // even slots would not keep clear of the door, which covers -1.25 to -0.95.
            k.WinL(v1, u0, -1.3f, 1, 12, 30, C("wallWhite"));
            k.WinL(v1, -0.9f, u1, 1, 12, 30, C("wallWhite"));
            k.WinR(u1, v0, v1, 2, 12, 30, C("wallWhite"));
            k.WinR(u1, v0, v1, 2, S + 14, S + 30, C("wallWhite"));
            // The blue band runs at 38, above the lower windows, which end at 30, and below the
            // upper ones on the right face, which start at 50.
            k.c.Line({k.iso(u0, v1, 5 + S - 3), k.iso(u1, v1, 5 + S - 3), k.iso(u1, v0, 5 + S - 3)}, 6, C("uiBlueDark"));
            FlatRoof(k.c, k.iso, u0, u1, v0, v1, S * 1.9f, C("roofSlate"), C("wallWhite"));
            const Vec2 p = k.SignL(v1, -1.35f, -0.85f, S + 8, S + 26, C("uiBlue"));
            Symbol(k.c, p, "badge");
            // A blue lamp by the door.
            k.c.Fill(Ellipse(k.iso(-0.8f, v1 + 0.02f, 34), 5, 6), Radial(k.iso(-0.81f, v1, 36), 7, C("wallSky"), C("uiBlue")));
          },
          {}};
}

// ---------------------------------------------------------------- decorations

Design SunflowerBed() {
  // Plants three clumps along the front with seeds that follow one another. The accessories start
  // at 1, 5 and 9, so no two clumps share a seed. Those drawings outlive this function, so they
  // capture bed by value and not by reference.
  auto bed = [](const Kit& k, Rgba flower, std::uint32_t seed) {
    for (int i = 0; i < 3; ++i) k.Flowers(-0.7f + i * 0.18f, -0.25f, 7, flower, seed + i);
  };
  return {"sunflowerBed", 1, 1, 90,
          [](const Kit& k) {
            Box(k.c, k.iso, -0.85f, -0.15f, -0.85f, -0.15f, 0, 6, C("woodDark"));
            // Earth fills the top of the wooden frame, drawn in by 0.05 so the rim shows.
            Quad(k.c, {k.iso(-0.8f, -0.8f, 6), k.iso(-0.2f, -0.8f, 6), k.iso(-0.2f, -0.2f, 6), k.iso(-0.8f, -0.2f, 6)},
                 C("earth"));
            for (int i = 0; i < 4; ++i) {
              // i % 2 picks the column and the whole-number i / 2 picks the row, which gives a two
              // by two grid. The back row is painted first, so the front flowers cover it.
              const float u = -0.65f + (i % 2) * 0.3f, v = -0.65f + (i / 2) * 0.3f;
              // Stem tops are at 46, 52, 58 and 46, so the flowers don't stand at one level.
              const Vec2 b = k.iso(u, v, 6), t = k.iso(u, v, 46 + (i % 3) * 6);
              k.c.Line({b, t}, 2.6f, C("leafDark"));
              k.c.Fill(Ellipse(t + Vec2{-5, 14}, 6, 3), C("leaf"));
              for (int p = 0; p < 12; ++p) {
                // 0.5236 radians is 30 degrees, so the twelve petals go once round the flower.
                const float a = p * 0.5236f;
                k.c.Fill(Ellipse(t + Vec2{std::cos(a) * 8, std::sin(a) * 7}, 4.2f, 3), C("flowerYellow"));
              }
              // The heart comes after the petals and hides their inner ends.
              k.c.Fill(Ellipse(t, 5.5f, 5), C("trunk"));
            }
          },
          {[=](const Kit& k) { bed(k, C("flowerRed"), 1); }, [=](const Kit& k) { bed(k, C("flowerPink"), 5); },
           [=](const Kit& k) { bed(k, C("flowerBlue"), 9); }}};
}

Design MossyBench() {
  return {"mossyBench", 1, 1, 80,
          [](const Kit& k) {
            GroundShadow(k.c, k.iso, -0.75f, -0.25f, -0.6f, -0.4f, 0.6f);
            k.Bench(-0.5f, -0.5f);
            k.c.Fill(Ellipse(k.iso(-0.62f, -0.55f, 16), 7, 3), C("leaf"));
            k.c.Fill(Ellipse(k.iso(-0.35f, -0.5f, 8.5f), 6, 2.5f), C("leafLight"));
          },
          {[](const Kit& k) { k.Lamp(-0.2f, -0.2f, 36); }, [](const Kit& k) { k.Bush(-0.2f, -0.25f, 9, 3); }}};
}

Design LanternPost() {
  return {"lanternPost", 1, 1, 110,
          [](const Kit& k) {
            k.c.Fill(Ellipse(k.iso(-0.5f, -0.5f), 10, 5), C("wallStone"));
            k.Lamp(-0.5f, -0.5f, 56);
          },
          {[](const Kit& k) {
            // The basket is painted as an overlay, so it repeats the lamp's position and takes a
            // point at 40 on its 56 high post.
            const Vec2 p = k.iso(-0.5f, -0.5f, 40);
            k.c.Line({p, p + Vec2{10, 0}}, 1.6f, C("metalDark"));
            k.c.Fill(Ellipse(p + Vec2{12, 6}, 7, 5), C("woodLight"));
            // Four tufts 3 pixels apart along the basket's rim, leaf and flower in turn.
            for (int i = 0; i < 4; ++i) k.c.Fill(Ellipse(p + Vec2{8.0f + i * 3, 3}, 2.5f, 2.5f), i % 2 ? C("flowerPink") : C("leaf"));
          }}};
}

Design WishingFountain() {
  return {"wishingFountain", 2, 2, 150,
          [](const Kit& k) {
            const float u = -1, v = -1;
            // The fountain is painted from the bottom up: basin, its water, the stem, the small
            // bowl and the bowl's water. Each part starts at the height where the one under it
            // ends, so 10, 34 and 38 have to change in pairs.
            Cylinder(k.c, k.iso, u, v, 0.62f, 0, 10, C("wallStone"));
            k.Water(u, v, 0.55f, 10);
            Cylinder(k.c, k.iso, u, v, 0.1f, 10, 34, C("wallStone"));
            Cylinder(k.c, k.iso, u, v, 0.26f, 34, 38, C("wallStone"));
            k.Water(u, v, 0.23f, 38);
            // Jets.
            const Vec2 top = k.iso(u, v, 60);
            for (int i = -2; i <= 2; ++i) {
              // Five arcs fall from one top point, ending 28 pixels to the left up to 28 to the
              // right. The middle one falls straight down.
              k.c.Line({top, top + Vec2{i * 9.0f, 8}, top + Vec2{i * 14.0f, 24}}, 2.2f, WithAlpha(C("foam"), 0.85f));
            }
            k.c.Line({k.iso(u, v, 38), top}, 3, WithAlpha(C("foam"), 0.9f));
            for (int i = 0; i < 3; ++i) k.c.Fill(Ellipse(k.iso(u - 0.2f + i * 0.2f, v + 0.3f, 11), 2.5f, 1.5f), C("gold"));
          },
          {}};
}

Design TopiaryGull() {
  return {"topiaryGull", 1, 1, 110,
          [](const Kit& k) {
            Cylinder(k.c, k.iso, -0.5f, -0.5f, 0.2f, 0, 12, C("wallBrick"));
            // The pot's rim at height 12 is the fixed point. The bird is placed from it in pixels,
            // with negative y going up.
            const Vec2 b = k.iso(-0.5f, -0.5f, 12);
            Canvas& c = k.c;
            // Body, head and wings, all hedge.
            Foliage(c, b + Vec2{0, -18}, 20, C("leaf"), 3);
            Foliage(c, b + Vec2{-14, -38}, 11, C("leaf"), 5);
            Foliage(c, b + Vec2{16, -34}, 12, C("leaf"), 7);
            Foliage(c, b + Vec2{-16, -58}, 9, C("leaf"), 9);
            c.Fill(Polygon({b + Vec2{-24, -60}, b + Vec2{-34, -56}, b + Vec2{-24, -54}}), C("gold"));
            c.Fill(Ellipse(b + Vec2{-18, -62}, 1.8f, 1.8f), C("ink"));
          },
          {}};
}

Design DriftwoodArch() {
  return {"driftwoodArch", 2, 1, 130,
          [](const Kit& k) {
            const Vec2 a = k.iso(-1.6f, -0.5f), b = k.iso(-0.4f, -0.5f);
            k.c.Fill(Ellipse(a + Vec2{4, 2}, 14, 5), WithAlpha(C("shadow"), 0.2f));
            k.c.Fill(Ellipse(b + Vec2{4, 2}, 14, 5), WithAlpha(C("shadow"), 0.2f));
            std::vector<Vec2> arch;
            // Both inner control points lie 90 pixels above the feet and 10 outside them. A cubic
            // curve reaches three quarters of that height, so the arch rises about 67 pixels and
            // bulges slightly at the sides.
            const Contour curve = Cubic(a, a + Vec2{-10, -90}, b + Vec2{10, -90}, b, 30);
            arch.assign(curve.begin(), curve.end());
            k.c.Line(arch, 11, C("woodDark"));
            // The lighter line is 4 pixels narrower than the dark one below it, which leaves a
            // dark edge of 2 pixels on either side.
            k.c.Line(arch, 7, C("woodLight"));
            // Rope with shells.
            const Contour rope = Cubic(a + Vec2{4, -40}, a + Vec2{40, -20}, b + Vec2{-40, -20}, b + Vec2{-4, -40}, 20);
            k.c.Line(std::vector<Vec2>(rope.begin(), rope.end()), 1.6f, C("gravelDark"));
            // Shells hang at points 2, 6, 10, 14 and 18 of the rope. The bound of 20 goes with the
            // 20 passed to Cubic; if the rope gets fewer points, this index has to shrink with it.
            for (int i = 2; i < 20; i += 4) Symbol(k.c, rope[i] + Vec2{0, 5}, "shell");
          },
          {}};
}

// ---------------------------------------------------------------- landmarks

Design OldLighthouse() {
  return {"oldLighthouse", 2, 2, 420,
          [](const Kit& k) {
            const float u = -1, v = -1;
            // A rocky base.
            for (int i = 0; i < 5; ++i) {
              // Five rocks run along the front of the base, with every second one set back by 0.2.
              const Vec2 p = k.iso(u - 0.5f + 0.25f * i, v + 0.5f - 0.2f * (i % 2));
              Foliage(k.c, p + Vec2{0, -8}, 16, C("rock"), 11 + i);
            }
            Cylinder(k.c, k.iso, u, v, 0.5f, 0, 14, C("wallStone"));
            // Striped, tapering tower.
            const int bands = 5;
            for (int i = 0; i < bands; ++i) {
              // Bands get narrower towards the top: 0.34, 0.305, 0.27, 0.235 and 0.2.
              const float r0 = 0.34f - i * 0.035f;
              // Bands of 34 are stacked from 14 to 184 and painted upwards, so each one covers the
              // top of the wider band below it. Even bands are red, which puts red at both ends
              // while the number of bands is odd.
              Cylinder(k.c, k.iso, u, v, r0, 14 + i * 34, 14 + (i + 1) * 34, i % 2 ? C("wallWhite") : C("roofRed"), i == bands - 1);
            }
            // The gallery, lamp room, cap and ball are all placed from this height, 184 with five
            // bands, so the top follows when the number of bands changes.
            const float top = 14 + bands * 34;
            Cylinder(k.c, k.iso, u, v, 0.24f, top, top + 4, C("uiBlueGrayDark"));
            Cylinder(k.c, k.iso, u, v, 0.16f, top + 4, top + 30, C("goldLight"));
            for (int i = -1; i <= 1; ++i) k.c.Line({k.iso(u + i * 0.1f, v + 0.15f, top + 4), k.iso(u + i * 0.1f, v + 0.15f, top + 30)}, 2, C("uiBlueGrayDark"));
            Cone(k.c, k.iso, u, v, 0.2f, top + 30, top + 56, C("roofRed"));
            k.c.Fill(Ellipse(k.iso(u, v, top + 58), 4, 4), C("gold"));
            k.DoorL(v + 0.3f, u, 0.16f, 30, C("door"));
          },
          {}};
}

Design WhaleboneClocktower() {
  return {"whaleboneClocktower", 3, 3, 460,
          [](const Kit& k) {
            GroundShadow(k.c, k.iso, -2.3f, -0.7f, -2.3f, -0.7f);
            Box(k.c, k.iso, -2.6f, -0.4f, -2.6f, -0.4f, 0, 8, C("wallStone"));
            // Whalebone arches at the front.
            for (int i = 0; i < 2; ++i) {
              // The first arch stands along the left front edge and the second along the right
              // one. They share a foot at the near corner (-0.5, -0.5).
              const Vec2 a = i == 0 ? k.iso(-2.4f, -0.5f, 8) : k.iso(-0.5f, -2.4f, 8);
              const Vec2 b = i == 0 ? k.iso(-0.5f, -0.5f, 8) : k.iso(-0.5f, -0.5f, 8);
              const Contour bone = Cubic(a, a + Vec2{0, -150}, b + Vec2{0, -150}, b, 30);
              k.c.Line(std::vector<Vec2>(bone.begin(), bone.end()), 14, C("wallCream"));
              k.c.Line(std::vector<Vec2>(bone.begin(), bone.end()), 6, C("wallWhite"));
            }
            const float u0 = -1.85f, u1 = -1.15f;
            // The tower is square, so u0 and u1 serve for both directions, here and in the windows
            // and roof below.
            k.Body(u0, u1, u0, u1, 8, 8 + S * 5, C("wallStone"));
            // The shaft is five storeys tall, but only four get windows. The fifth stays plain
            // below the clock.
            for (int s = 0; s < 4; ++s) {
              k.WinL(u1, u0, u1, 1, 8 + s * S + 8, 8 + s * S + 28, C("wallWhite"));
              k.WinR(u1, u0, u1, 1, 8 + s * S + 8, 8 + s * S + 28, C("wallWhite"));
            }
            const float ch = 8 + S * 5;
            k.Body(u0 - 0.06f, u1 + 0.06f, u0 - 0.06f, u1 + 0.06f, ch, ch + 46, C("wallCream"));
            for (int f = 0; f < 2; ++f) {
              // The clock faces sit halfway up the 46 high clock box, one on each visible side.
              // The 0.065 puts them just before its walls, which stand out by 0.06.
              const Vec2 c = f == 0 ? k.iso((u0 + u1) / 2, u1 + 0.065f, ch + 23) : k.iso(u1 + 0.065f, (u0 + u1) / 2, ch + 23);
              k.c.Fill(Ellipse(c, 26, 30), C("gold"));
              k.c.Fill(Ellipse(c, 22, 26), C("wallWhite"));
              k.c.Line({c, c + Vec2{0, -18}}, 2.5f, C("ink"));
              // The hour hand points left on the left face and right on the right face, so the two
              // faces mirror each other.
              k.c.Line({c, c + Vec2{f == 0 ? -10.0f : 10.0f, 4}}, 2.5f, C("ink"));
            }
            HipRoof(k.c, k.iso, u0 - 0.06f, u1 + 0.06f, u0 - 0.06f, u1 + 0.06f, ch + 46, 70, C("roofTeal"), 0.08f);
            // The mast starts at ch + 114, 2 below the roof's ch + 46 + 70, so its foot sinks into
            // the tip and leaves no gap.
            k.Flag(-1.5f, -1.5f, ch + 114, C("uiRed"));
          },
          {}};
}

Design CoralObservatory() {
  return {"coralObservatory", 3, 3, 380,
          [](const Kit& k) {
            GroundShadow(k.c, k.iso, -2.7f, -0.5f, -2.7f, -0.5f);
            const float u = -1.5f, v = -1.5f;
            Cylinder(k.c, k.iso, u, v, 0.95f, 0, 12, C("wallStone"));
            Cylinder(k.c, k.iso, u, v, 0.75f, 12, 12 + S * 1.6f, C("wallPeach"));
            for (int i = 0; i < 5; ++i) {
              // Angles from 0.6 to 2.4 radians in steps of 0.45 put the five windows on the side
              // of the drum that faces the viewer. An angle of 0 points along u and a quarter turn
              // along v.
              const float a = 0.6f + i * 0.45f;
              // The radius of 0.76 is slightly more than the wall's 0.75, so the windows lie on
              // its surface.
              const Vec2 p = k.iso(u + std::cos(a) * 0.76f, v + std::sin(a) * 0.76f, 34);
              k.c.Fill(RoundRect(p.x - 6, p.y - 10, 12, 20, 6), Linear(p + Vec2{0, -10}, p + Vec2{0, 10}, C("glass"), C("glassDark")));
            }
            Dome(k.c, k.iso, u, v, 0.72f, 12 + S * 1.6f, C("wallWhite"));
            // The opening slit and the telescope.
            const Vec2 d0 = k.iso(u, v, 12 + S * 1.6f);
            k.c.Fill(Polygon({d0 + Vec2{-14, -88}, d0 + Vec2{14, -88}, d0 + Vec2{18, -10}, d0 + Vec2{-18, -10}}), C("uiBlueGrayDark"));
            // The tube is painted after the dark slit, so it seems to come out of the opening. The
            // lens then caps its upper end.
            k.c.Line({d0 + Vec2{0, -40}, d0 + Vec2{44, -110}}, 16, C("metal"));
            k.c.Fill(Ellipse(d0 + Vec2{46, -113}, 9, 7), C("glassDark"));
            // Coral garden around it.
            const char* corals[] = {"token", "uiOrange", "flowerPink", "uiPurple"};
            for (int i = 0; i < 6; ++i) {
              const Vec2 p = k.iso(-0.45f - (i % 2) * 0.12f, -0.6f - i * 0.36f);
              // Six corals share four colours, so the index wraps round and the last two repeat
              // the first two. Every one has its own seed.
              Foliage(k.c, p + Vec2{0, -8}, 11, C(corals[i % 4]), 30 + i);
            }
            k.DoorL(v + 0.78f, u, 0.3f, 34, C("roofTeal"));
          },
          {}};
}

// ---------------------------------------------------------------- portals and the trader

Draw Pier(int u, int v, Rgba booth, Rgba roof, const std::string& kind) {
  // Everything is copied into the drawing, the kind text included, because it runs long after this
  // call has returned. Only the kind "ice" changes the picture: it gets a hip roof with snow and
  // ignores the roof argument. The other kinds in use look alike apart from their colours.
  return [=](const Kit& k) {
    const float fu = static_cast<float>(u), fv = static_cast<float>(v);
    // Posts and a deck reaching out over the water at the front.
    for (float a = -fu + 0.2f; a <= -0.1f; a += 0.45f) {
      // Posts reach from -12, the water, up to 8. The deck painted next covers 4 to 9 and hides
      // their tops.
      k.Post(a, -0.12f, -12, 8, C("woodDark"), 5);
      k.c.Fill(Ellipse(k.iso(a, -0.12f, -12), 7, 2.5f), WithAlpha(C("foam"), 0.7f));
    }
    Box(k.c, k.iso, -fu + 0.1f, -0.05f, -fv + 0.2f, -0.05f, 4, 9, C("wood"));
    for (float a = -fu + 0.2f; a < -0.05f; a += 0.12f)
      k.c.Line({k.iso(a, -fv + 0.2f, 9), k.iso(a, -0.05f, 9)}, 1.2f, WithAlpha(C("woodDark"), 0.6f));
    // A booth with a roof.
    const float b0 = -fu + 0.3f, b1 = b0 + 0.9f, c0 = -fv + 0.3f, c1 = c0 + 0.8f;
    // The booth stands at the back left of the deck, on its top at 9. For a pier of 3 by 2 tiles
    // it covers u from -2.7 to -1.8 and v from -1.7 to -0.9.
    k.Body(b0, b1, c0, c1, 9, 9 + S, booth);
    Window(k.c, OnLeft(k.iso, c1 + 0.002f, b0 + 0.45f, b0 + 0.75f, 9 + 10, 9 + 26), Face::Left, C("wallWhite"));
    k.DoorL(c1, b0 + 0.2f, 0.18f, 9 + 26, C("door"));
    k.WinR(b1, c0, c1, 1, 9 + 10, 9 + 26, C("wallWhite"));
    if (kind == "ice") {
      HipRoof(k.c, k.iso, b0, b1, c0, c1, 9 + S, 26, C("roofBlue"), 0.1f);
      // Five overlapping white patches, 0.2 apart, form a line of snow along the front eaves.
      for (int i = 0; i < 5; ++i) k.c.Fill(Ellipse(k.iso(b0 + 0.2f * i, c1 + 0.1f, 9 + S + 2), 10, 4), C("white"));
    } else {
      GableRoof(k.c, k.iso, b0, b1, c0, c1, 9 + S, 26, roof, booth, true);
    }
    // Mooring bollards and a lifebuoy.
    for (float a : {-fu + 1.5f, -0.4f}) Cylinder(k.c, k.iso, a, -0.25f, 0.05f, 9, 17, C("uiBlueGrayDark"));
    const Vec2 ring = k.iso(b1 + 0.002f, c0 + 0.55f, 9 + 22);
    k.c.Fill(Ellipse(ring, 8, 9), C("uiRed"));
    // The hole in the lifebuoy is paint, not a real hole: it uses the booth's colour as lit on the
    // right face, so it blends into the wall behind. It would show as a spot on any other surface.
    k.c.Fill(Ellipse(ring, 4, 5), Lit(booth, Face::Right));
  };
}

// The open portal's flag; its boat is the portal's vehicle.
Draw PierFlag() {
  return [](const Kit& k) { k.Flag(-0.3f, -0.25f, 9, C("uiGreen")); };
}

Draw PierVehicle(int u, Rgba hull, Rgba cabin) {
  // The boat lies in front of the pier, at v 0.45, outside the footprint. For a pier of 3 tiles
  // its u is -1.6. The wide margin that Portal sets leaves room for it.
  return [=](const Kit& k) { k.Boat(-static_cast<float>(u) / 2 - 0.1f, 0.45f, 1.4f, hull, cabin, true); };
}

Draw Barge(Rgba hull) {
  return [=](const Kit& k) {
    // A flat barge with crates.
    Box(k.c, k.iso, -2.5f, -0.6f, 0.15f, 0.75f, -4, 8, hull);
    // Crates stand on the barge's deck at 8. Their places, like the hull's, are fixed numbers made
    // for a footprint of 3 tiles.
    for (int i = 0; i < 3; ++i) Box(k.c, k.iso, -2.3f + i * 0.5f, -1.95f + i * 0.5f, 0.3f, 0.6f, 8, 22, C("woodLight"));
  };
}

Draw RopeBridgeAnchor(bool end) {
  return [=](const Kit& k) {
    // Two tall posts with ropes reaching off towards the gorge (up and to the right).
    for (float v : {-0.8f, -0.2f}) {
      // The posts stand on either side of the walkway below, which runs between v -0.75 and -0.25.
      // The farther one is painted first.
      k.Post(-1.2f, v, 0, 70, C("woodDark"), 8);
      k.c.Fill(Ellipse(k.iso(-1.2f, v, 72), 6, 3), C("wood"));
    }
    Box(k.c, k.iso, -1.25f, -0.05f, -0.75f, -0.25f, 0, 6, C("wood"));
    for (float v : {-0.8f, -0.2f}) {
      // The ropes drop from 66 near the post tops to 38 at u -2.2, a little past the two tile
      // footprint, so they seem to go on beyond the picture.
      const Contour rope = Cubic(k.iso(-1.2f, v, 66), k.iso(-1.8f, v, 50), k.iso(-2.0f, v, 40), k.iso(-2.2f, v, 38), 16);
      k.c.Line(std::vector<Vec2>(rope.begin(), rope.end()), 2.2f, C("gravelDark"));
    }
    for (int i = 0; i < 4; ++i) {
      // Four loose planks at u -1.3 to -1.9, each 2 lower than the one before, from 10 down to 4,
      // so the bridge begins to sag.
      const float a = -1.3f - i * 0.2f;
      k.c.Line({k.iso(a, -0.78f, 10 - i * 2), k.iso(a, -0.22f, 10 - i * 2)}, 5, C("woodLight"));
    }
    k.Lamp(-0.25f, -0.95f, 36);
    // The two ends of the bridge differ by this bush alone.
    if (end) k.Bush(-0.3f, -0.1f, 11, 4);
  };
}

Draw CableCarStation(bool top) {
  return [=](const Kit& k) {
    GroundShadow(k.c, k.iso, -1.8f, -0.4f, -1.8f, -0.4f);
    k.Plinth(-1.7f, -0.5f, -1.7f, -0.5f, 8);
    k.Body(-1.7f, -0.5f, -1.7f, -0.5f, 8, 8 + S * 1.4f, top ? C("wallSky") : C("wallCream"));
    k.DoorL(-0.5f, -1.1f, 0.45f, 8 + 34, C("uiBlueGrayDark"));
    k.WinR(-0.5f, -1.7f, -0.5f, 2, 20, 40, C("wallWhite"));
    const float h = 8 + S * 1.4f;
    FlatRoof(k.c, k.iso, -1.8f, -0.4f, -1.8f, -0.4f, h, C("roofSlate"), C("uiRedDark"));
    // The cable wheel and the cable off to the upper left.
    Cylinder(k.c, k.iso, -1.1f, -1.1f, 0.22f, h + 6, h + 14, C("metalDark"));
    // The cable runs to u -3.0, one tile outside the footprint. At the foot it climbs from h + 14
    // to h + 90, and at the top station it drops to h - 10, so the two pictures suggest a slope
    // between them.
    k.c.Line({k.iso(-1.1f, -1.1f, h + 14), k.iso(-3.0f, -1.1f, h + (top ? -10 : 90))}, 2.2f, C("ink"));
    if (!top) for (int i = 0; i < 3; ++i) k.c.Fill(Ellipse(k.iso(-1.1f, -1.1f, h + 20 + i * 10), 3, 3), C("gold"));
  };
}

Draw Cabin() {
  return [](const Kit& k) {
    // Must equal the wall height in CableCarStation. The cabin is a separate overlay, so nothing
    // else keeps it level with the station.
    const float h = 8 + S * 1.4f;
    const Vec2 hang = k.iso(-1.9f, -1.1f, h + 30);
    k.c.Line({hang, hang + Vec2{0, 14}}, 2, C("ink"));
    // The cabin hangs 14 pixels below its point on the cable, just where the hanger line ends, and
    // is centred on it.
    k.c.Fill(RoundRect(hang.x - 18, hang.y + 14, 36, 30, 7), Linear(hang + Vec2{-18, 0}, hang + Vec2{18, 0}, C("uiRed"), C("uiRedDark")));
    k.c.Fill(RoundRect(hang.x - 14, hang.y + 18, 28, 12, 3), C("glass"));
  };
}

// Makes a Design for a portal. The picture for the unlocked state becomes accessory 0, and a
// portal called without a vehicle gets an empty Draw, for which Make registers no vehicle picture.
// The margin of 160 replaces the usual 24, since boats, barges and cables reach well outside the
// footprint.
Design Portal(const std::string& key, int u, int v, Draw main, Draw unlocked, Draw vehicle = {}) {
  return {key, u, v, 260, main, {unlocked}, 160, vehicle};
}

Design TradewindStall() {
  return {"tradewindStall", 2, 2, 220,
          [](const Kit& k) {
            GroundShadow(k.c, k.iso, -1.8f, -0.3f, -1.8f, -0.3f);
            Box(k.c, k.iso, -1.7f, -0.4f, -1.5f, -0.7f, 0, 20, C("wood"));
            // A lighter board lies at the counter's height and sticks out 0.2 before it as a
            // shelf.
            Quad(k.c, {k.iso(-1.7f, -0.7f, 20), k.iso(-0.4f, -0.7f, 20), k.iso(-0.4f, -0.5f, 20), k.iso(-1.7f, -0.5f, 20)}, C("woodLight"));
            for (float u : {-1.7f, -0.4f})
              for (float v : {-1.5f, -0.55f}) k.Post(u, v, 0, 70, C("woodDark"), 5);
            // A striped tent roof.
            for (int i = 0; i < 6; ++i) {
              // Six strips of 0.25 cover the roof from -1.8 to -0.3, alternating white and orange.
              const float a0 = -1.8f + i * 0.25f, a1 = a0 + 0.25f;
              const Rgba col = i % 2 ? C("uiOrange") : C("wallWhite");
              Quad(k.c, {k.iso(a0, -1.6f, 72), k.iso(a1, -1.6f, 72), k.iso(a1, -1.05f, 96), k.iso(a0, -1.05f, 96)}, Shade(col, 0.95f), false);
              // Both slopes meet at v -1.05 and height 96. The near one is shaded lighter than the
              // far one, so the ridge can be seen although the stripes run across it.
              Quad(k.c, {k.iso(a0, -1.05f, 96), k.iso(a1, -1.05f, 96), k.iso(a1, -0.4f, 70), k.iso(a0, -0.4f, 70)}, Shade(col, 1.05f), false);
              const Vec2 l = k.iso(a0, -0.4f, 70), r = k.iso(a1, -0.4f, 70);
              // A rounded flap hangs at the middle of every strip's front edge, in the strip's own
              // unshaded colour.
              k.c.Fill(Ellipse((l + r) * 0.5f, 12, 6), col);
            }
            k.Flag(-1.05f, -1.05f, 96, C("uiBlue"));
            // Goods on the counter.
            k.Crate(-1.45f, -0.6f, C("gold"));
            k.Barrel(-0.6f, -0.6f, C("uiBlue"));
            k.c.Fill(Ellipse(k.iso(-1.0f, -0.6f, 26), 8, 5), C("gold"));
            k.c.Fill(Ellipse(k.iso(-1.0f, -0.6f, 30), 7, 4.5f), C("goldLight"));
          },
          {}};
}

// Turns one design into registered pictures. All layers are first painted on sprites of equal
// size, then one rectangle is found that holds the paint of every layer, and all are cut to it
// with one shared pivot. Cutting layers one by one would give them different sizes, and they would
// no longer line up when laid over each other.
void Make(Registry& r, const Design& d) {
  auto render = [&](const Draw& draw, bool shadowed) {
    Sprite s = NewSprite(d.u, d.v, d.height, d.margin);
    // The kit only refers to the sprite's canvas and iso, so a drawing must not keep it after it
    // returns.
    Kit k{s.canvas, s.iso};
    draw(k);
    // Comes after the drawing, once the whole layer is painted, and runs on every layer by itself.
    Finish(s.canvas);
    (void)shadowed;
    return s;
  };
  Sprite main = render(d.main, true);
  std::vector<Sprite> extras;
  for (const Draw& a : d.accessories) extras.push_back(render(a, false));
  std::optional<Sprite> vehicle;
  // A Draw that was never set tests as false, so designs without a vehicle skip this and leave the
  // optional empty.
  if (d.vehicle) vehicle = render(d.vehicle, false);
  // Crop to the paint of all variants, which keep one size so they overlay exactly.
  int left = main.canvas.width(), top = main.canvas.height(), right = -1, bottom = -1;
  std::vector<const Sprite*> all{&main};
  // Pointers into extras are taken only now that it is full. Adding another sprite later could
  // move its contents and leave these pointers dangling.
  for (const Sprite& e : extras) all.push_back(&e);
  if (vehicle) all.push_back(&*vehicle);
  for (const Sprite* s : all) {
    int x0, y0, x1, y1;
    s->canvas.PaintedBounds(x0, y0, x1, y1);
    // A right edge below 0 marks a layer with no paint, which must not affect the rectangle.
    if (x1 < 0) continue;
    left = std::min(left, x0), top = std::min(top, y0), right = std::max(right, x1), bottom = std::max(bottom, y1);
  }
  // A few pixels of air, and even sizes so the half-size previews are exact.
  left = std::max(0, left - 6) & ~1, top = std::max(0, top - 6) & ~1;
  // The limits here are the last painted column and row, not one past them, hence the width and
  // height minus 1.
  right = std::min(main.canvas.width() - 1, right + 6), bottom = std::min(main.canvas.height() - 1, bottom + 6);
  // The engine keeps pivots inside their picture, so the anchor stays in.
  bottom = std::max(bottom, static_cast<int>(main.iso.origin.y) + 2);
  // Counts the pixels with both ends included and rounds up to an even number. A difference of 99
  // is 100 pixels and stays 100, while a difference of 100 is 101 pixels and becomes 102.
  const int w = ((right - left + 2) & ~1), h = ((bottom - top + 2) & ~1);
  auto crop = [&](const Sprite& s) { return s.canvas.Cropped(left, top, w, h); };
  const Canvas cropped = crop(main);
  // The pivot is the origin as a share of the cut picture, with y counted up from the bottom edge.
  // With left 20, top 40, a size of 200 by 300 and the origin at (120, 320), it is (0.5, 20 /
  // 300), about 0.07 up.
  const Vec2 pivot{(main.iso.origin.x - left) / w, (h - (main.iso.origin.y - top)) / h};
  r.Add("buildings/" + d.key, "buildings", cropped, pivot);
  for (size_t i = 0; i < extras.size(); ++i) {
    // The overlays get the main picture's pivot and size, so placing them at the same spot lines
    // them up.
    r.Add("buildings/" + d.key + "_accessory_" + std::to_string(i), "buildings", crop(extras[i]), pivot);
  }
  if (vehicle) r.Add("buildings/" + d.key + "_vehicle", "buildings", crop(*vehicle), pivot);
}

}  // namespace

// Builds the whole list of designs first and then renders them one after another in list order. A
// new building needs a function that returns its Design and an entry here.
void MakeBuildings(Registry& r) {
  // The piers state their footprint twice: the numbers given to Portal size the canvas and those
  // given to Pier place the drawing. The two have to agree, and so does the 3 passed to
  // PierVehicle.
  const std::vector<Design> designs{
      SprigCottage(), DriftwoodBungalow(), TidewaterRow(), GullwingFlats(), LanternhillVilla(), HarbourLoft(),
      SkylarkTower(), SaltmarshTerrace(), KelpAndCrumbBakery(), PebblestoneGrocer(), BrinebarrelFishMarket(),
      CopperkettleCafe(), ReefsideBoutique(), MoonjettyCinema(), BeaconFireStation(), SeaglassLibrary(),
      TumbletideClinic(), GullsongSchool(), AnchorPlazaPolice(), SunflowerBed(), MossyBench(), LanternPost(),
      WishingFountain(), TopiaryGull(), DriftwoodArch(), OldLighthouse(), WhaleboneClocktower(), CoralObservatory(),
      TradewindStall(),
      Portal("ferryPier", 3, 2, Pier(3, 2, C("wallSky"), C("roofBlue"), "ferry"), PierFlag(), PierVehicle(3, C("uiBlue"), C("wallWhite"))),
      Portal("ferryLanding", 3, 2, Pier(3, 2, C("wallCream"), C("roofBlue"), "ferry"), PierFlag(), PierVehicle(3, C("uiBlue"), C("wallWhite"))),
      Portal("ropeBridge", 2, 1, RopeBridgeAnchor(false), [](const Kit& k) { k.Flag(-1.2f, -0.8f, 70, C("uiOrange")); }),
      Portal("ropeBridgeEnd", 2, 1, RopeBridgeAnchor(true), [](const Kit& k) { k.Flag(-1.2f, -0.8f, 70, C("uiOrange")); }),
      Portal("icebreakerDock", 3, 2, Pier(3, 2, C("wallWhite"), C("roofBlue"), "ice"), PierFlag(), PierVehicle(3, C("uiRed"), C("wallWhite"))),
      Portal("icebreakerBerth", 3, 2, Pier(3, 2, C("wallSky"), C("roofBlue"), "ice"), PierFlag(), PierVehicle(3, C("uiRed"), C("wallWhite"))),
      Portal("cableCarTop", 2, 2, CableCarStation(true), Cabin()),
      Portal("cableCarFoot", 2, 2, CableCarStation(false), Cabin()),
      Portal("canyonJetty", 3, 2, Pier(3, 2, C("wallPeach"), C("roofOrange"), "jetty"), PierFlag(), PierVehicle(3, C("roofOrange"), C("wallCream"))),
      Portal("marshJetty", 3, 2, Pier(3, 2, C("wallMint"), C("roofGreen"), "jetty"), PierFlag(), PierVehicle(3, C("roofGreen"), C("wallCream"))),
      Portal("sandBarge", 3, 2, Pier(3, 2, C("wallYellow"), C("roofBrown"), "barge"), PierFlag(), Barge(C("roofBrown"))),
      Portal("bargeQuay", 3, 2, Pier(3, 2, C("wallCream"), C("roofBrown"), "barge"), PierFlag(), Barge(C("roofBrown"))),
  };
  for (const Design& d : designs) Make(r, d);
}

}  // namespace art
