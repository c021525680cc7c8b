// The heads-up display's feature buttons on the 128 px icon grid: warehouse, wheel of fortune,
// quests, leaderboard, photo mode, offers and packs, and the two toggles with their on and off looks.
#include <cmath>

#include "tools/make_art/art.h"
#include "tools/make_art/icon_kit.h"

namespace art {

namespace {

// Draws into the rectangle whose top left corner is (x, y). The width and height stretch the
// crate, but the 6 unit braces and 8 unit battens keep their thickness: at a height of 24 just 8
// units of face remain between the battens.
void Crate(const Pen& p, float x, float y, float w, float h) {
  p.Box(x, y, w, h, 6, p.Vertical(y, y + h, C("woodLight"), C("wood")));
  p.Stroke({{x + 6, y + 6}, {x + w - 6, y + h - 6}}, 6, C("woodDark"));
  p.Stroke({{x + w - 6, y + 6}, {x + 6, y + h - 6}}, 6, C("woodDark"));
  // The battens go on after the braces and hide their ends, which lie 6 units in from the top and
  // bottom edges.
  p.Box(x, y, w, 8, 3, C("woodDark"));
  p.Box(x, y + h - 8, w, 8, 3, C("woodDark"));
}

// Offsets and sizes are multiplied by k about (cx, cy), so the gift scales around that point. It
// reaches from cy - 51k at the bows down to cy + 36k; the defaults give 21 to 108 on the grid.
void Gift(const Pen& p, Rgba box, Rgba ribbon, float cx = 64, float cy = 72, float k = 1) {
  p.Box(cx - 40 * k, cy - 18 * k, 80 * k, 54 * k, 6 * k, p.Vertical(cy - 18 * k, cy + 36 * k, Shade(box, 1.15f), Shade(box, 0.9f)));
  // The lid ends at cy - 14k, below the box's top at cy - 18k, so no gap opens between them at any
  // positive scale.
  p.Box(cx - 46 * k, cy - 32 * k, 92 * k, 18 * k, 5 * k, p.Vertical(cy - 32 * k, cy - 14 * k, Shade(box, 1.3f), box));
  // One strip crosses both lid and box, 68k tall from the lid's top to the box's bottom, so it has
  // to follow them.
  p.Box(cx - 8 * k, cy - 32 * k, 16 * k, 68 * k, 2 * k, ribbon);
  p.Circle(cx - 14 * k, cy - 40 * k, 11 * k, ribbon);
  p.Circle(cx + 14 * k, cy - 40 * k, 11 * k, ribbon);
}

void Magnifier(const Pen& p, bool on) {
  // The handle starts about 34 units from the lens centre, inside the rim's radius of 38, so the
  // rim drawn next covers its end.
  p.Stroke({{78, 78}, {108, 108}}, 16, C("woodDark"));
  p.Circle(54, 54, 38, C("metalDark"));
  // The smaller disc leaves 8 units of the dark one showing as the rim.
  p.Circle(54, 54, 30, p.Lit(54, 54, 30, on ? C("uiSky") : C("glass")));
  p.Glint(44, 42, 10);
  if (on) {
    // The tiles it hides: a small diamond of ground inside the lens.
    p.Poly({{54, 40}, {74, 54}, {54, 68}, {34, 54}}, C("grass"));
  }
}

// The trophy cup of the achievements.
void Trophy(const Pen& p) {
  // The cup is painted over the inner part of both rings, which leaves the outer part as handles.
  p.Ring(28, 46, 16, 7, C("goldDark"));
  p.Ring(100, 46, 16, 7, C("goldDark"));
  p.Poly({{28, 18}, {100, 18}, {94, 60}, {64, 82}, {34, 60}}, p.Vertical(18, 82, C("goldLight"), C("gold")));
  p.Box(56, 78, 16, 18, 2, C("goldDark"));
  p.Box(38, 94, 52, 18, 5, p.Vertical(94, 112, C("wood"), C("woodDark")));
  // This fills the canvas directly rather than through a pen shape, so the grid position goes
  // through p.P and the radii through p.L.
  p.c.Fill(Star(p.P(64, 44), p.L(16), p.L(7), 5), C("white"));
}

// Both looks share one outline, so switching the toggle changes the colour and the star but does
// not move the arrow.
void LevelArrow(const Pen& p, bool on) {
  const Rgba colour = on ? C("uiGreen") : C("uiGray");
  p.Poly({{64, 14}, {104, 58}, {80, 58}, {80, 110}, {48, 110}, {48, 58}, {24, 58}},
         p.Vertical(14, 110, Shade(colour, 1.25f), Shade(colour, 0.85f)));
  if (on) p.c.Fill(Star(p.P(98, 94), p.L(18), p.L(8), 5), C("goldLight"));
}

// Pairs each key suffix with its drawing function, so renaming an entry changes the key its
// picture is registered under. The lambdas capture nothing and stay valid after this function
// returns.
std::vector<std::pair<std::string, IconDraw>> Buttons() {
  return {
      {"Warehouse",
       [](const Pen& p) {
         // A shed with its door open on stacked crates.
         p.Poly({{14, 52}, {64, 14}, {114, 52}}, p.Vertical(14, 52, C("roofRed"), Shade(C("roofRed"), 0.8f)));
         p.Box(22, 50, 84, 64, 4, p.Vertical(50, 114, C("wallCream"), Shade(C("wallCream"), 0.85f)));
         p.Box(34, 60, 60, 54, 3, C("woodDark"));
         Crate(p, 38, 80, 30, 32);
         // Both crates stand on y = 112 (80 + 32 and 88 + 24); this one overlaps the first by 6
         // units and so looks nearer.
         Crate(p, 62, 88, 26, 24);
       }},
      {"WheelOfFortune",
       [](const Pen& p) {
         const Rgba slices[] = {C("uiRed"), C("goldLight"), C("uiBlue"), C("uiGreen"), C("uiPurple"), C("uiOrange")};
         p.Circle(64, 60, 50, C("woodDark"));
         // The count must match the slices array. Each wedge spans 60 degrees, and as y grows
         // downwards they run clockwise from the right: red first, then light gold.
         for (int i = 0; i < 6; ++i) {
           // The cast keeps the division in floating point; in integers i / 6 would be 0 for all
           // six slices.
           const float a0 = static_cast<float>(i) / 6 * 6.2831853f;
           const float a1 = static_cast<float>(i + 1) / 6 * 6.2831853f;
           Contour wedge{p.P(64, 60)};
           // Nine points in steps of 7.5 degrees approximate the arc, and together with the hub
           // point they close the wedge.
           for (int s = 0; s <= 8; ++s) {
             const float a = a0 + (a1 - a0) * static_cast<float>(s) / 8;
             wedge.push_back(p.P(64 + 44 * std::cos(a), 60 + 44 * std::sin(a)));
           }
           p.c.Fill(Oriented(wedge), slices[i]);
         }
         p.Circle(64, 60, 10, C("gold"));
         // The pointer's tip at y = 22 reaches past the wedges' top edge at 16, so it must be
         // drawn after them.
         p.Poly({{54, 4}, {74, 4}, {64, 22}}, C("uiRedDark"));
         p.Box(52, 108, 24, 14, 4, C("woodDark"));
       }},
      {"DailyQuests",
       [](const Pen& p) {
         // A calendar page with a tick.
         p.Box(18, 22, 92, 92, 10, p.Vertical(22, 114, C("wallWhite"), C("panelShade")));
         p.Box(18, 22, 92, 26, 10, p.Vertical(22, 48, Shade(C("uiRed"), 1.15f), C("uiRed")));
         p.Box(36, 12, 10, 22, 4, C("metalDark"));
         p.Box(82, 12, 10, 22, 4, C("metalDark"));
         p.Stroke({{40, 80}, {58, 96}, {90, 62}}, 12, C("uiGreen"));
       }},
      {"OngoingQuests", Trophy},
      // While an achievement waits: the cup brimming with light and sparkles round it.
      {"OngoingQuests_Achieved",
       [](const Pen& p) {
         // Eight rays, 45 degrees apart and 0.28 radians wide, start behind the cup. They come
         // before Trophy() so that it covers their centre, while the gleam and sparkles come after
         // it.
         for (int i = 0; i < 8; ++i) {
           const float a = static_cast<float>(i) / 8 * 6.2831853f;
           p.Poly({{64, 52}, {64 + 62 * std::cos(a - 0.14f), 52 + 62 * std::sin(a - 0.14f)},
                   {64 + 62 * std::cos(a + 0.14f), 52 + 62 * std::sin(a + 0.14f)}},
                  WithAlpha(C("goldLight"), 0.55f));
         }
         Trophy(p);
         p.Circle(64, 40, 14, WithAlpha(C("white"), 0.5f));
         p.c.Fill(Star(p.P(18, 18), p.L(12), p.L(4), 4), C("white"));
         p.c.Fill(Star(p.P(110, 24), p.L(10), p.L(3.5f), 4), C("white"));
         p.c.Fill(Star(p.P(106, 96), p.L(9), p.L(3), 4), C("goldLight"));
       }},
      {"Leaderboard",
       [](const Pen& p) {
         // Three podium steps, the highest in the middle.
         p.Box(12, 66, 36, 46, 4, p.Vertical(66, 112, C("uiSky"), C("uiBlue")));
         // The three steps share a base at y = 112 and overlap by 2 units, so no gap shows between
         // them.
         p.Box(46, 42, 36, 70, 4, p.Vertical(42, 112, C("goldLight"), C("gold")));
         p.Box(80, 78, 36, 34, 4, p.Vertical(78, 112, C("wallPeach"), C("uiOrange")));
         p.Digits("1", 64, 78, 26, C("white"), 7);
         p.c.Fill(Star(p.P(64, 22), p.L(16), p.L(7), 5), C("goldLight"));
       }},
      {"PhotoMode",
       [](const Pen& p) {
         p.Box(14, 38, 100, 70, 12, p.Vertical(38, 108, C("uiBlueGray"), C("uiBlueGrayDark")));
         p.Box(40, 26, 40, 18, 5, C("uiBlueGrayDark"));
         p.Circle(64, 72, 26, C("metalDark"));
         p.Circle(64, 72, 19, p.Lit(64, 72, 19, C("uiSky")));
         p.Glint(57, 64, 6);
         p.Circle(98, 50, 5, C("goldLight"));
       }},
      {"StarterPack", [](const Pen& p) { Gift(p, C("uiPurple"), C("goldLight")); }},
      {"CraneOffer",
       [](const Pen& p) {
         CraneIcon(p, C("crane"));
         p.Circle(96, 96, 22, C("uiRed"));
         p.Digits("%", 96, 96, 22, C("white"), 6);
       }},
      {"KeyDeals",
       [](const Pen& p) {
         KeyIcon(p, C("gold"));
         p.Circle(100, 28, 18, C("uiRed"));
         p.Stroke({{92, 28}, {108, 28}}, 6, C("white"));
         p.Stroke({{100, 20}, {100, 36}}, 6, C("white"));
       }},
      {"CatchingCrooks",
       [](const Pen& p) {
         // A police cap over a pair of handcuffs.
         p.Poly({{24, 44}, {64, 18}, {104, 44}, {96, 58}, {32, 58}}, p.Vertical(18, 58, C("uiBlue"), C("uiBlueDark")));
         p.Box(28, 54, 72, 12, 4, C("uiBlueDark"));
         p.c.Fill(Star(p.P(64, 40), p.L(10), p.L(5), 5), C("goldLight"));
         p.Ring(44, 92, 16, 7, C("metal"));
         p.Ring(84, 92, 16, 7, C("metal"));
         // The link fills the space between the cuffs: their centres at 44 and 84 with radius 16
         // leave 60 to 68.
         p.Stroke({{60, 92}, {68, 92}}, 5, C("metalDark"));
       }},
      {"BuildingPackSale",
       [](const Pen& p) {
         // Smaller and lower than the default gift, to make room for the house, which is drawn
         // afterwards and covers part of the bow.
         Gift(p, C("uiGreen"), C("uiRed"), 64, 78, 0.9f);
         p.Box(46, 12, 36, 26, 3, C("wallCream"));
         p.Poly({{40, 16}, {64, 0}, {88, 16}}, C("roofRed"));
       }},
      {"BuildingMicroPackSale",
       [](const Pen& p) {
         Gift(p, C("uiSky"), C("uiRed"), 64, 84, 0.7f);
         p.Box(52, 30, 24, 20, 3, C("wallCream"));
         p.Poly({{48, 32}, {64, 20}, {80, 32}}, C("roofBlue"));
       }},
      {"MagnifyingGlass_On", [](const Pen& p) { Magnifier(p, true); }},
      {"MagnifyingGlass_Off", [](const Pen& p) { Magnifier(p, false); }},
      {"Upgrades_On", [](const Pen& p) { LevelArrow(p, true); }},
      {"Upgrades_Off", [](const Pen& p) { LevelArrow(p, false); }},
  };
}

}  // namespace

void MakeHUDButtons(Registry& r) {
  for (const auto& [name, draw] : Buttons()) {
    // The name completes the key, as in hud_buttons/Upgrades_On. A new button needs just an entry
    // in Buttons(), since this loop renders and registers whatever that returns.
    r.Add("hud_buttons/" + name, "icons", RenderIcon(draw, P().iconPx), {0.5f, 0.5f});
  }
}

}  // namespace art
