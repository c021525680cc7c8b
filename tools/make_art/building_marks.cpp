// Marks drawn with buildings: the white footprint that a building view tints to mark its tiles
// while the grid's tiles are hidden (one tile; the game scales it to the footprint), and the level
// plate over a building at its highest level with its two small badges.
#include <string>

#include "tools/make_art/art.h"

namespace art {

namespace {

// One tile's diamond, its edge softened so neighbouring footprints read apart.
Canvas Underlay() {
  Canvas c(200, 100);
  const Contour diamond = Oriented(Polygon({{100, 4}, {196, 50}, {100, 96}, {4, 50}}));
  c.Fill(diamond, WithAlpha(C("white"), 0.85f));
  c.Fill(Stroke({{100, 4}, {196, 50}, {100, 96}, {4, 50}}, 5, true), C("white"));
  return c;
}

// A round plate of wood with a gold rim; the level's number is written on it by the game.
Canvas Plate() {
  Canvas c(84, 84);
  const Vec2 centre{42, 42};
  c.Fill(Ellipse(centre, 36, 36), Radial(centre + Vec2{-10, -12}, 48, C("goldLight"), C("goldDark")));
  c.Fill(Ellipse(centre, 28, 28), Radial(centre + Vec2{-8, -10}, 40, C("panel"), C("panelShade")));
  c.Fill(Ellipse(centre + Vec2{-12, -16}, 8, 4), WithAlpha(C("white"), 0.7f));
  c.DropShadow(P().shadowOffset.x * 0.2f, P().shadowOffset.y * 0.4f, P().shadowBlur * 0.5f,
               WithAlpha(C("shadow"), P().shadowOpacity));
  Finish(c);
  return c;
}

// A small star for a building that has never been upgraded.
Canvas NewBadge() {
  Canvas c(40, 40);
  c.Fill(Star({20, 21}, 17, 8, 5), Linear({20, 4}, {20, 38}, C("goldLight"), C("goldDark")));
  Finish(c);
  return c;
}

// A green arrow up for a building on its way up.
Canvas ArrowBadge() {
  Canvas c(40, 40);
  c.Fill(Oriented(Polygon({{20, 4}, {36, 20}, {27, 20}, {27, 36}, {13, 36}, {13, 20}, {4, 20}})),
         Linear({20, 4}, {20, 36}, Shade(C("uiGreen"), 1.15f), C("uiGreenDark")));
  Finish(c);
  return c;
}

}  // namespace

void MakeBuildingMarks(Registry& r) {
  r.Add("buildings/underlay", "marks", Underlay(), {0.5f, 0.5f});
  r.Add("buildings/upgrade_sign", "marks", Plate(), {0.5f, 0.5f});
  r.Add("buildings/upgrade_sign_new", "marks", NewBadge(), {0.5f, 0.5f});
  r.Add("buildings/upgrade_sign_arrow", "marks", ArrowBadge(), {0.5f, 0.5f});
}

}  // namespace art
