#pragma once
// "Window": what each point of a tuning curve or a map averages, the laboratory's own
// window apart from the PSTH page's averaging window: the steady response (the default),
// the whole signal-ON period, the PSTH page's window, or a custom from-to in milliseconds.
#include "core/experiment/measurement_window.h"

#include <QString>
#include <QWidget>
#include <optional>

class QComboBox;
class QLineEdit;

namespace mirelto {

class WindowChoiceBox : public QWidget {
    Q_OBJECT
public:
    explicit WindowChoiceBox(QWidget* parent = nullptr);

    // The window the controls hold; none, with *error saying why, for a custom window whose
    // ends are not numbers or not 0 <= from < to.
    std::optional<MeasurementWindow> window(QString* error) const;

    QComboBox* choice() const { return choice_; }
    QLineEdit* from() const { return from_; }
    QLineEdit* to() const { return to_; }

    // "steady response, 9.77 to 58.6 ms": the window a run used, in words; a mystery cell's
    // steady and signal-ON windows without their times, which are its maximal delay.
    static QString describe(const ResolvedWindow& w, bool fieldHidden);

private:
    void updateEnabled();

    QComboBox* choice_ = nullptr;
    QLineEdit *from_ = nullptr, *to_ = nullptr;
};

// Why a summary value is left empty, in words ("-" follows it in the summary).
QString undefinedSummaryReason(const char* key);

} // namespace mirelto
