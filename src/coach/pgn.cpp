/*
 * Turns a GameRecord into PGN text and such text back into a record. Writing lays out the tag
 * lines, then gathers moves, marks and comments as tokens that are wrapped at the end. Reading
 * first cuts the text into games by their tags, then walks the first game's text and hands its
 * comments and moves, in text order, to a MovetextReader that tracks the position and fills the
 * record. That order matters: a comment is filed under the number of moves read so far.
 */
#include "coach/pgn.hpp"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace coach {

namespace {

constexpr size_t LINE_WIDTH = 79;

// "[%eval 0.35]", "[%eval #-2]" (or under another command's name); "" for none.
std::string eval_command(const Evaluation& evaluation, std::string_view name = "eval") {
    const std::string head = "[%" + std::string(name) + " ";
    if (const Mate* mate = std::get_if<Mate>(&evaluation))
        return head + "#" + (mate->white_mates ? "" : "-") + std::to_string(mate->moves) + "]";
    if (const double* pawns = std::get_if<double>(&evaluation)) {
        char text[32];
        // Two decimals are kept, so an evaluation of 0.346 is read back as 0.35.
        std::snprintf(text, sizeof text, "%.2f", *pawns);
        return head + text + "]";
    }
    return "";
}

// A tag value with its quotes and backslashes escaped.
std::string quoted(std::string_view value) {
    std::string out = "\"";
    for (char c : value) {
        if (c == '"' || c == '\\') out += '\\';
        // Line breaks become spaces because read_tag_pair refuses a value that runs onto another
        // line.
        if (c == '\n' || c == '\r') c = ' ';
        out += c;
    }
    return out + "\"";
}

// Comment text may not close itself early.
std::string comment_safe(std::string text) {
    for (char& c : text)
        if (c == '}') c = ')';
    return text;
}

// Fills each line greedily and keeps every token whole, so one longer than the width gets a line
// to itself. With 76 characters on the line, a token of 2 still fits (76 + 1 + 2 = 79) and one of
// 3 starts the next line. Lengths are counted in bytes, so accented letters count for more than
// one.
std::string join_wrapped(const std::vector<std::string>& tokens) {
    std::string out, line;
    for (const std::string& token : tokens) {
        if (!line.empty() && line.size() + 1 + token.size() > LINE_WIDTH) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + token;
    }
    return out + line + "\n";
}

// ---- Reading -------------------------------------------------------------------------------

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Reads `[Name "value"]` starting at text[i] == '['; moves i past it. False when it is no tag pair.
bool read_tag_pair(std::string_view text, size_t& i, std::string& name, std::string& value) {
    // The scan runs on a copy of the index, so a failed attempt leaves `i` at the bracket for the
    // caller to handle; `name` and `value` may already be overwritten by then.
    size_t j = i + 1;
    while (j < text.size() && is_space(text[j])) ++j;
    const size_t name_start = j;
    while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_')) ++j;
    name.assign(text.substr(name_start, j - name_start));
    while (j < text.size() && is_space(text[j])) ++j;
    if (name.empty() || j >= text.size() || text[j] != '"') return false;
    value.clear();
    // A tag pair stands on one line: a value that runs past it is no tag (a line cut short).
    for (++j; j < text.size() && text[j] != '"'; ++j) {
        // Undoes the escaping of quoted(): the backslash is dropped and the character after it is
        // taken as it is, so an escaped quote does not end the value.
        if (text[j] == '\\' && j + 1 < text.size()) ++j;
        if (text[j] == '\n') return false;
        value += text[j];
    }
    if (j >= text.size()) return false;
    ++j;
    while (j < text.size() && text[j] != ']' && text[j] != '\n') ++j;
    // A missing "]" is tolerated: the pair then ends before the line break, which is left for the
    // caller.
    if (j < text.size() && text[j] == ']') ++j;
    i = j;
    return true;
}

// The value of "[%name value]" in a comment, if it is there.
std::optional<std::string> comment_command(std::string_view comment, std::string_view name) {
    // For "[%eval 0.35] [%best e2e4]" and the name "best" this gives "e2e4". A command without its
    // closing bracket counts as absent.
    const std::string key = "[%" + std::string(name);
    const size_t at = comment.find(key);
    if (at == std::string_view::npos) return std::nullopt;
    size_t i = at + key.size();
    while (i < comment.size() && is_space(comment[i])) ++i;
    const size_t end = comment.find(']', i);
    if (end == std::string_view::npos) return std::nullopt;
    std::string value(comment.substr(i, end - i));
    while (!value.empty() && is_space(value.back())) value.pop_back();
    return value;
}

std::optional<Evaluation> parse_eval_command(const std::string& value) {
    if (value.empty()) return std::nullopt;
    if (value[0] == '#') {
        std::string_view rest = std::string_view(value).substr(1);
        // The sign is taken off before the number is read, so "#-0" still tells which side mates.
        // "#3" gives White mating in 3, "#-2" Black mating in 2. A second minus ends up in the
        // number and is refused by the test for negatives, and "#3x" is refused because the digits
        // must reach the end.
        const bool black = !rest.empty() && rest[0] == '-';
        if (black || (!rest.empty() && rest[0] == '+')) rest.remove_prefix(1);
        int moves = 0;
        const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), moves);
        if (ec != std::errc() || end != rest.data() + rest.size() || moves < 0) return std::nullopt;
        return Evaluation(Mate{!black, moves});
    }
    std::optional<Evaluation> e = parse_evaluation_text(value);
    // An evaluation that holds nothing is reported as none, so that the caller leaves the record's
    // entry alone.
    if (e && std::holds_alternative<std::monostate>(*e)) return std::nullopt;
    return e;
}

