/*
 * Plays the device and map update services by registering handlers on a FakeService, and builds
 * the XML documents they answer with. Each post is parsed, recorded in the shared State and
 * answered with bytes set earlier: one reply for the device service, or one chosen by the
 * request's "type" for the map services. The static builders just return bytes, which take effect
 * once given to a setter. The country document and the packages bypass State and are handed to the
 * service as files.
 */
#include "fakeupdateservice.h"

#include "core/inisettings.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QMutexLocker>
#include <QXmlStreamWriter>

// The handlers hold their own shared pointer to this, so it stays valid for them even if the
// FakeUpdateService is destroyed before the service.
struct FakeUpdateService::State
{
    mutable QMutex mutex;
    QByteArray deviceReply;
    QMap<QString, QByteArray> mapReplies;
    QList<Post> posts;
};

namespace {

// The body must write one complete root element. The writer escapes text, so a value such as "a &
// b" still gives well-formed XML.
QByteArray document(const std::function<void(QXmlStreamWriter &)> &body)
{
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.writeStartDocument();
    body(writer);
    writer.writeEndDocument();
    return out;
}

// Update and history entries share most elements. History uses "downloadurl" for the address and
// has no "payFlag" or "expire"; credits adds "credit" and "eshop_url".
void mapEntry(QXmlStreamWriter &w, const char *name, const FakeUpdateService::MapPackage &p, bool history,
              bool credits)
{
    w.writeStartElement(QString::fromLatin1(name));
    w.writeTextElement("version", p.version);
    w.writeTextElement("size", p.size);
    w.writeTextElement("release_date", p.releaseDate);
    w.writeTextElement("notes", p.notes);
    w.writeTextElement("regionid", p.regionId);
    if (credits)
        w.writeTextElement("credit", p.credit);
    w.writeTextElement(history ? "downloadurl" : "file_url", p.url);
    // A null checksum leaves the element out, while an empty one that is not null writes an empty
    // element, so a test can produce both cases.
    if (!p.checksum.isNull())
        w.writeTextElement("checksum", p.checksum);
    w.writeTextElement("releasenote_url", p.releaseNoteUrl);
    if (credits)
        w.writeTextElement("eshop_url", p.eshopUrl);
    if (!history) {
        w.writeTextElement("payFlag", p.payFlag);
        w.writeTextElement("expire", p.expire);
    }
    w.writeEndElement();
}

} // namespace

FakeUpdateService::FakeUpdateService(FakeService &service)
    : m_service(service), m_state(std::make_shared<State>())
{
    // A local copy is needed so the lambdas capture the shared pointer by value and not this
    // object.
    auto state = m_state;
    m_service.setHandler(QString::fromLatin1(kDevUpdatePath), [state](const FakeService::Request &request) {
        Post post;
        post.path = request.path;
        post.body = request.body;
        QDomDocument doc;
        // A body that does not parse is still recorded and answered, but with no values.
        if (doc.setContent(request.body)) {
            for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull();
                 e = e.nextSiblingElement()) {
                // Several "type" elements can stand side by side, so the name goes into the key to
                // keep them apart: name="IMAGE" version="1.2" becomes "type:IMAGE" with the value
                // "1.2". Other elements with the same tag overwrite each other, and the last one
                // stays.
                if (e.tagName() == QLatin1String("type"))
                    post.values.insert(QStringLiteral("type:") + e.attribute("name"), e.attribute("version"));
                else
                    post.values.insert(e.tagName(), e.text());
            }
        }
        FakeService::Response response;
        // Parsing is finished before the lock is taken. Recording the post and reading the reply
        // under one lock keeps a setter on another thread from coming between them.
        QMutexLocker locker(&state->mutex);
        state->posts << post;
        response.body = state->deviceReply;
        return response;
    });
    const auto mapHandler = [state](const FakeService::Request &request) {
        Post post;
        post.path = request.path;
        post.body = request.body;
        QDomDocument doc;
        QString type;
        // With another root element, or XML that does not parse, the type stays empty, and the
        // answer is 404 unless a reply was set for the empty type.
        if (doc.setContent(request.body) &&
            doc.documentElement().tagName() == QLatin1String("VurMoreUpdate")) {
            const QDomElement req = doc.documentElement().firstChildElement("request");
            for (QDomElement p = req.firstChildElement("param"); !p.isNull();
                 p = p.nextSiblingElement("param")) {
                // The list keeps order and repeated names; the map below keeps the last value of a
                // repeated name.
                post.params << p.attribute("name") + QLatin1Char('=') + p.attribute("value");
                post.values.insert(p.attribute("name"), p.attribute("value"));
            }
            type = post.values.value("type");
        }
        FakeService::Response response;
        QMutexLocker locker(&state->mutex);
        // Recording comes before the lookup, so a request answered with 404 also shows up in
        // posts().
        state->posts << post;
        if (!state->mapReplies.contains(type)) {
            response.status = 404;
            response.body = "no reply";
            return response;
        }
        response.body = state->mapReplies.value(type);
        return response;
    };
    // The three paths share one handler, so the reply depends on the type and not on the path.
    // Post::path tells which one was used.
    m_service.setHandler(QString::fromLatin1(kMapUpdatePath), mapHandler);
    m_service.setHandler(QString::fromLatin1(kEshopPath), mapHandler);
    m_service.setHandler(QString::fromLatin1(kLanguagePath), mapHandler);
}

