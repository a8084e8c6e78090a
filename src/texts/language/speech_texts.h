// Fills the survivors' speech lists from the loaded text resource, once per game screen.
#pragma once

struct SpeechLists;
class LocalizationManager;

void FillSpeechLists(const LocalizationManager& texts, SpeechLists& speeches);
