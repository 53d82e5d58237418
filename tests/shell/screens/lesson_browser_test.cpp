// The lesson browser drawn off-screen and driven through the event router: the levels and their
// titles, the list and its scrollbar, the search box, the completed colour, the wheel, typing,
// dragging the handle, and the clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "settings/settings_manager.hpp"
#include "shell/router.hpp"
#include "shell/screens/browser_lists.hpp"
#include "shell/screens/lesson_browser_screen.hpp"
#include "shell/widgets/widgets.hpp"
#include "support/lesson_folder.hpp"
#include "support/offscreen_app.hpp"

using namespace shell;
namespace fs = std::filesystem;

namespace {

// The lesson library in the source tree, found through a path fixed at build time, so the tests
// that use it depend on its actual contents and counts.
const fs::path SHIPPED = TAVLINOR_SOURCE_DIR "/data/lessons";
// The narrow no-break space before the colon is part of the expected text: an ordinary space would
// render differently and fail the image comparison.
const std::string PLACEHOLDER = "Rechercher par mots-clés (ex.\u202F: sicilienne dragon)…";

// The expected colours are mostly written out as numbers here, so a changed shade in the drawing
// shows up as a failed pixel check.
constexpr Rgb BG = to_rgb(BACKGROUND);
constexpr Rgb FILL{70, 80, 100};
constexpr Rgb DONE{50, 100, 70};
constexpr Rgb RED{100, 50, 50};
constexpr Rgb OUTLINE{200, 200, 200};
constexpr Rgb TRACK{40, 40, 50};
constexpr Rgb HANDLE{200, 200, 200};
constexpr Rgb BOX{45, 50, 60};
constexpr Rgb IDLE_FRAME{100, 100, 120};
constexpr Rgb GOLD_FRAME{255, 215, 0};

// A vector of four ints can be compared and printed by the test framework, which a plain SDL_Rect
// does not offer.
std::vector<int> rect_of(const SDL_Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

// A hit carries either a menu entry or a bare label; whatever else it holds reads as an empty
// title.
std::string title_of(const ButtonHit& hit) {
    if (const auto* item = std::get_if<MenuItem>(&hit.item)) return item->title;
    if (const auto* text = std::get_if<std::string>(&hit.item)) return *text;
    return "";
}

// Writes a small opening library: for each (family, n), n lines "<family> 1" .. "<family> n".
void write_library(const fs::path& root, const std::vector<std::pair<std::string, int>>& families) {
    // Each family becomes a folder, and a lesson is later named by its path under the root, such
    // as "openings/huit/02.json".
    for (const auto& [family, n] : families) {
        fs::create_directories(root / "openings" / family);
        for (int i = 1; i <= n; ++i) {
            char name[16];
            // Two digits keep name order equal to number order: "02.json" sorts before "10.json",
            // which "2.json" would not.
            std::snprintf(name, sizeof name, "%02d.json", i);
            // The family name goes into the JSON unescaped, so it must hold no quote or backslash.
            write_file_bytes(root / "openings" / family / name,
                             R"({"title": ")" + family + " " + std::to_string(i) +
                                 R"(", "category": "ouverture", "description": "d",)"
                                 R"( "fen": "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",)"
                                 R"( "steps": [{"move": "e2e4"}]})");
        }
    }
}

