// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/AppSection.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQmlIntegration>

/// Which page the main window shows for each section. Each page is a QML
/// file of a feature module; a section whose page is not part of this build
/// has no address, and the window shows an empty state in its place.
class SectionRouter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The raw values of every section, in sidebar order.
    Q_PROPERTY(QStringList sections READ sections CONSTANT)

public:
    using QObject::QObject;

    QStringList sections() const;

    /// The page file of `section`, relative to the feature modules' folder
    /// ("Home/DictateHomeView.qml").
    static QString pageFile(AppSection section);
    /// The address of the page of `section`, or an empty address when that
    /// page is not built in.
    static QUrl pageUrl(AppSection section);

    /// pageUrl() by raw value; empty for an unknown section.
    Q_INVOKABLE QUrl pageUrlFor(const QString &section) const;
    /// The localised title of the section with raw value `section`.
    Q_INVOKABLE QString titleFor(const QString &section) const;
};
