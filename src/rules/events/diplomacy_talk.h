// The talk between a player group and a gang: the attack-or-talk choice, the opening that the
// gang's stance, behaviour and mood decide, its raid demands and their answers, and leaving it.
// The talk is a record in the diplomacy state that the panel draws as it stands.
#pragma once

struct CharacterGroup;
struct GameManager;

// Opens the talk: ids 0 and 1 a hostile greeting, 2 a raid demand, 3 go away, 4 neutral, 5
// friendly; a higher id opens the panel with nothing to say.
void SetDiplomaticChat(GameManager& game, CharacterGroup& gang, CharacterGroup& player, int messageId);

// The two buttons of the attack-or-talk choice over the gang at the stored cell.
void PressDialogueFromChoice(GameManager& game);
void PressAttackFromChoice(GameManager& game);

// The raid demand's answers; each closes the talk and saves the game.
void PressAcceptDiplomaticChat(GameManager& game);
void PressRefuseDiplomaticChat(GameManager& game);
// Leaving the talk where continue is offered; nothing happens where it is not.
void PressContinueDiplomaticChat(GameManager& game);
void PressCloseDiplomaticChatPanel(GameManager& game);

// A card click while the talk is open: it counts only for a living, staying member of the
// talking group.
void SelectTalkMember(GameManager& game, const CharacterGroup& group, int memberIndex);

// After an option: every option and demand dimmed, only continue left.
void RefreshAfterDiplomaticChoice(GameManager& game);

// The groups of the open talk; none once they have gone.
CharacterGroup* TalkGang(GameManager& game);
inline const CharacterGroup* TalkGang(const GameManager& game) {
  return TalkGang(const_cast<GameManager&>(game));  // a look-up: it changes nothing
}
CharacterGroup* TalkPlayer(GameManager& game);
