#include "app/window/command_line.h"

#include "app/window/neuron_unit.h"
#include "io/lab_settings.h"
#include "io/language/catalogues.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

namespace mirelto {

namespace {

constexpr int kUsageError = 2;

// Options every Qt GUI program takes (QGuiApplication and QApplication consume them later);
// they are known here so that `mirelto -style fusion FILE` is not refused.
void addQtOptions(QCommandLineParser& parser)
{
    const char* const withValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                     "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style",
                                     "stylesheet"};
    const char* const flags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char* name : withValue) {
        QCommandLineOption o(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
    for (const char* name : flags) {
        QCommandLineOption o(QString::fromLatin1(name));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
}

} // namespace

StartRequest readCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine", "Mirelto: a teaching simulator of one visual neuron."));
    // Qt's own options are written with one dash (-style), so one dash starts a long option.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Displays this help and exits."));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("CommandLine", "Displays the version and exits."));
    parser.addOption(help);
    parser.addOption(version);
    addQtOptions(parser);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QCoreApplication::translate("CommandLine", "A neuron parameter file to load once the window has started."),
                                 QStringLiteral("[file]"));

    const QString program = QStringLiteral("mirelto");
    StartRequest request;
    QString error;
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (parser.positionalArguments().size() > 1)
        error = QCoreApplication::translate("CommandLine", "Only one parameter file can be opened.");
    if (!error.isEmpty()) {
        err << program << ": " << error << "\n\n" << parser.helpText();
        err.flush();
        request.exitCode = kUsageError;
        return request;
    }
    if (parser.isSet(help)) {
        out << parser.helpText();
        out.flush();
        request.exitCode = 0;
        return request;
    }
    if (parser.isSet(version)) {
        out << program << ' ' << QStringLiteral(MIRELTO_VERSION) << '\n';
        out.flush();
        request.exitCode = 0;
        return request;
    }
    if (!parser.positionalArguments().isEmpty()) {
        const QString file = parser.positionalArguments().constFirst();
        // Resolved now: nothing later may change what a relative name means.
        request.parameterFile = file.isEmpty() ? file : QFileInfo(file).absoluteFilePath();
    }
    return request;
}

StartRequest readCommandLine(int argc, char** argv)
{
    // A console application only: it needs no display and creates no settings. Its
    // catalogues go with it; the window's application installs its own.
    QCoreApplication core(argc, argv);
    installUiLanguage(storedUiLanguage());
    QTextStream out(stdout);
    QTextStream err(stderr);
    return readCommandLine(QCoreApplication::arguments(), out, err);
}

void loadParametersWhenStarted(TMireltoMainForm& window, const QString& path)
{
    const auto load = [&window, path] {
        // The reader takes a missing file for an empty one (all defaults). A name given on
        // the command line that does not exist is a mistake, not a wish to reset: say so, in
        // the reader's words, and keep the settings.
        if (!QFileInfo::exists(path)) {
            QFile file(path);
            (void)file.open(QIODevice::ReadOnly);
            window.dialogs().showError(&window, QCoreApplication::translate("CommandLine", "Cannot read \"%1\": %2")
                                                    .arg(QDir::toNativeSeparators(path), file.errorString()));
            return;
        }
        window.loadNeuronParameters(path);
    };
    if (window.startupDone())
        load();
    else
        QObject::connect(&window, &TMireltoMainForm::startupFinished, &window, load, Qt::SingleShotConnection);
}

} // namespace mirelto
