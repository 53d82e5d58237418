// The two tactic lessons that start from a new random position at every start: the back-rank
// mate and the knight fork. Both rewrite fields of the lesson as its file wrote it.
#include "lessons/lesson_randomizers.hpp"

#include <array>

#include "chess/position.hpp"
#include "lessons/fork_check.hpp"
#include "sys/typography.hpp"

namespace {

constexpr const char* MAT_COULOIR_FEN = "6k1/5ppp/8/8/8/8/8/7K w - - 0 1";

// One knight-fork position: the white knight jumps to `target`, checking the black king and
// attacking the rook, the king steps aside with `auto_reply`, and the knight takes the rook. The
// pawns leave the knight a way out of the corner afterwards (no black pawn covers b6 from a7 in
// the first row, none covers g6, f6 or h6 in the others), so the rook is won for good.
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
    "fois. Trouvez la case d’où votre Cavalier donne échec au Roi tout en attaquant la Tour !";

constexpr std::array<ForkScenario, 3> FORK_SCENARIOS = {{
    {"c7", "e8", "a8", nullptr, "r3k3/1pp2ppp/p1p5/8/8/8/PPP2PPP/7K w - - 0 1", "e8d8", FORK_DESCRIPTION},
    {"f7", "d8", "h8", "h8", "3k3r/ppp2pp1/8/8/8/8/PPP2PPP/K7 w - - 0 1", "d8e8", FORK_DESCRIPTION},
    {"e7", "c8", "g8", "g8", "2k3r1/ppp2p1p/8/8/8/8/PPP2PPP/7K w - - 0 1", "c8d8", FORK_DESCRIPTION},
}};

constexpr chess::Piece WHITE_ROOK{chess::ROOK, chess::WHITE};
constexpr chess::Piece WHITE_KNIGHT{chess::KNIGHT, chess::WHITE};

// The lesson's step at `index` when it has that many steps and that step is an object. Written
// into, it asks for something.
LessonStep* step_object(Lesson& lesson, std::size_t index) {
    if (!lesson.steps || lesson.steps->size() <= index) return nullptr;
    LessonStep& step = (*lesson.steps)[index];
    if (!step.object) return nullptr;
    step.blank = false;
    return &step;
}

bool has_steps(const Lesson& lesson, std::size_t count) {
    return lesson.steps && lesson.steps->size() >= count;
}

template <typename T>
const T& draw(const std::vector<T>& choices, LessonRandomEngine& random) {
    std::uniform_int_distribution<std::size_t> pick(0, choices.size() - 1);
    return choices[pick(random)];
}

Lesson back_rank_mate(const Lesson& lesson, LessonRandomEngine& random) {
    std::uniform_int_distribution<int> file_pick(0, 4), rank_pick(0, 6);
    int file = file_pick(random);
    int rank = rank_pick(random);
    chess::Square from = chess::make_square(file, rank);
    chess::Square to = chess::make_square(file, 7);

    auto position = chess::Position::from_fen(MAT_COULOIR_FEN);
    position.set_piece_at(from, WHITE_ROOK);

    Lesson drawn = lesson;
    drawn.fen = position.fen();
    if (LessonStep* first = step_object(drawn, 0))
        first->moves = std::vector<std::string>{chess::square_name(from) + chess::square_name(to)};
    return drawn;
}

// The start squares of a row: the empty squares from which a knight reaches `target`, those that
// no black piece attacks when there are any, in square order.
std::vector<chess::Square> fork_starts(const ForkScenario& row) {
    const chess::Square target = *chess::parse_square(row.target);
    auto position = chess::Position::from_fen(row.base_fen);
    std::vector<chess::Square> candidates, safe;
    for (chess::Square s : chess::squares(chess::knight_attacks(target)))
        if (!position.piece_at(s)) candidates.push_back(s);
    for (chess::Square s : candidates) {
        position.set_piece_at(s, WHITE_KNIGHT);
        if (!position.is_attacked_by(chess::BLACK, s)) safe.push_back(s);
        position.remove_piece_at(s);
    }
    return safe.empty() ? candidates : safe;
}

// True when the row's line from `start` (fork, the king's step aside, the rook taken) is legal
// and leaves the knight able to get away with the rook.
bool fork_wins_the_rook(const ForkScenario& row, chess::Square start) {
    auto position = chess::Position::from_fen(row.base_fen);
    position.set_piece_at(start, WHITE_KNIGHT);
    const std::string rook = row.tour_to_take ? row.tour_to_take : row.tour;
    for (const std::string& uci : {chess::square_name(start) + row.target, std::string(row.auto_reply),
                                   std::string(row.target) + rook}) {
        auto move = position.parse_uci(uci);
        if (!move) return false;
        position.push(*move);
    }
    return knight_gets_away(position, *chess::parse_square(rook));
}

struct ForkChoice {
    const ForkScenario* row;
    std::vector<chess::Square> starts;
};

// The rows with the start squares whose line wins the rook for good; a row left with none is
// dropped. Worked out once: the table does not change.
const std::vector<ForkChoice>& sound_fork_choices() {
    static const std::vector<ForkChoice> CHOICES = [] {
        std::vector<ForkChoice> out;
        for (const ForkScenario& row : FORK_SCENARIOS) {
            ForkChoice choice{&row, {}};
            for (chess::Square s : fork_starts(row))
                if (fork_wins_the_rook(row, s)) choice.starts.push_back(s);
            if (!choice.starts.empty()) out.push_back(std::move(choice));
        }
        return out;
    }();
    return CHOICES;
}

Lesson knight_fork(const Lesson& lesson, LessonRandomEngine& random) {
    const auto& choices = sound_fork_choices();
    if (choices.empty()) return lesson;  // no row of the table wins the rook: the file stays as written
    const ForkChoice& choice = draw(choices, random);
    const ForkScenario& row = *choice.row;
    const std::string tour_sq = row.tour_to_take ? row.tour_to_take : row.tour;
    const std::string target_sq = row.target;

    const chess::Square start = draw(choice.starts, random);
    auto position = chess::Position::from_fen(row.base_fen);
    position.set_piece_at(start, WHITE_KNIGHT);

    Lesson drawn = lesson;
    drawn.fen = position.fen();
    drawn.description = french_spacing(std::string("Le Cavalier est redoutable. ") + row.desc);
    if (!has_steps(drawn, 2)) return drawn;

    if (LessonStep* first = step_object(drawn, 0)) {
        first->moves = std::vector<std::string>{chess::square_name(start) + target_sq};
        first->reply = row.auto_reply;
        first->message = french_spacing("FOURCHETTE ! Le cavalier attaque à la fois le Roi et la Tour " +
                                        tour_sq + ". Échec !");
        first->error =
            "Cherchez une case d’où votre Cavalier donnerait échec au Roi noir tout en "
            "attaquant sa Tour.";
    }
    if (LessonStep* second = step_object(drawn, 1)) {
        second->moves = std::vector<std::string>{target_sq + tour_sq};
        second->message = french_spacing("Parfait ! Le Roi a dû fuir, votre cavalier capture la Tour !");
        second->error = french_spacing("Le Roi noir a bougé. La Tour en " + tour_sq +
                                       " est maintenant sans défense : capturez-la !");
    }
    return drawn;
}

}  // namespace

LessonRandomEngine lesson_random_engine(std::optional<unsigned> seed) {
    return seed ? LessonRandomEngine(*seed) : LessonRandomEngine(std::random_device{}());
}

Lesson drawn_lesson(const Lesson& lesson, LessonRandomEngine& random) {
    switch (lesson.randomizer) {
        case Randomizer::BACK_RANK_MATE:
            return back_rank_mate(lesson, random);
        case Randomizer::KNIGHT_FORK:
            return knight_fork(lesson, random);
        case Randomizer::NONE:
            break;
    }
    return lesson;
}

std::vector<std::string> knight_fork_positions() {
    std::vector<std::string> fens;
    for (const ForkChoice& choice : sound_fork_choices()) {
        for (chess::Square start : choice.starts) {
            auto position = chess::Position::from_fen(choice.row->base_fen);
            position.set_piece_at(start, WHITE_KNIGHT);
            fens.push_back(position.fen());
        }
    }
    return fens;
}
