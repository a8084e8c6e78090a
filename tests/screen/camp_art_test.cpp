/*
 * Checks which picture pieces are drawn for a camp: a gang camp's follow from its level, a player
 * camp's from its buildings and the state of its spikes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/location.h"
#include "screen/map/map_frame.h"

namespace {

// Order and repeats of pieces do not matter to these tests, only whether a piece is there.
bool Has(const std::vector<std::string>& pieces, const std::string& piece) {
  return std::find(pieces.begin(), pieces.end(), piece) != pieces.end();
}

TEST(CampArt, AGangCampAddsItsDefencesLevelByLevel) {
  // Each level adds what the one before had and one more piece; the houses replace the sheds.
  struct Case {
    int level;
    bool wall, houses, spikes, fence, tower;
  };
  // Level 3, for example, has the wall, houses and spikes but neither fence nor tower.
  const Case cases[] = {
      {0, false, false, false, false, false}, {1, true, false, false, false, false},
      {2, true, true, false, false, false},   {3, true, true, true, false, false},
      {4, true, true, true, true, false},     {5, true, true, true, true, true},
  };
  Location camp;
  camp.typeOfLocation = LocationKind::GangCamp;
  for (const Case& c : cases) {
    // One camp is used for all levels, so the pieces must follow from the current level alone.
    camp.encampmentLevel = c.level;
    const auto pieces = mapview::CampPieces(camp);
    EXPECT_EQ(Has(pieces, "piece12_0") && Has(pieces, "piece13_0"), c.wall) << c.level;
    EXPECT_EQ(Has(pieces, "piece8_0") && Has(pieces, "piece11_0"), c.houses) << c.level;
    // The shed goes as soon as the houses come, at level 2.
    EXPECT_EQ(Has(pieces, "piece1"), !c.houses) << c.level;
    EXPECT_EQ(Has(pieces, "piece16_0") && Has(pieces, "piece17_0"), c.spikes) << c.level;
    EXPECT_EQ(Has(pieces, "piece14") && Has(pieces, "piece15"), c.fence) << c.level;
    EXPECT_EQ(Has(pieces, "piece5"), c.tower) << c.level;
    EXPECT_TRUE(Has(pieces, "gang_banner"));
  }
}

TEST(CampArt, TheSpikedWallShowsBloodOnlyOnceItIsBloodied) {
  Location camp;
  camp.typeOfLocation = LocationKind::PlayerCamp;
  camp.hasThisBuilding[Index(Building::SpikedWall)] = true;
  // A few kills are not yet enough; the look follows the bloodied mark, not the count.
  camp.counterUntilBloodedSpikedAll = 4;
  // With four kills counted but no mark set, the clean piece ending in _0 is still drawn; the mark
  // switches both spike pieces to _1.
  EXPECT_TRUE(Has(mapview::CampPieces(camp), "piece16_0"));
  camp.hasBloodiedSpikes = true;
  EXPECT_TRUE(Has(mapview::CampPieces(camp), "piece16_1"));
  EXPECT_TRUE(Has(mapview::CampPieces(camp), "piece17_1"));
}

}  // namespace
