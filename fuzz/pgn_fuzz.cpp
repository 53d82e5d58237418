// Any bytes as parties.pgn, the player's kept games, which a player may edit or fill from elsewhere.
// The list reads every game's tags; a game read in full has only legal moves from a readable start,
// one note per position, and the engine's choices legal where they stand; written again as PGN, it
// reads back to the same moves.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "coach/game_record.hpp"
#include "coach/pgn.hpp"

namespace {

void check(const coach::GameRecord& game) {
    const std::vector<chess::Position> positions = coach::replay(game);
    if (positions.size() != game.moves.size() + 1) std::abort();
    if (game.evaluations.size() != positions.size() || game.best_moves.size() != positions.size() ||
        game.second_evaluations.size() != positions.size())
        std::abort();
    for (size_t i = 0; i < positions.size(); ++i)
        if (game.best_moves[i] && !positions[i].is_legal(*game.best_moves[i])) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<coach::PgnGame> games = coach::list_games(text);
    for (size_t i = 0; i < games.size() && i < 8; ++i) {
        (void)games[i].tag("Date");
        const std::optional<coach::GameRecord> game = coach::read_game(games[i].text);
        if (!game) continue;
        check(*game);
        const std::string written = coach::write_pgn(*game, coach::review_moves(*game));
        const std::optional<coach::GameRecord> again = coach::read_game(written);
        if (!again || again->moves != game->moves) std::abort();
        check(*again);
    }
    return 0;
}
