/*
 * Shows the guide text in a browser widget, finds words in it, saves it as PDF and opens it at the
 * section that fits the window help was asked from. A change in the find box rebuilds the list of
 * matches, and the buttons, keys, highlights and label all work from that list and the index of
 * the current match. The menu item, F1 in other windows and the help buttons share one opening
 * function, which makes the guide on first use and then scrolls it to the section looked up for
 * the window.
 */
#include "app/guide/user_guide_window.h"

#include "app/shared/context_help.h"
#include "app/shared/screen_fit.h"
#include "app/shared/ui_language.h"
#include "io/language/guide_file.h"
#include "ui/accessible.h"

#include "app/shared/dialogs.h"
#include "io/save_file.h"
#include "app/window/window_services.h"
#include "ui/menu_item.h"

#include <QCoreApplication>
#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <QHash>
#include <QBuffer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <memory>

namespace mirelto {

namespace {

QString guideTitle() { return QCoreApplication::translate("mirelto::UserGuideWindow", "User guide - Mirelto"); }

QPushButton* button(const QString& caption, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(caption);
    return b;
}

} // namespace

QString UserGuideWindow::guideSource()
{
    return QStringLiteral("qrc:/guide/") + guideFileName(uiLanguage());
}

UserGuideWindow::UserGuideWindow(std::function<DialogService&()> dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), dialogs_(std::move(dialogs))
{
    // First: the interface a screen reader gets is made once, at the first change it hears of.
    reportAsWindow(this);
    setObjectName(QStringLiteral("UserGuideWindow"));
    setWindowTitle(guideTitle());
    // Closing just hides the window, so the find text and the last PDF name are still there when
    // it is shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* findLabel = new QLabel(tr("Find:"), this);
    findBox_ = new QLineEdit(this);
    findBox_->setObjectName(QStringLiteral("GuideFindEdit"));
    findBox_->setAccessibleName(tr("Find"));
    findBox_->setClearButtonEnabled(true);
    findBox_->setToolTip(tr("Find a word in the guide (Ctrl+F). Return or F3 goes to the next "
                                        "match, Shift+Return or Shift+F3 to the previous one."));
    findBox_->setAccessibleDescription(findBox_->toolTip());
    findLabel->setBuddy(findBox_);
    previousButton_ = button(tr("Previous"), "GuideFindPreviousButton", this);
    previousButton_->setToolTip(tr("Go to the previous match (Shift+F3)."));
    nextButton_ = button(tr("Next"), "GuideFindNextButton", this);
    nextButton_->setToolTip(tr("Go to the next match (F3)."));
    matchLabel_ = new QLabel(this);
    matchLabel_->setObjectName(QStringLiteral("GuideMatchLabel"));
    // As wide as the longer of its two texts in the language in use.
    matchLabel_->setMinimumWidth(matchLabel_->fontMetrics().horizontalAdvance(
        tr("No matches") + QLatin1Char(' ') + tr("%1 of %2").arg(QStringLiteral("000"), QStringLiteral("000"))));
    pdfButton_ = button(tr("Save as PDF..."), "GuideSavePdfButton", this);
    pdfButton_->setToolTip(tr("Save the whole guide as a PDF file, to print or read elsewhere."));
    // The tooltips double as descriptions for screen readers, so each tip has to be set before
    // this loop.
    for (QPushButton* b : {previousButton_, nextButton_, pdfButton_}) {
        b->setAccessibleDescription(b->toolTip());
        b->setAutoDefault(false);
    }

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("GuideBrowser"));
    browser_->setAccessibleName(tr("User guide"));
    setTip(browser_, tr("The user guide: what the program simulates, how to read its pictures and "
                                    "exercises to try. Links lead to other parts of the guide."));
    browser_->setOpenLinks(true);
    // A link to an outside address is not handed to the system's web browser.
    browser_->setOpenExternalLinks(false);
    // Loaded before sourceChanged is connected below, so this first page does not start a search;
    // the updateMatches() call near the end sets the first state instead.
    browser_->setSource(QUrl(guideSource()));

