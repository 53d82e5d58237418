// The raster operations the piece images are built with: binary shapes and grey-level masks on a
// square grid, distances, growing and thinning shapes, colour layers, and the box-filtered PNG.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pieces {

// A square binary image of side n, row by row.
struct Shape {
    int n = 0;
    std::vector<std::uint8_t> v;
    explicit Shape(int side) : n(side), v(size_t(side) * side, 0) {}
    bool at(int x, int y) const { return v[size_t(y) * n + x] != 0; }
};

// A square grey-level image of side n, values from 0 to 1.
struct Mask {
    int n = 0;
    std::vector<float> v;
    explicit Mask(int side) : n(side), v(size_t(side) * side, 0.f) {}
    float& at(int x, int y) { return v[size_t(y) * n + x]; }
    float at(int x, int y) const { return v[size_t(y) * n + x]; }
};

struct Rgb {
    double r, g, b;
};

// The pixels at half coverage or more.
Shape threshold(const Mask& m);
// The Euclidean distance of every pixel to the nearest pixel of `shape` (0 inside it).
std::vector<double> distance_to(const Shape& shape);
// The pixels within `radius` of `shape`, anti-aliased over one pixel.
Mask grow(const Shape& shape, double radius);
// The pixels at least `depth` inside `shape` (distance to the nearest pixel outside it), anti-aliased.
Mask inset(const Shape& shape, double depth);
// The shape with every area it encloses: what cannot be reached from the border without crossing it.
Shape fill_enclosed(const Shape& ink);
// The shape thinned to lines one pixel wide along its middle (Zhang and Suen): a band becomes its
// middle line, a disc its centre.
Shape thin(const Shape& shape);
// The pieces of the shape that touch (by a side or a corner), each as its pixels' indices.
std::vector<std::vector<int>> parts(const Shape& shape);
// The rows covered by the shape: top and bottom (inclusive), or -1 when it is empty.
std::array<int, 2> rows_covered(const Shape& shape);

// Colour layers composed with "over", premultiplied.
struct Canvas {
    int n;
    std::vector<std::array<double, 4>> px;  // r, g, b premultiplied, a
    explicit Canvas(int side) : n(side), px(size_t(side) * side, {0, 0, 0, 0}) {}

    // Paints `mask` in a colour that runs from `top` to `bottom` across the rows [y0, y1].
    void paint(const Mask& mask, Rgb top, Rgb bottom, int y0, int y1);
};

// Writes the canvas box-filtered down by `supersample` as a straight-alpha RGBA PNG. The transparent
// pixels next to the piece take the colour of their visible neighbours, so that a program scaling
// the image without weighting by alpha draws no fringe around the piece.
bool save_png(const Canvas& canvas, int supersample, const std::string& path);

}  // namespace pieces
