// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Settings/AppLanguage.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

struct Offered {
    AppLanguage::Entry entry;
    QString formattingLocale;
};

const QList<Offered> &offered()
{
    static const QList<Offered> list{
        {{u"ar"_s, u"العربية"_s}, u"ar_SY"_s},
        {{u"de"_s, u"Deutsch"_s}, u"de_DE"_s},
        {{u"en"_s, u"English"_s}, u"en_US"_s},
        {{u"es"_s, u"Español"_s}, u"es_ES"_s},
        {{u"fr"_s, u"Français"_s}, u"fr_FR"_s},
        {{u"ja"_s, u"日本語"_s}, u"ja_JP"_s},
        {{u"ko"_s, u"한국어"_s}, u"ko_KR"_s},
        {{u"pt-BR"_s, u"Português (Brasil)"_s}, u"pt_BR"_s},
        {{u"ru"_s, u"Русский"_s}, u"ru_RU"_s},
        {{u"zh-Hans"_s, u"简体中文"_s}, u"zh_Hans_CN"_s},
    };
    return list;
}

} // namespace

const QList<AppLanguage::Entry> &AppLanguage::supported()
{
    static const QList<Entry> entries = [] {
        QList<Entry> result;
        for (const Offered &language : offered())
            result.append(language.entry);
        return result;
    }();
    return entries;
}

std::optional<QString> AppLanguage::formattingLocaleID(const QString &code)
{
    for (const Offered &language : offered()) {
        if (language.entry.code == code)
            return language.formattingLocale;
    }
    return std::nullopt;
}

bool AppLanguage::isRightToLeft(const QString &code)
{
    const QString name = localeName(code);
    return !name.isEmpty() && QLocale(name).textDirection() == Qt::RightToLeft;
}

QString AppLanguage::localeName(const QString &code)
{
    if (code.isEmpty() || code == u"system")
        return {};
    if (const auto formatting = formattingLocaleID(code))
        return *formatting;
    const QLocale locale(code);
    if (locale.language() == QLocale::C)
        return {};
    return locale.name();
}

namespace {

// Replaces the translator in `slot` by the catalog `name` for `locale` from
// `folder`, or by none when that catalog does not ship.
void install(QPointer<QTranslator> &slot, const QLocale &locale, const QString &name, const QString &folder)
{
    if (slot) {
        QCoreApplication::removeTranslator(slot);
        delete slot;
    }
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, u"_"_s, folder)) {
        QCoreApplication::installTranslator(translator);
        slot = translator;
    } else {
        delete translator;
    }
}

} // namespace

void AppLanguage::apply(const QString &code)
{
    static QPointer<QTranslator> english;
    static QPointer<QTranslator> quenvo;
    static QPointer<QTranslator> qt;
    static std::optional<QString> applied;
    const QString name = localeName(code);
    // Once at launch and again by the application delegate: the second
    // changes nothing, and would only make every window retranslate.
    if (applied == name && english)
        return;
    applied = name;
    const QLocale locale = name.isEmpty() ? QLocale::system() : QLocale(name);
    QLocale::setDefault(locale);
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(locale.textDirection());
    // Quenvo's own texts are built in; Qt's (the standard dialogs and
    // controls) come from the system's Qt translations where installed. The
    // English catalog, holding only the plural forms of texts with a count,
    // goes first: the translator installed last is asked first.
    install(english, QLocale(QLocale::English), u"quenvo"_s, u":/i18n"_s);
    install(quenvo, locale, u"quenvo"_s, u":/i18n"_s);
    install(qt, locale, u"qt"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
