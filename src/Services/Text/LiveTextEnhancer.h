// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/TextEnhancerProtocol.h"
#include "Services/Text/LanguageGuesser.h"
#include "Services/Text/PolishEngine.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>

/// Turns recognised words into the text the user wants: snippets and
/// vocabulary always, then fillers, numbers, punctuation and capitals as the
/// context's formatting switches say, then, when every gate passes, the
/// local language-model polish, whose answer is kept only when it passes the
/// acceptance checks. Never throws and never fails: the deterministic text
/// is the fallback for everything.
///
/// The rules are static, stateless and thread-safe; `enhance` may run on any
/// thread, several calls at once. The only shared state is the polisher,
/// created on first use and kept for the enhancer's life.
class LiveTextEnhancer final : public TextEnhancerProtocol
{
public:
    /// Makes the polisher on first use.
    using PolishEngineFactory = std::function<std::shared_ptr<PolishEngine>()>;

    /// `makePolisher` builds the polisher when one is first needed; without
    /// it (or when it gives none) polish is unavailable. `guesser` names the
    /// language of texts for the English gate; by default CLD2.
    explicit LiveTextEnhancer(PolishEngineFactory makePolisher = {},
                              std::shared_ptr<const LanguageGuesser> guesser = {});

    /// The deterministic rules, then the polish when the gates allow it.
    QCoro::Task<QString> enhance(QString text, EnhancementContext context) override;
    /// The polisher's answer (creating the polisher when absent).
    QCoro::Task<bool> isPolishAvailable() override;
    /// Loads the polish model ahead of use (creating the polisher when absent).
    QCoro::Task<> prewarmPolish() override;
    /// Releases the polish model when a polisher exists; never creates one.
    QCoro::Task<> unloadPolish() override;

    /// Steps 1 to 6 of `enhance`: the deterministic result. The rules
    /// themselves are VocabularyCorrector, FillerWordRemover,
    /// NumberFormatter, PunctuationCleaner and SmartCapitalizer; the gates
    /// and checks are PolishGate and PolishAcceptance.
    static QString applyRules(const QString &text, const EnhancementContext &context);

    /// True when the language code allows polish: empty, "auto" or "en…"
    /// (the coordinator and the formatting settings ask this too).
    static bool languageAllowsPolish(const QString &language);

    /// Longest deterministic result, in words, that is offered to the polisher.
    static constexpr int maxPolishWords = 120;

private:
    std::shared_ptr<PolishEngine> polisher();
    bool passesGates(const QString &deterministic, const EnhancementContext &context) const;
    static bool acceptsPolished(const QString &deterministic, const QString &polished);

    std::mutex m_lock; // guards m_polisher
    std::shared_ptr<PolishEngine> m_polisher;
    const PolishEngineFactory m_makePolisher;
    const std::shared_ptr<const LanguageGuesser> m_guesser;
};
