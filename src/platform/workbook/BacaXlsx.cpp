// The .xlsx reader: liborcus parses the file and hands every cell, string and number format to our
// own import interfaces, so no spreadsheet model (and no formula engine) is needed. A number whose
// cell format is a date format becomes a date.
#include "platform/workbook/Workbook.h"

#include <QFile>
#include <QHash>
#include <QMap>

#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/import_interface.hpp>

#include <cctype>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <vector>

namespace wp::workbook {

namespace ss = orcus::spreadsheet;
namespace iface = orcus::spreadsheet::iface;

namespace {

QString dariUtf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Excel's built-in number formats that show a date or a time.
bool idTanggalBawaan(size_t id)
{
    return (id >= 14 && id <= 22) || (id >= 45 && id <= 47) || (id >= 27 && id <= 36) ||
           (id >= 50 && id <= 58);
}

// A format code shows a date when, outside quoted text, escapes and [..] sections, it holds one of
// the date or time letters.
bool kodeTanggal(const QString& kode)
{
    bool kutip = false;
    int kurung = 0;
    for (qsizetype i = 0; i < kode.size(); ++i) {
        const QChar c = kode[i];
        if (kutip) {
            if (c == QLatin1Char('"'))
                kutip = false;
            continue;
        }
        if (c == QLatin1Char('"'))
            kutip = true;
        else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*'))
            ++i;
        else if (c == QLatin1Char('['))
            ++kurung;
        else if (c == QLatin1Char(']'))
            kurung = std::max(0, kurung - 1);
        else if (kurung == 0 && QStringLiteral("dmyhsDMYHS").contains(c))
            return true;
    }
    return false;
}

class StringBersama : public iface::import_shared_strings {
public:
    std::vector<QString> teks;

    size_t append(std::string_view s) override
    {
        teks.push_back(dariUtf8(s));
        return teks.size() - 1;
    }
    size_t add(std::string_view s) override
    {
        const QString t = dariUtf8(s);
        auto it = indeks_.constFind(t);
        if (it != indeks_.cend())
            return *it;
        teks.push_back(t);
        indeks_.insert(t, teks.size() - 1);
        return teks.size() - 1;
    }
    void set_segment_font(size_t) override {}
    void set_segment_bold(bool) override {}
    void set_segment_italic(bool) override {}
    void set_segment_font_name(std::string_view) override {}
    void set_segment_font_size(double) override {}
    void set_segment_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t,
                                ss::color_elem_t) override
    {
    }
    void append_segment(std::string_view s) override { segmen_ += dariUtf8(s); }
    size_t commit_segments() override
    {
        teks.push_back(segmen_);
        segmen_.clear();
        return teks.size() - 1;
    }

    QString ambil(size_t i) const { return i < teks.size() ? teks[i] : QString(); }

private:
    QHash<QString, size_t> indeks_;
    QString segmen_;
};

// Only the number formats and the cell formats that name them matter here.
class Gaya : public iface::import_styles {
public:
    bool xfTanggal(size_t xf) const { return xf < xf_.size() && xf_[xf]; }

    void set_font_count(size_t) override {}
    void set_font_bold(bool) override {}
    void set_font_italic(bool) override {}
    void set_font_name(std::string_view) override {}
    void set_font_size(double) override {}
    void set_font_underline(ss::underline_t) override {}
    void set_font_underline_width(ss::underline_width_t) override {}
    void set_font_underline_mode(ss::underline_mode_t) override {}
    void set_font_underline_type(ss::underline_type_t) override {}
    void set_font_underline_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t,
                                  ss::color_elem_t) override
    {
    }
    void set_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    void set_strikethrough_style(ss::strikethrough_style_t) override {}
    void set_strikethrough_type(ss::strikethrough_type_t) override {}
    void set_strikethrough_width(ss::strikethrough_width_t) override {}
    void set_strikethrough_text(ss::strikethrough_text_t) override {}
    size_t commit_font() override { return font_++; }

    void set_fill_count(size_t) override {}
    void set_fill_pattern_type(ss::fill_pattern_t) override {}
    void set_fill_fg_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    void set_fill_bg_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    size_t commit_fill() override { return fill_++; }

    void set_border_count(size_t) override {}
    void set_border_style(ss::border_direction_t, ss::border_style_t) override {}
    void set_border_color(ss::border_direction_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t,
                          ss::color_elem_t) override
    {
    }
    void set_border_width(ss::border_direction_t, double, orcus::length_unit_t) override {}
    size_t commit_border() override { return border_++; }

    void set_cell_hidden(bool) override {}
    void set_cell_locked(bool) override {}
    void set_cell_print_content(bool) override {}
    void set_cell_formula_hidden(bool) override {}
    size_t commit_cell_protection() override { return proteksi_++; }

