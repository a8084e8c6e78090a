/*
 * Hands out, takes back and looks up group tokens, using a generation number to tell one use of a
 * token from the next.
 */
#include "model/group_pool.h"

CharacterGroup& GroupPool::HandOut() {
  for (CharacterGroup& token : tokens_) {
    if (!token.IsFree()) continue;
    // Saved before the reset wipes it: a token at index 3, generation 0 returns as 3, 1, so
    // handles from its earlier use stop matching.
    const GroupHandle previous = token.handle;
    token = CharacterGroup{};
    token.handle = {previous.index, previous.generation + 1};
    return token;
  }
  CharacterGroup& token = tokens_.emplace_back();
  token.handle = {static_cast<int>(tokens_.size()) - 1, 0};
  return token;
}

void GroupPool::Release(CharacterGroup& group) {
  group.isCharacterGroupActive = false;
  group.isControllable = false;
  group.hasSpawned = false;
  group.listOfCharacters.clear();
  group.itemsInInventory.clear();
}

CharacterGroup* GroupPool::Find(GroupHandle handle) {
  if (handle.index < 0 || static_cast<std::size_t>(handle.index) >= tokens_.size()) return nullptr;
  CharacterGroup& token = tokens_[static_cast<std::size_t>(handle.index)];
  // Release leaves the generation alone, so the free check is what rejects handles to a released
  // token.
  if (token.handle.generation != handle.generation || token.IsFree()) return nullptr;
  return &token;
}

const CharacterGroup* GroupPool::Find(GroupHandle handle) const {
  return const_cast<GroupPool*>(this)->Find(handle);
}