void FakeUpdateService::pointSettings(bool bDevUpdate) const
{
    IniSettings settings;
    // The key is written in both cases, so a call with false replaces the address left by an
    // earlier call with true.
    settings.setValue("URL", "DevUpdate", bDevUpdate ? url(kDevUpdatePath) : QString());
    settings.setValue("URL", "MapUpdate", url(kMapUpdatePath));
    settings.setValue("URL", "Eshop", url(kEshopPath));
    settings.setValue("URL", "MapLanguage", url(kLanguagePath));
    settings.setValue("URL", "CountryXml", url(kCountryXmlPath));
}

QByteArray FakeUpdateService::deviceOffer(const QList<DevicePackage> &packages, const QStringList &checksums)
{
    return document([&packages, &checksums](QXmlStreamWriter &w) {
        w.writeStartElement("updates");
        for (int i = 0; i < packages.size(); ++i) {
            const DevicePackage &p = packages.at(i);
            w.writeStartElement("update");
            w.writeTextElement("package", p.package);
            w.writeTextElement("date", p.date);
            w.writeTextElement("version", p.version);
            w.writeTextElement("filesize", p.filesize);
            w.writeTextElement("url", p.url);
            // Null means no element at all; an empty note that is not null gives an empty element.
            if (!p.releaseNote.isNull())
                w.writeTextElement("releaseNote", p.releaseNote);
            // value(i) gives an empty string past the end, so the list may be shorter than
            // packages: with three packages and one checksum, just the first update gets the
            // element.
            if (!checksums.value(i).isEmpty())
                w.writeTextElement("checksum", checksums.value(i));
            w.writeEndElement();
        }
        w.writeEndElement();
    });
}

QByteArray FakeUpdateService::deviceError(const QString &code, const QString &error)
{
    return errorReply(code, error);
}

QByteArray FakeUpdateService::errorReply(const QString &code, const QString &error)
{
    return document([&](QXmlStreamWriter &w) {
        w.writeStartElement("response");
        w.writeTextElement("code", code);
        w.writeTextElement("error", error);
        w.writeEndElement();
    });
}

QByteArray FakeUpdateService::mapUpdateList(const QList<QPair<QString, QList<MapPackage>>> &groups)
{
    return document([&groups](QXmlStreamWriter &w) {
        w.writeStartElement("VurMoreUpdate");
        for (const auto &group : groups) {
            w.writeStartElement("updatelist");
            // A null group name gives an "updatelist" without the attribute, as opposed to one
            // with an empty attribute.
            if (!group.first.isNull())
                w.writeAttribute("group", group.first);
            // The group name alone decides whether the credit elements are written; credit values
            // in a package of another group are dropped.
            for (const MapPackage &p : group.second)
                mapEntry(w, "update", p, false, group.first == QLatin1String("SellMapCredits"));
            w.writeEndElement();
        }
        w.writeEndElement();
    });
}

QByteArray FakeUpdateService::mapHistory(const QList<MapPackage> &entries)
{
    return document([&entries](QXmlStreamWriter &w) {
        w.writeStartElement("VurMoreUpdate");
        w.writeStartElement("updatelist");
        for (const MapPackage &p : entries)
            mapEntry(w, "history", p, true, false);
        w.writeEndElement();
        w.writeEndElement();
    });
}

