// The main of every test program (ctest hands each case to the program
// alone, and a case run by hand gets the same settings).
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    kadrelo::testing::fixTestEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