    void set_number_format_count(size_t) override {}
    void set_number_format_identifier(size_t id) override { idFormat_ = id; }
    void set_number_format_code(std::string_view s) override { kodeFormat_ = dariUtf8(s); }
    size_t commit_number_format() override
    {
        const bool tanggal = kodeTanggal(kodeFormat_);
        formatTanggalPerId_.insert(idFormat_, tanggal);
        idFormat_ = 0;
        kodeFormat_.clear();
        return jumlahFormat_++;
    }

    void set_cell_xf_count(size_t) override {}
    void set_cell_style_xf_count(size_t) override {}
    void set_dxf_count(size_t) override {}
    void set_xf_font(size_t) override {}
    void set_xf_fill(size_t) override {}
    void set_xf_border(size_t) override {}
    void set_xf_protection(size_t) override {}
    void set_xf_number_format(size_t id) override { xfFormat_ = id; }
    void set_xf_style_xf(size_t) override {}
    void set_xf_apply_alignment(bool) override {}
    void set_xf_horizontal_alignment(ss::hor_alignment_t) override {}
    void set_xf_vertical_alignment(ss::ver_alignment_t) override {}
    size_t commit_cell_xf() override
    {
        // The cell format names its number format by the file's numFmtId: a custom one declared in
        // the file, or one of Excel's built-in ids.
        auto it = formatTanggalPerId_.constFind(xfFormat_);
        xf_.push_back(it != formatTanggalPerId_.cend() ? *it : idTanggalBawaan(xfFormat_));
        xfFormat_ = 0;
        return xf_.size() - 1;
    }
    size_t commit_cell_style_xf() override
    {
        xfFormat_ = 0;
        return gayaXf_++;
    }
    size_t commit_dxf() override
    {
        xfFormat_ = 0;
        return dxf_++;
    }

    void set_cell_style_count(size_t) override {}
    void set_cell_style_name(std::string_view) override {}
    void set_cell_style_xf(size_t) override {}
    void set_cell_style_builtin(size_t) override {}
    void set_cell_style_parent_name(std::string_view) override {}
    size_t commit_cell_style() override { return gayaSel_++; }

private:
    size_t font_ = 0, fill_ = 0, border_ = 0, proteksi_ = 0, gayaXf_ = 0, dxf_ = 0, gayaSel_ = 0;
    size_t idFormat_ = 0;
    QString kodeFormat_;
    QHash<size_t, bool> formatTanggalPerId_;
    size_t jumlahFormat_ = 0;
    size_t xfFormat_ = 0;
    std::vector<bool> xf_;
};

class Pengaturan : public iface::import_global_settings {
public:
    QDate asal{1899, 12, 30};  // day 0 of Excel's 1900 date system
    void set_origin_date(int year, int month, int day) override
    {
        const QDate d(year, month, day);
        if (d.isValid())
            asal = d;
    }
    void set_default_formula_grammar(ss::formula_grammar_t g) override { grammar_ = g; }
    ss::formula_grammar_t get_default_formula_grammar() const override { return grammar_; }
    void set_character_set(orcus::character_set_t) override {}

private:
    ss::formula_grammar_t grammar_ = ss::formula_grammar_t::xlsx;
};

struct SelMentah {
    enum Jenis { Teks, Angka, Waktu } jenis = Teks;
    QString teks;
    double angka = 0;
    QDateTime waktu;
    size_t xf = 0;
};

class LembarImpor;

// A formula cell keeps the value the file stored as its last result.
class Rumus : public iface::import_formula {
public:
    explicit Rumus(LembarImpor& l) : lembar_(l) {}
    void set_position(ss::row_t row, ss::col_t col) override
    {
        baris_ = row;
        kolom_ = col;
        ada_ = false;
    }
    void set_formula(ss::formula_grammar_t, std::string_view) override {}
    void set_shared_formula_index(size_t) override {}
    void set_result_string(std::string_view value) override
    {
        hasil_ = SelMentah{SelMentah::Teks, dariUtf8(value), 0, {}, 0};
        ada_ = true;
    }
    void set_result_value(double value) override
    {
        hasil_ = SelMentah{SelMentah::Angka, {}, value, {}, 0};
        ada_ = true;
    }
    void set_result_bool(bool value) override { set_result_value(value ? 1 : 0); }
    void set_result_empty() override { ada_ = false; }
    void commit() override;

private:
    LembarImpor& lembar_;
    ss::row_t baris_ = 0;
    ss::col_t kolom_ = 0;
    bool ada_ = false;
    SelMentah hasil_;
};

