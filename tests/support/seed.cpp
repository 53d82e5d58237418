/*
 * Chooses one seed per test process and makes failures repeatable by printing it. The first
 * request reads the environment and registers a listener with GoogleTest; later requests return
 * the stored value.
 */
#include "support/seed.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {

constexpr unsigned DEFAULT_SEED = 20261216;

unsigned read_seed() {
    const char* text = std::getenv("TAVLINOR_TEST_SEED");
    unsigned seed = DEFAULT_SEED;
    // An empty variable counts as unset and keeps the default.
    if (text && *text) {
        const char* end = text + std::strlen(text);
        auto [last, error] = std::from_chars(text, end, seed);
        // The whole text has to be a number: "12x" parses as 12 but stops at the "x", so the run
        // aborts rather than use a seed nobody meant.
        if (error != std::errc() || last != end) {
            std::cerr << "TAVLINOR_TEST_SEED is not a number: " << text << "\n";
            std::abort();
        }
    }
    return seed;
}

// Prints the seed under every failed test that ran after the first ask.
class SeedReporter : public ::testing::EmptyTestEventListener {
  public:
    explicit SeedReporter(unsigned seed) : _seed(seed) {}
    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (test.result() && test.result()->Failed())
            std::cout << "[  SEED    ] " << test.test_suite_name() << "." << test.name() << " drew from seed "
                      << _seed << " (TAVLINOR_TEST_SEED=" << _seed << " replays it)\n";
    }

  private:
    unsigned _seed;
};

}  // namespace

unsigned test_seed() {
    // The static's initialiser runs once, so only one reporter is appended. GoogleTest's listener
    // list takes ownership of it.
    static const unsigned seed = [] {
        const unsigned s = read_seed();
        ::testing::UnitTest::GetInstance()->listeners().Append(new SeedReporter(s));
        return s;
    }();
    return seed;
}