// State is set directly to reach a level quickly, while input goes through the SDL queue or the
// router, as it does in use. The framework builds a new fixture for each test, so no scroll
// position, query or setting carries over.
class Browser : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(t.started);
        // The browser is not a screen state of its own here: it is the menu state with this flag
        // set.
        s().browser.show_lessons = true;
        cx = s().WIDTH / 2;
    }
    LoopState& s() { return t.state(); }

    // A library of its own in the test folder.
    void use_library(const std::vector<std::pair<std::string, int>>& families) {
        // The library sits in a subfolder of the test folder, apart from settings.json beside it.
        write_library(t.folder() / "lib", families);
        use_lesson_folder(t.app, t.folder() / "lib");
    }
    void use_shipped() { use_lesson_folder(t.app, SHIPPED); }
    // The file of the lesson started last, or nothing.
    std::string started_file() const { return t.app.lesson_runner ? t.app.lesson_runner->lesson().file : ""; }

    // SDL copies the event into its queue, so the local may go out of scope at once. A result
    // other than 1 means it was filtered or refused. A failed assertion leaves this helper, not
    // the test that called it.
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
    // Sends a key press without the text event a real keyboard would add, so a letter key alone
    // must not change the query. The frame that follows handles it before the call returns.
    void key(SDL_Keycode sym) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        push(e);
        t.frame();
    }
    void type(const std::string& utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // SDL's text field is a small fixed array of 32 bytes, so longer input would be cut here;
        // the tests type short words.
        std::snprintf(e.text.text, sizeof e.text.text, "%s", utf8.c_str());
        push(e);
        t.frame();
    }
    // Moves by event alone and leaves the pointer position that move_pointer sets untouched.
    void motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        push(e);
        t.frame();
    }
    // A frame's update (which brings the list position into range) and its drawing.
    std::vector<ButtonHit> drawn() {
        // The update must come first: a position set beyond the end is still out of range until it
        // runs, and the drawing would then start from the wrong row.
        shell::update(t.app, 0);
        return draw_lesson_browser(t.app);
    }
    // Returns the first match, or null when none is present. The pointer refers into `hits`, so
    // the vector must outlive it and must not be a temporary.
    const ButtonHit* hit_with(const std::vector<ButtonHit>& hits, Action action) {
        for (const ButtonHit& h : hits)
            if (h.action == action) return &h;
        return nullptr;
    }
    // List entries carry no action, whereas the search box, the scrollbar handle and the bottom
    // buttons do; that is what separates them here.
    std::vector<std::string> entry_titles(const std::vector<ButtonHit>& hits) {
        std::vector<std::string> out;
        for (const ButtonHit& h : hits)
            if (!h.action) out.push_back(title_of(h));
        return out;
    }
    // `under` is the colour behind the text: the box fill inside the search box, the background
    // for titles.
    bool shows_text(const std::string& text, TTF_Font* font, SDL_Color colour, int x, int y,
                    SDL_Color under) {
        return shows_image(t.screen(), text_image(draw_context(t.app), text, font, colour), x, y, under);
    }
    // What the box shows of `text` for a counter: the whole text, or "..." and its longest tail
    // that fits.
    std::string expected_shown(const std::string& text, SDL_Color colour, const std::string& counter) {
        TTF_Font* font = t.app.font_text.get();
        // The box is 400 wide and the 30 is three margins of 10: left of the text, between text
        // and counter, and right of the counter. A counter 60 wide would leave 310.
        const int room = 400 - text_image(draw_context(t.app), counter, font, gfx::rgb(100, 100, 120))->w - 30;
        if (text_image(draw_context(t.app), text, font, colour)->w <= room) return text;
        // Cuts are tried from the shortest up, so the first candidate that fits keeps the longest
        // tail. The dots are measured together with the tail.
        for (std::size_t start = 1; start < text.size(); ++start) {
            const std::string candidate = "..." + text.substr(start);
            if (text_image(draw_context(t.app), candidate, font, colour)->w <= room) return candidate;
        }
        return "...";
    }
    bool shows_title(const std::string& text) {
        // Titles are centred on their rendered width, so the expected left edge has to come from
        // the image and not from a fixed number.
        SDL_Surface* image = text_image(draw_context(t.app), text, t.app.font_title.get(), GOLD);
        return image && shows_image(t.screen(), image, cx - image->w / 2, 50, BACKGROUND);
    }

    OffscreenApp t;
    int cx = 0;
};

// Without a search box the list starts at 140; the levels that have one start at 160. The clicks
// in the later tests depend on this difference.
TEST_F(Browser, TheCategoryLevelListsFourEntriesWithoutSearchBox) {
    const std::vector<ButtonHit> hits = drawn();
    EXPECT_TRUE(shows_title("APPRENTISSAGE"));
    ASSERT_EQ(hits.size(), 5u);
    const std::vector<std::string> names = {"Mouvements", "Tactique", "Ouvertures", "Schémas de mat"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(names[i]);
        const MenuItem& item = std::get<MenuItem>(hits[i].item);
        EXPECT_EQ(item.title, names[i]);
        EXPECT_EQ(item.id, names[i]);
        EXPECT_EQ(item.type, "cat");
        // Rows are 45 high with a gap of 5, hence the step of 50: the fourth entry starts at 140 +
        // 150 = 290.
        EXPECT_EQ(rect_of(hits[i].rect), (std::vector<int>{cx - 200, 140 + 50 * i, 380, 45}));
        const int mid = 140 + 50 * i + 22;
        // The first and last pixel columns of the 380-wide button, cx - 200 and cx + 179, are
        // outline, and four pixels in the fill has begun.
        EXPECT_EQ(t.pixel(cx - 200, mid), OUTLINE);
        EXPECT_EQ(t.pixel(cx - 196, mid), FILL);
        EXPECT_EQ(t.pixel(cx + 179, mid), OUTLINE);
    }
    EXPECT_EQ(hits[4].action, Action::BACK);
    EXPECT_EQ(title_of(hits[4]), "< Retour");
    EXPECT_EQ(rect_of(hits[4].rect), (std::vector<int>{cx - 150, s().HEIGHT - 70, 300, 40}));
    EXPECT_EQ(t.pixel(cx - 146, s().HEIGHT - 50), FILL);
    // These two points lie where other levels draw the search box and the scrollbar, so bare
    // background proves that neither is there.
    EXPECT_EQ(t.pixel(cx - 190, 120), BG) << "no search box";
    EXPECT_EQ(t.pixel(cx + 192, 200), BG) << "no scrollbar";
}

