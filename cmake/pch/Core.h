// Headers nearly every file of a core library reads; compiled once per
// target so each file skips re-parsing Qt's string and date headers.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>