    auto* bar = new QHBoxLayout;
    bar->addWidget(findLabel);
    bar->addWidget(findBox_, 1);
    bar->addWidget(previousButton_);
    bar->addWidget(nextButton_);
    bar->addWidget(matchLabel_);
    bar->addStretch();
    bar->addWidget(pdfButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(browser_, 1);
    openWithinScreen(this, QSize(780, 720));

    connect(findBox_, &QLineEdit::textChanged, this, [this] { updateMatches(); });
    connect(nextButton_, &QPushButton::clicked, this, [this] { findNext(); });
    connect(previousButton_, &QPushButton::clicked, this, [this] { findPrevious(); });
    connect(pdfButton_, &QPushButton::clicked, this, [this] { saveAsPdf(); });
    // A new page (a link to another file, should the guide ever have one) drops the matches.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] { updateMatches(); });
    // The line edit's own returnPressed signal does not tell whether Shift was held, so Return is
    // caught as a key event.
    findBox_->installEventFilter(this);

    auto shortcut = [this](const QKeySequence& keys, auto slot) {
        auto* s = new QShortcut(keys, this);
        // Active wherever the focus is in this window, so F3 works from the text as well as from
        // the find box.
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, slot);
    };
    shortcut(QKeySequence::Find, [this] { focusFindBox(); });
    shortcut(QKeySequence::FindNext, [this] { findNext(); });
    shortcut(QKeySequence::FindPrevious, [this] { findPrevious(); });
    // With the find box still empty this disables both find buttons and leaves the label blank.
    updateMatches();
    // The reader starts in the text, where the keys scroll; Ctrl+F reaches the find box.
    browser_->setFocus();
}

void UserGuideWindow::focusFindBox()
{
    findBox_->setFocus(Qt::ShortcutFocusReason);
    // With the old text selected, typing starts a new search in its place.
    findBox_->selectAll();
}

// Returning true consumes the key, so the line edit does not see it; everything else goes on to
// the base class.
bool UserGuideWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == findBox_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & Qt::ShiftModifier)
                findPrevious();
            else
                findNext();
            return true;
        }
        // Escape empties a filled box, which also drops the highlights through textChanged. In an
        // empty box it is passed on like any other key.
        if (key->key() == Qt::Key_Escape && !findBox_->text().isEmpty()) {
            findBox_->clear();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Rebuilds the match list from the find box and picks the current match. It has to run after each
// change of the text or the page, because the stored cursors belong to the document as it was
// searched.
void UserGuideWindow::updateMatches()
{
    matches_.clear();
    current_ = -1;
    const QString text = findBox_->text();
    if (!text.isEmpty()) {
        QTextDocument* doc = browser_->document();
        QTextCursor at(doc);
        for (;;) {
            // The search goes on from the end of the previous match's selection, so matches do not
            // overlap: "aa" in "aaaa" is found twice, at 0 and at 2. A null cursor means the end
            // was reached.
            at = doc->find(text, at);
            if (at.isNull())
                break;
            matches_.append(at);
        }
    }
    previousButton_->setEnabled(!matches_.isEmpty());
    nextButton_->setEnabled(!matches_.isEmpty());
    // Just the two cases without a match are written here; selectMatch() writes the "%1 of %2"
    // text.
    if (text.isEmpty())
        matchLabel_->clear();
    else if (matches_.isEmpty())
        matchLabel_->setText(tr("No matches"));
    // The first match at or after the reader's place, so typing does not jump to the top.
    if (!matches_.isEmpty()) {
        // The text position at the top left corner of the visible part. With matches starting at
        // 120, 480 and 900 and the view at 500, the loop stops at index 2; with the view at 1000
        // it runs off the end and the choice wraps to index 0.
        const int from = browser_->cursorForPosition(QPoint(0, 0)).position();
        int first = 0;
        while (first < matches_.size() && matches_.at(first).selectionStart() < from)
            ++first;
        selectMatch(first < matches_.size() ? first : 0);
    } else {
        // selectMatch() is not called without matches, so the marks of the previous search are
        // removed here.
        showHighlights();
    }
}

// Makes one match current and brings the selection, the label and the marks in line with it. Any
// index will do, as it wraps around the list at both ends.
void UserGuideWindow::selectMatch(int index)
{
    if (matches_.isEmpty())
        return;
    // C++ keeps the sign of the remainder, hence the added size. With 5 matches, index 5 becomes
    // 0, and -1 becomes (-1 + 5) % 5 = 4.
    current_ = (index % matches_.size() + matches_.size()) % matches_.size();
    browser_->setTextCursor(matches_.at(current_));
    browser_->ensureCursorVisible();
    matchLabel_->setText(tr("%1 of %2").arg(current_ + 1).arg(matches_.size()));
    showHighlights();
}

// The marks are extra selections of the browser and not formatting in the document, so a PDF made
// from the document carries none of them.
void UserGuideWindow::showHighlights()
{
    QList<QTextEdit::ExtraSelection> marks;
    marks.reserve(matches_.size());
    for (int i = 0; i < matches_.size(); ++i) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = matches_.at(i);
        // The current match is orange and the others yellow. The text on them is set to black, so
        // it stays readable when the theme's own text is light.
        mark.format.setBackground(i == current_ ? QColor(255, 150, 50) : QColor(255, 235, 100));
        mark.format.setForeground(QColor(0, 0, 0));
        marks.append(mark);
    }
    browser_->setExtraSelections(marks);
}

