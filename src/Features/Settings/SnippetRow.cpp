// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Settings/SnippetRow.h"

#include "Features/Settings/StoredListEdit.h"

// Shows one stored snippet through a cached copy and writes edits back to the settings. The
// setters hand a small change to edit(), which applies it to the stored list and leaves m_snippet
// alone. The copy is updated only in refresh(), which runs once on construction and then on each
// snippetsChanged, and emits changed() when something differs.
SnippetRow::SnippetRow(SettingsStore *settings, QUuid id, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_id(id)
{
    refresh();
    if (settings)
        connect(settings, &SettingsStore::snippetsChanged, this, &SnippetRow::refresh);
}

QString SnippetRow::enableAccessibleName() const
{
    return tr("Enable snippet %1", "Accessibility label; %1 is the trigger, possibly empty").arg(m_snippet.trigger);
}

QString SnippetRow::removeAccessibleName() const
{
    return tr("Remove snippet %1", "Accessibility label; %1 is the trigger, possibly empty").arg(m_snippet.trigger);
}

void SnippetRow::setTrigger(const QString &trigger)
{
    edit([&trigger](Snippet &s) { s.trigger = trigger; });
}

void SnippetRow::setExpansion(const QString &expansion)
{
    edit([&expansion](Snippet &s) { s.expansion = expansion; });
}

void SnippetRow::setEnabled(bool on)
{
    edit([on](Snippet &s) { s.isEnabled = on; });
}

void SnippetRow::remove()
{
    if (m_settings)
        removeSnippet(*m_settings, m_id);
}

void SnippetRow::removeSnippet(SettingsStore &settings, const QUuid &id)
{
    settings.setSnippets(StoredListEdit::without(settings.snippets(), id));
}

void SnippetRow::refresh()
{
    if (!m_settings)
        return;
    QList<Snippet> snippets = m_settings->snippets();
    const Snippet *stored = StoredListEdit::find(snippets, m_id);
    const bool showsDivider = !StoredListEdit::isLast(snippets, m_id);
    // The divider is compared separately because it can change while the snippet doesn't: an
    // append after the last row turns it on. A missing snippet leaves the old copy in place.
    if (!stored || (*stored == m_snippet && showsDivider == m_showsDivider))
        return;
    m_snippet = *stored;
    m_showsDivider = showsDivider;
    Q_EMIT changed();
}

void SnippetRow::edit(const std::function<void(Snippet &)> &change)
{
    if (!m_settings)
        return;
    QList<Snippet> snippets = m_settings->snippets();
    // Points into the local list, so the change below alters that list in place and must be
    // followed by setSnippets() to take effect.
    Snippet *stored = StoredListEdit::find(snippets, m_id);
    if (!stored)
        return;
    change(*stored);
    m_settings->setSnippets(snippets);
}
