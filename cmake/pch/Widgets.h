// The core headers plus the widgets most windows are made of.
#pragma once

#include "Core.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