void UserGuideWindow::findNext()
{
    if (!matches_.isEmpty())
        selectMatch(current_ + 1);
}

void UserGuideWindow::findPrevious()
{
    // With nothing current, -1 wraps to the last match. Subtracting there too would give -2 and
    // skip it: with 5 matches, index 3 instead of 4.
    if (!matches_.isEmpty())
        selectMatch(current_ < 0 ? -1 : current_ - 1);
}

QByteArray UserGuideWindow::pdfOf(const QTextDocument& document)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        // The writer lives in a scope of its own, so it is gone before its buffer is closed and
        // the bytes are examined.
        QPdfWriter writer(&buffer);
        writer.setTitle(guideTitle());
        writer.setCreator(QStringLiteral("Mirelto"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        // print() lays out a copy of its own; the window's layout and selection stay.
        document.print(&writer);
    }
    buffer.close();
    // print() returns nothing, so the result is judged by whether the bytes begin as a PDF file
    // does.
    if (!bytes.startsWith("%PDF-"))
        return {};
    return bytes;
}

// The name is settled first, then the question about replacing a file, then the typesetting, and
// the disk is written last. A guide that cannot be typeset therefore leaves an existing file as it
// was.
bool UserGuideWindow::saveAsPdf()
{
    DialogService& dialogs = dialogs_();
    const QString filter = QCoreApplication::translate("FileFilter", "PDF file (*.pdf)") + QStringLiteral("|*.pdf|");
    const auto choice = askSaveFile(dialogs, this, filter, DialogService::FileChoice{lastPdf_, 1, QStringLiteral("guide.pdf")},
                                    QStringLiteral("guide.pdf"));
    if (!choice || choice->fileName.isEmpty())
        return false;
    const QString path = withFilterExtension(choice->fileName, filter, 1);
    // Remembered before the question about replacing, so the same name is offered again after a
    // "no" or a failed write.
    lastPdf_ = path;
    // Asked about the path with its extension settled, since that is the one written.
    if (!mayReplace(dialogs, this, path))
        return false;
    const QByteArray pdf = pdfOf(*browser_->document());
    if (pdf.isEmpty()) {
        dialogs.showError(this, cannotWriteMessage(path, tr("the guide could not be typeset as PDF.")));
        return false;
    }
    QString error;
    if (!writeFileAtomically(path, pdf, &error)) {
        dialogs.showError(this, error);
        return false;
    }
    return true;
}

void UserGuideWindow::showSection(const QString& anchor)
{
    if (anchor == QLatin1String("top"))
        browser_->verticalScrollBar()->setValue(0); // the title, not the margin under it
    else
        browser_->scrollToAnchor(anchor);
}