// The guided opening lessons' entry, then the 124 families under the headings of their six
// groups.
TEST_F(Browser, TheShippedFamiliesScrollWithATwentyFourPixelHandle) {
    // The shipped library is needed for its size: 1 guided entry, 6 headings and 124 families make
    // 131 rows, far more than the eight that fit.
    use_shipped();
    s().browser.current_category = "Ouvertures";
    std::vector<ButtonHit> hits = drawn();
    const std::size_t families = t.app.catalogue->families().size();
    // The offsets, the handle height and the indexes further down follow from this count, so a
    // family added to the library changes them too.
    ASSERT_EQ(families, 124u);
    EXPECT_TRUE(shows_title("OUVERTURES"));
    // Inside a family, its French name from the library's family table, in capitals.
    s().browser.current_subcategory = "défense_caro_kann";
    // Called for the surface it paints; the returned hits are not needed for a title check.
    drawn();
    EXPECT_TRUE(shows_title("DÉFENSE CARO-KANN"));
    s().browser.current_subcategory.reset();
    hits = drawn();
    // Search box, 8 entries, handle, then "Effacer la progression", "Règles", "< Retour".
    ASSERT_EQ(hits.size(), 13u);
    EXPECT_EQ(hits[0].action, Action::SEARCH_BOX);
    EXPECT_EQ(std::get<MenuItem>(hits[1].item).type, "sub");
    EXPECT_EQ(title_of(hits[1]), "Leçons guidées");
    EXPECT_EQ(std::get<MenuItem>(hits[2].item).type, HEADING);
    EXPECT_EQ(title_of(hits[2]), "Débuts ouverts (1.e4 e5)");
    EXPECT_EQ(std::get<MenuItem>(hits[3].item).type, "sub");
    EXPECT_EQ(title_of(hits[3]), "Partie espagnole");
    EXPECT_EQ(title_of(hits[3]), t.app.catalogue->families().front().title);
    // The heading is its words in gold on the background, with no button around it.
    EXPECT_EQ(t.pixel(cx - 195, hits[2].rect.y + hits[2].rect.h / 2), BG);
    EXPECT_EQ(hits[1].rect.y, 160);
    const ButtonHit* handle = hit_with(hits, Action::SCROLLBAR_HANDLE);
    ASSERT_NE(handle, nullptr);
    // The handle is the visible share of the 400-pixel track: 400 × 8 / 131 = 24.43, cut to 24.
    EXPECT_EQ(rect_of(handle->rect), (std::vector<int>{cx + 185, 160, 15, 24}));
    EXPECT_EQ(t.pixel(cx + 192, 170), HANDLE);
    // The handle covers 160 to 183 and the track runs to 559, so 170 is handle, 190 and 555 are
    // track, and 565 is past the end.
    EXPECT_EQ(t.pixel(cx + 192, 190), TRACK);
    EXPECT_EQ(t.pixel(cx + 192, 555), TRACK);
    EXPECT_EQ(t.pixel(cx + 192, 565), BG);
    EXPECT_EQ(title_of(hits[10]), "Effacer la progression");
    EXPECT_EQ(rect_of(hits[10].rect), (std::vector<int>{cx + 100, s().HEIGHT - 70, 150, 40}));
    EXPECT_EQ(t.pixel(cx + 104, s().HEIGHT - 50), RED);
    EXPECT_EQ(title_of(hits[11]), "Règles");
    EXPECT_EQ(rect_of(hits[11].rect), (std::vector<int>{cx - 75, s().HEIGHT - 70, 150, 40}));
    EXPECT_EQ(title_of(hits[12]), "< Retour");
    EXPECT_EQ(rect_of(hits[12].rect), (std::vector<int>{cx - 250, s().HEIGHT - 70, 150, 40}));

    // Dragged to the bottom: the last eight families, the handle at the end of the track.
    t.click(cx + 192, 170);
    EXPECT_FALSE(s().browser.scrollbar_dragging) << "the click's own release ends the drag";
    // A press without its release, which click() cannot give, so that the drag is still on when
    // the pointer moves.
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = cx + 192;
    down.button.y = 170;
    t.move_pointer(cx + 192, 170);
    push(down);
    t.frame();
    ASSERT_TRUE(s().browser.scrollbar_dragging);
    // 600 lies below the track's end at 560, so the drag has to stop at the last position instead
    // of running past it.
    motion(cx + 192, 600);
    // 131 rows less the eight in view. Headings count as rows, which is why this is not 124 - 8.
    EXPECT_EQ(s().browser.menu_offset, 123);
    hits = drawn();
    // The last eight rows: the end of the irregular openings.
    const std::vector<OpeningCategory> all = t.app.catalogue->families();
    // At the end of the list the rows are families 116 to 123 with no heading among them, so row
    // and family index advance together.
    EXPECT_EQ(title_of(hits[1]), all[116].title);
    EXPECT_EQ(title_of(hits[8]), all[123].title);
    EXPECT_EQ(all[123].group, "Débuts irréguliers");
    EXPECT_EQ(hit_with(hits, Action::SCROLLBAR_HANDLE)->rect.y, 535);  // 160 + 123 / 123 × (400 − 24.43)
    // The same point was bare track before the drag; the handle now covers 535 to 558.
    EXPECT_EQ(t.pixel(cx + 192, 555), HANDLE);
}

