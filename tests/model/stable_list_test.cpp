/*
 * Checks that a StableList keeps references, handles and order intact while places come and go.
 * One list is filled and a middle element removed; lookups by handle, index and iteration are then
 * compared with the references taken at the start.
 */
#include <gtest/gtest.h>

#include "model/location.h"
#include "model/stable_list.h"

namespace {

TEST(StableList, RemovingAPlaceKeepsTheOthersAndTellsItsHandles) {
  StableList<Location> places;
  Location& city = places.Add();
  Location& camp = places.Add();
  camp.typeOfLocation = LocationKind::PlayerCamp;
  Location& prison = places.Add();
  prison.typeOfLocation = LocationKind::Prison;
  const auto campHandle = places.HandleOf(camp);
  const auto prisonHandle = places.HandleOf(prison);
  for (int i = 0; i < 100; ++i) places.Add();  // growing moves nothing

  places.Remove(camp);
  EXPECT_EQ(places.Find(campHandle), nullptr);
  EXPECT_EQ(places.Find(prisonHandle), &prison);
  EXPECT_EQ(&places[0], &city);
  // The prison was third, at index 2, and closes up to 1 although its address has not changed.
  EXPECT_EQ(places.IndexOf(prison), 1);
  EXPECT_EQ(places.size(), 102u);
  EXPECT_EQ(places.Find({}), nullptr);

  int prisons = 0;
  for (const Location& l : places) prisons += l.typeOfLocation == LocationKind::Prison;
  EXPECT_EQ(prisons, 1);

  // A new place never takes the handle of a removed one.
  Location& newCamp = places.Add();
  EXPECT_NE(places.HandleOf(newCamp), campHandle);
}

}  // namespace
