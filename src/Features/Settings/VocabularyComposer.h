// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Settings/SettingsStore.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// The composer at the top of the Vocabulary & Snippets page: a word mode
/// (a term and an optional replacement) and a snippet mode (a trigger and
/// its expansion), each with its own typed texts, which a switch of mode
/// keeps. Adding appends one new item, switched on, to its stored list,
/// empties the mode's fields and asks for the focus in its first field.
/// Nothing here is saved but the added items. Main thread only.
class VocabularyComposer : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(SettingsStore *settings READ settings WRITE setSettings NOTIFY settingsChanged REQUIRED)
    /// "word" or "snippet".
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(QString draftTerm READ draftTerm WRITE setDraftTerm NOTIFY draftsChanged)
    Q_PROPERTY(QString draftReplacement READ draftReplacement WRITE setDraftReplacement NOTIFY draftsChanged)
    Q_PROPERTY(QString draftTrigger READ draftTrigger WRITE setDraftTrigger NOTIFY draftsChanged)
    Q_PROPERTY(QString draftExpansion READ draftExpansion WRITE setDraftExpansion NOTIFY draftsChanged)
    /// Whether the add button is available.
    Q_PROPERTY(bool isValid READ isValid NOTIFY draftsChanged)
    /// The footer's hint for the current mode.
    Q_PROPERTY(QString hint READ hint NOTIFY kindChanged)
    /// The add button's label and accessible name.
    Q_PROPERTY(QString addTitle READ addTitle NOTIFY kindChanged)
    Q_PROPERTY(QString addAccessibleName READ addAccessibleName NOTIFY kindChanged)
    /// The mode cards: title, detail and what a screen reader says.
    Q_PROPERTY(QString wordTitle READ wordTitle CONSTANT)
    Q_PROPERTY(QString wordDetail READ wordDetail CONSTANT)
    Q_PROPERTY(QString wordAccessibleName READ wordAccessibleName CONSTANT)
    Q_PROPERTY(QString snippetTitle READ snippetTitle CONSTANT)
    Q_PROPERTY(QString snippetDetail READ snippetDetail CONSTANT)
    Q_PROPERTY(QString snippetAccessibleName READ snippetAccessibleName CONSTANT)

public:
    explicit VocabularyComposer(QObject *parent = nullptr);

    SettingsStore *settings() const { return m_settings; }
    void setSettings(SettingsStore *settings);
    QString kind() const { return m_snippetMode ? QStringLiteral("snippet") : QStringLiteral("word"); }
    /// Unknown kinds are ignored.
    void setKind(const QString &kind);
    QString draftTerm() const { return m_draftTerm; }
    void setDraftTerm(const QString &text);
    QString draftReplacement() const { return m_draftReplacement; }
    void setDraftReplacement(const QString &text);
    QString draftTrigger() const { return m_draftTrigger; }
    void setDraftTrigger(const QString &text);
    QString draftExpansion() const { return m_draftExpansion; }
    void setDraftExpansion(const QString &text);
    bool isValid() const;
    QString hint() const;
    QString addTitle() const;
    QString addAccessibleName() const;
    static QString wordTitle();
    static QString wordDetail();
    static QString wordAccessibleName();
    static QString snippetTitle();
    static QString snippetDetail();
    static QString snippetAccessibleName();

    /// Adds the current mode's item when the input is valid; otherwise
    /// changes nothing.
    Q_INVOKABLE void commit();
    /// The field Return in `field` moves the focus to ("term" → "replacement",
    /// "trigger" → "expansion"); empty where Return does nothing.
    Q_INVOKABLE static QString fieldAfterReturn(const QString &field);

Q_SIGNALS:
    void settingsChanged();
    void kindChanged();
    void draftsChanged();
    /// The page moves the keyboard focus into this field ("term", "trigger").
    void focusRequested(const QString &field);

private:
    void setDraft(QString &draft, const QString &text);

    QPointer<SettingsStore> m_settings;
    bool m_snippetMode = false;
    QString m_draftTerm;
    QString m_draftReplacement;
    QString m_draftTrigger;
    QString m_draftExpansion;
};
