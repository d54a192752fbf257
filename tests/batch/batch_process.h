#pragma once
// Running the built batch runner as a script would, and reading what it wrote.
#include "support/test_support.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

namespace mirelto::testing {

struct Result {
    int code = -1;
    QByteArray out, err;
};

// The environment of a run from a script: no display, and the program must choose the
// offscreen platform by itself.
inline QProcessEnvironment scriptEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    return env;
}

// The words that start the batch runner: the built program, or the command in
// MIRELTO_BATCH_COMMAND (scripts/check-arm64.sh runs these tests against the arm64
// program in an emulator, which cannot start processes itself).
inline QStringList batchCommand()
{
    const QString given = qEnvironmentVariable("MIRELTO_BATCH_COMMAND");
    if (!given.isEmpty())
        return given.split(u' ', Qt::SkipEmptyParts);
    return {QStringLiteral(MIRELTO_BATCH_PROGRAM)};
}

// Runs the batch runner with args (or, with a program given, that program with args)
// and waits for it.
inline Result batch(const QStringList& args, const QProcessEnvironment& env = scriptEnvironment(),
                    const QString& program = {})
{
    QProcess p;
    p.setProcessEnvironment(env);
    if (program.isEmpty())
        p.start(batchCommand().front(), batchCommand().mid(1) + args);
    else
        p.start(program, args);
    if (!p.waitForFinished(300000))
        qFatal("mirelto-batch did not finish");
    Result r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}


inline void writeText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        qFatal("cannot write the fixture");
}

// The data lines of a CSV (no comments, no column line), split into fields.
inline QList<QList<QByteArray>> rows(const QByteArray& csv)
{
    QList<QList<QByteArray>> out;
    for (QByteArray line : csv.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#') || !(line[0] >= '0' && line[0] <= '9'))
            continue;
        out << line.split(',');
    }
    return out;
}

} // namespace mirelto::testing
