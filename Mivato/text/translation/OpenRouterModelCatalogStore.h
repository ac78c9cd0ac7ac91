#pragma once
// The service's model list, kept in memory and in "openrouter-models.json" in
// the data folder. A list younger than an hour is served without asking the
// service; when the service cannot be asked, the last list is served however
// old it is, or an empty one.
#include "text/translation/ModelCatalogCacheLogic.h"
#include "text/translation/OpenRouterAPI.h"

#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

namespace mivato {
class OpenRouterModelCatalogStore {
public:
    using Now = std::function<std::chrono::system_clock::time_point()>;

    // Nothing is read at creation.
    OpenRouterModelCatalogStore(
        std::shared_ptr<OpenRouterAPI> api, QString fileURL, Now now = [] { return std::chrono::system_clock::now(); });

    // The cache file's place in the data folder. Creates the folder that holds
    // the data folder when it is missing; throws ModelCatalogCacheError when
    // that cannot be had.
    static QString defaultFileURL();

    const QString& fileURL() const { return fileURL_; }

    // The models to offer; never fails. The key only picks the service's endpoint.
    QCoro::Task<std::vector<OpenRouterModel>> models(std::optional<QString> apiKey);

    // The cached entry's parameter list for a model; never asks the service.
    QCoro::Task<std::optional<std::vector<QString>>> supportedParameters(QString modelID);

private:
    QCoro::Task<std::optional<ModelCatalogCacheLogic::Snapshot>> loadSnapshot();
    void remember(const ModelCatalogCacheLogic::Snapshot& snapshot);

    std::shared_ptr<OpenRouterAPI> api_;
    QString fileURL_;
    Now now_;
    // Guards memoizedSnapshot_ alone; never held across a wait.
    std::mutex lock_;
    std::optional<ModelCatalogCacheLogic::Snapshot> memoizedSnapshot_;
};
} // namespace mivato
