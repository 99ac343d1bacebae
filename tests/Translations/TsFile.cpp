// SPDX-License-Identifier: GPL-3.0-or-later
#include "TsFile.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>

using namespace Qt::StringLiterals;

// The list must be checked for being empty too: an entry without a translation element has an
// empty type, and none_of() over no texts is true.
bool TsFile::Message::isFinished() const
{
    return type.isEmpty() && !translations.isEmpty()
        && std::none_of(translations.begin(), translations.end(), [](const QString &text) { return text.isEmpty(); });
}

namespace {

void readTranslation(QXmlStreamReader &xml, TsFile::Message &message)
{
    // Attributes are available only while the reader stands on the start tag, so the type is taken
    // before any text is read.
    message.type = xml.attributes().value(u"type"_s).toString();
    if (!message.numerus) {
        message.translations.append(xml.readElementText());
        return;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() == u"numerusform")
            message.translations.append(xml.readElementText());
        else
            xml.skipCurrentElement();
    }
}

// Expects the reader on the start tag of a message and leaves it on the end tag. Every branch
// consumes its child element whole; otherwise the loop would stop early at the child's end tag.
// The context is passed in because it is stored once for a group of messages.
TsFile::Message readMessage(QXmlStreamReader &xml, const QString &context)
{
    TsFile::Message message;
    message.context = context;
    message.numerus = xml.attributes().value(u"numerus"_s) == u"yes";
    while (xml.readNextStartElement()) {
        if (xml.name() == u"source")
            message.source = xml.readElementText();
        else if (xml.name() == u"comment")
            message.comment = xml.readElementText();
        else if (xml.name() == u"translation")
            readTranslation(xml, message);
        else
            xml.skipCurrentElement();
    }
    return message;
}

} // namespace

TsFile TsFile::read(const QString &path)
{
    TsFile file;
    file.path = path;
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        file.error = input.errorString();
        return file;
    }
    QXmlStreamReader xml(&input);
    if (xml.readNextStartElement() && xml.name() == u"TS")
        file.language = xml.attributes().value(u"language"_s).toString();
    // Each pass handles one child of the root; the inner loop ends at that context's end tag. A
    // name applies to the messages that follow it within the same context.
    while (xml.readNextStartElement()) {
        if (xml.name() != u"context") {
            xml.skipCurrentElement();
            continue;
        }
        QString context;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"name")
                context = xml.readElementText();
            else if (xml.name() == u"message")
                file.messages.append(readMessage(xml, context));
            else
                xml.skipCurrentElement();
        }
    }
    // Malformed XML makes the loops end early, and the messages read up to there stay in the list,
    // so callers need to look at `error` before relying on them.
    if (xml.hasError())
        file.error = xml.errorString();
    return file;
}
