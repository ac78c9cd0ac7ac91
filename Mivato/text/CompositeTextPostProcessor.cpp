/*
 * Folds a text through a list of processors, none of which may be null; an empty list gives the
 * text back unchanged.
 */
#include "text/CompositeTextPostProcessor.h"

namespace mivato {

CompositeTextPostProcessor::CompositeTextPostProcessor(QList<std::shared_ptr<const TextPostProcessing>> processors)
    : processors_(std::move(processors))
{
}

QString CompositeTextPostProcessor::process(const QString& text) const
{
    QString current = text;
    for (const auto& processor : processors_)
        current = processor->process(current);
    return current;
}

} // namespace mivato
