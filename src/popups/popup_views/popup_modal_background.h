// The shade behind popups, shared by all of them: shown while at least one popup wants it, and a
// press on it asks the popup shown last.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace isle {

class BasePopup;
class ModalBackground;

class PopupModalBackground : public engine::Component {
 public:
  // Scene data, set by the builder.
  void SetModalBackground(ModalBackground* modalBackground);

  void Show(BasePopup& popup);
  void Hide(BasePopup& popup);
  // Bound to a press on the shade.
  void OnBackgroundClicked();

  bool IsShownFor(const BasePopup& popup) const;
  bool IsShown() const { return !_requests.empty(); }

 private:
  engine::ObjectRef<ModalBackground> _modalBackground;
  // Most recent first.
  std::vector<engine::ObjectRef<BasePopup>> _requests;
};

}  // namespace isle
