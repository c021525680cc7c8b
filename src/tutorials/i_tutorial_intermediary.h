// What features ask of the tutorials before the tutorial manager is built: whether the first
// session's tutorial is over.
#pragma once

namespace isle {

class ITutorialIntermediary {
 public:
  virtual ~ITutorialIntermediary() = default;
  virtual bool InitialTutorialFinished() const = 0;
};

}  // namespace isle
