// The one routing point of the main loop. A frame is: the events (each to the screen on top),
// `update` (the engine's answers, and what moves with time on the screen on top), then drawing
// and presenting, only when something on screen changed. With nothing moving the loop sleeps in
// the event wait; while a piece slides or blinks it runs at 60 frames a second at most.
#pragma once

#include <SDL2/SDL.h>

namespace shell {

struct App;
struct ScreenTable;

// Handles one input event: the first of these tests that matches acts, in this order: close
// request, window events (a resize; anything that shows the window again asks for a redraw),
// mouse wheel, key press or typed text while typing a search (a key press also on a screen that
// takes keys), button release, pointer motion,
// button press (a click at the event's position, unless the play screen is on top with a piece
// sliding, or the button is 4 or 5). Every other event is ignored.
void handle_event(App& app, const SDL_Event& event);
void handle_event(App& app, const SDL_Event& event, const ScreenTable& screens);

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

// The event the engine's thread sends to wake a sleeping loop when an answer is ready.
Uint32 engine_wake_event();

}  // namespace shell
