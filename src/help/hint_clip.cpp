/*
 * Runs the hint cards: the constructor gives frames 2 to 50 one shared action that stops, arms
 * both buttons and draws the card's step. The step is kept per card in the root's hintSteps, not
 * in the clip, so a card that is closed or replaced reopens where it was left.
 */
#include "help/hint_clip.h"

#include <array>

#include "state/hint_steps.h"

namespace game {
namespace {

// The text of each step, nudge first.
constexpr std::array<const char*, kAnswerStep> kStepTexts = {"nudge_txt", "where_txt", "answer_txt"};

}  // namespace

// Step records and clip frames share one card number, so both ranges must match: with cards 2 to
// 50 the count has to be 49.
static_assert(HintClip::kFirstCard == kFirstHintCard && HintClip::kLastCard == kFirstHintCard + kHintCardCount - 1);

HintClip::HintClip(const rt::ClipInit& init) : GameClip(init) {
    // Only the card and its buttons take taps; around the card the game
    // stays live, so another hint button can replace the card.
    mouseEnabled = false;
    stopOn({kClosedFrame});
    for (int card = kFirstCard; card <= kLastCard; ++card)
        onFrame(card, [this] {
            stop();
            armClose();
            armMore();
            showStep();
        });
}

void HintClip::armClose() {
    if (rt::Clip* close = child("CloseMc"))
        close->arm(rt::PointerEvent::Click, "CloseMcFun", [this](const rt::PointerInfo&) { closeCard(); });
}

void HintClip::armMore() {
    if (rt::Clip* more = child("MoreMc"))
        more->arm(rt::PointerEvent::Click, "MoreMcFun", [this](const rt::PointerInfo&) { showMore(); });
}

void HintClip::closeCard() { gotoAndStop(kClosedFrame); }

void HintClip::showMore() {
    const int card = currentFrame();
    IntList& steps = game().fields().hintSteps;
    const int step = hintStepOf(steps, card);
    if (card == kClosedFrame || step >= kAnswerStep) return;
    // The step is noted before showStep runs, because showStep reads it back from hintSteps.
    noteHintStep(steps, card, step + 1);
    showStep();
}

void HintClip::showStep() {
    const int step = hintStepOf(game().fields().hintSteps, currentFrame());
    for (int shown = kNudgeStep; shown <= kAnswerStep; ++shown)
        if (rt::Clip* text = child(kStepTexts[shown - 1])) text->visible = shown == step;
    if (rt::Clip* mark = child("stepMark")) mark->gotoAndStop(step);
    if (rt::Clip* more = child("MoreMc")) more->visible = step < kAnswerStep;
}

}  // namespace game
