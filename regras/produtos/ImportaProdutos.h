#pragma once
// The rules of the product imports that need no window: from the items of a
// supplier's NF-e (costs, sale price, origin, ICMS code, barcode kind) and
// from delimited text files (the fields of a line, numbers, the codes of the
// tax tables, NCM and CEST formats, the brand prefix of a code).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// --- NF-e items ---

// The values of an item line as the note gives them (for the whole line).
struct TValoresItemNota {
  double ValorUnitario = 0, Desconto = 0, ValorIpi = 0, ValorIcmsST = 0, Frete = 0, Seguro = 0, DespAcessoria = 0,
         OutrosCustos = 0;
};
// Unit value − discount + IPI + ICMS-ST + freight + insurance + other
// expenses + other costs, unrounded.
double NovoPrecoCustoItem(const TValoresItemNota& V);
// (Margem / 100 + 1) × Custo rounded to Casas decimals; a margin of 0 keeps
// the price it was.
double PrecoVendaItem(double PrecoAtual, double Custo, double Margem, int Casas);

// The item's origin as the company holds it: 1 (direct import) becomes 2 and
// 6 becomes 7, any other kept.
int OrigemMercadoriaItem(int Origem);
// The ICMS code (CST) a product takes from an item: by the item's CST text for
// an issuer in the normal regime, by its CSOSN text (empty when missing) for
// one in the Simples Nacional.
std::string CstIcmsItem(bool EmitenteSimples, std::string_view Cst, std::string_view Csosn);
// The item's EAN; empty when the text holds no digit ("SEM GTIN").
std::string EanDoItem(std::string_view CEan);
// The barcode kind of an EAN by its length: 8 → 3, 12 → 5, 13 → 2, 14 → 4;
// 0 (none) for any other; 1 (internal code) for an empty EAN.
int TipoCodigoBarrasEan(std::string_view Ean);

// --- Delimited text files ---

// The file's text and lines: platform/base/TextoArquivo.h.
// The fields of a line: blanks before a field skipped; a field opened by the
// text delimiter runs to the next one, the field delimiter being plain text
// inside and a doubled text delimiter standing for one, characters after the
// closing one dropped; in a field not opened by it a text delimiter is
// dropped (a doubled one gives one). Each value trimmed of blanks.
std::vector<std::string> CamposCSV(std::string_view Linha, char DelimitadorCampo, char DelimitadorTexto);
// A line of values, each enclosed in the text delimiter (doubled inside) and
// separated by the field delimiter.
std::string LinhaCSV(const std::vector<std::string>& Valores, char DelimitadorCampo, char DelimitadorTexto);
// A number of a cell: "," read as ".", no thousands separator; none when the
// text is no number ("1.234,56", "", "abc").
std::optional<double> NumeroCSV(std::string_view Texto);
std::optional<long long> InteiroCSV(std::string_view Texto);

// "9999.99.99" from an NCM and "99.999.99" from a CEST, the characters
// ",./-()" dropped first.
std::string FormataNcmCSV(std::string_view Ncm);
std::string FormataCestCSV(std::string_view Cest);
// The tax situations' keys of a CST, and back: ICMS 0, 10, 20, 30, 40, 41,
// 50, 51, 60, 70, 90 are keys 1 to 11; IPI 0/50 to 5/55 keys 1 to 6, 49/99
// key 7. None for any other number or key.
std::optional<int> ChaveSituacaoIcmsCSV(long long Cst);
std::optional<int> ChaveSituacaoIpiCSV(long long Cst);
std::string CstIcmsDaChave(int Chave);
std::string CstIpiDaChave(int Chave);
// A product code under a brand: its Sigla, or its code as 3 digits, and ".".
std::string CodigoComMarca(std::string_view Codigo, std::string_view Sigla, int CodigoMarca);
