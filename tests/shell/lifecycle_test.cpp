// The whole run on SDL's dummy driver: the shutdown steps store the window size whatever ends the
// frame loop (a quit request, an error in a frame), and a failed start-up ends cleanly.
#include "shell/lifecycle.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "settings/data_folder.hpp"
#include "settings/settings_manager.hpp"
#include "shell/app.hpp"
#include "shell/router.hpp"
#include "support/temp_cwd.hpp"

using namespace shell;

namespace {

const char* KEYS[] = {"width",
                      "height",
                      "x",
                      "y",
                      "difficulty",
                      "player_elo",
                      "show_legal_moves",
                      "play_as_black",
                      "saved_game",
                      "completed_lessons"};

// Holds the ten keys in their order, with the size 700 × 500 and the other values as they were.
void expect_stored_size(const std::string& extra_key = "") {
    SettingsManager stored("settings.json");
    std::vector<std::string> keys;
    for (const auto& [key, value] : stored.settings.items()) keys.push_back(key);
    std::vector<std::string> want(std::begin(KEYS), std::end(KEYS));
    if (!extra_key.empty()) want.push_back(extra_key);
    EXPECT_EQ(keys, want);
    EXPECT_EQ(stored.get_int("width", 0), 700);
    EXPECT_EQ(stored.get_int("height", 0), 500);
    // The dummy driver's window has no place on a screen: the position is not stored and stays as it was.
    EXPECT_EQ(stored.get_int("x", 0), 100);
    EXPECT_EQ(stored.get_int("difficulty", 0), 4);
}

void resize_window(App& app) {
    SDL_SetWindowSize(app.window.get(), 700, 500);
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle_event(app, e);
}

class Lifecycle : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv(DATA_DIR_VARIABLE, cwd.path().c_str(), 1);
        write_file_bytes("settings.json", R"({"difficulty": 4, "theme": "sombre"})");
    }
    TempCwd cwd;
};

}  // namespace

TEST_F(Lifecycle, QuitRequestRunsTheShutdownSteps) {
    App app;
    const int status = run_program(app, [](App& a) {
        resize_window(a);
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        run_frame(a);
    });
    EXPECT_EQ(status, 0);
    expect_stored_size("theme");
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_FALSE(app.window);
    EXPECT_EQ(std::getenv("SDL_VIDEO_WINDOW_POS"), nullptr);
}

