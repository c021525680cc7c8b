// A platform's own consent dialog over the game: a title, a message and a row of buttons, with an
// optional close button. The answer is the pressed button's index, or Closed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace sdk {

class ConsentDialog : public engine::Component {
 public:
  static constexpr int Closed = -1;

  struct Content {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;  // left to right; the last one is the highlighted choice
    bool closable = false;
    // A button that opens a page and leaves the dialog up, or -1.
    int linkButton = -1;
    std::function<void()> onLink;
  };
  using Answer = std::function<void(int button)>;

  // Answers once; the dialog takes itself down first.
  static ConsentDialog* Create(const std::string& name, Content content, Answer answer);

  void Press(int button);
  void Close() { Press(Closed); }
  // The owner went away: nobody is answered and the dialog goes.
  void Dismiss();

  const Content& content() const { return _content; }

 private:
  Content _content;
  Answer _answer;
};

}  // namespace sdk
