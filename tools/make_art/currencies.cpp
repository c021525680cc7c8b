// Currency pictures for every CurrencyType: the default icon (128 px), the special icon for
// rewards (256 px) and an 8-frame flip-book (a coin turns, anything else catches a sweep of light).
#include <algorithm>
#include <cmath>

#include "tools/make_art/art.h"
#include "tools/make_art/icon_kit.h"

namespace art {

namespace {

// Turns a table of currency types and drawing functions into registered pictures. Each row's
// drawing function is run again for every picture size, so shapes are redrawn rather than
// stretched, while a flip-book derives its frames from one finished render. MakeCurrencies drives
// it all: it registers the chest parts, then walks the table and adds two icons and a frame sheet
// per row, plus a sheet of packs for the types sold that way. The row's type string becomes part
// of every key, so renaming a type renames its pictures.
constexpr int kPackCount = 6;

// The draw function is called at several sizes, so it must place everything through the pen's
// units (a grid of 128) and never assume a pixel size.
struct Currency {
  std::string type;
  IconDraw draw;
  bool spins;  // flat coins turn in the flip-book
};

// The lambda copies the face name and the emblem, so the result stays valid after the arguments
// are gone. The colour name is looked up when the icon is drawn.
IconDraw Coin(const std::string& face, const std::function<void(const Pen&)>& emblem) {
  return [=](const Pen& p) { CoinIcon(p, C(face), emblem); };
}

// An empty hours string gives the plain crane; any other text goes on a badge in the lower right.
IconDraw CraneWith(Rgba colour, const std::string& hours) {
  return [=](const Pen& p) {
    CraneIcon(p, colour);
    if (!hours.empty()) {
      // The darker box sits 2 units right and 3 down from the blue one, so only a strip along the
      // right and bottom shows as an edge.
      p.Box(58, 80, 62, 38, 14, Shade(C("uiBlueDark"), 0.7f));
      p.Box(56, 77, 62, 38, 14, p.Vertical(77, 115, C("uiBlue"), C("uiBlueDark")));
      p.Digits(hours, 87, 96, 17, C("white"), 4.2f);
    }
  };
}

[[maybe_unused]] IconDraw Trophy(Rgba colour) {
  return [=](const Pen& p) {
    p.Box(40, 100, 48, 14, 4, C("woodDark"));
    p.Box(56, 76, 16, 26, 3, Shade(colour, 0.8f));
    p.Stroke({{30, 32}, {18, 40}, {26, 60}, {44, 62}}, 7, Shade(colour, 0.75f));
    p.Stroke({{98, 32}, {110, 40}, {102, 60}, {84, 62}}, 7, Shade(colour, 0.75f));
    p.Poly({{28, 20}, {100, 20}, {94, 60}, {64, 82}, {34, 60}}, p.Lit(64, 44, 40, colour));
    StarIcon(p, C("white"), 64, 44, 14);
  };
}

std::vector<Currency> Currencies() {
  // Canvas calls take pixels, so the pen's P and L convert the centre and the radii first; the
  // pen's own methods take units directly.
  auto star = [](const Pen& p) { p.c.Fill(Star(p.P(64, 66), p.L(24), p.L(11), 5), Shade(C("gold"), 0.78f)); };
  // The two circles overlap slightly at the middle (41 to 65 and 63 to 87), and the triangle
  // closes the heart down to its tip at y 88.
  auto heart = [](const Pen& p) {
    p.Circle(53, 58, 12, C("white"));
    p.Circle(75, 58, 12, C("white"));
    p.Poly({{42, 63}, {86, 63}, {64, 88}}, C("white"));
  };
  auto shell = [](const Pen& p) {
    p.Poly({{64, 86}, {40, 52}, {52, 42}, {64, 40}, {76, 42}, {88, 52}}, WithAlpha(C("white"), 0.9f));
    // Five ribs fan out from the hinge at (64, 84), with their tops at x 44, 54, 64, 74 and 84.
    for (int i = -2; i <= 2; ++i) p.Stroke({{64, 84}, {64.0f + i * 10, 46}}, 2.5f, C("tokenDark"));
  };
  auto question = [](const Pen& p) { p.Digits("?", 64, 66, 44, C("white"), 8); };
  auto points = [](const Pen& p) { p.c.Fill(Star(p.P(64, 66), p.L(26), p.L(12), 5), C("white")); };
  return {
      {"Unknown", Coin("uiGray", question), true},
      {"Cash", [](const Pen& p) { BillsIcon(p, C("cash")); }, false},
      {"Gold", Coin("gold", star), true},
      {"XP", [](const Pen& p) { StarIcon(p, C("xp")); }, false},
      {"SilverKey", [](const Pen& p) { KeyIcon(p, C("silver")); }, false},
      {"GoldKey", [](const Pen& p) { KeyIcon(p, C("gold")); }, false},
      {"Token", Coin("token", heart), true},
      {"Crane", CraneWith(C("crane"), ""), false},
      {"LeaderboardEventIsland_Crane", CraneWith(C("uiPurple"), ""), false},
      {"LeaderboardEventIsland_Cash", [](const Pen& p) { BillsIcon(p, C("uiPurple")); }, false},
      {"LeaderboardEventIsland_Points", Coin("points", points), true},
      {"LevelUp",
       [](const Pen& p) {
         StarIcon(p, C("uiBlue"), 64, 66, 54);
         p.Poly({{64, 34}, {88, 62}, {74, 62}, {74, 88}, {54, 88}, {54, 62}, {40, 62}}, p.Vertical(34, 88, C("leafLight"), C("uiGreenDark")));
       },
       false},
      {"WoodenTreasureChest", [](const Pen& p) { ChestIcon(p, C("wood"), C("metalDark")); }, false},
      {"SilverTreasureChest", [](const Pen& p) { ChestIcon(p, C("uiBlueGray"), C("silver")); }, false},
      {"GoldTreasureChest", [](const Pen& p) { ChestIcon(p, C("roofRed"), C("gold")); }, false},
      {"DiamondTreasureChest", [](const Pen& p) { ChestIcon(p, C("uiPurple"), C("diamond")); }, false},
      {"DiamondKey", [](const Pen& p) { KeyIcon(p, C("diamond"), true); }, false},
      {"WeeklyChallengeEventScore",
       [](const Pen& p) {
         p.Poly({{40, 10}, {60, 10}, {70, 56}, {50, 56}}, C("uiRed"));
         p.Poly({{88, 10}, {68, 10}, {58, 56}, {78, 56}}, C("uiBlue"));
         // Drawn after the ribbons so that it covers their lower ends. The star repeats the 64, 80
         // given to the coin, so move both together.
         CoinIcon(p, C("gold"), [](const Pen& q) { q.c.Fill(Star(q.P(64, 80), q.L(16), q.L(7), 5), Shade(C("gold"), 0.75f)); }, 64, 80, 32);
       },
       false},
      {"LevelPercentage",
       [](const Pen& p) {
         p.Circle(66, 67, 48, Shade(C("xp"), 0.55f));
         p.Circle(64, 64, 48, p.Lit(64, 64, 48, C("uiWhiteDark")));
         // A pie slice: the centre, then 33 points along the arc. It starts at the top (-1.5708)
         // and, as y grows downwards, runs clockwise for 4.2 radians, about two thirds of the
         // circle.
         Contour pie{p.P(64, 64)};
         for (int i = 0; i <= 32; ++i) {
           const float a = -1.5708f + 4.2f * i / 32;
           pie.push_back(p.P(64 + std::cos(a) * 44, 64 + std::sin(a) * 44));
         }
         p.c.Fill(Oriented(pie), p.Lit(64, 64, 44, C("xp")));
         // Covers the middle of the slice, leaving a ring with room for the percent sign.
         p.Circle(64, 64, 24, C("white"));
         p.Digits("%", 64, 64, 22, C("xpDark"), 5);
       },
       false},
      {"Crane12h", CraneWith(C("crane"), "12h"), false},
      {"Crane18h", CraneWith(C("crane"), "18h"), false},
      {"Crane24h", CraneWith(C("crane"), "24h"), false},
      {"Crane48h", CraneWith(C("crane"), "48h"), false},
      {"Crane72h", CraneWith(C("crane"), "72h"), false},
      {"EventIsland_Crane", CraneWith(C("roofTeal"), ""), false},
      {"EventIsland_Currency1", Coin("token", shell), true},
  };
}

// Narrows a picture about its vertical centre line to the fraction k of its width, keeping the
// canvas size. It works backwards, asking for each output pixel which source position lands there.
Canvas SquashX(const Canvas& in, float k) {
  Canvas out(in.width(), in.height());
  const float cx = in.width() / 2.0f;
  for (int y = 0; y < in.height(); ++y) {
    for (int x = 0; x < in.width(); ++x) {
      // The half pixels make the mapping run between pixel centres. With width 128 and k 0.5, x =
      // 32 gives 64 - 63 - 0.5 = 0.5, an even mix of source pixels 0 and 1. The floor of 0.06
      // avoids dividing by zero and leaves an edge-on coin as a thin sliver.
      const float sx = cx + (x + 0.5f - cx) / std::max(0.06f, k) - 0.5f;
      // Floor, not a plain cast: a cast would round -0.5 up to 0 and make the fraction f negative.
      const int ix = static_cast<int>(std::floor(sx));
      const float f = sx - ix;
      // Column -1 is let through so that the left edge can blend with emptiness; skipped pixels
      // stay transparent.
      if (ix < -1 || ix >= in.width()) continue;
      const Rgba a = ix >= 0 ? in.px(ix, y) : Rgba{}, b = ix + 1 < in.width() ? in.px(ix + 1, y) : Rgba{};
      // Pixels are premultiplied, so mixing with an empty neighbour fades the edge without tinting
      // it.
      out.px(x, y) = {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
    }
  }
  return out;
}

// Renders the icon once and derives every frame from it. The light sweep divides by n - 1, so
// flipFrames must be at least 2.
std::vector<Canvas> FlipBook(const Currency& c) {
  const int px = P().iconPx, n = P().flipFrames;
  const Canvas base = RenderIcon(c.draw, px);
  std::vector<Canvas> frames;
  for (int i = 0; i < n; ++i) {
    if (c.spins) {
      // Half a turn over n frames: with 8, k is 1 at frame 0, about 0.71 at frame 2 and nearly 0
      // at frame 4. A frame 8 would equal frame 0, so the loop closes without a jump.
      const float k = std::fabs(std::cos(3.14159f * i / n));
      Canvas f = SquashX(base, k);
      // The edge shows as the coin turns away.
      f.FillAtop(Path{RoundRect(0, 0, static_cast<float>(px), static_cast<float>(px), 0)}, Solid(WithAlpha(C("ink"), 0.25f * (1 - k))));
      frames.push_back(f);
    } else {
      Canvas f(px, px);
      // Negative is up: at 128 px the icon rises by at most 3.84, rounded to 4, halfway through
      // the loop.
      const float bounce = -std::sin(3.14159f * i / n) * px * 0.03f;
      f.Draw(base, 0, static_cast<int>(std::round(bounce)));
      // The slanted band starts left of the icon and ends right of it. At 128 px its top left
      // corner goes from -76.8 to 204.8, so the first and last frames show no light and the loop
      // restarts unnoticed.
      const float x = -px * 0.6f + (px * 2.2f) * i / (n - 1);
      f.FillAtop(Path{Polygon({{x, 0}, {x + px * 0.22f, 0}, {x - px * 0.3f, static_cast<float>(px)}, {x - px * 0.52f, static_cast<float>(px)}})},
                 Solid(WithAlpha(C("white"), 0.55f)));
      frames.push_back(f);
    }
  }
  return frames;
}

// A shop pack: a pile of the currency's icons that grows with the pack's position (1, 3, 6, 10,
// 15 and 21 pieces in rows from the back), the larger ones on a warm glow.
Canvas Pack(const Currency& c, int position) {
  const int px = P().largeIconPx;
  // Position counts from 0, so position 2 has 3 rows and 3 + 2 + 1 = 6 pieces.
  const int rows = position + 1;
  // Pieces as large as the front row allows within the frame.
  const float piece = px * std::min(0.62f, 0.94f / (0.58f * position + 1));
  // The front row spans piece * (0.58 * position + 1), which is set to 94% of the frame. Position
  // 5 gives 0.94 / 3.9, about 0.24 of the frame; position 0 would give 0.94 and is held to 0.62.
  const Canvas icon = RenderIcon(c.draw, static_cast<int>(std::round(piece)));
  Canvas out(px, px);
  // The glow goes down before the pieces, so they cover it.
  if (position >= 3) {
    out.Fill(Ellipse({px * 0.5f, px * 0.55f}, px * 0.48f, px * 0.44f),
             Radial({px * 0.5f, px * 0.55f}, px * 0.48f, WithAlpha(C("gold"), 0.45f), WithAlpha(C("gold"), 0)));
  }
  // The front row holds the most pieces; each row behind it one fewer and a little higher.
  const float rowStep = piece * 0.32f, colStep = piece * 0.58f;
  // Top edge of the front row, placed so that its pieces end at 95% of the height.
  const float bottom = px * 0.95f - piece;
  // Row 0 is the front. Counting down draws the single rear piece first, letting nearer rows
  // overlap it.
  for (int row = rows - 1; row >= 0; --row) {
    const int count = rows - row;
    const float y = bottom - row * rowStep;
    for (int i = 0; i < count; ++i) {
      // Centres the row: three pieces sit at -1, 0 and 1 steps, two at -0.5 and 0.5. Subtracting
      // half a piece turns the centre into the left edge that Draw expects.
      const float x = px * 0.5f + (i - (count - 1) / 2.0f) * colStep - piece / 2;
      // Every second piece, counted from the right, is raised 2 pixels so the row looks less
      // regular.
      out.Draw(icon, static_cast<int>(std::round(x)), static_cast<int>(std::round(y - (count - 1 - i) % 2 * 2)));
    }
  }
  return out;
}

// The currencies the shop sells in packs.
bool SoldInPacks(const std::string& type) { return type == "Cash" || type == "Gold"; }

// The chest of the opening show: its body, lid, hollow and light, drawn large for the close-up.
void MakeTreasureChestParts(Registry& r) {
  // These colour pairs repeat those of the chest rows in Currencies; change both together to keep
  // the icon and the opening show alike.
  const std::pair<const char*, std::pair<const char*, const char*>> chests[] = {
      {"Wooden", {"wood", "metalDark"}}, {"Silver", {"uiBlueGray", "silver"}},
      {"Gold", {"roofRed", "gold"}},     {"Diamond", {"uiPurple", "diamond"}}};
  const int px = P().largeIconPx;
  for (const auto& [type, colours] : chests) {
    const Rgba wood = C(colours.first), band = C(colours.second);
    const std::string key = std::string("treasure_chests/") + type;
    r.Add(key + "_body", "currencies", RenderIcon([=](const Pen& p) { ChestBodyIcon(p, wood, band); }, px), {0.5f, 0.5f});
    r.Add(key + "_lid", "currencies", RenderIcon([=](const Pen& p) { ChestLidIcon(p, wood, band); }, px), {0.5f, 0.5f});
    r.Add(key + "_inside", "currencies", RenderIcon([=](const Pen& p) { ChestInsideIcon(p, wood); }, px), {0.5f, 0.5f});
  }
  Canvas light(px, px);
  // One light serves all four chests. It is drawn straight onto its canvas, so the pen's scale
  // from 128 units to px is given by hand.
  ChestLightIcon(Pen{light, px / 128.0f});
  r.Add("treasure_chests/light", "currencies", light, {0.5f, 0.5f});
}

}  // namespace

void MakeCurrencies(Registry& r) {
  MakeTreasureChestParts(r);
  for (const Currency& c : Currencies()) {
    r.Add("currencies/" + c.type + "_default", "currencies", RenderIcon(c.draw, P().iconPx), {0.5f, 0.5f});
    r.Add("currencies/" + c.type + "_special", "currencies", RenderIcon(c.draw, P().largeIconPx), {0.5f, 0.5f});
    std::vector<std::string> keys;
    // Key i names frame i of FlipBook; both take their count from flipFrames and must stay equal
    // in number and order.
    for (int i = 0; i < P().flipFrames; ++i) keys.push_back("currencies/" + c.type + "_frames_" + std::to_string(i));
    r.AddSheet("currencies/" + c.type + "_frames.png", "currencies", keys, FlipBook(c), P().flipFrames, {0.5f, 0.5f});
    if (SoldInPacks(c.type)) {
      std::vector<std::string> packKeys;
      std::vector<Canvas> packs;
      // The index is also the pack's position, so six packs run from 1 piece to 21.
      for (int i = 0; i < kPackCount; ++i) {
        packKeys.push_back("currencies/" + c.type + "_pack_" + std::to_string(i));
        packs.push_back(Pack(c, i));
      }
      r.AddSheet("currencies/" + c.type + "_packs.png", "currencies", packKeys, packs, 3, {0.5f, 0.5f});
    }
  }
}

}  // namespace art
