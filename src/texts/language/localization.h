// The texts of the current language, looked up by key. One store serves the whole run; the menu
// tells it which language to load. The resources are JSON files of the form
// {"items": [{"key": "...", "value": "..."}, ...]}, one per language.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

class LocalizationManager {
 public:
  // `folder` holds the resources, "localizedText_en.json" and its siblings.
  explicit LocalizationManager(std::filesystem::path folder);

  // Replaces the table with the named resource (a name without its extension). A missing resource
  // leaves the table empty; a malformed one keeps the entries read before the fault. Only a
  // whole load makes the store ready.
  void LoadLocalizedText(std::string_view fileName);

  // The text of the key, or "Localized text not found". Keys match exactly, case included.
  const std::string& GetLocalizedValue(std::string_view key) const;
  bool GetIsReady() const { return isReady_; }
  std::size_t Count() const { return localizedText_.size(); }

 private:
  std::filesystem::path folder_;
  std::unordered_map<std::string, std::string, StringHash, std::equal_to<>> localizedText_;
  bool isReady_ = false;
  std::string missingTextString_ = "Localized text not found";
};
