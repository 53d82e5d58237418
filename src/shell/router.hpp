// The one routing point of the main loop: every input event and every frame's drawing goes to the
// screen of the current state from here, through the screen table.
#pragma once

#include <SDL2/SDL.h>

namespace shell {

struct App;
struct ScreenTable;

// Handles one input event: the first of these tests that matches acts, in this order: close
// request, window resize, mouse wheel, key press or typed text while typing a search, button
// release, pointer motion, button press (a click, unless a piece is sliding or the button is 4 or
// 5). Every other event is ignored.
void handle_event(App& app, const SDL_Event& event);
void handle_event(App& app, const SDL_Event& event, const ScreenTable& screens);

// The window took a new size: new board size, the window surface acquired again, the text cache
// emptied. The screens follow WIDTH and HEIGHT, so everything is recentred on the next frame.
void handle_resize(App& app, int width, int height);

// A click at (mx, my), handed to the screen of the current state.
void handle_click(App& app, int mx, int my);

// Draws the screen of the current state into the window surface.
void draw_screen(App& app);

// One frame: every pending event in arrival order, the drawing, presenting, and the wait that keeps
// the loop at 60 frames per second at most.
void run_frame(App& app);

}  // namespace shell
