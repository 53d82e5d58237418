// The seed of every draw that a test leaves to chance, the program's included (the practice
// challenges and the randomised lessons): TAVLINOR_TEST_SEED when it is set, to replay a failure or
// to vary the draws from one run to the next, else a fixed one. A test that fails after asking for
// it prints it, with the line that replays the run.
#pragma once

unsigned test_seed();
