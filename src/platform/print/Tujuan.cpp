// The print targets: QPrinter-based (default printer, PDF, preview), the raw receipt printer and the
// recorder, and the choice of target every document takes.
#include "platform/print/Tujuan.h"

#include "platform/convert/Konversi.h"
#include "platform/settings/PengaturanPengguna.h"
#include "platform/system/Sistem.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>

#include <cmath>
#include <limits>

namespace wp::print {

// what() carries the reason as UTF-8 bytes for code that knows only std::exception, while alasan_
// keeps the QString, so the message can be shown without converting it back.
GagalCetak::GagalCetak(const QString& alasan) : std::runtime_error(alasan.toStdString()), alasan_(alasan) {}

namespace {

// ---- QPrinter devices ------------------------------------------------------------------------------

// A PDF page: A4 with the quarter-inch margins of a common printer, at the PDF engine's 1200 dpi.
std::unique_ptr<QPrinter> printerPdf()
{
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setPageSize(QPageSize(QPageSize::A4));
    p->setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
    return p;
}

// Asks the system on each call instead of remembering the answer, so a printer added or removed
// while the program runs is noticed by the next document.
bool adaPrinterBawaan()
{
    return !QPrinterInfo::defaultPrinter().isNull();
}

// The default printer; without one, a PDF page stands in so that a layout can still be measured.
std::unique_ptr<QPrinter> printerBawaan()
{
    if (!adaPrinterBawaan())
        return printerPdf();
    return std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
}

// Applies just the parts the document sets. An unset size or orientation leaves the printer as it
// is, which means its own default or whatever an earlier call on the same QPrinter chose.
void aturKertas(QPrinter& p, const Kertas& k)
{
    if (k.ukuran.isValid())
        p.setPageSize(k.ukuran);
    if (k.orientasiDiatur)
        p.setPageOrientation(k.orientasi);
}

// The average character width as the fonts the layouts were drawn for define it: the lower-case
// letters and the blank weighted by their frequency in text. The substitutes' own tables average
// over all their glyphs instead (Liberation Sans: 0.57 em against Arial's 0.44 em), which would
// widen every column by a third; with this weighting a metric-compatible substitute gives the
// original's columns exactly.
double rataRataHuruf(const QFontMetricsF& fm)
{
    // The weights for a to z add up to 834 and the blank's 166 brings them to 1000, hence the
    // division at the end. Changing one weight means keeping that total. In a fixed-pitch font the
    // result is simply the character width.
    static const int bobot[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20,
                                  56, 56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2};
    double jumlah = 166 * fm.horizontalAdvance(QLatin1Char(' '));
    for (int i = 0; i < 26; ++i)
        jumlah += bobot[i] * fm.horizontalAdvance(QLatin1Char(char('a' + i)));
    return jumlah / 1000;
}

// Measures on a QPrinter that it owns but does not print on. Font metrics come back in device
// pixels and leave in twips, so a layout made here can be drawn at another resolution by gambarKe.
class PengukurQt : public Pengukur {
public:
    explicit PengukurQt(std::unique_ptr<QPrinter> p) : printer_(std::move(p)) {}

    QSizeF halaman(const Kertas& kertas) override
    {
        aturKertas(*printer_, kertas);
        // paintRect excludes the margins. Its size is the drawing area only, with item coordinates
        // counted from its top left corner, which is where gambarKe draws them.
        return printer_->pageLayout().paintRect(QPageLayout::Point).size() * kTwipsPerPoin;
    }
    double lebarTeks(const Huruf& h, const QString& teks) override
    {
        return metrik(h).horizontalAdvance(teks) * skala();
    }
    double tinggiTeks(const Huruf& h) override { return metrik(h).lineSpacing() * skala(); }
    double lebarKolom(const Huruf& h) override
    {
        // The average takes 27 width measurements, so it is made once per font. The cache holds
        // device pixels and skala() is applied on the way out.
        const QString kunci = h.qfont().key();
        auto it = kolom_.constFind(kunci);
        if (it == kolom_.constEnd())
            it = kolom_.insert(kunci, rataRataHuruf(metrik(h)));
        return *it * skala();
    }

private:
    // Twips per device pixel: at 1200 dpi this is 1440 / 1200 = 1.2, so a text 500 pixels wide
    // measures 600 twips.
    double skala() const { return kTwipsPerInci / printer_->resolution(); }
    QFontMetricsF metrik(const Huruf& h) const { return QFontMetricsF(h.qfont(), printer_.get()); }

