// Bounds on one tagged value tree. The reader takes files and text from outside (cloud saves, other
// players' islands), so a tree beyond these is refused before it can exhaust memory or the stack;
// the writer applies the same bounds, so that everything it writes can be read back.
#pragma once

#include <cstddef>

namespace isle {

struct TaggedValueLimits {
  // Encoded size of the whole tree.
  size_t MaxBytes = size_t{64} << 20;
  // Maps and lists inside one another, the root included.
  size_t MaxDepth = 128;
  // Values of all kinds, map keys included.
  size_t MaxValues = size_t{8} << 20;
  // Bytes of all strings as they stand in memory: a repeated string counts every time.
  size_t MaxStringBytes = size_t{256} << 20;
};

}  // namespace isle
