// Every text a user can see goes through the catalogues, and in every language every
// caption still fits its control at the window's designed size.
#include "app_fixture.h"

#include "app/classroom/mystery_dialogs.h"
#include "app/compare/comparison_window.h"
#include "app/guide/user_guide_window.h"
#include "app/lab/field_map_window.h"
#include "app/lab/recording_window.h"
#include "app/lab/tuning_window.h"
#include "app/noise/reverse_correlation_window.h"
#include "app/time_lab/time_stimulus_window.h"
#include "io/lab_settings.h"
#include "ui/page_tabs.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>

using namespace mirelto;
using namespace mirelto::testing;

namespace {

const QChar Open(0x27e6), Close(0x27e7);

// Wraps in markers every text that asks for its translation and that a catalogue holds (the
// German ones, complete, stand for all): a text shown without them never asked, or asked
// in a way lupdate cannot see (a context held in a variable), so no translator has it.
class MarkingTranslator : public QTranslator {
public:
    // Both catalogues are loaded into member translators that are not installed themselves. They
    // serve as lookup tables for translate(), and no German text reaches the windows.
    MarkingTranslator()
    {
        // Without the program's catalogue no program text would get its markers and the whole
        // interface would be reported, so the run stops here. Qt's own catalogue may be absent,
        // and then Qt's texts have to be found in the program's.
        if (!program_.load(QStringLiteral(":/i18n/mirelto_de.qm")))
            qFatal("no German catalogue");
        (void)qt_.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    // Returns the English source between the markers, so a window built under this translator
    // reads as in English but shows which parts went through a lookup. For a text in neither
    // catalogue it returns a null string, which makes Qt fall back to the bare source, and that is
    // what the test looks for.
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        if (!source || !*source)
            return {};
        // Context, disambiguation and count are passed on unchanged, because a catalogue entry is
        // found by these together with the source. A text asked for under the wrong context
        // therefore counts as not held.
        const bool held = !program_.translate(context, source, disambiguation, n).isEmpty()
                       || !qt_.translate(context, source, disambiguation, n).isEmpty();
        return held ? Open + QString::fromUtf8(source) + Close : QString();
    }
    // Nothing is loaded into this object itself, so the base class would report it as empty, and
    // installTranslator returns false for an empty translator.
    bool isEmpty() const override { return false; }

private:
    QTranslator program_, qt_;
};

// What is left of a text once every marked part is taken out: what no catalogue could reach.
QString unmarked(QString text)
{
    // Matches a pair of markers with no marker between them, so each pass peels one level from the
    // inside out. Nesting arises when a translated text is put into another one: "⟦⟦Size⟧ plot⟧"
    // becomes "⟦  plot⟧" and then a single space. The loop ends with the first pass that changes
    // nothing. A space replaces the part so that the words on either side do not run together.
    static const QRegularExpression innermost(QStringLiteral("\u27e6[^\u27e6\u27e7]*\u27e7"));
    for (QString before; before != text;) {
        before = text;
        text.replace(innermost, QStringLiteral(" "));
    }
    return text;
}

// Words that stay as they are in every language: the program's name, the languages named in
// themselves, file names, addresses and paths, and the symbols of units.
bool staysAsItIs(const QString& rest)
{
    // These pieces are cut out before the search for words. In "12.5 ms, /home/ana/neuron.ini,
    // Mirelto" the unit, the path with its comma and the name go, and only the number and a comma
    // are left, so the text passes.
    static const QRegularExpression kept(QStringLiteral(
        "Mirelto|English|Deutsch|Fran\u00e7ais|Espa\u00f1ol|\\S*[/\\\\]\\S*|\\S+\\.(txt|csv|png|ini|html|pdf)\\b|"
        "\\b(px|ms|Hz|spikes/s|c/deg|R\u00b2|F[0-2]|deg)\\b"));
    // Two letters in a row make a word, in any script. Single letters, digits and punctuation left
    // over therefore do not count as untranslated.
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    return !QString(rest).replace(kept, QStringLiteral(" ")).contains(word);
}

// Joins the object names from the outermost named ancestor down to o, skipping objects without a
// name, so that a failure can be traced to its control.
QString where(const QObject* o)
{
    QStringList path;
    for (; o; o = o->parent())
        if (!o->objectName().isEmpty())
            path.prepend(o->objectName());
    return path.join(QLatin1Char('/'));
}

// One text together with the place it was found, which goes into the failure message.
struct Shown {
    QString where, text;
};

// Walks the actions and, through their submenus, the whole tree below them. Separators and actions
// without a text add empty entries, which the caller skips.
void addActions(QList<Shown>& out, const QString& at, const QList<QAction*>& actions)
{
    // An action without a tip of its own gives its caption as its tip, so one missing translation
    // can be listed twice here.
    for (QAction* a : actions) {
        out << Shown{at + QStringLiteral(" > ") + a->objectName(), a->text()}
            << Shown{at + QStringLiteral(" > ") + a->objectName() + QStringLiteral(" (tip)"), a->toolTip()};
        if (a->menu())
            addActions(out, at + QStringLiteral(" > ") + a->menu()->objectName(), a->menu()->actions());
    }
}

// Every text of a window a user can read: captions, titles, tabs, items, headers and cells,
// tips, names for screen readers, menus.
QList<Shown> textsOf(QWidget* window)
{
    // The title belongs to the window itself, which findChildren below does not return.
    QList<Shown> out{{where(window) + QStringLiteral(" (title)"), window->windowTitle()}};
    if (auto* main = qobject_cast<QMainWindow*>(window))
        addActions(out, QStringLiteral("menu bar"), main->menuBar()->actions());
    // Visibility is not asked for, so the texts on tab pages that are not in front are collected
    // as well.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Dialogs and windows parented to this one are among its children too. They are left out
        // here because EveryWindow hands them over as windows of their own, and their texts would
        // otherwise be reported under the wrong window.
        if (w->window() != window)
            continue;
        const QString at = where(w) + QStringLiteral(" (") + QLatin1String(w->metaObject()->className()) + QLatin1Char(')');
        out << Shown{at + QStringLiteral(" tip"), w->toolTip()} << Shown{at + QStringLiteral(" name"), w->accessibleName()}
            << Shown{at + QStringLiteral(" description"), w->accessibleDescription()};
        if (auto* l = qobject_cast<QLabel*>(w))
            out << Shown{at, l->text()};
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            out << Shown{at, b->text()};
        if (auto* g = qobject_cast<QGroupBox*>(w))
            out << Shown{at, g->title()};
        if (auto* e = qobject_cast<QLineEdit*>(w))
            out << Shown{at + QStringLiteral(" placeholder"), e->placeholderText()};
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                out << Shown{at + QStringLiteral(" item"), c->itemText(i)};
        if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i)
                out << Shown{at + QStringLiteral(" tab"), t->tabText(i)} << Shown{at + QStringLiteral(" tab tip"), t->tabToolTip(i)};
        // What stands in an editable box is the user's own text and needs no translation. A
        // read-only one shows the program's, taken line by line so that a failure names the line
        // and not the whole page.
        if (auto* p = qobject_cast<QPlainTextEdit*>(w); p && p->isReadOnly())
            for (const QString& line : p->toPlainText().split(QLatin1Char('\n')))
                out << Shown{at + QStringLiteral(" line"), line};
        // Headers are read from the model and not from the view, so columns scrolled out of sight
        // are included.
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
            const QAbstractItemModel* m = v->model();
            for (int c = 0; c < m->columnCount(); ++c)
                out << Shown{at + QStringLiteral(" header"), m->headerData(c, Qt::Horizontal).toString()};
            // The first 20 rows are taken as a sample, which bounds the work on a long table.
            for (int r = 0; r < std::min(m->rowCount(), 20); ++r)
                for (int c = 0; c < m->columnCount(); ++c)
                    for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                        out << Shown{at + QStringLiteral(" cell"), m->index(r, c).data(role).toString()};
        }
        // Actions attached directly to a widget do not hang under the menu bar, so they are
        // collected here.
        addActions(out, at, w->actions());
    }
    return out;
}