    std::unique_ptr<QPrinter> printer_;
    QHash<QString, double> kolom_;  // by font key, in device pixels
};

// ---- the raw receipt printer ----------------------------------------------------------------------

// One character cell of a receipt printer's text mode (12 characters an inch, 6 lines an inch).
constexpr double kSelLebar = 120;
constexpr double kSelTinggi = 240;

// Measures for text mode, where the printer's built-in font decides the size: the layout's font is
// ignored and the width of a text is its character count. bytesTeks divides by the same cell size
// to get back to rows and columns, so both must use the same constants.
class PengukurSel : public Pengukur {
public:
    explicit PengukurSel(int kolom) : kolom_(std::max(kolom, 1)) {}
    QSizeF halaman(const Kertas&) override
    {
        // A roll of 48 columns is 48 * 120 = 5760 twips wide. The infinite height means that no
        // text position ever reaches the bottom of the page.
        return QSizeF(kolom_ * kSelLebar, std::numeric_limits<double>::infinity());
    }
    double lebarTeks(const Huruf&, const QString& teks) override { return teks.size() * kSelLebar; }
    double tinggiTeks(const Huruf&) override { return kSelTinggi; }
    double lebarKolom(const Huruf&) override { return kSelLebar; }

private:
    int kolom_;
};

// A thermal head's 8 dots a millimetre.
constexpr double kTitikPerInci = 203.2;
constexpr int kBarisPerPita = 256;  // rows per raster band: within every common printer's buffer

// The roll in image mode: the layout's fonts measured at the head's resolution, as wide as the roll's
// printable width, endless downwards.
class PengukurRol : public Pengukur {
public:
    // The 1 x 1 image is never drawn on. It exists to give QFontMetricsF a device with the head's
    // resolution. A width below 8 dots is raised to 8, one raster byte, as rasterPotongan does for
    // its image.
    explicit PengukurRol(int lebarTitik)
        : lebarTitik_(std::max(lebarTitik, 8)), alat_(1, 1, QImage::Format_Mono)
    {
        // 203.2 dots an inch over 0.0254 m gives 8000 dots a metre. rasterPotongan sets the same
        // value on the image it draws into; if the two differed, text would be drawn at another
        // size than it was measured.
        const int dpm = int(std::lround(kTitikPerInci / 0.0254));
        alat_.setDotsPerMeterX(dpm);
        alat_.setDotsPerMeterY(dpm);
    }
    QSizeF halaman(const Kertas&) override
    {
        // 576 dots come to 576 * 1440 / 203.2, about 4082 twips.
        return QSizeF(lebarTitik_ * kTwipsPerInci / kTitikPerInci, std::numeric_limits<double>::infinity());
    }
    double lebarTeks(const Huruf& h, const QString& teks) override
    {
        return metrik(h).horizontalAdvance(teks) * skala();
    }
    double tinggiTeks(const Huruf& h) override { return metrik(h).lineSpacing() * skala(); }
    double lebarKolom(const Huruf& h) override { return rataRataHuruf(metrik(h)) * skala(); }

private:
    static double skala() { return kTwipsPerInci / kTitikPerInci; }
    QFontMetricsF metrik(const Huruf& h) const { return QFontMetricsF(h.qfont(), &alat_); }
    int lebarTitik_;
    QImage alat_;
};

// Decides between writing to a device and handing the bytes to lp. A leading slash or backslash
// marks a path, and a port name counts only when petaPort maps it to something. Everything else is
// taken as the name of a print queue.
bool perangkatLangsung(const QString& t)
{
    return t.startsWith(QLatin1Char('/')) || t.startsWith(QLatin1Char('\\')) ||
           (sys::portSah(t) && !sys::petaPort(t).isEmpty());
}

// Every failure handled here leaves as GagalCetak, so callers of cetak need to catch one type
// only.
void kirimKePerangkat(const QString& perangkat, const QByteArray& bytes)
{
    const QString path = sys::petaPort(perangkat);
    const QFileInfo info(path);
    if (!info.exists())
        throw GagalCetak(QStringLiteral("printer struk tidak ditemukan di ") + path);
    if (info.isFile()) {
        // A file standing in for the device (a spool file): appended to, never created or truncated.
        QFile f(path);
        // ExistingOnly makes the open fail if the file vanished after the exists() check, instead
        // of creating it. write() may only fill QFile's buffer, so flush() is needed to bring out
        // an error such as a full disk while it can still be reported.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly) ||
            f.write(bytes) != bytes.size() || !f.flush())
            throw GagalCetak(QStringLiteral("printer struk tidak bisa ditulis di ") + path);
        return;
    }
    try {
        sys::kirimKePort(path, bytes, 5000);
    } catch (const sys::GalatPort& e) {
        // Translates the port layer's exception into the one that Tujuan::cetak promises.
        throw GagalCetak(QString::fromStdString(e.what()));
    }
}

// Pipes the bytes into lp's standard input and waits for it to end. This blocks the caller, for up
// to about 36 seconds if all three waits run out. Success means that lp accepted the job, not that
// paper came out.
void kirimKeAntrian(const QString& antrian, const QByteArray& bytes)
{
    const QString lp = sys::cariDiPath({QStringLiteral("lp")});
    if (lp.isEmpty())
        throw GagalCetak(QStringLiteral("program lp tidak ditemukan untuk antrian ") + antrian);
    QProcess proses;
    // The arguments go as a list, without a shell, so a queue name with blanks stays one argument.
    // The raw option keeps the print system from converting the printer commands as if they were a
    // document.
    proses.start(lp, {QStringLiteral("-d"), antrian, QStringLiteral("-o"), QStringLiteral("raw")});
    if (!proses.waitForStarted(5000))
        throw GagalCetak(QStringLiteral("program lp tidak bisa dijalankan"));
    proses.write(bytes);
    // lp reads its input until the end. Without closing the channel it would go on waiting for
    // more and the call would run into the timeout below. Data still buffered is written first,
    // while waitForFinished runs.
    proses.closeWriteChannel();
    if (!proses.waitForFinished(30000)) {
        proses.kill();
        // Gives the killed process a moment to end, so that the QProcess is not destroyed while it
        // is still running.
        proses.waitForFinished(1000);
        throw GagalCetak(QStringLiteral("antrian ") + antrian + QStringLiteral(" tidak menjawab"));
    }
    if (proses.exitStatus() != QProcess::NormalExit || proses.exitCode() != 0) {
        // lp explains a refusal on its error output. simplified() folds its line breaks into
        // blanks, so the reason fits in the brackets of a one-line message.
        const QString pesan = QString::fromLocal8Bit(proses.readAllStandardError()).simplified();
        throw GagalCetak(QStringLiteral("antrian ") + antrian + QStringLiteral(" menolak dokumen") +
                         (pesan.isEmpty() ? QString() : QStringLiteral(" (") + pesan + QLatin1Char(')')));
    }
}

// Keeps one AturanRol for both measuring and printing. A document has to be turned into bytes
// under the same rules it was measured with, or its columns and line breaks no longer fit.
class TujuanMentah : public Tujuan {
public:
    TujuanMentah(QString perangkat, const AturanRol& rol) : perangkat_(std::move(perangkat)), rol_(rol) {}
    std::unique_ptr<Pengukur> pengukur() override { return pengukurMentah(rol_); }
    void cetak(const Dokumen& dokumen) override
    {
        // The whole document is converted before the device or queue is touched. A document that
        // yields no bytes opens nothing and starts no lp.
        const QByteArray bytes = bytesMentah(dokumen, rol_);
        if (bytes.isEmpty())
            return;
        if (perangkatLangsung(perangkat_))
            kirimKePerangkat(perangkat_, bytes);
        else
            kirimKeAntrian(perangkat_, bytes);
    }

private:
    QString perangkat_;
    AturanRol rol_;
};

// ---- QPrinter targets -----------------------------------------------------------------------------

class TujuanPrinter : public Tujuan {
public:
    std::unique_ptr<Pengukur> pengukur() override { return std::make_unique<PengukurQt>(printerBawaan()); }
    void cetak(const Dokumen& dokumen) override
    {
        // printerBawaan() falls back to a PDF page for measuring, so a layout can get this far
        // without any printer. Printing needs a real one, and the check keeps that fallback out of
        // here.
        if (!adaPrinterBawaan())
            throw GagalCetak(QStringLiteral("tidak ada printer yang terpasang"));
        QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        // The resolution has to be set before gambarKe starts painting. Item positions are in
        // twips and gambarKe reads the resolution for each page, so a different value changes the
        // fineness of the print but not its layout.
        if (dokumen.kualitas > 0)
            printer.setResolution(dokumen.kualitas);
        gambarKe(dokumen, printer);
    }
};

class TujuanPdf : public Tujuan {
public:
    explicit TujuanPdf(QString path) : path_(std::move(path)) {}
    std::unique_ptr<Pengukur> pengukur() override { return std::make_unique<PengukurQt>(printerPdf()); }
    void cetak(const Dokumen& dokumen) override { simpanPdf(dokumen, path_); }

private:
    QString path_;
};

class TujuanPratinjau : public Tujuan {
public:
    explicit TujuanPratinjau(QWidget* induk) : induk_(induk) {}
    std::unique_ptr<Pengukur> pengukur() override { return std::make_unique<PengukurQt>(printerBawaan()); }
    void cetak(const Dokumen& dokumen) override
    {
        // The dialog does not own a printer passed to it. Ownership leaves the unique_ptr here and
        // ends in the destroyed handler below, because cetak returns while the dialog is still
        // open.
        QPrinter* printer = printerBawaan().release();
        auto* dialog = new QPrintPreviewDialog(printer, induk_);
        dialog->setObjectName(QStringLiteral("PratinjauCetak"));
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowTitle(dokumen.judul.isEmpty() ? QStringLiteral("Pratinjau Cetak") : dokumen.judul);
        // The document is captured by value: the dialog asks for a repaint whenever its view or
        // page setup changes, long after the caller's document may be gone. The exception is
        // caught inside the handler because it must not travel through Qt's signal delivery.
        QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog, [dokumen](QPrinter* p) {
            try {
                gambarKe(dokumen, *p);
            } catch (const GagalCetak&) {
                // The preview then shows no page; the dialog itself says nothing more.
            }
        });
        // destroyed is emitted by the QObject base destructor, after the dialog's own destructor
        // has run, so the printer outlives everything in the dialog that refers to it.
        QObject::connect(dialog, &QObject::destroyed, [printer] { delete printer; });
        dialog->show();
    }

private:
    QWidget* induk_;
};