QString UserGuideWindow::sectionFor(const QWidget* window)
{
    if (!window)
        return QStringLiteral("top");
    // A property that is set wins over both tables below, even for a window they list.
    if (const QVariant own = window->property("mireltoHelpSection"); own.isValid())
        return own.toString();
    // The keys are object names, not class names. A window whose setObjectName() text changes
    // without its entry here falls through to the page lookup and then to "top".
    static const QHash<QString, QString> byWindow = {
        {QStringLiteral("RecordingWindow"), QStringLiteral("recording")},
        {QStringLiteral("TuningWindow"), QStringLiteral("tuning")},
        {QStringLiteral("FieldMapWindow"), QStringLiteral("field-map")},
        {QStringLiteral("ComparisonWindow"), QStringLiteral("compare")},
    };
    if (const auto it = byWindow.find(window->objectName()); it != byWindow.end())
        return *it;
    // The main window: the section of the page it shows.
    if (const auto* pages = window->findChild<QTabWidget*>(QStringLiteral("NeuronPageControl"))) {
        static const QHash<QString, QString> byPage = {
            {QStringLiteral("ReceptiveFieldTabSheet"), QStringLiteral("page-field")},
            {QStringLiteral("StimulusTabSheet"), QStringLiteral("page-stimulus")},
            {QStringLiteral("CircularStimulusOfVariableRadiusExperimentTabSheet"), QStringLiteral("page-experiment")},
            {QStringLiteral("PSTHTabSheet"), QStringLiteral("page-psth")},
        };
        // A page that is not in the table gives "top", as does a tab widget without a current
        // page.
        if (pages->currentWidget())
            return byPage.value(pages->currentWidget()->objectName(), QStringLiteral("top"));
    }
    return QStringLiteral("top");
}

namespace {

// F1 in any window of the program but the guide itself opens the guide at that window's
// section; the main window's F1 is its Help menu's shortcut, which does the same.
class ContextHelp : public QObject {
public:
    ContextHelp(QWidget* main, std::function<void(const QString&)> open)
        : QObject(main), main_(main), open_(std::move(open))
    {
        // The filter sits on the application, so it sees the keys of windows made later too. As a
        // child of the main window it is deleted along with it, and Qt then drops the filter.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Nearly every event of the program passes here, so the cheap tests come first. The widget
        // test also makes the cast to QWidget below valid, since windows that are not widgets get
        // key events as well.
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // F1 with a modifier, such as Shift+F1, is left to others.
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
            return false;
        QWidget* window = static_cast<QWidget*>(watched)->window();
        // Taking the main window's F1 here would keep it from the menu shortcut. Popups, such as
        // an open menu, are passed over too.
        if (window == main_ || qobject_cast<UserGuideWindow*>(window) || window->windowType() == Qt::Popup)
            return false;
        open_(UserGuideWindow::sectionFor(window));
        return true;
    }

private:
    QWidget* main_;
    std::function<void(const QString&)> open_;
};

} // namespace

void attachUserGuide(WindowServices& window)
{
    QMenu* help = window.helpMenu();
    // The window is made once and kept, so it opens where the reader left it.
    auto guide = std::make_shared<QPointer<UserGuideWindow>>();
    WindowServices* owner = &window;
    // This function is copied into the menu item, the F1 filter and the help buttons, so the
    // pointer to the guide is shared: all copies must find the same window. The guide is a child
    // of the main window, and the QPointer turns null when it is deleted.
    const auto openAt = [owner, guide](const QString& section) {
        if (!*guide)
            *guide = new UserGuideWindow([owner]() -> DialogService& { return owner->dialogs(); }, owner->mainWindow());
        UserGuideWindow* w = *guide;
        w->show();
        w->raise();
        w->activateWindow();
        w->showSection(section);
    };
    // Its F1, as the menu item, opens the guide at the section of the page shown.
    QAction* item = addMenuItem(help, "MenuUserGuide", QCoreApplication::translate("mirelto::UserGuideWindow", "User guide"), &window,
                                [openAt, owner] { openAt(UserGuideWindow::sectionFor(owner->mainWindow())); },
                                help->actions().value(0));
    item->setShortcut(QKeySequence(Qt::Key_F1));
    // Not stored anywhere: the main window owns it as its parent.
    new ContextHelp(window.mainWindow(), openAt);
    // Help buttons outlive no main window: a later one's guide replaces this one.
    setContextHelp([openAt, main = QPointer<QWidget>(window.mainWindow())](QWidget* w) {
        if (main)
            openAt(UserGuideWindow::sectionFor(w));
    });
}

} // namespace mirelto
