// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Text/VocabularyCorrector.h"

#include "TextTestHelpers.h"

#include <gtest/gtest.h>

namespace {

// Checks the two passes of VocabularyCorrector: expandSnippets swaps whole-word triggers for their
// expansions, and correctVocabulary rewrites words that match or nearly match a vocabulary term.
// Both ignore case when they look for a match and insert the stored spelling as it is. The tables
// also fix the order in which entries are tried, since an earlier one can change what a later one
// finds. correctTokens is the lower layer that takes its distance limit from the caller.
Snippet snippet(const char *trigger, const char *expansion, bool enabled = true)
{
    Snippet s;
    s.trigger = u8(trigger);
    s.expansion = u8(expansion);
    s.isEnabled = enabled;
    return s;
}

} // namespace

TEST(VocabularyCorrectorTest, ExpandsSnippets)
{
    // Longer triggers go first, so "ai polish" is replaced before "ai" can break it up. With "aa"
    // to "bb" listed before "bb" to "cc", "aa bb" becomes "bb bb" and then "cc cc"; listed the
    // other way round it becomes "aa cc" and then "bb cc". Disabled snippets and blank triggers do
    // nothing.
    const struct { const char *text; QList<Snippet> snippets; const char *expected; } cases[] = {
        {"Send it to My Address please", {snippet("my address", "12 Main Street")}, "Send it to 12 Main Street please"},
        {"my addresses", {snippet("my address", "12 Main Street")}, "my addresses"},
        {"try ai polish now", {snippet("ai", "AI"), snippet("ai polish", "AI Polish")}, "try AI Polish now"},
        {"sig. signal sig2 sig", {snippet("sig", "Best, Ann")}, "Best, Ann. signal sig2 Best, Ann"},
        {"SIG", {snippet("sig", "lower case kept")}, "lower case kept"},
        {"sig", {snippet("sig", "X", false), snippet("", "Y"), snippet("   ", "Z")}, "sig"},
        // Equal lengths keep list order; an expansion holding a later trigger is expanded again.
        {"aa bb", {snippet("aa", "bb"), snippet("bb", "cc")}, "cc cc"},
        {"aa bb", {snippet("bb", "cc"), snippet("aa", "bb")}, "bb cc"},
        // The stored (untrimmed) trigger length orders them.
        {"x y", {snippet("x y", "long"), snippet("   x   ", "short")}, "short y"},
        {"", {snippet("a", "b")}, ""},
        {"text", {}, "text"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(VocabularyCorrector::expandSnippets(u8(c.text), c.snippets), u8(c.expected)) << c.text;
}

TEST(VocabularyCorrectorTest, CorrectsVocabulary)
{
    // "kuberntis" is two edits from "Kubernetes", within the limit for ten characters, while
    // "kubrntis" needs three and stays. "pythno" stays too, because swapping two letters costs two
    // edits and "python" allows one. "Ana" is one edit from "Anna" yet stays, so distance is not
    // the only condition. An empty replacement falls back to the term itself.
    const struct { const char *text; QList<VocabularyTerm> terms; const char *expected; } cases[] = {
        {"deploy to kubernetis and KUBERNETES", {term("Kubernetes")}, "deploy to Kubernetes and Kubernetes"},
        {"Anne and Ana", {term("Anna")}, "Anna and Ana"},
        {"gpt GPT Gpt", {term("gpt", "GPT-4")}, "GPT-4 GPT-4 GPT-4"},
        {"I love NEW YORK.", {term("new york", "New York City")}, "I love New York City."},
        {"new YORK", {term("New York")}, "New York"},
        {"Anne", {term("Anna", std::nullopt, false), term(""), term("  ")}, "Anne"},
        {"Anna", {term("Anna", "")}, "Anna"},
        // A stray space makes a phrase term: matched exactly, never by distance.
        {"kubernetes kubernetis", {term("Kubernetes ")}, "Kubernetes kubernetis"},
        // Hyphens and apostrophes belong to the token.
        {"send an e-mail", {term("email")}, "send an email"},
        {"e-mail", {term("e")}, "e-mail"},
        {"don't", {term("don")}, "don't"},
        // Exact match beats a nearer-looking earlier term; ties keep list order.
        {"cart", {term("card"), term("cart")}, "cart"},
        {"bart", {term("cart"), term("dart")}, "cart"},
        // Limits: 1 for terms of up to 7 characters, 2 from 8.
        {"pythn", {term("python")}, "python"},
        {"pythno", {term("python")}, "pythno"},
        {"kuberntis", {term("Kubernetes")}, "Kubernetes"},
        {"kubrntis", {term("Kubernetes")}, "kubrntis"},
        {"Mein Caf\u00e9", {term("Cafe")}, "Mein Cafe"},
        {"nothing near here", {term("Kubernetes"), term("Anna")}, "nothing near here"},
        {"", {term("a")}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(VocabularyCorrector::correctVocabulary(u8(c.text), c.terms), u8(c.expected)) << c.text;
}

TEST(VocabularyCorrectorTest, CorrectTokensHonoursMaxDistance)
{
    // The caller's limit replaces the one derived from the term's length: the two edits that
    // correctVocabulary accepts for this word are too many here.
    EXPECT_EQ(VocabularyCorrector::correctTokens(u8("kuberntis"), {term("Kubernetes")}, 1), u8("kuberntis"));
    EXPECT_EQ(VocabularyCorrector::correctTokens(u8("kubernetis"), {term("Kubernetes")}, 1), u8("Kubernetes"));
    // The disabled term is still applied, so correctTokens doesn't look at isEnabled. Callers have
    // to filter the list first, and the "Anne" row above shows that correctVocabulary does leave
    // disabled terms out.
    EXPECT_EQ(VocabularyCorrector::correctTokens(u8("anna"), {term("Anna", std::nullopt, false)}, 2), u8("Anna"));
}