// The target that overrides the program's choice, or null when there is none. It is returned by
// reference so that aturTujuan can replace it, and is created on first use, independent of the
// order in which other static objects are set up.
std::shared_ptr<Tujuan>& tujuanTetap()
{
    static std::shared_ptr<Tujuan> t;
    return t;
}

}  // namespace

// ---- rendering ------------------------------------------------------------------------------------

namespace {

// One item on a device of s dots a twip, the page's top yAwal twips above the device's top.
void gambarItem(QPainter& painter, const Item& it, double s, double yAwal, QPaintDevice* alat)
{
    const double y = (it.y - yAwal) * s;
    switch (it.jenis) {
    case JenisItem::Teks: {
        const QFont f = it.huruf.qfont();
        painter.setFont(f);
        painter.setPen(it.huruf.warna);
        const QFontMetricsF fm(f, alat);
        // drawText takes the baseline, while an item's y is the top of its line. Adding the
        // ascent, measured on the same device, moves from one to the other.
        painter.drawText(QPointF(it.x * s, y + fm.ascent()), it.teks);
        break;
    }
    case JenisItem::Gambar:
        painter.drawImage(QRectF(it.x * s, y, it.lebar * s, it.tinggi * s), it.gambar);
        break;
    case JenisItem::Garis: {
        QPen pena(it.huruf.warna);
        // 15 twips are 1/96 inch: 12.5 dots at 1200 dpi and about 2 at 203.2 dpi. The lower limit
        // of one dot keeps lines visible on coarse devices.
        pena.setWidthF(std::max(1.0, 15 * s));
        painter.setPen(pena);
        const QRectF r(it.x * s, y, it.lebar * s, it.tinggi * s);
        // A plain line keeps its direction, so a negative width or height draws it leftwards or
        // upwards. Boxes are normalized because their corners may be given in either order.
        if (!it.kotak)
            painter.drawLine(r.topLeft(), r.bottomRight());
        else if (it.isi)
            painter.fillRect(r.normalized(), it.huruf.warna);
        else
            painter.drawRect(r.normalized());
        break;
    }
    case JenisItem::Mentah:
        break;  // a page printer has no use for receipt-printer commands
    }
}

// The lowest edge an item reaches, in twips.
double bawahItem(const Item& it)
{
    switch (it.jenis) {
    case JenisItem::Teks:
    case JenisItem::Gambar:
        return it.y + std::max(it.tinggi, 0.0);
    case JenisItem::Garis:
        // A line may run upwards, so the lower of its two ends counts. The extra 15 twips leave
        // room for the pen width used in gambarItem; without them a horizontal line at the end of
        // a band run would have no height.
        return std::max(it.y, it.y + it.tinggi) + 15;
    case JenisItem::Mentah:
        break;
    }
    return it.y;
}

// A run of drawn items from yAwal down to yAkhir as raster bands of the roll's width: grey below the
// middle prints black.
QByteArray rasterPotongan(const QList<const Item*>& item, double yAwal, double yAkhir, int lebarTitik)
{
    const double s = kTitikPerInci / kTwipsPerInci;
    // Rounded up, so that a last, partly covered row of dots still gets a row in the image.
    const int tinggi = int(std::ceil((yAkhir - yAwal) * s));
    if (item.isEmpty() || tinggi <= 0)
        return {};
    // A raster row consists of whole bytes: 576 dots take 72 bytes, and 100 dots take 13 bytes, or
    // 104 dots. The image is made that wide so that the packing loop below never reads past a row;
    // the extra dots stay white because of the clip.
    const int lebarByte = (std::max(lebarTitik, 8) + 7) / 8;
    QImage gambar(lebarByte * 8, tinggi, QImage::Format_RGB32);
    const int dpm = int(std::lround(kTitikPerInci / 0.0254));
    gambar.setDotsPerMeterX(dpm);
    gambar.setDotsPerMeterY(dpm);
    gambar.fill(Qt::white);
    {
        QPainter p(&gambar);
        // The roll's edge: what lies beyond the printable width is not printed.
        p.setClipRect(0, 0, lebarTitik, tinggi);
        for (const Item* it : item)
            gambarItem(p, *it, s, yAwal, &gambar);
    }
    QByteArray keluar;
    // Each band is a complete raster command with its own header. An image 600 rows high goes out
    // as bands of 256, 256 and 88 rows.
    for (int awal = 0; awal < tinggi; awal += kBarisPerPita) {
        const int baris = std::min(kBarisPerPita, tinggi - awal);
        keluar += kepalaRaster(lebarByte, baris);
        for (int y = awal; y < awal + baris; ++y) {
            const auto* px = reinterpret_cast<const QRgb*>(gambar.constScanLine(y));
            for (int b = 0; b < lebarByte; ++b) {
                unsigned char byte = 0;
                for (int bit = 0; bit < 8; ++bit)
                    if (qGray(px[b * 8 + bit]) < 128)
                        byte |= 0x80 >> bit;
                keluar += char(byte);
            }
        }
    }
    return keluar;
}

// Collects drawn items until a raw command or the page's end, then renders them as one run. yAkhir
// is the lowest edge seen so far and becomes the top of the next run, so blank space between items
// is kept, while space below the last item is not fed. The list holds pointers into dokumen, which
// stays unchanged throughout.
QByteArray bytesGambar(const Dokumen& dokumen, int lebarTitik)
{
    QByteArray keluar;
    for (const Halaman& h : dokumen.halaman) {
        QList<const Item*> potongan;
        double yAwal = 0, yAkhir = 0;
        auto kirim = [&] {
            keluar += rasterPotongan(potongan, yAwal, yAkhir, lebarTitik);
            potongan.clear();
            yAwal = yAkhir;
        };
        for (const Item& it : h.item) {
            if (it.jenis == JenisItem::Mentah) {
                kirim();  // what the layout drew above the command prints before it
                keluar += it.mentah;
                continue;
            }
            potongan.append(&it);
            yAkhir = std::max(yAkhir, bawahItem(it));
        }
        kirim();
    }
    return keluar;
}

// Turns twips back into rows and columns of a stream that can only move right and down. baris and
// kolom track the print position across pages, because the roll does not restart at a page break.
// Items are taken in document order, without sorting.
QByteArray bytesTeks(const Dokumen& dokumen, int lebarKolom)
{
    const qint64 batas = std::max(lebarKolom, 1);
    QByteArray keluar;
    qint64 baris = 0;  // the roll's line the printer is on
    qint64 kolom = 0;  // characters already on that line
    qint64 awal = 0;   // the roll's line of the page's first line
    for (const Halaman& h : dokumen.halaman) {
        awal = kolom > 0 ? baris + 1 : baris;
        for (const Item& it : h.item) {
            if (it.jenis == JenisItem::Mentah) {
                // ESC/POS carries out a cut (and most commands) only at the start of a line: the
                // pending text is printed first.
                if (kolom > 0) {
                    keluar += '\n';
                    // The line feed is counted as well, so text placed on the following row needs
                    // no further one.
                    ++baris;
                    kolom = 0;
                }
                keluar += it.mentah;
                continue;
            }
            if (it.jenis != JenisItem::Teks)
                continue;
            // With awal 0, an item at y = 960 belongs to row 960 / 240 = 4; if the printer is on
            // row 2, two line feeds go out. A row at or above the current one cannot be reached
            // any more, so its text continues on the current line.
            const qint64 tujuan = awal + std::llround(it.y / kSelTinggi);
            if (tujuan > baris) {
                keluar += QByteArray(tujuan - baris, '\n');
                baris = tujuan;
                kolom = 0;
            }
            // A line stops at the roll's edge instead of wrapping onto the next one.
            const qint64 mulai = std::llround(it.x / kSelLebar);
            if (mulai >= batas)
                continue;
            if (mulai > kolom) {
                keluar += QByteArray(mulai - kolom, ' ');
                kolom = mulai;
            }
            // kolom never exceeds batas, so the count is never negative. With 48 columns, a text
            // of 10 characters at x = 5400 starts in column 45 and keeps its first 3.
            const QString teks = it.teks.left(batas - kolom);
            keluar += teks.toLatin1();
            kolom += teks.size();
        }
    }
    // Ends the last line, since a receipt printer holds text in its line buffer until a line feed
    // arrives.
    if (kolom > 0)
        keluar += '\n';
    return keluar;
}

}  // namespace

