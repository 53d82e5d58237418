// A scrolling text screen: a title, rows under section titles, and "RETOUR", which closes it. The
// rules of chess and the technical documentation are its two contents.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/screen.hpp"
#include "shell/services.hpp"
#include "shell/widgets/text_table.hpp"

namespace shell {

class TextScreen final : public Screen {
  public:
    TextScreen(ScreenStack& screens, const WindowSize& window, std::string title, std::vector<TextRow> rows);

    bool handle(const Input& input) override;
    void draw(const DrawContext& context) const override;
    std::vector<ButtonHit> layout() const override;

    const std::string& title() const { return _title; }
    const std::vector<TextRow>& rows() const { return _rows; }
    // Pixels scrolled from the top.
    int scroll() const { return _scroll; }

  private:
    ScreenStack& _screens;
    const WindowSize& _window;
    std::string _title;
    std::vector<TextRow> _rows;
    int _scroll = 0;
};

// The rules summary, in order.
extern const std::vector<TextRow> CHESS_RULES;

// The documentation rows, naming the language and compiler of this build, the SDL version in use
// and the chess rules library (the SDL version is read at run time).
std::vector<TextRow> build_tech_docs();

std::unique_ptr<Screen> make_rules_screen(const Services& services);
std::unique_ptr<Screen> make_docs_screen(const Services& services);

}  // namespace shell