// Every window the program opens, opened as a user opens it, with the dialogs its prompts make.
struct EveryWindow {
    // The window has to be declared before the two dialogs, which get its form as their parent.
    // Members are destroyed in reverse order, so the dialogs go first. The other way round the
    // form would delete its children and the unique_ptrs would delete them a second time.
    Window w = makeWindow();
    std::unique_ptr<MysteryMakeDialog> make = std::make_unique<MysteryMakeDialog>(w.form.get());
    std::unique_ptr<QInputDialog> password = makePasswordDialog(w.form.get());

    EveryWindow()
    {
        // The windows are opened through their menu actions, so a menu item that no longer opens
        // its window makes windows() stop the run.
        for (const char* item : {"MenuRecordSpikes", "MenuTuningCurves", "MenuMapReceptiveField", "MenuGratingsAndFlicker",
                                 "MenuReverseCorrelation", "MenuShowComparison", "MenuUserGuide"})
            w.child<QAction>(item)->trigger();
        // Shown with show() and not exec(), which would wait here for an answer.
        make->show();
        password->show();
    }
    QList<QWidget*> windows() const
    {
        // A window that did not open gives a null pointer, or one that is not visible. Either is
        // fatal, since a window dropped from the list would pass both tests unchecked.
        const QList<QWidget*> all{w.form.get(), w->findChild<RecordingWindow*>(), w->findChild<TuningWindow*>(),
                                  w->findChild<FieldMapWindow*>(), w->findChild<TimeStimulusWindow*>(),
                                  w->findChild<ReverseCorrelationWindow*>(), w->findChild<ComparisonWindow*>(),
                                  w->findChild<UserGuideWindow*>(), make.get(), password.get()};
        for (QWidget* window : all)
            if (!window || !window->isVisible())
                qFatal("a window did not open");
        return all;
    }
};

