/*
 * Keeps the talk and robbery wording as constant tables and hands it out in three ways: as a
 * reference to a Text, whose language the caller picks; as a finished std::string in the game's
 * current language; or as a line written to the console. Random speech goes from a TalkLine value
 * through TalkLines to a span over one table, and PickTalkLine draws from that span with the
 * game's own random generator. The tables are compile-time constants, so nothing has to be set up
 * first, and references and spans into them stay valid for the whole run.
 */
#include "texts/diplomacy/talk_lines.h"

#include <fmt/format.h>

#include <array>

#include "engine/hex/random.h"
#include "model/game_manager.h"
#include "texts/console/line_format.h"

namespace {

// StanceLabel indexes this by the integer value of Stance, so the rows have to follow the enum's
// numbering: 0 hostile, 1 neutral, 2 friendly. The neutral row must also stay at index 1 because
// that index is the fallback for a value out of range.
constexpr std::array<Text, 3> kStance{{
    {"Hostile", "Hostil", "Hostil"},
    {"Neutral", "Neutral", "Neutro"},
    {"Friendly", "Amistoso", "Amigável"},
}};

// The declared count must match the number of rows. One row too many does not compile, but a count
// that is too high does: the last element becomes a default Text, and a random pick could then
// return it.
constexpr std::array<Text, 5> kHostileOpening{{
    {"Time to teach you a lesson.", "Es hora de darte una lección.", "Hora de te dar uma lição."},
    {"Die you scum!", "¡Muere, escoria!", "Morra, escória!"},
    {"Prepare to die!", "¡Prepárate para morir!", "Prepare-se para morrer!"},
    {"You came here to die!", "¡Viniste aquí a morir!", "Você veio aqui para morrer!"},
    {"Die die die!", "¡Muere muere muere!", "Morra morra morra!"},
}};
constexpr std::array<Text, 5> kNeutralOpening{{
    {"Can we help you?", "¿Podemos ayudarte?", "Podemos ajudar?"},
    {"Is there anything you need?", "¿Necesitas algo?", "Precisa de alguma coisa?"},
    {"Yes, what do you need?", "Sí, ¿qué necesitas?", "Sim, do que você precisa?"},
    {"What do you want? Make it quick.", "¿Qué quieres? Que sea rápido.", "O que você quer? Seja rápido."},
    {"Yes, make it quick. We have other affairs to take care of.",
     "Sí, que sea rápido. Tenemos otros asuntos que atender.",
     "Sim, seja rápido. Temos outros assuntos para cuidar."},
}};
constexpr std::array<Text, 5> kFriendlyOpening{{
    {"Hello friend, what can we do for you?", "Hola amigo, ¿qué podemos hacer por ti?",
     "Olá amigo, o que podemos fazer por você?"},
    {"Hello friend, what do you need?", "Hola amigo, ¿qué necesitas?", "Olá amigo, do que você precisa?"},
    {"Hello, what do you have in mind?", "Hola, ¿qué tienes en mente?", "Olá, o que você tem em mente?"},
    {"Friend, how can we assist?", "Amigo, ¿cómo podemos ayudar?", "Amigo, como podemos ajudar?"},
    {"We are not alone anymore, we have you. How can we help?",
     "Ya no estamos solos, te tenemos a ti. ¿Cómo podemos ayudar?",
     "Não estamos mais sozinhos, temos você. Como podemos ajudar?"},
}};
// Long translations are split into adjacent literals, which the compiler joins with nothing in
// between. The space before a closing quote is therefore part of the sentence: without it "Give us
// one " and "of yours" would run together. The commas separate the languages.
constexpr std::array<Text, 2> kSurvivorDemand{{
    {"Halt! Give us one of yours and we let the rest of you live.",
     "¡Alto! Danos a uno de los tuyos y dejaremos vivir al resto.",
     "Parados! Nos dêem um dos seus e deixamos o resto de vocês viver."},
    {"Hold on right there! You people seem nice but there's no place for good people anymore. Give us one "
     "of yours and we let the rest of you live.",
     "¡Quietos ahí! Parecen buena gente, pero ya no hay lugar para la buena gente. Dennos a uno de los "
     "suyos y dejaremos vivir al resto.",
     "Parados aí! Vocês parecem legais, mas não há mais lugar para gente boa. Nos dêem um dos seus e "
     "deixamos o resto de vocês viver."},
}};
// A single line still sits in an array so that TalkLines can return it as a span like the other
// sets. A pick from it gives the same line each time until more rows are added.
constexpr std::array<Text, 1> kSuppliesDemand{{
    {"Hold on right there! You people seem nice but there's no place for good people anymore. Hand over "
     "your supplies, all of it!",
     "¡Quietos ahí! Parecen buena gente, pero ya no hay lugar para la buena gente. ¡Entreguen sus "
     "suministros, todos!",
     "Parados aí! Vocês parecem legais, mas não há mais lugar para gente boa. Entreguem seus suprimentos, "
     "tudo!"},
}};
constexpr std::array<Text, 2> kGetLost{{
    {"Get lost before things can get worse.", "Piérdete antes de que las cosas empeoren.",
     "Suma daqui antes que as coisas piorem."},
    {"You scum, out of our sight.", "Escoria, fuera de nuestra vista.", "Escória, suma da nossa vista."},
}};
constexpr std::array<Text, 2> kNotNow{{
    {"We don't feel comfortable to talk with you right now.",
     "No nos sentimos cómodos hablando contigo ahora mismo.",
     "Não nos sentimos à vontade para falar com você agora."},
    {"We have nothing to talk right now.", "No tenemos nada de qué hablar ahora.",
     "Não temos nada para conversar agora."},
}};
// The three refusal sets happen to have the same size, but nothing relies on that. TalkLines takes
// the length from whichever array it returns, so one stance can gain lines without the others.
constexpr std::array<Text, 3> kHostileRefusal{{
    {"You demand nothing from us, scum!", "¡No nos exiges nada, escoria!",
     "Você não exige nada de nós, escória!"},
    {"You're funny, die!", "Eres gracioso, ¡muere!", "Você é engraçado, morra!"},
    {"Tell that jokes in hell! Die!", "¡Cuenta esos chistes en el infierno! ¡Muere!",
     "Conte essas piadas no inferno! Morra!"},
}};
constexpr std::array<Text, 3> kNeutralRefusal{{
    {"You demand nothing from us. Now move.", "No nos exiges nada. Ahora muévete.",
     "Você não exige nada de nós. Agora ande."},
    {"You're funny, but no. Move along.", "Eres gracioso, pero no. Sigue tu camino.",
     "Você é engraçado, mas não. Siga seu caminho."},
    {"No way. You are knocking at the wrong door.", "Ni hablar. Estás llamando a la puerta equivocada.",
     "De jeito nenhum. Você está batendo na porta errada."},
}};
constexpr std::array<Text, 3> kFriendlyRefusal{{
    {"You demand nothing from us, friend.", "No nos exiges nada, amigo.",
     "Você não exige nada de nós, amigo."},
    {"That's not something you demand from a friend. So sad.", "Eso no se le exige a un amigo. Qué triste.",
     "Isso não é algo que se exija de um amigo. Que triste."},
    {"I thought we were friends, but that request is pathetic.",
     "Pensé que éramos amigos, pero esa petición es patética.",
     "Achei que éramos amigos, mas esse pedido é patético."},
}};
// Serves both the hostile and the neutral stance, so its wording must suit either one and must not
// mention friendship.
constexpr std::array<Text, 1> kRobbed{{
    {"Take that and don't come back. Now leave.", "Toma eso y no vuelvas. Ahora vete.",
     "Pegue isso e não volte. Agora vá embora."},
}};
// Kept apart from kRobbed because these lines speak of a friendship that has just ended.
constexpr std::array<Text, 2> kFriendlyRobbed{{
    {"We had you as a friend, but you revealed to be scum. Now leave.",
     "Te teníamos como amigo, pero resultaste ser una escoria. Ahora vete.",
     "Tínhamos você como amigo, mas você se revelou uma escória. Agora vá embora."},
    {"Take that and don't come back, you are no longer welcome here. Now leave.",
     "Toma eso y no vuelvas, ya no eres bienvenido aquí. Ahora vete.",
     "Pegue isso e não volte, você não é mais bem-vindo aqui. Agora vá embora."},
}};
// Both lines name wood as the thing offered, so this set suits only an offer of wood. Using it for
// another worthless gift needs new wording.
constexpr std::array<Text, 2> kBadOffer{{
    {"You scum, taking us for fools, there's plenty of wood, die!",
     "Escoria, nos tomas por tontos, hay madera de sobra, ¡muere!",
     "Escória, nos tomando por tolos, há madeira de sobra, morra!"},
    {"Wood? This is worthless! Die scum!", "¿Madera? ¡Esto no vale nada! ¡Muere, escoria!",
     "Madeira? Isso não vale nada! Morra, escória!"},
}};
constexpr std::array<Text, 4> kHostileAccepts{{
    {"Alright, now move along or else ...", "Está bien, ahora sigue tu camino o si no ...",
     "Certo, agora siga seu caminho ou então ..."},
    {"That buys you some time, go away.", "Eso te da algo de tiempo, vete.",
     "Isso te dá algum tempo, vá embora."},
    {"So you acknowledge our superiority, out of our sight rat.",
     "Así que reconoces nuestra superioridad, fuera de nuestra vista, rata.",
     "Então você reconhece nossa superioridade, suma da nossa vista, rato."},
    {"Sounds good, now get lost.", "Suena bien, ahora piérdete.", "Parece bom, agora suma."},
}};
constexpr std::array<Text, 2> kNeutralThanks{{
    {"Alright, we appreciate it.", "Está bien, lo apreciamos.", "Certo, nós agradecemos."},
    {"Thank you for the offer.", "Gracias por la oferta.", "Obrigado pela oferta."},
}};
constexpr std::array<Text, 2> kFriendlyThanks{{
    {"Thank you, we really appreciate it.", "Gracias, de verdad lo apreciamos.",
     "Obrigado, nós realmente agradecemos."},
    {"We will put these to good use, thank you, friend.", "Les daremos un buen uso, gracias, amigo.",
     "Vamos fazer bom uso disso, obrigado, amigo."},
}};

// Each translation carries {n} once, and TradeTitle fills it with the number of turns. A
// translation that lost the placeholder would show a title without the number.
constexpr Text kTradeTitle{"AVAILABLE TRADES (REFRESH IN {n} TURNS)",
                           "INTERCAMBIOS DISPONIBLES (SE RENUEVAN EN {n} TURNOS)",
                           "TROCAS DISPONÍVEIS (RENOVAM EM {n} TURNOS)"};

// RetreatShout indexes this with a number chosen by its caller. Row 0 doubles as the answer to a
// number out of range, and the upper bound 2 is written out there, so a fourth shout would stay
// unreachable until that bound is raised.
constexpr std::array<Text, 3> kRetreat{{
    {"Retreat!", "¡Retirada!", "Retirar!"},
    {"Fall back!", "¡Retroceder!", "Já chega!"},
    {"Enough!", "Nó más!", "Para tras!"},
}};

constexpr Text kPeaceOffer{
    "Stop, stop! You already killed people of our group, accept these supplies and leave us alone.",
    "¡Alto, alto! Ya mataron a gente de nuestro grupo, acepten estos suministros y déjennos en paz.",
    "Pare, pare! Vocês já mataram gente do nosso grupo, aceitem estes suprimentos e nos deixem em paz."};
// The option number is typed into the text in every language. It has to agree with the position at
// which the option is shown, so reordering the two answers means editing these strings as well.
constexpr Text kPeaceAccept{"1. Accept.", "1. Aceptar.", "1. Aceitar."};
constexpr Text kPeaceRefuse{"2. Refuse. (The group will turn hostile)",
                            "2. Rechazar. (El grupo se volverá hostil)",
                            "2. Recusar. (O grupo ficará hostil)"};

// The colour tags are part of each translation and wrap the whole sentence. A new or edited
// translation needs both the opening and the closing tag, or the tint would not end where the line
// does.
constexpr Text kRobbedResources{"<color=#ffdb00>You successfully robbed resources.</color>",
                                "<color=#ffdb00>Robaste recursos con éxito.</color>",
                                "<color=#ffdb00>Você roubou recursos com sucesso.</color>"};
constexpr Text kRobbedSupplies{"<color=#ffdb00>You successfully robbed supplies.</color>",
                               "<color=#ffdb00>Robaste suministros con éxito.</color>",
                               "<color=#ffdb00>Você roubou suprimentos com sucesso.</color>"};
constexpr Text kRobbedSurvivor{"<color=#ffdb00>You successfully acquired a new survivor</color>",
                               "<color=#ffdb00>Conseguiste un nuevo sobreviviente</color>",
                               "<color=#ffdb00>Você conseguiu um novo sobrevivente</color>"};
// Red instead of the yellow of the other robbery lines, because this one reports a limit and not a
// gain. The colour has eight digits: the last FF is the opacity, here full.
constexpr Text kMaxSurvivors{"<color=#FF0000FF>You can't have more survivors.</color>",
                             "<color=#FF0000FF>No puedes tener más sobrevivientes.</color>",
                             "<color=#FF0000FF>Você não pode ter mais sobreviventes.</color>"};

}  // namespace

