#pragma once
// How far the player has read each hint card: a card opens on its nudge
// (step 1), "more" leads to where the things it needs are (step 2) and then
// to the answer (step 3). The steps travel in the game field `hintSteps`,
// one entry per card from the first card on; a card past the list's end is
// still on its nudge, so an empty list is a game whose hints are unread.

#include "platform/services.h"
#include "state/game_fields.h"

namespace game {

inline constexpr int kFirstHintCard = 2;
inline constexpr int kHintCardCount = 49;
inline constexpr int kNudgeStep = 1;
inline constexpr int kAnswerStep = 3;

// The step card `card` shows; the nudge for a card the list does not reach
// or holds no step for.
int hintStepOf(const IntList& steps, int card);
// Notes `step` for `card`, lengthening the list with nudges as needed.
void noteHintStep(IntList& steps, int card, int step);
// A stored value the game can take as its hint steps: a list of at most one
// whole step from nudge to answer per card.
bool isHintStepList(const platform::Value& value);

}  // namespace game
