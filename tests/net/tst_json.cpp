/*
 * Pins down how parseJson turns text into a QVariantMap. One document holding each kind of JSON
 * value is checked for the resulting types, and a table of texts that are not whole JSON objects
 * must give an empty map.
 */
#include "net/json.h"

#include <QtTest>

class TestJson : public QObject
{
    Q_OBJECT
private slots:
    void types()
    {
        const QVariantMap m = parseJson(QStringLiteral(
            "{\"n\":3,\"f\":2.5,\"big\":12345678901,\"s\":\"true\",\"b\":true,\"z\":null,"
            "\"o\":{\"inner\":{\"k\":\"v\"}},\"a\":[{\"id\":1},{\"id\":2},[1,\"x\"],null,false]}"));
        // Numbers become doubles, whole or not: 3 still prints as "3", and 12345678901, too large
        // for 32 bits, keeps the same type.
        QCOMPARE(m.value("n").typeId(), QMetaType::Double);
        QCOMPARE(m.value("n").toDouble(), 3.0);
        QCOMPARE(m.value("n").toString(), QStringLiteral("3"));
        QCOMPARE(m.value("n").toInt(), 3);
        QCOMPARE(m.value("f").toDouble(), 2.5);
        QCOMPARE(m.value("big").typeId(), QMetaType::Double);
        QCOMPARE(m.value("s").typeId(), QMetaType::QString);
        QCOMPARE(m.value("b").typeId(), QMetaType::Bool);
        // A null keeps its key but holds an invalid QVariant, so contains() is what tells it from
        // a missing key.
        QVERIFY(m.contains("z"));
        QVERIFY(!m.value("z").isValid());
        QCOMPARE(m.value("o").typeId(), QMetaType::QVariantMap);
        QCOMPARE(m.value("o").toMap().value("inner").toMap().value("k").toString(), QStringLiteral("v"));
        const QVariantList a = m.value("a").toList();
        QCOMPARE(a.size(), 5);
        QCOMPARE(a[0].toMap().value("id").toDouble(), 1.0);
        QCOMPARE(a[1].toMap().value("id").toDouble(), 2.0);
        QCOMPARE(a[2].typeId(), QMetaType::QVariantList);
        QCOMPARE(a[2].toList().at(0).typeId(), QMetaType::Double);
        QVERIFY(!a[3].isValid());
        QCOMPARE(a[4].typeId(), QMetaType::Bool);
    }

    void notAnObject_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("error code") << "ERROR:E0007";
        // The first pair is cut inside its second key; nothing of the readable part may be
        // returned.
        QTest::newRow("truncated") << "{\"user\":\"a@b.c\",\"pass";
        QTest::newRow("array") << "[1,2]";
        QTest::newRow("scalar") << "3";
    }
    void notAnObject()
    {
        QFETCH(QString, text);
        QVERIFY(parseJson(text).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestJson)
#include "tst_json.moc"
