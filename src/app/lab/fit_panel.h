#pragma once
// "Fit difference of Gaussians" under a laboratory window's plot: when ticked, the fit of
// the last run (the same fit mirelto-batch --fit writes), its parameters with their 95 %
// intervals, R², and in words whether the curve can pin them down; or why there is no
// fit. The window gives it the run's data and draws the fitted curve it holds.
#include "core/fit/dog_fit.h"

#include <QWidget>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;

namespace mirelto {

class FitPanel : public QWidget {
    Q_OBJECT
public:
    explicit FitPanel(QWidget* parent = nullptr);

    bool wanted() const;
    // Fits the data (when ticked), or clears the panel when there is no run (data empty).
    void setData(const std::function<FitData()>& data);
    void clear();
    // The fit shown; none when unticked, before a run or when the curve has no fit.
    const std::optional<DogFit>& fit() const { return fit_; }
    QString text() const;

    // The words of a fit: each parameter with its interval, R², and the verdict.
    static QString describe(const DogFit& fit);

signals:
    // Ticked or unticked: the window fits again or takes the fitted curve away.
    void toggled();

private:
    void refit();

    QCheckBox* check_ = nullptr;
    QLabel* text_ = nullptr;
    std::function<FitData()> data_;
    std::optional<DogFit> fit_;
};

} // namespace mirelto