// ---- Fitting ----------------------------------------------------------------------------

QString withoutMnemonic(QString text)
{
    // Matches an ampersand that no other follows. In "&On" that is the mnemonic's, which leaves
    // "On"; in "R&&D" it is the second of the pair, which leaves "R&D", as it is drawn.
    static const QRegularExpression single(QStringLiteral("&(?!&)"));
    return text.remove(single).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// Text with line breaks needs the width of its longest line, not that of all its lines end to end.
int widestLine(const QFontMetrics& fm, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// Why the text of w does not fit it, or nothing when it fits (or w shows no text).
QString cutOff(QWidget* w)
{
    // Measures with the widget's own font, since a control may have another than the window.
    const QFontMetrics fm = w->fontMetrics();
    if (auto* l = qobject_cast<QLabel*>(w)) {
        // A label that shows a picture has no caption to cut off.
        if (l->text().isEmpty() || !l->pixmap().isNull())
            return {};
        // The frame is already outside contentsRect, while the label's margin has to be taken off
        // on each side.
        const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        // Markup is not drawn, so its characters must not be measured. For AutoText the same guess
        // as QLabel's decides whether the text is markup.
        if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) {
            QTextDocument doc;
            doc.setDefaultFont(l->font());
            doc.setDocumentMargin(0);
            doc.setHtml(l->text());
            // A wrapping label gets its width fixed and the height is compared, and one that does
            // not wrap is judged by its ideal width. The document works in fractions of a pixel,
            // hence the one pixel of tolerance.
            if (l->wordWrap()) {
                doc.setTextWidth(room.width());
                return doc.size().height() > room.height() + 1 ? QStringLiteral("wrapped text is taller than the label") : QString();
            }
            return doc.idealWidth() > room.width() + 1 ? QStringLiteral("wider than the label") : QString();
        }
        if (l->wordWrap()) {
            // The height offered is practically unlimited, so the result is the height the wrapped
            // text needs. Wrapping breaks between words only, so a single word wider than the
            // label shows up as too great a width.
            const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, l->text());
            return need.height() > room.height() || need.width() > room.width() ? QStringLiteral("wrapped text does not fit")
                                                                               : QString();
        }
        // QLabel treats an ampersand as a mnemonic only when it has a buddy. Without one the
        // ampersand is drawn and takes up room.
        const QString text = l->buddy() ? withoutMnemonic(l->text()) : l->text();
        return widestLine(fm, text) > room.width()
                   ? QStringLiteral("%1 px wide in a label of %2").arg(widestLine(fm, text)).arg(room.width())
                   : QString();
    }
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QPushButton*>(w)) {
        auto* b = static_cast<QAbstractButton*>(w);
        if (b->text().isEmpty())
            return {};
        // The style is asked how much of the button is left for its contents, because the
        // indicator of a check box or radio button and the frame of a push button differ from
        // style to style.
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        option.icon = b->icon();
        option.iconSize = b->iconSize();
        const QStyle::SubElement part = qobject_cast<QCheckBox*>(w)      ? QStyle::SE_CheckBoxContents
                                        : qobject_cast<QRadioButton*>(w) ? QStyle::SE_RadioButtonContents
                                                                          : QStyle::SE_PushButtonContents;
        const QRect room = b->style()->subElementRect(part, &option, b);
        // The 4 pixels stand for the gap between icon and caption.
        const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        return widestLine(fm, withoutMnemonic(b->text())) + icon > room.width() ? QStringLiteral("wider than the button")
                                                                              : QString();
    }
    if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().isEmpty()) {
        // A checkable box draws its indicator beside the title, for which 20 pixels are allowed.
        // Two average characters more keep the title clear of the ends of the frame.
        const int need = fm.horizontalAdvance(withoutMnemonic(g->title())) + (g->isCheckable() ? 20 : 0);
        return need + 2 * fm.averageCharWidth() > g->width() ? QStringLiteral("title wider than the box") : QString();
    }
    // The first tab that is cut off ends the check, so a tab bar reports one caption at a time.
    if (auto* t = qobject_cast<QTabBar*>(w)) {
        for (int i = 0; i < t->count(); ++i) {
            if (!t->isTabVisible(i))
                continue;
            // A shortened page tab passes if its tip contains the full caption and its accessible
            // name equals it, so that both the mouse and a screen reader reach the whole text.
            if (auto* pages = qobject_cast<PageTabBar*>(t)) {
                // The page tabs may shorten a caption, as long as the whole one is at hand.
                if (pages->isTabElided(i)
                    && (!pages->shownToolTip(i).contains(t->tabText(i)) || t->accessibleTabName(i) != t->tabText(i)))
                    return QStringLiteral("tab \"%1\" is cut off and says so nowhere").arg(t->tabText(i));
                continue;
            }
            // The tab's rectangle includes the style's padding on both sides, which the caption
            // cannot use.
            const int room = t->tabRect(i).width() - t->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, t);
            if (fm.horizontalAdvance(withoutMnemonic(t->tabText(i))) > room + 1)
                return QStringLiteral("tab \"%1\" is cut off").arg(t->tabText(i));
        }
    }
    return {};
}

