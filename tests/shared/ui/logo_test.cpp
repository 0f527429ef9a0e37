#include "shared/ui/Logo.h"

#include "shared/ui/Forms.h"

#include "shared/core/LogoFile.h"

#include "support/EncodedImage.h"
#include "support/FilledPipe.h"
#include "support/LinkOwners.h"
#include "support/ScriptedFilePicker.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedModalRunner.h"
#include "support/ShownAs.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kWriteFailed = QStringLiteral(
    "Attenzione: il sistema non permette di salvare il logo della Ditta.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

// A picture easy to tell apart: red on the left, green on the right.
QImage Sample(const QSize &size = {120, 80})
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::green);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width() / 2; ++x)
            picture.setPixelColor(x, y, Qt::red);
    }
    return picture;
}

bool SamePixels(const QImage &a, const QImage &b)
{
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

class Logo : public ::testing::Test {
protected:
    // Opens the logo window as an editor does, lets `step` use it, and
    // closes it if it is still open.
    void openLogo(const std::function<void(TfrmLogo &)> &step)
    {
        modal.then([&](QWidget &window) { step(ShownAs<TfrmLogo>(window)); });
        QWidget opener;
        Forms::showFresh<TfrmLogo>(&opener);
    }

    // Logo.bmp as stored: its format as read from its bytes, and its picture.
    QByteArray storedFormat() const { return QImageReader(folder.file("Logo.bmp")).format(); }
    QImage stored() const { return QImage(folder.file("Logo.bmp"), "BMP"); }

    TempProgramFolder folder;
    ScriptedModalRunner modal;
    ScriptedFilePicker picker;
    ScriptedMessages messages;
};

}  // namespace

TEST(LogoPictures, TheBuiltInPictureIsABlueEuroOnWhiteAtTheAdvisedSize)
{
    const QImage picture = TfrmLogo::defaultPicture();
    EXPECT_EQ(picture.size(), QSize(297, 184));
    EXPECT_EQ(picture.pixelColor(2, 2), QColor(Qt::white));
    const QColor stroke = picture.pixelColor(92, 92);  // the left of the euro's curve
    EXPECT_GT(stroke.blue(), stroke.red() + 80);
    EXPECT_EQ(TfrmLogo::blankPicture().size(), QSize(2, 2));
}

// First use, with no Logo.bmp: the window shows the built-in picture, and
// "Applica e chiudi" stores it as Logo.bmp, in BMP.
TEST_F(Logo, FirstUseShowsAndStoresTheBuiltInPicture)
{
    openLogo([&](TfrmLogo &logo) {
        EXPECT_EQ(logo.windowTitle(), "Impostazione logo Ditta");
        EXPECT_EQ(logo.imgLogo->size(), QSize(297, 184));
        EXPECT_TRUE(SamePixels(logo.picture(), TfrmLogo::defaultPicture()));
        logo.btnApplica->click();
        EXPECT_FALSE(logo.isVisible());
    });
    EXPECT_EQ(storedFormat(), "bmp");
    EXPECT_TRUE(folder.read("Logo.bmp").startsWith("BM"));
    EXPECT_TRUE(SamePixels(stored(), TfrmLogo::defaultPicture()));
    EXPECT_TRUE(messages.shown().isEmpty());
}

// Whatever the chosen picture's format, Logo.bmp is a BMP of it, at its own
// size; JPEG is lossy, so only its colours are compared roughly.
TEST_F(Logo, AChosenPictureIsStoredAsBmp)
{
    const QImage sample = Sample();
    for (const char *format : {"PNG", "JPEG", "BMP"}) {
        const QString name = QStringLiteral("scelto.") + QString::fromLatin1(format).toLower();
        folder.write(name, Encoded(sample, format));
        picker.choose(folder.file(name));
        openLogo([&](TfrmLogo &logo) {
            logo.btnSfoglia->click();
            EXPECT_EQ(logo.picture().size(), sample.size()) << format;
            logo.btnApplica->click();
        });
        EXPECT_EQ(storedFormat(), "bmp") << format;
        const QImage written = stored();
        ASSERT_EQ(written.size(), sample.size()) << format;
        if (QByteArray(format) == "JPEG") {
            EXPECT_GT(written.pixelColor(10, 40).red(), 200);
            EXPECT_GT(written.pixelColor(110, 40).green(), 200);
        } else {
            EXPECT_TRUE(SamePixels(written, sample)) << format;
        }
    }
    ASSERT_EQ(picker.shown().size(), 3);
    EXPECT_EQ(picker.shown()[0].title, "Selezionare il logo della Ditta in formato Jpeg o Bitmap.");
    EXPECT_EQ(picker.shown()[0].filter, "Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)");
}

