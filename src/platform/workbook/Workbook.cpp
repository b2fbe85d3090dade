// Cells, sheets, and the choice of reader by the file's content.
#include "platform/workbook/Workbook.h"

#include "platform/convert/Konversi.h"
#include "platform/workbook/FormatTanggal.h"

#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <algorithm>

namespace wp::workbook {

// Holds the cells of Excel files in a compact sorted form, builds it from a reader's calls and
// answers lookups by row and column. bacaWorkbookKe() picks the reader by the first bytes and puts
// PenjagaIsi between it and the receiver. For bacaWorkbook() the receiver is PembangunWorkbook,
// which counts against the limits and adds to the last Lembar. Cells may arrive in any order;
// Lembar::selesai() sorts them, and the binary searches rely on that. Shared texts stay numbers
// until ambil() copies the used ones into each sheet.
Sel Sel::dariTeks(const QString& teks)
{
    Sel s;
    s.jenis_ = Jenis::Teks;
    s.teks_ = teks;
    return s;
}

Sel Sel::dariAngka(double angka)
{
    Sel s;
    s.jenis_ = Jenis::Angka;
    s.angka_ = angka;
    return s;
}

// Takes the date and time as the QDateTime shows them; its time zone is not kept.
Sel Sel::dariTanggal(const QDateTime& waktu)
{
    if (!waktu.isValid())
        return Sel();
    return dariTanggal(waktu.date(), waktu.time());
}

// An invalid date or time gives an empty cell, so a cell of kind Tanggal holds a valid pair.
Sel Sel::dariTanggal(QDate tanggal, QTime jam)
{
    if (!tanggal.isValid() || !jam.isValid())
        return Sel();
    Sel s;
    s.jenis_ = Jenis::Tanggal;
    s.tanggal_ = tanggal;
    s.jam_ = jam;
    return s;
}

// A date at midnight is shown without a time: "2024-03-05", but "2024-03-05 14:30:00" in the
// afternoon. Milliseconds are left out. An empty cell gives an empty string.
QString Sel::teks() const
{
    switch (jenis_) {
    case Jenis::Teks:
        return teks_;
    case Jenis::Angka:
        return convert::teksAngka(angka_);
    case Jenis::Tanggal:
        return jam_ == QTime(0, 0) ? tanggal_.toString(QStringLiteral("yyyy-MM-dd"))
                                   : tanggal_.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') +
                                         jam_.toString(QStringLiteral("HH:mm:ss"));
    case Jenis::Kosong:
        break;
    }
    return QString();
}

// Compares only the field that the kind uses, so the number 5 and the text "5" differ and two
// empty cells are equal. A NaN cell does not equal itself.
bool Sel::operator==(const Sel& o) const
{
    if (jenis_ != o.jenis_)
        return false;
    switch (jenis_) {
    case Jenis::Teks:
        return teks_ == o.teks_;
    case Jenis::Angka:
        return angka_ == o.angka_;
    case Jenis::Tanggal:
        return tanggal_ == o.tanggal_ && jam_ == o.jam_;
    case Jenis::Kosong:
        break;
    }
    return true;
}

namespace {

// Builds the exception without throwing it; the caller writes the throw.
GalatWorkbook lewatBatas(const QString& apa)
{
    return GalatWorkbook(QStringLiteral("File Excel terlalu besar untuk diimport (") + apa + QLatin1Char(')'));
}

// Has to run before a place is narrowed to quint32 and quint16: column 65536 would otherwise wrap
// to column 0.
void periksaLetak(int baris, int kolom)
{
    if (baris < 0 || baris >= kBarisMaks || kolom < 0 || kolom >= kKolomMaks)
        throw GalatWorkbook(QStringLiteral("File Excel rusak atau tidak bisa dibaca (sel di luar lembar)"));
}


}  // namespace

// Appends without searching. A cell at or before the last one only clears urut_, and selesai()
// then puts things right; an equal place counts too, because a repeat has to be merged there.
void Lembar::taruh(const SelPadat& s)
{
    if (!sel_.empty() && (sel_.back().baris > s.baris || (sel_.back().baris == s.baris && sel_.back().kolom >= s.kolom)))
        urut_ = false;
    sel_.push_back(s);
    // One past the rightmost column, so it is a column count: a cell in column 4 makes it at least
    // 5.
    kolomMaks_ = std::max(kolomMaks_, int(s.kolom) + 1);
}

void Lembar::tambahAngka(int baris, int kolom, double angka)
{
    periksaLetak(baris, kolom);
    SelPadat s{quint32(baris), quint16(kolom), kAngka, 0, {}};
    s.angka = angka;
    taruh(s);
}

void Lembar::tambahTanggal(int baris, int kolom, const QDateTime& waktu)
{
    // The place is checked before the date, so a place outside the sheet is refused even when the
    // date would have been skipped.
    periksaLetak(baris, kolom);
    if (!waktu.isValid())
        return;
    tambahTanggal(baris, kolom, waktu.date(), waktu.time());
}

void Lembar::tambahTanggal(int baris, int kolom, QDate hari, QTime jam)
{
    periksaLetak(baris, kolom);
    if (!hari.isValid() || !jam.isValid())
        return;
    SelPadat s{quint32(baris), quint16(kolom), kTanggal, 0, {}};
    // Day and time are packed into one millisecond count; tanggalDariMs() takes it apart again
    // when the cell is read.
    s.ms = msDariTanggal(hari, jam);
    taruh(s);
}

// Appends to the sheet's one text store and returns where the text starts and how long it is.
// Equal texts are not looked for, so the same text given twice is stored twice.
std::pair<quint32, quint32> Lembar::simpanTeks(QStringView teks)
{
    // Cells keep 32-bit positions, so the store may not grow beyond what those can address.
    if (teks_.size() + teks.size() > qsizetype(0xFFFFFFFFu))
        throw lewatBatas(QStringLiteral("teks sheet melewati batas"));
    const auto awal = quint32(teks_.size());
    teks_.append(teks);
    return {awal, quint32(teks.size())};
}

void Lembar::tambahTeksTersimpan(int baris, int kolom, quint32 awal, quint32 panjang)
{
    periksaLetak(baris, kolom);
    // An empty range, or one reaching past the store, adds no cell. The sum is made in qsizetype
    // because two quint32 values could wrap.
    if (panjang == 0 || qsizetype(awal) + qsizetype(panjang) > teks_.size())
        return;
    SelPadat s{quint32(baris), quint16(kolom), kTeks, 0, {}};
    s.teks.awal = awal;
    s.teks.panjang = panjang;
    taruh(s);
}

void Lembar::tambahTeks(int baris, int kolom, QStringView teks)
{
    periksaLetak(baris, kolom);
    if (teks.isEmpty())
        return;
    const auto [awal, panjang] = simpanTeks(teks);
    tambahTeksTersimpan(baris, kolom, awal, panjang);
}

void Lembar::tambahTeksBersama(int baris, int kolom, quint32 indeks)
{
    periksaLetak(baris, kolom);
    SelPadat s{quint32(baris), quint16(kolom), kTeksBersama, 0, {}};
    // Until isiTeksBersama() runs, awal holds the number of the shared text and not a position in
    // teks_. jadikan() returns an empty cell for this kind, so such cells cannot be read before
    // then.
    s.teks.awal = indeks;
    s.teks.panjang = 0;
    taruh(s);
    adaBersama_ = true;
}

// Turns shared text numbers into positions in this sheet's own store and returns how many
// characters were copied. A text of 10 characters used by three cells adds 10, not 30. teks must
// not be a view of this sheet's own store, which may move as it grows.
qint64 Lembar::isiTeksBersama(const QHash<quint32, std::pair<quint32, quint32>>& bersama, QStringView teks)
{
    if (!adaBersama_)
        return 0;
    qint64 disimpan = 0;
    QHash<quint32, quint32> diSini;  // shared text number -> where it lies in this sheet's store
    bool adaKosong = false;
    for (SelPadat& s : sel_) {
        if (s.jenis != kTeksBersama)
            continue;
        const auto it = bersama.constFind(s.teks.awal);
        // A number without a text means a damaged file, and the whole import is refused.
        if (it == bersama.cend())
            throw GalatWorkbook(QStringLiteral("File Excel rusak atau tidak bisa dibaca (teks bersama tidak ada)"));
        const auto [awal, panjang] = *it;
        if (panjang == 0) {
            // Kind 0 is only a mark for the removal below, so no real kind may have that value.
            s.jenis = 0;  // an empty text is an empty cell
            adaKosong = true;
            continue;
        }
        auto di = diSini.constFind(s.teks.awal);
        if (di == diSini.cend()) {
            disimpan += panjang;
            // The position is remembered under the shared number, so later cells with that number
            // reuse the copy.
            di = diSini.insert(s.teks.awal, simpanTeks(teks.mid(awal, panjang)).first);
        }
        s.jenis = kTeks;
        s.teks.awal = *di;
        s.teks.panjang = panjang;
    }
    if (adaKosong) {
        // remove_if keeps the order of the remaining cells, so the sheet needs no new sort.
        sel_.erase(std::remove_if(sel_.begin(), sel_.end(), [](const SelPadat& s) { return s.jenis == 0; }),
                   sel_.end());
        // The removed cells may have been the rightmost ones, so the column count is taken afresh.
        kolomMaks_ = 0;
        for (const SelPadat& s : sel_)
            kolomMaks_ = std::max(kolomMaks_, int(s.kolom) + 1);
    }
    // No numbers are left to resolve, so a second call returns 0 at once.
    adaBersama_ = false;
    sel_.shrink_to_fit();
    teks_.squeeze();
    return disimpan;
}

void Lembar::tambah(int baris, int kolom, const Sel& sel)
{
    switch (sel.jenis()) {
    case Sel::Jenis::Angka:
        tambahAngka(baris, kolom, sel.angka());
        break;
    case Sel::Jenis::Tanggal:
        tambahTanggal(baris, kolom, sel.tanggal(), sel.jam());
        break;
    case Sel::Jenis::Teks:
        // The view is of a temporary QString that lives until the call ends; tambahTeks() copies
        // the characters by then.
        tambahTeks(baris, kolom, sel.teks());
        break;
    // An empty cell is not stored, and its place is not checked.
    case Sel::Jenis::Kosong:
        break;
    }
}

// Has to run after the last cell and before any lookup. Cells that came in strictly rising order
// skip the sort.
void Lembar::selesai()
{
    if (!urut_) {
        // A later cell at the same place is the one the sheet holds.
        std::stable_sort(sel_.begin(), sel_.end(), [](const SelPadat& a, const SelPadat& b) {
            return a.baris != b.baris ? a.baris < b.baris : a.kolom < b.kolom;
        });
        std::vector<SelPadat> unik;
        unik.reserve(sel_.size());
        for (const SelPadat& s : sel_) {
            // The stable sort keeps equal places in order of arrival, so overwriting leaves the
            // last one. (2,1)=5, (1,1)=3, (2,1)=8 ends as (1,1)=3, (2,1)=8.
            if (!unik.empty() && unik.back().baris == s.baris && unik.back().kolom == s.kolom)
                unik.back() = s;
            else
                unik.push_back(s);
        }
        sel_.swap(unik);
        urut_ = true;
    }
    sel_.shrink_to_fit();
    teks_.squeeze();
}

// Unpacks a stored cell into a Sel with its own copy of the text.
Sel Lembar::jadikan(const SelPadat& s) const
{
    switch (s.jenis) {
    case kAngka:
        return Sel::dariAngka(s.angka);
    case kTeks:
        return Sel::dariTeks(teks_.mid(s.teks.awal, s.teks.panjang));
    case kTanggal: {
        const auto [hari, jam] = tanggalDariMs(s.ms);
        return Sel::dariTanggal(hari, jam);
    }
    default:
        break;
    }
    return Sel();
}

Sel Lembar::sel(int r, int c) const
{
    if (r < 0 || c < 0 || r >= kBarisMaks || c >= kKolomMaks)
        return Sel();
    // Narrowing is harmless here because the bounds were checked just above.
    const std::pair<quint32, quint16> kunci{quint32(r), quint16(c)};
    const auto it = std::lower_bound(sel_.begin(), sel_.end(), kunci,
                                     [](const SelPadat& a, const std::pair<quint32, quint16>& k) {
                                         // Has to order cells just as the sort in selesai() does,
                                         // row first and then column, or the search misses cells.
                                         return a.baris != k.first ? a.baris < k.first : a.kolom < k.second;
                                     });
    if (it == sel_.end() || it->baris != quint32(r) || it->kolom != quint16(c))
        return Sel();
    return jadikan(*it);
}

// Returns a half-open range [first, last) of the row's cells; both ends are equal when the row is
// empty or outside the sheet.
std::pair<Lembar::IterSel, Lembar::IterSel> Lembar::rentangBaris(int r) const
{
    if (r < 0 || r >= kBarisMaks)
        return {sel_.cend(), sel_.cend()};
    const auto awal = std::lower_bound(sel_.cbegin(), sel_.cend(), quint32(r),
                                       [](const SelPadat& a, quint32 b) { return a.baris < b; });
    // A row holds a few cells: they are walked, not searched.
    auto akhir = awal;
    while (akhir != sel_.cend() && akhir->baris == quint32(r))
        ++akhir;
    return {awal, akhir};
}

// The list index is the column: cells in columns 0 and 3 give four entries, the middle two empty.
// It ends at the row's last cell, so an empty row gives an empty list.
QList<Sel> Lembar::isiBaris(int r) const
{
    QList<Sel> hasil;
    const auto [awal, akhir] = rentangBaris(r);
    for (auto it = awal; it != akhir; ++it) {
        while (hasil.size() < it->kolom)
            hasil.append(Sel());
        hasil.append(jadikan(*it));
    }
    return hasil;
}

// The cell at column c among one row's cells [awal, akhir), or akhir where the row holds none there.
Lembar::IterSel Lembar::selDiKolom(IterSel awal, IterSel akhir, int c)
{
    // The check comes before the cast to quint16, so a column out of range cannot wrap onto a real
    // one.
    if (c < 0 || c >= kKolomMaks)
        return akhir;
    const auto it = std::lower_bound(awal, akhir, quint16(c),
                                     [](const SelPadat& a, quint16 k) { return a.kolom < k; });
    return it != akhir && it->kolom == quint16(c) ? it : akhir;
}

// The result has one entry per column asked for, in the order asked; a column without a cell gives
// an empty one.
QList<Sel> Lembar::selBaris(int r, const QList<int>& kolom) const
{
    QList<Sel> hasil(kolom.size());
    const auto [awal, akhir] = rentangBaris(r);
    if (awal == akhir)
        return hasil;
    for (qsizetype i = 0; i < kolom.size(); ++i)
        if (const auto it = selDiKolom(awal, akhir, kolom[i]); it != akhir)
            hasil[i] = jadikan(*it);
    return hasil;
}

// Does the work of selBaris() without copying texts. keluar needs room for kolom.size() entries,
// and the texts put there are views of this sheet's store, valid only while the sheet lives and
// its store is unchanged.
void Lembar::lihatBaris(int r, const QList<int>& kolom, SelLihat* keluar) const
{
    const auto [awal, akhir] = rentangBaris(r);
    for (qsizetype i = 0; i < kolom.size(); ++i) {
        SelLihat& hasil = keluar[i];
        // Clears what an earlier row left in the caller's array, since a missing cell writes
        // nothing more.
        hasil = SelLihat();
        const auto it = selDiKolom(awal, akhir, kolom[i]);
        if (it == akhir)
            continue;
        switch (it->jenis) {
        case kAngka:
            hasil.jenis = Sel::Jenis::Angka;
            hasil.angka = it->angka;
            break;
        case kTeks:
            hasil.jenis = Sel::Jenis::Teks;
            hasil.teks = QStringView(teks_).mid(it->teks.awal, it->teks.panjang);
            break;
        case kTanggal:
            hasil.jenis = Sel::Jenis::Tanggal;
            std::tie(hasil.tanggal, hasil.jam) = tanggalDariMs(it->ms);
            break;
        default:
            break;
        }
    }
}

QList<std::pair<int, Sel>> Lembar::selTerisi(int r) const
{
    QList<std::pair<int, Sel>> hasil;
    const auto [awal, akhir] = rentangBaris(r);
    hasil.reserve(akhir - awal);
    for (auto it = awal; it != akhir; ++it)
        hasil.append({int(it->kolom), jadikan(*it)});
    return hasil;
}

qint64 Lembar::bytesIsi() const
{
    // Counts what is reserved, not only what is used, at two bytes for each UTF-16 unit of text.
    return qint64(sel_.capacity() * sizeof(SelPadat)) + qint64(teks_.capacity()) * 2;
}

// Compares names without case, as Excel does. The pointer leads into the lembar list, so it holds
// only until that list changes; null means no such sheet.
const Lembar* Workbook::cari(const QString& nama) const
{
    for (const Lembar& l : lembar)
        if (l.nama.compare(nama, Qt::CaseInsensitive) == 0)
            return &l;
    return nullptr;
}

// One total for the whole workbook: the shared texts as they arrive, the texts given directly, and
// the copies made for each sheet in ambil().
void PembangunWorkbook::hitungTeks(qsizetype n)
{
    teks_ += n;
    if (teks_ > kTeksMaks)
        throw lewatBatas(QStringLiteral("teks lebih dari %1 juta karakter").arg(kTeksMaks / 1000000));
}

void PembangunWorkbook::teksBersama(quint32 indeks, QStringView teks)
{
    hitungTeks(teks.size());
    if (bersama_.size() + teks.size() > qsizetype(0xFFFFFFFFu) || letakBersama_.size() >= kSelMaks)
        throw lewatBatas(QStringLiteral("teks bersama melewati batas"));
    // The text is kept as a position and length in bersama_. A number given twice points to the
    // later text.
    letakBersama_.insert(indeks, {quint32(bersama_.size()), quint32(teks.size())});
    bersama_.append(teks);
}

void PembangunWorkbook::lembar(const QString& nama)
{
    // Closing the previous sheet here, and the last one in ambil(), gets each sheet sorted.
    if (!wb_.lembar.isEmpty())
        wb_.lembar.last().selesai();
    if (wb_.lembar.size() >= kLembarMaks)
        throw lewatBatas(QStringLiteral("lebih dari %1 sheet").arg(kLembarMaks));
    Lembar l;
    l.nama = nama;
    wb_.lembar.append(std::move(l));
}

// The reference is to the sheet opened last and must not be kept across lembar(), which may move
// the list. A cell before any sheet means a damaged file.
Lembar& PembangunWorkbook::kini()
{
    if (wb_.lembar.isEmpty())
        throw GalatWorkbook(QStringLiteral("File Excel rusak atau tidak bisa dibaca (sel di luar sheet)"));
    return wb_.lembar.last();
}

void PembangunWorkbook::hitungSel(int baris, int kolom)
{
    periksaLetak(baris, kolom);
    // Counts calls, not stored cells, so repeats and empty texts use up the limit too.
    if (++sel_ > kSelMaks)
        throw lewatBatas(QStringLiteral("lebih dari %1 sel berisi").arg(kSelMaks));
}

void PembangunWorkbook::lebar(int kolom, double lebar)
{
    // A width for a column outside the grid is ignored, while a cell there is refused.
    if (kolom >= 0 && kolom < kKolomMaks)
        kini().lebarKolom.insert(kolom, lebar);
}

void PembangunWorkbook::angka(int baris, int kolom, double angka)
{
    hitungSel(baris, kolom);
    kini().tambahAngka(baris, kolom, angka);
}

void PembangunWorkbook::tanggal(int baris, int kolom, const QDateTime& waktu)
{
    hitungSel(baris, kolom);
    kini().tambahTanggal(baris, kolom, waktu);
}

void PembangunWorkbook::tanggalJam(int baris, int kolom, QDate hari, QTime jam)
{
    hitungSel(baris, kolom);
    kini().tambahTanggal(baris, kolom, hari, jam);
}

void PembangunWorkbook::teks(int baris, int kolom, QStringView teks)
{
    hitungSel(baris, kolom);
    hitungTeks(teks.size());
    kini().tambahTeks(baris, kolom, teks);
}

void PembangunWorkbook::teksBersamaDi(int baris, int kolom, quint32 indeks)
{
    // Only the cell is counted here; the length of its text is counted in ambil(), once for each
    // sheet that uses it.
    hitungSel(baris, kolom);
    kini().tambahTeksBersama(baris, kolom, indeks);
}

// Closes the last sheet, resolves the shared texts and hands the workbook over. Sorting comes
// first, so a cell that was overwritten no longer pulls in its shared text.
Workbook PembangunWorkbook::ambil()
{
    if (!wb_.lembar.isEmpty())
        wb_.lembar.last().selesai();
    // Each sheet stores the shared texts its cells use, once: many sheets over many shared texts
    // cost only the texts they use.
    for (Lembar& l : wb_.lembar)
        hitungTeks(l.isiTeksBersama(letakBersama_, bersama_));
    bersama_.clear();
    letakBersama_.clear();
    Workbook w = std::move(wb_);
    // A moved-from object has no state to rely on, so a fresh one takes its place.
    wb_ = Workbook();
    return w;
}

namespace {

// Between a reader and its receiver, in the reading process and here alike: a cell at or before one
// already given in its sheet (a repeat of one cell, cells out of order) draws on a budget of
// kSelMundurMaks for the whole workbook, so that repeats cost the receiver (the shop's process) no
// more than that.
class PenjagaIsi : public PenerimaWorkbook {
public:
    // Holds only a reference to the receiver, which has to outlive this object.
    PenjagaIsi(PenerimaWorkbook& ke, const QString& path) : ke_(ke), path_(path) {}

