#pragma once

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