bool is_result(std::string_view token) {
    return token == "1-0" || token == "0-1" || token == "1/2-1/2" || token == "*";
}

// The level in "Stockfish niveau N".
std::optional<int> level_in(const std::string& name) {
    // Must stay the same text as in engine_name, which writes what is read here. The number has to
    // fill the rest of the name; otherwise there is no level and read_game keeps the record's
    // default.
    const std::string prefix = "Stockfish niveau ";
    if (name.rfind(prefix, 0) != 0) return std::nullopt;
    int level = 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    const auto [end, ec] = std::from_chars(first, last, level);
    if (ec != std::errc() || end != last) return std::nullopt;
    return level;
}

// Walks a game's movetext: tag pairs, comments, variations, NAGs, move numbers, moves and results.
class MovetextReader {
  public:
    // The record is held by reference and must outlive the reader. start() has to succeed before
    // the first comment or move, as it sets the position that moves are read in.
    explicit MovetextReader(GameRecord& game) : _game(game) {}

    // False when the start is not readable.
    bool start(const std::string& fen) {
        std::optional<chess::Position> pos = chess::Position::try_from_fen(fen);
        if (!pos) return false;
        _game.start_fen = fen;
        _pos = *pos;
        // fit_notes follows each change to the moves, because comment() indexes the note lists by
        // ply without checking their size.
        _game.fit_notes();
        return true;
    }

    void comment(std::string_view text) {
        if (_stopped) return;
        // The count of moves read is the index of the current position. After "1. e4" it is 1:
        // "%eval" goes to evaluations[1], the position reached, while "%best" and "%second" go to
        // index 0, the position e4 was played in.
        const size_t ply = _game.moves.size();
        if (std::optional<std::string> e = comment_command(text, "eval"))
            if (std::optional<Evaluation> eval = parse_eval_command(*e)) _game.evaluations[ply] = *eval;
        // The engine's choice, and its second-best move's evaluation, were for the position
        // before the move the comment follows.
        if (ply > 0 && _before)
            if (std::optional<std::string> best = comment_command(text, "best"))
                _game.best_moves[ply - 1] = _before->parse_uci(*best);
        // Unlike "%best", this is a plain evaluation and needs no position to be read, only a move
        // to belong to.
        if (ply > 0)
            if (std::optional<std::string> e = comment_command(text, "second"))
                if (std::optional<Evaluation> second = parse_eval_command(*e))
                    _game.second_evaluations[ply - 1] = *second;
    }

