#include "sdk/purchasing/store_purchase_sheet.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/overlay/sdk_overlay.h"
#include "sdk/purchasing/purchasing_sdk.h"

namespace sdk {

namespace {
constexpr engine::Color kInk{0.13f, 0.15f, 0.2f, 1};
constexpr engine::Color kSoftInk{0.35f, 0.38f, 0.45f, 1};
}  // namespace

StorePurchaseSheet* StorePurchaseSheet::Create(LocalPurchasingSdk& store, std::uint64_t sheet,
                                               const StoreProductInfo& product) {
  using overlay::Placed;
  engine::RectTransform* root = overlay::CreateScreen("Store Purchase Sheet", {0, 0, 0, 0.55f});
  auto* view = root->gameObject()->AddComponent<StorePurchaseSheet>();
  view->_store = &store;
  view->_sheet = sheet;
  view->_title = product.LocalizedTitle.empty() ? product.Id : product.LocalizedTitle;
  view->_price = product.LocalizedPriceString;

  // A sheet risen from the bottom edge, as the phone's store shows it.
  engine::RectTransform* panel = Placed("Sheet", root, {0.5f, 0}, {780, 300}, {0, 150});
  overlay::Picture(panel, "ui/panels/white");

  engine::RectTransform* icon = Placed("Store", panel, {0, 1}, {96, 96}, {84, -84});
  overlay::Picture(icon, "icons/shop")->SetPreserveAspect(true);
  engine::RectTransform* title = Placed("Title", panel, {0.5f, 1}, {460, 52}, {10, -62});
  overlay::Label(title, 36, kInk)->SetAlignment(engine::TextAnchor::MiddleLeft);
  title->gameObject()->GetComponent<engine::Text>()->SetText(view->_title);
  engine::RectTransform* description = Placed("Description", panel, {0.5f, 1}, {460, 40}, {10, -110});
  engine::Text* descriptionText = overlay::Label(description, 26, kSoftInk, false);
  descriptionText->SetAlignment(engine::TextAnchor::MiddleLeft);
  descriptionText->SetText(product.LocalizedDescription);

  engine::RectTransform* buy = Placed("Buy", panel, {0.5f, 0}, {360, 96}, {0, 74});
  engine::Button* buyButton = overlay::PictureButton(buy, "ui/buttons/RectangleLarge_Green");
  overlay::Label(overlay::Stretched("Price", buy, 14), 40, engine::Color::White())->SetText(view->_price);
  buyButton->onClick.Add([view] { view->OnBuyClicked(); });

  engine::RectTransform* cancel = Placed("Cancel", panel, {1, 1}, {72, 72}, {-52, -52});
  overlay::PictureButton(cancel, "ui/buttons/Misc_CloseRound")->onClick.Add([view] { view->OnCancelClicked(); });
  overlay::OnBack(root, [view] { view->OnCancelClicked(); });
  return view;
}

void StorePurchaseSheet::Answer(bool buy) {
  // The store closes the sheet; it goes at the end of the frame.
  if (LocalPurchasingSdk* store = _store) store->OnSheetAnswered(_sheet, buy);
}

void StorePurchaseSheet::OnDestroy() {
  // Taken down with the loop while open: the purchase is cancelled, nothing charged.
  if (LocalPurchasingSdk* store = _store) store->OnSheetAnswered(_sheet, false);
}

}  // namespace sdk
