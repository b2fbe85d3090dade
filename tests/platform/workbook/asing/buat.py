#!/usr/bin/env python3
# Writes the small workbooks shaped like those other spreadsheet programs save: each part is written
# by hand, as those programs lay it out, so the reader meets their forms. Run it here to renew them.
import zipfile

NS = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'
NSR = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'
NSP = 'http://schemas.openxmlformats.org/package/2006/relationships'
REL = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships/'
XML = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'


def content_types(parts):
    s = XML + '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
    s += '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
    s += '<Default Extension="xml" ContentType="application/xml"/>'
    for name, kind in parts:
        s += '<Override PartName="%s" ContentType="application/vnd.openxmlformats-officedocument.%s+xml"/>' % (
            name, kind)
    return s + '</Types>'


def rels(items):
    s = XML + '<Relationships xmlns="%s">' % NSP
    for rid, kind, target in items:
        s += '<Relationship Id="%s" Type="%s%s" Target="%s"/>' % (rid, REL, kind, target)
    return s + '</Relationships>'


def write(name, parts):
    z = zipfile.ZipFile(name, 'w', zipfile.ZIP_DEFLATED)
    for part, text in parts:
        info = zipfile.ZipInfo(part, date_time=(2024, 1, 1, 0, 0, 0))
        info.compress_type = zipfile.ZIP_DEFLATED
        z.writestr(info, text)
    z.close()


def inline(ref, text):
    return '<c r="%s" t="inlineStr"><is><t>%s</t></is></c>' % (ref, text)


# A Python library's way: absolute part names everywhere, texts as inline strings, no shared strings
# and no styles.
def pustaka_python():
    rows = [('Kode', 'Nama', 'Satuan', 'HargaJual'), ('PY001', 'Beras 5 kg', 'KARUNG', 65000),
            ('PY002', 'Gula &amp; Teh', 'PCS', 14500), ('PY003', 'Minyak 1 L', 'BTL', 18250.5),
            ('PY004', 'Kopi', 'PCS', 2500), ('PY005', 'Garam', 'PCS', 3000)]
    sd = ''
    for r, row in enumerate(rows, 1):
        sd += '<row r="%d">' % r
        for c, v in enumerate(row):
            ref = 'ABCD'[c] + str(r)
            sd += inline(ref, v) if isinstance(v, str) else '<c r="%s" t="n"><v>%s</v></c>' % (ref, v)
        sd += '</row>'
    sheet = XML + '<worksheet xmlns="%s"><sheetPr><outlinePr summaryBelow="1" summaryRight="1"/></sheetPr>' \
        '<dimension ref="A1:D6"/><sheetViews><sheetView workbookViewId="0"><selection activeCell="A1" ' \
        'sqref="A1"/></sheetView></sheetViews><sheetFormatPr baseColWidth="8" defaultRowHeight="15"/>' \
        '<sheetData>%s</sheetData><pageMargins left="0.75" right="0.75" top="1" bottom="1" header="0.5" ' \
        'footer="0.5"/></worksheet>' % (NS, sd)
    wb = XML + '<workbook xmlns="%s"><workbookPr/><workbookProtection/><bookViews><workbookView ' \
        'visibility="visible" minimized="0" showHorizontalScroll="1" showVerticalScroll="1" ' \
        'showSheetTabs="1" tabRatio="600" firstSheet="0" activeTab="0" autoFilterDateGrouping="1"/>' \
        '</bookViews><sheets><sheet xmlns:ns="%s" name="Barang" sheetId="1" state="visible" ns:id="rId1"/>' \
        '</sheets><definedNames/><calcPr calcId="124519" fullCalcOnLoad="1"/></workbook>' % (NS, NSR)
    write('pustaka-python.xlsx', [
        ('[Content_Types].xml', content_types([('/xl/workbook.xml', 'spreadsheetml.sheet.main'),
                                               ('/xl/worksheets/sheet1.xml', 'spreadsheetml.worksheet')])),
        ('_rels/.rels', rels([('rId1', 'officeDocument', 'xl/workbook.xml')])),
        ('xl/workbook.xml', wb),
        ('xl/_rels/workbook.xml.rels', rels([('rId1', 'worksheet', '/xl/worksheets/sheet1.xml')])),
        ('xl/worksheets/sheet1.xml', sheet),
    ])


STYLES = XML + '<styleSheet xmlns="%s"><numFmts count="2"><numFmt numFmtId="164" formatCode="DD/MM/YYYY"/>' \
    '<numFmt numFmtId="165" formatCode="#,##0;[RED]\\-#,##0"/></numFmts><fonts count="1"><font><sz val="10"/>' \
    '<name val="Arial"/><family val="2"/></font></fonts><fills count="2"><fill><patternFill ' \
    'patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills><borders ' \
    'count="1"><border diagonalUp="false" diagonalDown="false"><left/><right/><top/><bottom/><diagonal/>' \
    '</border></borders><cellStyleXfs count="2"><xf numFmtId="164" fontId="0" fillId="0" borderId="0"/>' \
    '<xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs><cellXfs count="5"><xf ' \
    'numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="1"/><xf numFmtId="164" fontId="0" fillId="0" ' \
    'borderId="0" xfId="1" applyNumberFormat="true"><alignment horizontal="general"/></xf><xf ' \
    'numFmtId="14" fontId="0" fillId="0" borderId="0" xfId="1"/><xf numFmtId="49" fontId="0" fillId="0" ' \
    'borderId="0" xfId="1"/><xf numFmtId="165" fontId="0" fillId="0" borderId="0" xfId="1"/></cellXfs>' \
    '<cellStyles count="1"><cellStyle name="Default" xfId="1" builtinId="0"/></cellStyles><dxfs ' \
    'count="1"><dxf><numFmt numFmtId="166" formatCode="yyyy"/></dxf></dxfs></styleSheet>' % NS


