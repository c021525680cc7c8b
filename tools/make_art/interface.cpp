// Interface pictures, nine-slice friendly (their border is in the manifest): buttons of every
// ButtonStyleType, popup windows of every PopupWindowStyleType, item frames of every
// FrameStyleType, progress-bar backgrounds and fills of every ProgressBarType, badges, panels,
// tooltips, the heads-up bars and the picture decorations (rays, shadow, floor).
#include <cmath>
#include <vector>

#include "tools/make_art/art.h"
#include "tools/make_art/icon_kit.h"

namespace art {

namespace {

// Paints the interface pictures on canvases in memory and adds each one to the Registry under a
// path-like name, with a pivot and often a nine-slice border. MakeInterface runs the groups in
// turn; they share only the Registry and the named palette colours fetched through C, so the
// palette has to be set before the first call. Buttons, windows, frames and progress bars come
// largely from loops over style names, which also choose colour and shape. Within a canvas the
// order of fills matters, because later ones cover earlier ones. Pivots count y from the bottom,
// so 0 is the lower edge.
struct Tone {
  Rgba base, dark;
};

// Turns the colour part of a style name into a light and dark pair of palette colours. Several
// names share a pair: "Yellow" and "Gold" both give uiGold and uiGoldDark.
Tone ToneOf(const std::string& colour) {
  static const std::map<std::string, std::string> names{
      {"Green", "uiGreen"}, {"Red", "uiRed"},         {"Blue", "uiBlue"},     {"Gray", "uiGray"},     {"Gold", "uiGold"},
      {"Purple", "uiPurple"}, {"BlueGray", "uiBlueGray"}, {"Orange", "uiOrange"}, {"Sky", "uiSky"},     {"White", "uiWhite"},
      {"Social", "uiSocial"}, {"Yellow", "uiGold"},   {"Black", "uiBlack"},   {"Default", "uiBlue"}, {"Visit", "uiPurple"}};
  // A name that is not in the table quietly becomes blue, so a misspelt style still draws and the
  // mistake shows only in the picture.
  const std::string n = names.count(colour) ? names.at(colour) : "uiBlue";
  // The dark colour is found by appending "Dark" to the palette name, so a new entry in the table
  // needs both colours in the palette. Black is the exception and pairs with itself.
  return {C(n), C(n == "uiBlack" ? "uiBlack" : n + "Dark")};
}

// A glossy button body: a darker lip below, a gradient face and a soft highlight on top.
Canvas ButtonBody(int w, int h, float radius, Tone t, bool flat = false) {
  Canvas c(w, h);
  const float lip = flat ? 0 : h * 0.09f;
  // The dark shape has the size of the face but sits lower by the lip, so only a strip at the
  // bottom stays visible. With h = 96 the lip is 8.64: the dark shape spans y 10.64 to 94, the
  // face 2 to 85.36.
  c.Fill(RoundRect(2, 2 + lip, w - 4.0f, h - 4 - lip, radius), Shade(t.dark, 0.9f));
  c.Fill(RoundRect(2, 2, w - 4.0f, h - 4 - lip, radius), Linear({0, 2}, {0, h - lip}, Shade(t.base, 1.12f), t.base));
  // The highlight is inset from the face and covers 38% of the height above the lip; being
  // translucent, it lets the tone's gradient show through.
  c.Fill(RoundRect(8, 6, w - 16.0f, (h - lip) * 0.38f, radius * 0.7f), WithAlpha(C("white"), 0.28f));
  c.Outline(2.2f, 0.55f, 0.9f);
  return c;
}

std::array<int, 4> Border(int v) { return {v, v, v, v}; }

void Buttons(Registry& r) {
  const char* colours[] = {"Green", "Red", "Blue", "Gray", "Gold", "Purple", "BlueGray", "Orange", "Sky", "White"};
  // Every button goes through here, which gives it the common path prefix and a central pivot. A
  // border of 0 is passed for the pictures that have no fixed margins.
  auto add = [&](const std::string& name, const Canvas& c, int border) {
    r.Add("ui/buttons/" + name, "interface", c, {0.5f, 0.5f}, Border(border));
  };
  for (const char* col : colours) {
    // The border has to exceed the 2 pixel margin plus the corner radius at the top (2 + 26 = 28,
    // below 34), yet twice the border must stay below the height: 68 of 96 leaves 28 rows to
    // stretch. The small size follows the same rule with 26 and 72.
    add(std::string("RectangleLarge_") + col, ButtonBody(160, 96, 26, ToneOf(col)), 34);
    add(std::string("RectangleSmall_") + col, ButtonBody(120, 72, 20, ToneOf(col)), 26);
  }
  add("RectangleLarge_Social", ButtonBody(160, 96, 26, ToneOf("Social")), 34);
  add("RectangleSmall_Social", ButtonBody(120, 72, 20, ToneOf("Social")), 26);
  {
    Canvas c = ButtonBody(160, 96, 26, ToneOf("Green"));
    // The triangle is centred on the face, not on the canvas: its middle is at y 44, while the
    // face runs from 2 to about 85 above the lip.
    c.Fill(Polygon({{64, 26}, {100, 44}, {64, 62}}), C("white"));
    add("RectangleLarge_Play", c, 34);
  }
  // "Default" and "Blue" resolve to the same tone, so these two pictures are equal and differ only
  // in name. "Visit" is purple.
  for (const char* col : {"Default", "Blue", "Green", "Visit"}) add(std::string("StraightSmall_") + col, ButtonBody(120, 64, 8, ToneOf(col)), 14);
  // Draws a round body and lets the glyph paint on it. ButtonBody has already drawn its outline by
  // then, so the glyph lies on top of it.
  auto round = [&](Tone t, const IconDraw& glyph) {
    Canvas c = ButtonBody(112, 112, 56, t);
    // A null glyph is allowed and leaves the body empty, as Round_Empty and Toggle_Round need.
    if (glyph) {
      // Glyph coordinates are written for a square of 128 units; the scale 112 / 128 = 0.875 fits
      // them to this canvas, so 64 lands on 56, the centre.
      const Pen p{c, 112 / 128.0f};
      glyph(p);
    }
    return c;
  };
  // Kept apart from the round helper because the square close button below draws the same cross on
  // a body with smaller corners.
  auto cross = [](const Pen& p) {
    p.Stroke({{44, 40}, {84, 80}}, 14, C("white"));
    p.Stroke({{84, 40}, {44, 80}}, 14, C("white"));
  };
  add("Misc_CloseRound", round(ToneOf("Red"), cross), 0);
  {
    Canvas c = ButtonBody(112, 112, 22, ToneOf("Red"));
    const Pen p{c, 112 / 128.0f};
    cross(p);
    add("Misc_CloseSquare", c, 0);
  }
  add("Round_Empty", round(ToneOf("White"), nullptr), 0);
  add("Round_Selected", round(ToneOf("Green"), [](const Pen& p) { p.Stroke({{40, 60}, {58, 78}, {90, 42}}, 14, C("white")); }), 0);
  add("Misc_Info", round(ToneOf("Blue"), [](const Pen& p) {
        p.Circle(64, 36, 8, C("white"));
        p.Stroke({{64, 56}, {64, 86}}, 13, C("white"));
      }), 0);
  add("Misc_Discard", round(ToneOf("Red"), [](const Pen& p) {
        p.Box(42, 44, 44, 48, 6, C("white"));
        p.Box(36, 34, 56, 8, 3, C("white"));
        p.Box(56, 26, 16, 8, 3, C("white"));
      }), 0);
  // The clock gets a pen shrunk to 0.7 of the usual scale, so its centre is given in larger units:
  // 91 * 0.7 is about 64, the middle of the 128-unit square.
  add("Misc_DailyQuest", round(ToneOf("Orange"), [](const Pen& p) { ClockIcon(Pen{p.c, p.s * 0.7f}, 91, 84, 40); }), 0);
  add("Misc_OngoingQuest", round(ToneOf("Blue"), [](const Pen& p) {
        p.Box(40, 30, 48, 60, 6, C("white"));
        // Three text lines at y 44, 58 and 72, inside the white sheet that spans 30 to 90. They
        // take the dark blue so that they show on the white.
        for (int i = 0; i < 3; ++i) p.Stroke({{48, 44.0f + i * 14}, {80, 44.0f + i * 14}}, 4, C("uiBlueDark"));
      }), 0);
  add("Misc_GoTo", round(ToneOf("Green"), [](const Pen& p) { p.Poly({{44, 40}, {84, 60}, {44, 80}}, C("white")); }), 0);
  // Built by a lambda called on the spot, because this picture is a flat translucent shape without
  // the lip, gloss and outline that ButtonBody would add.
  add("Misc_BlackTransparent", [] {
        Canvas c(96, 96);
        c.Fill(RoundRect(0, 0, 96, 96, 24), WithAlpha(C("uiBlack"), 0.55f));
        return c;
      }(), 30);
  // At 64 pixels high a border of 30 leaves just 4 rows to stretch, so a larger border would soon
  // make the two sides meet.
  add("Misc_Toggle", ButtonBody(128, 64, 32, ToneOf("Gray")), 30);
  add("Toggle_Round", round(ToneOf("Sky"), nullptr), 0);
  {
    Canvas sel = ButtonBody(112, 128, 24, ToneOf("White"));
    Canvas desel = ButtonBody(112, 128, 24, ToneOf("BlueGray"));
    add("Tab_Side_Selected", sel, 30);
    add("Tab_Side_Deselected", desel, 30);
  }
  // The glyph number selects the drawing: 0 a funnel, 1 three bars, 2 a ring with an arrowhead.
  // Any other number leaves the body empty.
  auto viewOption = [&](const std::string& name, Tone t, int glyph) {
    Canvas c = ButtonBody(96, 96, 22, t);
    const Pen p{c, 96 / 128.0f};
    if (glyph == 0) p.Poly({{32, 34}, {96, 34}, {72, 64}, {72, 94}, {56, 86}, {56, 64}}, C("white"));
    // The bars get shorter downwards: widths 60, 44 and 28 at y 34, 54 and 74, all starting at x
    // 34.
    if (glyph == 1) for (int i = 0; i < 3; ++i) p.Box(34, 34.0f + i * 20, 60.0f - i * 16, 10, 4, C("white"));
    if (glyph == 2) {
      p.Ring(64, 62, 24, 9, C("white"));
      p.Poly({{78, 26}, {96, 40}, {74, 48}}, C("white"));
    }
    add("ViewOptions_" + name, c, 26);
  };
  // Filter and Sort come in three states that differ in body tone alone, white, blue and orange;
  // Reset has one state.
  viewOption("Filter", ToneOf("White"), 0);
  viewOption("Filter_Selected", ToneOf("Blue"), 0);
  viewOption("Filter_Changed", ToneOf("Orange"), 0);
  viewOption("Sort", ToneOf("White"), 1);
  viewOption("Sort_Selected", ToneOf("Blue"), 1);
  viewOption("Sort_Changed", ToneOf("Orange"), 1);
  viewOption("Reset", ToneOf("White"), 2);
}

// Layers a window from the outside in: a dark rim, the frame in the tone's colour, then the cream
// panel. The rim ends at y 190 and the frame at 184, so 6 rows of rim show as a lower edge.
Canvas Window(const std::string& shape, Tone t) {
  const int size = 192;
  Canvas c(size, size);
  // "Square" is still slightly rounded. Any shape other than "Rounded" and "Fancy" gets this
  // radius of 18.
  const float radius = shape == "Rounded" ? 44 : shape == "Fancy" ? 36 : 18;
  // White is recognised by its red and green values, not by name. For it both the rim and the
  // frame switch to the panel border colour, so the window keeps a visible frame round its pale
  // panel.
  const bool white = t.base.r > 0.95f && t.base.g > 0.95f;
  const Rgba frame = white ? C("panelBorder") : t.base;
  c.Fill(RoundRect(4, 8, size - 8.0f, size - 10.0f, radius), Shade(white ? C("panelBorder") : t.dark, 0.85f));
  c.Fill(RoundRect(4, 4, size - 8.0f, size - 12.0f, radius), Linear({0, 4}, {0, size - 8.0f}, Shade(frame, 1.1f), frame));
  c.Fill(RoundRect(16, 16, size - 32.0f, size - 36.0f, radius * 0.65f), Linear({0, 16}, {0, size - 20.0f}, C("panel"), C("panelShade")));
  if (shape == "Fancy") {
    // The gold line runs 4 pixels inside the panel's edge, which spans x 16 to 176 and y 16 to
    // 172. The final true closes the loop.
    c.Line({{20, 20}, {size - 20.0f, 20}, {size - 20.0f, size - 24.0f}, {20, size - 24.0f}}, 2.5f, WithAlpha(C("gold"), 0.9f), true);
    // The stars sit over the line's corners, about 22 to 26 pixels from the edges. That is well
    // within the border of 60 set in Windows, so stretching does not distort them.
    for (Vec2 p : {Vec2{22, 22}, Vec2{size - 22.0f, 22}, Vec2{22, size - 26.0f}, Vec2{size - 22.0f, size - 26.0f}})
      c.Fill(Star(p, 10, 4, 4), C("gold"));
  }
  c.Outline(2.2f, 0.5f, 0.9f);
  return c;
}

void Windows(Registry& r) {
  const char* names[] = {"Rounded_White", "Rounded_Blue", "Rounded_Purple", "Rounded_Red", "Rounded_Orange",
                         "Rounded_Gold", "Square_White", "Square_Gray", "Square_Blue", "Square_Orange",
                         "Fancy_Orange", "Square_Purple", "Square_Red", "Square_Gold", "Fancy_Blue",
                         "Fancy_Purple", "Fancy_Gold", "Square_LevelUp", "Rounded_Event"};
  for (const std::string name : names) {
    // The name is split at the first underscore: "Square_LevelUp" gives shape "Square" and colour
    // "LevelUp". A name without an underscore would give the whole name for both parts.
    const std::string shape = name.substr(0, name.find('_')), colour = name.substr(name.find('_') + 1);
    // "LevelUp" and "Event" are not in ToneOf's table and would come out blue, so they are mapped
    // to sky and purple here.
    Tone t = colour == "LevelUp" ? ToneOf("Sky") : colour == "Event" ? ToneOf("Purple") : ToneOf(colour);
    r.Add("ui/windows/" + name, "interface", Window(shape, t), {0.5f, 0.5f}, Border(60));
  }
}

// Draws an item frame from a vertical gradient. The rim colour is derived from the bottom colour,
// so a new frame needs only two colours; its shape lies 4 pixels lower than the body and shows as
// the lower edge.
Canvas Frame(Rgba top, Rgba bottom, bool curved, bool locked) {
  Canvas c(160, 200);
  const Rgba rim = Shade(bottom, 0.72f);
  c.Fill(RoundRect(4, 8, 152, 188, 22), Shade(rim, 0.85f));
  if (curved) {
    Contour body;
    for (int i = 0; i <= 24; ++i) {
      const float t = i / 24.0f;
      // Half a sine wave makes the arched top: y is 30 at both ends and 30 - 26 = 4 in the middle.
      body.push_back({4 + 152 * t, 30 - std::sin(t * 3.14159f) * 26});
    }
    // The lower part starts at y 20, above the arch's ends at 30, so the two contours overlap and
    // leave no gap. Both go into one path and get one gradient.
    Contour rest = RoundRect(4, 20, 152, 172, 22);
    c.Fill(Path{Oriented(body), rest}, Linear({0, 4}, {0, 192}, top, bottom));
  } else {
    c.Fill(RoundRect(4, 4, 152, 188, 22), Linear({0, 4}, {0, 192}, top, bottom));
  }
  c.Fill(RoundRect(12, 12, 136, 50, 16), WithAlpha(C("white"), 0.22f));
  if (locked) {
    // Eight faint slanted stripes, 26 pixels apart. The first starts left of the canvas at x -20
    // and the last ends to the right of it at 222, so they reach across the whole width.
    for (int i = 0; i < 8; ++i) c.Line({{-20.0f + i * 26, 200}, {40.0f + i * 26, 0}}, 7, WithAlpha(C("white"), 0.1f));
  }
  c.Outline(2.2f, 0.5f, 0.9f);
  return c;
}

void Frames(Registry& r) {
  // One row per picture: the name's ending, two palette names and two independent switches.
  // Locked_Curved sets both switches.
  struct F {
    const char* name;
    const char* top;
    const char* bottom;
    bool curved, locked;
  };
  const F frames[] = {
      {"Currency_Cash", "cash", "cashDark", false, false},           {"Currency_Gold", "goldLight", "gold", false, false},
      {"Currency_DiamondChest", "diamond", "uiPurple", false, false}, {"Currency_GoldChest", "gold", "goldDark", false, false},
      {"Currency_SilverChest", "silver", "silverDark", false, false}, {"Currency_WoodenChest", "woodLight", "wood", false, false},
      {"Currency_Generic", "uiSky", "uiBlue", false, false},          {"Rarity_Rare", "goldLight", "uiGold", true, false},
      {"Rarity_Legendary", "uiPurple", "uiPurpleDark", true, false},  {"Surface_Grass", "grassLight", "grassDark", false, false},
      {"Surface_Beach", "beach", "beachWet", false, false},           {"Surface_Water", "waterShallow", "waterDeep", false, false},
      {"Surface_Sand", "sand", "sandDark", false, false},             {"Surface_Rock", "rockLight", "rockDark", false, false},
      {"Surface_Mud", "mudWet", "mudDark", false, false},             {"Surface_Snow", "snow", "snowShade", false, false},
      {"Surface_Any", "uiSky", "uiBlue", false, false},               {"Locked_Square", "uiGray", "uiGrayDark", false, true},
      {"Locked_Curved", "uiGray", "uiGrayDark", true, true},          {"InfoPanel_Green", "uiGreen", "uiGreenDark", false, false},
      {"InfoPanel_Gold", "uiGold", "uiGoldDark", false, false},       {"InfoPanel_Purple", "uiPurple", "uiPurpleDark", false, false},
  };
  // The border of 40 takes in the 22 pixel corners as well as the arch of the curved frames, which
  // ends at y 30.
  for (const F& f : frames) r.Add(std::string("ui/frames/") + f.name, "interface", Frame(C(f.top), C(f.bottom), f.curved, f.locked), {0.5f, 0.5f}, Border(40));
}

void ProgressBars(Registry& r) {
  const char* names[] = {"Default_Green", "Default_Blue", "Default_Orange", "Inset_Green", "Inset_Blue",
                         "Inset_Orange", "DailyProgress_Start", "DailyProgress_Center", "DailyProgress_End",
                         "Building_Green", "Building_Blue", "Building_Red", "Inset_Red", "Default_Yellow", "Inset_Yellow"};
  for (const std::string name : names) {
    const std::string kind = name.substr(0, name.find('_')), colour = name.substr(name.find('_') + 1);
    // For the daily bar the second half of the name is a position, not a colour. ToneOf("Start")
    // would fall back to blue, so orange is set here.
    const Tone t = kind == "DailyProgress" ? ToneOf("Orange") : ToneOf(colour);
    const int w = 96, h = kind == "Building" ? 32 : 40;
    // Background and fill share one size, so the fill can lie exactly over the background; its
    // inset of 3 pixels leaves the background's edge visible around it.
    Canvas bg(w, h), fill(w, h);
    const float rad = h / 2.0f;
    const bool inset = kind == "Inset";
    if (kind == "DailyProgress") {
      // Segments that join into one long bar: rounded only at the outer ends.
      const float l = colour == "Start" ? rad : 2, rr = colour == "End" ? rad : 2;
      auto seg = [&](Canvas& c, float inset2, const Shader& s) {
        Contour k = RoundRect(inset2, inset2, w - 2 * inset2, h - 2 * inset2, std::max(l, rr) - inset2);
        (void)k;
        c.Fill(RoundRect(inset2, inset2, w - 2 * inset2, h - 2 * inset2, std::min(l, rr) < 4 ? 4 : rad - inset2), s);
      };
      seg(bg, 0, Solid(Shade(C("uiBlueGrayDark"), 0.8f)));
      seg(bg, 3, Linear({0, 0}, {0, static_cast<float>(h)}, Shade(C("uiBlueGrayDark"), 0.6f), C("uiBlueGray")));
      seg(fill, 3, Linear({0, 0}, {0, static_cast<float>(h)}, Shade(t.base, 1.2f), t.dark));
    } else {
      bg.Fill(RoundRect(0, 0, w, h, rad), Shade(inset ? C("uiBlueGrayDark") : C("ink"), inset ? 0.7f : 1.0f));
      // The trough runs from dark at the top to light at the bottom, which makes it look sunken.
      // The fill below runs the other way and looks raised.
      bg.Fill(RoundRect(3, 3, w - 6.0f, h - 6.0f, rad - 3), Linear({0, 3}, {0, h - 3.0f}, Shade(C("uiBlueGrayDark"), 0.55f), C("uiBlueGray")));
      fill.Fill(RoundRect(3, 3, w - 6.0f, h - 6.0f, rad - 3), Linear({0, 3}, {0, h - 3.0f}, Shade(t.base, 1.2f), t.dark));
      fill.Fill(RoundRect(9, 6, w - 18.0f, (h - 6) * 0.3f, 4), WithAlpha(C("white"), 0.4f));
    }
    // Twice this border equals the full height (20 + 20 = 40, or 16 + 16 = 32), so no rows are
    // left to stretch. Only the width has a free middle, 56 or 64 columns.
    const int border = h / 2;
    r.Add("ui/progress_bars/" + name + "_background", "interface", bg, {0.5f, 0.5f}, Border(border));
    r.Add("ui/progress_bars/" + name + "_fill", "interface", fill, {0.5f, 0.5f}, Border(border));
  }
}

void Misc(Registry& r) {
  // Badges.
  {
    Canvas c(48, 48);
    c.Fill(Ellipse({24, 24}, 20, 20), Radial({18, 16}, 26, Shade(C("uiRed"), 1.25f), C("uiRedDark")));
    c.Outline(2, 0.5f, 0.9f);
    r.Add("ui/badges/dot", "interface", c, {0.5f, 0.5f});
  }
  {
    // The radius of 22 is half the shape's height of 44, giving round ends. They finish at x 24,
    // which matches the first border value.
    Canvas c(80, 48);
    c.Fill(RoundRect(2, 2, 76, 44, 22), Linear({0, 2}, {0, 46}, Shade(C("uiRed"), 1.2f), C("uiRedDark")));
    c.Outline(2, 0.5f, 0.9f);
    r.Add("ui/badges/text", "interface", c, {0.5f, 0.5f}, {24, 22, 24, 22});
  }
  {
    Canvas c(96, 96);
    c.Fill(Star({48, 48}, 44, 34, 14), Radial({38, 36}, 50, C("goldLight"), C("uiGoldDark")));
    c.Outline(2, 0.5f, 0.9f);
    r.Add("ui/badges/new", "interface", c, {0.5f, 0.5f});
  }
  {
    Canvas c(128, 64);
    // The notches cut 12 pixels into each end, so a border of 30 there keeps them whole while the
    // middle stretches.
    c.Fill(Polygon({{0, 8}, {128, 8}, {116, 32}, {128, 56}, {0, 56}, {12, 32}}), Linear({0, 8}, {0, 56}, Shade(C("uiRed"), 1.2f), C("uiRedDark")));
    c.Outline(2, 0.5f, 0.9f);
    r.Add("ui/badges/ribbon", "interface", c, {0.5f, 0.5f}, {30, 0, 30, 0});
  }
  // Panels and bars.
  auto panel = [&](const std::string& name, Rgba a, Rgba b, float radius, float alpha) {
    Canvas c(96, 96);
    c.Fill(RoundRect(0, 0, 96, 96, radius), Linear({0, 0}, {0, 96}, WithAlpha(a, alpha), WithAlpha(b, alpha)));
    // The border follows the radius: 20 gives 24 and 14 gives 18. These panels fill their canvas
    // to the edge, so no margin has to be added.
    r.Add("ui/panels/" + name, "interface", c, {0.5f, 0.5f}, Border(static_cast<int>(radius) + 4));
  };
  panel("white", C("white"), C("uiWhiteDark"), 20, 1);
  panel("cream", C("panel"), C("panelShade"), 20, 1);
  panel("dark", C("uiBlack"), C("uiBlack"), 20, 0.6f);
  panel("inset", C("panelShade"), Shade(C("panelShade"), 0.92f), 14, 1);
  {
    Canvas c(128, 56);
    c.Fill(RoundRect(2, 4, 124, 48, 24), WithAlpha(C("uiBlack"), 0.5f));
    // Both layers are translucent, so the lower one darkens the bar where they overlap and shows
    // alone only in the 2 rows beneath it.
    c.Fill(RoundRect(2, 2, 124, 48, 24), Linear({0, 2}, {0, 50}, WithAlpha(C("uiBlueGrayDark"), 0.9f), WithAlpha(C("uiBlack"), 0.85f)));
    r.Add("ui/hud/currency_bar", "interface", c, {0.5f, 0.5f}, {28, 26, 28, 26});
  }
  {
    Canvas c = ButtonBody(112, 112, 56, ToneOf("White"));
    r.Add("ui/hud/button", "interface", c, {0.5f, 0.5f});
  }
  {
    Canvas c(128, 96);
    c.Fill(RoundRect(2, 2, 124, 72, 18), C("panel"));
    // The tail starts at y 72 while the body ends at 74; the overlap of 2 rows joins them without
    // a seam.
    c.Fill(Polygon({{52, 72}, {76, 72}, {64, 92}}), C("panel"));
    c.Outline(2.2f, 0.5f, 0.9f);
    r.Add("ui/tooltip", "interface", c, {0.5f, 0}, {30, 30, 30, 30});
    // A speech balloon in two pictures, so that its tail keeps its shape however wide the body is
    // stretched: the tail repeats the body's bottom rows above it, and its pivot is the row where the
    // body's picture ends (its 16th row from the top).
    Canvas body(128, 78);
    body.Fill(RoundRect(2, 2, 124, 72, 18), C("panel"));
    body.Outline(2.2f, 0.5f, 0.9f);
    r.Add("ui/balloon", "interface", body, {0.5f, 0}, {30, 30, 30, 30});
    Canvas tail(128, 112);
    tail.Fill(RoundRect(2, 2, 124, 72, 18), C("panel"));
    tail.Fill(Polygon({{46, 72}, {82, 72}, {64, 106}}), C("panel"));
    tail.Outline(2.2f, 0.5f, 0.9f);
    // The cut is made after the outline, so the edges where the body is cut get no line of their
    // own. It starts at y 62, and 16 rows further is 78, the height of the body's picture; 34 of
    // the 50 rows lie below that point, hence the pivot.
    r.Add("ui/balloon_tail", "interface", tail.Cropped(36, 62, 56, 50), {0.5f, 34.0f / 50.0f});
  }
  {
    Canvas c(16, 16);
    c.Fill(Polygon({{0, 0}, {16, 0}, {16, 16}, {0, 16}}), WithAlpha(C("uiBlack"), 0.6f));
    r.Add("ui/modal_background", "interface", c, {0.5f, 0.5f}, Border(4));
  }
  // Decorations of building pictures.
  {
    const int s = 512;
    Canvas c(s, s);
    for (int i = 0; i < 16; ++i) {
      // Sixteen steps of 0.3927 make a full turn of 2 pi. Each ray takes 0.2 of its step, so rays
      // and gaps are nearly equally wide.
      const float a0 = i * 0.3927f, a1 = a0 + 0.2f;
      c.Fill(Polygon({{256, 256}, {256 + std::cos(a0) * 256, 256 + std::sin(a0) * 256}, {256 + std::cos(a1) * 256, 256 + std::sin(a1) * 256}}),
             Radial({256, 256}, 256, WithAlpha(C("goldLight"), 0.8f), WithAlpha(C("goldLight"), 0)));
    }
    r.Add("ui/building_image/rays", "interface", c, {0.5f, 0.5f});
  }
  {
    Canvas c(256, 96);
    // The ellipse leaves 28 pixels free at the sides and 22 above and below, which gives the blur
    // of 10 room to fade before the canvas ends.
    Mask m(256, 96);
    m.Fill(Path{Ellipse({128, 48}, 100, 26)});
    c.Paint(m.Blurred(10), WithAlpha(C("shadow"), 0.45f));
    r.Add("ui/building_image/shadow", "interface", c, {0.5f, 0.5f});
  }
}

// The wheel of fortune: a white disc that each partition fills radially and tints in its currency's
// colour, the golden rim, its lamps, the hub and the pointer at the top.
void WheelOfFortune(Registry& r) {
  {
    Canvas c(512, 512);
    c.Fill(Ellipse({256, 256}, 250, 250, 256), C("white"));
    r.Add("ui/wheel_of_fortune/disc", "interface", c, {0.5f, 0.5f});
  }
  {
    Canvas c(512, 512);
    std::vector<Vec2> circle;
    // The last point is not a repeat of the first, because the stroke is closed by its final
    // argument. At radius 240 and width 28 the rim covers 226 to 254 and so hides the disc's edge
    // at 250.
    for (int i = 0; i < 256; ++i) {
      const float a = i * 6.2831853f / 256;
      circle.push_back({256 + std::cos(a) * 240, 256 + std::sin(a) * 240});
    }
    c.Fill(Stroke(circle, 28, true), Radial({200, 180}, 320, Shade(C("uiGold"), 1.2f), C("uiGoldDark")));
    c.Outline(2.5f, 0.5f, 0.9f);
    r.Add("ui/wheel_of_fortune/rim", "interface", c, {0.5f, 0.5f});
  }
  {
    Canvas c(40, 40);
    c.Fill(Ellipse({20, 20}, 14, 14), Radial({16, 15}, 18, C("white"), C("goldLight")));
    c.Outline(1.5f, 0.5f, 0.8f);
    r.Add("ui/wheel_of_fortune/lamp", "interface", c, {0.5f, 0.5f});
  }
  {
    Canvas c(128, 128);
    c.Fill(Ellipse({64, 64}, 54, 54), Radial({50, 46}, 70, Shade(C("uiGold"), 1.3f), C("uiGoldDark")));
    c.Fill(Ellipse({64, 64}, 30, 30), Radial({56, 54}, 36, C("goldLight"), C("uiGold")));
    c.Outline(2.5f, 0.5f, 0.9f);
    r.Add("ui/wheel_of_fortune/hub", "interface", c, {0.5f, 0.5f});
  }
  {
    Canvas c(96, 128);
    c.Fill(Polygon({{8, 10}, {88, 10}, {48, 122}}), Linear({0, 10}, {0, 122}, Shade(C("uiRed"), 1.2f), C("uiRedDark")));
    // The hinge is centred at y 24, and the pivot below is 1 - 24 / 128 = 0.8125. Move one and the
    // other has to follow, or the pointer swings off its hinge.
    c.Fill(Ellipse({48, 24}, 16, 16), Radial({44, 20}, 18, C("goldLight"), C("uiGold")));
    c.Outline(2.5f, 0.5f, 0.9f);
    // Pivot at the hinge near the top, so the pointer swings about it.
    r.Add("ui/wheel_of_fortune/arrow", "interface", c, {0.5f, 0.8125f});
  }
}

}  // namespace

// The groups only add pictures and do not read each other's, so their order here decides nothing
// but the order of registration.
void MakeInterface(Registry& r) {
  Buttons(r);
  Windows(r);
  Frames(r);
  ProgressBars(r);
  Misc(r);
  WheelOfFortune(r);
}

}  // namespace art
