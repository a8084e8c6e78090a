// The numbered keys of the save file ("location" 0, 1, ...): which numbers the file holds, and
// clearing those a shorter list no longer uses.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Store;
class StoreBatch;
}  // namespace engine

namespace record {

// The numbers of the keys `name` followed by a number, in rising order.
std::vector<int> KeyNumbers(engine::Store& store, std::string_view name);

// The first number from 0 on that the file does not hold, when the file holds a key of a higher
// number: a run with a gap in it. None for a run without a gap.
std::optional<int> GapInRun(engine::Store& store, std::string_view name);

// Deletes every key `name` followed by a number of `from` or more.
void DeleteKeysFrom(engine::Store& store, engine::StoreBatch& batch, std::string_view name, int from);

}  // namespace record
