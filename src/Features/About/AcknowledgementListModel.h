// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Features/About/Acknowledgement.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQmlIntegration>

/// The acknowledgements of the About page, in display order.
class AcknowledgementListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by AboutViewModel")

public:
    enum Role {
        TitleRole = Qt::UserRole + 1, ///< QString: the work's name, untranslated.
        CreditRole, ///< QString: the credit sentence, translated.
        LicensesRole, ///< QStringList: licence names in order.
        LinkTitleRole, ///< QString: the link's title, translated.
        UrlRole, ///< QUrl: the link; empty when the row has none.
        HasLinkRole, ///< bool: whether the row shows its link.
        AccessibleLabelRole, ///< QString: "<title>, licensed under <a> and <b>".
    };
    Q_ENUM(Role)

    explicit AcknowledgementListModel(QList<Acknowledgement> rows = all(), QObject *parent = nullptr);

    /// Everything Quenvo ships or links that asks for credit, in display order.
    static QList<Acknowledgement> all();
    /// What a screen reader hears for `row`.
    static QString accessibleLabel(const Acknowledgement &row);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Acknowledgement> m_rows;
};
