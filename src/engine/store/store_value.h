// One stored value: a boolean, an integer, a real or a text.
#pragma once

#include <string>
#include <variant>

namespace engine {

using StoreValue = std::variant<bool, int, float, std::string>;

}  // namespace engine