// Every visible control of the window whose text is cut off, on every page of its page tabs.
QStringList cutOffIn(QWidget* window)
{
    QStringList found;
    // Run once for each page brought to the front, and adds to the same list each time.
    const auto check = [&] {
        QCoreApplication::processEvents(); // the layouts settle as the user would see them
        // isVisibleTo leaves out controls on pages that are not in front, whose sizes may not have
        // been laid out yet. That is why the pages are turned below.
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->window() == window && w->isVisibleTo(window))
                if (const QString why = cutOff(w); !why.isEmpty())
                    found << where(w) + QStringLiteral(" \"") + (qobject_cast<QLabel*>(w) ? static_cast<QLabel*>(w)->text()
                                                                 : qobject_cast<QAbstractButton*>(w)
                                                                     ? static_cast<QAbstractButton*>(w)->text()
                                                                     : QString()) + QStringLiteral("\": ") + why;
    };
    // Captions placed by hand, without a layout, that a longer word pushes over a neighbour
    // (another caption, the pages, the picture): the text under it is as lost as a cut one.
    const auto text = [](const QWidget* w) {
        // The controls whose text would be lost under another. Overlaps between two widgets that
        // are neither of these, such as two pictures, are not reported.
        return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w)
            || qobject_cast<const QGroupBox*>(w);
    };
    // findChildren does not return the window itself, whose direct children may be placed by hand
    // too.
    QList<QWidget*> parents = window->findChildren<QWidget*>();
    parents << window;
    for (QWidget* parent : parents) {
        // Qt's own parts (a tab bar's scroll arrows) are laid out by Qt, over each other at will.
        if (parent->layout() || parent->window() != window || qobject_cast<QTabBar*>(parent))
            continue;
        QList<QWidget*> placed;
        // Direct children only, because geometry() is relative to the parent and can be compared
        // only among siblings.
        for (QObject* o : parent->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && w->isVisibleTo(window))
                placed << w;
        // Each pair is compared once. For rectangles apart from each other the intersection is
        // empty, and one at most 2 pixels wide or high is tolerated.
        for (qsizetype i = 0; i < placed.size(); ++i)
            for (qsizetype j = i + 1; j < placed.size(); ++j)
                // The designed layout lets a caption's last pixel row touch its text box.
                if (const QRect both = placed[i]->geometry() & placed[j]->geometry();
                    (text(placed[i]) || text(placed[j])) && both.width() > 2 && both.height() > 2)
                    found << where(placed[i]) + QStringLiteral(" overlaps ") + where(placed[j]);
    }
    // The first check covers windows without page tabs. The loop then brings each page to the
    // front in turn and leaves the tab widgets on their last page.
    const QList<QTabWidget*> tabs = window->findChildren<QTabWidget*>();
    check();
    for (QTabWidget* t : tabs)
        for (int i = 0; i < t->count(); ++i) {
            t->setCurrentIndex(i);
            check();
        }
    // A control outside the pages is checked again with each page and would be listed as often.
    found.removeDuplicates();
    return found;
}

} // namespace