TEST_F(Browser, EightEntriesNeverScrollAndNineHaveTwoPositions) {
    // Eight entries fill the list exactly and nine exceed it by one, the two sides of the limit at
    // which the scrollbar appears.
    use_library({{"huit", 8}, {"neuf", 9}});
    s().browser.current_category = "Ouvertures";
    s().browser.current_subcategory = "huit";
    // A position left over from a longer list: the update has to bring it back to 0, since eight
    // entries have nothing to scroll.
    s().browser.menu_offset = 5;
    std::vector<ButtonHit> hits = drawn();
    EXPECT_TRUE(shows_title("HUIT"));
    EXPECT_EQ(s().browser.menu_offset, 0);
    EXPECT_EQ(hit_with(hits, Action::SCROLLBAR_HANDLE), nullptr);
    EXPECT_EQ(entry_titles(hits).size(), 8u);
    EXPECT_EQ(t.pixel(cx + 192, 200), BG);

    s().browser.current_subcategory = "neuf";
    // Each case gives the position set, the handle's top and the first title. The handle is 400 ×
    // 8 / 9 = 355 high, leaving 44 of travel, so position 1 puts it at 160 + 44 = 204. Position 7
    // is out of range and ends up the same as 1.
    for (const auto& [offset, top, first] : std::vector<std::tuple<int, int, std::string>>{
             {0, 160, "neuf 1"}, {1, 204, "neuf 2"}, {7, 204, "neuf 2"}}) {
        SCOPED_TRACE(offset);
        s().browser.menu_offset = offset;
        hits = drawn();
        const ButtonHit* handle = hit_with(hits, Action::SCROLLBAR_HANDLE);
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(rect_of(handle->rect), (std::vector<int>{cx + 185, top, 15, 355}));
        EXPECT_EQ(entry_titles(hits).front(), first);
        EXPECT_EQ(entry_titles(hits).size(), 8u);
        EXPECT_EQ(t.pixel(cx + 192, top + 5), HANDLE);
        // The probe is on the part of the track the handle leaves free: below it at position 0,
        // above it at position 1.
        EXPECT_EQ(t.pixel(cx + 192, top == 160 ? 540 : 180), TRACK);
    }
}

TEST_F(Browser, TheSearchBoxShowsThePlaceholderOrTheQueryAndTheCounter) {
    use_library({{"huit", 8}, {"neuf", 9}});
    s().browser.current_category = "Ouvertures";
    TTF_Font* font = t.app.font_text.get();
    drawn();
    EXPECT_EQ(t.pixel(cx - 200, 120), IDLE_FRAME);
    EXPECT_EQ(t.pixel(cx - 190, 105), BOX);
    // The family level counts the guided lessons' entry and the two families.
    SDL_Surface* counter = text_image(draw_context(t.app), "3 / 17", font, gfx::rgb(100, 100, 120));
    ASSERT_NE(counter, nullptr);
    // The counter is aligned to the right, ending 10 pixels inside the box, so its left edge moves
    // with its width.
    EXPECT_TRUE(shows_text("3 / 17", font, gfx::rgb(100, 100, 120), cx + 200 - counter->w - 10, 110,
                           gfx::rgb(45, 50, 60)));
    const std::string shown = expected_shown(PLACEHOLDER, gfx::rgb(150, 150, 150), "3 / 17");
    EXPECT_TRUE(shows_text(shown, font, gfx::rgb(150, 150, 150), cx - 190, 110, gfx::rgb(45, 50, 60)));

    // Typing: a gold frame, the query in white with or without its caret, the results counted.
    t.click(cx, 120);
    ASSERT_TRUE(s().browser.is_typing_search);
    drawn();
    EXPECT_EQ(t.pixel(cx - 200, 120), GOLD_FRAME);
    // The test does not control whether the caret is showing in this frame, so with an empty query
    // either a lone caret or plain box fill is accepted.
    const bool caret = shows_text("|", font, WHITE, cx - 190, 110, gfx::rgb(45, 50, 60));
    const bool empty = t.pixel(cx - 188, 120) == BOX;
    EXPECT_TRUE(caret || empty);
    type("neuf");
    drawn();
    EXPECT_TRUE(shows_text("neuf", font, WHITE, cx - 190, 110, gfx::rgb(45, 50, 60)) ||
                shows_text("neuf|", font, WHITE, cx - 190, 110, gfx::rgb(45, 50, 60)));
    EXPECT_TRUE(shows_title("RECHERCHE\u202F: neuf"));
    // During a search the first number becomes the number of matches: the nine lines of "neuf",
    // without the family entry itself.
    counter = text_image(draw_context(t.app), "9 / 17", font, gfx::rgb(100, 100, 120));
    EXPECT_TRUE(shows_text("9 / 17", font, gfx::rgb(100, 100, 120), cx + 200 - counter->w - 10, 110,
                           gfx::rgb(45, 50, 60)));

    // Not typing any more: the query stays, in white, without caret.
    t.click(10, 10);
    EXPECT_FALSE(s().browser.is_typing_search);
    drawn();
    EXPECT_EQ(t.pixel(cx - 200, 120), IDLE_FRAME);
    EXPECT_TRUE(shows_text("neuf", font, WHITE, cx - 190, 110, gfx::rgb(45, 50, 60)));
}

