// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/Snippet.h"
#include "Core/Settings/SettingsStore.h"

#include <QObject>
#include <QPointer>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

/// One row of the snippets list: the snippet with this id, edited in place.
/// Every edit reads the stored list, changes this snippet only (found by id)
/// and assigns the whole list back at once; the texts are stored exactly as
/// typed. A row whose snippet is gone shows its last values and writes
/// nothing. Main thread only.
class SnippetRow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The snippets list creates one row per snippet.")

    Q_PROPERTY(QString snippetId READ snippetId CONSTANT)
    Q_PROPERTY(QString trigger READ trigger NOTIFY changed)
    Q_PROPERTY(QString expansion READ expansion NOTIFY changed)
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY changed)
    /// Full for a switched-on snippet, dimmed for a switched-off one.
    Q_PROPERTY(double rowOpacity READ rowOpacity NOTIFY changed)
    /// A divider goes under every row but the last.
    Q_PROPERTY(bool showsDivider READ showsDivider NOTIFY changed)
    Q_PROPERTY(QString enableAccessibleName READ enableAccessibleName NOTIFY changed)
    Q_PROPERTY(QString removeAccessibleName READ removeAccessibleName NOTIFY changed)

public:
    SnippetRow(SettingsStore *settings, QUuid id, QObject *parent = nullptr);

    QUuid id() const { return m_id; }
    QString snippetId() const { return m_id.toString(QUuid::WithoutBraces); }
    QString trigger() const { return m_snippet.trigger; }
    QString expansion() const { return m_snippet.expansion; }
    bool isEnabled() const { return m_snippet.isEnabled; }
    double rowOpacity() const { return m_snippet.isEnabled ? 1.0 : 0.55; }
    bool showsDivider() const { return m_showsDivider; }
    QString enableAccessibleName() const;
    QString removeAccessibleName() const;

    Q_INVOKABLE void setTrigger(const QString &trigger);
    Q_INVOKABLE void setExpansion(const QString &expansion);
    Q_INVOKABLE void setEnabled(bool on);
    /// Removes this snippet, at once.
    Q_INVOKABLE void remove();

    /// Removes every snippet with `id`, keeping the others in order; the list
    /// is written back even when none matched.
    static void removeSnippet(SettingsStore &settings, const QUuid &id);

Q_SIGNALS:
    void changed();

private:
    void refresh();
    void edit(const std::function<void(Snippet &)> &change);

    QPointer<SettingsStore> m_settings;
    const QUuid m_id;
    Snippet m_snippet;
    bool m_showsDivider = false;
};
