/*
 * Turns an evaluation into text by testing in turn which alternative the variant holds.
 */
#include "rating/evaluation.hpp"

std::string evaluation_text(const Evaluation& evaluation) {
    if (const Mate* mate = std::get_if<Mate>(&evaluation))
        return (mate->white_mates ? "M" : "M-") + std::to_string(mate->moves);
    if (const double* pawns = std::get_if<double>(&evaluation)) {
        std::string text = std::to_string(*pawns);  // fixed, six decimals: trim the zeros
        // "-1.200000" becomes "-1.2"; "3.000000" is cut to "3." and gets one zero back.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text += '0';
        return text;
    }
    return "";
}
