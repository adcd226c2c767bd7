#pragma once

// A slow 7z for the backup tests: a script named "7z" in the program folder
// (found before the one on PATH) that holds each run whose arguments contain
// a chosen text until told to go on. A held run writes its process id, and
// once let go notes that it went on and becomes the real 7z (same process).

#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include <signal.h>

class HeldArchiveTool
{
public:
    explicit HeldArchiveTool(TestEnv &env) : m_folder(env.root() + QStringLiteral("/held7z"))
    {
        QDir().mkpath(m_folder);
        const QString real = QStandardPaths::findExecutable(QStringLiteral("7z"));
        const QString script = QStringLiteral("#!/bin/sh\n"
                                              "d='%1'\n"
                                              "if [ -f \"$d/hold\" ]; then\n"
                                              "  p=$(cat \"$d/hold\")\n"
                                              "  case \" $* \" in\n"
                                              "  *\"$p\"*)\n"
                                              "    echo $$ > \"$d/pid.new\" && mv \"$d/pid.new\" \"$d/pid\"\n"
                                              "    n=0\n"
                                              "    while [ ! -e \"$d/go\" ] && [ $n -lt 600 ]; do\n"
                                              "      sleep 0.05; n=$((n+1))\n"
                                              "    done\n"
                                              "    touch \"$d/ran\"\n"
                                              "    ;;\n"
                                              "  esac\n"
                                              "fi\n"
                                              "exec '%2' \"$@\"\n")
                                   .arg(m_folder, real);
        m_tool = env.writeProgramFile(QStringLiteral("7z"), script.toUtf8());
        QFile::setPermissions(m_tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    ~HeldArchiveTool()
    {
        release();
        QFile::remove(m_tool);
    }

    // Holds the runs whose arguments contain text, from now on.
    void hold(const QString &text)
    {
        for (const char *name : {"go", "pid", "ran"})
            QFile::remove(path(name));
        QFile file(path("hold"));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text.toUtf8());
    }

    // Lets every held run go on, and the runs after it.
    void release()
    {
        QFile file(path("go"));
        file.open(QIODevice::WriteOnly);
    }

    bool waitHeld(int ms = 15000) const
    {
        return QTest::qWaitFor([this] { return pid() > 0; }, ms);
    }

    qint64 pid() const
    {
        QFile file(path("pid"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
    }

    // The held run was let go and went on into the real tool.
    bool wentOn() const { return QFileInfo::exists(path("ran")); }

    // The process is there (running, or ended and not yet collected).
    static bool alive(qint64 pid) { return pid > 0 && ::kill(pid_t(pid), 0) == 0; }

private:
    QString path(const char *name) const { return m_folder + QLatin1Char('/') + QLatin1String(name); }

    QString m_folder;
    QString m_tool;
};
