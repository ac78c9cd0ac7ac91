#pragma once
// A model maker's mark in a 28 by 28 frame: the image `:/vendor-logos/<logo
// asset name>.png` when the application carries one, else the vendor's
// fallback symbol at 15 px in the secondary text colour. No maker artwork
// ships, so the symbol is what users see.
//
//     auto* logo = new ModelVendorLogo(model.vendor, header);
//
// GUI thread only.
#include "speech/models/ModelDescriptor.h"

#include <QPixmap>
#include <QWidget>

namespace mivato {
class ModelVendorLogo : public QWidget {
    Q_OBJECT
public:
    static constexpr int side = 28;
    static constexpr int symbolSize = 15;

    explicit ModelVendorLogo(const ModelVendor& vendor, QWidget* parent = nullptr);

    bool showsImage() const { return !image_.isNull(); }
    const QString& symbol() const { return symbol_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap image_;
    QString symbol_;
};
} // namespace mivato
