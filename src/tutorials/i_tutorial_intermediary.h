// What features ask of the tutorials before the tutorial manager is built: whether the first
// session's tutorial is over, and whether one runs.
#pragma once

namespace isle {

class ITutorialIntermediary {
 public:
  virtual ~ITutorialIntermediary() = default;
  virtual bool InitialTutorialFinished() const = 0;
  // Whether a tutorial is guiding the player right now.
  virtual bool HasActiveTutorial() const { return false; }
};

}  // namespace isle
