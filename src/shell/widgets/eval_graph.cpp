/*
 * Draws a game's evaluations as a filled curve and maps a pointer back to a position.
 * white_chances gives one percentage per position, which x_of and y_of place inside the rectangle.
 * graph_position_at reverses the scale of x_of, so the two must change together. Layers are
 * painted from back to front: curve, middle line, current position, marks, outline.
 */
#include "shell/widgets/eval_graph.hpp"

#include <algorithm>
#include <cmath>

#include "gfx/draw.hpp"

namespace shell {

namespace {

constexpr SDL_Color GRAPH_WHITE = gfx::rgb(230, 230, 230);
constexpr SDL_Color GRAPH_DARK = gfx::rgb(40, 44, 52);
constexpr SDL_Color GRAPH_MIDDLE = gfx::rgb(120, 120, 130);
constexpr SDL_Color GRAPH_OUTLINE = gfx::rgb(200, 200, 200);
constexpr SDL_Color GRAPH_CURRENT = gfx::rgb(255, 215, 0);
constexpr int MARK_RADIUS = 4;

// White's winning chance in each position, the unknown ones holding the last known.
std::vector<double> white_chances(const std::vector<Evaluation>& evaluations) {
    std::vector<double> chances;
    double last = 50;
    // One value is pushed per evaluation, so indexes match positions: unknown, 60, unknown becomes
    // 50, 60, 60.
    for (const Evaluation& e : evaluations) {
        if (std::optional<double> c = coach::winning_chance(e, chess::WHITE)) last = *c;
        chances.push_back(last);
    }
    return chances;
}

int x_of(const SDL_Rect& rect, std::size_t position, std::size_t positions) {
    // The first position falls on the left edge and the last on the right: with a width of 101 and
    // 5 positions, position 1 lies 25 pixels in. Fewer than two positions would make the divisor
    // below zero or wrap it round.
    if (positions < 2) return rect.x;
    return rect.x + int(std::lround(double(position) * (rect.w - 1) / double(positions - 1)));
}

int y_of(const SDL_Rect& rect, double chance) {
    // Screen y grows downwards, so the chance is inverted: 100 is the top row, 0 the bottom one,
    // and 75 in a height of 101 lies 25 pixels down.
    return rect.y + int(std::lround((100 - chance) / 100 * (rect.h - 1)));
}

}  // namespace

SDL_Color verdict_colour(coach::Verdict verdict) {
    switch (verdict) {
        case coach::Verdict::BEST:
            return gfx::rgb(100, 200, 255);
        case coach::Verdict::GOOD:
            return gfx::rgb(150, 230, 150);
        case coach::Verdict::INACCURACY:
            return gfx::rgb(240, 220, 90);
        case coach::Verdict::MISTAKE:
        case coach::Verdict::MISSED_MATE:
            return gfx::rgb(255, 160, 60);
        case coach::Verdict::BLUNDER:
        case coach::Verdict::ALLOWS_MATE:
            return gfx::rgb(255, 80, 80);
    }
    // The light grey for any value without a case above.
    return gfx::rgb(220, 220, 220);
}

void draw_eval_graph(SDL_Surface* screen, const SDL_Rect& rect, const std::vector<Evaluation>& evaluations,
                     const std::vector<GraphMark>& marks, std::size_t current) {
    if (!screen || rect.w <= 0 || rect.h <= 0) return;
    gfx::fill_rect(screen, rect, GRAPH_DARK);
    const std::vector<double> chances = white_chances(evaluations);
    const std::size_t n = chances.size();
    if (n > 0) {
        // Each column takes the curve between the two positions around it.
        for (int px = 0; px < rect.w; ++px) {
            double chance = chances[0];
            if (n > 1) {
                // The column as a fractional position: with a width of 101 and 5 positions, column
                // 30 gives 1.2, a fifth of the way from chances[1] to chances[2].
                const double at = double(px) * double(n - 1) / double(std::max(1, rect.w - 1));
                // In the last column `at` reaches n - 1; holding i at n - 2 keeps i + 1 inside the
                // vector, and the full step then gives the last value.
                const std::size_t i = std::min(n - 2, std::size_t(at));
                chance = chances[i] + (chances[i + 1] - chances[i]) * (at - double(i));
            }
            const int top = y_of(rect, chance);
            gfx::fill_rect(screen, SDL_Rect{rect.x + px, top, 1, rect.y + rect.h - top}, GRAPH_WHITE);
        }
    }
    gfx::fill_rect(screen, SDL_Rect{rect.x, rect.y + rect.h / 2, rect.w, 1}, GRAPH_MIDDLE);
    // With no evaluations, position 0 is still accepted, so an empty graph shows its line at the
    // left edge.
    if (current < std::max<std::size_t>(n, 1))
        gfx::fill_rect(screen, SDL_Rect{x_of(rect, current, n) - 1, rect.y, 2, rect.h}, GRAPH_CURRENT);
    for (const GraphMark& mark : marks) {
        // Keeps the lookups in `chances` below within range.
        if (mark.position >= n) continue;
        // A dark disc one pixel larger goes first, giving the mark a rim that stands out against
        // the light area.
        gfx::fill_circle(screen, x_of(rect, mark.position, n), y_of(rect, chances[mark.position]),
                         MARK_RADIUS + 1, GRAPH_DARK);
        gfx::fill_circle(screen, x_of(rect, mark.position, n), y_of(rect, chances[mark.position]),
                         MARK_RADIUS, mark.colour);
    }
    gfx::draw_rounded_outline(screen, rect, 0, 1, GRAPH_OUTLINE);
}

std::size_t graph_position_at(const SDL_Rect& rect, std::size_t positions, int mx) {
    if (positions < 2) return 0;
    // Rounds to the nearest position: 30 pixels into a width of 101 with 5 positions gives 1.2,
    // hence 1. A pointer outside the rectangle is clamped to the first or last position.
    const double at = double(mx - rect.x) * double(positions - 1) / double(std::max(1, rect.w - 1));
    return std::size_t(std::clamp(std::lround(at), 0L, long(positions - 1)));
}

}  // namespace shell
