// The live events' own pictures on the 128 px icon grid: the advent calendar's presents in four
// colours, each whole and as the box and lid that its claim popup pulls apart, the calendar's
// display button and its two help pictures.
#include <string>
#include <vector>

#include "tools/make_art/art.h"
#include "tools/make_art/icon_kit.h"

namespace art {

namespace {

struct PresentColour {
  const char* name;
  const char* box;
  const char* ribbon;
};

// The box and lid share the canvas, so that the two halves laid over each other make the present.
void PresentBox(const Pen& p, Rgba box, Rgba ribbon) {
  p.Box(26, 62, 80, 54, 6, Shade(box, 0.55f));
  p.Box(24, 58, 80, 54, 6, p.Vertical(58, 112, Shade(box, 1.12f), Shade(box, 0.82f)));
  p.Box(56, 58, 16, 54, 2, p.Vertical(58, 112, Shade(ribbon, 1.15f), Shade(ribbon, 0.85f)));
  // Dots on the paper.
  for (float x : {36.0f, 88.0f}) {
    for (float y : {72.0f, 96.0f}) p.Circle(x, y, 4, WithAlpha(Shade(box, 1.35f), 0.8f));
  }
}

void PresentLid(const Pen& p, Rgba box, Rgba ribbon) {
  // The bow: two loops and a knot.
  p.Poly({{64, 40}, {34, 18}, {28, 34}, {40, 44}}, p.Vertical(18, 44, Shade(ribbon, 1.2f), Shade(ribbon, 0.8f)));
  p.Poly({{64, 40}, {94, 18}, {100, 34}, {88, 44}}, p.Vertical(18, 44, Shade(ribbon, 1.2f), Shade(ribbon, 0.8f)));
  p.Box(16, 42, 96, 22, 5, Shade(box, 0.55f));
  p.Box(14, 38, 96, 22, 5, p.Vertical(38, 60, Shade(box, 1.3f), Shade(box, 0.95f)));
  p.Box(54, 38, 20, 22, 2, p.Vertical(38, 60, Shade(ribbon, 1.2f), Shade(ribbon, 0.9f)));
  p.Circle(64, 38, 8, p.Lit(64, 38, 8, ribbon));
  p.Glint(30, 46, 10);
}

void CalendarPage(const Pen& p, const std::string& day) {
  p.Box(22, 26, 84, 86, 10, Shade(C("uiWhiteDark"), 0.7f));
  p.Box(20, 22, 84, 86, 10, p.Vertical(22, 108, C("white"), C("uiWhiteDark")));
  p.Box(20, 22, 84, 24, 8, p.Vertical(22, 46, Shade(C("uiRed"), 1.15f), C("uiRedDark")));
  for (float x : {40.0f, 84.0f}) p.Box(x - 4, 14, 8, 18, 4, C("metalDark"));
  p.Digits(day, 62, 78, 36, C("uiRedDark"), 7);
}

}  // namespace

void MakeEventArt(Registry& r) {
  const PresentColour colours[] = {
      {"Blue", "uiBlue", "goldLight"}, {"Green", "uiGreen", "uiRed"}, {"Red", "uiRed", "goldLight"}, {"Yellow", "gold", "uiRed"}};
  const int px = P().largeIconPx;
  for (const PresentColour& colour : colours) {
    const Rgba box = C(colour.box), ribbon = C(colour.ribbon);
    const std::string key = std::string("events/present_") + colour.name;
    r.Add(key, "icons", RenderIcon([&](const Pen& p) { PresentBox(p, box, ribbon); PresentLid(p, box, ribbon); }, px), {0.5f, 0.5f});
    r.Add(key + "_top", "icons", RenderIcon([&](const Pen& p) { PresentLid(p, box, ribbon); }, px), {0.5f, 0.5f});
    r.Add(key + "_bottom", "icons", RenderIcon([&](const Pen& p) { PresentBox(p, box, ribbon); }, px), {0.5f, 0.5f});
  }
  r.Add("events/advent_calendar_hud", "icons",
        RenderIcon(
            [](const Pen& p) {
              CalendarPage(p, "24");
              // A bow on the page's corner.
              p.Circle(96, 100, 10, p.Lit(96, 100, 10, C("uiGreen")));
              p.Circle(110, 100, 10, p.Lit(110, 100, 10, C("uiGreen")));
              p.Circle(103, 104, 6, C("uiRed"));
            },
            P().iconPx),
        {0.5f, 0.5f});
  // Help: tap a present (its lid flies up), and one present every day.
  r.Add("events/advent_help_open", "icons",
        RenderIcon(
            [](const Pen& p) {
              PresentBox(p, C("uiRed"), C("goldLight"));
              for (float x : {34.0f, 64.0f, 94.0f}) p.c.Fill(Star(p.P(x, 30), p.L(9), p.L(4), 5), C("goldLight"));
            },
            px),
        {0.5f, 0.5f});
  r.Add("events/advent_help_daily", "icons", RenderIcon([](const Pen& p) { CalendarPage(p, "1"); }, px), {0.5f, 0.5f});
}

}  // namespace art