    void move(std::string_view token) {
        if (_stopped) return;
        while (!token.empty() && (token.back() == '!' || token.back() == '?')) token.remove_suffix(1);
        const std::optional<chess::Move> m = _pos.parse_san(token);
        if (!m) {
            // Later comments are ignored as well: the move count no longer advances, so they would
            // all be filed under the last good move.
            _stopped = true;  // the rest does not follow
            return;
        }
        // Saved before the push, since a "%best" in the comment after this move is only readable
        // in the position the move was played from.
        _before = _pos;
        _pos.push(*m);
        _game.moves.push_back(*m);
        _game.fit_notes();
    }

    bool stopped() const { return _stopped; }

  private:
    GameRecord& _game;
    chess::Position _pos;
    // The position before the last move read; empty until there is one.
    std::optional<chess::Position> _before;
    bool _stopped = false;
};

// Skips a variation starting at text[i] == '(' (nested ones and comments included).
void skip_variation(std::string_view text, size_t& i) {
    int depth = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '{') {
            const size_t end = text.find('}', i);
            // Comments are jumped whole, so parentheses in their text do not change the depth. An
            // unclosed one moves to the last character, and the loop's own step then ends the
            // scan.
            i = end == std::string_view::npos ? text.size() - 1 : end;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            ++i;
            return;
        }
    }
}

}  // namespace

std::string engine_name(int level) {
    return "Stockfish niveau " + std::to_string(level);
}

// A missing tag and an empty one both give "", which read_game takes as "not given".
std::string PgnGame::tag(const std::string& name) const {
    auto it = tags.find(name);
    return it == tags.end() ? "" : it->second;
}