# A free office suite's way: shared strings (empty entries among them, rich runs, blanks kept),
# relative part names, dates as numbers with date formats, numbers stored as text, an empty row
# between rows, styled cells without a value, and a second, empty sheet.
def suite_kantor():
    sst = ['Kode', 'Nama', 'Expired', 'HargaJual', 'B1', 'Beras', 'B3', 'blank2', '', 'tanpa kode', '0012',
           '1500', 'Gula Pasir', '', ' Teh ']
    si = []
    for i, t in enumerate(sst):
        if i == 8:
            si.append('<si><t></t></si>')
        elif i == 13:
            si.append('<si><t/></si>')
        elif t == 'Gula Pasir':
            si.append('<si><r><rPr><b val="true"/><sz val="10"/></rPr><t xml:space="preserve">Gula </t></r>'
                      '<r><t>Pasir</t></r></si>')
        elif t.startswith(' '):
            si.append('<si><t xml:space="preserve">%s</t></si>' % t)
        else:
            si.append('<si><t>%s</t></si>' % t)
    si.append('<si><r><rPr><i val="true"/></rPr><t></t></r></si>')  # 15: an empty rich run
    sst_xml = XML + '<sst xmlns="%s" count="%d" uniqueCount="%d">%s</sst>' % (NS, len(si), len(si), ''.join(si))

    def s(ref, i, style=None):
        return '<c r="%s"%s t="s"><v>%d</v></c>' % (ref, ' s="%d"' % style if style is not None else '', i)

    rows = [
        (1, s('A1', 0) + s('B1', 1) + s('C1', 2) + s('D1', 3)),
        (2, s('A2', 4) + s('B2', 5) + '<c r="C2" s="1"><v>45366</v></c><c r="D2" s="4"><v>65000</v></c>'),
        (4, s('A4', 6) + s('B4', 7) + '<c r="C4" s="2"><v>45366.5</v></c>' + s('D4', 11, 3)),
        (5, s('A5', 8) + s('B5', 9) + '<c r="C5" s="1"/>' + s('D5', 13)),
        (6, s('A6', 10, 3) + s('B6', 12) + s('C6', 15) + s('D6', 14)),
    ]
    sd = ''.join('<row r="%d" spans="1:4" customFormat="false" ht="12.8" hidden="false" customHeight="false" '
                 'outlineLevel="0" collapsed="false">%s</row>' % r for r in rows)
    sheet = XML + '<worksheet xmlns="%s" xmlns:r="%s"><sheetPr filterMode="false"><pageSetUpPr ' \
        'fitToPage="false"/></sheetPr><dimension ref="A1:D6"/><sheetViews><sheetView showFormulas="false" ' \
        'tabSelected="true" workbookViewId="0"><selection pane="topLeft" activeCell="A1" sqref="A1"/>' \
        '</sheetView></sheetViews><sheetFormatPr defaultRowHeight="12.8"/><cols><col collapsed="false" ' \
        'customWidth="true" hidden="false" outlineLevel="0" max="1" min="1" style="0" width="14.5"/><col ' \
        'collapsed="false" customWidth="false" hidden="false" outlineLevel="0" max="1025" min="5" ' \
        'style="0" width="11.52"/></cols><sheetData>%s</sheetData></worksheet>' % (NS, NSR, sd)
    sheet2 = XML + '<worksheet xmlns="%s"><sheetData/></worksheet>' % NS
    wb = XML + '<workbook xmlns="%s" xmlns:r="%s"><fileVersion appName="Calc"/><workbookPr ' \
        'backupFile="false" showObjects="all" date1904="false"/><workbookProtection/><bookViews><workbookView ' \
        'activeTab="0"/></bookViews><sheets><sheet name="Barang" sheetId="1" state="visible" r:id="rId2"/>' \
        '<sheet name="Sheet2" sheetId="2" state="visible" r:id="rId3"/></sheets><calcPr iterateCount="100" ' \
        'refMode="A1" iterate="false" iterateDelta="0.001"/></workbook>' % (NS, NSR)
    write('suite-kantor.xlsx', [
        ('_rels/.rels', rels([('rId1', 'officeDocument', 'xl/workbook.xml')])),
        ('xl/_rels/workbook.xml.rels', rels([('rId1', 'styles', 'styles.xml'),
                                             ('rId2', 'worksheet', 'worksheets/sheet1.xml'),
                                             ('rId3', 'worksheet', 'worksheets/sheet2.xml'),
                                             ('rId4', 'sharedStrings', 'sharedStrings.xml')])),
        ('xl/workbook.xml', wb),
        ('xl/styles.xml', STYLES),
        ('xl/sharedStrings.xml', sst_xml),
        ('xl/worksheets/sheet1.xml', sheet),
        ('xl/worksheets/sheet2.xml', sheet2),
        ('[Content_Types].xml', content_types([('/xl/workbook.xml', 'spreadsheetml.sheet.main'),
                                               ('/xl/styles.xml', 'spreadsheetml.styles'),
                                               ('/xl/sharedStrings.xml', 'spreadsheetml.sharedStrings'),
                                               ('/xl/worksheets/sheet1.xml', 'spreadsheetml.worksheet'),
                                               ('/xl/worksheets/sheet2.xml', 'spreadsheetml.worksheet')])),
    ])


