/*
 * Loads one JSON resource into a key-to-text table and answers lookups from it. Loading empties
 * the table first and stops at the first bad item, so keys not reached by then yield the missing
 * text.
 */
#include "texts/language/localization.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"

LocalizationManager::LocalizationManager(std::filesystem::path folder) : folder_(std::move(folder)) {}

void LocalizationManager::LoadLocalizedText(std::string_view fileName) {
  localizedText_.clear();
  std::ifstream in(folder_ / (std::string(fileName) + ".json"), std::ios::binary);
  if (!in) {
    engine::log::Error("Cannot find file!");
    return;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // With exceptions off, broken JSON gives a discarded value that is no object, so the check below
  // catches it too.
  const auto data = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (!data.is_object() || !data.contains("items") || !data["items"].is_array()) {
    engine::log::Error("The text resource {} has no list of items", fileName);
    return;
  }
  for (const auto& item : data["items"]) {
    // An item that is no object gets end() for both iterators and is rejected below before either
    // is dereferenced.
    const auto key = item.is_object() ? item.find("key") : item.end();
    const auto value = item.is_object() ? item.find("value") : item.end();
    if (key == item.end() || value == item.end() || !key->is_string() || !value->is_string()) {
      engine::log::Error("The text resource {} holds an item without a key and a text", fileName);
      return;
    }
    // emplace does not overwrite: on a repeated key the first text stays and loading stops.
    if (!localizedText_.emplace(key->get<std::string>(), value->get<std::string>()).second) {
      engine::log::Error("The text resource {} holds the key \"{}\" twice", fileName,
                         key->get<std::string>());
      return;
    }
  }
  engine::log::Info("Data loaded, dictionary contains: {} entries", localizedText_.size());
  isReady_ = true;
}

// The reference may point into the table, so it must not be kept across a LoadLocalizedText, which
// clears it.
const std::string& LocalizationManager::GetLocalizedValue(std::string_view key) const {
  const auto found = localizedText_.find(key);
  return found == localizedText_.end() ? missingTextString_ : found->second;
}
