// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Settings/AppLanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

QString AppLanguage::localeName(const QString &code)
{
    if (code.isEmpty() || code == u"system")
        return {};
    const QLocale locale(code);
    if (locale.language() == QLocale::C)
        return {};
    return locale.name();
}

void AppLanguage::apply(const QString &code)
{
    static QPointer<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    const QString name = localeName(code);
    const QLocale locale = name.isEmpty() ? QLocale::system() : QLocale(name);
    QLocale::setDefault(locale);
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, QStringLiteral("quenvo"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(translator);
        installed = translator;
    } else {
        delete translator;
    }
}
