// The introduction card of a lesson or an opening line: over the board when the lesson starts, it
// shows the full title and the full description (wrapped, scrolled with the wheel when longer than
// the card) and a "Commencer" button; the board is shown once it is pressed. The sidebar's
// buttons work as usual meanwhile.
#pragma once

#include <SDL2/SDL.h>

#include <string>
#include <vector>

namespace shell {

struct App;

inline constexpr const char* START_LABEL = "Commencer";
inline constexpr int INTRO_LINE_HEIGHT = 25;

// Where everything of the card stands for the state and window, computed without drawing.
struct IntroCardLayout {
    SDL_Rect card{};
    std::vector<std::string> title_lines;
    int title_line_height = 0;
    SDL_Rect text{};                 // the description's area, lines INTRO_LINE_HEIGHT apart
    std::vector<std::string> lines;  // the description wrapped to the area
    int shown = 0;                   // the lines the area holds
    int first = 0;                   // the first line shown (the scroll position, kept in range)
    SDL_Rect track{};                // the scroll cue beside the text, when it is longer
    SDL_Rect start{};                // "Commencer"
};

// The card is shown: a lesson on the play screen whose "Commencer" has not been pressed.
bool intro_card_open(const App& app);

IntroCardLayout intro_card_layout(const App& app);

// Draws the card over the board (the board hidden under it) when it is shown.
void draw_intro_card(const App& app);

// A press while the card is shown: "Commencer" closes it; any other press on the board's square
// is taken and does nothing. False (the press goes on to the other controls) elsewhere, or when
// the card is not shown.
bool intro_card_press(App& app, int mx, int my);

// The wheel while the card is shown scrolls its description; false when the card is not shown.
bool intro_card_wheel(App& app, int steps);

}  // namespace shell
