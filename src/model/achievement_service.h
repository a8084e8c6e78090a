// Where the game asks for an achievement, by its id ("kill_100", "ending1", ...). This build's
// platform has no achievements, so asking unlocks nothing; another platform maps the ids.
#pragma once

#include <string_view>

class AchievementService {
 public:
  virtual ~AchievementService() = default;
  virtual void SetUnlockAchievement(std::string_view /*achievementID*/) {}
};
