// The yes-or-no question put before an action that costs more than the player may have noticed.
// It remembers the group and member it was asked about; Yes acts on those alone, and on nothing
// once they are gone.
#pragma once

struct GameManager;

inline constexpr int kQuestionTypes = 9;
inline constexpr int kQuestionAttackWhileExploring = 0;
inline constexpr int kQuestionWalkWhileExploring = 1;
inline constexpr int kQuestionFoundCamp = 2;
inline constexpr int kQuestionCutWood = 3;
inline constexpr int kQuestionWalkWhileCuttingWood = 4;
inline constexpr int kQuestionPackUp = 5;
inline constexpr int kQuestionDismiss = 6;
inline constexpr int kQuestionThrowWhileCuttingWood = 7;
inline constexpr int kQuestionThrowWhileExploring = 8;

// Opens the question of the type about the selected group and the member on its character card.
void SetQuestionPanel(GameManager& game, int typeOfQuestion);
void OnClick_QuestionPanelYes(GameManager& game);
void OnClick_QuestionPanelNo(GameManager& game);
// Takes the member off the group: it leaves, and the rest of the group is saddened.
void ConfirmDismissCharacter(GameManager& game);
