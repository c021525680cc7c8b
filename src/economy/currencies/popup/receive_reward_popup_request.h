// The request for the dialog that shows a reward and grants it when the player collects it. Until
// then nothing is granted; an empty reward is never shown.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "src/buildings/properties/building_enums.h"
#include "src/buildings/properties/building_obtain_source.h"
#include "src/economy/currencies/currencies_earned_reason.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/popups/popup_manager/popup_request.h"
#include "src/services/localization/localized_string.h"

namespace engine {
// Only a pointer to it is stored, so the declaration is enough.
class Transform;
}

namespace isle {

// Carries the data from whoever gives the reward to the popup, which copies it on opening. Nothing
// here pays out, and no member has a setter; the paying is done by ReceiveRewardPopup.
class ReceiveRewardPopupRequest : public PopupRequest {
 public:
  // The popup's template is registered under this same constant, which is how the request and its
  // template stay matched.
  static constexpr std::string_view PopupTypeName = "ReceiveRewardPopup";

  using CollectCallback = std::function<void(const isle::Reward& collected)>;

  // bodyText: none for the default text. earnSource: where flying currencies start, or null.
  ReceiveRewardPopupRequest(isle::Reward reward, isle::CurrenciesEarnedReason currenciesEarnedReason,
                            isle::BuildingObtainSource buildingObtainSource, GameContext context,
                            isle::BuildingGroupingType buildingGroupingType, std::optional<LocalizedString> bodyText,
                            const engine::Transform* earnSource, CollectCallback onCollect)
      : PopupRequest(isle::PopupType(PopupTypeName), context, PopupDismissableType::BackButton),
        _reward(std::move(reward)),
        _currenciesEarnedReason(currenciesEarnedReason),
        _buildingObtainSource(buildingObtainSource),
        _buildingGroupingType(buildingGroupingType),
        _bodyText(std::move(bodyText)),
        _earnSource(earnSource),
        _onCollect(std::move(onCollect)) {}

  // The base class's own condition counts as well, so a request with a reward in it can still be
  // invalid.
  bool IsValid() const override { return !_reward.IsEmpty() && PopupRequest::IsValid(); }

  // This accessor and several below share their type's name, which hides the type inside the
  // class. That is why the types are written with isle:: here.
  const isle::Reward& Reward() const { return _reward; }
  isle::CurrenciesEarnedReason CurrenciesEarnedReason() const { return _currenciesEarnedReason; }
  isle::BuildingObtainSource BuildingObtainSource() const { return _buildingObtainSource; }
  isle::BuildingGroupingType BuildingGroupingType() const { return _buildingGroupingType; }
  const std::optional<LocalizedString>& BodyText() const { return _bodyText; }
  const engine::Transform* EarnSource() const { return _earnSource; }
  // May be empty.
  const CollectCallback& OnCollect() const { return _onCollect; }

 private:
  isle::Reward _reward;
  isle::CurrenciesEarnedReason _currenciesEarnedReason;
  isle::BuildingObtainSource _buildingObtainSource;
  isle::BuildingGroupingType _buildingGroupingType;
  std::optional<LocalizedString> _bodyText;
  // Not owned. The popup copies this pointer and passes it on when the reward is collected, so the
  // transform must live at least until then, not just until the popup opens.
  const engine::Transform* _earnSource;
  CollectCallback _onCollect;
};

}  // namespace isle
