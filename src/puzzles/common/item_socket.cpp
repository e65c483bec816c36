/*
 * Fills a socket from the selected item, with the placed flags as its lasting record.
 * showPlacedPieces redraws the pieces from those flags, while a click sets one flag, shows its
 * piece and asks allPlaced whether the socket is complete.
 */
#include "puzzles/common/item_socket.h"

#include <algorithm>
#include <utility>

#include "kit/refusal.h"
#include "shell/game_context.h"

namespace game {
namespace {

void showPiece(rt::Clip& clip, const SocketPiece& piece) {
    if (rt::Clip* shown = clip.child(piece.piece)) shown->gotoAndStop(2);
}

const SocketPiece* selectedPiece(const GameContext& game, const ItemSocket& socket) {
    // Table order decides if several entries match; null means that no selected item fits.
    for (const SocketPiece& piece : socket.pieces)
        if (game.isSelected(piece.item)) return &piece;
    return nullptr;
}

}  // namespace

void showPlacedPieces(rt::Clip& clip, const ItemSocket& socket) {
    const MyVar& flags = GameContext::of(clip).flags();
    for (const SocketPiece& piece : socket.pieces)
        if (flags.*piece.placed) showPiece(clip, piece);
}

bool allPlaced(const MyVar& flags, const ItemSocket& socket) {
    return std::all_of(socket.pieces.begin(), socket.pieces.end(),
                       [&](const SocketPiece& piece) { return flags.*piece.placed; });
}

void armItemSocket(rt::Clip& clip, std::string_view spotName, const ItemSocket& socket,
                   std::function<void()> completed) {
    rt::Clip* spot = clip.child(spotName);
    if (!spot) return;
    rt::Clip* owner = &clip;
    // The socket is captured by value, but its span still points at the caller's table, which must
    // outlive this handler.
    spot->arm(rt::PointerEvent::Click, "socketFun",
              [spot, owner, socket, completed = std::move(completed)](const rt::PointerInfo&) {
                  GameContext game = GameContext::of(*owner);
                  const SocketPiece* piece = selectedPiece(game, socket);
                  if (!piece) return refuse(*spot);
                  // Set before allPlaced is asked, so the last piece counts itself: with four of
                  // five flags set, this click completes the socket.
                  game.flags().*piece->placed = true;
                  game.spendSelected();
                  showPiece(*owner, *piece);
                  if (!allPlaced(game.flags(), socket)) return;
                  game.flags().*socket.complete = true;
                  if (completed) completed();
              });
}

}  // namespace game
