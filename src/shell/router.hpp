// The one routing point of the main loop. A frame is: the events (each to the screen on top),
// `update` (the engine's answers, and what moves with time on the screen on top), then drawing
// and presenting, only when something on screen changed. With nothing moving the loop sleeps in
// the event wait; while a piece slides or blinks it runs at 60 frames a second at most.
#pragma once

#include <SDL2/SDL.h>

namespace shell {

struct App;

// Handles one event: a close request ends the loop; a window event is a resize or asks for a
// redraw; the player's input (input.hpp) goes to the screen on top, typed text only when that
// screen takes it. Every other event is ignored.
void handle_event(App& app, const SDL_Event& event);

// The window took a new size: new board size, the window surface acquired again, the caches
// emptied. The screens follow WIDTH and HEIGHT, so everything is recentred on the next frame.
void handle_resize(App& app, int width, int height);

// A click at (mx, my), handed to the screen on top.
void handle_click(App& app, int mx, int my);

// Takes the engine's answers and advances the screen on top by `dt` seconds.
void update(App& app, double dt);

// True while the screen on top changes with time alone.
bool animating(const App& app);

// Draws the screen on top into the window surface; changes nothing else.
void draw_screen(const App& app);

// Sleeps in the event wait until there is something to do (an event, an engine answer, the caret's
// blink); returns at once while something moves or waits to be drawn.
void wait_for_work(App& app);

// The work of one frame: every pending event, the update, and the drawing and presenting when
// something changed.
void frame_work(App& app);

// One frame: the wait, the work, and while something moves the pause that keeps the loop at 60
// frames a second at most.
void run_frame(App& app);

// The event the program's threads (the engine's, the file reader's) send to wake a sleeping loop
// when something is ready for it.
Uint32 wake_event();

// Sends that event; callable from any thread.
void wake_loop();

}  // namespace shell
