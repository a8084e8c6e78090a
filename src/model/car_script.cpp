/*
 * Keeps the state of one car: its model values, condition, fuel and the move points of the turn.
 * SetCarNumber sets the id first, because Model() and all figures taken from it depend on carID.
 * In a turn, ResetActionPoints clears the fuel bookkeeping, MoveCarTo adds to it, and the two
 * refuelling methods read it to work out the points still left.
 */
#include "model/car_script.h"

#include <algorithm>

#include "engine/hex/random.h"

namespace {

// Has static storage, so CarModelOf can hand out a reference to it that stays valid.
constexpr CarModel kWreckOnly{};

// The spiked bumper adds 40 %, truncated.
int WithSpikes(int damage) { return damage + static_cast<int>(static_cast<float>(damage) * 0.4f); }

}  // namespace

const CarModel& CarModelOf(int carID) {
  if (carID < 0 || carID >= kCarModelCount) return kWreckOnly;
  return kCarModels[static_cast<std::size_t>(carID)];
}

// The limit of 50 is absolute, not a share of the maximum: 1..49 is damaged and 50 is intact, also
// for an armoured car whose maximum is doubled.
CarConditionState CarScript::ConditionState() const {
  if (condition <= 0) return CarConditionState::Wreck;
  return condition < 50 ? CarConditionState::Damaged : CarConditionState::Intact;
}

int CarScript::GetMaxCondition() const { return Model().maxCondition * (hasArmoredPlates ? 2 : 1); }

int CarScript::GetCarMinDMG() const {
  // With spikes a pickup's 70..100 becomes 98..140.
  return hasBumperSpikes ? WithSpikes(Model().ramDamageMin) : Model().ramDamageMin;
}

int CarScript::GetCarMaxDMG() const {
  return hasBumperSpikes ? WithSpikes(Model().ramDamageMax) : Model().ramDamageMax;
}

// The query has a side effect: a true answer resets the counter, so a second call straight after
// returns false.
bool CarScript::IsReadyToBeLoot() {
  if (readyToBeLooted < kCarLootReady) return false;
  readyToBeLooted = 0;
  return true;
}

void CarScript::SetCarInformation(int carCurrentFuel, int carCurrentCondition, int currentReadyToBeLooted,
                                  bool isArmoured, bool isSpikedBumper) {
  fuelRemaining = carCurrentFuel;
  condition = carCurrentCondition;
  readyToBeLooted = currentReadyToBeLooted;
  hasArmoredPlates = isArmoured;
  hasBumperSpikes = isSpikedBumper;
}

void CarScript::SetCarNumber(int carNumber, bool isNew, engine::Random& random) {
  carID = carNumber;
  if (isNew) {
    // The draw stands before the model test, so it is made for every new car, whatever its id.
    const bool drivable = random.Range(0, 4) == 1 && carNumber < kCarModelCount;
    if (drivable) {
      // Gives 10..59, below the smallest model maximum of 70.
      condition = random.Range(10, 60);
      fuelRemaining = random.Range(0, 4) == 0 ? random.Range(0, 10) : 0;
    } else {
      condition = 0;
      fuelRemaining = 0;
      readyToBeLooted = kCarLootReady;
    }
  }
  maxFuel = Model().maxFuel;
  maxCarryCapacity = Model().seats;
  actionPoints = Model().movePoints;
  facingLeft = random.Range(0, 2) == 0;
}

void CarScript::ResetActionPoints() {
  gotToNoFuelThisTurn = false;
  fuelSpentThisTurn = 0;
  // An empty car starts the turn without points, but since the flag was just cleared, refuelling
  // it now grants them.
  actionPoints = fuelRemaining >= 1 ? Model().movePoints : 0;
  condition = std::max(condition, 0);
}

void CarScript::ConsumeJerryCan() {
  fuelRemaining = maxFuel;
  // The spent value is negative, so adding it subtracts: a sedan with 7 points after one road and
  // one off-road step has -3 and gets 4. A car that ran dry this turn keeps the points it has.
  if (!gotToNoFuelThisTurn) actionPoints = Model().movePoints + fuelSpentThisTurn;
}

void CarScript::ChargeBattery() {
  fuelRemaining = std::min(fuelRemaining + 8, maxFuel);
  if (!gotToNoFuelThisTurn) actionPoints = Model().movePoints + fuelSpentThisTurn;
}

void CarScript::Repair(int numberOfMechanics) {
  condition = std::min(condition + 5 * numberOfMechanics, GetMaxCondition());
}

void CarScript::GetHit(int dmgToDo) { condition = std::max(condition - dmgToDo, 0); }

void CarScript::MoveCarTo(engine::HexPoint target, int targetIndex, bool targetIsRoad) {
  const int cost = targetIsRoad ? 1 : 2;
  actionPoints -= cost;
  fuelSpentThisTurn -= cost;
  // Fuel drops by one per step on any ground; only the move points depend on the road.
  --fuelRemaining;
  myHexPoint = target;
  locationPosition = targetIndex;
  if (fuelRemaining <= 0) {
    fuelRemaining = 0;
    gotToNoFuelThisTurn = true;
  }
}
