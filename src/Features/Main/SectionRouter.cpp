// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Main/SectionRouter.h"

#include <QFile>

namespace {
// Maps each section of the main window to its QML page and title. Callers from QML pass raw
// section names, which are converted to AppSection first; unknown names give an empty result. Page
// paths are relative to this resource folder, so its trailing slash is needed.
const QString featuresFolder = QStringLiteral(":/qt-project.org/imports/Quenvo/Features/");
}

QStringList SectionRouter::sections() const
{
    QStringList raw;
    for (AppSection section : allCases<AppSection>())
        raw << rawValue(section);
    return raw;
}

QString SectionRouter::pageFile(AppSection section)
{
    // There is no default case, so compilers that check enumeration switches can point out a
    // section added without a page.
    switch (section) {
    case AppSection::dictate:
        return QStringLiteral("Home/DictateHomeView.qml");
    case AppSection::history:
        return QStringLiteral("History/HistoryWindowView.qml");
    case AppSection::transcribeFile:
        return QStringLiteral("FileTranscription/FileTranscriptionView.qml");
    case AppSection::general:
        return QStringLiteral("Settings/GeneralSettingsView.qml");
    case AppSection::hotkeys:
        return QStringLiteral("Settings/HotkeysSettingsView.qml");
    case AppSection::languageModel:
        return QStringLiteral("Settings/LanguageModelSettingsView.qml");
    case AppSection::textFormatting:
        return QStringLiteral("Settings/TextFormattingSettingsView.qml");
    case AppSection::vocabulary:
        return QStringLiteral("Settings/VocabularySnippetsSettingsView.qml");
    case AppSection::profiles:
        return QStringLiteral("Settings/PerAppProfilesSettingsView.qml");
    case AppSection::historyPrivacy:
        return QStringLiteral("Settings/HistoryPrivacySettingsView.qml");
    case AppSection::advanced:
        return QStringLiteral("Settings/AdvancedSettingsView.qml");
    case AppSection::about:
        return QStringLiteral("About/AboutView.qml");
    }
    return {};
}

QUrl SectionRouter::pageUrl(AppSection section)
{
    const QString path = featuresFolder + pageFile(section);
    // QFile wants resource paths starting with ":/", while QML loads them as "qrc:/" URLs, so the
    // prefix is added after the check. History becomes
    // "qrc:/qt-project.org/imports/Quenvo/Features/History/HistoryWindowView.qml". A page absent
    // from the resources gives an empty URL.
    return QFile::exists(path) ? QUrl(QLatin1String("qrc") + path) : QUrl();
}

QUrl SectionRouter::pageUrlFor(const QString &section) const
{
    const auto value = fromRaw<AppSection>(section);
    return value ? pageUrl(*value) : QUrl();
}

QString SectionRouter::titleFor(const QString &section) const
{
    const auto value = fromRaw<AppSection>(section);
    return value ? title(*value) : QString();
}
