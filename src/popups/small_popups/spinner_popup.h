// A blocking notice with a turning wheel, shown while a purchase or a deletion runs. The player
// cannot close it: no close button, shade or back key.
#pragma once

#include <string>

#include "engine/core/object_ref.h"
#include "src/popups/popup_views/popup.h"

namespace isle {

class LumoText;

class SpinnerPopup : public Popup {
 public:
  // Scene data, set by the template's builder.
  void SetText(LumoText* text);
  void SetWheel(engine::GameObject* wheel, float degreesPerSecond);

  std::string AnalyticsScreenName() const override { return _analyticsScreenName; }
  bool CanPressCloseButton() const override { return false; }
  bool CanPressModalBackground() const override { return false; }
  bool CanPressBackButton() const override { return false; }

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void Update() override;

 private:
  engine::ObjectRef<LumoText> _text;
  engine::ObjectRef<engine::GameObject> _wheel;
  float _degreesPerSecond = 0;
  std::string _analyticsScreenName;
};

}  // namespace isle
