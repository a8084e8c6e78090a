/*
 * Turns a system locale name into a language index, and an index into a resource name.
 * ReadLanguage prefers the stored index and falls back to FirstLanguageCheck, which stores what it
 * detects.
 */
#include "texts/language/language.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "save/settings_store.h"

std::string_view LanguageResource(int language) {
  switch (language) {
    case 1: return "localizedText_es";
    case 2: return "localizedText_pt";
    default: return "localizedText_en";
  }
}

int LanguageForSystem(std::string_view systemLanguage) {
  // Keeps the part before the first separator: "pt_BR.UTF-8" gives "pt". Without a separator the
  // whole name stays.
  std::string name(systemLanguage.substr(0, systemLanguage.find_first_of("_-.@")));
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (name == "es" || name == "spa" || name == "spanish") return 1;
  if (name == "pt" || name == "por" || name == "portuguese") return 2;
  return 0;
}

int FirstLanguageCheck(SettingsStore& settings, std::string_view systemLanguage) {
  const int language = LanguageForSystem(systemLanguage);
  settings.WriteInt(settings_tag::language, language);
  return language;
}

int ReadLanguage(SettingsStore& settings, std::string_view systemLanguage) {
  // Tests whether a value is present, not whether it is nonzero, so a stored 0 (English) counts.
  if (const auto stored = settings.LoadInt(settings_tag::language)) return *stored;
  return FirstLanguageCheck(settings, systemLanguage);
}
