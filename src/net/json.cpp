/*
 * Converts JSON text into Qt variant containers, and writes flat JSON objects from pairs of texts.
 * toVariant converts a single value and calls the two container functions for nested objects and
 * arrays, which call it again for their own members.
 */
#include "net/json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

namespace {
bool toVariant(const QJsonValue &value, QVariant *out)
{
    switch (value.type()) {
    case QJsonValue::Array:
        *out = scriptArrayToVariantList(value.toArray());
        return true;
    // Numbers become doubles, so integers beyond 2^53 can lose their last digits.
    case QJsonValue::Double:
        *out = value.toDouble();
        return true;
    case QJsonValue::String:
        *out = value.toString();
        return true;
    case QJsonValue::Null:
        *out = QVariant();
        return true;
    case QJsonValue::Bool:
        *out = value.toBool();
        return true;
    case QJsonValue::Object:
        *out = scriptValueToVariantMap(value.toObject());
        return true;
    case QJsonValue::Undefined:
        break;
    }
    return false;
}
} // namespace

QVariantMap parseJson(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    // Broken text and a top-level array both give an empty map, which a caller cannot tell from
    // "{}".
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return {};
    return scriptValueToVariantMap(doc.object());
}

QVariantMap scriptValueToVariantMap(const QJsonObject &object)
{
    QVariantMap map;
    for (auto it = object.begin(); it != object.end(); ++it) {
        QVariant v;
        if (toVariant(it.value(), &v))
            map.insert(it.key(), v);
    }
    return map;
}

QVariantList scriptArrayToVariantList(const QJsonArray &array)
{
    QVariantList list;
    for (const QJsonValue &item : array) {
        QVariant v;
        if (toVariant(item, &v))
            list.append(v);
    }
    return list;
}

QString jsonString(const QString &value)
{
    // The array is there to borrow Qt's escaping: a"b is written as ["a\"b"], and dropping one
    // byte at each end leaves "a\"b".
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // ["..."] without the brackets.
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString jsonRequest(const QList<QPair<QString, QString>> &members)
{
    // Joined by hand, the members keep the given order, whereas QJsonObject would sort them by
    // key.
    QStringList parts;
    for (const auto &member : members)
        parts << jsonString(member.first) + QLatin1Char(':') + jsonString(member.second);
    return QLatin1Char('{') + parts.join(QLatin1Char(',')) + QLatin1Char('}');
}