void gambarKe(const Dokumen& dokumen, QPrinter& printer)
{
    if (!dokumen.judul.isEmpty())
        printer.setDocName(dokumen.judul);
    QPainter painter;
    for (qsizetype i = 0; i < dokumen.halaman.size(); ++i) {
        const Halaman& h = dokumen.halaman[i];
        // The paper must be set before begin() for the first page and before newPage() for the
        // others, because those calls start the page with the layout valid at that moment.
        aturKertas(printer, h.kertas);
        if (i == 0) {
            if (!painter.begin(&printer))
                throw GagalCetak(printer.outputFormat() == QPrinter::PdfFormat
                                     ? QStringLiteral("file ") + printer.outputFileName() +
                                           QStringLiteral(" tidak bisa ditulis")
                                     : QStringLiteral("printer ") + printer.printerName() +
                                           QStringLiteral(" tidak bisa dibuka"));
        } else if (!printer.newPage()) {
            throw GagalCetak(QStringLiteral("halaman baru tidak bisa dimulai"));
        }
        const double s = printer.resolution() / kTwipsPerInci;
        for (const Item& it : h.item)
            gambarItem(painter, it, s, 0, &printer);
    }
    // A document without pages never starts the painter, so it passes through here without an
    // error. Otherwise end() finishes the job, and its result is the last chance to learn that the
    // output failed.
    if (painter.isActive() && !painter.end())
        throw GagalCetak(QStringLiteral("dokumen tidak sampai ke printer"));
}

