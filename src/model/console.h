// The message console: the lines written to the player, oldest first.
#pragma once

#include <string>
#include <vector>

struct Console {
  std::vector<std::string> lines;
};