TEST_F(Browser, ThePlaceholderIsCutFromTheLeftWhenTheCounterLeavesTooLittleRoom) {
    // The shipped library has enough lines to make the counter wide, which is what squeezes the
    // placeholder.
    use_shipped();
    s().browser.current_category = "Ouvertures";
    drawn();
    TTF_Font* font = t.app.font_text.get();
    const SDL_Color grey = gfx::rgb(150, 150, 150);
    // The families' level counts its entries: "Leçons guidées" and the families.
    const std::string counter = std::to_string(t.app.catalogue->families().size() + 1) + " / " +
                                std::to_string(t.app.catalogue->all_lines().size());
    const int room = 400 - text_image(draw_context(t.app), counter, font, gfx::rgb(100, 100, 120))->w - 30;
    // Guards the test itself: if the placeholder fitted, expected_shown would return it whole and
    // nothing about the cutting would be checked.
    ASSERT_GT(text_image(draw_context(t.app), PLACEHOLDER, font, grey)->w, room)
        << "the fixture needs a placeholder too wide";
    const std::string expected = expected_shown(PLACEHOLDER, grey, counter);
    // Rules out both the uncut text and the bare dots, so a real tail is compared.
    ASSERT_TRUE(expected.starts_with("...") && expected.size() > 3);
    EXPECT_TRUE(shows_text(expected, font, grey, cx - 190, 110, gfx::rgb(45, 50, 60))) << expected;
}

TEST_F(Browser, CompletedLessonsAreGreenUntilResetProgress) {
    use_library({{"huit", 8}});
    // Three kinds of name are marked as completed: an opening line by its path, a practice piece,
    // and a lesson of a fixed category. The piece name is there to show that it has no effect on
    // the colour.
    t.app.settings->update("completed_lessons",
                           SettingsManager::Json{"openings/huit/02.json", "pion", "escalier.json"});
    s().browser.current_category = "Ouvertures";
    s().browser.current_subcategory = "huit";
    drawn();
    const int second = 160 + 50 + 22;
    // The first line is not in the completed list, so its plain fill shows that the mark belongs
    // to one entry and not to the whole family.
    EXPECT_EQ(t.pixel(cx - 196, 160 + 22), FILL);
    EXPECT_EQ(t.pixel(cx - 196, second), DONE);

    // Practice entries are never marked; lessons of a fixed category are.
    s().browser.current_subcategory.reset();
    s().browser.current_category = "Mouvements";
    drawn();
    // The first entry of this category is the pawn's practice series. It stays plain although
    // "pion" is in the completed list.
    EXPECT_EQ(t.pixel(cx - 196, 140 + 22), FILL);
    s().browser.current_category = "Schémas de mat";
    drawn();
    EXPECT_EQ(t.pixel(cx - 196, 140 + 22), DONE);

    s().browser.current_category = "Ouvertures";
    s().browser.current_subcategory = "huit";
    // The middle of the "Effacer la progression" button, which spans cx + 100 to cx + 250.
    t.click(cx + 175, s().HEIGHT - 50);
    EXPECT_TRUE(t.app.settings->get_string_list("completed_lessons").empty());
    // A second manager reads the file again, so this shows that the reset was saved to disk and
    // not merely applied in memory.
    EXPECT_TRUE(SettingsManager((t.folder() / "settings.json").string())
                    .get_string_list("completed_lessons")
                    .empty());
    drawn();
    EXPECT_EQ(t.pixel(cx - 196, second), FILL);
}

TEST_F(Browser, TheWheelMovesTheListAndTheDrawingBoundsIt) {
    use_library({{"neuf", 9}, {"vingt", 20}});
    s().browser.current_category = "Ouvertures";
    s().browser.current_subcategory = "vingt";
    struct Case {
        int start, steps, after_wheel, after_draw;
    };
    // One notch moves three rows, and twenty entries allow positions 0 to 12. The wheel itself
    // stops at 0 (2 - 3 gives 0) but may overshoot the end: 3 + 12 = 15 holds until the update
    // brings it to 12.
    for (const Case& c :
         std::vector<Case>{{0, 1, 0, 0}, {0, -1, 3, 3}, {3, -4, 15, 12}, {12, 2, 6, 6}, {2, 1, 0, 0}}) {
        SCOPED_TRACE(c.start * 100 + c.steps);
        s().browser.menu_offset = c.start;
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = c.steps;
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        // Handed straight to the router instead of being queued, because a whole frame would also
        // run the update and hide the overshoot.
        handle_event(t.app, e);
        EXPECT_EQ(s().browser.menu_offset, c.after_wheel);
        drawn();
        EXPECT_EQ(s().browser.menu_offset, c.after_draw);
    }
    // Behind the play screen the wheel leaves the browser's list where it was.
    t.show(STATE_PRACTICE);
    // Position 5 is valid for the twenty-line family, so the frame drawn later has no reason to
    // change it, and a different value would have to come from the wheel.
    s().browser.menu_offset = 5;
    t.wheel(-10);
    EXPECT_EQ(s().browser.menu_offset, 5);
    t.show(STATE_MENU);
    t.frame();
    EXPECT_EQ(s().browser.menu_offset, 5);
}

