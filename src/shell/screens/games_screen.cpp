/*
 * Lists the recorded games and opens the chosen one in the review. open_games_list resets
 * app.state.games, starts the read and opens the screen; with a job runner the read goes on in a
 * job, which update_games polls until take_games can store the result. games_buttons works out the
 * rows, the scrollbar handle and the back button for both drawing and clicks, so what is seen and
 * what can be pressed agree. A row carries its index in g.games as a text id, which games_click
 * turns back into a number for open_game.
 */
#include "shell/screens/games_screen.hpp"

#include <algorithm>

#include "coach/games_file.hpp"
#include "shell/app.hpp"
#include "shell/player_data.hpp"
#include "shell/review.hpp"
#include "shell/screen_handlers.hpp"
#include "shell/widgets/buttons.hpp"
#include "shell/widgets/scroll_list.hpp"
#include "shell/widgets/widgets.hpp"

namespace shell {

namespace {

constexpr int TITLE_Y = 50;
constexpr int LIST_Y = 120;
constexpr int BOTTOM_MARGIN = 70;
constexpr SDL_Color NOTE_TEXT = gfx::rgb(200, 200, 200);

// "2025.03.12" as "12/03/2025"; an unknown date ("????.??.??") says so; anything else as it is.
std::string french_date(const std::string& date) {
    if (date.empty() || date.find('?') != std::string::npos) return "date inconnue";
    // The length and both dots are checked before any cutting, since substr throws when its start
    // lies past the end of the string.
    if (date.size() != 10 || date[4] != '.' || date[7] != '.') return date;
    return date.substr(8, 2) + "/" + date.substr(5, 2) + "/" + date.substr(0, 4);
}

std::string outcome_for_player(const std::string& result, bool player_white) {
    if (result == "1/2-1/2") return "Nulle";
    if (result == "1-0") return player_white ? "Gagnée" : "Perdue";
    if (result == "0-1") return player_white ? "Perdue" : "Gagnée";
    // Anything else, such as PGN's "*" or an empty tag, counts as unfinished.
    return "Inachevée";
}

void open_game(App& app, size_t index) {
    GamesListState& g = app.state.games;
    if (index >= g.games.size()) return;
    std::optional<coach::GameRecord> game = coach::read_game(g.games[index].text);
    if (!game) {
        g.message = "Cette partie est illisible.";
        return;
    }
    g.message.clear();
    open_review(app, std::move(*game), 0);
}

// The games read, newest first, or the error.
void take_games(GamesListState& g, GamesRead read) {
    // The result is held by value in `read`, so the finished job can be dropped first. An empty
    // `reading` also stops the polling in update_games and the loading line in draw_games.
    g.reading.reset();
    g.games = std::move(read.games);
    std::reverse(g.games.begin(), g.games.end());
    // The games are stored even when there is an error, so rows and message can show together.
    if (!read.error.empty())
        g.message = "Impossible de lire " + std::string(coach::GAMES_FILE_NAME) + "\u202F: " + read.error;
}

bool update_games(App& app, double) {
    GamesListState& g = app.state.games;
    // True only on the update that receives the result; with no read under way, or one still
    // running, nothing changes.
    if (!g.reading) return false;
    std::optional<GamesRead> read = g.reading->take();
    if (!read) return false;
    take_games(g, std::move(*read));
    return true;
}

void draw_games(const App& app) {
    const LoopState& s = app.state;
    const GamesListState& g = s.games;
    fill_background(draw_context(app));
    draw_title(draw_context(app), "MES PARTIES", TITLE_Y);
    const std::vector<ButtonHit> hits = draw_buttons(draw_context(app), games_buttons(app));
    for (const ButtonHit& hit : hits)
        if (hit.action == Action::SCROLLBAR_HANDLE)
            draw_scrollbar(draw_context(app), scroll_track(s.WIDTH / 2, LIST_Y), hit.rect);
    if (g.reading)
        draw_centred_text(draw_context(app), "Chargement des parties…", app.font_text.get(), NOTE_TEXT, LIST_Y + 10);
    else if (g.games.empty())
        draw_centred_text(draw_context(app), "Aucune partie enregistrée.", app.font_text.get(), NOTE_TEXT, LIST_Y + 10);
    if (!g.message.empty())
        draw_centred_text(draw_context(app), g.message, app.font_text.get(), NOTE_TEXT, s.HEIGHT - BOTTOM_MARGIN - 35);
}

void games_click(App& app, int mx, int my) {
    for (const ButtonHit& hit : games_buttons(app)) {
        // The first entry under the point that has an action ends the walk, even when nothing is
        // done for it, as with the scrollbar handle.
        if (!contains(hit.rect, mx, my) || !hit.action) continue;
        if (*hit.action == Action::BACK) {
            close_screen(app);
        } else if (*hit.action == Action::OPEN_GAME) {
            // OPEN_GAME entries always hold a MenuItem with a decimal id, as built in
            // games_buttons, so both the std::get and the stoul succeed.
            open_game(app, std::stoul(std::get<MenuItem>(hit.item).id.value_or("0")));
        }
        return;
    }
}

void games_wheel(App& app, int steps, int, int) {
    GamesListState& g = app.state.games;
    // A positive step moves towards the newest game: from offset 4, one step gives 3.
    g.offset = clamp_offset(g.offset - steps, int(g.games.size()));
}

}  // namespace

std::string game_row_label(const coach::PgnGame& game) {
    // The player is taken to be Black whenever the White tag is not exactly PLAYER_NAME.
    const bool white = game.tag("White") == coach::PLAYER_NAME;
    const std::string opponent = white ? game.tag("Black") : game.tag("White");
    std::string label = french_date(game.tag("Date"));
    const std::string time = game.tag("Time");
    // Keeps hours and minutes: "14:03:27" gives "14:03", and a shorter value is left out.
    if (time.size() >= 5) label += " " + time.substr(0, 5);
    label += std::string(" · ") + (white ? "Blancs" : "Noirs") + " · " +
             outcome_for_player(game.tag("Result"), white);
    const std::string prefix = "Stockfish niveau ";
    // "Stockfish niveau 5" adds " · niveau 5"; an opponent without this prefix adds nothing.
    if (opponent.rfind(prefix, 0) == 0) label += " · niveau " + opponent.substr(prefix.size());
    return label;
}

void open_games_list(App& app) {
    GamesListState& g = app.state.games;
    g = GamesListState{};
    coach::GamesWriter* writer = app.games_writer.get();
    // The job may run after this function has returned, so it captures copies of the path and the
    // writer pointer rather than `app`. The writer itself must outlive the job.
    auto read = [writer, path = games_file_path(app).string()] {
        // A game just finished may still be on its way to the file.
        if (writer) writer->flush();
        GamesRead result;
        result.games = coach::read_games(path, result.error);
        return result;
    };
    if (app.jobs) {
        g.reading = app.jobs->run<GamesRead>(std::move(read));
    } else {
        // Without a job runner the read blocks here, and the list is complete before the screen
        // opens.
        take_games(g, read());
    }
    open_screen(app, STATE_GAMES);
}

std::vector<ButtonHit> games_buttons(const App& app) {
    const LoopState& s = app.state;
    const GamesListState& g = s.games;
    const int cx = s.WIDTH / 2;
    const int count = int(g.games.size());
    // The state is const here, so a position out of range is corrected in a local copy only.
    const int offset = clamp_offset(g.offset, count);
    std::vector<ButtonHit> hits;
    for (int i = 0; i < VISIBLE_ROWS && offset + i < count; ++i) {
        MenuItem item;
        item.title = game_row_label(g.games[size_t(offset + i)]);
        item.id = std::to_string(offset + i);
        hits.push_back({list_row(cx, LIST_Y, i), std::move(item), Action::OPEN_GAME});
    }
    if (std::optional<SDL_Rect> handle = scroll_handle(cx, LIST_Y, offset, count))
        hits.push_back({*handle, std::monostate{}, Action::SCROLLBAR_HANDLE});
    hits.push_back(
        {SDL_Rect{cx - 150, s.HEIGHT - BOTTOM_MARGIN, 300, 40}, std::string("< Retour"), Action::BACK});
    return hits;
}

const ScreenHandlers& games_screen() {
    static const ScreenHandlers SCREEN{
        .layout = games_buttons,
        .update = update_games,
        .draw = draw_games,
        .click = games_click,
        .wheel = games_wheel,
    };
    return SCREEN;
}

}  // namespace shell