QByteArray FakeUpdateService::creditReply(const QString &total, const QString &available,
                                          const QString &expired, const QString &firstDate)
{
    return document([&](QXmlStreamWriter &w) {
        w.writeStartElement("VurMoreUpdate");
        w.writeStartElement("credit");
        w.writeTextElement("total", total);
        w.writeTextElement("available", available);
        // A null value leaves the element out, so a reply without "expired" can be tested.
        if (!expired.isNull())
            w.writeTextElement("expired", expired);
        w.writeTextElement("firstDate", firstDate);
        w.writeEndElement();
        w.writeEndElement();
    });
}

// Each entry is read by position as region, region type and address. An entry with two strings
// gets an empty "eshopUrl", since value() tolerates a missing index.
QByteArray FakeUpdateService::shopReply(const QList<QStringList> &regionTypeUrl)
{
    return document([&](QXmlStreamWriter &w) {
        w.writeStartElement("VurMoreUpdate");
        w.writeStartElement("updatelist");
        for (const QStringList &entry : regionTypeUrl) {
            w.writeStartElement("shop");
            w.writeTextElement("region", entry.value(0));
            w.writeTextElement("regionType", entry.value(1));
            w.writeTextElement("eshopUrl", entry.value(2));
            w.writeEndElement();
        }
        w.writeEndElement();
        w.writeEndElement();
    });
}

QByteArray FakeUpdateService::languageReply(const QList<QPair<QString, QString>> &enNameToName)
{
    return document([&](QXmlStreamWriter &w) {
        w.writeStartElement("VurMoreUpdate");
        w.writeStartElement("updatelist");
        for (const auto &pair : enNameToName) {
            w.writeStartElement("langList");
            // The name itself is the element's text; a null first leaves out the attribute.
            if (!pair.first.isNull())
                w.writeAttribute("enName", pair.first);
            w.writeCharacters(pair.second);
            w.writeEndElement();
        }
        w.writeEndElement();
        w.writeEndElement();
    });
}

// The reply serves every later device post until another call replaces it.
void FakeUpdateService::setDeviceReply(const QByteArray &doc)
{
    QMutexLocker locker(&m_state->mutex);
    m_state->deviceReply = doc;
}

void FakeUpdateService::setMapReply(const QString &type, const QByteArray &doc)
{
    QMutexLocker locker(&m_state->mutex);
    m_state->mapReplies.insert(type, doc);
}

void FakeUpdateService::setCountryDocument(const QByteArray &doc)
{
    // This goes to the service's files and not to State, so fetching the document adds no Post.
    m_service.addFile(QString::fromLatin1(kCountryXmlPath), doc);
}

void FakeUpdateService::addPackage(const QString &path, const QByteArray &content)
{
    m_service.addFile(path, content);
}

QList<FakeUpdateService::Post> FakeUpdateService::posts() const
{
    // The caller gets a copy made under the lock and can walk it while new posts arrive.
    QMutexLocker locker(&m_state->mutex);
    return m_state->posts;
}

QList<FakeUpdateService::Post> FakeUpdateService::posts(const QString &type) const
{
    QList<Post> out;
    // Goes through posts() for a locked copy; holding the lock here as well would deadlock.
    for (const Post &post : posts()) {
        // Device posts never fill params, so the second test keeps them out even when an empty
        // type is asked for.
        if (post.values.value("type") == type && !post.params.isEmpty())
            out << post;
    }
    return out;
}

void FakeUpdateService::clearPosts()
{
    QMutexLocker locker(&m_state->mutex);
    m_state->posts.clear();
}

// Files go through the setters, so each replaces the reply set before under its name, while
// replies without a file in the folder stay as they were.
int FakeUpdateService::loadReplies(const QString &folder)
{
    int loaded = 0;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        // A file that cannot be opened is skipped and not counted.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray content = file.readAll();
        // Cuts off the four characters of ".xml", so "device.xml" gives "device".
        const QString type = name.left(name.size() - 4);
        if (type == QLatin1String("device"))
            setDeviceReply(content);
        else
            setMapReply(type, content);
        ++loaded;
    }
    return loaded;
}
