/*
 * Tests how PanelUploadPlan maps files from the local transfer folder to panel paths, which remote
 * files it lists as left over from earlier transfers, and how it fills an FTP upload request.
 * remotePathFor only looks at the file name, and fill builds on it when it queues each item.
 */
#include "device/panelfiles/PanelUploadPlan.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

TEST(PanelUploadPlan, CustomPanelPicturesGoToTheirFolder)
{
    // Each case pairs a local path with the remote path it must get. A name with "_conf" outside
    // its extension, in exact case, goes under /Domvirel/Paneles; any other name goes straight
    // under /Domvirel.
    const struct {
        const char* local;
        const char* remote;
    } cases[] = {
        {"/home/u/proj/Transfer/Instal.dat", "/Domvirel/Instal.dat"},
        {"/home/u/proj/Transfer/salon_conf.png", "/Domvirel/Paneles/salon_conf.png"},
        {"Transfer/script_03.data", "/Domvirel/script_03.data"},
        {"/p/Transfer/Conf.dat", "/Domvirel/Conf.dat"},       // no "_conf"
        {"/p/Transfer/x_CONF.png", "/Domvirel/x_CONF.png"},   // exact case only
        {"/p/Transfer/a_conf.b.png", "/Domvirel/Paneles/a_conf.b.png"},
        {"/p/Transfer/Plano1._conf", "/Domvirel/Plano1._conf"},  // only in the extension
        {"/p/Transfer/a\\b_conf.png", "/Domvirel/Paneles/a\\b_conf.png"},  // left for the check to refuse
    };
    for (const auto& c : cases)
        EXPECT_EQ(PanelUploadPlan::remotePathFor(QString::fromUtf8(c.local)), QString::fromUtf8(c.remote)) << c.local;
}

TEST(PanelUploadPlan, StaleFilesOfEarlierTransfers)
{
    const QStringList panel = PanelUploadPlan::staleFiles(false);
    // 501 = Gates.dat plus five names for each index 0 to 99. Room pictures are numbered one above
    // their plan.
    ASSERT_EQ(panel.size(), 501);
    EXPECT_EQ(panel.mid(0, 7), (QStringList{"/Domvirel/Gates.dat", "/Domvirel/Plano0.jpg", "/Domvirel/imgroom1.jpg",
                                            "/Domvirel/script_00.data", "/Domvirel/Plano0S.jpg",
                                            "/Domvirel/SalPan0.jpg", "/Domvirel/Plano1.jpg"}));
    EXPECT_EQ(panel.mid(496), (QStringList{"/Domvirel/Plano99.jpg", "/Domvirel/imgroom100.jpg",
                                           "/Domvirel/script_99.data", "/Domvirel/Plano99S.jpg",
                                           "/Domvirel/SalPan99.jpg"}));

    const QStringList lumiq = PanelUploadPlan::staleFiles(true);
    // A Lumiq panel's leftover list holds only the 100 script files.
    ASSERT_EQ(lumiq.size(), 100);
    EXPECT_EQ(lumiq.front(), "/Domvirel/script_00.data");
    EXPECT_EQ(lumiq.back(), "/Domvirel/script_99.data");
}

TEST(PanelUploadPlan, PicturesFolderIsCreatedOnlyWhenAPictureIsQueued)
{
    FtpUploadRequest request;
    PanelUploadPlan::fill(request, {"/t/Instal.dat", "/t/Gates.dat"}, true);
    EXPECT_TRUE(request.folders.isEmpty());
    ASSERT_EQ(request.items.size(), 2);
    EXPECT_EQ(request.items[1].localPath, "/t/Gates.dat");
    EXPECT_EQ(request.items[1].remotePath, "/Domvirel/Gates.dat");

    // The same request is filled again: its items are replaced, three rather than five, and the
    // false flag gives the full 501-name leftover list.
    PanelUploadPlan::fill(request, {"/t/a_conf.png", "/t/Instal.dat", "/t/b_conf.png"}, false);
    EXPECT_EQ(request.folders, QStringList{"/Domvirel/Paneles"});
    EXPECT_EQ(request.items.size(), 3);
    EXPECT_EQ(request.staleFiles.size(), 501);
}