class SifatLembar : public iface::import_sheet_properties {
public:
    QMap<int, double> lebar;
    void set_column_width(ss::col_t col, double width, orcus::length_unit_t unit) override
    {
        if (unit == orcus::length_unit_t::xlsx_column_digit && col >= 0)
            lebar.insert(col, width);
    }
    void set_column_hidden(ss::col_t, bool) override {}
    void set_row_height(ss::row_t, double, orcus::length_unit_t) override {}
    void set_row_hidden(ss::row_t, bool) override {}
    void set_merge_cell_range(const ss::range_t&) override {}
};

class LembarImpor : public iface::import_sheet {
public:
    LembarImpor(QString nama, const StringBersama& ss) : nama(std::move(nama)), string_(ss), rumus_(*this) {}

    QString nama;
    QMap<QPair<int, int>, SelMentah> sel;
    SifatLembar sifat;

    iface::import_formula* get_formula() override { return &rumus_; }
    iface::import_sheet_properties* get_sheet_properties() override { return &sifat; }

    void set_auto(ss::row_t row, ss::col_t col, std::string_view s) override
    {
        taruh(row, col, SelMentah{SelMentah::Teks, dariUtf8(s), 0, {}, 0});
    }
    void set_string(ss::row_t row, ss::col_t col, ss::string_id_t sindex) override
    {
        taruh(row, col, SelMentah{SelMentah::Teks, string_.ambil(sindex), 0, {}, 0});
    }
    void set_value(ss::row_t row, ss::col_t col, double value) override
    {
        taruh(row, col, SelMentah{SelMentah::Angka, {}, value, {}, 0});
    }
    void set_bool(ss::row_t row, ss::col_t col, bool value) override { set_value(row, col, value ? 1 : 0); }
    void set_date_time(ss::row_t row, ss::col_t col, int year, int month, int day, int hour, int minute,
                       double second) override
    {
        const QTime jam(hour, minute, int(second),
                        int(std::lround((second - std::floor(second)) * 1000)) % 1000);
        taruh(row, col, SelMentah{SelMentah::Waktu, {}, 0, QDateTime(QDate(year, month, day), jam), 0});
    }
    void set_format(ss::row_t row, ss::col_t col, size_t xf_index) override
    {
        auto it = sel.find({row, col});
        if (it != sel.end())
            it->xf = xf_index;
        else
            xfTanpaNilai_.insert({row, col}, xf_index);
    }
    void set_format(ss::row_t, ss::col_t, ss::row_t, ss::col_t, size_t) override {}
    void fill_down_cells(ss::row_t src_row, ss::col_t src_col, ss::row_t range_size) override
    {
        auto it = sel.constFind({src_row, src_col});
        if (it == sel.cend())
            return;
        const SelMentah s = *it;
        for (ss::row_t r = 1; r <= range_size; ++r)
            sel.insert({src_row + r, src_col}, s);
    }
    ss::range_size_t get_sheet_size() const override { return {1048576, 16384}; }

    void taruh(int row, int col, SelMentah s)
    {
        if (row < 0 || col < 0)
            return;
        auto xf = xfTanpaNilai_.constFind({row, col});
        if (xf != xfTanpaNilai_.cend())
            s.xf = *xf;
        else if (auto lama = sel.constFind({row, col}); lama != sel.cend())
            s.xf = lama->xf;
        sel.insert({row, col}, std::move(s));
    }

private:
    const StringBersama& string_;
    Rumus rumus_;
    QMap<QPair<int, int>, size_t> xfTanpaNilai_;
};

void Rumus::commit()
{
    if (ada_)
        lembar_.taruh(baris_, kolom_, hasil_);
}

// The cells' A1 references ("B12", "$C$3", "Sheet1!A1:C3"); the xlsx filter asks for nothing else.
class Rujukan : public iface::import_reference_resolver {
public:
    ss::src_address_t resolve_address(std::string_view a) override
    {
        if (const auto seru = a.rfind('!'); seru != std::string_view::npos)
            a.remove_prefix(seru + 1);
        size_t i = 0;
        long kolom = 0, baris = 0;
        if (i < a.size() && a[i] == '$')
            ++i;
        const size_t awalKolom = i;
        for (; i < a.size() && std::isalpha(static_cast<unsigned char>(a[i])); ++i)
            kolom = kolom * 26 + (std::toupper(static_cast<unsigned char>(a[i])) - 'A' + 1);
        if (i < a.size() && a[i] == '$')
            ++i;
        const size_t awalBaris = i;
        for (; i < a.size() && std::isdigit(static_cast<unsigned char>(a[i])); ++i)
            baris = baris * 10 + (a[i] - '0');
        if (i == awalKolom || i == awalBaris || i != a.size() || kolom < 1 || kolom > 16384 || baris < 1 ||
            baris > 1048576)
            throw std::invalid_argument("alamat sel tidak sah: " + std::string(a));
        return {0, ss::row_t(baris - 1), ss::col_t(kolom - 1)};
    }
    ss::src_range_t resolve_range(std::string_view r) override
    {
        const auto titikDua = r.find(':');
        if (titikDua == std::string_view::npos) {
            const ss::src_address_t a = resolve_address(r);
            return {a, a};
        }
        return {resolve_address(r.substr(0, titikDua)), resolve_address(r.substr(titikDua + 1))};
    }
};