TEST_F(Lifecycle, ErrorInAFrameStillRunsTheShutdownSteps) {
    App app;
    const int status = run_program(app, [](App& a) {
        resize_window(a);
        throw std::runtime_error("a frame failed");
    });
    EXPECT_EQ(status, 1);
    expect_stored_size("theme");
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

// The settings live in the data folder; a settings.json of an earlier version in the folder the
// program is started from is taken over and left as it was.
TEST_F(Lifecycle, TheSettingsLiveInTheDataFolder) {
    const std::filesystem::path data = cwd.path() / "données";
    setenv(DATA_DIR_VARIABLE, data.c_str(), 1);
    App app;
    ASSERT_TRUE(startup(app));
    EXPECT_EQ(app.state.ai_difficulty, 4);
    EXPECT_EQ(app.settings->filename, (data / "settings.json").string());
    shutdown(app);
    EXPECT_EQ(read_file_bytes("settings.json"), R"({"difficulty": 4, "theme": "sombre"})");
    SettingsManager stored((data / "settings.json").string());
    EXPECT_EQ(stored.get_int("difficulty", 0), 4);
    EXPECT_EQ(stored.get_string("theme", ""), "sombre");
    EXPECT_EQ(stored.get_int("width", 0), 900);
}

TEST_F(Lifecycle, StartUpRemovesTheWindowPositionVariable) {
    setenv("SDL_VIDEO_WINDOW_POS", "10,10", 1);
    App app;
    ASSERT_TRUE(startup(app));
    EXPECT_EQ(std::getenv("SDL_VIDEO_WINDOW_POS"), nullptr);
    shutdown(app);
    shutdown(app);  // a second shutdown finds nothing left to do
}

TEST_F(Lifecycle, GraphicsThatCannotStartEndTheRunCleanly) {
    setenv("SDL_VIDEODRIVER", "no_such_driver", 1);
    App app;
    EXPECT_EQ(run_program(app, run_frame), 1);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_EQ(read_file_bytes("settings.json"), R"({"difficulty": 4, "theme": "sombre"})");
}

TEST_F(Lifecycle, StartUpLessonIsLoadedWhenItsFileIsThere) {
    const std::string fen = "8/8/8/8/8/8/R7/K6k w - - 0 1";
    {
        App app;
        ASSERT_TRUE(startup(app));
        EXPECT_FALSE(app.state.play.current_lesson.has_value());
        EXPECT_EQ(app.state.play.game.get_fen(), chess::STARTING_FEN);
        shutdown(app);
    }
    std::filesystem::create_directories("data/lessons");
    write_file_bytes("data/lessons/tour_1.json", R"({"title": "La Tour", "fen": ")" + fen +
                                                     R"(", "description": "Une tour.", "steps": []})");
    App app;
    ASSERT_TRUE(startup(app));
    ASSERT_TRUE(app.state.play.current_lesson.has_value());
    EXPECT_EQ(app.state.play.current_lesson->title, "La Tour");
    ASSERT_TRUE(app.lesson_runner);
    EXPECT_EQ(app.lesson_runner->lesson().file, "tour_1.json");
    EXPECT_EQ(app.state.play.game.get_fen(), fen);
    EXPECT_EQ(current_state(app), STATE_MENU);
    shutdown(app);
}

// The opening library is read at start-up, from the lesson folder under the resource root (here
// the working folder): the browser lists what was there then.
TEST_F(Lifecycle, StartUpBuildsTheOpeningCatalogue) {
    {
        App app;
        ASSERT_TRUE(startup(app));
        ASSERT_TRUE(app.catalogue);
        EXPECT_TRUE(app.catalogue->families().empty());
        shutdown(app);
    }
    std::filesystem::create_directories("data/lessons/openings/partie_italienne");
    write_file_bytes("data/lessons/openings/familles.tsv",
                     "partie_italienne\tPartie italienne\tDébuts ouverts\n");
    write_file_bytes("data/lessons/openings/partie_italienne/partie_italienne.json",
                     R"({"title": "Partie italienne", "description": "d", "fen": ")" +
                         std::string(chess::STARTING_FEN) + R"("})");
    App app;
    ASSERT_TRUE(startup(app));
    EXPECT_EQ(app.lessons_dir, std::filesystem::current_path() / "data" / "lessons");
    ASSERT_TRUE(app.catalogue);
    const std::vector<OpeningCategory> families = {{"partie_italienne", "Partie italienne", "Débuts ouverts"}};
    EXPECT_EQ(app.catalogue->families(), families);
    const std::vector<OpeningEntry> lines = {
        {"Partie italienne", "openings/partie_italienne/partie_italienne.json"}};
    EXPECT_EQ(app.catalogue->all_lines(), lines);
    shutdown(app);
}

TEST_F(Lifecycle, TheBoardViewFollowsTheWindowSurfaceAndSize) {
    App app;
    ASSERT_TRUE(startup(app));
    ASSERT_TRUE(app.view);
    EXPECT_EQ(app.view->screen, app.screen);
    EXPECT_EQ(app.view->size, 590);  // 900 × 650
    resize_window(app);
    EXPECT_EQ(app.view->screen, app.screen);
    EXPECT_EQ(app.view->size, calculate_sizes(700, 500));
    EXPECT_EQ(app.view->square_size, (calculate_sizes(700, 500) - app.view->margin) / 8);
    shutdown(app);
}
