#include "shell/screens/games_screen.hpp"

#include <algorithm>

#include "coach/games_file.hpp"
#include "shell/app.hpp"
#include "shell/player_data.hpp"
#include "shell/review.hpp"
#include "shell/screen.hpp"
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
    if (date.size() != 10 || date[4] != '.' || date[7] != '.') return date;
    return date.substr(8, 2) + "/" + date.substr(5, 2) + "/" + date.substr(0, 4);
}

std::string outcome_for_player(const std::string& result, bool player_white) {
    if (result == "1/2-1/2") return "Nulle";
    if (result == "1-0") return player_white ? "Gagnée" : "Perdue";
    if (result == "0-1") return player_white ? "Perdue" : "Gagnée";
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

void draw_games(const App& app) {
    const LoopState& s = app.state;
    const GamesListState& g = s.games;
    fill_background(app);
    draw_title(app, "MES PARTIES", TITLE_Y);
    const std::vector<ButtonHit> hits = draw_buttons(app, games_buttons(app));
    for (const ButtonHit& hit : hits)
        if (hit.action == Action::SCROLLBAR_HANDLE)
            draw_scrollbar(app, scroll_track(s.WIDTH / 2, LIST_Y), hit.rect);
    if (g.games.empty())
        draw_centred_text(app, "Aucune partie enregistrée.", app.font_text.get(), NOTE_TEXT, LIST_Y + 10);
    if (!g.message.empty())
        draw_centred_text(app, g.message, app.font_text.get(), NOTE_TEXT, s.HEIGHT - BOTTOM_MARGIN - 35);
}

void games_click(App& app, int mx, int my) {
    for (const ButtonHit& hit : games_buttons(app)) {
        if (!contains(hit.rect, mx, my) || !hit.action) continue;
        if (*hit.action == Action::BACK) {
            close_screen(app.state);
        } else if (*hit.action == Action::OPEN_GAME) {
            open_game(app, std::stoul(std::get<MenuItem>(hit.item).id.value_or("0")));
        }
        return;
    }
}

void games_wheel(App& app, int steps, int, int) {
    GamesListState& g = app.state.games;
    g.offset = clamp_offset(g.offset - steps, int(g.games.size()));
}

}  // namespace

std::string game_row_label(const coach::PgnGame& game) {
    const bool white = game.tag("White") == coach::PLAYER_NAME;
    const std::string opponent = white ? game.tag("Black") : game.tag("White");
    std::string label = french_date(game.tag("Date"));
    const std::string time = game.tag("Time");
    if (time.size() >= 5) label += " " + time.substr(0, 5);
    label += std::string(" · ") + (white ? "Blancs" : "Noirs") + " · " +
             outcome_for_player(game.tag("Result"), white);
    const std::string prefix = "Stockfish niveau ";
    if (opponent.rfind(prefix, 0) == 0) label += " · niveau " + opponent.substr(prefix.size());
    return label;
}

void open_games_list(App& app) {
    GamesListState& g = app.state.games;
    g = GamesListState{};
    // A game just finished may still be on its way to the file.
    if (app.games_writer) app.games_writer->flush();
    std::string error;
    g.games = coach::read_games(games_file_path(app).string(), error);
    std::reverse(g.games.begin(), g.games.end());
    if (!error.empty())
        g.message = "Impossible de lire " + std::string(coach::GAMES_FILE_NAME) + "\u202F: " + error;
    open_screen(app.state, STATE_GAMES);
}

std::vector<ButtonHit> games_buttons(const App& app) {
    const LoopState& s = app.state;
    const GamesListState& g = s.games;
    const int cx = s.WIDTH / 2;
    const int count = int(g.games.size());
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

const Screen& games_screen() {
    static const Screen SCREEN{
        .layout = games_buttons,
        .draw = draw_games,
        .click = games_click,
        .wheel = games_wheel,
    };
    return SCREEN;
}

}  // namespace shell
