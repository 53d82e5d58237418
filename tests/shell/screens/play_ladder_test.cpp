// The hint ladder as the play screen shows it, without an engine: the step's own text, then the
// piece to move ringed on the board and named, then the move as the hint arrow and in French
// notation; nothing of it once the step is played; the same rungs for a practice challenge.
#include "shell/screens/play_ladder.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "shell/lesson_play.hpp"
#include "shell/screens/play_screen.hpp"
#include "support/lesson_folder.hpp"
#include "support/play_app.hpp"
#include "support/temp_cwd.hpp"

using namespace shell;
namespace fs = std::filesystem;

namespace {

const fs::path FIXTURES = TAVLINOR_SOURCE_DIR "/tests/fixtures/lessons/play";
constexpr Rgb RING{255, 140, 0};

// The ring's colour runs along the four sides of the square. An arrow that leaves the square along a
// file, a rank or a diagonal covers the middle of one side or one corner: the ring is read at a
// quarter and at three quarters of each side, one pixel inside the square, where it never lies.
bool ringed(PlayApp& t, const char* square) {
    const SDL_Point c = t.centre(square_named(square));
    const int side = t.app.view->square_size;
    const int left = c.x - side / 2, top = c.y - side / 2;
    const int near = 1, far = side - 2;
    for (int along : {side / 4, side * 3 / 4}) {
        const SDL_Point probes[] = {{left + near, top + along},
                                    {left + far, top + along},
                                    {left + along, top + near},
                                    {left + along, top + far}};
        for (SDL_Point p : probes)
            if (t.pixel(p.x, p.y) != RING) return false;
    }
    return true;
}

// The hint arrow's green covers the middle of the square it crosses.
bool arrow_over(PlayApp& t, const char* square) {
    const SDL_Point c = t.centre(square_named(square));
    const Rgb p = t.pixel(c.x, c.y);
    return p.g > p.r + 30 && p.g > p.b + 30;
}

}  // namespace

TEST(PlayLadder, EachWrongMoveOfAStepShowsMoreAndTheNextStepStartsClean) {
    PlayApp t(STATE_MENU);
    use_lesson_folder(t.app, FIXTURES);
    ASSERT_TRUE(start_lesson(t.app, "deux_etapes.json"));
    t.state().play.scrolls.intro_open = false;  // "Commencer" pressed
    PlaySession& p = t.state().play;
    struct Case {
        const char* uci;
        teaching::Rung rung;
        std::string message;
        bool ring, arrow;  // on e2, over e3
    };
    const Case CASES[] = {
        {"d2d4", teaching::Rung::OWN_TEXT, "Jouez e4.", false, false},
        {"d2d3", teaching::Rung::PIECE,
         "Regardez la pièce en surbrillance\u202F: c’est le pion e2 qui doit jouer.", true, false},
        {"a2a3", teaching::Rung::MOVE, "Le coup attendu était e4. Suivez la flèche pour le jouer.", true,
         true},
        {"h2h3", teaching::Rung::MOVE, "Le coup attendu était e4. Suivez la flèche pour le jouer.", true,
         true},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.uci);
        lesson_move(t.app, *p.game.board.parse_uci(c.uci));
        t.frame();
        EXPECT_EQ(p.message, c.message);
        EXPECT_EQ(p.ladder.rung, c.rung);
        EXPECT_EQ(ringed(t, "e2"), c.ring);
        EXPECT_EQ(arrow_over(t, "e3"), c.arrow);
        EXPECT_FALSE(p.hint_mode) << "the arrow comes from the ladder, not from the Indice button";
        EXPECT_TRUE(p.game.board.move_stack().empty());
    }
    // The expected move, as the arrow shows it: the next step starts at the bottom of its ladder.
    lesson_move(t.app, *p.game.board.parse_uci("e2e4"));
    t.finish_slides();
    t.frame();
    EXPECT_EQ(p.ladder.rung, teaching::Rung::NONE);
    EXPECT_FALSE(ringed(t, "e2"));
    EXPECT_FALSE(arrow_over(t, "e3"));
    lesson_move(t.app, *p.game.board.parse_uci("b1c3"));
    EXPECT_EQ(p.message, "Sortez le cavalier.");
    lesson_move(t.app, *p.game.board.parse_uci("b1c3"));
    t.frame();
    EXPECT_TRUE(ringed(t, "g1"));
    EXPECT_FALSE(ringed(t, "b1"));
}

// The ring stays whole under the arrow, whichever way the arrow leaves the ringed square.
TEST(PlayLadder, TheRingIsSeenUnderAnArrowInEachOfTheFourDirections) {
    struct Case {
        const char* move;
        const char* crossed;  // a square the arrow crosses on its way
    };
    const Case CASES[] = {{"d4d7", "d5"}, {"d4d1", "d3"}, {"d4a4", "c4"}, {"d4h4", "e4"}};
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.move);
        PlayApp t(STATE_MENU);
        write_file_bytes(t.folder() / "tour.json", R"({"title": "Tour", "category": "tactique",
            "description": "La tour.", "fen": "4k3/8/8/8/3R4/8/8/4K3 w - - 0 1",
            "steps": [{"move": ")" + std::string(c.move) +
                                                       R"(", "msg": "Bien.", "err": "Jouez la tour."}]})");
        use_lesson_folder(t.app, t.folder());
        ASSERT_TRUE(start_lesson(t.app, "tour.json"));
        t.state().play.scrolls.intro_open = false;
        PlaySession& p = t.state().play;
        for (const char* wrong : {"e1e2", "e1f1", "e1d2"}) lesson_move(t.app, *p.game.board.parse_uci(wrong));
        t.frame();
        ASSERT_EQ(p.ladder.rung, teaching::Rung::MOVE);
        EXPECT_TRUE(arrow_over(t, c.crossed));
        EXPECT_TRUE(ringed(t, "d4"));
        EXPECT_FALSE(ringed(t, "e1"));
    }
}

TEST(PlayLadder, APracticeChallengeClimbsTheSameLadderAndANewOneStartsClean) {
    PlayApp t(STATE_MENU);
    PlaySession& p = t.state().play;
    // A challenge whose piece to take does not give check: the check banner would cover the ring.
    start_practice(t.app, "tour");
    for (int i = 0; i < 100 && p.game.board.is_check(); ++i) start_practice(t.app, "tour");
    ASSERT_FALSE(p.game.board.is_check());
    const chess::Move target = *p.game.board.parse_uci(t.app.practice->get_solutions().front().uci());
    std::optional<chess::Move> wrong;
    for (chess::Move m : p.game.board.legal_moves())
        if (m.from() == target.from() && m.to() != target.to()) wrong = m;
    ASSERT_TRUE(wrong);
    const std::string from = chess::square_name(target.from());
    for (int i = 0; i < 3; ++i) practice_move(t.app, *wrong);
    t.frame();
    EXPECT_EQ(p.ladder.rung, teaching::Rung::MOVE);
    EXPECT_TRUE(p.message.starts_with("Le coup attendu était T")) << p.message;
    EXPECT_TRUE(ringed(t, from.c_str()));
    EXPECT_EQ(hint_move(t.app), target);
    practice_move(t.app, target);
    EXPECT_EQ(p.ladder.rung, teaching::Rung::NONE);
    EXPECT_FALSE(hint_move(t.app));
}
