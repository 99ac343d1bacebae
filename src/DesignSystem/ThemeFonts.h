// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QObject>
#include <QtQmlIntegration>

/// The type scale: eleven fonts at fixed sizes. Text is set in Inter; the
/// two monospaced roles use the system's monospaced face. Sizes are logical
/// pixels, so they match the design's points on every screen.
struct ThemeFonts
{
    Q_GADGET
    QML_VALUE_TYPE(themeFonts)
    Q_PROPERTY(QFont largeTitle MEMBER largeTitle CONSTANT)
    Q_PROPERTY(QFont title MEMBER title CONSTANT)
    Q_PROPERTY(QFont section MEMBER section CONSTANT)
    Q_PROPERTY(QFont headline MEMBER headline CONSTANT)
    Q_PROPERTY(QFont body MEMBER body CONSTANT)
    Q_PROPERTY(QFont bodyEmphasis MEMBER bodyEmphasis CONSTANT)
    Q_PROPERTY(QFont callout MEMBER callout CONSTANT)
    Q_PROPERTY(QFont caption MEMBER caption CONSTANT)
    Q_PROPERTY(QFont captionEmphasis MEMBER captionEmphasis CONSTANT)
    Q_PROPERTY(QFont transcript MEMBER transcript CONSTANT)
    Q_PROPERTY(QFont metadata MEMBER metadata CONSTANT)

public:
    QFont largeTitle, title, section, headline, body, bodyEmphasis, callout, caption, captionEmphasis,
        transcript, metadata;

    /// The shared scale, built once.
    static const ThemeFonts &shared();

    /// A font of the text family at `pixelSize` and `weight`, for the few
    /// sizes outside the scale (stat figures, symbols beside text).
    static QFont text(qreal pixelSize, QFont::Weight weight);
    /// The font of a live transcript `line`: `transcript` for text in Latin
    /// script, else the text family at the same size with an Arabic face
    /// behind it, as monospaced faces set right-to-left and other non-Latin
    /// scripts poorly or not at all.
    static QFont transcriptFor(const QString &line);
    /// The text family's name.
    static QString textFamily();
    /// The monospaced family's name.
    static QString monospacedFamily();
};
