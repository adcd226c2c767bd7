#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class QJsonArray;
class QJsonObject;

// JSON object text to a string-keyed map: every number a double, arrays lists,
// objects nested maps, null an invalid variant. Text that is not a JSON object
// gives an empty map.
QVariantMap parseJson(const QString &text);
QVariantMap scriptValueToVariantMap(const QJsonObject &object);
QVariantList scriptArrayToVariantList(const QJsonArray &array);

// A text as a JSON string literal, quotes included.
QString jsonString(const QString &value);
// A JSON object text of string members, in the order given.
QString jsonRequest(const QList<QPair<QString, QString>> &members);
