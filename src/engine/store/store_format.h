// How a store file looks on disk: one value a line, as tag, type and value split by tabs, e.g.
// "uiScale<TAB>float<TAB>0.735". Tabs, line breaks, backslashes and other control characters in
// tags and texts are escaped (\t, \n, \r, \\, \xHH), so every value stays on its own line. Numbers
// are written and read the same in every locale, and a real reads back to the same 32-bit value.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/store/store_value.h"

namespace engine {

using StoreTable = std::map<std::string, StoreValue, std::less<>>;

std::string EncodeStoreFile(const StoreTable& table);

// Lines that cannot be read are left out and counted in `unreadable`.
StoreTable DecodeStoreFile(std::string_view text, int* unreadable = nullptr);

}  // namespace engine
