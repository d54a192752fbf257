/*
 * Builds the View menu and keeps its ticks, the laboratory's settings and the window in step. A
 * checkable item gets its stored state first and its toggled handler afterwards, so the
 * constructor itself applies what was stored; from then on the handler writes the setting and
 * passes it on. Full screen takes a loop instead: the menu item and Esc only change the window's
 * state, and the event filter sets the tick and the Esc shortcut from the state the window
 * reports.
 */
#include "app/window_extras/view_menu.h"

#include "app/lab/laboratory.h"
#include "app/window_extras/language_menu.h"
#include "app/window_extras/live_response.h"
#include "app/window_extras/projector_mode.h"
#include "app/window_extras/window_placement.h"
#include "app/window/window_services.h"
#include "ui/menu_item.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QWidget>

namespace mirelto {

namespace {

// page is the object name by which the tab's widget is found, and caption is source text,
// translated only when the item is made.
struct PageItem {
    const char* name;
    const char* page;
    const char* caption;
};

// In the tabs' order, the captions as the tabs read (in the tabs' context, so that each
// language gives the same words).
const PageItem kPages[] = {
    {"MenuViewReceptiveField", "ReceptiveFieldTabSheet", QT_TRANSLATE_NOOP("mirelto::TMireltoMainForm", "Receptive field")},
    {"MenuViewStimulus", "StimulusTabSheet", QT_TRANSLATE_NOOP("mirelto::TMireltoMainForm", "Stimulus")},
    {"MenuViewExperiment", "CircularStimulusOfVariableRadiusExperimentTabSheet",
     QT_TRANSLATE_NOOP("mirelto::TMireltoMainForm", "Circular stimulus of variable radius experiment")},
    {"MenuViewPSTH", "PSTHTabSheet", QT_TRANSLATE_NOOP("mirelto::TMireltoMainForm", "Peri-stimulus-time-histogram (PSTH)")},
    {"MenuViewAbout", "AboutTabSheet", QT_TRANSLATE_NOOP("mirelto::TMireltoMainForm", "About")},
};

} // namespace

ViewMenu::ViewMenu(WindowServices& window, Laboratory& lab) : QObject(&window), window_(window), lab_(lab)
{
    QWidget* main = window.mainWindow();
    menu_ = new QMenu(tr("View"), main);
    menu_->setObjectName(QStringLiteral("MenuView"));
    window.insertMenu(lab.experimentsMenu(), menu_);

    live_ = new LiveResponse(window);
    // The callback is empty because the work hangs on toggled, which also fires when the tick is
    // changed from code.
    auto* live = addMenuItem(menu_, "MenuLiveResponse", tr("Live response while dragging"), this, [] {});
    live->setCheckable(true);
    live->setChecked(lab.settings().liveResponse);
    live_->setEnabled(live->isChecked());
    connect(live, &QAction::toggled, this, [this](bool on) {
        lab_.settings().liveResponse = on;
        live_->setEnabled(on);
    });

    auto* safe = addMenuItem(menu_, "MenuColourBlindSafe", tr("Colour-blind safe colours"), this, [] {});
    safe->setCheckable(true);
    safe->setChecked(lab.settings().colourBlindSafe);
    // Applied directly, without fieldPaletteChanged; that signal goes out only for later changes.
    window.setFieldPalette(fieldPaletteOf(lab.settings()));
    connect(safe, &QAction::toggled, this, [this, &window](bool on) {
        lab_.settings().colourBlindSafe = on;
        window.setFieldPalette(fieldPaletteOf(lab_.settings()));
        emit lab_.fieldPaletteChanged();
    });

    auto* projector = new ProjectorMode(main);
    auto* beamer = addMenuItem(menu_, "MenuProjectorMode", tr("Projector mode"), this, [] {});
    beamer->setCheckable(true);
    beamer->setChecked(lab.settings().projectorMode);
    // Connected after setChecked, so a stored tick does not switch the mode on here; that waits
    // for startupFinished.
    connect(beamer, &QAction::toggled, this, [this, projector](bool on) {
        lab_.settings().projectorMode = on;
        projector->setOn(on);
    });
    // From the first computation on, once the window has been shown at its place.
    connect(&window, &WindowServices::startupFinished, projector,
            [this, projector] { projector->setOn(lab_.settings().projectorMode); });
    new LanguageMenu(window, lab, menu_);

    menu_->addSeparator();
    auto* pages = main->findChild<QTabWidget*>(QStringLiteral("NeuronPageControl"));
    int key = Qt::Key_1;
    for (const PageItem& p : kPages) {
        // A page that is not found leaves its item in the menu but disabled, so the other pages
        // keep their numbers.
        QWidget* page = pages ? pages->findChild<QWidget*>(QString::fromLatin1(p.page)) : nullptr;
        QAction* item = addMenuItem(menu_, p.name, QCoreApplication::translate("mirelto::TMireltoMainForm", p.caption), this, [pages, page] {
            if (pages && page)
                pages->setCurrentWidget(page);
        });
        // Qt's digit keys are consecutive, so the position in kPages decides the shortcut: the
        // first entry gets Ctrl+1, the third Ctrl+3. Reordering the table moves the shortcuts.
        item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(key++)));
        item->setEnabled(pages && page);
    }

    menu_->addSeparator();
    fullScreen_ = addMenuItem(menu_, "MenuFullScreen", tr("Full screen"), this, [] {});
    fullScreen_->setCheckable(true);
    fullScreen_->setShortcut(QKeySequence(Qt::Key_F11));
    connect(fullScreen_, &QAction::toggled, this, &ViewMenu::setFullScreen);
    leaveFullScreen_ = new QShortcut(QKeySequence(Qt::Key_Escape), main);
    leaveFullScreen_->setObjectName(QStringLiteral("LeaveFullScreen"));
    // Disabled outside full screen, so that Esc stays free for other uses in the window.
    leaveFullScreen_->setEnabled(false);
    connect(leaveFullScreen_, &QShortcut::activated, this, [this] { setFullScreen(false); });

    // Created for its effect: the constructor puts the window at its kept place, and the object
    // then stays as the window's child to record the place at closing.
    new WindowPlacement(main, lab.settings());
    main->installEventFilter(this);
}

// Sets neither the tick nor the Esc shortcut; both follow in eventFilter once the window reports
// its new state.
void ViewMenu::setFullScreen(bool on)
{
    QWidget* main = window_.mainWindow();
    const Qt::WindowStates state = main->windowState();
    // The maximised flag stays, so that leaving full screen returns to a maximised window.
    main->setWindowState(on ? state | Qt::WindowFullScreen : state & ~Qt::WindowFullScreen);
}

bool ViewMenu::eventFilter(QObject* watched, QEvent* event)
{
    // The window manager, too, can take the window in and out of full screen.
    if (watched == window_.mainWindow() && event->type() == QEvent::WindowStateChange) {
        const bool on = window_.mainWindow()->windowState().testFlag(Qt::WindowFullScreen);
        // Without the blocker, setChecked would emit toggled and call setFullScreen again from
        // within the state change being reported.
        const QSignalBlocker block(fullScreen_);
        fullScreen_->setChecked(on);
        leaveFullScreen_->setEnabled(on);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace mirelto
