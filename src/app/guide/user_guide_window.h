#pragma once
// The user guide: a non-modal window over the guide text compiled into the program, with
// a find box and an export to PDF.
#include <QList>
#include <QTextCursor>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class QTextDocument;

namespace mirelto {

class DialogService;

class UserGuideWindow : public QWidget {
    Q_OBJECT
public:
    // dialogs is asked for at every use, so a dialog service replaced later is the one used.
    explicit UserGuideWindow(std::function<DialogService&()> dialogs, QWidget* parent = nullptr);

    static QString guideSource(); // the guide's address among the program's resources, in the language in use

    QTextBrowser* browser() const { return browser_; }
    QLineEdit* findBox() const { return findBox_; }

    // Every place the find box's text occurs (any letter case), in document order, and the
    // one that is selected (-1: none).
    const QList<QTextCursor>& matches() const { return matches_; }
    int currentMatch() const { return current_; }

    // Scrolls to the section of that anchor ("tuning", "compare"; see the guide's names).
    void showSection(const QString& anchor);

    // The guide's section for a window: the section its "mireltoHelpSection" property
    // names, else the one of its kind (the main window's: the shown page's); "top" when
    // none is known.
    static QString sectionFor(const QWidget* window);

    void focusFindBox();
    void findNext();
    void findPrevious();
    // Asks for a file name and writes the guide there as PDF; failures are reported by
    // an error box naming the file. False when nothing was written.
    bool saveAsPdf();

    // The document typeset as PDF pages; empty when that failed.
    static QByteArray pdfOf(const QTextDocument& document);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateMatches();
    void selectMatch(int index);
    void showHighlights();

    std::function<DialogService&()> dialogs_;
    QTextBrowser* browser_ = nullptr;
    QLineEdit* findBox_ = nullptr;
    QPushButton* previousButton_ = nullptr;
    QPushButton* nextButton_ = nullptr;
    QPushButton* pdfButton_ = nullptr;
    QLabel* matchLabel_ = nullptr;
    QList<QTextCursor> matches_;
    int current_ = -1;
    QString lastPdf_;
};

// Adds "User guide" (F1) at the top of the window's Help menu; the guide window is made
// on first use and kept.
class WindowServices;
void attachUserGuide(WindowServices& window);

} // namespace mirelto
