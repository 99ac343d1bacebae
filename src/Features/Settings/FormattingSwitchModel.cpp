// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Settings/FormattingSwitchModel.h"

#include "Core/Settings/SettingsStore.h"
#include "Features/Settings/ProfileOverrides.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;
using Field = ProfileOverrides::FormattingField;

namespace {

struct Row
{
    const char *help;
    const char16_t *symbol;
    Field field;
};

// In FormattingOptions order; titles come from ProfileOverrides.
constexpr Row rows[] = {
    {QT_TRANSLATE_NOOP("Quenvo", "Capitalize sentence starts and the word “I”."), u"textformat",
     Field::smartCapitalization},
    {QT_TRANSLATE_NOOP("Quenvo", "Tidy spacing around commas, periods and quotes."), u"text.quote",
     Field::punctuationCleanup},
    {QT_TRANSLATE_NOOP("Quenvo", "Convert spoken numbers to digits where it reads better."), u"number",
     Field::numberFormatting},
    {QT_TRANSLATE_NOOP("Quenvo", "Drop “um”, “uh” and similar disfluencies."), u"scissors", Field::fillerWordRemoval},
};

} // namespace

FormattingSwitchModel::FormattingSwitchModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void FormattingSwitchModel::setSettings(SettingsStore *settings)
{
    if (m_settings == settings)
        return;
    beginResetModel();
    disconnect(m_follow);
    m_settings = settings;
    if (settings)
        m_follow = connect(settings, &SettingsStore::formattingChanged, this,
                           [this] { Q_EMIT dataChanged(index(0), index(rowCount() - 1), {IsOnRole}); });
    endResetModel();
    Q_EMIT settingsChanged();
}

int FormattingSwitchModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_settings ? 0 : int(std::size(rows));
}

QVariant FormattingSwitchModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = rows[index.row()];
    switch (role) {
    case TitleRole:
        return ProfileOverrides::formattingFieldTitles().at(index.row());
    case HelpRole:
        return QCoreApplication::translate("Quenvo", row.help);
    case SymbolRole:
        return QString::fromUtf16(row.symbol);
    case IsOnRole:
        return ProfileOverrides::fieldValue(m_settings->formatting(), row.field);
    default:
        return {};
    }
}

QHash<int, QByteArray> FormattingSwitchModel::roleNames() const
{
    return {{TitleRole, "title"}, {HelpRole, "help"}, {SymbolRole, "systemImage"}, {IsOnRole, "isOn"}};
}

void FormattingSwitchModel::setOn(int row, bool on)
{
    if (!m_settings || row < 0 || row >= rowCount())
        return;
    m_settings->setFormatting(ProfileOverrides::withField(m_settings->formatting(), rows[row].field, on));
}