std::string write_pgn(const GameRecord& game, const std::vector<std::optional<MoveReview>>& reviews) {
    const std::string engine = engine_name(game.level);
    // Anything but a result would read as a move at the end of the movetext.
    const std::string result = is_result(game.result) ? game.result : "*";
    std::string out;
    auto tag = [&](const char* name, std::string_view value) {
        out += "[" + std::string(name) + " " + quoted(value) + "]\n";
    };
    tag("Event", "Partie libre");
    tag("Site", "Tavlinor");
    tag("Date", game.date);
    tag("Round", "-");
    tag("White", game.player == chess::WHITE ? PLAYER_NAME : engine);
    tag("Black", game.player == chess::BLACK ? PLAYER_NAME : engine);
    tag("Result", result);
    if (!game.time.empty()) tag("Time", game.time);
    const std::vector<chess::Position> positions = replay(game);
    // Both texts compared come from Position::fen, not from start_fen as stored. If the replay
    // yields no positions, neither these tags nor any moves are written.
    if (!positions.empty() && positions[0].fen() != chess::Position().fen()) {
        tag("SetUp", "1");
        tag("FEN", game.start_fen);
    }
    out += "\n";

    std::vector<std::string> tokens;
    // Index 0 is the start and ply + 1 the position after move `ply`, the same numbering that
    // MovetextReader::comment uses. An index past the end gives no note.
    auto note = [&](size_t index) -> std::string {
        return index < game.evaluations.size() ? eval_command(game.evaluations[index]) : "";
    };
    if (std::string start = note(0); !start.empty()) tokens.push_back("{" + start + "}");
    // Black's move carries a number only when it opens the movetext or follows a comment: "1. e4
    // e5", but "1. e4 {...} 1... e5".
    bool number_needed = true;
    // The replay has one position more than the moves it covers. Adding 1 on the left avoids a
    // subtraction that would wrap around when there are no positions.
    for (size_t ply = 0; ply + 1 < positions.size(); ++ply) {
        const chess::Position& before = positions[ply];
        const chess::Move move = game.moves[ply];
        const std::string number = std::to_string(before.fullmove_number());
        if (before.turn() == chess::WHITE) {
            tokens.push_back(number + ".");
        } else if (number_needed) {
            tokens.push_back(number + "...");
        }
        tokens.push_back(before.san(move));
        number_needed = false;

        std::vector<std::string> parts;
        // The reviews may be fewer than the moves, and an entry may be empty; such a move gets no
        // mark and no words.
        const std::optional<MoveReview>* review = ply < reviews.size() ? &reviews[ply] : nullptr;
        if (review && *review) {
            if (const int nag = judgement_nag((*review)->judgement))
                tokens.push_back("$" + std::to_string(nag));
            // A mistake with a reason becomes "$2" followed by a comment such as "Erreur. Votre
            // Dame en d5 est en prise." Only these words go through comment_safe, as the bracketed
            // commands added after them contain no brace.
            std::string words(verdict_label((*review)->judgement.verdict));
            if (!(*review)->reason.empty()) words += ". " + (*review)->reason;
            parts.push_back(comment_safe(words + "."));
        }
        if (std::string eval = note(ply + 1); !eval.empty()) parts.push_back(eval);
        // Both engine notes are written only where the player was to move, and are indexed by the
        // move itself, not by the position after it.
        if (before.turn() == game.player && ply < game.best_moves.size() && game.best_moves[ply])
            parts.push_back("[%best " + game.best_moves[ply]->uci() + "]");
        if (before.turn() == game.player && ply < game.second_evaluations.size())
            if (std::string second = eval_command(game.second_evaluations[ply], "second"); !second.empty())
                parts.push_back(second);
        if (!parts.empty()) {
            std::string comment = "{";
            for (size_t i = 0; i < parts.size(); ++i) comment += (i ? " " : "") + parts[i];
            tokens.push_back(comment + "}");
            number_needed = true;
        }
    }
    tokens.push_back(result);
    return out + join_wrapped(tokens) + "\n";
}

std::vector<PgnGame> list_games(std::string_view text) {
    std::vector<PgnGame> games;
    size_t game_start = 0;
    bool in_movetext = false, in_comment = false, at_line_start = true, any_tag = false;
    std::map<std::string, std::string> tags;
    // Without a tag since the last cut, nothing is listed and the text is passed over. The tags
    // are moved out, then cleared, so the next game starts from an empty map.
    auto close_game = [&](size_t end) {
        if (any_tag)
            games.push_back(PgnGame{std::move(tags), std::string(text.substr(game_start, end - game_start))});
        tags.clear();
        any_tag = false;
        in_movetext = false;
        game_start = end;
    };
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (in_comment) {
            // Nothing inside a comment can start a game, even a bracket at the start of a line.
            in_comment = c != '}';
            at_line_start = c == '\n';
            ++i;
            continue;
        }
        if (at_line_start && c == '[') {
            // The finished game is closed before the tag is read, so that the new tag goes into an
            // emptied map. A run of tags with only spaces between them stays in one game, as
            // in_movetext is still false.
            if (in_movetext) close_game(i);
            std::string name, value;
            size_t j = i;
            if (read_tag_pair(text, j, name, value)) {
                // When a tag is repeated within a game, emplace keeps its first value.
                tags.emplace(name, value);
                any_tag = true;
                i = j;
                at_line_start = false;
                continue;
            }
        }
        if (c == '{') in_comment = true;
        // Movetext begins with the first visible character after a tag; text ahead of the first
        // tag does not count as such.
        if (!is_space(c)) in_movetext = in_movetext || any_tag;
        // Leading spaces keep the line start, so an indented tag is still recognised.
        at_line_start = c == '\n' || (at_line_start && is_space(c));
        ++i;
    }
    // No further tag follows the last game to close it.
    close_game(text.size());
    return games;
}

