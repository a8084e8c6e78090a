// The pool of group tokens. Tokens are never destroyed and keep their address; a token given
// back is handed out again later, starting from construction values.
#pragma once

#include <cstddef>
#include <deque>

#include "model/character_group.h"
#include "model/group_handle.h"

class GroupPool {
 public:
  // The first free token, reset to a new group's values, or a new token at the end of the pool.
  CharacterGroup& HandOut();
  // Gives a token back: out of play, no members, free for the next HandOut.
  void Release(CharacterGroup& group);

  // The group a handle was made for, or none once that group has been freed or replaced.
  CharacterGroup* Find(GroupHandle handle);
  const CharacterGroup* Find(GroupHandle handle) const;

  std::size_t size() const { return tokens_.size(); }
  CharacterGroup& operator[](std::size_t i) { return tokens_[i]; }
  const CharacterGroup& operator[](std::size_t i) const { return tokens_[i]; }
  auto begin() { return tokens_.begin(); }
  auto end() { return tokens_.end(); }
  auto begin() const { return tokens_.begin(); }
  auto end() const { return tokens_.end(); }

 private:
  std::deque<CharacterGroup> tokens_;  // a deque keeps every token where it is as the pool grows
};
