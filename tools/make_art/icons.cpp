// Icons on the 128 px grid: the game's general icons (crane, experience, lock, timer, warning and
// the user-interface sprite types), building property icons, road type and surface icons, and
// the balloons that float over grid tiles.
#include <cmath>

#include "tools/make_art/art.h"
#include "tools/make_art/icon_kit.h"

namespace art {

namespace {

// One picture to make. The key has the form "group/name", and MakeIcons reads the group from the
// part before the slash. The draw callback runs only after the list is built, so whatever it
// captures must be held by value.
struct Icon {
  std::string key;
  IconDraw draw;
};

// Draws a head and shoulders around (cx, cy). At k = 1 the figure is 44 wide and reaches from cy -
// 35 to cy + 24; at k = 1.6 and cy = 66 that becomes about 10 to 104, which nearly fills the grid.
void Person(const Pen& p, float cx, float cy, float k, Rgba shirt) {
  p.Circle(cx, cy - 22 * k, 13 * k, p.Lit(cx, cy - 22 * k, 13 * k, C("wallPeach")));
  p.Poly({{cx - 22 * k, cy + 24 * k}, {cx + 22 * k, cy + 24 * k}, {cx + 18 * k, cy}, {cx, cy - 6 * k}, {cx - 18 * k, cy}},
         p.Lit(cx, cy + 8 * k, 24 * k, shirt));
  // A bar rounds off the lower body. It uses the same gradient centre and radius as the shoulders
  // above, so the two shapes read as one shirt without a seam.
  p.Box(cx - 22 * k, cy + 12 * k, 44 * k, 12 * k, 6 * k, p.Lit(cx, cy + 8 * k, 24 * k, shirt));
}

// The handle is stroked first so the metal head covers its upper end. The signature matches
// IconDraw, which lets the icon table name this function directly.
void Hammer(const Pen& p) {
  p.Stroke({{40, 104}, {84, 52}}, 12, C("wood"));
  p.Poly({{60, 30}, {96, 30}, {108, 46}, {104, 60}, {66, 56}}, p.Lit(84, 44, 24, C("metal")));
}

// An arrow pointing up, its tip at y = 14 and its foot at 110. The gradient spans the same range,
// so a change to the outline's height should be made there too.
void Arrow(const Pen& p, Rgba colour) {
  p.Poly({{64, 14}, {104, 58}, {80, 58}, {80, 110}, {48, 110}, {48, 58}, {24, 58}}, p.Vertical(14, 110, Shade(colour, 1.25f), Shade(colour, 0.85f)));
}

// Draws an open door with an arrow before it: green and pointing right into the door when in is
// true, red and pointing left away from it otherwise.
void DoorIcon(const Pen& p, bool in) {
  p.Box(58, 14, 52, 100, 8, p.Vertical(14, 114, Shade(C("woodDark"), 1.15f), Shade(C("woodDark"), 0.8f)));
  p.Poly({{64, 22}, {92, 30}, {92, 112}, {64, 106}}, p.Vertical(22, 112, C("wood"), Shade(C("wood"), 0.8f)));
  p.Circle(86, 70, 4, C("gold"));
  const Rgba colour = in ? C("uiGreen") : C("uiRed");
  // The gradient depends on height alone, and both arrows lie between y = 40 and 96, so one fill
  // serves either direction.
  const Shader fill = p.Vertical(40, 96, Shade(colour, 1.25f), Shade(colour, 0.85f));
  if (in) {
    p.Poly({{10, 58}, {40, 58}, {40, 40}, {70, 68}, {40, 96}, {40, 78}, {10, 78}}, fill);
  } else {
    // This is the entering arrow mirrored by x to 80 - x: the tip at 70 moves to 10 and the tail
    // at 10 moves to 70. Edit both outlines together.
    p.Poly({{70, 58}, {40, 58}, {40, 40}, {10, 68}, {40, 96}, {40, 78}, {70, 78}}, fill);
  }
}

// The larger dark triangle goes down first and stays visible as a rim around the lighter one. Like
// Hammer, it is used in the table without a lambda.
void Warning(const Pen& p) {
  p.Poly({{64, 14}, {116, 106}, {12, 106}}, Shade(C("uiGoldDark"), 0.8f));
  p.Poly({{64, 18}, {110, 102}, {18, 102}}, p.Vertical(18, 102, C("goldLight"), C("gold")));
  p.Stroke({{64, 44}, {64, 74}}, 12, C("ink"));
  p.Circle(64, 90, 7, C("ink"));
}

// The backing for the floating icons. Its face is centred on (64, 56) with radius 48, so contents
// are placed around that point and not around the grid's middle. A default argument is lost when a
// function becomes an IconDraw, which is why the table calls this from lambdas.
void Balloon(const Pen& p, Rgba fill = {}) {
  // A fill with zero alpha counts as not given and turns white.
  if (fill.a == 0) fill = C("white");
  // The tail is painted before the face, which hides its flat top: at x = 50 the circle reaches
  // down to about y = 102, past the tail's top at 96.
  p.Poly({{50, 96}, {64, 118}, {78, 96}}, Shade(fill, 0.9f));
  p.Circle(64, 56, 48, p.Vertical(8, 104, fill, Shade(fill, 0.9f)));
}

// Draws a diamond-shaped piece of ground with a strip of road, path or river across it. The type
// decides the strip's colour, width and markings; a name that matches none of the tests gets a
// plain, wide asphalt strip.
void Road(const Pen& p, const std::string& type) {
  const bool water = type == "River" || type == "OneWayRiver";
  const Rgba ground = water ? C("grass") : C("grass");
  p.Poly({{64, 20}, {118, 56}, {64, 92}, {10, 56}}, p.Vertical(20, 92, Shade(ground, 1.1f), Shade(ground, 0.9f)));
  // The two front faces give the tile a depth of 10 units, with the right one darker so that the
  // light seems to come from the left.
  p.Poly({{64, 92}, {118, 56}, {118, 66}, {64, 102}}, C("earthDark"));
  p.Poly({{64, 92}, {10, 56}, {10, 66}, {64, 102}}, C("earth"));
  const Rgba body = type == "Path" ? C("gravel") : water ? C("river") : C("asphalt");
  // rfind with position 0 tests for a prefix, so OneWayRoad and OneWayRiver both get 10. A path
  // gets 9 and the two-way kinds 13.
  const float w = type == "Path" ? 9 : type.rfind("OneWay", 0) == 0 ? 10 : 13;
  // The strip joins (37, 38) and (91, 74), the midpoints of two opposite edges of the diamond.
  // Moving w across and 0.66 w up or down follows those edges, which rise about 36 in 54, so the
  // ends lie flush with them. For w = 13 the first corner is (50, 29.4) and the last (24, 46.6).
  p.Poly({{37 + w, 38 - w * 0.66f}, {91 + w, 74 - w * 0.66f}, {91 - w, 74 + w * 0.66f}, {37 - w, 38 + w * 0.66f}}, body);
  // The comma keeps both dashes under the one if. Split into two statements, the second dash would
  // appear on every type. The comparison is exact, so one-way roads get no dashes.
  if (type == "Road") p.Stroke({{48, 45}, {58, 52}}, 3, C("roadLine")), p.Stroke({{70, 60}, {80, 67}}, 3, C("roadLine"));
  // Again a comma joins two calls under one condition: an arrowhead and its shaft, pointing to the
  // lower right along the strip.
  if (type.rfind("OneWay", 0) == 0) p.Poly({{70, 62}, {84, 72}, {66, 70}}, C("white")), p.Stroke({{46, 46}, {72, 64}}, 3, C("white"));
  // The stones step 16 across and 10.7 down, which is the strip's own slope, so they keep in line
  // with it: x = 48, 64, 80.
  if (type == "Path") for (int i = 0; i < 3; ++i) p.Circle(48.0f + i * 16, 48.0f + i * 10.7f, 4, C("paving"));
}

// Draws a block of one surface, with the colours looked up by name. The tests below add a small
// mark for five of the names; any other surface shows as a plain block.
void SurfaceIcon(const Pen& p, const std::string& s) {
  const Rgba top = SurfaceColour(s), dark = SurfaceDark(s);
  // The top face. The side faces below start from its two lower edges, so the points (12, 56),
  // (64, 90) and (116, 56) have to stay the same in all three.
  p.Poly({{64, 22}, {116, 56}, {64, 90}, {12, 56}}, p.Vertical(22, 90, Shade(top, 1.1f), top));
  p.Poly({{64, 90}, {116, 56}, {116, 70}, {64, 104}}, Shade(dark, 0.8f));
  p.Poly({{64, 90}, {12, 56}, {12, 70}, {64, 104}}, dark);
  if (s == "Grass") for (int i = 0; i < 4; ++i) p.Stroke({{44.0f + i * 12, 56}, {46.0f + i * 12, 48}}, 3, C("grassDark"));
  if (s == "Water") p.Stroke({{44, 56}, {54, 52}, {64, 56}, {74, 52}, {84, 56}}, 3, C("foam"));
  // Both stones hang on the one condition through the comma, as the snowflakes do below.
  if (s == "Rock") p.Circle(60, 52, 10, C("rockLight")), p.Circle(76, 60, 6, C("rockDark"));
  if (s == "Snow") p.Circle(56, 54, 4, C("white")), p.Circle(74, 60, 3, C("white"));
  if (s == "Mud") p.Circle(64, 58, 10, WithAlpha(C("mudWet"), 0.9f));
}

// A round medal of the metal on a two-coloured ribbon, with a star struck in its face.
void MedalIcon(const Pen& p, Rgba metal) {
  // The ribbon's two halves come first. They run down to y = 62 while the disc starts at y = 40,
  // so the disc hides their lower ends.
  p.Poly({{34, 6}, {58, 6}, {74, 62}, {50, 62}}, p.Vertical(6, 62, Shade(C("uiBlue"), 1.2f), C("uiBlueDark")));
  p.Poly({{70, 6}, {94, 6}, {78, 62}, {54, 62}}, p.Vertical(6, 62, Shade(C("uiRed"), 1.2f), C("uiRedDark")));
  p.Circle(64, 80, 40, p.Lit(64, 80, 40, metal));
  p.Ring(64, 80, 30, 4, Shade(metal, 0.75f));
  // A radius of 20 keeps the star clear of the ring of radius 30 around it. StarIcon adds its own
  // shadow and highlight.
  StarIcon(p, Shade(metal, 1.15f), 64, 82, 20);
}

// A cup of the metal on a stem and a dark plinth: the trophy of a league.
void TrophyIcon(const Pen& p, Rgba metal) {
  // The handles are full rings painted before the cup, so the cup covers their inner part and only
  // the outer loops are left to see.
  p.Ring(26, 46, 16, 7, Shade(metal, 0.8f));
  p.Ring(102, 46, 16, 7, Shade(metal, 0.8f));
  p.Poly({{22, 18}, {106, 18}, {98, 58}, {80, 78}, {48, 78}, {30, 58}}, p.Lit(56, 40, 50, metal));
  // Stem, foot and plinth overlap by two units each, the lower piece painted over the upper one,
  // so no gap opens between them when the icon is scaled.
  p.Box(56, 76, 16, 20, 2, Shade(metal, 0.85f));
  p.Box(40, 94, 48, 10, 3, Shade(metal, 0.95f));
  p.Box(32, 102, 64, 18, 4, p.Vertical(102, 120, Shade(C("uiBlueDark"), 1.1f), Shade(C("uiBlueDark"), 0.8f)));
  StarIcon(p, Shade(metal, 1.2f), 64, 42, 16);
  p.Glint(38, 30, 6);
}

// Builds the complete list of square icons without painting anything. The fixed entries come
// first, then the properties, roads, surfaces and balloons are appended, and MakeIcons registers
// them in that order.
std::vector<Icon> Icons() {
  std::vector<Icon> icons{
      {"icons/crane", [](const Pen& p) { CraneIcon(p, C("crane")); }},
      {"icons/experience", [](const Pen& p) { StarIcon(p, C("xp")); }},
      {"icons/lock", [](const Pen& p) { LockIcon(p); }},
      // The leaderboard's medals, one per score, and the likes of a town.
      {"icons/medal_gold", [](const Pen& p) { MedalIcon(p, C("gold")); }},
      {"icons/medal_silver", [](const Pen& p) { MedalIcon(p, C("silver")); }},
      {"icons/medal_bronze", [](const Pen& p) { MedalIcon(p, Shade(C("uiOrange"), 0.8f)); }},
      // The leagues' trophies of the leaderboard event island, best first.
      {"icons/trophy_diamond", [](const Pen& p) { TrophyIcon(p, C("ice")); }},
      {"icons/trophy_gold", [](const Pen& p) { TrophyIcon(p, C("gold")); }},
      {"icons/trophy_silver", [](const Pen& p) { TrophyIcon(p, C("silver")); }},
      {"icons/trophy_bronze", [](const Pen& p) { TrophyIcon(p, Shade(C("uiOrange"), 0.8f)); }},
      {"icons/like",
       [](const Pen& p) {
         // Two circles and a triangle make the heart. They share one gradient fixed to the grid,
         // not to each shape, so the colours agree where the pieces meet.
         const Shader fill = p.Vertical(24, 112, Shade(C("uiRed"), 1.2f), C("uiRedDark"));
         p.Circle(44, 50, 28, fill);
         p.Circle(84, 50, 28, fill);
         p.Poly({{18, 60}, {110, 60}, {64, 112}}, fill);
         p.Circle(40, 42, 8, WithAlpha(C("white"), 0.6f));
       }},
      {"icons/timer", [](const Pen& p) { ClockIcon(p); }},
      // The trader's exchange: one arrow over, one back.
      {"icons/trade",
       [](const Pen& p) {
         p.Poly({{14, 38}, {84, 38}, {84, 18}, {118, 48}, {84, 78}, {84, 58}, {14, 58}},
                p.Vertical(18, 78, Shade(C("uiGreen"), 1.25f), Shade(C("uiGreen"), 0.85f)));
         // This arrow is the one above turned half round: each point (x, y) becomes (128 - x, 140
         // - y), so the tip at (118, 48) lands on (10, 92).
         p.Poly({{114, 82}, {44, 82}, {44, 62}, {10, 92}, {44, 122}, {44, 102}, {114, 102}},
                p.Vertical(62, 122, Shade(C("uiOrange"), 1.25f), Shade(C("uiOrange"), 0.85f)));
       }},
      {"icons/warning", Warning},
      // Sharing: three linked dots, drawn bare for a round button's face.
      {"icons/share",
       [](const Pen& p) {
         const Rgba blue = C("uiBlueDark");
         // The link is stroked before the dots, which then cover its bend and both of its ends.
         p.Stroke({{88, 32}, {40, 64}, {88, 96}}, 10, blue);
         p.Circle(88, 32, 18, p.Lit(88, 32, 18, C("uiBlue")));
         p.Circle(40, 64, 18, p.Lit(40, 64, 18, C("uiBlue")));
         p.Circle(88, 96, 18, p.Lit(88, 96, 18, C("uiBlue")));
       }},
      // The sign-in button's faces: an arrow going in at an open door, and one coming out of it.
      {"icons/log_in", [](const Pen& p) { DoorIcon(p, true); }},
      {"icons/log_out", [](const Pen& p) { DoorIcon(p, false); }},
      {"icons/check",
       [](const Pen& p) {
         p.Circle(64, 64, 48, p.Lit(64, 64, 48, C("uiGreen")));
         p.Stroke({{40, 64}, {58, 82}, {90, 46}}, 14, C("white"));
       }},
      // A robber's head and shoulders: striped jumper, eye mask and cap, for the chase's score.
      {"icons/crook",
       [](const Pen& p) {
         p.Box(26, 84, 76, 40, 18, p.Vertical(84, 124, Shade(C("uiBlack"), 1.4f), C("uiBlack")));
         // Stripes at y = 92, 103 and 114 are slightly narrower than the jumper, so a black edge
         // stays on both sides.
         for (int i = 0; i < 3; ++i) p.Box(28, 92.0f + i * 11, 72, 5, 2, C("white"));
         p.Circle(64, 60, 28, p.Lit(64, 60, 28, C("wallPeach")));
         // The mask runs from x = 34 to 94, just past the head's 36 to 92, so no skin shows at its
         // ends. The eyes must follow it to be seen.
         p.Box(34, 50, 60, 14, 6, C("uiBlack"));
         p.Circle(52, 57, 4, C("white"));
         p.Circle(76, 57, 4, C("white"));
         p.Poly({{34, 44}, {40, 24}, {64, 16}, {88, 24}, {94, 44}}, p.Vertical(16, 44, Shade(C("uiBlack"), 1.5f), C("uiBlack")));
         // The brim covers the cap's lower edge and reaches further right than left, to x = 112,
         // so the cap appears to face right.
         p.Box(30, 40, 82, 8, 4, C("uiBlack"));
       }},
      {"icons/close",
       [](const Pen& p) {
         p.Circle(64, 64, 48, p.Lit(64, 64, 48, C("uiRed")));
         p.Stroke({{44, 44}, {84, 84}}, 14, C("white"));
         p.Stroke({{84, 44}, {44, 84}}, 14, C("white"));
       }},
      {"icons/info",
       [](const Pen& p) {
         p.Circle(64, 64, 48, p.Lit(64, 64, 48, C("uiBlue")));
         p.Circle(64, 38, 8, C("white"));
         p.Stroke({{64, 58}, {64, 92}}, 13, C("white"));
       }},
      {"icons/plus",
       [](const Pen& p) {
         p.Circle(64, 64, 48, p.Lit(64, 64, 48, C("uiGreen")));
         p.Stroke({{64, 40}, {64, 88}}, 14, C("white"));
         p.Stroke({{40, 64}, {88, 64}}, 14, C("white"));
       }},
      {"icons/shop",
       [](const Pen& p) {
         // A shop front under a striped awning.
         p.Box(22, 54, 84, 58, 6, p.Vertical(54, 112, C("wallCream"), Shade(C("wallCream"), 0.86f)));
         p.Box(32, 66, 30, 26, 4, p.Vertical(66, 92, C("glass"), Shade(C("glass"), 0.8f)));
         p.Box(70, 66, 26, 46, 4, p.Vertical(66, 112, C("wood"), C("woodDark")));
         p.Circle(90, 90, 3, C("goldLight"));
         // Five stripes of 20 units run from x = 14 to 114. Even ones are red, so an odd count
         // keeps both ends red.
         for (int i = 0; i < 5; ++i) {
           const float x = 14.0f + i * 20;
           const Rgba stripe = i % 2 == 0 ? C("uiRed") : C("white");
           p.Poly({{x, 26}, {x + 20, 26}, {x + 20, 50}, {x, 50}}, p.Vertical(26, 50, Shade(stripe, 1.1f), stripe));
           // A circle as wide as the stripe and centred on its lower edge gives the awning its
           // scalloped hem, reaching down to y = 60 over the top of the shop front.
           p.Circle(x + 10, 50, 10, stripe);
         }
         // The rail goes on last to cover the stripes' upper edge, which starts at y = 26, inside
         // the rail's 18 to 28.
         p.Box(10, 18, 108, 10, 4, C("uiRedDark"));
       }},
      {"icons/settings",
       [](const Pen& p) {
         // A cog: eight teeth round a wheel with a hole.
         Contour cog;
         // 48 points at six per tooth make the eight teeth. A different number of teeth needs a
         // point count that is still a multiple of six, or the outline does not close evenly.
         for (int i = 0; i < 48; ++i) {
           // The cast comes before the division; with whole numbers i / 48 would be 0 for every
           // point.
           const float a = static_cast<float>(i) / 48 * 6.2831853f;
           const int phase = i % 6;
           // Three points lie on the outer radius and three on the inner. They are 7.5 degrees
           // apart, so tooth and gap are each 15 degrees wide, joined by sloping flanks of 7.5.
           const float r = phase < 3 ? 52.0f : 40.0f;
           cog.push_back(p.P(64 + r * std::cos(a), 64 + r * std::sin(a)));
         }
         // Pen's Poly takes a written-out list of points, so this computed outline is turned with
         // Oriented and filled on the canvas directly.
         p.c.Fill(Oriented(cog), p.Lit(64, 64, 52, C("uiBlue")));
         p.Circle(64, 64, 30, p.Lit(64, 64, 30, Shade(C("uiBlue"), 1.15f)));
         // The hole is painted white and not cut out, so it stays white on any background.
         p.Circle(64, 64, 14, C("white"));
       }},
      // The town's happiness on the display, from unhappy to happy.
      {"icons/happiness_low",
       [](const Pen& p) {
         p.Circle(64, 64, 48, p.Lit(64, 64, 48, C("uiOrange")));
         p.Circle(48, 52, 6, C("ink"));
         p.Circle(80, 52, 6, C("ink"));
         // With y growing downwards, control points above the ends bend the mouth into a frown:
         // the ends lie at y = 90 and the middle at 76.5.
         const Contour frown = Cubic({42, 90}, {52, 72}, {76, 72}, {86, 90}, 16);
         std::vector<Vec2> k;
         // Stroke accepts only a written-out list of points, so the curve is converted to pixels
         // here and drawn with the canvas's Line.
         for (Vec2 q : frown) k.push_back(p.P(q.x, q.y));
         p.c.Line(k, p.L(7), C("ink"));
       }},
      {"icons/happiness_medium",
       [](const Pen& p) {
         p.Circle(64, 64, 48, p.Lit(64, 64, 48, C("goldLight")));
         p.Circle(48, 52, 6, C("ink"));
         p.Circle(80, 52, 6, C("ink"));
         p.Stroke({{44, 82}, {84, 82}}, 7, C("ink"));
       }},
      {"icons/happiness_high",
       [](const Pen& p) {
         p.Circle(64, 64, 48, p.Lit(64, 64, 48, C("uiGreen")));
         // Arched eyes, drawn as closed in laughter: the ends are at y = 56 and the middle rises
         // to 47.
         const Contour left = Cubic({40, 56}, {44, 44}, {52, 44}, {56, 56}, 10);
         const Contour right = Cubic({72, 56}, {76, 44}, {84, 44}, {88, 56}, 10);
         // Looping over pointers runs the same conversion for both eyes without copying their
         // outlines.
         for (const Contour* eye : {&left, &right}) {
           std::vector<Vec2> k;
           for (Vec2 q : *eye) k.push_back(p.P(q.x, q.y));
           p.c.Line(k, p.L(6), C("ink"));
         }
         p.Poly({{38, 68}, {90, 68}, {84, 84}, {64, 96}, {44, 84}}, C("ink"));
         // The tongue lies within the dark mouth and must be painted after it.
         p.Poly({{48, 84}, {80, 84}, {64, 94}}, C("uiRed"));
       }},
      // The user-interface sprite types.
      {"ui_sprites/Demolish", Hammer},
      {"ui_sprites/Wait",
       [](const Pen& p) {
         p.Box(30, 12, 68, 12, 5, C("wood"));
         p.Box(30, 104, 68, 12, 5, C("wood"));
         // The glass narrows to 8 units at y = 64. The sand is painted afterwards, so the slightly
         // see-through glass does not tint it.
         p.Poly({{36, 24}, {92, 24}, {68, 64}, {92, 104}, {36, 104}, {60, 64}}, WithAlpha(C("glass"), 0.9f));
         p.Poly({{44, 30}, {84, 30}, {64, 58}}, C("sand"));
         p.Poly({{64, 74}, {86, 100}, {42, 100}}, C("sand"));
       }},
      {"ui_sprites/Upgrade", [](const Pen& p) { Arrow(p, C("uiGreen")); }},
      {"ui_sprites/Video",
       [](const Pen& p) {
         p.Box(14, 28, 100, 72, 16, p.Vertical(28, 100, C("uiPurple"), C("uiPurpleDark")));
         p.Poly({{54, 44}, {84, 64}, {54, 84}}, C("white"));
       }},
      {"ui_sprites/WorldMap",
       [](const Pen& p) {
         p.Poly({{14, 30}, {48, 18}, {80, 30}, {114, 18}, {114, 98}, {80, 110}, {48, 98}, {14, 110}}, C("panelShade"));
         // Shading only the middle panel makes the sheet look folded. Its corners repeat those of
         // the outline above, so both have to move together.
         p.Poly({{48, 18}, {80, 30}, {80, 110}, {48, 98}}, Shade(C("panelShade"), 0.9f));
         p.Circle(40, 60, 14, C("grass"));
         p.Circle(86, 74, 10, C("grass"));
         // The route starts and ends at the centres of the two green patches and bends once
         // between them.
         p.Stroke({{40, 60}, {60, 70}, {86, 74}}, 3, C("uiRed"));
       }},
      {"ui_sprites/GameIcon",
       [](const Pen& p) {
         p.Box(8, 8, 112, 112, 26, p.Vertical(8, 120, C("uiSky"), C("uiBlue")));
         // The top of a grass tile; its two earth sides follow, and the house is painted
         // afterwards so that it stands on the tile.
         p.Poly({{64, 50}, {104, 76}, {64, 102}, {24, 76}}, C("grass"));
         p.Poly({{64, 102}, {104, 76}, {104, 84}, {64, 110}}, C("earthDark"));
         p.Poly({{64, 102}, {24, 76}, {24, 84}, {64, 110}}, C("earth"));
         p.Box(50, 52, 28, 22, 2, C("wallCream"));
         // The roof's base at y = 54 lies two units below the top of the wall, which hides the
         // joint.
         p.Poly({{46, 54}, {64, 36}, {82, 54}}, C("roofRed"));
       }},
      {"ui_sprites/Alert",
       [](const Pen& p) {
         p.Circle(64, 64, 48, p.Lit(64, 64, 48, C("uiOrange")));
         p.Stroke({{64, 34}, {64, 72}}, 14, C("white"));
         p.Circle(64, 92, 8, C("white"));
       }},
      {"ui_sprites/Support",
       [](const Pen& p) {
         // A speech bubble with a question mark: help from a person.
         p.Poly({{34, 92}, {30, 116}, {56, 96}}, C("uiBlueDark"));
         p.Circle(64, 58, 50, p.Lit(64, 58, 50, C("uiBlue")));
         // The question mark's hook and stem are one bent stroke; the dot below is separate and
         // lies under the stem's end at x = 64.
         p.Stroke({{46, 44}, {52, 32}, {64, 27}, {76, 32}, {82, 44}, {76, 56}, {64, 62}, {64, 72}}, 12, C("white"));
         p.Circle(64, 88, 8, C("white"));
       }},
      {"ui_sprites/Notifications",
       [](const Pen& p) {
         p.Poly({{30, 92}, {98, 92}, {88, 74}, {88, 50}, {64, 24}, {40, 50}, {40, 74}}, p.Lit(64, 60, 40, C("gold")));
         // The clapper comes after the bell and overlaps its lower edge at y = 92, so most of it
         // hangs below.
         p.Circle(64, 100, 10, C("goldDark"));
         p.Circle(96, 34, 14, C("uiRed"));
       }},
  };
  // The names here are bare; the loop after the table puts "properties/" in front to form the full
  // key.
  const std::pair<const char*, IconDraw> properties[] = {
      {"People", [](const Pen& p) { Person(p, 64, 66, 1.6f, C("uiBlue")); }},
      {"Employees",
       [](const Pen& p) {
         Person(p, 64, 66, 1.6f, C("uiOrange"));
         // The helmet's band crosses the head, which at this scale spans x = 43 to 85, and sticks
         // out about three units on each side.
         p.Box(40, 18, 48, 14, 5, C("crane"));
       }},
      {"Profit", [](const Pen& p) { BillsIcon(p, C("cash")); }},
      {"ProfitXp", [](const Pen& p) { StarIcon(p, C("xp"), 56, 60, 40); CoinIcon(p, C("gold"), nullptr, 88, 86, 24); }},
      {"TimeUntilProfit", [](const Pen& p) { ClockIcon(p, 56, 58, 40); CoinIcon(p, C("gold"), nullptr, 92, 90, 22); }},
      {"Happiness",
       [](const Pen& p) {
         p.Circle(64, 64, 48, p.Lit(64, 64, 48, C("gold")));
         p.Circle(48, 52, 6, C("ink"));
         p.Circle(80, 52, 6, C("ink"));
         // The reverse of the frown above: the control points lie below the ends, so the middle
         // drops from y = 72 to 88.5.
         const Contour smile = Cubic({40, 72}, {52, 94}, {76, 94}, {88, 72}, 16);
         std::vector<Vec2> k;
         for (Vec2 q : smile) k.push_back(p.P(q.x, q.y));
         p.c.Line(k, p.L(7), C("ink"));
       }},
      {"ConstructionReward",
       [](const Pen& p) {
         p.Box(22, 52, 84, 60, 8, p.Vertical(52, 112, C("uiRed"), C("uiRedDark")));
         p.Box(16, 40, 96, 20, 6, p.Vertical(40, 60, Shade(C("uiRed"), 1.2f), C("uiRed")));
         // The ribbon runs from the lid's top to the foot of the box, so it has to follow both of
         // them.
         p.Box(56, 40, 16, 72, 2, C("gold"));
         p.Circle(50, 32, 12, C("gold"));
         p.Circle(78, 32, 12, C("gold"));
       }},
      {"BoostPercentage",
       [](const Pen& p) { p.Poly({{72, 8}, {30, 72}, {60, 72}, {50, 120}, {98, 50}, {66, 50}}, p.Vertical(8, 120, C("goldLight"), C("uiOrange"))); }},
      {"BoostReach",
       [](const Pen& p) {
         // Rings of radius 48, 32 and 16 with alpha 1.0, 0.8 and 0.6: the outermost is the
         // strongest, which puts the weight on the edge of the reach.
         for (int i = 3; i >= 1; --i) p.Ring(64, 64, 16.0f * i, 6, WithAlpha(C("uiPurple"), 0.4f + 0.2f * i));
         p.Circle(64, 64, 10, C("uiPurple"));
       }},
      {"BoostedPercentage",
       [](const Pen& p) {
         Arrow(p, C("uiPurple"));
         // The star sits in the free corner beside the arrow's tip. It bypasses the pen's helpers,
         // so P and L are applied by hand.
         p.c.Fill(Star(p.P(96, 30), p.L(16), p.L(6), 4), C("goldLight"));
       }},
  };
  // The callback is copied into the list, because the table is local and gone by the time the
  // icons are painted.
  for (const auto& [name, draw] : properties) icons.push_back({std::string("properties/") + name, draw});
  for (const char* road : {"Road", "Path", "River", "OneWayRoad", "OneWayRiver"}) {
    const std::string type = road;
    // The type is captured by value. The callback runs after this loop has ended, and a reference
    // would point at a string that no longer exists.
    icons.push_back({"road_icons/" + type, [type](const Pen& p) { Road(p, type); }});
  }
  // The removal tool of the road drawing: a shovel over a piece of road.
  icons.push_back({"road_icons/None", [](const Pen& p) {
                     Road(p, "Road");
                     p.Stroke({{38, 96}, {84, 40}}, 9, C("wood"));
                     p.Circle(38, 96, 7, C("woodDark"));
                     // The blade covers the upper end of the handle at (84, 40), so it is painted
                     // after it.
                     p.Poly({{74, 26}, {102, 24}, {112, 38}, {102, 52}, {80, 46}}, p.Lit(92, 36, 20, C("uiRed")));
                   }});
  // One icon for each name in kSurfaces, so a new surface gets its icon here without another
  // entry. The name is copied into the callback for the same reason as the road type.
  for (const std::string& s : kSurfaces) icons.push_back({"surface_icons/" + s, [s](const Pen& p) { SurfaceIcon(p, s); }});
  // Balloons over grid tiles, by GridTileIconType.
  const std::pair<const char*, IconDraw> balloons[] = {
      // The level is a text the views lay over the star, so the pictures carry no number of their own.
      {"UnlockLevelBalloon", [](const Pen& p) { Balloon(p); StarIcon(p, C("xp"), 64, 54, 34); }},
      {"ExpansionBalloon",
       [](const Pen& p) {
         Balloon(p);
         p.Stroke({{50, 84}, {50, 26}}, 6, C("woodDark"));
         p.Poly({{50, 26}, {90, 38}, {50, 52}}, C("uiGreen"));
       }},
      {"LockBalloon", [](const Pen& p) { Balloon(p); LockIcon(p, 64, 58, 0.62f); }},
      {"DemolishIcon",
       [](const Pen& p) {
         // Red sets this balloon apart from the white ones, and the hammer is a smaller one drawn
         // to fit the balloon's face.
         Balloon(p, C("uiRed"));
         p.Stroke({{46, 82}, {74, 48}}, 9, C("wood"));
         p.Poly({{60, 30}, {86, 30}, {94, 42}, {90, 52}, {64, 48}}, p.Lit(78, 40, 18, C("metal")));
       }},
      {"BuildingLevelBalloon", [](const Pen& p) { Balloon(p); StarIcon(p, C("gold"), 64, 56, 38); }},
      {"UpgradeArrowIcon", [](const Pen& p) { Arrow(p, C("uiGreen")); }},
      {"ProfitBalloon", [](const Pen& p) { Balloon(p); CoinIcon(p, C("gold"), nullptr, 64, 56, 30); }},
      {"MultiTapProfitBalloon",
       [](const Pen& p) {
         Balloon(p);
         CoinIcon(p, C("gold"), nullptr, 52, 62, 22);
         // The centres are about 27 units apart and the radii 22, so the second coin partly covers
         // the first and the two read as a pile.
         CoinIcon(p, C("gold"), nullptr, 76, 50, 22);
       }},
      {"MissingRoadBalloon",
       [](const Pen& p) {
         Balloon(p, C("uiGold"));
         // A small asphalt tile, with its dashes and a red mark below painted over it in turn.
         p.Poly({{64, 24}, {98, 46}, {64, 68}, {30, 46}}, C("asphalt"));
         p.Stroke({{56, 40}, {64, 46}}, 3, C("roadLine"));
         p.Stroke({{70, 50}, {78, 56}}, 3, C("roadLine"));
         p.Stroke({{64, 72}, {64, 82}}, 6, C("uiRed"));
       }},
      {"MissingEmployeesBalloon", [](const Pen& p) { Balloon(p, C("uiGold")); Person(p, 64, 58, 1.0f, C("uiOrange")); }},
      {"MissingResidentsBalloon", [](const Pen& p) { Balloon(p, C("uiGold")); Person(p, 64, 58, 1.0f, C("uiBlue")); }},
      {"CurrencyConversionIcon",
       [](const Pen& p) {
         Balloon(p);
         // Each shaft runs four units into its arrowhead, so the rounded stroke end leaves no
         // notch at the joint.
         p.Stroke({{36, 44}, {88, 44}}, 8, C("uiGreen"));
         p.Poly({{84, 32}, {98, 44}, {84, 56}}, C("uiGreen"));
         p.Stroke({{92, 70}, {40, 70}}, 8, C("uiBlue"));
         p.Poly({{44, 58}, {30, 70}, {44, 82}}, C("uiBlue"));
       }},
      {"WalkerBalloon", [](const Pen& p) { Balloon(p); }},
      {"CurrenciesTraderBalloon", [](const Pen& p) { Balloon(p); ClockIcon(p, 64, 56, 30, C("uiOrange")); }},
      {"CatchingCrooksBalloon",
       [](const Pen& p) {
         Balloon(p, C("uiBlue"));
         p.Ring(48, 56, 14, 6, C("metal"));
         p.Ring(80, 56, 14, 6, C("metal"));
         // The rings' strokes end at x = 65 and 63 in the middle, and the link from 60 to 68 ties
         // the two cuffs together.
         p.Stroke({{60, 56}, {68, 56}}, 5, C("metalDark"));
       }},
  };
  // Balloon keys get the group "grid_tile_icons", the same one MakeIcons gives the opening banner.
  for (const auto& [name, draw] : balloons) icons.push_back({std::string("grid_tile_icons/") + name, draw});
  return icons;
}

// The banner a finished building shows until it is tapped: a ribbon across a pair of posts.
Canvas OpeningBanner() {
  // The banner is twice as wide as high, so it cannot come from RenderIcon, which makes square
  // pictures. Its size is fixed and does not follow the icon size setting.
  Canvas c(256, 128);
  // With a scale of 1 the pen's units are pixels, so the direct canvas calls below can use the
  // same coordinates unconverted.
  const Pen p{c, 1};
  p.Box(18, 40, 8, 84, 3, C("woodDark"));
  p.Box(230, 40, 8, 84, 3, C("woodDark"));
  // The points at x = 18 and 238 cut a notch into each end of the ribbon, halfway down at y = 54.
  p.Poly({{6, 34}, {250, 34}, {238, 54}, {250, 74}, {6, 74}, {18, 54}}, p.Vertical(34, 74, Shade(C("uiRed"), 1.2f), C("uiRedDark")));
  // Stars at x = 60, 94, 128, 162 and 196 are centred on the canvas's middle and on the ribbon's
  // middle line.
  for (int i = 0; i < 5; ++i) c.Fill(Star({60.0f + i * 34, 54}, 9, 4, 5), C("goldLight"));
  c.Fill(Ellipse({128, 96}, 16, 16), C("metal"));
  c.Line({{118, 86}, {140, 112}}, 5, C("metalDark"));
  c.Line({{138, 86}, {116, 112}}, 5, C("metalDark"));
  // The finishing pass is run by hand here, and no drop shadow follows as it does in RenderIcon.
  Finish(c);
  return c;
}

}  // namespace

// Renders each icon of the list and hands it to the registry under its key, then adds the banner,
// which has its own size.
void MakeIcons(Registry& r) {
  for (const Icon& icon : Icons()) {
    // The text before the slash is the group: "properties/Profit" gives "properties". A key
    // without a slash would become its own group, as find then returns npos.
    const std::string group = icon.key.substr(0, icon.key.find('/'));
    // Keys of "icons" and "ui_sprites" go into one common group, "icons", while their keys stay as
    // they are; the other groups keep their own names. P() is a free function here, not the pen's
    // converter of the same name.
    r.Add(icon.key, group == "icons" || group == "ui_sprites" ? "icons" : group, RenderIcon(icon.draw, P().iconPx), {0.5f, 0.5f});
  }
  // The banner passes {0.5, 0} where the square icons pass their middle, {0.5, 0.5}.
  r.Add("grid_tile_icons/OpeningBannerOverlay", "grid_tile_icons", OpeningBanner(), {0.5f, 0});
}

}  // namespace art
