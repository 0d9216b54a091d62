// A core test's common headers: the core set and GoogleTest.
#pragma once

#include "Core.h"

#include <gtest/gtest.h>
