// Where the trusted clock asks for the time of day: a request the clock polls once a frame until it
// is done. Dropping a request abandons it.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace isle {

class ITimeRequest {
 public:
  virtual ~ITimeRequest() = default;
  virtual bool isDone() const = 0;
  // The server answered with success.
  virtual bool succeeded() const = 0;
  // The answer's "Date" header as sent, when there was one.
  virtual std::optional<std::string> dateHeader() const = 0;
};

class ITimeSource {
 public:
  virtual ~ITimeSource() = default;
  // Null when no request can be made.
  virtual std::unique_ptr<ITimeRequest> SendTimeRequest() = 0;
};

}  // namespace isle