// Returns the Text and not a string, so the caller chooses the language. The reference points at a
// constant table and never dangles.
const Text& StanceLabel(Stance stance) {
  const int i = static_cast<int>(stance);
  // The range is checked on the signed integer before the cast to size_t, since a negative value
  // cast first would become a huge index. A stance of 2 gives "Friendly"; a stance of 5 or -1
  // falls back to index 1, "Neutral".
  return kStance[static_cast<std::size_t>(i >= 0 && i < 3 ? i : 1)];
}

// Maps each set to its table by name and not by position, so reordering the enum does no harm
// here. The span carries the table's own length, and every table has at least one row, so a caller
// can pick from the result without testing for empty.
std::span<const Text> TalkLines(TalkLine line) {
  switch (line) {
    case TalkLine::HostileOpening: return kHostileOpening;
    case TalkLine::NeutralOpening: return kNeutralOpening;
    case TalkLine::FriendlyOpening: return kFriendlyOpening;
    case TalkLine::SurvivorDemand: return kSurvivorDemand;
    case TalkLine::SuppliesDemand: return kSuppliesDemand;
    case TalkLine::GetLost: return kGetLost;
    case TalkLine::NotNow: return kNotNow;
    case TalkLine::HostileRefusal: return kHostileRefusal;
    case TalkLine::NeutralRefusal: return kNeutralRefusal;
    case TalkLine::FriendlyRefusal: return kFriendlyRefusal;
    // Two values lead to one table, which lets callers choose by stance without knowing that the
    // wording is shared.
    case TalkLine::HostileRobbed:
    case TalkLine::NeutralRobbed: return kRobbed;
    case TalkLine::FriendlyRobbed: return kFriendlyRobbed;
    case TalkLine::BadOffer: return kBadOffer;
    case TalkLine::HostileAccepts: return kHostileAccepts;
    case TalkLine::NeutralThanks: return kNeutralThanks;
    case TalkLine::FriendlyThanks: return kFriendlyThanks;
  }
  // Reached only when the integer behind the enum matches no enumerator. The switch has no default
  // on purpose of coverage: compilers can then warn when a new enumerator has no case, while this
  // return still gives such a value a harmless, non-empty set.
  return kNotNow;
}