// The cases further down run in sequence: each one starts from the query the previous one left, so
// their order matters.
TEST_F(Browser, KeysActOnlyWhileTyping) {
    use_library({{"neuf", 9}});
    s().browser.current_category = "Ouvertures";
    s().browser.search_query = "né";
    s().browser.menu_offset = 1;
    // Not typing: nothing reaches the query, on the browser or elsewhere.
    for (ScreenState state : {STATE_MENU, STATE_LESSON, STATE_SETTINGS}) {
        // The menu state here is the browser itself, since its flag is set; the other two have it
        // hidden behind them.
        t.show(state);
        key(SDLK_BACKSPACE);
        key(SDLK_a);
        type("a");
        EXPECT_EQ(s().browser.search_query, "né");
    }
    t.show(STATE_MENU);
    s().browser.is_typing_search = true;
    struct Case {
        std::function<void()> act;
        std::string query;
        int offset;
        bool typing;
    };
    // The returned closures run after this call has ended, so the key is captured by value, as is
    // the text below.
    auto press = [&](SDL_Keycode k) { return [this, k] { key(k); }; };
    auto text = [&](std::string u) { return [this, u] { type(u); }; };
    for (const Case& c : std::vector<Case>{
             {press(SDLK_BACKSPACE), "n", 0, true},  // the whole "é" goes
             {text("e"), "ne", 0, true},
             {text("û"), "neû", 0, true},            // composed on a French keyboard
             {press(SDLK_LSHIFT), "neû", 0, true},   // no text, back to the top
             {press(SDLK_RETURN), "neû", 1, false},  // typing stops, the position stays
         }) {
        // Set again before each case, so that a 0 afterwards means this input moved the list to
        // the top. After Enter the 1 survives the frame's update because "neû" still matches the
        // nine lines of "neuf", which allow one step of scrolling.
        s().browser.menu_offset = 1;
        c.act();
        EXPECT_EQ(s().browser.search_query, c.query);
        EXPECT_EQ(s().browser.menu_offset, c.offset);
        EXPECT_EQ(s().browser.is_typing_search, c.typing);
    }
    s().browser.is_typing_search = true;
    // Escape ends typing as Enter does and keeps the query; it does not clear the search.
    key(SDLK_ESCAPE);
    EXPECT_FALSE(s().browser.is_typing_search);
    EXPECT_EQ(s().browser.search_query, "neû");
    s().browser.is_typing_search = true;
    s().browser.search_query.clear();
    // Backspace on an empty query has nothing to remove and must leave it empty.
    key(SDLK_BACKSPACE);
    EXPECT_EQ(s().browser.search_query, "");
}

TEST_F(Browser, TheSearchIgnoresCaseAndAccents) {
    use_library({{"défense_française", 3}, {"neuf", 9}});
    s().browser.current_category = "Ouvertures";
    // The last query spells é as e plus a combining accent, two code points where the titles have
    // one. Its literal is split because the "fe" that follows would otherwise be read as more
    // hexadecimal digits of the escape.
    for (const std::string query : {"defense", "Défense", "DÉFENSE", "francaise 2", "FRANÇAISE",
                                    "de\xCC\x81"
                                    "fense"}) {
        SCOPED_TRACE(query);
        s().browser.search_query = query;
        // The flat list's order is the folders' own; compared sorted.
        std::vector<std::string> titles = entry_titles(drawn());
        std::sort(titles.begin(), titles.end());
        EXPECT_EQ(titles, query == "francaise 2"
                              ? std::vector<std::string>{"défense_française 2"}
                              : (std::vector<std::string>{"défense_française 1", "défense_française 2",
                                                          "défense_française 3"}));
    }
    // Three spaces still count as a search, as the title shows, but they filter nothing out, so
    // the eight rows are full.
    s().browser.search_query = "   ";
    drawn();
    EXPECT_EQ(entry_titles(draw_lesson_browser(t.app)).size(), 8u);
    EXPECT_TRUE(shows_title("RECHERCHE\u202F:    "));
    s().browser.search_query = "zzz";
    const std::vector<ButtonHit> hits = drawn();
    EXPECT_TRUE(entry_titles(hits).empty());
    // With no results there is nothing to scroll, so the handle disappears along with the entries.
    EXPECT_EQ(hit_with(hits, Action::SCROLLBAR_HANDLE), nullptr);
}

