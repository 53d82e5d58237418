// The piece images: which drawn size the board takes for its squares, the images used as drawn when
// a size matches, and the brightness that tells the two colours apart on the play screen at the
// default window and after a resize to the smallest board.
#include "board/piece_images.hpp"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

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

// An opaque image of one colour, written as a PNG.
void write_plain_png(const fs::path& file, int side, SDL_Color colour) {
    fs::create_directories(file.parent_path());
    gfx::SurfacePtr image = make_canvas(side, side, colour);
    ASSERT_EQ(IMG_SavePNG(image.get(), file.c_str()), 0) << IMG_GetError();
}

class PieceImages : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    }
    static void TearDownTestSuite() {
        TTF_Quit();
        SDL_Quit();
        FcFini();
    }

    gfx::SurfacePtr screen = make_canvas(900, 650, SDL_Color{0, 0, 0, 255});
};

TEST_F(PieceImages, TheSmallestDrawnSizeNotBelowTheSquaresIsTaken) {
    TempCwd cwd;
    constexpr SDL_Color LARGE{0, 0, 255, 255}, AT_50{255, 0, 0, 255}, AT_80{0, 255, 0, 255};
    const fs::path pieces = "assets/pieces";
    ASSERT_NO_FATAL_FAILURE(write_plain_png(pieces / "wK.png", 256, LARGE));
    ASSERT_NO_FATAL_FAILURE(write_plain_png(pieces / "bK.png", 256, LARGE));
    ASSERT_NO_FATAL_FAILURE(write_plain_png(pieces / "50" / "wK.png", 50, AT_50));
    ASSERT_NO_FATAL_FAILURE(write_plain_png(pieces / "50" / "bK.png", 50, AT_50));
    ASSERT_NO_FATAL_FAILURE(write_plain_png(pieces / "80" / "wK.png", 80, AT_80));  // no bK.png at 80
    // Neither a folder not named by a number nor a file named like a size counts.
    ASSERT_NO_FATAL_FAILURE(write_plain_png(pieces / "60px" / "wK.png", 60, AT_50));
    ASSERT_NO_FATAL_FAILURE(write_plain_png(pieces / "sizes" / "wK.png", 60, AT_50));
    write_file_bytes(pieces / "70", "");

    struct Case {
        int board_size, square;
        SDL_Color white_king, black_king;
    };
    const Case cases[] = {
        {400, 46, AT_50, AT_50}, {430, 50, AT_50, AT_50},  // drawn exactly at the square size
        {440, 51, AT_80, LARGE},                           // 80 lacks the black king: the large image
        {590, 70, AT_80, LARGE}, {750, 90, LARGE, LARGE},  // beyond every drawn size
    };
    BoardView view(screen.get(), 590);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board_size);
        view.update_size(c.board_size);
        ASSERT_EQ(view.square_size, c.square);
        ASSERT_EQ(view.pieces_images.size(), 2u);
        const Rgb centre_w = pixel_at(view.pieces_images.at("wK").get(), c.square / 2, c.square / 2);
        const Rgb centre_b = pixel_at(view.pieces_images.at("bK").get(), c.square / 2, c.square / 2);
        EXPECT_EQ(centre_w, to_rgb(c.white_king));
        EXPECT_EQ(centre_b, to_rgb(c.black_king));
    }
    EXPECT_EQ(piece_folder_for(fs::absolute(pieces), 46), fs::absolute(pieces) / "50");
    EXPECT_EQ(piece_folder_for(fs::absolute(pieces), 129), fs::absolute(pieces));
    EXPECT_EQ(piece_folder_for(fs::absolute("no such folder"), 46), fs::absolute("no such folder"));
}

// At the sizes drawn ahead (70 pixels at the default window, 46 on the smallest board) the board
// shows the images exactly as drawn, with no filtering that would soften their lines.
TEST_F(PieceImages, ImagesDrawnAtTheSquareSizeAreUsedAsTheyAre) {
    BoardView view(screen.get(), 590);
    for (int board_size : {590, 400}) {
        view.update_size(board_size);
        const fs::path folder = fs::path("assets/pieces") / std::to_string(view.square_size);
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        for (const char* name : BoardView::ASSET_NAMES) {
            SCOPED_TRACE(std::to_string(board_size) + " " + name);
            gfx::SurfacePtr loaded(IMG_Load((folder / (std::string(name) + ".png")).c_str()));
            ASSERT_TRUE(loaded);
            gfx::SurfacePtr drawn = argb_copy(loaded.get());
            gfx::SurfacePtr shown = argb_copy(view.pieces_images.at(name).get());
            ASSERT_EQ(shown->w, view.square_size);
            ASSERT_EQ(drawn->w, view.square_size);
            int differing = 0;
            for (int y = 0; y < shown->h; ++y)
                for (int x = 0; x < shown->w; ++x)
                    differing += argb_at(drawn.get(), x, y) != argb_at(shown.get(), x, y);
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
            const std::optional<chess::Piece> piece = t.state().game.board.piece_at(s);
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
