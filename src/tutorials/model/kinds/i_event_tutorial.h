// A tutorial that runs once per instance of a live event, known by the event it was last shown for.
#pragma once

#include <string>

namespace isle {

class IEventTutorial {
 public:
  virtual ~IEventTutorial() = default;
  // Empty before it was first played through.
  virtual const std::string& LastShownIdentifier() const = 0;
};

}  // namespace isle
