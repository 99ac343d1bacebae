// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Features/Main/ModelDownloadStatus.h"
#include "Features/Settings/SpeechModelFacts.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

class AppCoordinator;
class CoordinatorCommands;

/// One row of the page's model manager, and the model card of a dictation
/// model: the texts, colours and buttons of one model's state. The state,
/// the rules and the actions are the ModelDownloadStatus it holds (`status`).
/// Colour roles are Theme names: "accent", "success", "danger", "warning",
/// "inkSecondary", "inkTertiary". Main thread only.
class ModelManagerRowModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(AppCoordinator *coordinator READ coordinator WRITE setCoordinator NOTIFY inputsChanged REQUIRED)
    Q_PROPERTY(CoordinatorCommands *commands READ commands WRITE setCommands NOTIFY inputsChanged REQUIRED)
    /// "english" or "multilingual".
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY inputsChanged REQUIRED)
    /// "dictation" (the streaming model) or "fileTranscription" (the batch model).
    Q_PROPERTY(QString role READ role WRITE setRole NOTIFY inputsChanged)
    /// The model's state, rules and actions.
    Q_PROPERTY(ModelDownloadStatus *status READ status CONSTANT)

    Q_PROPERTY(QString title READ title NOTIFY inputsChanged)
    /// The kind's trade-offs line, for its card.
    Q_PROPERTY(QString blurb READ blurb NOTIFY inputsChanged)
    /// The recogniser and model that really run ("PocketSphinx en-US").
    Q_PROPERTY(QString modelName READ modelName NOTIFY inputsChanged)
    /// Where the files come from, or why they can't be had.
    Q_PROPERTY(QString sourceText READ sourceText NOTIFY inputsChanged)
    Q_PROPERTY(bool available READ available NOTIFY inputsChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY inputsChanged)
    Q_PROPERTY(QString sizeText READ sizeText NOTIFY changed)
    Q_PROPERTY(QString sizeTooltip READ sizeTooltip NOTIFY changed)
    /// Dictation rows show the speed and accuracy bars, file rows a caption.
    Q_PROPERTY(bool showsRatings READ showsRatings NOTIFY inputsChanged)
    Q_PROPERTY(double speedRating READ speedRating NOTIFY inputsChanged)
    Q_PROPERTY(double accuracyRating READ accuracyRating NOTIFY inputsChanged)

    /// The status chip; hidden while compiling, when the spinner shows.
    Q_PROPERTY(bool chipVisible READ chipVisible NOTIFY changed)
    Q_PROPERTY(QString chipText READ chipText NOTIFY changed)
    Q_PROPERTY(QString chipSymbol READ chipSymbol NOTIFY changed)
    Q_PROPERTY(QString chipTone READ chipTone NOTIFY changed)
    Q_PROPERTY(bool compilingVisible READ compilingVisible NOTIFY changed)
    Q_PROPERTY(bool progressVisible READ progressVisible NOTIFY changed)
    /// "43% of ≈ 980 MB".
    Q_PROPERTY(QString progressCaption READ progressCaption NOTIFY changed)

    /// "Download" while missing, downloading or compiling (disabled in the
    /// last two, without its symbol), and for a model that cannot be had
    /// also after a failed try, where it is always disabled.
    Q_PROPERTY(bool downloadVisible READ downloadVisible NOTIFY changed)
    Q_PROPERTY(bool downloadEnabled READ downloadEnabled NOTIFY changed)
    /// "Retry" after a failed download of a model that can be had.
    Q_PROPERTY(bool retryVisible READ retryVisible NOTIFY changed)
    Q_PROPERTY(bool revealVisible READ revealVisible NOTIFY changed)
    Q_PROPERTY(bool repairVisible READ repairVisible NOTIFY changed)
    Q_PROPERTY(bool deleteVisible READ deleteVisible NOTIFY changed)
    /// Why Delete is disabled; empty when it is not.
    Q_PROPERTY(QString deleteTooltip READ deleteTooltip NOTIFY changed)

    /// "English (fast), downloading, 42 percent".
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY changed)

    /// The model card's badge: kind "pill", "text" or "none".
    Q_PROPERTY(QString badgeKind READ badgeKind NOTIFY changed)
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY changed)
    Q_PROPERTY(QString badgeTone READ badgeTone NOTIFY changed)
    Q_PROPERTY(bool badgePulsing READ badgePulsing NOTIFY changed)
    /// The card's model is the chosen dictation model.
    Q_PROPERTY(bool selected READ selected NOTIFY changed)
    /// What a screen reader reads after the card's name: every other text
    /// the card shows, its trade-offs, the model that runs and the badge.
    Q_PROPERTY(QString cardDescription READ cardDescription NOTIFY changed)

