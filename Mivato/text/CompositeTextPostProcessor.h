#pragma once
#include "text/TextPostProcessing.h"

#include <QList>
#include <memory>

namespace mivato {

// Runs its steps in order, each on the previous step's output.
class CompositeTextPostProcessor final : public TextPostProcessing {
public:
    explicit CompositeTextPostProcessor(QList<std::shared_ptr<const TextPostProcessing>> processors);

    QString process(const QString& text) const override;
    const QList<std::shared_ptr<const TextPostProcessing>>& processors() const { return processors_; }

private:
    QList<std::shared_ptr<const TextPostProcessing>> processors_;
};

} // namespace mivato
