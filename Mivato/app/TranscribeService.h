#pragma once
// Files from other programs into the transcription queue. A file manager
// opens media with the application through its desktop entry
// (Exec=Mivato %F), a user runs `Mivato FILE…`; a later copy hands the files
// over to the running one. Both roads end here: the supported files go to the
// composition root's pending files, from where the Transcribe screen queues
// them, and the rest are dropped without a word.
//
//     TranscribeService service;                        // made with the delegate
//     service.setDelegate(&delegate);                   // once launching is done
//     if (const auto refusal = service.performService(urls)) report(*refusal);
//
// The delegate is held weakly: files that arrive before launching is done or
// after the root is gone are dropped. GUI thread only.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace mivato {
class AppDelegate;

class TranscribeService : public QObject {
    Q_OBJECT
public:
    explicit TranscribeService(QObject* parent = nullptr);

    void setDelegate(AppDelegate* delegate);
    AppDelegate* delegate() const { return delegate_; }

    // The URLs whose path extension, lower-cased, is one of `extensions`, in order.
    static QList<QUrl> supportedFiles(const QList<QUrl>& urls, const QStringList& extensions);
    // "Mivato doesn't support any of the selected files.", in the interface language.
    static QString noSupportedFilesMessage();

    // Hands the supported files among `urls` to the pending files. None
    // supported: nothing is handed over and the refusal is answered.
    std::optional<QString> performService(const QList<QUrl>& urls);
    // The same, answering how many of `urls` the pending files took.
    qsizetype takeFiles(const QList<QUrl>& urls);

private:
    QPointer<AppDelegate> delegate_;
};
} // namespace mivato
