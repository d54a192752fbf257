#pragma once
// The form of a stimulus in time and its values, as text boxes a student types in: the
// rows of the chosen form are shown, the others hidden. read() takes the boxes as they
// are, refusing a value that is not a number or lies outside its range with a sentence
// that names it; nothing is taken from a refused form.
#include "core/time/time_stimulus.h"

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

class QComboBox;
class QFormLayout;
class QLineEdit;

namespace mirelto {

class TimeStimulusForm : public QWidget {
    Q_OBJECT
public:
    explicit TimeStimulusForm(QWidget* parent = nullptr);

    struct Request {
        TimeStimulus stimulus;
        ResponseSampling sampling;
    };
    // The stimulus and how its response is sampled, checked as the computation checks
    // them (pixels per degree and the time unit come from the rig); none with *error set
    // when a box cannot be taken.
    std::optional<Request> read(double pixelsPerDegree, double timeUnitMs, QString* error) const;

    // Puts a stimulus into the boxes (its form chosen, its rows shown).
    void setStimulus(const TimeStimulus& s);
    // Fills the response's duration and step ("" keeps the automatic ones).
    void setSampling(const QString& durationMs, const QString& stepMs);

    QComboBox* formBox() const { return form_; }
    QLineEdit* box(const char* objectName) const;

signals:
    // A form, a choice or a box changed.
    void edited();

private:
    struct Row {
        const char* name;
        QString caption;
        QString tip;
        std::vector<TimeForm> forms; // the forms the row belongs to; empty: every form
        QWidget* field = nullptr;
    };
    void formChanged();
    TimeForm form() const;

    QComboBox* form_ = nullptr;
    QComboBox* wave_ = nullptr;
    QComboBox* motion_ = nullptr;
    QFormLayout* layout_ = nullptr;
    std::vector<Row> rows_;
};

} // namespace mirelto
