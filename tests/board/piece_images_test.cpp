// The piece images: which drawn size the board takes for its squares, the images used as drawn when
// a size matches, and the brightness that tells the two colours apart on the play screen at the
// default window (70-pixel squares) and after a resize to the smallest board (46-pixel squares).
#include "board/piece_images.hpp"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/board_view.hpp"
#include "support/pixels.hpp"
#include "support/play_app.hpp"
#include "support/temp_cwd.hpp"

namespace fs = std::filesystem;

namespace {

constexpr Rgb LIGHT{240, 217, 181};
constexpr Rgb DARK{181, 136, 99};

// The pixel (x, y) of a 32-bit surface with alpha, as 0xAARRGGBB.
Uint32 argb_at(SDL_Surface* s, int x, int y) {
    return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
}

gfx::SurfacePtr argb_copy(SDL_Surface* s) {
    return gfx::SurfacePtr(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0));
}

TEST(PieceFolder, TheSmallestDrawnSideNotBelowTheSquaresIsTaken) {
    TempCwd cwd;
    const fs::path pieces = fs::absolute("assets/pieces");
    for (const char* folder : {"50", "80", "60px", "sizes"}) fs::create_directories(pieces / folder);
    write_file_bytes(pieces / "70", "");  // a file named like a side is no folder
    struct Case {
        int square;
        fs::path expected;
    };
    const Case cases[] = {
        {40, pieces / "50"}, {46, pieces / "50"}, {50, pieces / "50"},  // drawn exactly at the square size
        {51, pieces / "80"}, {70, pieces / "80"}, {80, pieces / "80"},
        {81, pieces},  // beyond every drawn side: the large images
    };
    for (const Case& c : cases) EXPECT_EQ(piece_folder_for(pieces, c.square), c.expected) << c.square;
    const fs::path missing = fs::absolute("no such folder");
    EXPECT_EQ(piece_folder_for(missing, 46), missing);
}

// At the sizes drawn ahead (70 pixels at the default window, 46 after a resize to the smallest
// board) the play screen shows the images exactly as drawn, with no filtering to soften their lines.
TEST(PieceImages, ImagesDrawnAtTheSquareSizeAreUsedAsTheyAre) {
    PlayApp t;
    ASSERT_TRUE(t.started);
    for (int width : {900, 600}) {
        if (width == 600) t.resize(600, 500);
        BoardView& view = *t.app.view;
        const fs::path folder = fs::path("assets/pieces") / std::to_string(view.square_size);
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        for (const char* name : BoardView::ASSET_NAMES) {
            SCOPED_TRACE(folder.string() + " " + name);
            gfx::SurfacePtr loaded(IMG_Load((folder / (std::string(name) + ".png")).c_str()));
            ASSERT_TRUE(loaded);
            gfx::SurfacePtr drawn = argb_copy(loaded.get());
            gfx::SurfacePtr shown = argb_copy(view.pieces_images.at(name).get());
            ASSERT_EQ(shown->w, view.square_size);
            ASSERT_EQ(drawn->w, view.square_size);
            // Once drawn, a run-length encoded image keeps no colour for its transparent pixels.
            int differing = 0;
            for (int y = 0; y < shown->h; ++y)
                for (int x = 0; x < shown->w; ++x) {
                    const Uint32 a = argb_at(drawn.get(), x, y), b = argb_at(shown.get(), x, y);
                    differing += a >> 24 == 0 ? b >> 24 != 0 : a != b;
                }
            EXPECT_EQ(differing, 0);
        }
    }
}

// The brightness of a colour as the eye weighs it (Rec. 601 luma), from 0 to 255.
double brightness(Rgb c) {
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

// For each image name, the mean brightness of the screen pixels its pieces cover on the play screen,
// over every square they stand on. A covered pixel is any pixel where the piece's image is not
// fully transparent: the anti-aliased edge, where the square's colour shows through, counts too, as
// it does for the eye.
std::map<std::string, double> mean_brightness(PlayApp& t, const std::vector<std::string>& fens) {
    std::map<std::string, std::pair<double, int>> sums;
    BoardView& view = *t.app.view;
    const int side = view.square_size;
    for (const std::string& fen : fens) {
        t.set_position(fen);
        t.draw();
        for (chess::Square s = 0; s < 64; ++s) {
            const std::optional<chess::Piece> piece = t.state().play.game.board.piece_at(s);
            if (!piece) continue;
            const std::string name =
                std::string(piece->color == chess::WHITE ? "w" : "b") + " PNBRQK"[piece->type];
            gfx::SurfacePtr image = argb_copy(view.pieces_images.at(name).get());
            const SDL_Point centre = t.centre(s);
            const int x0 = centre.x - side / 2, y0 = centre.y - side / 2;
            // The square shows its own colour, no highlight: its corner is outside the piece.
            const bool light = (chess::file_of(s) + chess::rank_of(s)) % 2 == 1;
            EXPECT_EQ(argb_at(image.get(), 0, 0) >> 24, 0u) << name;
            EXPECT_EQ(t.pixel(x0, y0), light ? LIGHT : DARK) << chess::square_name(s);
            auto& [sum, count] = sums[name];
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    if (argb_at(image.get(), x, y) >> 24 != 0) {
                        sum += brightness(t.pixel(x0 + x, y0 + y));
                        ++count;
                    }
        }
    }
    std::map<std::string, double> means;
    for (const auto& [name, sum_count] : sums) means[name] = sum_count.first / sum_count.second;
    return means;
}

// Every piece of either colour over a light and over a dark square: the starting position, and the
// same with the kings and queens swapped.
const std::vector<std::string> BOTH_SQUARE_COLOURS = {
    chess::STARTING_FEN, "rnbkqbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBKQBNR w - - 0 1"};

TEST(PieceContrast, BlackPiecesAreFarDarkerThanWhiteOnesAtTheDefaultAndTheSmallestBoard) {
    PlayApp t;
    ASSERT_TRUE(t.started);
    struct Case {
        int width, height, square;
    };
    for (Case c : {Case{900, 650, 70}, Case{600, 500, 46}}) {
        SCOPED_TRACE(c.square);
        if (c.width != 900) t.resize(c.width, c.height);
        ASSERT_EQ(t.app.view->square_size, c.square);
        const std::map<std::string, double> mean = mean_brightness(t, BOTH_SQUARE_COLOURS);
        ASSERT_EQ(mean.size(), 12u);
        for (char kind : std::string("PNBRQK")) {
            const double white = mean.at(std::string("w") + kind), black = mean.at(std::string("b") + kind);
            EXPECT_GE(white - black, 90) << kind << ": white " << white << ", black " << black;
        }
    }
}

}  // namespace