    void teksBersama(quint32 indeks, QStringView teks) override { ke_.teksBersama(indeks, teks); }
    void lembar(const QString& nama) override
    {
        // Places start anew with each sheet, but mundur_ is not reset, as its budget covers the
        // workbook.
        adaSel_ = false;
        ke_.lembar(nama);
    }
    void lebar(int kolom, double lebar) override { ke_.lebar(kolom, lebar); }
    void angka(int baris, int kolom, double angka) override
    {
        urut(baris, kolom);
        ke_.angka(baris, kolom, angka);
    }
    void tanggal(int baris, int kolom, const QDateTime& waktu) override
    {
        urut(baris, kolom);
        ke_.tanggal(baris, kolom, waktu);
    }
    void tanggalJam(int baris, int kolom, QDate hari, QTime jam) override
    {
        urut(baris, kolom);
        ke_.tanggalJam(baris, kolom, hari, jam);
    }
    void teks(int baris, int kolom, QStringView teks) override
    {
        urut(baris, kolom);
        ke_.teks(baris, kolom, teks);
    }
    void teksBersamaDi(int baris, int kolom, quint32 indeks) override
    {
        urut(baris, kolom);
        ke_.teksBersamaDi(baris, kolom, indeks);
    }
    void kemajuan(int permil) override { ke_.kemajuan(permil); }

private:
    // Called before a cell is passed on, so the one that goes over the budget never reaches the
    // receiver.
    void urut(int baris, int kolom)
    {
        // Row and column make one number that sorts by row, then column: row 2, column 3 gives 2 *
        // 65536 + 3 = 131075.
        const quint64 letak = (quint64(quint32(baris)) << 16) | quint16(kolom);
        // The comparison is with the furthest place so far, not the last cell: after row 5, cells
        // in rows 3 and 4 both draw on the budget although they rise between themselves.
        if (adaSel_ && letak <= terjauh_) {
            if (++mundur_ > kSelMundurMaks)
                throw GalatWorkbook(QStringLiteral("File Excel rusak atau tidak bisa dibaca: ") + path_ +
                                    QStringLiteral(" (lebih dari %1 sel berulang atau tidak berurutan)").arg(kSelMundurMaks));
            // The cell is still passed on, and terjauh_ stays where it was.
            return;
        }
        terjauh_ = letak;
        adaSel_ = true;
    }

