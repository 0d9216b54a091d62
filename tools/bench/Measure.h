// Every figure of one office, measured in one run.
#pragma once

#include "bench/BenchRun.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace kadrelo::bench {

struct OfficeFigures {
    QString label;   // the office folder's name
    QString summary; // its size: clients, intakes, commissions, slips
    std::vector<Figure> figures;
    bool failed = false; // a group of figures stopped with an error (noted)
};

struct MeasureOptions {
    bool quick = false;
    // The groups measured by name; empty: every group.
    QStringList groups;
    // Where the query plans of compared figures go; none: not kept.
    QString* plans = nullptr;
};

// Opens the office at `folder` (a copy: the postal figure replaces its
// dictionary) and measures the groups. A group that fails is noted as a
// figure and the others still run. Needs the QApplication.
OfficeFigures measureOffice(const QString& folder, const MeasureOptions& options);

} // namespace kadrelo::bench