// A path that cannot be written shows up when gambarKe starts painting, and arrives at the caller
// as GagalCetak with the file's name.
void simpanPdf(const Dokumen& dokumen, const QString& path)
{
    std::unique_ptr<QPrinter> printer = printerPdf();
    printer->setOutputFileName(path);
    gambarKe(dokumen, *printer);
}

QByteArray kepalaRaster(int lebarByte, int baris)
{
    // The length is given because the command's last byte is zero; without it the constructor
    // would stop there and drop it. For 72 bytes and 256 rows, the four bytes that follow are 48
    // 00 00 01 in hex.
    QByteArray k("\x1d" "v" "0" "\x00", 4);
    k += char(lebarByte & 0xff);
    k += char((lebarByte >> 8) & 0xff);
    k += char(baris & 0xff);
    k += char((baris >> 8) & 0xff);
    return k;
}

std::unique_ptr<Pengukur> pengukurMentah(const AturanRol& rol)
{
    if (rol.teks)
        return std::make_unique<PengukurSel>(rol.kolom);
    return std::make_unique<PengukurRol>(rol.lebarTitik);
}

// Must follow the same switch as pengukurMentah: cells go with bytesTeks, dots with bytesGambar.
QByteArray bytesMentah(const Dokumen& dokumen, const AturanRol& rol)
{
    return rol.teks ? bytesTeks(dokumen, rol.kolom) : bytesGambar(dokumen, rol.lebarTitik);
}

