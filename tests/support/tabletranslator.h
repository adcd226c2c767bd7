#pragma once

#include <QHash>
#include <QString>
#include <QTranslator>

// A translator from a fixed table of (context, source) pairs: a test shows
// which message, in which context, the code asks for. Messages not in the
// table stay in English.
class TableTranslator : public QTranslator
{
public:
    void add(const char *context, const char *source, const QString &text)
    {
        m_texts.insert(key(context, source), text);
    }

    bool isEmpty() const override { return m_texts.isEmpty(); }

    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return m_texts.value(key(context, source));
    }

private:
    static QString key(const char *context, const char *source)
    {
        return QString::fromUtf8(context) + QLatin1Char('\x04') + QString::fromUtf8(source);
    }

    QHash<QString, QString> m_texts;
};
