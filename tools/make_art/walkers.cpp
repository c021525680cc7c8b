// The island's walkers: citizens, cars and boats (and the chase's police car and robbers), each seen heading to the lower right ("_se") and
// to the upper right ("_ne"); the game mirrors them for the two left-hand headings. And the balloon
// a walker may carry, with its exclamation mark.
#include <cmath>
#include <string>

#include "tools/make_art/art.h"

namespace art {

namespace {

constexpr int kW = 200, kH = 180;
const Vec2 kOrigin{100, 130};

Vec2 Pivot() { return {kOrigin.x / kW, (kH - kOrigin.y) / kH}; }

Canvas NewCell(Iso& iso) {
  iso.origin = kOrigin;
  return Canvas(kW, kH);
}

void Shadow(Canvas& c, Vec2 centre, float rx, float ry) {
  Mask m(c.width(), c.height());
  m.Fill(Path{Ellipse(centre + Vec2{4, 2}, rx, ry)});
  c.Paint(m.Blurred(P().shadowBlur * 0.6f), WithAlpha(C("shadow"), P().shadowOpacity));
}

// u0..u1 along the car's length when alongU, else v0..v1; the front is where it heads.
void Car(Canvas& c, const Iso& iso, Rgba body, bool headingSE) {
  const float L = 0.21f, W = 0.11f;
  float u0, u1, v0, v1;
  if (headingSE) {
    u0 = -L, u1 = L, v0 = -W, v1 = W;
  } else {
    u0 = -W, u1 = W, v0 = -L, v1 = L;
  }
  Shadow(c, iso(0, 0), 46, 20);
  // Wheels peek out under the body on the two visible sides.
  const Rgba tyre = C("uiBlack");
  const float inset = 0.06f;
  if (headingSE) {
    c.Fill(Ellipse(iso(u0 + inset, v1, 2), 6, 5), tyre);
    c.Fill(Ellipse(iso(u1 - inset, v1, 2), 6, 5), tyre);
    c.Fill(Ellipse(iso(u1, v1 - inset, 2), 5, 5), tyre);
  } else {
    c.Fill(Ellipse(iso(u1, v0 + inset, 2), 6, 5), tyre);
    c.Fill(Ellipse(iso(u1, v1 - inset, 2), 6, 5), tyre);
    c.Fill(Ellipse(iso(u1 - inset, v1, 2), 5, 5), tyre);
  }
  Box(c, iso, u0, u1, v0, v1, 3, 10, body);
  // The cabin sits back from the bonnet.
  float cu0 = u0, cu1 = u1, cv0 = v0, cv1 = v1;
  if (headingSE) {
    cu0 = u0 + 0.05f, cu1 = u1 - 0.11f;
  } else {
    cv0 = v0 + 0.11f, cv1 = v1 - 0.05f;
  }
  Box(c, iso, cu0, cu1, cv0 + 0.01f, cv1 - 0.01f, 10, 17, Shade(body, 1.08f));
  const Rgba glass = C("glass");
  Quad(c, OnLeft(iso, cv1 - 0.01f, cu0 + 0.02f, cu1 - 0.02f, 11, 16), Lit(glass, Face::Left), false);
  Quad(c, OnRight(iso, cu1, cv0 + 0.03f, cv1 - 0.03f, 11, 16), Lit(glass, Face::Right), false);
  // Lights: headlamps on the front face when it shows, tail lamps otherwise.
  const Rgba lamp = headingSE ? C("goldLight") : C("uiRed");
  if (headingSE) {
    c.Fill(Ellipse(iso(u1, v0 + 0.025f, 7), 2.6f, 2.2f), lamp);
    c.Fill(Ellipse(iso(u1, v1 - 0.025f, 7), 2.6f, 2.2f), lamp);
  } else {
    c.Fill(Ellipse(iso(u0 + 0.025f, v1, 7), 2.6f, 2.2f), lamp);
    c.Fill(Ellipse(iso(u1 - 0.025f, v1, 7), 2.6f, 2.2f), lamp);
  }
  c.Line({iso(cu0, cv0 + 0.01f, 17), iso(cu1, cv0 + 0.01f, 17)}, 1.4f, WithAlpha(C("white"), 0.5f));
}

void Citizen(Canvas& c, const Iso& iso, Rgba shirt, bool headingSE) {
  const Vec2 feet = iso(0, 0);
  Shadow(c, feet, 14, 6);
  const float side = headingSE ? 1.0f : -1.0f;
  const Rgba trousers = C("uiBlueGrayDark");
  c.Line({feet + Vec2{-4, -2}, feet + Vec2{-4, -16}}, 5, trousers);
  c.Line({feet + Vec2{4, 0}, feet + Vec2{4, -16}}, 5, Shade(trousers, 0.85f));
  c.Fill(RoundRect(feet.x - 9, feet.y - 36, 18, 22, 7),
         Linear(feet + Vec2{-9, -36}, feet + Vec2{9, -14}, Shade(shirt, 1.12f), Shade(shirt, 0.8f)));
  c.Line({feet + Vec2{-9, -32}, feet + Vec2{-11, -20}}, 4.5f, Shade(shirt, 0.9f));
  c.Line({feet + Vec2{9, -32}, feet + Vec2{11, -20}}, 4.5f, Shade(shirt, 0.8f));
  const Vec2 head = feet + Vec2{side * 1.0f, -45};
  const Rgba skin = C("wallPeach");
  const Rgba hair = C("woodDark");
  c.Fill(Ellipse(head, 9, 9.5f), Radial(head + Vec2{-3, -4}, 12, Shade(skin, 1.08f), Shade(skin, 0.86f)));
  if (headingSE) {
    // The face shows; the hair sits on top and at the back.
    c.Fill(Ellipse(head + Vec2{-2, -5}, 8.5f, 5), hair);
    c.Fill(Ellipse(head + Vec2{4, 0}, 1.4f, 1.6f), C("ink"));
    c.Fill(Ellipse(head + Vec2{0, 0}, 1.4f, 1.6f), C("ink"));
  } else {
    c.Fill(Ellipse(head + Vec2{-1, -2}, 9, 8), hair);
  }
}

// The chase's police car: a white car with blue doors and a light bar on its roof.
void PoliceCar(Canvas& c, const Iso& iso, bool headingSE) {
  Car(c, iso, C("wallWhite"), headingSE);
  const float L = 0.21f, W = 0.11f;
  // A blue stripe along the visible sides.
  if (headingSE) {
    Quad(c, OnLeft(iso, W, -L + 0.02f, L - 0.02f, 4, 8), Lit(C("uiBlue"), Face::Left), false);
    Quad(c, OnRight(iso, L, -W + 0.02f, W - 0.02f, 4, 8), Lit(C("uiBlue"), Face::Right), false);
  } else {
    Quad(c, OnLeft(iso, L, -W + 0.02f, W - 0.02f, 4, 8), Lit(C("uiBlue"), Face::Left), false);
    Quad(c, OnRight(iso, W, -L + 0.02f, L - 0.02f, 4, 8), Lit(C("uiBlue"), Face::Right), false);
  }
  // The light bar: red and blue lamps side by side on the cabin's roof.
  const Vec2 roof = headingSE ? iso(-0.03f, 0, 17) : iso(0, 0.03f, 17);
  c.Fill(RoundRect(roof.x - 12, roof.y - 7, 24, 7, 3), C("metalDark"));
  c.Fill(RoundRect(roof.x - 11, roof.y - 9, 10, 7, 3), Radial(roof + Vec2{-6, -7}, 8, C("white"), C("uiRed")));
  c.Fill(RoundRect(roof.x + 1, roof.y - 9, 10, 7, 3), Radial(roof + Vec2{6, -7}, 8, C("white"), C("uiBlue")));
}

// A robber: a citizen in a striped jumper with a black eye mask and a cap.
void Robber(Canvas& c, const Iso& iso, Rgba stripes, bool headingSE) {
  Citizen(c, iso, C("uiBlack"), headingSE);
  const Vec2 feet = iso(0, 0);
  for (int i = 0; i < 3; ++i) {
    const float y = feet.y - 32 + static_cast<float>(i) * 6.5f;
    c.Line({feet + Vec2{-8.5f, y - feet.y}, feet + Vec2{8.5f, y - feet.y}}, 2.4f, stripes);
  }
  const float side = headingSE ? 1.0f : -1.0f;
  const Vec2 head = feet + Vec2{side * 1.0f, -45};
  c.Fill(Ellipse(head + Vec2{-1, -6}, 9.5f, 5), C("uiBlack"));
  // The cap's peak points the way the robber looks.
  c.Fill(RoundRect(side > 0 ? head.x - 2 : head.x - 12, head.y - 8, 14, 3, 1.5f), C("uiBlack"));
  if (headingSE) {
    c.Fill(RoundRect(head.x - 7, head.y - 2.5f, 15, 4.5f, 2), C("uiBlack"));
    c.Fill(Ellipse(head + Vec2{4, 0}, 1.5f, 1.5f), C("white"));
    c.Fill(Ellipse(head + Vec2{0, 0}, 1.5f, 1.5f), C("white"));
  }
}

void Sailboat(Canvas& c, const Iso& iso, bool headingSE) {
  const float L = 0.26f, W = 0.09f;
  // The hull as a pointed shape on the water line, with a freeboard.
  auto at = [&](float along, float across, float h) {
    return headingSE ? iso(along, across, h) : iso(across, -along, h);
  };
  Shadow(c, iso(0, 0), 50, 18);
  const Contour deck = Oriented(Polygon({at(L, 0, 6), at(L * 0.4f, W, 6), at(-L, W * 0.85f, 6),
                                         at(-L, -W * 0.85f, 6), at(L * 0.4f, -W, 6)}));
  const Contour hull = Oriented(Polygon({at(L, 0, 6), at(L * 0.4f, W, 6), at(-L, W * 0.85f, 6), at(-L, W * 0.75f, -1),
                                         at(L * 0.3f, W * 0.85f, -1), at(L * 0.95f, 0, 0)}));
  c.Fill(hull, Lit(C("wallWhite"), Face::Left));
  c.Line({at(-L, W * 0.8f, 2), at(L * 0.35f, W * 0.92f, 2), at(L * 0.97f, 0, 3)}, 2.2f, C("uiBlue"));
  c.Fill(deck, Lit(C("woodLight"), Face::Top));
  const Vec2 mastFoot = at(0.02f, 0, 6);
  const Vec2 mastTop = mastFoot + Vec2{0, -62};
  const Vec2 boomEnd = at(-L * 0.85f, 0, 10);
  c.Fill(Oriented(Polygon({mastTop + Vec2{0, 4}, mastFoot + Vec2{0, -6}, boomEnd})),
         Linear(mastTop, boomEnd, C("white"), C("snowShade")));
  c.Fill(Oriented(Polygon({mastTop + Vec2{0, 10}, mastFoot + Vec2{0, -8}, at(L * 0.85f, 0, 8)})),
         Linear(mastTop, mastFoot, Shade(C("white"), 0.98f), C("snowShade")));
  c.Line({mastFoot, mastTop}, 2.4f, C("woodDark"));
  c.Fill(Polygon({mastTop, mastTop + Vec2{12, 3}, mastTop + Vec2{0, 6}}), C("uiRed"));
}

Canvas Balloon() {
  Canvas c(112, 128);
  const Vec2 centre{56, 52};
  Contour bubble = Ellipse(centre, 42, 42);
  c.Fill(Oriented(Polygon({centre + Vec2{-12, 34}, centre + Vec2{12, 34}, centre + Vec2{0, 60}})), C("panelShade"));
  c.Fill(bubble, Radial(centre + Vec2{-14, -16}, 60, C("white"), C("panelShade")));
  c.Fill(Ellipse(centre + Vec2{-18, -22}, 10, 6), WithAlpha(C("white"), 0.8f));
  c.DropShadow(P().shadowOffset.x * 0.3f, P().shadowOffset.y * 0.6f, P().shadowBlur * 0.6f,
               WithAlpha(C("shadow"), P().shadowOpacity));
  Finish(c);
  return c;
}

Canvas ExclamationMark() {
  Canvas c(64, 96);
  const Rgba red = C("uiRed");
  c.Fill(Oriented(Polygon({{20, 8}, {44, 8}, {38, 62}, {26, 62}})),
         Linear({20, 8}, {44, 62}, Shade(red, 1.15f), C("uiRedDark")));
  c.Fill(Ellipse({32, 78}, 9, 9), Radial({29, 75}, 12, Shade(red, 1.15f), C("uiRedDark")));
  Finish(c);
  return c;
}

}  // namespace

void MakeWalkers(Registry& r) {
  struct Kind {
    std::string key;
    enum { Citizen, Car, Boat, PoliceCar, Robber } shape;
    std::string colour;
  };
  const Kind kinds[] = {
      {"walkerCitizenBlue", Kind::Citizen, "uiBlue"}, {"walkerCitizenRed", Kind::Citizen, "uiRed"},
      {"walkerCitizenGreen", Kind::Citizen, "uiGreen"}, {"walkerCarRed", Kind::Car, "roofRed"},
      {"walkerCarYellow", Kind::Car, "uiGold"},       {"walkerCarBlue", Kind::Car, "roofBlue"},
      {"walkerBoatSail", Kind::Boat, "white"},         {"walkerPoliceCar", Kind::PoliceCar, "wallWhite"},
      {"walkerRobberStriped", Kind::Robber, "white"},  {"walkerRobberMasked", Kind::Robber, "uiGray"},
  };
  for (const Kind& kind : kinds) {
    for (const bool se : {true, false}) {
      Iso iso;
      Canvas c = NewCell(iso);
      switch (kind.shape) {
        case Kind::Citizen: Citizen(c, iso, C(kind.colour), se); break;
        case Kind::Car: Car(c, iso, C(kind.colour), se); break;
        case Kind::Boat: Sailboat(c, iso, se); break;
        case Kind::PoliceCar: PoliceCar(c, iso, se); break;
        case Kind::Robber: Robber(c, iso, C(kind.colour), se); break;
      }
      Finish(c);
      r.Add("walkers/" + kind.key + (se ? "_se" : "_ne"), "walkers", c, Pivot());
    }
  }
  // The balloon's pivot is the tip of its tail, which sits on the walker's head.
  r.Add("walkers/balloon", "walkers", Balloon(), {0.5f, 16.0f / 128});
  r.Add("walkers/ExclamationMark", "walkers", ExclamationMark(), {0.5f, 0.5f});
}

}  // namespace art