// ---- the recorder ---------------------------------------------------------------------------------

std::unique_ptr<Pengukur> TujuanRekam::pengukur()
{
    // Measuring on the PDF page instead of the default printer keeps recorded layouts independent
    // of which printers a machine has.
    return std::make_unique<PengukurQt>(printerPdf());
}

void TujuanRekam::cetak(const Dokumen& d)
{
    dicoba.append(d);
    if (!gagal.isEmpty())
        throw GagalCetak(gagal);
    dokumen.append(d);
}

// ---- choice of target -----------------------------------------------------------------------------

std::shared_ptr<Tujuan> tujuanPrinter()
{
    return std::make_shared<TujuanPrinter>();
}

std::shared_ptr<Tujuan> tujuanPdf(const QString& path)
{
    return std::make_shared<TujuanPdf>(path);
}

std::shared_ptr<Tujuan> tujuanPratinjau(QWidget* induk)
{
    return std::make_shared<TujuanPratinjau>(induk);
}

// Blanks around the name are removed because perangkatLangsung looks at its first character: a
// path with a leading blank would be taken for a queue.
std::shared_ptr<Tujuan> tujuanMentah(const QString& perangkat, const AturanRol& rol)
{
    return std::make_shared<TujuanMentah>(perangkat.trimmed(), rol);
}

