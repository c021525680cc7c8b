/*
 * Builds the popup's whole object tree in code and hands the pieces that change at run time to
 * PhotoModePopup as its Parts. Two stretched roots hold the controls of the two main states, while
 * the close button and the flash hang directly under the popup's root. Button clicks are wired
 * straight to the popup's handlers. The template at the end ties this builder to the type name
 * that the photo mode request carries.
 */
#include "src/popups/photo_mode_popup/photo_mode_popup_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "src/foundations/tweener/tweener.h"
#include "src/foundations/tweener/ui_tweener_tracks.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/popups/photo_mode_popup/photo_mode_popup.h"
#include "src/popups/photo_mode_popup/photo_mode_popup_request.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;

// Icon buttons pass no text, hence the nullopt where the share button passes its localization key.
LumoButton* IconButton(RectTransform* rect, ButtonStyleType style) {
  LumoButtonLook look;
  look.style = style;
  look.uninteractableStyle = ButtonStyleType::None;
  return BuildLumoButton(*rect, look, std::nullopt);
}

Popup* BuildPhotoModePopup(RectTransform& parent) {
  const LayoutNumbers layout = LayoutNumbers::Load(PhotoModePopupLayoutPath);
  const Vector2 shutterSize = layout.Size("controls", "shutterSize", {150, 150});
  const float shutterMargin = layout.Number("controls", "shutterMargin", 48);
  const Vector2 closeSize = layout.Size("controls", "closeSize", {96, 96});
  const float closeMargin = layout.Number("controls", "closeMargin", 24);
  const float previewScale = layout.Number("controls", "previewScale", 0.62f);
  const float previewFrame = layout.Number("controls", "previewFrame", 12);
  const Vector2 shareSize = layout.Size("controls", "shareSize", {300, 100});
  const Vector2 discardSize = layout.Size("controls", "discardSize", {100, 100});
  const float buttonsGap = layout.Number("controls", "buttonsGap", 28);
  const float flashSeconds = layout.Number("controls", "flashSeconds", 0.15f);

  RectTransform* root = Stretched("PhotoModePopup", &parent);
  // The component exists before its parts do: the click handlers below need the pointer, and
  // SetParts follows once the tree is complete.
  auto* popup = root->gameObject()->AddComponent<PhotoModePopup>();
  PhotoModePopup::Parts parts;

  // The shutter, while no picture is taken.
  RectTransform* take = Stretched("Take Screenshot", root);
  // Anchored to the middle of the right edge. With a size of 150 and a margin of 48 the centre
  // lies 48 + 75 = 123 to the left, which leaves the margin free beside the button.
  RectTransform* shutterRect = Placed("Shutter", take, {1, 0.5f}, shutterSize, {-shutterMargin - shutterSize.x / 2, 0});
  LumoButton* shutter = IconButton(shutterRect, ButtonStyleType::Round_Empty);
  Picture(Stretched("Icon", shutterRect, {24, 24, 24, 24}), "hud_buttons/PhotoMode")->SetRaycastTarget(false);
  shutter->onClick.Add([popup] { popup->OnTakeScreenshotClicked(); });
  parts.takeScreenshotRoot = take->gameObject();

  // The preview in a white frame, with share and discard under it.
  RectTransform* share = Stretched("Share Screenshot", root);
  RectTransform* dim = Stretched("Dim", share);
  Picture(dim, "ui/modal_background")->SetColor({0, 0, 0, 0.55f});
  const Vector2 previewSize{1280 * previewScale, 720 * previewScale};
  // Lifts the frame by half the height of the button row and its gap, so that frame and row are
  // centred together. With the numbers above that is 50 + 14 = 64, and rowY becomes 64 - 223.2 -
  // 12 - 28 - 50 = -249.2: the block then reaches from 299.2 down to -299.2.
  const float frameY = shareSize.y * 0.5f + buttonsGap * 0.5f;
  RectTransform* frame = Placed("Frame", share, {0.5f, 0.5f}, {previewSize.x + 2 * previewFrame, previewSize.y + 2 * previewFrame},
                                {0, frameY});
  Picture(frame, "ui/modal_background")->SetColor({1, 1, 1, 1});
  RectTransform* previewRect = Placed("Preview", frame, {0.5f, 0.5f}, previewSize);
  parts.screenshotImage = previewRect->gameObject()->AddComponent<engine::RawImage>();
  parts.screenshotImage->SetRaycastTarget(false);
  const float rowY = frameY - previewSize.y * 0.5f - previewFrame - buttonsGap - shareSize.y * 0.5f;
  // Share and discard are centred as a pair: with widths of 300 and 100 and a gap of 28, share
  // sits at -64 and covers -214 to 86, discard sits at 164 and covers 114 to 214.
  RectTransform* shareRect = Placed("Share", share, {0.5f, 0.5f}, shareSize, {-(discardSize.x + buttonsGap) * 0.5f, rowY});
  LumoButton* shareButton = BuildLumoButton(*shareRect, LumoButtonLook{}, Localization::Key("photo_mode.share"));
  shareButton->onClick.Add([popup] { popup->OnShareClicked(); });
  RectTransform* discardRect = Placed("Discard", share, {0.5f, 0.5f}, discardSize,
                                      {(shareSize.x + buttonsGap) * 0.5f, rowY});
  LumoButton* discard = IconButton(discardRect, ButtonStyleType::Misc_Discard);
  discard->onClick.Add([popup] { popup->OnDiscardScreenshotClicked(); });
  parts.shareScreenshotRoot = share->gameObject();

  // Closing ends photo mode.
  RectTransform* closeRect = Placed("Close", root, {1, 1}, closeSize, {-closeMargin - closeSize.x / 2, -closeMargin - closeSize.y / 2});
  LumoButton* close = IconButton(closeRect, ButtonStyleType::Misc_CloseRound);
  close->onClick.Add([popup] { popup->ClosePopupRequest(); });
  // What the shared picture must not show.
  parts.disableBeforeSharing = {dim->gameObject(), frame->gameObject(), shareRect->gameObject(),
                                discardRect->gameObject(), closeRect->gameObject()};

  // The flash: white over everything, in and back out.
  RectTransform* flashRect = Stretched("Flash", root);
  engine::Image* flash = Picture(flashRect, "ui/modal_background");
  flash->SetColor({1, 1, 1, 0});
  // The overlay covers the whole popup even while its alpha is 0, so it must let taps through to
  // the buttons.
  flash->SetRaycastTarget(false);
  auto* tweener = flashRect->gameObject()->AddComponent<Tweener>();
  auto* alpha = flashRect->gameObject()->AddComponent<ImageAlphaTweenerTrack>();
  alpha->SetComponent(flash);
  alpha->SetFrom(0.0f);
  alpha->SetTo(1.0f);
  // The time of one direction. The popup plays the track forwards and then in reverse, so 0.15
  // gives a flash of about 0.3 seconds.
  alpha->SetDuration(flashSeconds);
  alpha->SetCurve(engine::AnimationCurve::Linear(0, 0, 1, 1));
  tweener->AddTrack(alpha);
  parts.flashTweener = tweener;

  popup->SetParts(std::move(parts));
  return popup;
}

}  // namespace

// The style is not used. The name comes from the same constant that PhotoModePopupRequest gives
// its base class, so request and template cannot drift apart.
PopupManagerView::PopupTemplate PhotoModePopupTemplate(std::shared_ptr<const PopupStyle> /*style*/) {
  return {std::string(PhotoModePopupRequest::PopupTypeName), [](RectTransform& parent) { return BuildPhotoModePopup(parent); }};
}

}  // namespace isle::popup_builders
