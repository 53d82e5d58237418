// The shared button drawing: fills by action and completed lesson, labels shrunk to fit, and the
// entries the browser draws itself left alone.
#include "shell/widgets/buttons.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/widgets/widgets.hpp"
#include "support/offscreen_app.hpp"

using namespace shell;

namespace {

// The name is stored even when it is empty, so an entry without a file needs an explicit reset
// afterwards.
MenuItem lesson(const std::string& title, const std::string& file) {
    MenuItem item;
    item.title = title;
    item.type = "lesson";
    item.file = file;
    return item;
}

}  // namespace

TEST(Buttons, FillFollowsActionAndCompletedLessons) {
    OffscreenApp t;
    MenuItem done = lesson("Mat du couloir", "mat_couloir.json");
    done.completed = true;
    MenuItem category;
    category.title = "Tactique";
    category.type = "cat";
    // The id equals the completed lesson's file name, so the plain fill expected below shows that
    // a matching name alone does not mark an entry as completed.
    category.id = "mat_couloir.json";
    MenuItem practice = lesson("Le Pion", "");
    practice.file.reset();
    practice.practice = true;
    struct Case {
        ButtonItem item;
        std::optional<Action> action;
        SDL_Color fill;
    };
    const std::vector<Case> cases = {
        {done, std::nullopt, gfx::rgb(50, 100, 70)},
        {lesson("La fourchette", "fourchette.json"), std::nullopt, BUTTON_FILL},
        {category, std::nullopt, BUTTON_FILL},
        {practice, std::nullopt, BUTTON_FILL},
        {std::string("Effacer la progression"), Action::RESET_PROGRESS, gfx::rgb(100, 50, 50)},
        {std::string("< Retour"), Action::BACK, BUTTON_FILL},
    };
    for (const Case& c : cases) {
        // The cases share one screen, so each starts from a fresh background and cannot pass on
        // the previous button's pixels.
        fill_background(draw_context(t.app));
        const SDL_Rect rect{100, 100, 380, 45};
        std::vector<ButtonHit> hits = draw_buttons(draw_context(t.app), {ButtonHit{rect, c.item, c.action}});
        ASSERT_EQ(hits.size(), 1u);
        // Four pixels in from the corner (100, 100) lies past the outline and left of the centred
        // label.
        EXPECT_EQ(t.pixel(104, 104), to_rgb(c.fill)) << c.item.index();
        EXPECT_EQ(t.pixel(100, 120), to_rgb(BUTTON_OUTLINE));
    }
}

TEST(Buttons, LabelTooWideIsShrunkToTheButtonLessTwentyPixels) {
    OffscreenApp t;
    const std::string label = "Défense sicilienne : variante Najdorf, attaque anglaise, ligne principale";
    SDL_Surface* full = text_image(draw_context(t.app), label, t.app.font_text.get(), WHITE);
    // The label has to be too wide for the test to mean anything: the 300-pixel button leaves 300
    // - 20 = 280 for it.
    ASSERT_GT(full->w, 280);
    const SDL_Rect rect{300, 200, 300, 50};
    fill_background(draw_context(t.app));
    draw_buttons(draw_context(t.app), {ButtonHit{rect, label, std::nullopt}});
    // The searched area starts five pixels inside the button, so the outline is not taken for ink.
    const SDL_Rect ink = ink_box(t.screen(), SDL_Rect{305, 205, 290, 40}, BUTTON_FILL);
    // Scaled by 280 / width and centred: the ink keeps clear of the last ten pixels on each side.
    EXPECT_GE(ink.x, 310);
    EXPECT_LE(ink.x + ink.w, 590);
    EXPECT_GT(ink.w, 260);
    // Height shrinks by the same factor as width: a text 560 pixels wide would be halved to 280,
    // and its height with it.
    const int scaled_h = int(full->h * (280.0 / full->w));
    EXPECT_LE(ink.h, scaled_h);
    EXPECT_GE(ink.y, 225 - scaled_h / 2);

    // A label that fits is drawn as rendered, centred.
    fill_background(draw_context(t.app));
    draw_buttons(draw_context(t.app), {ButtonHit{rect, std::string("Quitter"), std::nullopt}});
    SDL_Surface* quit = text_image(draw_context(t.app), "Quitter", t.app.font_text.get(), WHITE);
    // The button's centre is (300 + 150, 200 + 25) = (450, 225).
    EXPECT_TRUE(shows_image(t.screen(), quit, 450 - quit->w / 2, 225 - quit->h / 2, BUTTON_FILL));
}

TEST(Buttons, SearchBoxAndScrollbarHandleAreReturnedButNotDrawn) {
    OffscreenApp t;
    fill_background(draw_context(t.app));
    const std::vector<ButtonHit> in = {
        ButtonHit{SDL_Rect{250, 100, 400, 40}, std::monostate{}, Action::SEARCH_BOX},
        ButtonHit{SDL_Rect{635, 160, 15, 50}, std::monostate{}, Action::SCROLLBAR_HANDLE},
        ButtonHit{SDL_Rect{250, 300, 380, 45}, std::string("Entrée"), std::nullopt},
    };
    const std::vector<ButtonHit> out = draw_buttons(draw_context(t.app), in);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].action, Action::SEARCH_BOX);
    EXPECT_EQ(out[1].action, Action::SCROLLBAR_HANDLE);
    // These rows hold the search box (100 to 139) and the handle's first 40 rows (160 to 199);
    // zero width means that no pixel differs from the background.
    EXPECT_EQ(ink_box(t.screen(), SDL_Rect{0, 100, 900, 100}, BACKGROUND).w, 0);
    // The ordinary button is painted, so the empty band above does not come from a call that drew
    // nothing.
    EXPECT_EQ(t.pixel(254, 304), to_rgb(BUTTON_FILL));
}
