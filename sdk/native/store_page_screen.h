// The store's page of an application as the platform shows it when the game asks for a rating: the
// game's icon, name and address, five stars to choose from and a button that sends the rating; the
// close button leaves without one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace sdk {

class StorePageScreen : public engine::Component {
 public:
  // stars: 1 to 5 when the player sent a rating, 0 when the page was closed without one. May be empty.
  using Closed = std::function<void(int stars)>;

  static StorePageScreen* Create(const std::string& applicationId, const std::string& pageUrl, Closed closed);

  void ChooseStars(int stars);
  // Sends the chosen rating; without a choice nothing happens.
  void Submit();
  void Close();

  int ChosenStars() const { return _stars; }
  engine::Button* SubmitButton() const { return _submit; }
  const std::vector<engine::Button*>& StarButtons() const { return _starButtons; }

 private:
  void Finish(int stars);

  Closed _closed;
  bool _finished = false;
  int _stars = 0;
  std::vector<engine::Button*> _starButtons;
  std::vector<engine::Text*> _starLabels;
  engine::Button* _submit = nullptr;
};

}  // namespace sdk
