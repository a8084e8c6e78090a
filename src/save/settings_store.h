// The settings file, read by the one rule every screen follows: a stored value is loaded into the
// reader's field; a missing one (or one that cannot be read, or of another type) gets its seed
// written and the field keeps its value. Every write changes the value at once; the store puts
// the file on the disk, replacing it whole, soon after and when the game closes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "save/settings_tags.h"

namespace engine {
class Store;
}

class SettingsStore {
 public:
  explicit SettingsStore(engine::Store& store) : store_(store) {}

  void Read(std::string_view tag, bool& field, bool seed);
  void Read(std::string_view tag, int& field, int seed);
  void Read(std::string_view tag, float& field, float seed);
  // Seeds with the field's own value.
  template <class T>
  void Read(std::string_view tag, T& field) {
    const T seed = field;
    Read(tag, field, seed);
  }

  std::optional<bool> LoadBool(std::string_view tag) const;
  std::optional<int> LoadInt(std::string_view tag) const;
  std::optional<float> LoadFloat(std::string_view tag) const;
  std::optional<std::string> LoadText(std::string_view tag) const;

  void WriteBool(std::string_view tag, bool value);
  void WriteInt(std::string_view tag, int value);
  void WriteFloat(std::string_view tag, float value);
  void WriteText(std::string_view tag, std::string_view value);

  // Puts the file on the disk now; false when that failed.
  bool Commit();

 private:
  engine::Store& store_;
};
