/*
 * Judges from the settings flag and the file itself whether a game can be continued.
 */
#include "frontend/saved_game.h"

#include "engine/store/store.h"
#include "frontend/application.h"
#include "frontend/screens.h"
#include "save/save_file.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"

bool HasContinuableGame(engine::Store& store, SettingsStore& settings) {
  return settings.LoadBool(settings_tag::hasSavedGame).value_or(false) && store.HasFile(kSaveFile);
}

void ForgetSavedGame(engine::Store& store) { DeleteSavedGame(store); }

void ReturnToMenuAfterFailedLoad(Application& application) {
  // Set before the screen change is requested, so the menu finds it on opening.
  application.menuNotice = "loadFailed";
  application.app.LoadScreen(kMenuScreen);
}