// Reads the settings anew on each call. Only "teks", in any letter case, selects text mode; every
// other value means image mode. Each width is checked on its own, so a bad one leaves the other in
// force.
AturanRol aturanRolStruk()
{
    const QString app = QStringLiteral("Struk"), bagian = QStringLiteral("Printer");
    AturanRol rol;
    rol.teks = settings::GetSetting(app, bagian, QStringLiteral("Mode"), QStringLiteral("gambar"))
                   .trimmed()
                   .compare(QLatin1String("teks"), Qt::CaseInsensitive) == 0;
    // A width that is no sensible number keeps the 80 mm roll's.
    const int titik = int(convert::Val(settings::GetSetting(app, bagian, QStringLiteral("LebarTitik"))));
    if (titik >= 8 && titik <= 4096)
        rol.lebarTitik = titik;
    const int kolom = int(convert::Val(settings::GetSetting(app, bagian, QStringLiteral("Kolom"))));
    if (kolom >= 1 && kolom <= 1000)
        rol.kolom = kolom;
    return rol;
}

QString perangkatStruk()
{
    return settings::GetSetting(QStringLiteral("Struk"), QStringLiteral("Printer"), QStringLiteral("Perangkat"))
        .trimmed();
}

std::shared_ptr<Tujuan> tujuanUntuk(Untuk untuk)
{
    // The override is checked before the setting, so it also catches receipts. The caller gets its
    // own shared_ptr, which keeps the target alive even if aturTujuan replaces it before the
    // document is printed.
    if (tujuanTetap())
        return tujuanTetap();
    if (untuk == Untuk::Struk) {
        const QString perangkat = perangkatStruk();
        if (!perangkat.isEmpty())
            return tujuanMentah(perangkat);
    }
    return tujuanPrinter();
}

void aturTujuan(std::shared_ptr<Tujuan> t)
{
    tujuanTetap() = std::move(t);
}

// The caller and the override share the same recorder, so documents printed later appear in the
// returned object. It stays in force until aturTujuan is called again.
std::shared_ptr<TujuanRekam> aturTujuanUji()
{
    auto rekam = std::make_shared<TujuanRekam>();
    aturTujuan(rekam);
    return rekam;
}

}  // namespace wp::print