public:
    explicit ModelManagerRowModel(QObject *parent = nullptr);
    /// For tests: the facts of a made-up computer.
    explicit ModelManagerRowModel(SpeechModelFacts facts, QObject *parent = nullptr);

    AppCoordinator *coordinator() const { return m_status.coordinator(); }
    void setCoordinator(AppCoordinator *coordinator) { m_status.setCoordinator(coordinator); }
    CoordinatorCommands *commands() const { return m_status.commands(); }
    void setCommands(CoordinatorCommands *commands) { m_status.setCommands(commands); }
    QString kind() const { return m_status.kindName(); }
    void setKind(const QString &kind) { m_status.setKindName(kind); }
    QString role() const;
    void setRole(const QString &role);
    ModelDownloadStatus *status() { return &m_status; }

    QString title() const;
    QString blurb() const { return ::blurb(m_status.kind()); }
    QString modelName() const { return SpeechModelFacts::modelName(m_status.kind()); }
    QString sourceText() const { return m_facts.sourceLine(m_status.kind()); }
    bool available() const { return m_facts.isAvailable(m_status.kind()); }
    QString symbol() const;
    QString sizeText() const;
    QString sizeTooltip() const;
    bool showsRatings() const { return !m_status.batch(); }
    double speedRating() const;
    double accuracyRating() const;
    bool chipVisible() const { return !compilingVisible(); }
    QString chipText() const;
    QString chipSymbol() const;
    QString chipTone() const;
    bool compilingVisible() const { return is(ModelDownloadState::Kind::compiling); }
    bool progressVisible() const { return is(ModelDownloadState::Kind::downloading); }
    QString progressCaption() const;
    bool downloadVisible() const;
    bool downloadEnabled() const;
    bool retryVisible() const { return is(ModelDownloadState::Kind::failed) && available(); }
    bool revealVisible() const { return is(ModelDownloadState::Kind::ready); }
    bool repairVisible() const { return revealVisible() && !m_status.batch(); }
    bool deleteVisible() const { return revealVisible(); }
    QString deleteTooltip() const { return m_status.deleteRefusal(); }
    QString accessibleName() const;
    /// The spoken state: "downloading, 42 percent", "failed, " and the message…
    QString spokenState() const;
    /// A card's badge: the first rule that matches decides.
    struct Badge {
        QString kind = QStringLiteral("none"); ///< "pill", "text" or "none"
        QString text;
        QString tone;
        bool pulsing = false;
    };
    /// The badge of a card whose model is in `state`; `megabytes` is its
    /// download size and `available` whether it can be downloaded at all.
    static Badge badgeFor(const ModelDownloadState &state, bool selected, bool warming, bool loaded, int megabytes,
                          bool available);
    Badge badge() const;
    QString badgeKind() const { return badge().kind; }
    QString badgeText() const { return badge().text; }
    QString badgeTone() const { return badge().tone; }
    bool badgePulsing() const { return badge().pulsing; }
    bool selected() const;
    QString cardDescription() const;

    /// A button's accessible name, which says whose button it is:
    /// "Download: English (fast), dictation".
    Q_INVOKABLE QString actionName(const QString &buttonText) const;

    int approximateMegabytes() const { return m_facts.approximateMegabytes(m_status.kind(), m_status.batch()); }

Q_SIGNALS:
    void inputsChanged();
    void changed();

private:
    bool is(ModelDownloadState::Kind kind) const { return m_status.modelState().kind == kind; }

    SpeechModelFacts m_facts;
    ModelDownloadStatus m_status;
};
