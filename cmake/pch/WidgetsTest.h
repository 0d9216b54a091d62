// A window test's common headers: the widgets set, GoogleTest and QTest.
#pragma once

#include "Widgets.h"

#include <QTest>
#include <gtest/gtest.h>
