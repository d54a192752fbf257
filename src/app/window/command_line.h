#pragma once
// The program's command line: `mirelto [--help] [--version] [FILE]`.
#include <QString>
#include <QStringList>
#include <optional>

class QTextStream;

namespace mirelto {

class TMireltoMainForm;

struct StartRequest {
    // Set: stop now with this exit code (help, version or a usage error, already printed).
    std::optional<int> exitCode;
    // A neuron parameter file to load once the window has started (made absolute).
    std::optional<QString> parameterFile;
};

// Reads argv before any window or GUI application exists, so that --help and --version
// need no display and never touch the settings folder (the window creates it).
StartRequest readCommandLine(int argc, char** argv);
// The same over arguments already decoded (the first is the program), printing to out/err.
StartRequest readCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err);

// Loads the file as "Load neuron parameters" does, once the window's start-up has applied
// the stored settings: loaded before, the file would be overwritten by them.
void loadParametersWhenStarted(TMireltoMainForm& window, const QString& path);

} // namespace mirelto