std::optional<GameRecord> read_game(std::string_view text) {
    std::vector<PgnGame> listed = list_games(text);
    if (listed.empty()) return std::nullopt;
    const PgnGame& head = listed[0];
    GameRecord game;
    const std::string white = head.tag("White"), black = head.tag("Black");
    // Black only when that name stands on Black's side alone; with both sides or neither so named,
    // the player is White. The level is then read from the opposite side's name.
    game.player = black == PLAYER_NAME && white != PLAYER_NAME ? chess::BLACK : chess::WHITE;
    game.level = level_in(game.player == chess::WHITE ? black : white).value_or(game.level);
    if (!head.tag("Date").empty()) game.date = head.tag("Date");
    game.time = head.tag("Time");
    if (is_result(head.tag("Result"))) game.result = head.tag("Result");
    const std::string fen = head.tag("FEN").empty() ? std::string(chess::STARTING_FEN) : head.tag("FEN");
    MovetextReader reader(game);
    if (!reader.start(fen)) return std::nullopt;

    // This text still includes the tag lines, so the loop passes over them again and drops their
    // values.
    const std::string_view body = head.text;
    for (size_t i = 0; i < body.size();) {
        const char c = body[i];
        if (is_space(c)) {
            ++i;
        } else if (c == '[') {
            std::string name, value;
            if (!read_tag_pair(body, i, name, value)) {
                const size_t end = body.find('\n', i);
                i = end == std::string_view::npos ? body.size() : end;
            }
        } else if (c == '{') {
            const size_t end = body.find('}', i);
            // An unclosed comment runs to the end of the text. For "{abc}" at 0, `stop` is 4 and
            // the three characters from 1 are handed over.
            const size_t stop = end == std::string_view::npos ? body.size() : end;
            reader.comment(body.substr(i + 1, stop - i - 1));
            i = stop + 1;
        } else if (c == ';' || (c == '%' && (i == 0 || body[i - 1] == '\n'))) {
            const size_t end = body.find('\n', i);
            i = end == std::string_view::npos ? body.size() : end;
        } else if (c == '(') {
            skip_variation(body, i);
        } else if (c == '$' || c == ')') {
            // The mark's number is skipped, not stored: nothing in the record is set from it.
            for (++i; i < body.size() && std::isdigit(static_cast<unsigned char>(body[i])); ++i) {
            }
        } else {
            size_t end = i;
            // Stopping at delimiters as well as spaces lets "e4{...}" give "e4" and leaves the
            // comment for the next round.
            while (end < body.size() && !is_space(body[end]) &&
                   std::string_view("{}()[];$").find(body[end]) == std::string_view::npos)
                ++end;
            // A stray "}" or "]" stands alone: it is passed over.
            if (end == i) {
                ++i;
                continue;
            }
            std::string_view token = body.substr(i, end - i);
            i = end;
            // Has to come before the move number test: "1-0" also starts with a digit and would be
            // handed on as a move.
            if (is_result(token)) break;
            // A move number, perhaps run into its move ("12.e4", "12...e5").
            size_t digits = 0;
            while (digits < token.size() && std::isdigit(static_cast<unsigned char>(token[digits]))) ++digits;
            if (digits == token.size()) continue;
            // Digits are dropped only before a dot, so "12...e5" becomes "e5" while castling
            // written "0-0" stays whole. A bare "12." leaves nothing and is no move.
            if (digits > 0 && token[digits] == '.') {
                token.remove_prefix(digits);
                while (!token.empty() && token[0] == '.') token.remove_prefix(1);
            }
            if (!token.empty()) reader.move(token);
        }
    }
    game.fit_notes();
    return game;
}

}  // namespace coach
