/*
 * Fills the dialog's ready-made parts anew on each opening and passes the player's choice to the
 * dialog's model. Opening gives the model the request, then reads back the price, the shop product
 * and the exchanges to decide which blocks show. A product shows the pack, no product shows the
 * list of earning features, and an exchange can stand beside either. The rows of that list are
 * pooled: closing hides them and the next opening fills them again. A purchase answers later
 * through a callback, so each opening has a number by which a late answer is told apart.
 */
#include "src/economy/currencies/popup/not_enough_currency_popup.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object_ref.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/economy/currencies/popup/gameplay_feature_item_view.h"
#include "src/economy/currencies/popup/not_enough_currency_popup_model.h"
#include "src/economy/currencies/popup/not_enough_currency_popup_request.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/economy/iap/purchase_handler.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_views/popup_view_model.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/quests/gameplay_features/gameplay_features_manager.h"
#include "src/services/localization/localization.h"
#include "src/storage/properties/parsing/properties_exception.h"

namespace isle {

void CurrencyExchangeButton::Initialize(std::shared_ptr<CurrencyExchangeData> data) {
  _data = std::move(data);
  // Reads the member, as the parameter was emptied by the move. Null data leaves the price view as
  // it was.
  if (_currencyView != nullptr && _data != nullptr) _currencyView->Initialize(_data->FromCurrency);
}

void CurrencyExchangeButton::OnClicked() {
  // One exchange per offer: a second press while the dialog closes would spend the Gold again.
  std::shared_ptr<CurrencyExchangeData> data = std::move(_data);
  _data.reset();
  // The local owner keeps the data alive through the callback, even if that closes the dialog and
  // Deinitialize resets the member.
  if (data != nullptr) data->InvokeCallback();
}

// The constructor and destructor are defined here, where the model's type is complete: the header
// only declares it, and a unique_ptr cannot destroy an incomplete type.
NotEnoughCurrencyPopup::NotEnoughCurrencyPopup() = default;
NotEnoughCurrencyPopup::~NotEnoughCurrencyPopup() = default;

void NotEnoughCurrencyPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  _model = model;
  _purchaseHandler = popupViewModel.purchaseHandler;
}

std::string NotEnoughCurrencyPopup::AnalyticsScreenName() const {
  // The cast gives null for a missing request and for one of another type; both get the fixed
  // name.
  auto request = std::dynamic_pointer_cast<NotEnoughCurrencyPopupRequest>(Request());
  return request != nullptr ? request->AnalyticsScreenName() : std::string("not_enough_currency");
}

namespace {

PopupWindowStyleType ToWindowStyle(NotEnoughCurrencyPopupModel::WindowStyle style) {
  switch (style) {
    case NotEnoughCurrencyPopupModel::WindowStyle::Square_White: return PopupWindowStyleType::Square_White;
    case NotEnoughCurrencyPopupModel::WindowStyle::Rounded_Event: return PopupWindowStyleType::Rounded_Event;
    case NotEnoughCurrencyPopupModel::WindowStyle::Rounded_White: return PopupWindowStyleType::Rounded_White;
    case NotEnoughCurrencyPopupModel::WindowStyle::Square_Orange: return PopupWindowStyleType::Square_Orange;
  }
  // Reached only by a value that none of the cases names.
  return PopupWindowStyleType::Rounded_White;
}

// The currency's name for the amount: singular below 2, plural from 2.
LocalizedString CurrencyName(const Currency& currency) {
  const CurrencyViewSettings::Entry* entry = CurrencyViewSettings::Find(currency.ToCurrencyType());
  // A currency without a view entry has no name key, so its own name is shown as literal text.
  if (entry == nullptr) return Localization::Literal(currency.Name());
  // The count is reduced to 1 or 2 before the look-up: amounts 0 and 1 ask for the form of 1,
  // amounts 2 and 5000 for the form of 2.
  return Localization::PluralKey(entry->nameKey, currency.Value() >= 2 ? 2 : 1);
}

}  // namespace

void NotEnoughCurrencyPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& /*request*/) {
  Game* game = _model != nullptr ? _model->GetGame() : nullptr;
  if (game == nullptr || GetPopupManager() == nullptr) {
    engine::Log::Error("NotEnoughCurrencyPopup: there is no game to fill the dialog from.");
    return;
  }
  // Kept across openings: an exchange or a purchase closes the dialog from inside the model.
  if (_dialog == nullptr) {
    _dialog = std::make_unique<NotEnoughCurrencyPopupModel>(game->Balance(), game->ShopManager(), *GetPopupManager());
  }
  // A purchase started in opening 3 carries 3; if the dialog was closed and opened again as 4, its
  // answer no longer matches and is dropped.
  ++_opening;
  // Sets the row count back to 0, which ShowGameplayFeatures counts up from. After an ordinary
  // close it is 0 already and this does nothing.
  ReturnGameplayFeatureItems();
  // Must come before the reads below: the price, style, title key and options are all taken from
  // the model for this request.
  _dialog->Open(GetRequest<NotEnoughCurrencyPopupRequest>());
  const LocalizedString name = CurrencyName(_dialog->Price());
  if (_parts.popupWindow != nullptr) {
    _parts.popupWindow->ApplyStyle(ToWindowStyle(_dialog->Style()));
    _parts.popupWindow->SetTitle(Localization::Format(Localization::Key(_dialog->TitleKey()), {name}));
    _parts.popupWindow->SetSubtitle(std::nullopt);
  }
  if (_parts.missingCurrencyRoot != nullptr) _parts.missingCurrencyRoot->SetActive(_dialog->ShowsMissingAmount());
  if (_parts.missingCurrencyView != nullptr && _dialog->ShowsMissingAmount()) {
    _parts.missingCurrencyView->Initialize(_dialog->MissingCurrency());
  }
  const LumoStoreProduct* product = _dialog->Options().StoreProduct;
  if (_parts.withIAPRoot != nullptr) _parts.withIAPRoot->SetActive(product != nullptr);
  if (_parts.withoutIAPRoot != nullptr) _parts.withoutIAPRoot->SetActive(product == nullptr);
  if (product != nullptr) {
    // Only the pack's first currency is shown. The count is checked first, so a pack without
    // currencies leaves the view untouched.
    if (_parts.iapCurrencyView != nullptr && product->Currencies.KeyCount() > 0) {
      _parts.iapCurrencyView->Initialize(product->Currencies.GetCurrencyAt(0));
    }
    if (_parts.iapButton != nullptr && _parts.iapButton->mainText() != nullptr) {
      // The price is already formatted text, so it is used literally and not as a localization
      // key.
      _parts.iapButton->mainText()->SetLocalizedString(Localization::Literal(product->FormattedPrice));
    }
  } else {
    if (_parts.descriptionText != nullptr) {
      _parts.descriptionText->SetLocalizedString(Localization::Format(Localization::Key("earn_more_x_from"), {name}));
    }
    ShowGameplayFeatures(game->GameplayFeaturesManager(), _dialog->Price().ToCurrencyType());
  }
  const auto& exchanges = _dialog->Options().PaymentOptions;
  if (_parts.currencyExchangeRoot != nullptr) _parts.currencyExchangeRoot->SetActive(!exchanges.empty());
  // One button, so only the first exchange is offered however many there are. The emptiness check
  // also guards front(), which is undefined on an empty vector.
  if (_parts.currencyExchangeButton != nullptr && !exchanges.empty()) {
    _parts.currencyExchangeButton->Initialize(exchanges.front());
  }
}

std::vector<GameplayFeatureItemView*> NotEnoughCurrencyPopup::ShownGameplayFeatureItems() const {
  // Copies the pointers in use and leaves out the waiting rows: with 7 built and 3 in use it
  // returns the first 3.
  return {_featureItems.begin(), _featureItems.begin() + static_cast<std::ptrdiff_t>(_shownFeatureItems)};
}