TEST_F(Browser, RetourClimbsBackFromASearchTypedInsideAFamily) {
    use_library({{"huit", 8}, {"neuf", 9}});
    s().browser.current_category = "Ouvertures";
    // With the guided entry at 160 and "huit" at 210, the second family's row starts at 260, and
    // 280 falls inside it.
    t.click(cx, 160 + 100 + 20);  // the second family, under the guided lessons' entry
    EXPECT_EQ(s().browser.current_subcategory, "neuf");
    t.click(cx, 120);
    type("huit");
    // Typed inside "neuf", the query still finds lines of "huit": a search covers the library, not
    // just the open family.
    EXPECT_TRUE(entry_titles(drawn()).front().starts_with("huit "));
    // On levels with three bottom buttons "< Retour" spans cx - 250 to cx - 100, so this x hits it
    // at each of the three steps below.
    const int retour_x = cx - 200, y = s().HEIGHT - 50;
    struct Level {
        bool query, family, category, lessons;
        std::string title;
    };
    // Each click undoes one thing: first the query, which brings back the family it was typed in,
    // then the family, then the category.
    for (const Level& level : std::vector<Level>{{false, true, true, true, "NEUF"},
                                                 {false, false, true, true, "OUVERTURES"},
                                                 {false, false, false, true, "APPRENTISSAGE"}}) {
        // A position other than the top is set first, so the zero checked afterwards is not just a
        // leftover.
        s().browser.menu_offset = 1;
        t.click(retour_x, y);
        EXPECT_EQ(!s().browser.search_query.empty(), level.query);
        EXPECT_EQ(s().browser.current_subcategory.has_value(), level.family);
        EXPECT_EQ(s().browser.current_category.has_value(), level.category);
        EXPECT_EQ(s().browser.menu_offset, 0);
        drawn();
        EXPECT_TRUE(shows_title(level.title)) << level.title;
    }
    // The category level has a single wide button from cx - 150 to cx + 150. The x used in the
    // loop would miss it, so this click is centred.
    t.click(cx, y);
    EXPECT_FALSE(s().browser.show_lessons);
    // The state was the menu all along: leaving the browser clears its flag, which brings the home
    // menu back.
    EXPECT_EQ(t.current(), STATE_MENU);
}

TEST_F(Browser, EntriesOpenTheirLevelOrStartTheirLessonOrChallenge) {
    use_shipped();
    t.click(cx, 140 + 50 * 3 + 20);
    EXPECT_EQ(s().browser.current_category, "Schémas de mat");
    drawn();
    EXPECT_TRUE(shows_title("SCHÉMAS DE MAT"));
    t.click(cx, 140 + 20);
    EXPECT_EQ(t.current(), STATE_LESSON);
    EXPECT_EQ(started_file(), "escalier.json");
    // The flag stays set while the lesson runs, so going back to the menu state shows the browser
    // again and not the home menu.
    EXPECT_TRUE(s().browser.show_lessons);

    // A piece's lesson, then its practice series beside it.
    t.show(STATE_MENU);
    s().browser.current_category = "Mouvements";
    // The pawn has a practice series but no lesson, so the second entry is the knight's lesson and
    // the third its practice.
    t.click(cx, 140 + 50 + 20);
    EXPECT_EQ(t.current(), STATE_LESSON);
    EXPECT_EQ(started_file(), "cavalier.json");
    t.show(STATE_MENU);
    t.click(cx, 140 + 100 + 20);
    EXPECT_EQ(t.current(), STATE_PRACTICE);
    EXPECT_EQ(s().play.current_practice_piece, "cavalier");

    // The guided opening lessons above the families.
    t.show(STATE_MENU);
    s().browser.current_category = "Ouvertures";
    // This level has the search box, so its first row is at 160, not 140.
    t.click(cx, 160 + 20);
    EXPECT_EQ(s().browser.current_subcategory, GUIDED_LESSONS_ID);
    drawn();
    EXPECT_TRUE(shows_title("LEÇONS GUIDÉES"));
    t.click(cx, 160 + 20);
    EXPECT_EQ(t.current(), STATE_LESSON);
    EXPECT_EQ(started_file(), "italienne.json");

    // A family, then one of its lines.
    t.show(STATE_MENU);
    t.click(cx - 200, s().HEIGHT - 50);  // "< Retour": the families
    EXPECT_FALSE(s().browser.current_subcategory);
    t.click(cx, 160 + 50 + 20);  // a group's heading is no entry
    EXPECT_FALSE(s().browser.current_subcategory);
    EXPECT_EQ(t.current(), STATE_MENU);
    // The third row: after the guided entry at 160 and the heading at 210, the first family starts
    // at 260.
    t.click(cx, 160 + 2 * 50 + 20);
    ASSERT_TRUE(s().browser.current_subcategory);
    t.click(cx, 160 + 20);
    EXPECT_EQ(t.current(), STATE_LESSON);
    // The folder alone is compared, which keeps the test independent of how the family's first
    // line file is named.
    EXPECT_TRUE(started_file().starts_with("openings/" + *s().browser.current_subcategory + "/"));

    t.show(STATE_MENU);
    // Inside a family the middle button is "Règles". On the category level the same point would be
    // "< Retour".
    t.click(cx, s().HEIGHT - 50);
    EXPECT_EQ(t.current(), STATE_RULES);
    EXPECT_TRUE(s().browser.show_lessons);
}

