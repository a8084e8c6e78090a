// Which language the game speaks: the index kept in the settings (0 English, 1 Spanish,
// 2 Portuguese), its text resource, and the first choice made from the system's language.
#pragma once

#include <string_view>

class SettingsStore;

// "localizedText_pt" for 2, "localizedText_es" for 1, "localizedText_en" for any other index.
std::string_view LanguageResource(int language);

// 1 for a Spanish system, 2 for a Portuguese one, 0 for every other. Takes a locale name such as
// "pt_BR.UTF-8" or "es-MX", or a language's English name.
int LanguageForSystem(std::string_view systemLanguage);

// The first start's choice: the system's language, stored at once, so every later start reads it.
int FirstLanguageCheck(SettingsStore& settings, std::string_view systemLanguage);

// The stored index; on the first start, FirstLanguageCheck's.
int ReadLanguage(SettingsStore& settings, std::string_view systemLanguage);
