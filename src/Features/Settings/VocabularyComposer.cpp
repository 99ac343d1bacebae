// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Settings/VocabularyComposer.h"

#include "Features/Settings/VocabularyTermRow.h"
#include "Services/Text/TextRules.h"

using namespace Qt::StringLiterals;
using TextRules::trimmedHorizontal;

// Holds the typed texts of two input modes and turns the current mode's into a stored item.
// m_snippetMode decides which pair of drafts isValid() and commit() read and which labels are
// shown. Edits pass through setDraft(), which signals only real changes. commit() needs settings
// and valid input; it stores first, then clears that mode's drafts, then asks for the focus.
VocabularyComposer::VocabularyComposer(QObject *parent)
    : QObject(parent)
{
}

void VocabularyComposer::setSettings(SettingsStore *settings)
{
    if (m_settings == settings)
        return;
    m_settings = settings;
    Q_EMIT settingsChanged();
}

void VocabularyComposer::setKind(const QString &kind)
{
    if ((kind != u"word" && kind != u"snippet") || kind == this->kind())
        return;
    m_snippetMode = kind == u"snippet";
    Q_EMIT kindChanged();
    // isValid depends on the mode but notifies through draftsChanged, so a switch must emit this
    // too or the add button would keep the other mode's state.
    Q_EMIT draftsChanged();
}

void VocabularyComposer::setDraftTerm(const QString &text)
{
    setDraft(m_draftTerm, text);
}

void VocabularyComposer::setDraftReplacement(const QString &text)
{
    setDraft(m_draftReplacement, text);
}

void VocabularyComposer::setDraftTrigger(const QString &text)
{
    setDraft(m_draftTrigger, text);
}

void VocabularyComposer::setDraftExpansion(const QString &text)
{
    setDraft(m_draftExpansion, text);
}

bool VocabularyComposer::isValid() const
{
    // The replacement plays no part: a word needs only its term, while a snippet needs both texts.
    if (!m_snippetMode)
        return !trimmedHorizontal(m_draftTerm).isEmpty();
    return !trimmedHorizontal(m_draftTrigger).isEmpty() && !trimmedHorizontal(m_draftExpansion).isEmpty();
}

QString VocabularyComposer::hint() const
{
    return m_snippetMode ? tr("The trigger is what you say; the expansion is the text it becomes.")
                         : tr("Leave the replacement blank to just boost recognition of the word.");
}

QString VocabularyComposer::addTitle() const
{
    return m_snippetMode ? tr("Add snippet") : tr("Add word");
}

QString VocabularyComposer::addAccessibleName() const
{
    return m_snippetMode ? tr("Add snippet") : tr("Add word to vocabulary");
}

QString VocabularyComposer::wordTitle()
{
    return tr("Word");
}

QString VocabularyComposer::wordDetail()
{
    return tr("Spell a term or replace one phrase with another.");
}

QString VocabularyComposer::wordAccessibleName()
{
    return wordTitle() + u". "_s + wordDetail();
}

QString VocabularyComposer::snippetTitle()
{
    return tr("Snippet");
}

QString VocabularyComposer::snippetDetail()
{
    return tr("Say a short trigger to expand it into longer text.");
}

QString VocabularyComposer::snippetAccessibleName()
{
    return snippetTitle() + u". "_s + snippetDetail();
}

void VocabularyComposer::commit()
{
    // Checked here as well because commit() can be invoked without the add button. The settings
    // pointer also turns null when the store is destroyed.
    if (!isValid() || !m_settings)
        return;
    if (m_snippetMode) {
        Snippet snippet;
        snippet.trigger = trimmedHorizontal(m_draftTrigger).toString();
        snippet.expansion = m_draftExpansion; // as typed: its spaces and line breaks are the text
        // Appends to the list as stored now, with no search for an equal trigger, so adding the
        // same one twice gives two items.
        m_settings->setSnippets(m_settings->snippets() << snippet);
        // Cleared directly and not through setDraft(), so that listeners get one draftsChanged,
        // after both fields are empty.
        m_draftTrigger.clear();
        m_draftExpansion.clear();
    } else {
        VocabularyTerm term;
        term.term = trimmedHorizontal(m_draftTerm).toString();
        term.replacement = VocabularyTermRow::storedReplacement(m_draftReplacement);
        m_settings->setVocabulary(m_settings->vocabulary() << term);
        m_draftTerm.clear();
        m_draftReplacement.clear();
    }
    Q_EMIT draftsChanged();
    Q_EMIT focusRequested(m_snippetMode ? u"trigger"_s : u"term"_s);
}

QString VocabularyComposer::fieldAfterReturn(const QString &field)
{
    if (field == u"term")
        return u"replacement"_s;
    if (field == u"trigger")
        return u"expansion"_s;
    return {};
}

// `draft` refers to one of the four members, so the assignment updates the composer itself. The
// equality test keeps a field that writes back the text it was just given from causing another
// signal.
void VocabularyComposer::setDraft(QString &draft, const QString &text)
{
    if (draft == text)
        return;
    draft = text;
    Q_EMIT draftsChanged();
}
