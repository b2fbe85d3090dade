// Writes js-biff8.xls, js-biff5.xls, js-biff2.xls and js.xlsx with the JavaScript spreadsheet writer (npm "xlsx"),
// the same sheet each: shared texts, a formula's number and text, a boolean, an error, a date and
// time, a time alone. Run with that package installed: node buat-js.js
const XLSX = require('xlsx');
function wb() {
  const ws = {
    A1: {t:'s', v:'Kode'}, B1:{t:'s', v:'Nama'}, C1:{t:'s', v:'HargaJual'}, D1:{t:'s', v:'Qty'}, E1:{t:'s', v:'Expired'},
    A2: {t:'s', v:'0012'}, B2:{t:'s', v:'Kopi \u00e9 \u65e5'}, C2:{t:'n', v:1400, f:'700*2'}, D2:{t:'b', v:true}, E2:{t:'n', v:46402.6041666667, z:'m/d/yy h:mm'},
    A3: {t:'s', v:'B3'}, B3:{t:'s', v:'Teh', f:'"Te"&"h"'}, C3:{t:'e', v:7}, D3:{t:'n', v:2.5}, E3:{t:'n', v:0.5, z:'h:mm'},
    '!ref': 'A1:E3'
  };
  const w = XLSX.utils.book_new();
  XLSX.utils.book_append_sheet(w, ws, 'Barang');
  return w;
}
XLSX.writeFile(wb(), 'js-biff8.xls', {bookType:'biff8'});
XLSX.writeFile(wb(), 'js-biff5.xls', {bookType:'biff5'});
XLSX.writeFile(wb(), 'js-biff2.xls', {bookType:'biff2'});
XLSX.writeFile(wb(), 'js.xlsx', {bookType:'xlsx'});
