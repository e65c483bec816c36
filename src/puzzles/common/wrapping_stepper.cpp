/*
 * A tap steps one piece, renews its marker and tests the whole row; completion settles the pieces
 * before reporting. Progress is stored nowhere but in the pieces' current frames.
 */
#include "puzzles/common/wrapping_stepper.h"

#include <memory>

#include "puzzles/common/dial_turn.h"

namespace game {
namespace {

constexpr const char* kHandler = "stepPiece";

bool rowComplete(const rt::Clip& owner, const StepperRow& row) {
    for (int k = 1; k <= row.count; ++k) {
        // A missing piece does not hold the row back. With three pieces on frames 1, 1 and 2, the
        // row stays incomplete until the third wraps round to 1.
        const rt::Clip* piece = owner.child(row.stem, k);
        if (piece && piece->currentFrame() != 1) return false;
    }
    return true;
}

void markPiece(rt::Clip& piece, const StepperRow& row) {
    piece.filters.clear();
    if (piece.currentFrame() != 1) piece.filters.push_back(row.marker);
}

void settlePiece(rt::Clip& piece) {
    piece.disarm(rt::PointerEvent::Click, kHandler);
    piece.buttonMode = false;
    piece.filters.clear();
}

void stepOn(rt::Clip& owner, rt::Clip& piece, const StepperRow& row, const std::function<void()>& solved) {
    turnToNextFrame(piece);
    // The marker depends on the frame just reached, so this must follow the turn.
    markPiece(piece, row);
    if (!rowComplete(owner, row)) return;
    for (int k = 1; k <= row.count; ++k)
        if (rt::Clip* other = owner.child(row.stem, k)) settlePiece(*other);
    solved();
}

}  // namespace

void armStepperRow(rt::Clip& owner, const StepperRow& row, std::function<void()> solved) {
    // One shared callback serves the whole row; row is copied into each handler, but its stem
    // remains a pointer that must stay valid.
    auto onSolved = std::make_shared<std::function<void()>>(std::move(solved));
    rt::Clip* self = &owner;
    for (int k = 1; k <= row.count; ++k) {
        rt::Clip* piece = owner.child(row.stem, k);
        if (!piece) continue;
        piece->gotoAndStop(row.startFrame);
        markPiece(*piece, row);
        piece->arm(rt::PointerEvent::Click, kHandler, [self, piece, row, onSolved](const rt::PointerInfo&) {
            stepOn(*self, *piece, row, *onSolved);
        });
    }
}

void showStepperRowSolved(rt::Clip& owner, const StepperRow& row) {
    for (int k = 1; k <= row.count; ++k) {
        rt::Clip* piece = owner.child(row.stem, k);
        if (!piece) continue;
        piece->gotoAndStop(1);
        settlePiece(*piece);
    }
}

}  // namespace game
