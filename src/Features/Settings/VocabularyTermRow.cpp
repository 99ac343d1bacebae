// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Settings/VocabularyTermRow.h"

#include "Features/Settings/StoredListEdit.h"
#include "Services/Text/TextRules.h"

// Presents one stored term as a row, working on a cached copy for display and on the store's list
// for edits. The setters go through edit, which leaves the cache alone; refresh updates it when
// the store signals a change, and emits changed only if something visible differs. The typed
// replacement is held apart from the cached term and seeded after the first refresh, since it
// starts out as the stored text.
VocabularyTermRow::VocabularyTermRow(SettingsStore *settings, QUuid id, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_id(id)
{
    refresh();
    m_typedReplacement = m_term.replacement.value_or(QString());
    if (settings)
        connect(settings, &SettingsStore::vocabularyChanged, this, &VocabularyTermRow::refresh);
}

QString VocabularyTermRow::replacementText() const
{
    // Typing "foo " stores "foo", so the field keeps its trailing space; if an import then stores
    // "bar", the two no longer match and "bar" shows. A missing replacement compares as empty
    // text, so typed blanks also stay.
    const QString stored = m_term.replacement.value_or(QString());
    // While what was typed stores as what is stored, it stays as typed.
    return storedReplacement(m_typedReplacement).value_or(QString()) == stored ? m_typedReplacement : stored;
}

double VocabularyTermRow::rowOpacity() const
{
    return m_term.isEnabled ? 1.0 : 0.55;
}

QString VocabularyTermRow::replacementAccessibleName() const
{
    return tr("Replacement for %1", "Accessibility label; %1 is the term").arg(m_term.term);
}

QString VocabularyTermRow::enableAccessibleName() const
{
    return m_term.term.isEmpty() ? tr("Enable term") : tr("Enable %1", "Accessibility label; %1 is the term").arg(m_term.term);
}

QString VocabularyTermRow::removeAccessibleName() const
{
    return m_term.term.isEmpty() ? tr("Remove term") : tr("Remove %1", "Accessibility label; %1 is the term").arg(m_term.term);
}

void VocabularyTermRow::setTerm(const QString &term)
{
    edit([&term](VocabularyTerm &t) { t.term = term; });
}

void VocabularyTermRow::setReplacement(const QString &typed)
{
    // Set before the edit, so that a reader woken by the resulting change signal already compares
    // against the new text.
    m_typedReplacement = typed;
    edit([&typed](VocabularyTerm &t) { t.replacement = storedReplacement(typed); });
}

void VocabularyTermRow::setEnabled(bool on)
{
    edit([on](VocabularyTerm &t) { t.isEnabled = on; });
}

void VocabularyTermRow::remove()
{
    if (m_settings)
        removeTerm(*m_settings, m_id);
}

void VocabularyTermRow::removeTerm(SettingsStore &settings, const QUuid &id)
{
    settings.setVocabulary(StoredListEdit::without(settings.vocabulary(), id));
}

std::optional<QString> VocabularyTermRow::storedReplacement(const QString &typed)
{
    const QStringView trimmed = TextRules::trimmedHorizontal(typed);
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed.toString());
}

void VocabularyTermRow::refresh()
{
    if (!m_settings)
        return;
    QList<VocabularyTerm> terms = m_settings->vocabulary();
    const VocabularyTerm *stored = StoredListEdit::find(terms, m_id);
    // The divider depends on the neighbours: appending C to A, B turns on B's divider although B
    // itself is unchanged, so it is compared separately from the term.
    const bool showsDivider = !StoredListEdit::isLast(terms, m_id);
    if (!stored || (*stored == m_term && showsDivider == m_showsDivider))
        return;
    m_term = *stored;
    m_showsDivider = showsDivider;
    Q_EMIT changed();
}

void VocabularyTermRow::edit(const std::function<void(VocabularyTerm &)> &change)
{
    if (!m_settings)
        return;
    // The change is made in a local copy that the found pointer points into; the store sees
    // nothing until the assignment below.
    QList<VocabularyTerm> terms = m_settings->vocabulary();
    VocabularyTerm *stored = StoredListEdit::find(terms, m_id);
    if (!stored)
        return;
    change(*stored);
    m_settings->setVocabulary(terms);
}
