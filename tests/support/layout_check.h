// Finds what a player would see as broken in a laid-out interface: text cut off or lying on
// other text, something pressable smaller than a finger, a control off the canvas.
#pragma once

#include <string>
#include <vector>

namespace ui {

class Root;

struct LayoutFault {
  std::string path;  // the node's name path, or its parent's when it has no name
  std::string what;
};

std::vector<LayoutFault> FindLayoutFaults(Root& root);

// Panels that must never lie on each other: each shown node at a path of `first` that shares area
// with a shown node at a path of `second`. A path that names nothing shown is passed over.
std::vector<LayoutFault> FindOverlaps(Root& root, const std::vector<std::string>& first,
                                      const std::vector<std::string>& second);

}  // namespace ui