class Pabrik : public iface::import_factory {
public:
    Rujukan rujukan;
    iface::import_reference_resolver* get_reference_resolver(ss::formula_ref_context_t) override
    {
        return &rujukan;
    }
    StringBersama string;
    Gaya gaya;
    Pengaturan pengaturan;
    std::vector<std::unique_ptr<LembarImpor>> lembar;

    iface::import_global_settings* get_global_settings() override { return &pengaturan; }
    iface::import_shared_strings* get_shared_strings() override { return &string; }
    iface::import_styles* get_styles() override { return &gaya; }

    iface::import_sheet* append_sheet(ss::sheet_t, std::string_view name) override
    {
        lembar.push_back(std::make_unique<LembarImpor>(dariUtf8(name), string));
        return lembar.back().get();
    }
    iface::import_sheet* get_sheet(std::string_view name) override
    {
        const QString n = dariUtf8(name);
        for (auto& l : lembar)
            if (l->nama == n)
                return l.get();
        return nullptr;
    }
    iface::import_sheet* get_sheet(ss::sheet_t i) override
    {
        return i >= 0 && size_t(i) < lembar.size() ? lembar[size_t(i)].get() : nullptr;
    }
    void finalize() override {}
};

Sel jadikanSel(const SelMentah& m, const Gaya& gaya, const QDate& asal)
{
    switch (m.jenis) {
    case SelMentah::Teks:
        return Sel::dariTeks(m.teks);
    case SelMentah::Waktu:
        return Sel::dariTanggal(m.waktu);
    case SelMentah::Angka:
        break;
    }
    if (gaya.xfTanggal(m.xf) && std::isfinite(m.angka) && m.angka >= 0 && m.angka < 2958466) {
        const double hari = std::floor(m.angka);
        qint64 ms = std::llround((m.angka - hari) * 86400000.0);
        QDate d = asal.addDays(qint64(hari));
        // Excel's 1900 system counts a 29 February 1900 that never was: serials before it start a
        // day later, and the phantom day itself reads as the 28th.
        if (asal == QDate(1899, 12, 30) && hari < 61)
            d = hari < 60 ? d.addDays(1) : QDate(1900, 2, 28);
        if (ms >= 86400000) {
            d = d.addDays(1);
            ms -= 86400000;
        }
        // Time of day to the second, as the cells were written; fractions of a second are noise.
        const int detik = int((ms + 500) / 1000);
        return Sel::dariTanggal(QDateTime(d, QTime(0, 0).addSecs(detik)));
    }
    return Sel::dariAngka(m.angka);
}

}  // namespace

Workbook bacaXlsx(const QString& path)
{
    if (!QFile::exists(path))
        throw GalatWorkbook(QStringLiteral("File tidak ditemukan: ") + path);
    Pabrik pabrik;
    try {
        orcus::orcus_xlsx filter(&pabrik);
        filter.read_file(QFile::encodeName(path).toStdString());
    } catch (const std::exception& e) {
        throw GalatWorkbook(QStringLiteral("File Excel rusak atau tidak bisa dibaca: ") + path +
                            QStringLiteral(" (") + QString::fromLocal8Bit(e.what()) + QLatin1Char(')'));
    } catch (...) {
        throw GalatWorkbook(QStringLiteral("File Excel rusak atau tidak bisa dibaca: ") + path);
    }

    // Every workbook Excel writes has a sheet; a file that gave none lost its inner parts.
    if (pabrik.lembar.empty())
        throw GalatWorkbook(QStringLiteral("File Excel rusak atau tidak bisa dibaca: ") + path +
                            QStringLiteral(" (tidak ada sheet)"));
    Workbook wb;
    for (const auto& l : pabrik.lembar) {
        Lembar hasil;
        hasil.nama = l->nama;
        hasil.lebarKolom = l->sifat.lebar;
        for (auto it = l->sel.cbegin(); it != l->sel.cend(); ++it) {
            const int r = it.key().first;
            const int c = it.key().second;
            const Sel s = jadikanSel(*it, pabrik.gaya, pabrik.pengaturan.asal);
            if (s.isKosong() || (s.jenis() == Sel::Jenis::Teks && s.teks().isEmpty()))
                continue;
            while (hasil.baris.size() <= r)
                hasil.baris.append(QList<Sel>());
            QList<Sel>& baris = hasil.baris[r];
            while (baris.size() <= c)
                baris.append(Sel());
            baris[c] = s;
        }
        wb.lembar.append(std::move(hasil));
    }
    return wb;
}

}  // namespace wp::workbook
