#pragma once
// Shared pieces of the window tests: scripted dialogs, an isolated settings folder, and a
// started window.
#include "app/shared/dialogs.h"
#ifndef MIRELTO_WINDOW_ONLY
#include "app/shared/features.h"
#endif
#include "app/window/neuron_unit.h"
#include "app/window/window_services.h"
#include "io/text/number_form.h"
#include "support/test_support.h"
#include "ui/picture_view.h"
#include "ui/string_grid.h"
#include "ui/track_bar.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QLineEdit>
#include <QAction>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <deque>
#include <memory>
#include <optional>

namespace mirelto::testing {

// Records every box and answers file dialogs from a queue (empty queue: cancel).
struct ScriptedDialogs : DialogService {
    struct Log {
        QStringList messages, errors, filters;
        std::deque<FileChoice> answers;
        QList<FileChoice> offered;            // what each file dialog opened with
        QStringList replaceQuestions;         // the existing files asked about
        std::deque<bool> replaceAnswers;      // empty: replace
        QStringList unsavedQuestions;
        std::deque<Unsaved> unsavedAnswers;   // empty: discard
        std::deque<QString> textAnswers;      // empty: cancel
    };
    std::shared_ptr<Log> log = std::make_shared<Log>();

    void showMessage(QWidget*, const QString& text) override { log->messages << text; }
    void showError(QWidget*, const QString& text) override { log->errors << text; }
    std::optional<FileChoice> saveFile(QWidget*, const QString& filter, const FileChoice& last) override
    {
        log->offered << last;
        return next(filter);
    }
    std::optional<FileChoice> openFile(QWidget*, const QString& filter, const FileChoice& last) override
    {
        log->offered << last;
        return next(filter);
    }
    bool confirmReplace(QWidget*, const QString& path) override
    {
        log->replaceQuestions << path;
        if (log->replaceAnswers.empty())
            return true;
        const bool answer = log->replaceAnswers.front();
        log->replaceAnswers.pop_front();
        return answer;
    }

    Unsaved askUnsaved(QWidget*, const QString& text) override
    {
        log->unsavedQuestions << text;
        if (log->unsavedAnswers.empty())
            return Unsaved::Discard;
        const Unsaved answer = log->unsavedAnswers.front();
        log->unsavedAnswers.pop_front();
        return answer;
    }
    std::optional<QString> askText(QWidget*, const QString&, const QString&, const QString&) override
    {
        if (log->textAnswers.empty())
            return std::nullopt;
        QString answer = log->textAnswers.front();
        log->textAnswers.pop_front();
        return answer;
    }

private:
    std::optional<FileChoice> next(const QString& filter)
    {
        log->filters << filter;
        if (log->answers.empty())
            return std::nullopt;
        FileChoice a = std::move(log->answers.front());
        log->answers.pop_front();
        return a;
    }
};

// Points the per-user configuration folder at a fresh temporary folder.
struct IsolatedConfig {
    QTemporaryDir dir;
    IsolatedConfig() { qputenv("XDG_CONFIG_HOME", dir.path().toUtf8()); }
    QString iniPath() const { return dir.path() + QStringLiteral("/Pelmorin/Mirelto/neuron.ini"); }
};

// What most window tests start from: a fresh settings folder and a full stop as separator.
struct TestIsolation {
    IsolatedConfig config;
    SeparatorOverride separator;
};

struct Window {
    std::unique_ptr<TMireltoMainForm> form;
    std::shared_ptr<ScriptedDialogs::Log> log;

    TMireltoMainForm* operator->() const { return form.get(); }
    NeuronModel& m() const { return form->model(); }
    WindowState& s() const { return form->state(); }
    Pictures& pics() const { return form->pictures(); }
    template <class T> T* child(const char* name) const
    {
        T* c = form->findChild<T*>(QString::fromLatin1(name));
        if (!c)
            qFatal("no control named %s", name);
        return c;
    }
    QLineEdit* edit(const char* name) const { return child<QLineEdit>(name); }
    TrackBar* track(const char* name) const { return child<TrackBar>(name); }
};

// Creates the window with its features (none where MIRELTO_WINDOW_ONLY is defined) and
// scripted dialogs; with start, shows it and waits for the first
// timer tick to have done its work.
inline Window makeWindow(bool start = true)
{
    Window w;
    w.form = std::make_unique<TMireltoMainForm>();
#ifndef MIRELTO_WINDOW_ONLY
    attachFeatures(w.form->services());
#endif
    auto dialogs = std::make_unique<ScriptedDialogs>();
    w.log = dialogs->log;
    w.form->setDialogService(std::move(dialogs));
    if (start) {
        w.form->show();
        if (!QTest::qWaitFor([&] { return w.form->startupDone(); }, 10000))
            qFatal("the window did not finish starting");
    }
    return w;
}

// Runs a menu item of the window by its object name, as a click on it does.
inline void trigger(const Window& w, const char* name) { w.child<QAction>(name)->trigger(); }

} // namespace mirelto::testing
