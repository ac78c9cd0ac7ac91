#include "speech/models/ModelStorage.h"
#include "base/FileSystemError.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace mivato;

TEST(ModelStorage, TotalSizeCountsEveryInstalledFile)
{
    test::TempHome home;
    const ModelStorage storage(home.path() + "/Models.noindex");
    EXPECT_EQ(storage.totalSize(), 0); // before the first download

    test::writeFile(storage.modelFolder("a") + "/model.onnx", QByteArray(100000, 'x'));
    test::writeFile(storage.modelFolder("b") + "/sub/tokens.txt", QByteArray(10, 'y'));
    EXPECT_GE(storage.totalSize(), 100000 + 10);
}

TEST(ModelStorage, AnItemWhoseSizeCannotBeReadFailsTheTotal)
{
    // A name whose full path is longer than the system accepts: the folder
    // lists it, but its size cannot be read (as root too, unlike a
    // permission). Leaving it out would understate what the models take.
    test::TempHome home;
    const ModelStorage storage(home.path() + "/Models.noindex");
    QString deep = storage.modelFolder("m");
    while (deep.size() < 3900)
        deep += u'/' + QString(200, u'd');
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(deep));
    QFile item(QString(250, u'f'));
    const bool made = item.open(QIODevice::WriteOnly);
    item.close();
    QDir::setCurrent(previous);
    ASSERT_TRUE(made);

    EXPECT_THROW(storage.totalSize(), FileSystemError);

    // The temporary home's clean-up cannot reach the item by its full path.
    QDir::setCurrent(deep);
    QFile::remove(item.fileName());
    QDir::setCurrent(previous);
}
