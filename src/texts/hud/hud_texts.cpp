/*
 * Turns jobs, turn and day numbers and question types into words in the player's language. The job
 * labels and questions are private to this file and reached only through JobLabel and
 * QuestionText, while the turn and day patterns come from the header. JobLabel maps several jobs
 * onto one label, and QuestionText indexes a table whose order is the numbering of the question
 * types. Nothing here keeps state, so the functions can be called in any order.
 */
#include "texts/hud/hud_texts.h"

#include <fmt/format.h>

#include <array>

namespace {

constexpr Text kExploring{"Exploring", "Explorando", "Explorando"};
constexpr Text kBuilding{"Building", "Construyendo", "Construindo"};
constexpr Text kTraining{"Training", "Entrenando", "Treinando"};
constexpr Text kWorking{"Working", "Trabajando", "Trabalhando"};
constexpr Text kCrafting{"Crafting", "Fabricando", "Fabricando"};
constexpr Text kUpgrading{"Upgrading", "Mejorando", "Melhorando"};
constexpr Text kWatching{"Watching", "Vigilando", "Vigiando"};
constexpr Text kFarming{"Farming", "Cultivando", "Cultivando"};
constexpr Text kLumberer{"Lumberer", "Leñador", "Lenhador"};
constexpr Text kResting{"Resting", "Descansando", "Descansando"};
constexpr Text kRepairing{"Repairing", "Reparando", "Reparando"};

constexpr Text kExploringQuestion{
    "This action will remove any character in exploring mode, are you sure?",
    "Esta acción sacará a cualquier personaje del modo exploración, ¿estás seguro?",
    "Esta ação tirará qualquer personagem do modo exploração, tem certeza?"};
constexpr Text kBuildCampQuestion{"Are you sure you want to build an encampment at this location?",
                                  "¿Estás seguro de que quieres construir un campamento en esta ubicación?",
                                  "Tem certeza de que deseja construir um acampamento nesse local?"};
// The cost of 1 is written into the wording, so a different cost means editing all three strings.
constexpr Text kActionPointQuestion{"This action costs 1 action point. Are you sure?",
                                    "Esta acción cuesta 1 punto de acción. ¿Estás seguro?",
                                    "Esta ação custa 1 ponto de ação. Tem certeza?"};
constexpr Text kWoodQuestion{"This action will remove the group from collecting wood, are you sure?",
                             "Esta acción hará que el grupo deje de recolectar madera, ¿estás seguro?",
                             "Esta ação fará o grupo parar de coletar madeira, tem certeza?"};
// The Spanish text is two literals that the compiler joins; the space that ends the first keeps
// "se" and "perderán." apart.
constexpr Text kPackUpQuestion{
    "Are you sure you want to pack up the encampment? Items and resources in the storage will be lost.",
    "¿Estás seguro de que quieres empacar el campamento? Los artículos e recursos en el almacenamiento se "
    "perderán.",
    "Tem certeza de que quer empacotar o acampamento? Itens e recursos no Armazenamento serão perdidos."};
constexpr Text kDismissQuestion{"Are you sure you want to dismiss this survivor from the group?",
                                "¿Seguro que quieres expulsar a este sobreviviente del grupo?",
                                "Tem certeza de que quer dispensar este sobrevivente do grupo?"};
// Differs from kExploringQuestion only by the space before the closing question mark, so a change
// of wording belongs in both.
constexpr Text kExploringThrowQuestion{
    "This action will remove any character in exploring mode, are you sure ?",
    "Esta acción sacará a cualquier personaje del modo exploración, ¿estás seguro ?",
    "Esta ação tirará qualquer personagem do modo exploração, tem certeza ?"};

// The position is the question type, so entries can't be reordered or removed without shifting the
// types after them. Types 0 and 1 share one question, and so do 4 and 7. The table holds pointers,
// so shared questions aren't stored twice.
constexpr std::array<const Text*, 9> kQuestions{
    &kExploringQuestion, &kExploringQuestion, &kBuildCampQuestion, &kActionPointQuestion,   &kWoodQuestion,
    &kPackUpQuestion,    &kDismissQuestion,   &kWoodQuestion,      &kExploringThrowQuestion};

}  // namespace

// There is no default case, which lets a compiler with switch warnings point out a newly added job
// that has no label.
std::string_view JobLabel(Language language, Job job) {
  switch (job) {
    case Job::None: return {};
    case Job::Exploring: return kExploring.In(language);
    case Job::Building: return kBuilding.In(language);
    case Job::Training: return kTraining.In(language);
    case Job::Working: return kWorking.In(language);
    // Crafting and producing read the same on the card, as do watching and guarding below, so the
    // label can't be turned back into the job.
    case Job::Crafting:
    case Job::Producing: return kCrafting.In(language);
    case Job::Upgrading: return kUpgrading.In(language);
    case Job::Watching:
    case Job::Guarding: return kWatching.In(language);
    case Job::Farming: return kFarming.In(language);
    case Job::Lumberer: return kLumberer.In(language);
    case Job::Resting: return kResting.In(language);
    case Job::Repairing: return kRepairing.In(language);
  }
  // Reached only by a value that matches no case, such as a number cast to Job; it gives the same
  // empty label as no job.
  return {};
}

// The pattern depends on the language, so fmt can't check it while compiling, and a malformed
// translation would throw only when shown. Turn 12 in Spanish gives "Turno: 12".
std::string TurnLabel(Language language, int turn) {
  return fmt::format(fmt::runtime(kTurnLabel.In(language)), turn);
}

std::string DayLabel(Language language, int day) {
  return fmt::format(fmt::runtime(kDayLabel.In(language)), day);
}

// The result points at a constant of this file: the caller must check it for null and never delete
// it.
const Text* QuestionText(int questionType) {
  // With nine entries, 8 is the last valid type; -1 and 9 both give null. Negatives must be turned
  // away before the cast below, which would make them huge indexes.
  if (questionType < 0 || questionType >= static_cast<int>(kQuestions.size())) return nullptr;
  return kQuestions[static_cast<std::size_t>(questionType)];
}
