#pragma once
// The notices about a vocabulary file that was read only in part: entries
// that could not be decoded (with "Save Anyway" until the user accepts their
// loss) and repeated words that were merged. Shows nothing when both counts are 0.
#include <QWidget>

class QVBoxLayout;

namespace mivato {
class VocabularyFileNotices : public QWidget {
    Q_OBJECT
public:
    explicit VocabularyFileNotices(QWidget* parent = nullptr);

    void setCounts(long long skippedCount, long long collapsedCount, bool isLossAcknowledged);

    static QString skippedMessage(long long count);
    static QString collapsedMessage(long long count);

signals:
    void reloadRequested();
    void lossAcknowledged();

private:
    QVBoxLayout* layout_;
    long long skippedCount_ = -1;
    long long collapsedCount_ = -1;
    bool isLossAcknowledged_ = false;
};
} // namespace mivato
