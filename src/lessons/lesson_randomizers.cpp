// The two tactic lessons that start from a new random position at every load: the back-rank
// mate and the knight fork. Both rewrite keys of the lesson just loaded.
#include <array>
#include <vector>

#include "chess/position.hpp"
#include "lessons/lesson_manager.hpp"

namespace {

constexpr const char* MAT_COULOIR_FEN = "6k1/5ppp/8/8/8/8/8/7K w - - 0 1";

// One knight-fork position: the white knight jumps to `target`, checking the black king and
// attacking the rook, the king steps aside with `auto_reply`, and the knight takes the rook.
struct ForkScenario {
    const char* target;
    const char* king;          // where the black king stands (for the reader)
    const char* tour;          // the black rook's square
    const char* tour_to_take;  // the rook to take, `tour` when null
    const char* base_fen;      // without the white knight
    const char* auto_reply;
    const char* desc;
};

// What the player reads before the fork: what a fork is, never where it is.
constexpr const char* FORK_DESCRIPTION =
    "Une fourchette est une attaque double : une seule pièce attaque deux pièces adverses à la "
    "fois. Trouvez la case d'où votre cavalier donne échec au Roi tout en attaquant la Tour !";

constexpr std::array<ForkScenario, 3> FORK_SCENARIOS = {{
    {"c7", "e8", "a8", nullptr, "r3k3/ppp2ppp/2p5/8/8/8/PPP2PPP/7K w - - 0 1", "e8d8",
     FORK_DESCRIPTION},
    {"f7", "d8", "h8", "h8", "3k2nr/ppp2ppp/8/8/8/8/PPP2PPP/K7 w - - 0 1", "d8e8",
     FORK_DESCRIPTION},
    {"e7", "c8", "g8", "g8", "2k3r1/ppp2ppp/8/8/8/8/PPP2PPP/7K w - - 0 1", "c8d8",
     FORK_DESCRIPTION},
}};

constexpr chess::Piece WHITE_ROOK{chess::ROOK, chess::WHITE};
constexpr chess::Piece WHITE_KNIGHT{chess::KNIGHT, chess::WHITE};

// The lesson's step at `index` when "steps" is a list that long and that step is an object.
nlohmann::json* step_object(LessonData& lesson, std::size_t index) {
    auto steps = lesson.find("steps");
    if (steps == lesson.end() || !steps->is_array() || steps->size() <= index) return nullptr;
    auto& step = (*steps)[index];
    return step.is_object() ? &step : nullptr;
}

bool has_steps(const LessonData& lesson, std::size_t count) {
    auto steps = lesson.find("steps");
    return steps != lesson.end() && steps->is_array() && steps->size() >= count;
}

template <typename T>
const T& draw(const std::vector<T>& choices, std::mt19937& random) {
    std::uniform_int_distribution<std::size_t> pick(0, choices.size() - 1);
    return choices[pick(random)];
}

}  // namespace

void LessonManager::_randomize_mat_couloir() {
    std::uniform_int_distribution<int> file_pick(0, 4), rank_pick(0, 6);
    int file = file_pick(_random);
    int rank = rank_pick(_random);
    chess::Square from = chess::make_square(file, rank);
    chess::Square to = chess::make_square(file, 7);

    auto position = chess::Position::from_fen(MAT_COULOIR_FEN);
    position.set_piece_at(from, WHITE_ROOK);

    LessonData& lesson = *current_lesson;
    lesson["fen"] = position.fen();
    if (auto* first = step_object(lesson, 0))
        (*first)["move"] = chess::square_name(from) + chess::square_name(to);
}

void LessonManager::_randomize_fourchette() {
    std::uniform_int_distribution<std::size_t> row_pick(0, FORK_SCENARIOS.size() - 1);
    const ForkScenario& row = FORK_SCENARIOS[row_pick(_random)];
    const chess::Square target = *chess::parse_square(row.target);
    const std::string tour_sq = row.tour_to_take ? row.tour_to_take : row.tour;
    const std::string target_sq = row.target;

    auto position = chess::Position::from_fen(row.base_fen);
    std::vector<chess::Square> candidates;
    for (chess::Square s : chess::squares(chess::knight_attacks(target)))
        if (!position.piece_at(s)) candidates.push_back(s);

    std::vector<chess::Square> safe;
    for (chess::Square s : candidates) {
        position.set_piece_at(s, WHITE_KNIGHT);
        if (!position.is_attacked_by(chess::BLACK, s)) safe.push_back(s);
        position.remove_piece_at(s);
    }
    if (safe.empty()) safe = candidates;

    const chess::Square start = draw(safe, _random);
    position.set_piece_at(start, WHITE_KNIGHT);

    LessonData& lesson = *current_lesson;
    lesson["fen"] = position.fen();
    lesson["description"] = std::string("Le Cavalier est redoutable. ") + row.desc;
    if (!has_steps(lesson, 2)) return;

    if (auto* first = step_object(lesson, 0)) {
        (*first)["move"] = chess::square_name(start) + target_sq;
        (*first)["auto"] = row.auto_reply;
        (*first)["msg"] =
            "FOURCHETTE ! Le cavalier attaque à la fois le Roi et la Tour " + tour_sq + ". Échec !";
        (*first)["err"] = "Cherchez une case d'où votre cavalier donnerait échec au Roi noir tout en "
                          "attaquant sa Tour.";
    }
    if (auto* second = step_object(lesson, 1)) {
        (*second)["move"] = target_sq + tour_sq;
        (*second)["msg"] = "Parfait ! Le Roi a dû fuir, votre cavalier capture la Tour !";
        (*second)["err"] =
            "Le Roi noir a bougé. La Tour en " + tour_sq + " est maintenant sans défense : capturez-la !";
    }
}
