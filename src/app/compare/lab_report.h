#pragma once
// The lab report of a session: what a student hands in, readable without the program.
// For each comparison tab that holds results: its plot, its summary table, and each
// result's label, how it was measured, the student's notes and its parameters. Written as
// one HTML file (the plots inside it) or as a PDF of the same pages.
#include "core/experiment/kept_results.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <vector>

class QAbstractItemModel;

namespace mirelto {

struct ReportTab {
    ResultKind kind = ResultKind::psth();
    QString caption;
    QImage plot;                                  // null: none drawn
    const QAbstractItemModel* summary = nullptr;  // none for the PSTHs
    std::vector<const KeptResult*> results;
};

// The report as HTML; plots are referred to as "plot<N>.png" (N from 1, in tab order), or
// written into the page as data when embedImages.
QString labReportHtml(const std::vector<ReportTab>& tabs, const QString& programAndVersion, const QDateTime& when,
                      bool embedImages);
// Writes the report to path, as a PDF or as HTML, replacing a file there whole or not at
// all; false with *error saying why.
bool writeLabReport(const QString& path, bool pdf, const std::vector<ReportTab>& tabs, const QString& programAndVersion,
                    const QDateTime& when, QString* error);

} // namespace mirelto
