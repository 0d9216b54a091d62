// Every fuzz target runs with the settings the tests run with.
#include "support/TestEnvironment.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kadrelo::testing::fixTestEnvironment();
    return 0;
}
