/*
 * Shows the coach's judgement beside the board and, once a free game is over, a summary band
 * across it with two buttons. It only reads the state: the reviews in app.state.play.coach give
 * the figures, and the board says whether the game has ended. coach_line_room and draw_coach_line
 * belong together, the first giving the height that the second may fill. end_of_game_buttons
 * supplies the rectangles that draw_game_summary paints, and returns none until the game is
 * finished.
 */
#include "shell/screens/play_coach.hpp"

#include <cmath>

#include "gfx/draw.hpp"
#include "shell/app.hpp"
#include "shell/coach_play.hpp"
#include "shell/widgets/eval_graph.hpp"
#include "shell/widgets/widgets.hpp"

namespace shell {

namespace {

constexpr int LINE_HEIGHT = 22;
constexpr int REASON_WRAP = 220;
constexpr size_t REASON_LINES = 2;
constexpr int SUMMARY_HEIGHT = 110;
constexpr int BUTTON_WIDTH = 195;
constexpr int BUTTON_HEIGHT = 38;
constexpr int CORNER_RADIUS = 5;
constexpr SDL_Color REASON_TEXT = gfx::rgb(220, 220, 220);
constexpr SDL_Color SUMMARY_BAND = gfx::rgb(0, 0, 0, 180);

// How the summary counts each verdict, singular and plural.
struct CountWords {
    coach::Verdict verdict;
    const char* one;
    const char* many;
};
// The order here is the order in the summary line. A verdict without an entry would be left out of
// the line silently.
constexpr CountWords COUNT_WORDS[] = {
    {coach::Verdict::BEST, "meilleur coup", "meilleurs coups"},
    {coach::Verdict::GOOD, "bon coup", "bons coups"},
    {coach::Verdict::INACCURACY, "imprécision", "imprécisions"},
    {coach::Verdict::MISTAKE, "erreur", "erreurs"},
    {coach::Verdict::BLUNDER, "gaffe", "gaffes"},
    {coach::Verdict::MISSED_MATE, "mat manqué", "mats manqués"},
    {coach::Verdict::ALLOWS_MATE, "mat laissé", "mats laissés"},
};

bool finished_free_game(const App& app) {
    return play_mode(app) == STATE_FREE && app.state.play.game.board.is_game_over();
}

int summary_top(const App& app) {
    // Starts 50 pixels below the middle of the board: with BOARD_Y 60 and a size of 640 this is
    // 430.
    return app.state.BOARD_Y + app.state.BOARD_SIZE / 2 + 50;
}

int count_of(const coach::Summary& summary, coach::Verdict verdict) {
    // Summary::counts runs parallel to ALL_VERDICTS, so a verdict's place in one is its place in
    // the other.
    for (size_t i = 0; i < std::size(coach::ALL_VERDICTS); ++i)
        if (coach::ALL_VERDICTS[i] == verdict) return summary.counts[i];
    return 0;
}

}  // namespace

std::vector<std::string> game_summary_lines(const App& app) {
    if (!coach_enabled(app)) return {"Coach désactivé\u202F: pas de verdicts."};
    const coach::Summary summary = coach::summarise(app.state.play.coach.reviews);
    // An empty accuracy means no move was judged; returning here also protects the dereference
    // below.
    if (!summary.accuracy) return {"Aucun coup jugé."};
    std::string counts;
    for (const CountWords& words : COUNT_WORDS) {
        const int n = count_of(summary, words.verdict);
        // Verdicts that never occurred are skipped, and the separator goes only before a later
        // entry: 3 good moves and 1 blunder give "3 bons coups · 1 gaffe".
        if (n == 0) continue;
        counts += (counts.empty() ? "" : " · ") + std::to_string(n) + " " + (n > 1 ? words.many : words.one);
    }
    return {"Précision\u202F: " + std::to_string(int(std::lround(*summary.accuracy))) + "\u202F%", counts};
}

int coach_line_room(const App& app) {
    if (!coach_enabled(app) || play_mode(app) != STATE_FREE) return 0;
    // One verdict line and two reason lines of 22, plus 8 of spacing, make 74. The latest review
    // is not consulted, so the room is the same before the first verdict arrives.
    return LINE_HEIGHT * int(1 + REASON_LINES) + 8;
}

void draw_coach_line(const App& app, int y) {
    const coach::MoveReview* review = latest_player_review(app);
    if (!review) return;
    const int x = app.state.BOARD_SIZE + 70;
    draw_text(draw_context(app), coach::verdict_label(review->judgement.verdict), app.font_text.get(),
              verdict_colour(review->judgement.verdict), x, y);
    y += LINE_HEIGHT;
    if (!review->reason.empty()) {
        const std::vector<std::string> lines =
            gfx::wrap_text(review->reason, app.font_text.get(), REASON_WRAP);
        // Further wrapped lines are dropped, otherwise a long reason would outgrow the height
        // given by coach_line_room.
        for (size_t i = 0; i < lines.size() && i < REASON_LINES; ++i) {
            draw_text(draw_context(app), lines[i], app.font_text.get(), REASON_TEXT, x, y);
            y += LINE_HEIGHT;
        }
    }
}

std::vector<ButtonHit> end_of_game_buttons(const App& app) {
    if (!finished_free_game(app)) return {};
    const int centre = BOARD_X + app.state.BOARD_SIZE / 2;
    // The two text lines start 8 and 34 below the top of the band. The buttons follow at 62 and
    // end at 100, inside its height of 110.
    const int y = summary_top(app) + 62;
    // Each button stands 8 pixels from the centre line, leaving a gap of 16 between them.
    return {
        {SDL_Rect{centre - BUTTON_WIDTH - 8, y, BUTTON_WIDTH, BUTTON_HEIGHT}, std::string("Revoir la partie"),
         Action::REVIEW_GAME},
        {SDL_Rect{centre + 8, y, BUTTON_WIDTH, BUTTON_HEIGHT}, std::string("Nouvelle partie"),
         Action::NEW_FREE_GAME},
    };
}

void draw_game_summary(const App& app) {
    if (!finished_free_game(app)) return;
    const LoopState& s = app.state;
    const int top = summary_top(app);
    gfx::blend_rect(app.screen, SDL_Rect{BOARD_X, top, s.BOARD_SIZE, SUMMARY_HEIGHT}, SUMMARY_BAND);
    const std::vector<std::string> lines = game_summary_lines(app);
    for (size_t i = 0; i < lines.size(); ++i) {
        SDL_Surface* text = text_image(draw_context(app), lines[i], app.font_text.get(), WHITE);
        // A line without an image is skipped, and the next keeps its place because y comes from
        // the index.
        if (!text) continue;
        // A line wider than the board is scaled down to it.
        const int room = s.BOARD_SIZE - 20;
        // Centres on the width actually drawn. On a board of 640 the room is 620, so a text 800
        // wide and 24 high is scaled to 620 by 18 and starts 10 pixels inside the board.
        const int x = BOARD_X + s.BOARD_SIZE / 2 - std::min(text->w, room) / 2;
        const int y = top + 8 + 26 * int(i);
        if (text->w <= room) {
            gfx::blit(app.screen, text, x, y);
        } else if (gfx::SurfacePtr scaled = gfx::scale_smooth(text, room, text->h * room / text->w)) {
            gfx::blit(app.screen, scaled.get(), x, y);
        }
    }
    for (const ButtonHit& hit : end_of_game_buttons(app)) {
        gfx::fill_rounded_rect(app.screen, hit.rect, CORNER_RADIUS, BUTTON_FILL);
        gfx::draw_rounded_outline(app.screen, hit.rect, CORNER_RADIUS, 1, BUTTON_OUTLINE);
        // Both end-of-game entries hold a plain string, which this std::get relies on; another
        // kind of item would make it throw.
        blit_centred(draw_context(app), text_image(draw_context(app), std::get<std::string>(hit.item), app.font_text.get(), WHITE),
                     hit.rect);
    }
}

}  // namespace shell