    PenerimaWorkbook& ke_;
    QString path_;
    quint64 terjauh_ = 0;
    bool adaSel_ = false;
    qint64 mundur_ = 0;
};

}  // namespace

void bacaWorkbookKe(const QString& path, PenerimaWorkbook& tujuan)
{
    PenjagaIsi ke(tujuan, path);
    QFile f(path);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        throw GalatWorkbook(QStringLiteral("File tidak ditemukan: ") + path);
    if (!f.open(QIODevice::ReadOnly))
        throw GalatWorkbook(QStringLiteral("File tidak bisa dibuka: ") + path + QStringLiteral(" (") +
                            f.errorString() + QLatin1Char(')'));
    // Eight bytes are the length of the OLE2 signature. A shorter file gives a shorter array,
    // which cannot equal it.
    const QByteArray awal = f.read(8);
    // The readers get the path and not this handle, so it is closed first.
    f.close();
    // An .xlsx is a zip archive; an .xls is an OLE2 compound document.
    if (awal.startsWith("PK\x03\x04"))
        return bacaXlsxKe(path, ke);
    if (awal == QByteArray::fromHex("D0CF11E0A1B11AE1") || biffLama(awal))
        return bacaXlsKe(path, ke);
    throw GalatWorkbook(QStringLiteral("File bukan workbook Excel (.xlsx atau .xls): ") + path);
}

namespace {

// Runs a reader into a fresh builder. When baca throws, the builder goes with it, so no half-read
// workbook gets out; running out of memory while reading is reported as a GalatWorkbook like other
// failures.
template <typename F>
Workbook bangun(F baca)
{
    PembangunWorkbook b;
    try {
        baca(b);
    } catch (const std::bad_alloc&) {
        throw GalatWorkbook(QStringLiteral("File Excel terlalu besar untuk diimport (memori tidak cukup)"));
    }
    return b.ambil();
}

}  // namespace

Workbook bacaWorkbook(const QString& path)
{
    return bangun([&](PenerimaWorkbook& b) { bacaWorkbookKe(path, b); });
}

// Goes straight to the .xlsx reader, without the choice by first bytes that bacaWorkbook() makes.
Workbook bacaXlsx(const QString& path)
{
    return bangun([&](PenerimaWorkbook& b) { bacaXlsxKe(path, b); });
}

Workbook bacaXls(const QString& path)
{
    return bangun([&](PenerimaWorkbook& b) { bacaXlsKe(path, b); });
}

// Gives a width in character places, with no font measured; lebarMenurutIsi() adds the margin and
// the limits.
double perkiraanLebar(const Sel& sel)
{
    if (sel.isKosong())
        return 0;
    // The lengths of the patterns the writer uses: "dd-mm-yyyy" has 10 characters and "dd-mm-yyyy
    // hh:mm:ss" has 19.
    if (sel.jenis() == Sel::Jenis::Tanggal)
        return sel.jam() == QTime(0, 0) ? 10 : 19;
    QString t = sel.jenis() == Sel::Jenis::Angka ? convert::teksAngka(sel.angka()) : sel.teks();
    // The widest line of a multi-line text decides; wide (East Asian) characters take two places.
    double terlebar = 0;
    // "abc" above a line of two Chinese characters measures 3 and 4, so the result is 4.
    for (const QString& baris : t.split(QLatin1Char('\n'))) {
        double w = 0;
        // Whole code points are counted, so an emoji made of two UTF-16 units is one wide
        // character and not two.
        for (const uint cp : baris.toUcs4()) {
            const bool lebar = (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
                               (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
                               (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0x1F300 && cp <= 0x1FAFF);
            w += lebar ? 2 : 1;
        }
        terlebar = std::max(terlebar, w);
    }
    return terlebar;
}

}  // namespace wp::workbook
