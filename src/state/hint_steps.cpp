/*
 * Reads, updates and checks the list of hint steps, where card 2 has index 0.
 */
#include "state/hint_steps.h"

#include <cmath>
#include <cstddef>

namespace game {
namespace {

// Cards run from 2 to 50, as 2 + 49 = 51 is already past the end.
bool isCard(int card) { return card >= kFirstHintCard && card < kFirstHintCard + kHintCardCount; }

}  // namespace

int hintStepOf(const IntList& steps, int card) {
    if (!isCard(card)) return kNudgeStep;
    const std::size_t at = static_cast<std::size_t>(card - kFirstHintCard);
    // An entry outside 1 to 3 also reads as the nudge.
    if (at >= steps.size() || steps[at] < kNudgeStep || steps[at] > kAnswerStep) return kNudgeStep;
    return steps[at];
}

void noteHintStep(IntList& steps, int card, int step) {
    if (!isCard(card) || step < kNudgeStep || step > kAnswerStep) return;
    const std::size_t at = static_cast<std::size_t>(card - kFirstHintCard);
    // Step 3 for card 5 turns an empty list into {1, 1, 1, 3}.
    if (steps.size() <= at) steps.resize(at + 1, kNudgeStep);
    steps[at] = step;
}

bool isHintStepList(const platform::Value& value) {
    if (!value.is_array() || value.size() > static_cast<std::size_t>(kHintCardCount)) return false;
    for (const platform::Value& step : value) {
        if (!step.is_number()) return false;
        const double number = step.get<double>();
        // Compared as a double, so 2.0 passes and 2.5 fails.
        if (std::floor(number) != number || number < kNudgeStep || number > kAnswerStep) return false;
    }
    return true;
}

}  // namespace game
