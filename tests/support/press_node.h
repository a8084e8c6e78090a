// A press on a laid-out interface as a pointer makes one: over a node's middle, down and up.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/ui/root.h"

namespace test {

// Fails the test when the path names no node, or (unless `hiddenToo`) no node shown.
inline void PressNode(ui::Root& root, std::string_view path, bool hiddenToo = false) {
  const ui::Node* node = root.Find(path);
  ASSERT_NE(node, nullptr) << path;
  if (!hiddenToo) {
    ASSERT_TRUE(node->IsShown()) << path;
  }
  const engine::Vec2 at = node->Bounds().Center();
  root.HandlePointer({.kind = engine::PointerEvent::Kind::Move, .position = at});
  root.HandlePointer({.kind = engine::PointerEvent::Kind::Down, .position = at});
  root.HandlePointer({.kind = engine::PointerEvent::Kind::Up, .position = at});
}

}  // namespace test
