#pragma once
// Pieces the help-file reader and the renderer share; not for other callers.

#include "help/helpfile.h"

#include <QStringView>

namespace help::detail {

// Parses a context number: decimal digits only, within 32 bits unsigned.
bool ParseContext(const QString &text, std::uint32_t &out);

// The text cut to at most max characters, with "…" when it was longer; never
// half a surrogate pair.
QString Clip(const QString &text, int max, bool *clipped = nullptr);

// What is left of a topic's limits, spent while the topic is read and again
// while it is rendered (a link without text takes its target's title only
// when the whole file is known, so the rendered topic can grow).
struct Budget {
    TopicLimits left;
    bool cut = false;

    bool Take(int &counter) {
        if (counter <= 0) {
            cut = true;
            return false;
        }
        --counter;
        return true;
    }
    bool Block() { return Take(left.blocks); }
    bool Span() { return Take(left.spans); }
    // How many characters of text fit, never half a surrogate pair.
    qsizetype Fit(QStringView text) {
        if (text.size() <= left.chars) {
            left.chars -= int(text.size());
            return text.size();
        }
        qsizetype keep = left.chars;
        if (keep > 0 && text[keep - 1].isHighSurrogate())
            --keep;
        left.chars = 0;
        cut = true;
        return keep;
    }
};

} // namespace help::detail
