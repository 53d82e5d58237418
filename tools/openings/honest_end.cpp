/*
 * Turns the engine's verdict on a line's last position into French sentences for the learner. The
 * score is first put on the learner's side, then two thresholds choose between silence, the price
 * of a gambit and a dubious line followed by the engine's continuation. The helpers above only
 * word amounts, sides and moves.
 */
#include "openings/honest_end.hpp"

#include <cstdlib>

#include "chess/french.hpp"

namespace openings {
namespace {

constexpr int MATE_SCORE = 100'000;
constexpr size_t REFUTATION_PLIES = 4;

const char* side_name(chess::Color side) {
    return side == chess::WHITE ? "les Blancs" : "les Noirs";
}

const char* to_side(chess::Color side) {
    return side == chess::WHITE ? "aux Blancs" : "aux Noirs";
}

// "1,2 pion", "2,6 pions": French writes the decimal comma, and the plural from two on.
std::string pawns(int cp) {
    // Rounds to the nearest tenth of a pawn: 124 gives 12, "1,2 pion". The plural is chosen on the
    // rounded amount, so 195 gives 20 and reads "2,0 pions".
    const int tenths = (std::abs(cp) + 5) / 10;
    std::string text = std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
    return text + (tenths >= 20 ? " pions" : " pion");
}

// The engine's line from the final position in French notation, numbered: "4.Cxe5 Cc6 5.d4".
std::string french_line(chess::Position position, const std::vector<std::string>& pv, size_t plies) {
    std::string text;
    for (size_t i = 0; i < pv.size() && i < plies; ++i) {
        auto move = position.parse_uci(pv[i]);
        // A move that does not parse ends the text here; the moves already written are kept.
        if (!move) break;
        // The first move numbered ("4...Cc6"), then White's moves only ("5.d4").
        const std::string label = i == 0 || position.turn() == chess::WHITE ? chess::numbered_french(position, *move)
                                                                            : chess::to_french(position, *move);
        text += (i ? " " : "") + label;
        position.push(*move);
    }
    return text;
}

}  // namespace

int learner_score(const line_eval::Row& row, chess::Color learner) {
    int white = row.score.value;
    // A value of 3 gives 99,997 and -3 gives -99,997, so a nearer mate weighs more for either
    // side.
    if (row.score.mate) white = white > 0 ? MATE_SCORE - white : -MATE_SCORE - white;
    return learner == chess::WHITE ? white : -white;
}

HonestWord honest_word(const chess::Position& final_position, chess::Color learner, const line_eval::Row& row,
                       std::string_view gambit_note) {
    const int score = learner_score(row, learner);
    if (score > BEHIND_CP) return {};
    const chess::Color winner = ~learner;
    const std::string depth = " (Stockfish, profondeur " + std::to_string(row.depth) + ")";
    const std::string note(gambit_note);
    // A gambit at -149 stops here; at -150 it is called dubious, and its note only follows the
    // last step's text.
    if (!note.empty() && score > DUBIOUS_CP) {
        const std::string price = "Ce gambit a son prix : vous restez en retard d’environ " + pawns(score) + depth;
        return {price + ". " + note, price + " ; la fin de la ligne dit ce qu’il vous rapporte."};
    }
    std::string text = "Ligne douteuse : ";
    if (row.score.mate)
        text += std::string(side_name(winner)) + " ont un mat en " + std::to_string(std::abs(row.score.value)) +
                depth;
    else
        text += "l’avantage va " + std::string(to_side(winner)) + ", d’environ " + pawns(score) + depth;
    // The engine's line starts with the side to move, so it is a refutation only when the
    // learner's opponent moves first.
    const bool refutes = final_position.turn() == winner;
    const std::string line = french_line(final_position, row.pv, REFUTATION_PLIES);
    if (!line.empty()) text += std::string(refutes ? " ; la réfutation : " : " ; la meilleure suite : ") + line;
    text += ".";
    return {note.empty() ? text : text + " " + note, text};
}

std::string evaluation_text(const line_eval::Row& row) {
    return std::to_string(row.depth) + " " + line_eval::to_text(row.score);
}

}  // namespace openings