// The stored logo is shown when the window opens. A Logo.bmp that cannot be
// decoded, one larger than a logo is read up to (even one that starts with
// a bitmap), or anything else at its name, shows the built-in picture: a
// pipe (even with a picture's bytes in it) is neither waited on nor read.
TEST_F(Logo, OpensOnTheStoredLogoOrTheBuiltInPicture)
{
    std::unique_ptr<FilledPipe> pipe;
    const QByteArray sample = Encoded(Sample(), "BMP");
    const struct {
        const char *what;
        std::function<bool()> put;
        bool stored;  // shown, or the built-in picture
    } cases[] = {
        {"a bitmap", [&] { return folder.write("Logo.bmp", sample), true; }, true},
        {"no bitmap", [&] { return folder.write("Logo.bmp", "BM questo non è un bitmap"), true; }, false},
        {"a pipe with a bitmap in it",
         [&] { return (pipe = std::make_unique<FilledPipe>(folder.file("Logo.bmp"), sample))->made(); },
         false},
        {"a folder", [&] { return folder.blockWithFolder("Logo.bmp"), true; }, false},
        {"a bitmap and a hole past the bound",
         [&] {
             folder.write("Logo.bmp", sample);
             return ::truncate(QFile::encodeName(folder.file("Logo.bmp")).constData(), LogoFile::MaxBytes + 1) == 0;
         },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(folder.file("Logo.bmp")).removeRecursively();
        QFile::remove(folder.file("Logo.bmp"));
        ASSERT_TRUE(c.put());
        bool opened = false;
        openLogo([&](TfrmLogo &logo) {
            opened = true;
            EXPECT_TRUE(SamePixels(logo.picture(), c.stored ? Sample() : TfrmLogo::defaultPicture()));
        });
        EXPECT_TRUE(opened);
    }
}

// A chosen file that cannot be decoded gives the built-in picture without a
// word; cancelling the choice changes nothing.
TEST_F(Logo, AnUndecodableChoiceGivesTheBuiltInPictureAndCancelKeepsThePicture)
{
    folder.write("Logo.bmp", Encoded(Sample(), "BMP"));
    folder.write("rotto.jpg", "non è un'immagine");
    picker.cancel();
    picker.choose(folder.file("rotto.jpg"));
    openLogo([&](TfrmLogo &logo) {
        logo.btnSfoglia->click();
        EXPECT_TRUE(SamePixels(logo.picture(), Sample()));
        logo.btnSfoglia->click();
        EXPECT_TRUE(SamePixels(logo.picture(), TfrmLogo::defaultPicture()));
    });
    EXPECT_TRUE(messages.shown().isEmpty());
}

// The cross blanks the logo, which is stored as a 2 x 2 picture; the euro
// brings the built-in picture back.
TEST_F(Logo, TheCrossBlanksTheLogoAndTheEuroBringsTheBuiltInPictureBack)
{
    folder.write("Logo.bmp", Encoded(Sample(), "BMP"));
    openLogo([&](TfrmLogo &logo) {
        logo.btnCancLogo->click();
        logo.btnApplica->click();
    });
    EXPECT_EQ(stored().size(), QSize(2, 2));
    EXPECT_EQ(stored().pixelColor(1, 1), QColor(Qt::white));

    openLogo([&](TfrmLogo &logo) {
        logo.imgEuro->click();
        logo.btnApplica->click();
    });
    EXPECT_TRUE(SamePixels(stored(), TfrmLogo::defaultPicture()));
}

TEST_F(Logo, AnnullaAfterChoosingLeavesLogoBmpUnchanged)
{
    const QByteArray old = Encoded(Sample({4, 4}), "BMP");
    folder.write("Logo.bmp", old);
    folder.write("nuovo.png", Encoded(Sample(), "PNG"));
    picker.choose(folder.file("nuovo.png"));
    openLogo([&](TfrmLogo &logo) {
        logo.btnSfoglia->click();
        logo.btnAnnulla->click();
        EXPECT_FALSE(logo.isVisible());
    });
    EXPECT_EQ(folder.read("Logo.bmp"), old);
}

// When Logo.bmp cannot be written the window says so with a warning, closes
// all the same, and what stood in its place stays as it was.
TEST_F(Logo, AFailedWriteWarnsAndKeepsWhatWasThere)
{
    folder.blockWithFolder("Logo.bmp");
    folder.write("Logo.bmp/vecchio.txt", "resta");
    openLogo([&](TfrmLogo &logo) {
        EXPECT_TRUE(SamePixels(logo.picture(), TfrmLogo::defaultPicture()));
        logo.btnApplica->click();
        EXPECT_FALSE(logo.isVisible());
    });
    EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
    EXPECT_EQ(messages.texts(), QStringList{kWriteFailed});
    EXPECT_EQ(folder.read("Logo.bmp/vecchio.txt"), "resta");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"Logo.bmp"});
}

// Another account's link at Logo.bmp, in a program folder that is sticky and
// open to everyone, leading to a file of this account's elsewhere (or to
// its missing name): the window reads nothing through it, showing the
// built-in picture, and "Applica e chiudi" writes nothing there and warns
// that the logo cannot be saved.
TEST_F(Logo, AnotherAccountsLinkAtLogoBmpIsNeitherReadNorWrittenThrough)
{
    if (!LinkOwners::CanGiveAway())
        GTEST_SKIP() << "only the superuser can give a link to another account";
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 01777), 0);
    for (const bool fileThere : {false, true}) {
        SCOPED_TRACE(fileThere ? "a file there" : "no file there");
        const QTemporaryDir elsewhere;
        const QString mine = elsewhere.filePath("mio.bmp");
        const QByteArray sample = Encoded(Sample(), "BMP");
        if (fileThere) {
            QFile file(mine);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(sample) == sample.size());
        }
        QFile::remove(folder.file("Logo.bmp"));
        ASSERT_TRUE(LinkOwners::MakeLink(folder.file("Logo.bmp"), mine, LinkOwners::Another));
        messages.clear();
        openLogo([&](TfrmLogo &logo) {
            EXPECT_TRUE(SamePixels(logo.picture(), TfrmLogo::defaultPicture()));
            logo.imgEuro->click();
            logo.btnApplica->click();
        });
        EXPECT_EQ(messages.kinds(), QList{MessageKind::Warning});
        EXPECT_EQ(messages.texts(), QStringList{kWriteFailed});
        QFile file(mine);
        EXPECT_EQ(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), fileThere ? sample : QByteArray());
        EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  fileThere ? QStringList{"mio.bmp"} : QStringList{});
        EXPECT_TRUE(QFileInfo(folder.file("Logo.bmp")).isSymLink());
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                  QStringList{"Logo.bmp"});
    }
}
