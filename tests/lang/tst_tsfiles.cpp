/*
 * Turns one .ts file per data row into a flat list of messages and runs the checks over that list.
 * The reader streams the XML and carries the context name from element to element, so it depends
 * on the order in which a .ts file nests them. The checks go in stages: file readable, messages
 * complete, right script, share of untranslated texts. Within a stage the faults are collected and
 * reported together; a failed stage ends the row, so later stages can count on the earlier ones.
 */
#include "testenv.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

// Every language file: each message with letters has a finished, non-empty
// translation that keeps the placeholders of its source, each as often.
class TestTsFiles : public QObject
{
    Q_OBJECT

private slots:
    void translated_data();
    void translated();
};

namespace {

struct Message
{
    QString context;
    QString source;
    QString translation;
    // The type attribute of the translation element, such as "unfinished" or "vanished". A
    // finished translation carries none, so empty means finished.
    QString type;
    bool hasTranslation = false;
};

// On a failed open or malformed XML, error is set and the messages read so far are still returned.
// The caller has to look at error before it uses the list.
QList<Message> readTs(const QString &path, QString *error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            // A context names itself once, ahead of its messages, so the name is kept outside the
            // message and copied into each one that follows.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            current = Message();
            current.context = context;
        } else if (name == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            // Plural translations keep their texts in numerusform child elements. Without
            // IncludeChildElements the reader would raise an error at the first of them.
            current.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            current.hasTranslation = true;
            // The translation closes the record: source comes before it in a message, so the
            // message is complete here. A message without a translation element is not listed.
            messages << current;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

bool hasLetters(const QString &text)
{
    for (const QChar c : text) {
        if (c.isLetter())
            return true;
    }
    return false;
}

// Counts each marker, so a translation may reorder them but not drop or double one. "%1 of %2, %1"
// gives %1 twice and %2 once. The digits are taken greedily: "%10" is one marker, not "%1"
// followed by a zero.
QMap<QString, int> placeholders(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("%(\\d+|n)"));
    QMap<QString, int> counts;
    auto it = re.globalMatch(text);
    while (it.hasNext())
        ++counts[it.next().captured(0)];
    return counts;
}

QString describe(const QMap<QString, int> &counts)
{
    QStringList parts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        parts << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value());
    return parts.join(QStringLiteral(", "));
}

} // namespace

void TestTsFiles::translated_data()
{
    QTest::addColumn<QString>("code");
    // The codes are the endings of the file names, hence zh_cn with an underscore. A language is
    // checked only if it is listed here.
    const char *codes[] = {"en", "bg", "ca", "cs", "da", "de", "el", "es",    "et",   "fi",
                           "fr", "hr", "hu", "it", "lt", "lv", "nl", "no",    "pl",   "pt",
                           "ro", "ru", "sk", "sl", "sr", "sv", "tr", "zh_cn", "zh_tw"};
    for (const char *code : codes)
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestTsFiles::translated()
{
    QFETCH(QString, code);
    const QString path = TestEnv::sourceDir() + QStringLiteral("/lang/ZartoAgent_%1.ts").arg(code);
    QString error;
    const QList<Message> messages = readTs(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(path + QStringLiteral(": ") + error));
    // Well-formed XML with few or no messages would pass the loops below with nothing to complain
    // about.
    QVERIFY2(messages.size() > 100, qPrintable(path));

    QStringList faults;
    QStringList copies;
    int worded = 0;
    for (const Message &m : messages) {
        // Sources such as "%1 / %2" have nothing to translate. They are left out of worded too, so
        // they do not dilute the share of copies at the end.
        if (!hasLetters(m.source))
            continue;
        ++worded;
        // Both values go into one arg call, which fills the markers in a single pass. A "%1"
        // inside the source text therefore stays as it is.
        const QString where = QStringLiteral("%1 \"%2\"").arg(m.context, m.source);
        if (!m.type.isEmpty()) {
            faults << QStringLiteral("%1: translation is %2").arg(where, m.type);
            continue;
        }
        if (m.translation.trimmed().isEmpty()) {
            faults << QStringLiteral("%1: empty translation").arg(where);
            continue;
        }
        const QMap<QString, int> wanted = placeholders(m.source);
        const QMap<QString, int> found = placeholders(m.translation);
        if (wanted != found)
            faults << QStringLiteral("%1: placeholders %2 in \"%3\", source has %4")
                          .arg(where, describe(found), m.translation, describe(wanted));
        if (m.translation == m.source)
            copies << m.source;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(code + QStringLiteral(":\n") + faults.join(QLatin1Char('\n'))));

    // The script of each language: Serbian in Latin letters, Traditional
    // characters for zh_tw and Simplified ones for zh_cn.
    const QString simplifiedOnly = QString::fromUtf8("设备对话删连线软体载录图资讯档络记");
    // The same characters in the same order as the simplified list above. They are a sample, so a
    // character in neither list goes unnoticed.
    const QString traditionalOnly = QString::fromUtf8("設備對話刪連線軟體載錄圖資訊檔絡記");
    QStringList wrongScript;
    for (const Message &m : messages) {
        for (const QChar c : m.translation) {
            const bool cyrillic = c.script() == QChar::Script_Cyrillic;
            if ((code == QLatin1String("sr") && cyrillic) ||
                (code == QLatin1String("zh_tw") && simplifiedOnly.contains(c)) ||
                (code == QLatin1String("zh_cn") && traditionalOnly.contains(c))) {
                wrongScript << m.translation;
                break;
            }
        }
    }
    QVERIFY2(wrongScript.isEmpty(),
             qPrintable(code + QStringLiteral(": ") + wrongScript.join(QStringLiteral(" | "))));

    // Brand words, acronyms and a few shared words may stay as they are; a
    // file whose texts are mostly the English ones is not translated.
    if (code != QLatin1String("en")) {
        // At most one text in five may equal its source: of 500 worded texts 100 copies pass, 101
        // fail, since 505 exceeds 500. Multiplying avoids the rounding of a division.
        QVERIFY2(copies.size() * 5 <= worded,
                 qPrintable(QStringLiteral("%1: %2 of %3 texts left in English: %4")
                                .arg(code)
                                .arg(copies.size())
                                .arg(worded)
                                .arg(copies.mid(0, 12).join(QStringLiteral(" | ")))));
    }
}

// Only files are read, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(TestTsFiles)
#include "tst_tsfiles.moc"