// Takes the game as non-const because the draw uses its random generator. Two calls with the same
// set can give different lines, so a caller that shows the line more than once should keep the
// string.
std::string PickTalkLine(GameManager& game, TalkLine line) {
  // The row is drawn first and the language applied afterwards, so the choice of row does not
  // depend on the language. The explicit std::string gives the caller its own copy of the
  // characters.
  return std::string(game.random.Pick(TalkLines(line)).In(game.language()));
}

// With turnsUntilNewDeal at 3 the English title reads "AVAILABLE TRADES (REFRESH IN 3 TURNS)".
// Only the number is passed; the title needs no name.
std::string TradeTitle(const GameManager& game, int turnsUntilNewDeal) {
  return console_line::Format(game, kTradeTitle, {.n = turnsUntilNewDeal});
}

// The caller makes the draw, which is why a const game is enough here, unlike in PickTalkLine.
std::string RetreatShout(const GameManager& game, int draw) {
  // Replaces a bad number instead of clamping it to the nearer end: 3 becomes 0 and gives
  // "Retreat!", not the last shout. The test also makes the cast to size_t below valid for
  // negative input.
  if (draw < 0 || draw > 2) draw = 0;
  return std::string(kRetreat[static_cast<std::size_t>(draw)].In(game.language()));
}

// The three parts of the offer are handed out untranslated, so the caller has to apply the same
// language to all of them.
const Text& PeaceOfferSpeech() { return kPeaceOffer; }
const Text& PeaceOfferAccept() { return kPeaceAccept; }
const Text& PeaceOfferRefuse() { return kPeaceRefuse; }

// These four writers only report an outcome. Moving the goods or adding the survivor is not done
// here, so the caller has to pick the message that matches what really happened.
void SetMessageRobbedNPC(GameManager& game) { console_line::Write(game, kRobbedResources); }
void SetMessageRobbedSuppliesNPC(GameManager& game) { console_line::Write(game, kRobbedSupplies); }
void SetMessageRobbedSurvivorNPC(GameManager& game) { console_line::Write(game, kRobbedSurvivor); }
void SetMessageMaxSurvivorReached(GameManager& game) { console_line::Write(game, kMaxSurvivors); }
