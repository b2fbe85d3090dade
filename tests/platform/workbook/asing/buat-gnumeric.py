#!/usr/bin/env python3
# Writes sumber-gnumeric.xlsx (rich text, a formula number, text, boolean and error with their results,
# a date and time, a time alone), from which Gnumeric writes the two .xls beside it:
#   ssconvert -T Gnumeric_Excel:excel_biff8 sumber-gnumeric.xlsx gnumeric-biff8.xls
#   ssconvert -T Gnumeric_Excel:excel_biff7 sumber-gnumeric.xlsx gnumeric-biff7.xls
import zipfile
NS='http://schemas.openxmlformats.org/spreadsheetml/2006/main'
ct='''<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/><Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/><Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/></Types>'''
rels='''<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>'''
wb='''<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="%s" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Barang" sheetId="1" r:id="rId1"/></sheets></workbook>'''%NS
wbrels='''<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/></Relationships>'''
styles='''<?xml version="1.0" encoding="UTF-8"?><styleSheet xmlns="%s"><numFmts count="1"><numFmt numFmtId="164" formatCode="m/d/yyyy h:mm"/></numFmts><fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts><fills count="1"><fill><patternFill patternType="none"/></fill></fills><borders count="1"><border/></borders><cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs><cellXfs count="3"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/><xf numFmtId="164" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/><xf numFmtId="20" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/></cellXfs></styleSheet>'''%NS
def s(r,t): return '<c r="%s" t="inlineStr"><is><t>%s</t></is></c>'%(r,t)
rows=['<row r="1">'+s('A1','Kode')+s('B1','Nama')+s('C1','HargaJual')+s('D1','Qty')+s('E1','Expired')+'</row>',
 '<row r="2">'+s('A2','0012')+'<c r="B2" t="inlineStr"><is><r><rPr><b/></rPr><t>Kopi</t></r><r><t xml:space="preserve"> Bubuk \u00e9</t></r></is></c><c r="C2"><f>700*2</f><v>1400</v></c><c r="D2" t="b"><f>TRUE()</f><v>1</v></c><c r="E2" s="1"><v>46402.604166666664</v></c></row>',
 '<row r="3">'+s('A3','B3')+'<c r="B3" t="str"><f>"Te"&amp;"h"</f><v>Teh</v></c><c r="C3" t="e"><f>1/0</f><v>#DIV/0!</v></c><c r="D3"><v>2.5</v></c><c r="E3" s="2"><v>0.5</v></c></row>']
sheet='<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="%s"><sheetData>%s</sheetData></worksheet>'%(NS,''.join(rows))
z=zipfile.ZipFile('sumber-gnumeric.xlsx','w',zipfile.ZIP_DEFLATED)
for n,c in [('[Content_Types].xml',ct),('_rels/.rels',rels),('xl/workbook.xml',wb),('xl/_rels/workbook.xml.rels',wbrels),('xl/styles.xml',styles),('xl/worksheets/sheet1.xml',sheet)]:
    z.writestr(n,c)
z.close()