# The way of office-document toolkits and online spreadsheets: prefixed elements, cells without
# references, formula results (text, boolean, error), ISO dates and the 1904 date system.
def berprefiks():
    x = 'x:'
    sd = ('<x:row r="1"><x:c t="s"><x:v>0</x:v></x:c><x:c t="str"><x:f>UPPER(A1)</x:f><x:v>KODE</x:v>'
          '</x:c><x:c t="b"><x:v>1</x:v></x:c><x:c t="e"><x:f>1/0</x:f><x:v>#DIV/0!</x:v></x:c></x:row>'
          '<x:row><x:c t="d"><x:v>2024-03-15T08:30:00</x:v></x:c><x:c s="1"><x:v>0</x:v></x:c>'
          '<x:c r="D2"><x:v>-2.5E3</x:v></x:c></x:row>')
    sheet = XML + '<x:worksheet xmlns:x="%s"><x:sheetData>%s</x:sheetData></x:worksheet>' % (NS, sd)
    styles = XML + '<x:styleSheet xmlns:x="%s"><x:cellXfs><x:xf numFmtId="0"/><x:xf numFmtId="14"/>' \
        '</x:cellXfs></x:styleSheet>' % NS
    sst = XML + '<x:sst xmlns:x="%s"><x:si><x:t>kode</x:t></x:si></x:sst>' % NS
    wb = XML + '<x:workbook xmlns:x="%s" xmlns:r="%s"><x:workbookPr date1904="1"/><x:sheets><x:sheet ' \
        'name="Data" sheetId="1" r:id="R1"/></x:sheets></x:workbook>' % (NS, NSR)
    write('berprefiks.xlsx', [
        ('[Content_Types].xml', content_types([('/xl/workbook.xml', 'spreadsheetml.sheet.main')])),
        ('_rels/.rels', rels([('R0', 'officeDocument', '/xl/workbook.xml')])),
        ('xl/workbook.xml', wb),
        ('xl/_rels/workbook.xml.rels', rels([('R1', 'worksheet', '/xl/worksheets/data.xml'),
                                             ('R2', 'sharedStrings', '/xl/sharedStrings.xml'),
                                             ('R3', 'styles', 'styles.xml')])),
        ('xl/worksheets/data.xml', sheet),
        ('xl/sharedStrings.xml', sst),
        ('xl/styles.xml', styles),
    ])


# Damaged files: a sheet cut off, a shared-string index past the list, a sheet without its part, a
# sheet whose XML the parser refuses (a stray quote after an attribute).
def rusak():
    wb = XML + '<workbook xmlns="%s" xmlns:r="%s"><sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/>' \
        '</sheets></workbook>' % (NS, NSR)
    dasar = [
        ('[Content_Types].xml', content_types([('/xl/workbook.xml', 'spreadsheetml.sheet.main')])),
        ('_rels/.rels', rels([('rId1', 'officeDocument', 'xl/workbook.xml')])),
        ('xl/workbook.xml', wb),
        ('xl/_rels/workbook.xml.rels', rels([('rId1', 'worksheet', 'worksheets/sheet1.xml'),
                                             ('rId2', 'sharedStrings', 'sharedStrings.xml')])),
        ('xl/sharedStrings.xml', XML + '<sst xmlns="%s"><si><t>Kode</t></si><si><t>B1</t></si></sst>' % NS),
    ]
    utuh = XML + '<worksheet xmlns="%s"><sheetData><row r="1"><c r="A1" t="s"><v>0</v></c></row>' \
        '<row r="2"><c r="A2" t="s"><v>1</v></c></row></sheetData></worksheet>' % NS
    write('terpotong.xlsx', dasar + [('xl/worksheets/sheet1.xml', utuh[:utuh.index('<row r="2">')])])
    write('indeks-luar.xlsx', dasar + [('xl/worksheets/sheet1.xml', utuh.replace('<v>1</v>', '<v>2</v>'))])
    write('sheet-hilang.xlsx', dasar)
    write('xml-rusak.xlsx', dasar + [('xl/worksheets/sheet1.xml', utuh.replace('t="s"><v>1', 't="s""><v>1'))])


pustaka_python()
suite_kantor()
berprefiks()
rusak()
