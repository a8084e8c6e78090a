// A lasting reference to a group token that can tell when its group has gone.
#pragma once

#include <cstdint>

struct GroupHandle {
  int index = -1;                // the token's place in the pool
  std::uint32_t generation = 0;  // which use of the token

  bool IsNone() const { return index < 0; }
  friend bool operator==(GroupHandle, GroupHandle) = default;
};
