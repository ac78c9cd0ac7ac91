#pragma once
// The models loaded in this process, one per set of model files: dictation's
// engine and the queue's file transcriber on the same model get the same
// loaded model instead of a copy each (a Parakeet 0.6B model is about 650 MB
// of weights). Only weak references are kept here, so a model is freed as
// soon as its last user lets go; the next user loads it again.
//
//     std::shared_ptr<WhisperRecognizer> model = LoadedModels<WhisperRecognizer>::shared().obtain(
//         path, [&] { return WhisperRecognizer::load(path); });
//
// A model handed out here is used by several workers at once, so the model
// type must allow concurrent recognitions.
//
// Thread rule: any thread. Loading is blocking, so obtain() belongs on a
// worker; two callers asking for the same files at once load them once, the
// second waits for the first. Hidden state: the process-wide registries.
#include <QHash>
#include <QString>
#include <memory>
#include <mutex>

namespace mivato {
template <typename Model> class LoadedModels {
public:
    // The registry of this model type that every engine of the process uses.
    static LoadedModels& shared()
    {
        static LoadedModels registry;
        return registry;
    }

    LoadedModels() = default;
    LoadedModels(const LoadedModels&) = delete;
    LoadedModels& operator=(const LoadedModels&) = delete;

    // The model loaded from the files that `key` names, loaded now by `load`
    // (returning a unique or shared pointer) unless some user still holds it.
    // What `load` throws passes through, and the next call tries again.
    template <typename Load> std::shared_ptr<Model> obtain(const QString& key, Load&& load)
    {
        std::shared_ptr<std::mutex> loading;
        {
            const std::lock_guard guard(lock_);
            Entry& entry = entries_[key];
            if (auto model = entry.model.lock())
                return model;
            if (!entry.loading)
                entry.loading = std::make_shared<std::mutex>();
            loading = entry.loading;
        }
        // Only callers of the same key wait here; other models load meanwhile.
        const std::lock_guard loadingGuard(*loading);
        {
            const std::lock_guard guard(lock_);
            if (auto model = entries_[key].model.lock())
                return model;
        }
        std::shared_ptr<Model> model = load();
        const std::lock_guard guard(lock_);
        entries_[key].model = model;
        ++loads_;
        dropUnused();
        return model;
    }

    // How many models are loaded and held by some user now.
    int size() const
    {
        const std::lock_guard guard(lock_);
        int count = 0;
        for (const Entry& entry : entries_)
            count += entry.model.expired() ? 0 : 1;
        return count;
    }

    // How many times a model was loaded from its files since the start.
    int loads() const
    {
        const std::lock_guard guard(lock_);
        return loads_;
    }

private:
    struct Entry {
        std::weak_ptr<Model> model;
        std::shared_ptr<std::mutex> loading; // held while the files are read
    };

    // Keeps the table as small as the set of models in use. Entries that a
    // caller is loading right now hold their mutex in two places and stay.
    void dropUnused()
    {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->model.expired() && it->loading.use_count() <= 1)
                it = entries_.erase(it);
            else
                ++it;
        }
    }

    mutable std::mutex lock_;
    QHash<QString, Entry> entries_;
    int loads_ = 0;
};
} // namespace mivato
