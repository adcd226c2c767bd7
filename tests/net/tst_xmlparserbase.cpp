/*
 * Checks how XMLParserBase::childElementText looks up the text of a named child element. Each data
 * row supplies a small document, a tag name and the expected text; the test parses the document
 * and asks from its root element, while nullNode covers a node that belongs to no document.
 */
#include <QDomDocument>
#include <QTest>

#include "net/xmlparserbase.h"

class tst_XmlParserBase : public QObject
{
    Q_OBJECT
private slots:
    void childElementText_data();
    void childElementText();
    void nullNode();
};

void tst_XmlParserBase::childElementText_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("single") << "<r><return>abc</return></r>"
                            << "return"
                            << "abc";
    QTest::newRow("first of two") << "<r><return>one</return><return>two</return></r>"
                                  << "return"
                                  << "one";
    QTest::newRow("missing") << "<r><other>x</other></r>"
                             << "return"
                             << "";
    QTest::newRow("nested text joined") << "<r><return>a<b>b</b>c</return></r>"
                                        << "return"
                                        << "abc";
    QTest::newRow("prefix as written") << "<r><ns1:x>1</ns1:x></r>"
                                       << "ns1:x"
                                       << "1";
    // The lookup does not descend: return sits below a, so asking from r gives an empty text.
    QTest::newRow("grandchild not child") << "<r><a><return>x</return></a></r>"
                                          << "return"
                                          << "";
    QTest::newRow("empty element") << "<r><return/></r>"
                                   << "return"
                                   << "";
}

void tst_XmlParserBase::childElementText()
{
    QFETCH(QString, xml);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QDomDocument doc;
    // With false, namespace processing is off, so ns1:x keeps its prefix in the tag name and needs
    // no xmlns declaration.
    QVERIFY(doc.setContent(xml, false));
    QCOMPARE(XMLParserBase::childElementText(doc.documentElement(), name), expected);
}

void tst_XmlParserBase::nullNode()
{
    // QString compares null and empty as equal, so this accepts either form.
    QCOMPARE(XMLParserBase::childElementText(QDomNode(), QStringLiteral("return")), QString());
}

QTEST_GUILESS_MAIN(tst_XmlParserBase)
#include "tst_xmlparserbase.moc"
