// The pictures of the kinds of quest on the 128 px icon grid that no other icon already shows: a
// house for the build quests (the surface, people or gold go on its corner), the town hall, a
// decoration, new land, the tenth level and a streak of days. data/ui/quest_icons.json joins them
// with the other icons per kind.
#include "tools/make_art/art.h"
#include "tools/make_art/icon_kit.h"

namespace art {

namespace {

void House(const Pen& p, Rgba wall, Rgba roof) {
  p.Box(28, 60, 72, 54, 4, p.Vertical(60, 114, wall, Shade(wall, 0.86f)));
  p.Poly({{16, 64}, {64, 18}, {112, 64}}, p.Vertical(18, 64, Shade(roof, 1.15f), Shade(roof, 0.85f)));
  p.Box(86, 26, 12, 26, 2, C("wallBrick"));
  p.Box(54, 80, 20, 34, 3, p.Vertical(80, 114, C("door"), Shade(C("door"), 0.8f)));
  p.Box(36, 72, 14, 14, 2, p.Vertical(72, 86, C("glass"), Shade(C("glass"), 0.8f)));
  p.Box(80, 72, 14, 14, 2, p.Vertical(72, 86, C("glass"), Shade(C("glass"), 0.8f)));
  p.Glint(40, 76, 6);
}

std::vector<std::pair<std::string, IconDraw>> QuestIcons() {
  return {
      {"House", [](const Pen& p) { House(p, C("wallCream"), C("roofRed")); }},
      {"Community",
       [](const Pen& p) {
         // A town hall: columns under a pediment, a flag on top.
         p.Stroke({{64, 8}, {64, 30}}, 4, C("woodDark"));
         p.Poly({{64, 8}, {88, 14}, {64, 20}}, C("uiRed"));
         p.Poly({{12, 52}, {64, 26}, {116, 52}}, p.Vertical(26, 52, C("wallStone"), Shade(C("wallStone"), 0.85f)));
         p.Box(16, 50, 96, 10, 2, Shade(C("wallStone"), 0.8f));
         for (int i = 0; i < 4; ++i) {
           const float x = 24.0f + i * 22;
           p.Box(x, 60, 12, 44, 2, p.Vertical(60, 104, C("wallWhite"), Shade(C("wallWhite"), 0.82f)));
         }
         p.Box(10, 104, 108, 14, 3, p.Vertical(104, 118, C("wallStone"), Shade(C("wallStone"), 0.8f)));
       }},
      {"Decoration",
       [](const Pen& p) {
         // A round tree over a flower bed.
         p.Box(58, 62, 12, 40, 3, C("trunk"));
         p.Circle(64, 48, 36, p.Lit(64, 48, 36, C("leaf")));
         p.Circle(44, 58, 18, p.Lit(44, 58, 18, C("leafDark")));
         p.Circle(84, 58, 18, p.Lit(84, 58, 18, C("leafDark")));
         p.Box(20, 96, 88, 22, 10, p.Vertical(96, 118, C("earth"), C("earthDark")));
         const Rgba flowers[] = {C("flowerRed"), C("flowerYellow"), C("flowerPink"), C("flowerBlue"), C("flowerRed")};
         for (int i = 0; i < 5; ++i) p.Circle(30.0f + i * 17, 100, 7, flowers[i]);
       }},
      {"Expansion",
       [](const Pen& p) {
         // A piece of new land with a flag planted on it.
         p.Poly({{64, 60}, {118, 88}, {64, 116}, {10, 88}}, p.Vertical(60, 116, C("grassLight"), C("grass")));
         p.Poly({{64, 116}, {118, 88}, {118, 96}, {64, 124}}, C("earthDark"));
         p.Poly({{64, 116}, {10, 88}, {10, 96}, {64, 124}}, C("earth"));
         p.Stroke({{62, 90}, {62, 14}}, 6, C("woodDark"));
         p.Poly({{62, 14}, {106, 28}, {62, 44}}, p.Vertical(14, 44, Shade(C("uiGreen"), 1.2f), C("uiGreenDark")));
       }},
      {"LevelTen",
       [](const Pen& p) {
         StarIcon(p, C("gold"));
         p.Digits("10", 64, 70, 30, C("white"), 8);
       }},
      {"DaysStreak",
       [](const Pen& p) {
         // A calendar page with a flame: days in a row.
         p.Box(14, 22, 84, 88, 10, p.Vertical(22, 110, C("wallWhite"), C("panelShade")));
         p.Box(14, 22, 84, 24, 10, p.Vertical(22, 46, Shade(C("uiBlue"), 1.15f), C("uiBlue")));
         p.Box(30, 12, 10, 22, 4, C("metalDark"));
         p.Box(72, 12, 10, 22, 4, C("metalDark"));
         for (int i = 0; i < 3; ++i) p.Stroke({{28.0f + i * 20, 64}, {38.0f + i * 20, 74}}, 5, C("uiGreen"));
         p.Poly({{92, 62}, {116, 92}, {110, 116}, {92, 124}, {74, 116}, {70, 94}, {82, 100}},
                p.Vertical(62, 124, C("flowerYellow"), C("uiOrange")));
         p.Poly({{92, 92}, {102, 108}, {92, 118}, {82, 108}}, C("goldLight"));
       }},
  };
}

}  // namespace

void MakeQuestIcons(Registry& r) {
  for (const auto& [name, draw] : QuestIcons()) {
    r.Add("quest_icons/" + name, "icons", RenderIcon(draw, P().iconPx), {0.5f, 0.5f});
  }
}

}  // namespace art
