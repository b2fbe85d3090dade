#!/usr/bin/python3
# Writes xlwt.xls with the Python .xls writer (Debian python3-xlwt): texts beyond Latin-1, a number,
# a boolean, a date and time, a time alone, formulas saved without results, a 12-digit number.
import datetime
import xlwt

w = xlwt.Workbook(encoding='utf-8')
s = w.add_sheet('Barang')
for i, h in enumerate(['Kode', 'Nama', 'HargaJual', 'Qty', 'Expired']):
    s.write(0, i, h)
s.write(1, 0, '0012')
s.write(1, 1, u'Kopi \u00e9 \u65e5 \U0001F600')
s.write(1, 2, 1400.5)
s.write(1, 3, True)
s.write(1, 4, datetime.datetime(2027, 1, 15, 14, 30), xlwt.easyxf(num_format_str='m/d/yy h:mm'))
s.write(2, 0, 'B3')
s.write(2, 1, xlwt.Formula('"Te"&"h"'))
s.write(2, 2, xlwt.Formula('C2*2'))
s.write(2, 3, -7)
s.write(2, 4, datetime.time(12, 0), xlwt.easyxf(num_format_str='h:mm'))
s.write(3, 0, 'B4')
s.write(3, 2, 123456789012)
w.save('xlwt.xls')
