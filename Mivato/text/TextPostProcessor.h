#pragma once
#include "text/TextPostProcessing.h"

namespace mivato {

// The whitespace clean-up step.
class TextPostProcessor final : public TextPostProcessing {
public:
    QString process(const QString& text) const override;

    // Cuts the text at every character (extended grapheme cluster) whose first
    // scalar is White_Space, drops empty pieces and joins the rest with one
    // space. Nothing else changes: no normalisation, no case change.
    static QString collapseWhitespace(const QString& text);
};

} // namespace mivato
