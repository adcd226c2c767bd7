// Whole-file readers on a file whose reads fail part-way. The program runs
// itself again with the read-fault library preloaded; the library makes
// reads of one file fail with EIO past an offset.
#include "core/fileread.h"
#include "core/folders.h"
#include "core/logger.h"
#include "core/workfiles.h"
#include "maps/proccountryxml.h"
#include "maps/workscript.h"
#include "platform/devicefiles.h"
#include "platform/serialportlookup.h"
#include "testenv.h"
#include "update/scriptlines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

using ArmFunction = void (*)(const char *path, long long after, int failStat);

// Looks the function up among the libraries already loaded, so the program needs no link to it.
// Null means that the library was not preloaded; main() and initTestCase() both go by that.
ArmFunction armFunction()
{
    return reinterpret_cast<ArmFunction>(dlsym(RTLD_DEFAULT, "zarto_readfault_arm"));
}

QByteArray readLog()
{
    QFile file(Logger::instance().filePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TstReadFault : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(armFunction(), "the read-fault library is not loaded"); }
    // Runs after a failed row too, where a check may have returned early. The fault, the alarm and
    // the port variable must not reach the next row.
    void cleanup()
    {
        armFunction()(nullptr, 0, 0);
        alarm(0);
        qunsetenv(SerialPortLookup::kPortsEnv);
    }
    void readStopsAtTheError_data();
    void readStopsAtTheError();
};

void TstReadFault::readStopsAtTheError_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<qint64>("after");
    // Six readers with two offsets make twelve rows. At 0 the reader gets nothing; at 65536 it has
    // already been given good data when the error comes.
    for (const char *reader :
         {"FileRead::readLines", "DeviceFiles::fileContainsText", "WorkScript::readLines",
          "ProcCountryXml::readCountryScript", "ScriptLines::read", "SerialPortLookup::listPorts"}) {
        QTest::newRow(QByteArray(reader).append(", first read fails").constData()) << reader << qint64(0);
        QTest::newRow(QByteArray(reader).append(", fails past 64 KiB").constData())
            << reader << qint64(65536);
    }
}

// The read ends as failed (a loop on atEnd() would spin here for ever): no
// line of the file is taken, and the failure is logged.
void TstReadFault::readStopsAtTheError()
{
    QFETCH(QString, reader);
    QFETCH(qint64, after);
    TestEnv env;
    QVERIFY(QDir().mkpath(Folders::tempFolder()));
    // readCountryScript() takes no path, so the file has to be at the place where it looks.
    const QString path = reader == QLatin1String("ProcCountryXml::readCountryScript")
                             ? WorkFiles::tempFile(WorkFiles::kCountryScript)
                             : WorkFiles::tempFile(WorkFiles::kMapScript);
    QByteArray content;
    // A line has 27 bytes, so the loop stops after 7408 lines with 200016 bytes. The error at
    // 65536 is thus well inside the file, and the marker line added next lies behind it.
    while (content.size() < 200000)
        content += "Group:Country_A,Country_B\r\n";
    content += "Vur marker line\r\n";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
    file.close();

    // A spinning read ends the test here instead of at the suite's time limit.
    alarm(60);
    // Armed after the file is written and closed, as canonicalFilePath() is empty for a file that
    // does not exist.
    armFunction()(QFileInfo(path).canonicalFilePath().toLocal8Bit().constData(), after, 0);
    // Both start with the values of a wrong result, so a reader that leaves them untouched fails
    // the checks below.
    bool read = true;
    QStringList lines{QStringLiteral("untouched")};
    if (reader == QLatin1String("FileRead::readLines")) {
        read = FileRead::readLines(path, &lines);
    } else if (reader == QLatin1String("DeviceFiles::fileContainsText")) {
        // This reader gives back a bool alone, so the list is cleared by hand to pass the shared
        // check. The text is on the last line, which the failing read cannot reach.
        read = DeviceFiles::fileContainsText(path, QStringLiteral("Vur"));
        lines.clear();
    } else if (reader == QLatin1String("WorkScript::readLines")) {
        lines = WorkScript::readLines(path, &read);
    } else if (reader == QLatin1String("ProcCountryXml::readCountryScript")) {
        const QString text = ProcCountryXml().readCountryScript();
        // There is no separate flag here: empty text stands for a failed read. The port list below
        // is treated the same way.
        read = !text.isEmpty();
        lines.clear();
    } else if (reader == QLatin1String("SerialPortLookup::listPorts")) {
        // listPorts() takes its file from this variable, which stays set for the second call at
        // the end and is removed in cleanup().
        qputenv(SerialPortLookup::kPortsEnv, path.toLocal8Bit());
        lines = SerialPortLookup::listPorts();
        read = !lines.isEmpty();
    } else {
        lines = ScriptLines::read(path, &read);
    }
    // Disarmed before the checks, because the second read at the end has to succeed.
    armFunction()(nullptr, 0, 0);
    alarm(0);
    QVERIFY(!read);
    QVERIFY(lines.isEmpty());
    QVERIFY(readLog().contains("[FileRead][readWhole] " + path.toLocal8Bit() + " not read"));
    // Once the file reads again, so does the reader.
    if (reader == QLatin1String("DeviceFiles::fileContainsText"))
        QVERIFY(DeviceFiles::fileContainsText(path, QStringLiteral("Vur")));
    else if (reader == QLatin1String("SerialPortLookup::listPorts"))
        QVERIFY(SerialPortLookup::listPorts().contains(QStringLiteral("Vur marker line")));
    else if (reader == QLatin1String("ProcCountryXml::readCountryScript"))
        QVERIFY(ProcCountryXml().readCountryScript().endsWith(QStringLiteral("|Vur marker line")));
    else
        QVERIFY(FileRead::readLines(path, &lines) && lines.last() == QStringLiteral("Vur marker line"));
}

int main(int argc, char **argv)
{
    // The variable marks the second run. If the library is still absent then, the tests start
    // anyway and initTestCase() reports it, instead of the program starting itself without end.
    if (!armFunction() && !std::getenv("ZARTO_READFAULT_CHILD")) {
        // Once more, with the library loaded before everything else.
        setenv("ZARTO_READFAULT_CHILD", "1", 1);
        // The dynamic linker reads this when a program starts, so setting it has no effect on the
        // running process and the program must be executed again.
        setenv("LD_PRELOAD", ZARTO_READFAULT_LIB, 1);
        std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
        // AddressSanitizer stops a program when another library is loaded before its runtime, as a
        // preloaded one is. The option turns that check off and is added behind the existing ones,
        // as in "a=1:verify_asan_link_order=0".
        asan += (asan.empty() ? "" : ":") + std::string("verify_asan_link_order=0");
        setenv("ASAN_OPTIONS", asan.c_str(), 1);
        // The same arguments are passed on, so a choice of tests on the command line still holds.
        // execv() returns only when it fails.
        execv("/proc/self/exe", argv);
        perror("execv");
        return 1;
    }
    QCoreApplication app(argc, argv);
    TstReadFault test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_readfault.moc"