// Two tests sweep all the windows, one for texts that no catalogue holds and one for captions that
// do not fit. Two more feed the helpers known faults, so that a sweep that finds nothing means
// something, and the last follows the choice of language through a restart.
class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, so every one begins with a
    // fresh isolation and cleanup() ends it even after a failure.
    void init() { isolation_ = std::make_unique<TestIsolation>(); }
    void cleanup() { isolation_.reset(); }

    void everyVisibleTextAsksForItsTranslation()
    {
        // The translator has to be installed before the windows are built, as they fetch their
        // texts while being made. The order of the locals matters at the end too: the windows go
        // first, then the guard removes the translator, and then the translator itself is
        // destroyed.
        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        const auto removal = qScopeGuard([&] { QCoreApplication::removeTranslator(&marking); });
        EveryWindow all;
        QStringList untranslated;
        int checked = 0;
        for (QWidget* window : all.windows())
            for (const Shown& s : textsOf(window)) {
                // Controls without a tip, name or description give empty entries, which must not
                // count towards the total checked below.
                if (s.text.isEmpty())
                    continue;
                ++checked;
                if (!staysAsItIs(unmarked(s.text)))
                    untranslated << s.where + QStringLiteral(": ") + s.text;
            }
        // What the window says in its boxes and offers in its file dialogs.
        trigger(all.w, "MenuSaveExperimentData");
        // With the windows swept, the messages, errors and file filters recorded in the log are
        // still to be checked.
        trigger(all.w, "MenuSavePSTHimage");
        for (const QString& m : all.w.log->messages + all.w.log->errors)
            if (!staysAsItIs(unmarked(m)))
                untranslated << QStringLiteral("message: ") + m;
        // A filter alternates description and pattern, separated by bars. The step of two picks
        // the descriptions, since patterns are not words to translate.
        for (const QString& filter : all.w.log->filters) {
            const QStringList parts = filter.split(QLatin1Char('|'));
            for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
                if (!staysAsItIs(unmarked(parts[i])))
                    untranslated << QStringLiteral("file type: ") + parts[i];
        }
        // Guards against an empty success: if the sweep stopped finding controls, or no file
        // dialog had been asked for, the list of untranslated texts would be empty as well.
        QVERIFY(checked > 500);
        QVERIFY(!all.w.log->filters.isEmpty());
        untranslated.removeDuplicates();
        for (const QString& u : untranslated)
            qWarning("untranslated: %s", qPrintable(u)); // the whole list, which a failure message cuts short
        QVERIFY2(untranslated.isEmpty(), qPrintable(QString::number(untranslated.size()) + QStringLiteral(" texts, the first: ") +
                                                    untranslated.value(0)));
    }

    // The checks above find a text that no catalogue can reach, and let a user's own pass.
    void anUntranslatedTextIsFound()
    {
        // In turn: a text without markers is caught, a marked word with a bare one beside it is
        // caught for the bare one, nested markers are peeled off completely, and a unit, a path
        // and the program's name pass.
        QVERIFY(!staysAsItIs(unmarked(QStringLiteral("Run experiment"))));
        QVERIFY(!staysAsItIs(unmarked(Open + QStringLiteral("Size") + Close + QStringLiteral(" plot"))));
        QVERIFY(staysAsItIs(unmarked(QString(Open) + Open + QStringLiteral("Size") + Close + QStringLiteral(" plot") + Close)));
        QVERIFY(staysAsItIs(unmarked(QStringLiteral("12.5 ms, /home/ana/neuron.ini, Mirelto"))));
    }

    void everyCaptionFitsItsControlInEveryLanguage_data()
    {
        // One row for each language, so a failure names the language and the others still run.
        QTest::addColumn<QString>("language");
        for (const char* l : {"en", "de", "fr", "es"})
            QTest::newRow(l) << QString::fromLatin1(l);
    }
    void everyCaptionFitsItsControlInEveryLanguage()
    {
        QFETCH(QString, language);
        // Declared before the guard and the windows, so that both translators outlive the windows
        // that use them.
        QTranslator program, qt;
        // English is the language of the source texts and is tested without a catalogue. For the
        // others the program's catalogue must load, while Qt's own is used if it is there.
        if (language != QLatin1String("en")) {
            QVERIFY(program.load(QStringLiteral(":/i18n/mirelto_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&program);
            if (qt.load(QStringLiteral("qtbase_%1").arg(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                QCoreApplication::installTranslator(&qt);
        }
        // Runs however the function is left, including by a failed QVERIFY, so that no language
        // leaks into the next row. Removing a translator that was not installed does nothing.
        const auto removal = qScopeGuard([&] {
            QCoreApplication::removeTranslator(&program);
            QCoreApplication::removeTranslator(&qt);
        });
        EveryWindow all;
        QStringList found;
        for (QWidget* window : all.windows())
            found << cutOffIn(window);
        // The legend's words for the colour-blind-safe colours are others again.
        all.w.child<QAction>("MenuColourBlindSafe")->setChecked(true);
        // The legend is in the main window, so the others need no second look.
        found << cutOffIn(all.w.form.get());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // The fit check finds a caption that is cut off.
    void aCutOffCaptionIsFound()
    {
        // The sizes are set by hand, without a layout that would make room for the texts. cutOff()
        // measures the widget as it stands, so the parent need not be shown.
        QWidget parent;
        auto* button = new QPushButton(QStringLiteral("Berechnung des peristimulären Zeithistogramms"), &parent);
        button->resize(80, 30);
        auto* label = new QLabel(QStringLiteral("Bereich der PSTH-Ausgabe"), &parent);
        label->resize(40, 17);
        auto* wrapped = new QLabel(QStringLiteral("one two three four five six seven eight nine ten"), &parent);
        wrapped->setWordWrap(true);
        wrapped->resize(60, 17);
        auto* fits = new QCheckBox(QStringLiteral("&On"), &parent);
        fits->resize(200, 20);
        QVERIFY(!cutOff(button).isEmpty());
        QVERIFY(!cutOff(label).isEmpty());
        QVERIFY(!cutOff(wrapped).isEmpty());
        // The ampersand and the spare width must not lead to a false alarm.
        QCOMPARE(cutOff(fits), QString());
        // With 400 pixels of height the same wrapped text fits, so it was the height that failed
        // before.
        wrapped->resize(60, 400);
        QCOMPARE(cutOff(wrapped), QString());

        // Two captions that fit their own widths, one over the other.
        QWidget window;
        auto* first = new QLabel(QStringLiteral("Farbmarkierungen"), &window);
        first->setGeometry(0, 0, 200, 17);
        auto* second = new QLabel(QStringLiteral("Reiz"), &window);
        second->setGeometry(150, 5, 60, 17);
        window.show();
        // The first label covers x 0 to 199 and the second starts at 150 and y 5, so they share 50
        // by 12 pixels, well over the 2 allowed. Moved to x 210 the second is clear of the first.
        QCOMPARE(cutOffIn(&window).size(), 1);
        second->move(210, 5);
        QCOMPARE(cutOffIn(&window), QStringList());
    }

    // View > Language keeps the choice for the next start and says so in both languages; the
    // window itself does not change.
    void languageChoiceIsKeptForTheNextStart()
    {
        {
            // The block ends the first window before the settings are read, as a real restart
            // would.
            Window w = makeWindow();
            auto* system = w.child<QAction>("MenuLanguageSystem");
            auto* german = w.child<QAction>("MenuLanguage_de");
            QVERIFY(system->isChecked() && !german->isChecked());
            QCOMPARE(w.child<QMenu>("MenuLanguage")->actions().size(), 6); // the system's, a line, four languages
            german->trigger();
            QVERIFY(german->isChecked() && !system->isChecked());
            QCOMPARE(w.log->messages.size(), 1);
            // The English sentence comes first, then a blank line and the same in the language
            // chosen, for a reader who knows only one of the two.
            const QString said = w.log->messages.constFirst();
            QVERIFY2(said.startsWith(QStringLiteral("The language changes the next time Mirelto starts.\n\n")), qPrintable(said));
            // Loaded to look up the expected sentence, and not installed, so the window stays in
            // English and the caption checked below must be unchanged.
            QTranslator de;
            QVERIFY(de.load(QStringLiteral(":/i18n/mirelto_de.qm")));
            QVERIFY(said.endsWith(de.translate("LanguageMenu", "The language changes the next time Mirelto starts.")));
            QCOMPARE(w.child<QPushButton>("ResetNeuronButton")->text(), QStringLiteral("Reset neuron  settings"));
            german->trigger(); // the same again: nothing more to say
            QCOMPARE(w.log->messages.size(), 1);
            QVERIFY(w->close());
        }
        // Read once through the settings and once through storedUiLanguage(), which have to agree
        // on the choice.
        QCOMPARE(readLabSettings(labSettingsFilePath()).language, QStringLiteral("de"));
        QCOMPARE(storedUiLanguage(), QStringLiteral("de"));
        {
            // The second start finds German ticked from the file and goes back to the system's
            // language.
            Window w = makeWindow();
            QVERIFY(w.child<QAction>("MenuLanguage_de")->isChecked());
            w.child<QAction>("MenuLanguageSystem")->trigger();
            QVERIFY(w->close());
        }
        QCOMPARE(readLabSettings(labSettingsFilePath()).language, QString());
        // Going back takes the entry out of the file altogether, so no trace of the earlier choice
        // remains.
        QVERIFY(!readAll(labSettingsFilePath()).contains("Language"));
    }

private:
    // Held by pointer so that init() can make a new one for each test and cleanup() can end it at
    // a definite point.
    std::unique_ptr<TestIsolation> isolation_;
};

// Supplies a main() with a QApplication, which the widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
