/*
 * Builds a dialog over a dimmed screen, with a title, a message and a row of buttons, and reports
 * the index of the pressed button at most once. Create lays it out and wires the buttons to Press,
 * which takes the handler out, destroys the dialog and then answers. Dismiss takes the dialog down
 * without an answer.
 */
#include "sdk/consent/consent_dialog.h"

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
constexpr float kPanelWidth = 760;
constexpr float kButtonWidth = 320;
constexpr float kButtonGap = 24;
}  // namespace

ConsentDialog* ConsentDialog::Create(const std::string& name, Content content, Answer answer) {
  using overlay::Placed;
  engine::RectTransform* root = overlay::CreateScreen(name, {0, 0, 0, 0.6f});
  auto* view = root->gameObject()->AddComponent<ConsentDialog>();
  view->_content = std::move(content);
  view->_answer = std::move(answer);
  // The parameter has been moved from, so everything below reads the view's own content.
  const Content& shown = view->_content;

  engine::RectTransform* panel = Placed("Panel", root, {0.5f, 0.5f}, {kPanelWidth, 440});
  overlay::Picture(panel, "ui/panels/white");
  // Narrow enough to stay clear of the close button in the corner.
  engine::RectTransform* title = Placed("Title", panel, {0.5f, 1}, {kPanelWidth - 220, 72}, {0, -64});
  overlay::Label(title, 40, kInk)->SetText(shown.title);
  engine::RectTransform* message = Placed("Message", panel, {0.5f, 0.5f}, {kPanelWidth - 80, 190}, {0, 30});
  engine::Text* messageText = overlay::Label(message, 28, kSoftInk, false);
  messageText->SetResizeTextMinSize(16);
  messageText->SetText(shown.message);

  const auto count = static_cast<float>(shown.buttons.size());
  const float rowWidth = count * kButtonWidth + (count - 1) * kButtonGap;
  for (std::size_t i = 0; i < shown.buttons.size(); ++i) {
    // Centres the row on the panel. Two buttons make 2 * 320 + 24 = 664 wide, with centres at -332
    // + 160 = -172 and at 172.
    const float x = -rowWidth / 2 + kButtonWidth / 2 + static_cast<float>(i) * (kButtonWidth + kButtonGap);
    // The last button gets the green picture, so callers put the preferred choice last.
    const bool chosen = i + 1 == shown.buttons.size();
    engine::RectTransform* rect = Placed("Button " + std::to_string(i), panel, {0.5f, 0}, {kButtonWidth, 90}, {x, 80});
    engine::Button* button =
        overlay::PictureButton(rect, chosen ? "ui/buttons/RectangleLarge_Green" : "ui/buttons/RectangleLarge_BlueGray");
    overlay::Label(overlay::Stretched("Label", rect, 14), 32, engine::Color::White())->SetText(shown.buttons[i]);
    // The index is captured by value, as the loop variable is gone when the click comes.
    button->onClick.Add([view, index = static_cast<int>(i)] { view->Press(index); });
  }
  // Without this the player has neither corner button nor back action and must press a button of
  // the row.
  if (shown.closable) {
    engine::RectTransform* close = Placed("Close", panel, {1, 1}, {72, 72}, {-52, -52});
    overlay::PictureButton(close, "ui/buttons/Misc_CloseRound")->onClick.Add([view] { view->Close(); });
    overlay::OnBack(root, [view] { view->Close(); });
  }
  return view;
}

void ConsentDialog::Press(int button) {
  // The link button runs its action and leaves the dialog open for an answer. The second test
  // keeps a linkButton equal to Closed from catching a close.
  if (button == _content.linkButton && button != Closed) {
    if (_content.onLink) _content.onLink();
    return;
  }
  Answer answer = std::move(_answer);
  // A moved-from std::function has no specified state, so it is cleared by hand for the next press
  // to find it empty.
  _answer = nullptr;
  if (!answer) return;  // answered already
  engine::Destroy(gameObject());
  // Called through the local copy, which does not depend on the dialog just destroyed.
  answer(button);
}

void ConsentDialog::Dismiss() {
  // Cleared first, so a press that still arrives finds no handler and reports nothing.
  _answer = nullptr;
  engine::Destroy(gameObject());
}

}  // namespace sdk