void NotEnoughCurrencyPopup::ShowGameplayFeatures(const GameplayFeaturesManager& features, CurrencyType type) {
  std::vector<IGameplayFeature*> earning;
  try {
    earning = features.GetGameplayFeaturesForCurrency(type);
  } catch (const PropertiesException& error) {
    // Broken balance data leaves the list empty rather than the dialog half filled.
    engine::Log::ErrorFormat("NotEnoughCurrencyPopup: the features cannot be ordered: {0}", error.what());
  }
  // Also covers the later uses of the parent in this method, which are not checked again.
  if (_parts.gameplayFeatureItemParent == nullptr || !_parts.buildGameplayFeatureItem) return;
  for (IGameplayFeature* feature : earning) {
    // A row is built only when all the existing ones are in use: with 3 in the pool and 5
    // features, three are reused and two are built.
    if (_shownFeatureItems == _featureItems.size()) {
      GameplayFeatureItemView* built = _parts.buildGameplayFeatureItem(*_parts.gameplayFeatureItemParent);
      if (built == nullptr) break;
      _featureItems.push_back(built);
    }
    GameplayFeatureItemView* item = _featureItems[_shownFeatureItems++];
    item->gameObject()->SetActive(true);
    item->Initialize(*feature, *GetPopupManager(), features);
  }
  // Four and a bit rows show; the rest scroll, and the cut row tells that there are more.
  if (_parts.listLayoutElement != nullptr) {
    const float shown = std::min(static_cast<float>(_shownFeatureItems), 4.4f);
    const float rowHeight = _featureItems.empty() ? 0.0f : _featureItems.front()->PreferredHeight();
    float spacing = 0;
    float padding = 0;
    if (auto* column = _parts.gameplayFeatureItemParent->gameObject()->GetComponent<engine::VerticalLayoutGroup>()) {
      spacing = column->spacing();
      padding = static_cast<float>(column->padding().vertical());
    }
    // Seven rows count as 4.4, giving 4.4 row heights, 3.4 spacings and the padding; two rows give
    // 2 heights and 1 spacing. With no rows the max keeps the spacing from going negative, and
    // only the padding is left.
    _parts.listLayoutElement->SetPreferredHeight(shown * rowHeight + std::max(0.0f, shown - 1) * spacing + padding);
  }
  // Back to the top, since the list may still be scrolled from the last opening; stopping the
  // movement keeps a leftover swing from carrying it off again.
  _parts.gameplayFeatureItemParent->SetAnchoredPosition({0, 0});
  if (_parts.scrollRect != nullptr) _parts.scrollRect->StopMovement();
}

void NotEnoughCurrencyPopup::ReturnGameplayFeatureItems() {
  for (std::size_t i = 0; i < _shownFeatureItems; ++i) {
    // Lets go of the feature before the row waits in the pool, so a hidden row holds no feature
    // that might not outlive it.
    _featureItems[i]->Deinitialize();
    _featureItems[i]->gameObject()->SetActive(false);
  }
  _shownFeatureItems = 0;
}

void NotEnoughCurrencyPopup::OnIAPClicked() {
  if (_dialog == nullptr || _dialog->Options().StoreProduct == nullptr) return;
  if (_purchaseHandler == nullptr) {
    engine::Log::Error("NotEnoughCurrencyPopup: there is no purchase handler; the pack cannot be bought.");
    return;
  }
  // The answer may come after the popup is destroyed. The callback therefore holds a reference
  // that can turn null, not a bare this.
  engine::ObjectRef<NotEnoughCurrencyPopup> self(this);
  const std::uint64_t opening = _opening;
  _purchaseHandler->InitiatePurchase(_dialog->Options().StoreProduct, IapSource::MoreCashGoldPopup,
                                     [self, opening](const Purchase&) {
                                       // The dialog may have closed (or shown another price) meanwhile.
                                       NotEnoughCurrencyPopup* popup = self.get();
                                       if (popup != nullptr && popup->_opening == opening && popup->IsOpen()) {
                                         popup->_dialog->OnPurchasedExtra();
                                       }
                                     });
}

void NotEnoughCurrencyPopup::OnPopupClosed() {
  if (_parts.currencyExchangeButton != nullptr) _parts.currencyExchangeButton->Deinitialize();
  ReturnGameplayFeatureItems();
  // The model is told but not destroyed, since it may be the one closing the dialog and still be
  // running.
  if (_dialog != nullptr) _dialog->Closed();
  Popup::OnPopupClosed();
}

void NotEnoughCurrencyPopup::OnDestroy() {
  if (_parts.currencyExchangeButton != nullptr) _parts.currencyExchangeButton->Deinitialize();
  // The rows go with the popup's objects, which may be gone already.
  _featureItems.clear();
  // Cleared together with the rows: a count left above 0 would send later loops past the end of
  // the empty vector.
  _shownFeatureItems = 0;
  _dialog.reset();
  Popup::OnDestroy();
}

}  // namespace isle
