// Pictures of the dialogs about land: each island as a small isometric isle in its sea (the island
// dialog's picture), and the characters who speak to the player in balloons.
#include <cmath>
#include <string>
#include <vector>

#include "tools/make_art/art.h"

namespace art {

namespace {

// Draws the isles and the speaking characters and adds them to the Registry as "islands/" and
// "characters/" pictures in the group "land". MakeLandArt holds one table for each kind and passes
// every row to IslandIcon or Character, which paint a canvas from back to front and call Finish
// last. An isle is built from a single random outline that ToContour shifts and scales into foam,
// cliff, shore, ground and lagoon, so the layers fit each other. The seed fixes both outline and
// trees. Colours come from the palette by name, so it must be loaded first.
constexpr float kPi = 3.14159265f;

// The ground is compared as text and decides the kind of tree, the cliff and the colour of the
// top. For the shore only "Beach" and "Snow" are told apart; anything else gives sand.
struct IslandLook {
  const char* id;
  std::string ground;  // the main surface
  std::string shore;   // the ring along the water
  int trees;
  bool lagoon;
  bool house;
};

// A rounded isle outline around the centre, squashed to the isometric 2:1 and a little uneven.
std::vector<Vec2> IsleOutline(Vec2 centre, float rx, float ry, std::uint32_t seed) {
  std::vector<Vec2> points;
  for (int i = 0; i < 48; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / 48;
    // The noise is sampled along a circle, so the last point meets the first without a jump. For
    // noise from 0 to 1 the factor stays between 0.92 and 1.08, which is 8% either way.
    const float wobble = 1 + 0.08f * (Fbm(std::cos(a) * 2 + 5, std::sin(a) * 2 + 5, seed, 2) - 0.5f) * 2;
    points.push_back({centre.x + std::cos(a) * rx * wobble, centre.y + std::sin(a) * ry * wobble});
  }
  return points;
}

// Scales about the centre first, then shifts. With centre (256, 250), scale 0.82 and offset (0,
// -4), the point (446, 250) becomes (411.8, 246). A scale other than 1 needs the real centre,
// since the default would pull the shape towards the canvas corner.
Contour ToContour(const std::vector<Vec2>& points, Vec2 offset = {0, 0}, float scale = 1, Vec2 centre = {0, 0}) {
  Contour c;
  for (const Vec2& p : points) c.push_back(centre + (p - centre) * scale + offset);
  return c;
}

// Draws the plant that suits the ground, growing upwards from its foot at base; y points down, so
// heights are negative. Grounds without a branch of their own, such as "Grass" and "Water", get
// the leafy tree at the end, the only one that uses the seed.
void Tree(Canvas& c, Vec2 base, float size, const std::string& ground, std::uint32_t seed) {
  if (ground == "Snow") {
    // A snowy pine.
    c.Line({base, base + Vec2{0, -size * 0.4f}}, size * 0.14f, C("trunk"));
    // Three tiers, each higher and narrower. Their lower edges lie at 0.3, 0.58 and 0.86 of the
    // size and each is 0.42 tall, so every tier overlaps the tip of the one below.
    for (int i = 0; i < 3; ++i) {
      const float y = -size * (0.3f + 0.28f * static_cast<float>(i));
      const float w = size * (0.5f - 0.12f * static_cast<float>(i));
      c.Fill(Polygon({base + Vec2{-w, y}, base + Vec2{w, y}, base + Vec2{0, y - size * 0.42f}}), C("leafDark"));
      // The snow shares the tier's tip but is narrower, and reaches further left than right, so
      // dark green stays visible along the lower edge and on the right.
      c.Fill(Polygon({base + Vec2{-w * 0.6f, y - size * 0.12f}, base + Vec2{w * 0.3f, y - size * 0.16f},
                      base + Vec2{0, y - size * 0.42f}}),
             C("snow"));
    }
    return;
  }
  if (ground == "Beach" || ground == "Sand") {
    // A palm.
    const Contour trunk = Cubic(base, base + Vec2{size * 0.1f, -size * 0.5f}, base + Vec2{size * 0.25f, -size * 0.8f},
                                base + Vec2{size * 0.2f, -size}, 12);
    c.Line(std::vector<Vec2>(trunk.begin(), trunk.end()), size * 0.12f, C("trunk"));
    const Vec2 top = base + Vec2{size * 0.2f, -size};
    for (int i = 0; i < 5; ++i) {
      // The angles run from 1.15 to 1.87 pi, the upper half of the circle. Adding a quarter of the
      // size to y then lets the outer leaves droop below the top, while the middle one stays just
      // above it.
      const float a = kPi * (0.15f + 0.18f * static_cast<float>(i)) + kPi;
      const Vec2 tip = top + Vec2{std::cos(a) * size * 0.6f, std::sin(a) * size * 0.3f + size * 0.25f};
      c.Fill(Polygon({top, tip + Vec2{0, -size * 0.08f}, tip + Vec2{0, size * 0.06f}}), C(i % 2 ? "leaf" : "leafLight"));
    }
    return;
  }
  if (ground == "Rock") {
    c.Fill(Ellipse(base + Vec2{0, -size * 0.25f}, size * 0.45f, size * 0.3f),
           Radial(base + Vec2{-size * 0.15f, -size * 0.4f}, size * 0.6f, C("rockLight"), C("rockDark")));
    return;
  }
  if (ground == "Mud") {
    for (int i = -2; i <= 2; ++i) {
      const Vec2 foot = base + Vec2{static_cast<float>(i) * size * 0.12f, 0};
      // In C++ -1 % 2 is -1, so the stems differ in height: 0.4 of the size for i = -1, 0.6 for i
      // = 1 and 0.5 for the even ones.
      c.Line({foot, foot + Vec2{static_cast<float>(i) * size * 0.05f, -size * (0.5f + 0.1f * static_cast<float>(i % 2))}},
             size * 0.05f, C("leafDark"));
    }
    c.Fill(Ellipse(base + Vec2{0, -size * 0.55f}, size * 0.05f, size * 0.12f), C("trunk"));
    return;
  }
  c.Line({base, base + Vec2{0, -size * 0.45f}}, size * 0.14f, C("trunk"));
  // IslandIcon passes consecutive seeds, so leafy trees that follow each other alternate between
  // the two greens.
  Foliage(c, base + Vec2{0, -size * 0.7f}, size * 0.42f, C(seed % 2 ? "leaf" : "leafLight"), seed);
}

void House(Canvas& c, Vec2 at) {
  Iso iso{at};
  // The walls rise to 22 and the roof starts at that height on the same footprint, so a change to
  // either number must be made in both calls. The roof is painted second.
  Box(c, iso, -0.28f, 0.28f, -0.22f, 0.22f, 0, 22, C("wallCream"));
  GableRoof(c, iso, -0.28f, 0.28f, -0.22f, 0.22f, 22, 16, C("roofRed"), C("wallCream"), true);
}

Canvas IslandIcon(const IslandLook& look, std::uint32_t seed) {
  Canvas c(512, 512);
  const Vec2 centre{256, 250};
  // The sea around it, shallow near the shore.
  c.Fill(Ellipse(centre + Vec2{0, 18}, 236, 150), Radial(centre + Vec2{0, 18}, 240, C("waterShallow"), C("water")));
  // Computed once and used for all layers below; a second outline with another seed would not line
  // up with this one.
  const std::vector<Vec2> outline = IsleOutline(centre, 190, 104, seed);
  // Foam, then the cliff under the top, then the top.
  c.Fill(ToContour(outline, {0, 34}, 1.07f, centre), WithAlpha(C("foam"), 0.85f));
  const bool water = look.ground == "Water";
  const std::string side = look.ground == "Snow" ? "rock" : look.ground == "Rock" ? "rockDark" : "earth";
  // The cliff is the outline moved down by 26. The shore covers it next in the same size, so only
  // a strip along the lower edge remains as the side of the isle.
  c.Fill(ToContour(outline, {0, 26}, 1.0f, centre), Lit(C(side), Face::Right));
  c.Fill(ToContour(outline, {0, 0}, 1.0f, centre), C(look.shore == "Beach" ? "beach" : look.shore == "Snow" ? "snow" : "sand"));
  // An isle whose ground is "Water" is still grass on top; its water comes from the separate
  // lagoon switch.
  const std::string groundColour = water ? "grass" : look.ground == "Beach" ? "beach" : look.ground == "Sand" ? "sand"
                                   : look.ground == "Rock" ? "rock" : look.ground == "Mud" ? "mud"
                                   : look.ground == "Snow" ? "snow" : "grass";
  // At 0.82 of the outline's size the ground leaves a ring of shore visible all round.
  c.Fill(ToContour(outline, {0, -4}, 0.82f, centre),
         Linear(centre + Vec2{-160, -90}, centre + Vec2{160, 90}, Lit(C(groundColour), Face::Top), C(groundColour)));
  if (look.lagoon) {
    const Contour lagoon = ToContour(outline, {14, 4}, 0.42f, centre);
    c.Fill(lagoon, Radial(centre + Vec2{14, 4}, 90, C("waterShallow"), C("water")));
    c.Line(std::vector<Vec2>(lagoon.begin(), lagoon.end()), 3, WithAlpha(C("foam"), 0.8f), true);
  }
  // What grows there, back to front.
  std::vector<Vec2> spots = {{-110, -40}, {90, -50}, {-40, -70}, {130, 10}, {-140, 20}, {40, 40}, {-70, 50}};
  // The list of places is the upper limit: a look that asks for more than seven trees gets seven.
  for (int i = 0; i < look.trees && i < static_cast<int>(spots.size()); ++i) {
    Tree(c, centre + spots[static_cast<size_t>(i)], 78 + 14 * Random(seed, i), look.ground, seed + static_cast<std::uint32_t>(i));
  }
  // Painted after the trees, so the house covers any of them it overlaps.
  if (look.house) House(c, centre + Vec2{-10, 10});
  Finish(c);
  return c;
}

// The shirt colour is also used for the cap and for the band of the top hat. A hat name that
// Character does not know draws no headwear, just like "none".
struct CharacterLook {
  const char* name;
  std::string shirt;
  std::string hat;  // "hard", "cap", "top", "crown", "scarf" or "none"
  std::string hair;
};

Canvas Character(const CharacterLook& look) {
  Canvas c(480, 640);
  // Face, hair and most hats are placed relative to this point. Body, arms and scarf use fixed
  // coordinates, so moving the head alone would part it from the neck.
  const Vec2 head{240, 200};
  // Body: shoulders and a rounded torso, shirt in the character's colour.
  c.Fill(RoundRect(208, 280, 64, 70, 20), Shade(C("wallPeach"), 0.92f));  // neck, under the collar
  // Starts at y 330 and so covers the last 20 rows of the neck, which is why the neck is painted
  // first.
  c.Fill(RoundRect(120, 330, 240, 300, 90), Linear({120, 330}, {360, 630}, Lit(C(look.shirt), Face::Left), Lit(C(look.shirt), Face::Right)));
  c.Fill(Polygon({{200, 334}, {240, 372}, {280, 334}}), C("white"));  // collar
  // Arms waving hello on one side.
  c.Line({{140, 400}, {90, 330}, {80, 250}}, 42, Lit(C(look.shirt), Face::Left));
  // The hand comes after the arm and hides the end of its stroke at (80, 250).
  c.Fill(Ellipse({80, 240}, 30, 32), C("wallPeach"));
  c.Line({{340, 400}, {370, 500}, {350, 560}}, 42, Lit(C(look.shirt), Face::Right));
  // Buttons.
  for (int i = 0; i < 3; ++i) c.Fill(Ellipse({240, 420 + 50.0f * static_cast<float>(i)}, 8, 8), C("white"));
  // Head with ears, face and hair.
  c.Fill(Ellipse(head + Vec2{-92, 10}, 22, 28), C("wallPeach"));
  c.Fill(Ellipse(head + Vec2{92, 10}, 22, 28), C("wallPeach"));
  // Painted over the inner halves of the ears, so that they seem to sit behind the head.
  c.Fill(Ellipse(head, 95, 105), Radial(head + Vec2{-30, -40}, 140, Shade(C("wallPeach"), 1.08f), C("wallPeach")));
  c.Fill(Ellipse(head + Vec2{0, -80}, 90, 40), C(look.hair));
  c.Fill(Ellipse(head + Vec2{-34, 0}, 12, 16), C("ink"));
  c.Fill(Ellipse(head + Vec2{34, 0}, 12, 16), C("ink"));
  // Both glints are shifted by the same (4, -5) from their eye's centre, so the light seems to
  // come from one side.
  c.Fill(Ellipse(head + Vec2{-30, -5}, 4, 5), C("white"));
  c.Fill(Ellipse(head + Vec2{38, -5}, 4, 5), C("white"));
  c.Fill(Ellipse(head + Vec2{-60, 34}, 16, 10), WithAlpha(C("flowerPink"), 0.6f));
  c.Fill(Ellipse(head + Vec2{60, 34}, 16, 10), WithAlpha(C("flowerPink"), 0.6f));
  const Contour smile = Cubic(head + Vec2{-36, 44}, head + Vec2{-16, 70}, head + Vec2{16, 70}, head + Vec2{36, 44}, 14);
  c.Line(std::vector<Vec2>(smile.begin(), smile.end()), 7, C("woodDark"));
  // Headwear.
  if (look.hat == "hard") {
    c.Fill(Ellipse(head + Vec2{0, -92}, 100, 70), Radial(head + Vec2{-30, -130}, 120, C("uiGold"), C("uiGoldDark")));
    c.Fill(RoundRect(head.x - 120, head.y - 96, 240, 22, 11), C("uiGoldDark"));
  } else if (look.hat == "cap") {
    c.Fill(Ellipse(head + Vec2{0, -90}, 96, 62), C(look.shirt));
    c.Fill(Ellipse(head + Vec2{60, -70}, 70, 18), Shade(C(look.shirt), 0.8f));
  } else if (look.hat == "top") {
    c.Fill(RoundRect(head.x - 70, head.y - 220, 140, 140, 12), C("ink"));
    c.Fill(RoundRect(head.x - 110, head.y - 96, 220, 22, 11), C("ink"));
    c.Fill(RoundRect(head.x - 70, head.y - 120, 140, 22, 4), C(look.shirt));
  } else if (look.hat == "crown") {
    c.Fill(Polygon({head + Vec2{-80, -80}, head + Vec2{-80, -160}, head + Vec2{-40, -120}, head + Vec2{0, -170},
                    head + Vec2{40, -120}, head + Vec2{80, -160}, head + Vec2{80, -80}}),
           Radial(head + Vec2{-20, -140}, 120, C("goldLight"), C("gold")));
    c.Fill(Ellipse(head + Vec2{0, -110}, 12, 12), C("flowerRed"));
  } else if (look.hat == "scarf") {
    // The scarf lies at the neck, over part of the collar, and a second, upright piece makes its
    // hanging end.
    c.Fill(RoundRect(150, 310, 180, 44, 22), C("flowerRed"));
    c.Fill(RoundRect(270, 330, 40, 90, 14), C("flowerRed"));
  }
  Finish(c);
  return c;
}

}  // namespace

void MakeLandArt(Registry& r) {
  const IslandLook islands[] = {
      {"IslandA", "Grass", "Beach", 4, false, true}, {"IslandB", "Beach", "Sand", 4, false, true},
      {"IslandC", "Water", "Beach", 5, true, false}, {"IslandD", "Snow", "Snow", 5, false, true},
      {"IslandE", "Rock", "Sand", 5, false, false},  {"IslandF", "Mud", "Sand", 6, false, true},
      {"IslandG", "Sand", "Beach", 4, false, false},
  };
  // Each row takes the next seed, from 71 to 77. Inserting or reordering rows therefore changes
  // the outlines and trees of the isles after that place, while a row added at the end leaves the
  // others as they are.
  std::uint32_t seed = 71;
  for (const IslandLook& look : islands) r.Add(std::string("islands/") + look.id, "land", IslandIcon(look, seed++), {0.5f, 0.5f});
  const CharacterLook characters[] = {
      {"Rudo", "uiBlue", "hard", "trunk"},          {"WheelOfFortune", "uiPurple", "top", "woodDark"},
      {"WeeklyChallengesEvent", "uiGreen", "cap", "trunk"}, {"CurrencyTrader", "uiGold", "top", "ink"},
      {"EventIslandEvent", "uiOrange", "scarf", "woodDark"}, {"LeaderboardEventIslandEvent", "uiRed", "crown", "trunk"},
  };
  for (const CharacterLook& look : characters) r.Add(std::string("characters/") + look.name, "land", Character(look), {0.5f, 0.5f});
}

}  // namespace art
