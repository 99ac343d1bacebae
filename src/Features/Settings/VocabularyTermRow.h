// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/VocabularyTerm.h"
#include "Core/Settings/SettingsStore.h"

#include <QObject>
#include <QPointer>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

/// One row of the custom vocabulary: the term with this id, edited in place.
/// Every edit reads the stored list, changes this term only (found by id,
/// wherever it now stands) and assigns the whole list back at once. A row
/// whose term is gone shows its last values and writes nothing.
///
/// The replacement field shows what the user typed, spaces included, while
/// the store keeps it trimmed; a change from elsewhere (an import) shows the
/// stored value. Main thread only.
class VocabularyTermRow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The vocabulary list creates one row per term.")

    Q_PROPERTY(QString termId READ termId CONSTANT)
    /// The term as stored.
    Q_PROPERTY(QString term READ term NOTIFY changed)
    /// The replacement field's text.
    Q_PROPERTY(QString replacementText READ replacementText NOTIFY changed)
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY changed)
    /// Full for a switched-on term, dimmed for a switched-off one.
    Q_PROPERTY(double rowOpacity READ rowOpacity NOTIFY changed)
    /// A divider goes under every row but the last.
    Q_PROPERTY(bool showsDivider READ showsDivider NOTIFY changed)
    Q_PROPERTY(QString replacementAccessibleName READ replacementAccessibleName NOTIFY changed)
    Q_PROPERTY(QString enableAccessibleName READ enableAccessibleName NOTIFY changed)
    Q_PROPERTY(QString removeAccessibleName READ removeAccessibleName NOTIFY changed)

public:
    VocabularyTermRow(SettingsStore *settings, QUuid id, QObject *parent = nullptr);

    QUuid id() const { return m_id; }
    QString termId() const { return m_id.toString(QUuid::WithoutBraces); }
    QString term() const { return m_term.term; }
    QString replacementText() const;
    bool isEnabled() const { return m_term.isEnabled; }
    double rowOpacity() const;
    bool showsDivider() const { return m_showsDivider; }
    QString replacementAccessibleName() const;
    QString enableAccessibleName() const;
    QString removeAccessibleName() const;

    /// Stores the term exactly as typed.
    Q_INVOKABLE void setTerm(const QString &term);
    /// Stores the typed replacement trimmed of spaces and tabs, or none when
    /// that leaves nothing.
    Q_INVOKABLE void setReplacement(const QString &typed);
    Q_INVOKABLE void setEnabled(bool on);
    /// Removes this term from the vocabulary, at once.
    Q_INVOKABLE void remove();

    /// Removes every term with `id`, keeping the others in order; the list
    /// is written back even when none matched.
    static void removeTerm(SettingsStore &settings, const QUuid &id);
    /// What a typed replacement is stored as.
    static std::optional<QString> storedReplacement(const QString &typed);

Q_SIGNALS:
    void changed();

private:
    void refresh();
    void edit(const std::function<void(VocabularyTerm &)> &change);

    QPointer<SettingsStore> m_settings;
    const QUuid m_id;
    VocabularyTerm m_term;
    bool m_showsDivider = false;
    QString m_typedReplacement;
};