// The fifteen lessons of our own are each listed: the piece lessons under "Mouvements" beside
// their practice series, the guided openings under "Leçons guidées", the tactics and the mating
// patterns in their categories; each lesson entry turns green once completed, the practice
// entries never do.
TEST_F(Browser, EveryLessonOfOurOwnIsListedAndMarkedWhenCompleted) {
    use_shipped();
    // An entry with a file is a lesson and one with a piece is a practice series; the other field
    // is left empty. A null subcategory means the entries stand directly in the category.
    struct Level {
        const char* category;
        const char* subcategory;
        std::vector<std::tuple<std::string, std::string, std::string>> entries;  // title, file, piece
    };
    const std::string NNBSP = "\u202F";
    // The order counts, since entries are compared by index. The names need not agree: the queen's
    // lesson is "dame.json" while her practice piece is "reine".
    const Level LEVELS[] = {
        {"Mouvements",
         nullptr,
         {{"Le Pion" + NNBSP + ": exercices", "", "pion"},
          {"Le Cavalier" + NNBSP + ": leçon", "cavalier.json", ""},
          {"Le Cavalier" + NNBSP + ": exercices", "", "cavalier"},
          {"Le Fou" + NNBSP + ": leçon", "fou.json", ""},
          {"Le Fou" + NNBSP + ": exercices", "", "fou"},
          {"La Tour" + NNBSP + ": leçon", "tour.json", ""},
          {"La Tour" + NNBSP + ": exercices", "", "tour"},
          {"La Dame" + NNBSP + ": leçon", "dame.json", ""},
          {"La Dame" + NNBSP + ": exercices", "", "reine"},
          {"Le Roi" + NNBSP + ": leçon", "roi.json", ""},
          {"Le Roi" + NNBSP + ": exercices", "", "roi"}}},
        {"Tactique",
         nullptr,
         {{"Mat du couloir", "mat_couloir.json", ""}, {"La fourchette", "fourchette.json", ""}}},
        {"Ouvertures",
         GUIDED_LESSONS_ID,
         {{"L’italienne", "italienne.json", ""},
          {"La sicilienne", "sicilienne.json", ""},
          {"L’espagnole", "espagnole.json", ""},
          {"La française", "francaise.json", ""},
          {"Caro-Kann", "caro_kann.json", ""},
          {"Gambit dame", "gambit_dame.json", ""}}},
        {"Schémas de mat",
         nullptr,
         {{"Mat de l’escalier", "escalier.json", ""}, {"Baiser de la mort", "baiser_mort.json", ""}}},
    };
    std::vector<std::string> files;
    for (const Level& level : LEVELS)
        for (const auto& [title, file, piece] : level.entries)
            if (!file.empty()) files.push_back(file);
    // Checks the table itself: 5 piece lessons, 2 tactics, 6 guided openings and 2 mating
    // patterns.
    EXPECT_EQ(files.size(), 15u);
    // All lesson files are marked at once, so a plain fill further down can only be right for a
    // practice entry.
    t.app.settings->update("completed_lessons", SettingsManager::Json(files));

    for (const Level& level : LEVELS) {
        SCOPED_TRACE(level.category);
        s().browser.current_category = level.category;
        // The subcategory has to be cleared as well as set: the mating patterns come after the
        // guided openings, whose subcategory would otherwise still be in place.
        if (level.subcategory) {
            s().browser.current_subcategory = level.subcategory;
        } else {
            s().browser.current_subcategory.reset();
        }
        // The full list, including rows out of view, so that its length and order can be checked
        // apart from what is drawn.
        const BrowserList list = browser_list(t.app);
        ASSERT_EQ(list.size(), int(level.entries.size()));
        for (int i = 0; i < list.size(); ++i) {
            const auto& [title, file, piece] = level.entries[i];
            SCOPED_TRACE(title);
            const MenuItem item = list[i];
            EXPECT_EQ(item.title, title);
            // An absent file or piece compares equal to the table's empty string.
            EXPECT_EQ(item.file.value_or(""), file);
            EXPECT_EQ(item.piece.value_or(""), piece);
            EXPECT_EQ(item.practice, !piece.empty());
            // Drawn in its row, scrolled into view when it is below the eighth.
            s().browser.menu_offset = std::max(0, i - 7);
            const std::vector<ButtonHit> hits = drawn();
            // The row is worked out after drawing, from the position the update left, so it
            // matches what is on the surface.
            const int row = i - s().browser.menu_offset;
            const int y = (level.subcategory ? 160 : 140) + 50 * row + 22;
            // On the guided level hits[0] is the search box, which shifts the entries by one.
            EXPECT_EQ(title_of(hits[(level.subcategory ? 1 : 0) + row]), title);
            EXPECT_EQ(t.pixel(cx - 196, y), file.empty() ? FILL : DONE);
        }
        s().browser.menu_offset = 0;
    }
}

}  // namespace
