/*
 * Passes loads and saves to the engine's store under the one file name kSettingsFile and keeps no
 * copy of a value here. The Read overloads may write, since a missing tag gets its seed, while the
 * Load functions only report what is stored.
 */
#include "save/settings_store.h"

#include <cmath>

#include "engine/store/store.h"

void SettingsStore::Read(std::string_view tag, bool& field, bool seed) {
  // Tests whether a value is stored, not what it is: a stored false (or a stored 0 in the int
  // overload) still reaches the field and is not replaced by the seed.
  if (auto stored = store_.LoadBool(kSettingsFile, tag)) {
    field = *stored;
  } else {
    store_.SaveBool(kSettingsFile, tag, seed);
  }
}

void SettingsStore::Read(std::string_view tag, int& field, int seed) {
  if (auto stored = store_.LoadInt(kSettingsFile, tag)) {
    field = *stored;
  } else {
    store_.SaveInt(kSettingsFile, tag, seed);
  }
}

void SettingsStore::Read(std::string_view tag, float& field, float seed) {
  // Goes through this class's LoadFloat rather than the store's, so a stored nan counts as missing
  // and is overwritten by the seed.
  if (auto stored = LoadFloat(tag)) {
    field = *stored;
  } else {
    store_.SaveFloat(kSettingsFile, tag, seed);
  }
}

std::optional<bool> SettingsStore::LoadBool(std::string_view tag) const {
  return store_.LoadBool(kSettingsFile, tag);
}
std::optional<int> SettingsStore::LoadInt(std::string_view tag) const {
  return store_.LoadInt(kSettingsFile, tag);
}
// "nan" and "inf" read as numbers, and no range check stops them (a clamp lets a nan through): a
// setting that is not a finite number counts as not stored.
std::optional<float> SettingsStore::LoadFloat(std::string_view tag) const {
  const auto stored = store_.LoadFloat(kSettingsFile, tag);
  if (stored && !std::isfinite(*stored)) return std::nullopt;
  return stored;
}
std::optional<std::string> SettingsStore::LoadText(std::string_view tag) const {
  return store_.LoadString(kSettingsFile, tag);
}

void SettingsStore::WriteBool(std::string_view tag, bool value) {
  store_.SaveBool(kSettingsFile, tag, value);
}
void SettingsStore::WriteInt(std::string_view tag, int value) { store_.SaveInt(kSettingsFile, tag, value); }
void SettingsStore::WriteFloat(std::string_view tag, float value) {
  store_.SaveFloat(kSettingsFile, tag, value);
}
void SettingsStore::WriteText(std::string_view tag, std::string_view value) {
  store_.SaveString(kSettingsFile, tag, value);
}

bool SettingsStore::Commit() { return store_.Commit(kSettingsFile); }
