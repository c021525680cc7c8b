/*
 * Builds a rating page over the game and reports its outcome at most once. Create lays out the
 * panel and wires the buttons to the component; choosing a star stores the number and recolors the
 * row. Submit and Close both end in Finish, which destroys the page's object and then calls the
 * callback.
 */
#include "sdk/native/store_page_screen.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/overlay/sdk_overlay.h"

namespace sdk {

namespace {
constexpr engine::Color kInk{0.13f, 0.15f, 0.2f, 1};
constexpr engine::Color kSoftInk{0.3f, 0.33f, 0.4f, 1};
constexpr engine::Color kStarOff{0.78f, 0.8f, 0.84f, 1};
constexpr engine::Color kStarOn{0.98f, 0.72f, 0.1f, 1};
constexpr float kPanelWidth = 760;
constexpr float kPanelHeight = 480;
constexpr int kStars = 5;
constexpr float kStarSize = 84;
constexpr float kStarGap = 16;
}  // namespace

StorePageScreen* StorePageScreen::Create(const std::string& applicationId, const std::string& pageUrl,
                                         Closed closed) {
  using overlay::Placed;
  engine::RectTransform* root = overlay::CreateScreen("Store Page", {0, 0, 0, 0.6f});
  auto* view = root->gameObject()->AddComponent<StorePageScreen>();
  view->_closed = std::move(closed);

  engine::RectTransform* panel = Placed("Panel", root, {0.5f, 0.5f}, {kPanelWidth, kPanelHeight});
  overlay::Picture(panel, "ui/panels/white");
  overlay::Picture(Placed("Icon", panel, {0, 1}, {128, 128}, {112, -112}), "ui_sprites/GameIcon");
  // Clear of the icon on the left and of the close button in the corner.
  engine::Text* name = overlay::Label(Placed("Name", panel, {0, 1}, {420, 60}, {420, -86}), 34, kInk);
  name->SetResizeTextMinSize(16);
  name->SetAlignment(engine::TextAnchor::MiddleLeft);
  name->SetText(applicationId);
  engine::Text* address = overlay::Label(Placed("Address", panel, {0, 1}, {420, 44}, {420, -138}), 22, kSoftInk, false);
  address->SetAlignment(engine::TextAnchor::MiddleLeft);
  address->SetResizeTextMinSize(12);
  address->SetText(pageUrl);

  overlay::Label(Placed("Question", panel, {0.5f, 0.5f}, {kPanelWidth - 80, 50}, {0, 30}), 30, kInk)
      ->SetText("Rate this game");
  // Five stars of 84 and four gaps of 16 make 484.
  const float rowWidth = kStars * kStarSize + (kStars - 1) * kStarGap;
  for (int i = 0; i < kStars; ++i) {
    // Centers the row on the panel: the first star sits at -242+42=-200 and each next one 100
    // further, up to 200.
    const float x = -rowWidth / 2 + kStarSize / 2 + static_cast<float>(i) * (kStarSize + kStarGap);
    engine::RectTransform* rect = Placed("Star " + std::to_string(i + 1), panel, {0.5f, 0.5f}, {kStarSize, kStarSize},
                                         {x, -50});
    engine::Button* star = overlay::PictureButton(rect, "ui/panels/white");
    engine::Text* glyph = overlay::Label(overlay::Stretched("Glyph", rect), 72, kStarOff, false);
    glyph->SetText("\u2605");
    // The number is captured by value because i changes with the loop.
    star->onClick.Add([view, stars = i + 1] { view->ChooseStars(stars); });
    view->_starButtons.push_back(star);
    // Index i holds star i+1; ChooseStars relies on this order.
    view->_starLabels.push_back(glyph);
  }
  engine::RectTransform* submit = Placed("Submit", panel, {0.5f, 0}, {320, 90}, {0, 80});
  view->_submit = overlay::PictureButton(submit, "ui/buttons/RectangleLarge_Green");
  overlay::Label(overlay::Stretched("Label", submit, 14), 32, engine::Color::White())->SetText("Submit");
  view->_submit->onClick.Add([view] { view->Submit(); });

  engine::RectTransform* close = Placed("Close", panel, {1, 1}, {72, 72}, {-52, -52});
  overlay::PictureButton(close, "ui/buttons/Misc_CloseRound")->onClick.Add([view] { view->Close(); });
  return view;
}

void StorePageScreen::ChooseStars(int stars) {
  // A number out of range leaves the earlier choice standing.
  if (stars < 1 || stars > kStars) return;
  _stars = stars;
  // Recolors the whole row, so going from 5 stars down to 3 turns the last two off again.
  for (int i = 0; i < static_cast<int>(_starLabels.size()); ++i) _starLabels[i]->SetColor(i < stars ? kStarOn : kStarOff);
}

void StorePageScreen::Submit() {
  // Zero stars means no choice yet, and passing it on would report the page as closed.
  if (_stars > 0) Finish(_stars);
}

void StorePageScreen::Close() { Finish(0); }

void StorePageScreen::Finish(int stars) {
  // Only the first outcome counts: a Close after a Submit, or a second press, does nothing.
  if (_finished) return;
  _finished = true;
  // Moved to a local before Destroy, so the call below does not depend on the component still
  // being there. With _finished already set, a callback that led back here would return at once.
  Closed closed = std::move(_closed);
  engine::Destroy(gameObject());
  if (closed) closed(stars);
}

}  // namespace sdk
