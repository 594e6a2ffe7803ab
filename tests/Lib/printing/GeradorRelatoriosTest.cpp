/*
 * Prints small layouts through a server session in the test's own process and compares the text
 * files, or the select the server received, with the expected text. A test describes its layout as
 * data, loads it and the sales rows with Sessao.Executa, scripts the answers to the windows in
 * TAmbienteRelatorio, and only then prints; answers set after the print call would come too late.
 * Pagina79 builds the expected page, and Corpo gives the printed one with its clock masked. The
 * LigaParametrosRelatorio tests need no session: they call the binding of parameter lines to a
 * select directly.
 */
#include "Lib/printing/DMGeradorRelatorios.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>

#include "LayoutsTeste.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "SessaoGerador.h"
#include "platform/base/DataHora.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesSql.h"
#include "platform/ui/Forms.h"

namespace {

// A line of the text page: each text at its column (1-based).
std::string Em(const std::vector<std::pair<int, std::string>>& Textos) {
  std::string L;
  for (const auto& [Coluna, Texto] : Textos) {
    // Pads only when the line is still short of the column, so the texts must come in column
    // order; one whose column is already passed is simply appended. For {1, "Total"}, {8, "
    // 60,50"} the five letters are padded to seven before the number.
    if (L.size() < static_cast<size_t>(Coluna - 1)) L.resize(static_cast<size_t>(Coluna - 1), ' ');
    L += Texto;
  }
  return L;
}

// The wait window while the rows are read runs its routine.
void AguardaLeitura(TAmbienteRelatorio& Amb) {
  Amb.Driver.QuandoAbrir([](TCustomForm& Form) { TDriverSemJanela::Procura<TTimer>(Form, "Timer")->Dispara(); });
}

// The layout printed to a text file, as the file reads afterwards.
std::string Imprime(TAmbienteRelatorio& Amb, int Layout, const std::vector<std::string>& Parametros = {"iPk=0"},
                    std::function<void(TLibConfigImpressao&)> Configura = {}) {
  const std::string Arquivo = Amb.Filas / "Gerado.txt";
  // A file left by an earlier print would otherwise be read as the result of a run that wrote
  // nothing.
  std::filesystem::remove(Arquivo);
  // The settings dialog opens only during the print call below, so the handler holds its own copy
  // of Configura. The caller's changes come before the click that chooses the file.
  Amb.Configura([Configura](TLibConfigImpressao& C) {
    if (Configura) Configura(C);
    TDriverSemJanela::Clica(*C.CKArquivo);
  });
  Amb.SalvaComo(Arquivo);
  AguardaLeitura(Amb);
  // The file answer, the reading window and the dialog handler are all in place by now; an
  // exception from the print passes through to the caller, which the failure test relies on.
  ImprimeLayoutCustomizado(nullptr, Layout, "Vendas", Parametros);
  return LeArquivo(Arquivo);
}

// Puts fixed text of the same length in place of the header's date and time, so the columns hold
// and the page number after them is still compared. Dates in the body lack the "Dt:" mark and stay
// as printed.
std::string SemDataHora(const std::string& Texto) {
  return std::regex_replace(Texto, std::regex("Dt:[0-9/]{8} Hr:[0-9]{2}:[0-9]{2}"), "Dt:dd/mm/aa Hr:hh:mm");
}

// A page of 79 columns as the file holds it: the standard header of layout
// 1 under a blank first line, then the body; the run's resets before the first.
std::string Pagina79(const std::vector<std::string>& Corpo, int Pagina = 1) {
  const std::string Sistema = "[ Kovra Empresarial v.1.0.0 - Kovra System ]";
  // The header lines fill the 79 columns: 25 + 29 + 25 for the company line, and the date block of
  // 28 characters from column 52 on. A longer company name or version in the test data changes the
  // dashes.
  std::vector<std::string> Linhas{
      "", std::string(25, '-') + "[ 0001 - EMPRESA TESTE LTDA ]" + std::string(25, '-'),
      Em({{1, "1 - Vendas por vendedor"}, {52, "Dt:dd/mm/aa Hr:hh:mm Pg:000" + std::to_string(Pagina)}}), "Vendas",
      std::string(79 - Sistema.size(), '-') + Sistema};
  Linhas.insert(Linhas.end(), Corpo.begin(), Corpo.end());
  // The resets open the run, not each page, so they are added for page 1 only; a run that starts
  // at another number has to add them itself. The form feed comes straight after the last body
  // line, with no blank lines to fill the page.
  return (Pagina == 1 ? "\x1B@\x1B@" : "") + Junta(Linhas) + "\f";
}

// Returns the whole file, standard header and form feeds included, which is why the tests compare
// it with Pagina79 and not with the body lines alone.
std::string Corpo(TAmbienteRelatorio& Amb, int Layout, const std::vector<std::string>& Parametros = {"iPk=0"}) {
  return SemDataHora(Imprime(Amb, Layout, Parametros));
}


// A report header "Vendas" on the first line, so that the areas under test start lines of their own.
TAreaTeste CabecalhoVendas() { return {.Pk = 90, .Codigo = 90, .Tipo = 1, .Campos = {{.TextoFixo = "Vendas"}}}; }

}  // namespace

// Two break levels, seller then customer: each group's break end shows its
// sum, count and average; a change of seller ends the customer group too
// (customer X of seller B is a group of its own).
TEST(GeradorRelatorios, DuasQuebrasComTotaisPorGrupo) {
  TSessaoGerador Sessao;
  TAmbienteRelatorio Amb;
  TLayoutTeste L{.Sql = SqlVendas};
  // The entries' keys 11 and 12 are what the break areas below refer to in .Ordem. The third entry
  // has no break and only orders the rows of a group, so row 4, inserted last, prints right after
  // row 1.
  L.Ordens = {{.Pk = 11, .Ordem = 1, .NomeCampo = "VENDEDOR", .Quebra = "S"},
              {.Pk = 12, .Ordem = 2, .NomeCampo = "CLIENTE", .Quebra = "S"},
              {.Pk = 13, .Ordem = 3, .NomeCampo = "PK"}};
  // Six integer places, the comma and two decimals make nine characters, right-aligned: 10 prints
  // as "    10,00".
  const TCampoTeste Valor{.Coluna = 5, .NomeCampo = "VALOR", .Inteiros = 6, .Decimais = 2};
  L.Areas = {CabecalhoVendas(),
             {.Pk = 21, .Codigo = 1, .Tipo = 3, .Ordem = 11,
              .Campos = {{.TextoFixo = "Vendedor"}, {.Coluna = 10, .NomeCampo = "VENDEDOR"}}},
             {.Pk = 22, .Codigo = 2, .Tipo = 3, .Ordem = 12, .Campos = {{.Coluna = 3, .NomeCampo = "CLIENTE"}}},
             {.Pk = 23, .Codigo = 3, .Tipo = 4, .Campos = {Valor}},
             {.Pk = 24, .Codigo = 4, .Tipo = 5, .Ordem = 12,
              .Campos = {{.Coluna = 3, .TextoFixo = "Soma"},
                         {.Coluna = 8, .Calculado = "SomaCliente", .Inteiros = 6, .Decimais = 2},
                         {.Coluna = 18, .TextoFixo = "Qtde"},
                         {.Coluna = 23, .Calculado = "QtdeCliente", .Inteiros = 3},
                         {.Coluna = 27, .TextoFixo = "Media"},
                         {.Coluna = 33, .Calculado = "MediaCliente", .Inteiros = 6, .Decimais = 2}}},
             {.Pk = 25, .Codigo = 5, .Tipo = 5, .Ordem = 11,
              .Campos = {{.TextoFixo = "Total"}, {.Coluna = 8, .Calculado = "SomaVendedor", .Inteiros = 6, .Decimais = 2}}}};
  // Detail 23 feeds all four. Type 1 sums, type 2 counts and type 3 averages; .Reinicia names the
  // area whose printing restarts them, the customer's start (22) or the seller's (21). The names
  // are in capitals while the items write "SomaCliente", so the match ignores case.
  L.Acumuladores = {{.Pk = 31, .Area = 23, .Reinicia = 22, .Tipo = 1, .Nome = "SOMACLIENTE", .Expressao = "VALOR"},
                    {.Pk = 32, .Area = 23, .Reinicia = 22, .Tipo = 2, .Nome = "QTDECLIENTE", .Expressao = "VALOR"},
                    {.Pk = 33, .Area = 23, .Reinicia = 22, .Tipo = 3, .Nome = "MEDIACLIENTE", .Expressao = "VALOR"},
                    {.Pk = 34, .Area = 23, .Reinicia = 21, .Tipo = 1, .Nome = "SOMAVENDEDOR", .Expressao = "VALOR"}};
  Sessao.Executa(Comandos(L));
  Sessao.Executa(Vendas({{"1", "'A'", "'X'", "10", "null", "null", "null"},
                         {"2", "'A'", "'Y'", "30", "null", "null", "null"},
                         {"3", "'B'", "'X'", "40", "null", "null", "null"},
                         {"4", "'A'", "'X'", "20.5", "null", "null", "null"}}));

  const auto Grupo = [](const char* Soma, const char* Qtde, const char* Media) {
    return Em({{3, "Soma"}, {8, Soma}, {18, "Qtde"}, {23, Qtde}, {27, "Media"}, {33, Media}});
  };
  // Customer X of seller A has 10 and 20,50: sum 30,50, count 2, average 15,25. With Y's 30 the
  // seller's total is 60,50. Seller B starts from zero again and shows 40,00, not 100,50.
  EXPECT_EQ(Corpo(Amb, 1), Pagina79({"Vendas", "Vendedor A", "  X", Em({{5, "    10,00"}}), Em({{5, "    20,50"}}),
                                    Grupo("    30,50", "  2", "    15,25"), "  Y", Em({{5, "    30,00"}}),
                                    Grupo("    30,00", "  1", "    30,00"), Em({{1, "Total"}, {8, "    60,50"}}),
                                    "Vendedor B", "  X", Em({{5, "    40,00"}}), Grupo("    40,00", "  1", "    40,00"),
                                    Em({{1, "Total"}, {8, "    40,00"}})}));
}

// Numbers by their format, with a character range; dates with two or four
// digits of year; a date-time with only a time prints the time, with a date
// only the date; texts cut to a range.
TEST(GeradorRelatorios, FormatosDeNumerosDatasEHoras) {
  TSessaoGerador Sessao;
  TAmbienteRelatorio Amb;
  TLayoutTeste L{.Sql = SqlVendas};
  L.Ordens = {{.Pk = 11, .Ordem = 1, .NomeCampo = "PK"}};
  // The same value under different flags: thousands separator, leading zeros, and a range of
  // characters taken from the formatted text; 0 and 0 mean no range.
  const auto Numero = [](int Coluna, const char* Milhar, const char* Zeros, int Inicio = 0, int Fim = 0) {
    return TCampoTeste{.Coluna = Coluna, .NomeCampo = "VALOR", .Inteiros = 6, .Decimais = 2, .PosicaoInicial = Inicio,
                       .PosicaoFinal = Fim, .SeparadorMilhar = Milhar, .ZerosAEsquerda = Zeros};
  };
  L.Areas = {CabecalhoVendas(),
             {.Pk = 21, .Codigo = 1, .Tipo = 4, .AlturaLinha = 2,
              .Campos = {Numero(1, "S", "N"), Numero(11, "N", "S"), Numero(21, "N", "N"), Numero(31, "S", "N", 1, 3),
                         {.Linha = 2, .Coluna = 1, .NomeCampo = "MOMENTO"},
                         {.Linha = 2, .Coluna = 12, .NomeCampo = "DATA", .Ano4Digitos = "S"},
                         {.Linha = 2, .Coluna = 23, .NomeCampo = "DATA"},
                         {.Linha = 2, .Coluna = 32, .NomeCampo = "OBSERVACAO", .PosicaoInicial = 2, .PosicaoFinal = 4},
                         {.Linha = 2, .Coluna = 37, .Calculado = "OBSERVACAO", .PosicaoInicial = 1, .PosicaoFinal = 2}}}};
  // The area is two lines high, and items with .Linha = 2 go on its second line, so each row gives
  // one line of numbers and one of dates and texts.
  Sessao.Executa(Comandos(L));
  // The day 1899-12-30 is day zero of the date-time type, so the first MOMENTO holds only a time
  // and prints 08:30:00. The second has a real day and prints that day without its 10:00.
  Sessao.Executa(Vendas({{"1", "'A'", "'X'", "1234.5", "'2023-02-01'", "'1899-12-30 08:30:00'", "'abcdef'"},
                         {"2", "'A'", "'X'", "1234.5", "'2023-02-01'", "'2023-02-01 10:00:00'", "'ação'"}}));
  // 1234.5 in four forms. With leading zeros the decimal mark is a point, not a comma. The last
  // item takes characters 1 to 3 of " 1.234,50", which gives " 1.".
  const std::string Numeros = Em({{1, " 1.234,50"}, {11, "001234.50"}, {21, "  1234,50"}, {31, " 1."}});
  // In the second row characters 2 to 4 of "ação" come out as "cao": the range counts characters,
  // not bytes, and the file holds the letters without their accents.
  EXPECT_EQ(Corpo(Amb, 1),
            Pagina79({"Vendas", Numeros, Em({{1, "08:30:00"}, {12, "01/02/2023"}, {23, "01/02/23"}, {32, "bcd"}, {37, "ab"}}),
                      Numeros, Em({{1, "01/02/23"}, {12, "01/02/2023"}, {23, "01/02/23"}, {32, "cao"}, {37, "ac"}})}));
}

// A detail of three lines whose items use only the first takes three lines
// per row; a break start and a detail that does not start a new line share
// one; the same area printed twice starts a new line.
TEST(GeradorRelatorios, AlturaDaAreaELinhasCompartilhadas) {
  TSessaoGerador Sessao;
  TAmbienteRelatorio Amb;
  TLayoutTeste L{.Sql = SqlVendas};
  L.Ordens = {{.Pk = 11, .Ordem = 1, .NomeCampo = "VENDEDOR", .Quebra = "S"}, {.Pk = 12, .Ordem = 2, .NomeCampo = "PK"}};
  // Area 22 is three lines high and has .NovaLinha = "N", so it may continue the line the break
  // start left open. Area 23, of type 7, prints once after the last row.
  L.Areas = {CabecalhoVendas(),
             {.Pk = 21, .Codigo = 1, .Tipo = 3, .Ordem = 11, .Campos = {{.NomeCampo = "VENDEDOR"}}},
             {.Pk = 22, .Codigo = 2, .Tipo = 4, .AlturaLinha = 3, .NovaLinha = "N",
              .Campos = {{.Coluna = 5, .NomeCampo = "CLIENTE"}}},
             {.Pk = 23, .Codigo = 3, .Tipo = 7, .Campos = {{.TextoFixo = "Fim"}}}};
  Sessao.Executa(Comandos(L));
  Sessao.Executa(Vendas({{"1", "'A'", "'X'", "1", "null", "null", "null"},
                         {"2", "'A'", "'Y'", "2", "null", "null", "null"}}));
  // The first row joins the seller's line at column 5 and leaves two blank lines to fill its
  // height. The second row is the same area again, so it takes a new line although it asks for
  // none.
  EXPECT_EQ(Corpo(Amb, 1), Pagina79({"Vendas", "A   X", "", "", "    Y", "", "", "Fim"}));
}

// An area suppressed as empty (its plain column null) neither resets nor
// increases its accumulators.
TEST(GeradorRelatorios, AreaVaziaNaoMexeNosAcumuladores) {
  TSessaoGerador Sessao;
  TAmbienteRelatorio Amb;
  TLayoutTeste L{.Sql = SqlVendas};
  L.Ordens = {{.Pk = 11, .Ordem = 1, .NomeCampo = "VENDEDOR", .Quebra = "S"}, {.Pk = 12, .Ordem = 2, .NomeCampo = "PK"}};
  // Area 41 has .Inibe = "S" and one item, OBSERVACAO, so a row without that text prints no
  // detail. Area 42 shows both accumulators at the seller's end, where a wrong reset or increase
  // becomes visible.
  L.Areas = {CabecalhoVendas(),
             {.Pk = 40, .Codigo = 1, .Tipo = 3, .Ordem = 11, .Campos = {{.NomeCampo = "VENDEDOR"}}},
             {.Pk = 41, .Codigo = 2, .Tipo = 4, .Inibe = "S", .Campos = {{.NomeCampo = "OBSERVACAO"}}},
             {.Pk = 42, .Codigo = 3, .Tipo = 5, .Ordem = 11,
              .Campos = {{.TextoFixo = "Q"},
                         {.Coluna = 3, .Calculado = "Qtde", .Inteiros = 2},
                         {.Coluna = 6, .TextoFixo = "T"},
                         {.Coluna = 8, .Calculado = "Primeiro", .Inteiros = 3}}}};
  // Primeiro: the first value of the seller, taken by the break start and
  // set back to 0 by each detail printed.
  L.Acumuladores = {{.Pk = 31, .Area = 41, .Reinicia = 40, .Tipo = 2, .Nome = "QTDE", .Expressao = "VALOR"},
                    {.Pk = 32, .Area = 40, .Reinicia = 41, .Tipo = 1, .Nome = "PRIMEIRO", .Expressao = "VALOR"}};
  Sessao.Executa(Comandos(L));
  Sessao.Executa(Vendas({{"1", "'A'", "'X'", "1", "null", "null", "'x'"},
                         {"2", "'A'", "'X'", "2", "null", "null", "null"},
                         {"3", "'B'", "'X'", "4", "null", "null", "null"}}));
  // Seller A: the break start sets Primeiro to 1, the printed detail sets it back to 0 and counts
  // 1, and the suppressed one changes neither. Seller B: the start resets Qtde to 0 and takes 4
  // into Primeiro; its only detail is suppressed, so 0 and 4 remain.
  EXPECT_EQ(Corpo(Amb, 1), Pagina79({"Vendas", "A", "x", Em({{1, "Q"}, {3, " 1"}, {6, "T"}, {8, "  0"}}), "B",
                                     Em({{1, "Q"}, {3, " 0"}, {6, "T"}, {8, "  4"}})}));
}

// A descending sort entry sorts by the computed column "FieldCalculado" and
// the entry's key, which holds Descend of the column.
TEST(GeradorRelatorios, OrdemDescendentePorColunaCalculada) {
  TSessaoGerador Sessao;
  TAmbienteRelatorio Amb;
  TLayoutTeste L{.Sql = SqlVendas};
  L.Ordens = {{.Pk = 51, .Ordem = 1, .NomeCampo = "CLIENTE", .Descendente = "S"}, {.Pk = 52, .Ordem = 2, .NomeCampo = "PK"}};
  L.Areas = {CabecalhoVendas(), {.Pk = 21, .Codigo = 1, .Tipo = 4, .Campos = {{.NomeCampo = "CLIENTE"}}}};
  Sessao.Executa(Comandos(L));
  Sessao.Executa(Vendas({{"1", "'A'", "'BETA'", "1", "null", "null", "null"},
                         {"2", "'A'", "'ALFA'", "2", "null", "null", "null"},
                         {"3", "'A'", "'GAMA'", "3", "null", "null", "null"}}));
  // The report object is given a pointer to these lines, so they must be declared before it and
  // outlive it.
  const std::vector<std::string> Parametros{"iPk=0"};
  // Built directly instead of through ImprimeLayoutCustomizado, because the test looks at its data
  // set after the print. Title, layout and parameters must then be set by hand before Imprime.
  TDMGeradorRelatorios Gerador(nullptr);
  Gerador.PkLayout = 1;
  Gerador.Parametros = &Parametros;
  Gerador.RelGerador.TituloCabecalho = "Vendas";
  const std::string Arquivo = Amb.Filas / "Descendente.txt";
  Amb.Configura([](TLibConfigImpressao& C) { TDriverSemJanela::Clica(*C.CKArquivo); });
  Amb.SalvaComo(Arquivo);
  AguardaLeitura(Amb);
  Gerador.Imprime();
  // The number in the column's name is the sort entry's key, 51. The ascending entry keeps its
  // plain column name.
  EXPECT_EQ(Gerador.cdsRelatorio.IndexFieldNames(), "FieldCalculado51;PK");
  Gerador.cdsRelatorio.First();
  // The index sorts upwards on the Descend value, so the greatest name, GAMA, comes first and its
  // row holds Descend("GAMA").
  EXPECT_EQ(Gerador.cdsRelatorio.FieldByName("FieldCalculado51").AsString(),
            TKvInterpretador().AvaliaComMetodo("Descend(\"GAMA\")"));
  EXPECT_EQ(SemDataHora(LeArquivo(Arquivo)), Pagina79({"Vendas", "GAMA", "BETA", "ALFA"}));
}

// A landscape layout has pages of 50 lines, a portrait one of 64.
TEST(GeradorRelatorios, LinhasPorPaginaPelaOrientacao) {
  TSessaoGerador Sessao;
  std::vector<std::vector<std::string>> Linhas;
  // Seventy rows are more than either page length, so the first page is full in both cases.
  for (int I = 1; I <= 70; ++I) Linhas.push_back({std::to_string(I), "'A'", "'X'", std::to_string(I), "null", "null", "null"});
  Sessao.Executa(Vendas(Linhas));
  for (const auto& [Paisagem, LinhasPagina] : {std::pair{"S", 50}, std::pair{"N", 64}}) {
    SCOPED_TRACE(Paisagem);
    TAmbienteRelatorio Amb;
    // Both layouts live in one session, so each has its own key and its parts take keys from it,
    // 111 and 121 or 211 and 221; equal keys would clash on the second load. Only the first letter
    // is compared, as == on two C strings compares their addresses.
    TLayoutTeste L{.Pk = Paisagem[0] == 'S' ? 1 : 2, .Sql = SqlVendas, .Paisagem = Paisagem};
    L.Ordens = {{.Pk = L.Pk * 100 + 11, .Ordem = 1, .NomeCampo = "PK"}};
    L.Areas = {{.Pk = L.Pk * 100 + 21, .Codigo = 1, .Tipo = 4, .Campos = {{.NomeCampo = "PK", .Inteiros = 3}}}};
    Sessao.Executa(Comandos(L));
    const std::string Saida = Imprime(Amb, L.Pk);
    // Everything before the first form feed is page one. Its last line has no line break after it,
    // hence the + 1 in the count.
    const std::string Primeira = Saida.substr(0, Saida.find('\f'));
    // Lines 0 to the footer line, the last one the standard footer's.
    EXPECT_EQ(std::count(Primeira.begin(), Primeira.end(), '\n') + 1, LinhasPagina);
  }
}

// With a first page number of 2 no page is numbered 1 and the report
// header is not printed.
TEST(GeradorRelatorios, PrimeiraPaginaDoisSemCabecalhoDoRelatorio) {
  TSessaoGerador Sessao;
  TAmbienteRelatorio Amb;
  TLayoutTeste L{.Sql = SqlVendas};
  L.Ordens = {{.Pk = 11, .Ordem = 1, .NomeCampo = "PK"}};
  L.Areas = {CabecalhoVendas(), {.Pk = 21, .Codigo = 1, .Tipo = 4, .Campos = {{.NomeCampo = "CLIENTE"}}}};
  Sessao.Executa(Comandos(L));
  Sessao.Executa(Vendas({{"1", "'A'", "'X'", "1", "null", "null", "null"}}));
  // The first page number is set in the settings dialog, before the helper's click that chooses
  // the file.
  const std::string Saida = SemDataHora(
      Imprime(Amb, 1, {"iPk=0"}, [](TLibConfigImpressao& C) { C.EDPrimeiraPagina->AtribuiAsInteger(2); }));
  // The body has only the row's X: the "Vendas" area is the report header that is left out, while
  // the title line of the standard header stays. Pagina79 adds the resets only for page 1, so they
  // are put in front below.
  std::string Esperado = Pagina79({"X"}, 2);
  EXPECT_EQ(Saida, "\x1B@\x1B@" + Esperado);
}

// Each failure reaches the caller with its message, nothing printed.
TEST(GeradorRelatorios, FalhasComSuasMensagens) {
  TSessaoGerador Sessao;
  TLayoutTeste L{.Sql = SqlVendas};
  L.Ordens = {{.Pk = 11, .Ordem = 1, .NomeCampo = "PK"}};
  L.Areas = {{.Pk = 21, .Codigo = 1, .Tipo = 4, .Campos = {{.NomeCampo = "CLIENTE"}}}};
  Sessao.Executa(Comandos(L));
  // Only accumulators are referred to.
  TLayoutTeste SoAcumuladores{.Pk = 2, .Sql = SqlVendas};
  // The only item names the accumulator TOTAL, and the accumulator's expression is the constant 1,
  // so nothing in the layout refers to a column of the select.
  SoAcumuladores.Areas = {{.Pk = 22, .Codigo = 1, .Tipo = 4, .Campos = {{.Calculado = "TOTAL"}}}};
  SoAcumuladores.Acumuladores = {{.Pk = 31, .Area = 22, .Reinicia = 0, .Tipo = 2, .Nome = "TOTAL", .Expressao = "1"}};
  Sessao.Executa(Comandos(SoAcumuladores));
  // "PK +" is an incomplete expression, but PK is a valid column, so the select runs and the error
  // comes only when the detail is evaluated, after printing has begun.
  TLayoutTeste Formula{.Pk = 3, .Sql = SqlVendas};
  Formula.Areas = {{.Pk = 23, .Codigo = 1, .Tipo = 4, .Campos = {{.NomeCampo = "PK"}, {.Coluna = 5, .Calculado = "PK +"}}}};
  Sessao.Executa(Comandos(Formula));
  Sessao.Executa(Vendas({{"1", "'A'", "'X'", "1", "null", "null", "null"}}));
  // Mensagem is the expected start of the message. Imprimiu marks the case that fails in the
  // middle of printing, for which the file is not checked. In the first case iPk=1 leaves out the
  // only row, whose PK is 1; layout 99 was never loaded.
  const struct {
    int Layout;
    std::vector<std::string> Parametros;
    std::string Mensagem;
    bool Imprimiu;
  } Casos[] = {
      {1, {"iPk=1"}, "Resultado de relatorio localizado está vazio.", false},
      {1, {}, "Parametro: iPk não recebido.", false},
      {2, {"iPk=0"}, "Nenhum campo referenciado na configuração deste layout de usuário.", false},
      {99, {"iPk=0"}, "cdsLayOutCustomizado não pode ser aberto.", false},
      {3, {"iPk=0"}, "Interpretador - Erro em:PK +\r\n", true},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Mensagem);
    TAmbienteRelatorio Amb;
    // Stays as it is when nothing is thrown, so a run that wrongly succeeds fails the comparison
    // below.
    std::string Mensagem = "sem erro";
    std::string Saida;
    try {
      Imprime(Amb, C.Layout, C.Parametros);
    } catch (const std::exception& E) {
      Mensagem = E.what();
    }
    // Only the beginning is compared, as the interpreter's message goes on after the expression.
    EXPECT_EQ(Mensagem.substr(0, C.Mensagem.size()), C.Mensagem);
    if (!C.Imprimiu) {
      // The file may exist, but it must not contain the standard header's "Kovra System", which a
      // printed page would have.
      EXPECT_FALSE(std::filesystem::exists(Amb.Filas / "Gerado.txt") &&
                   LeArquivo(Amb.Filas / "Gerado.txt").find("Kovra System") != std::string::npos);
    }
  }
}

// Each part of a UNION ALL gets the referenced columns, in the same order;
// a user-defined field MD_COR of the type's purpose is read by a sub-select,
// and left out when it is not an active field of the purpose.
TEST(GeradorRelatorios, SelectReescritoPorParteComCamposDoUsuario) {
  TSessaoGerador Sessao;
  TAmbienteRelatorio Amb;
  // The purpose 70 ties the sales table to its table of user fields, field 77 is COR with 20
  // characters, and the last insert gives sale 1 the value "Azul". The layout reaches them through
  // .Finalidade = 70.
  Sessao.Executa({"insert into FINALIDADECAMPOSMD (PK, NOMEFKPAI, NOMETABELAMD, NOMETABELAPAI)"
                  " values (70, 'FK_VENDASTESTE', 'VENDASTESTEMD', 'VENDASTESTE')",
                  "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, FK_TIPOCAMPO, NOMECAMPO, TAMANHOCARACTER, CRIA)"
                  " values (77, 70, 1, 'COR', 20, 'S')",
                  "insert into VENDASTESTEMD (PK, FK_CAMPOSMD, FK_VENDASTESTE, CARACTER) values (1, 77, 1, 'Azul')"});
  // OBS is in both parts but no item or sort entry uses it, so it must be gone from the rewritten
  // select. The second part doubles VALOR, which gives the one sale two different rows.
  TLayoutTeste L{.Sql = "select PK, VALOR, OBS from VENDASTESTE where PK > :iPk\n"
                        "union all\n"
                        "select PK, VALOR * 2 as VALOR, OBS from VENDASTESTE where PK > :iPk",
                 .Finalidade = 70};
  // Both rows have PK 1, so VALOR decides: 5 from the first part prints before 10 from the second.
  L.Ordens = {{.Pk = 11, .Ordem = 1, .NomeCampo = "PK"}, {.Pk = 12, .Ordem = 2, .NomeCampo = "VALOR"}};
  // The item asks for the user field by its name with MD_ in front. PK is in no item, and is still
  // selected because a sort entry uses it.
  L.Areas = {{.Pk = 21, .Codigo = 1, .Tipo = 4,
              .Campos = {{.NomeCampo = "MD_COR"}, {.Coluna = 8, .Calculado = "VALOR", .Inteiros = 3}}}};
  Sessao.Executa(Comandos(L));
  Sessao.Executa(Vendas({{"1", "'A'", "'X'", "5", "null", "null", "null"}}));
  const std::string Cor =
      "(Select Cast(MD.Caracter as VarChar(20)) From VENDASTESTEMD MD where MD.FK_CamposMD = 77 and "
      "VENDASTESTE.Pk = MD.FK_VENDASTESTE) as MD_COR";
  // With CRIA at "N" the sub-select leaves both parts, not just one, as the parts of a union need
  // the same columns. Column 1 then prints blank while the value stays at column 8.
  const struct {
    const char* Cria;
    std::string Sql;
    std::string Primeira, Segunda;
  } Casos[] = {
      {"S",
       "select " + Cor + ",\r\nPK,\r\nVALOR from VENDASTESTE where PK > :iPk\r\n UNION ALL \r\nselect " + Cor +
           ",\r\nPK,\r\nVALOR * 2 as VALOR from VENDASTESTE where PK > :iPk",
       Em({{1, "Azul"}, {8, "  5"}}), Em({{1, "Azul"}, {8, " 10"}})},
      {"N",
       "select PK,\r\nVALOR from VENDASTESTE where PK > :iPk\r\n UNION ALL \r\nselect PK,\r\nVALOR * 2 as VALOR from "
       "VENDASTESTE where PK > :iPk",
       Em({{8, "  5"}}), Em({{8, " 10"}})},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Cria);
    // Changed between two prints of the same layout in one session, so the second print must read
    // the field's state again and not keep the first one's.
    Sessao.Executa({std::string("update CAMPOSMD set CRIA = '") + C.Cria + "' where PK = 77"});
    EXPECT_EQ(Corpo(Amb, 1), Pagina79({C.Primeira, C.Segunda}));
    // back() on an empty list is undefined, so the test stops here when no select has arrived.
    ASSERT_FALSE(Sessao.Selects().empty());
    EXPECT_EQ(Sessao.Selects().back().Sql, C.Sql);
  }
}

// The values of the parameter lines reach the select as bound parameters of
// their kind; the select's text keeps its names.
TEST(GeradorRelatorios, ParametrosLigadosAoSelect) {
  TSessaoGerador Sessao;
  TAmbienteRelatorio Amb;
  // Three parameters, one of each kind: an integer, a quoted text and a date. They are told apart
  // by the form of the value and, for the date, by the name.
  TLayoutTeste L{.Sql = "select PK, VENDEDOR from VENDASTESTE\n"
                        "where PK > :iPk and VENDEDOR <> :sNome and DATA >= :dInicial"};
  L.Ordens = {{.Pk = 11, .Ordem = 1, .NomeCampo = "PK"}};
  L.Areas = {{.Pk = 21, .Codigo = 1, .Tipo = 4, .Campos = {{.NomeCampo = "VENDEDOR"}}}};
  Sessao.Executa(Comandos(L));
  // One row passes all three conditions: the first is excluded by its name, the third by a date
  // before 1 February, which leaves Ana.
  Sessao.Executa(Vendas({{"1", "'O''Brien'", "'X'", "1", "'2023-03-01'", "null", "null"},
                         {"2", "'Ana'", "'X'", "1", "'2023-03-01'", "null", "null"},
                         {"3", "'Bia'", "'X'", "1", "'2023-01-01'", "null", "null"}}));
  // A quote inside the text is doubled in the parameter line and becomes a single one in the bound
  // value, so sNome is compared as O'Brien.
  EXPECT_EQ(Corpo(Amb, 1, {"iPk=0", "sNome='O''Brien'", "dInicial='01.02.2023'"}), Pagina79({"Ana"}));
  ASSERT_FALSE(Sessao.Selects().empty());
  const TSelectRecebido& S = Sessao.Selects().back();
  EXPECT_EQ(S.Sql, "select PK,\r\nVENDEDOR from VENDASTESTE\r\nwhere PK > :iPk and VENDEDOR <> :sNome and DATA >= :dInicial");
  // Put in a map so that the order in which they arrive does not matter. The size is checked
  // first, because looking up a missing name in a map would add an empty entry.
  std::map<std::string, TValor> Recebidos(S.Parametros.begin(), S.Parametros.end());
  ASSERT_EQ(Recebidos.size(), 3u);
  EXPECT_TRUE(Recebidos["iPk"].EhInteiro());
  EXPECT_EQ(Recebidos["iPk"].ComoInteiro(), 0);
  EXPECT_EQ(Recebidos["sNome"].Tipo(), TTipoValor::Texto);
  EXPECT_EQ(Recebidos["sNome"].ComoTexto(), "O'Brien");
  EXPECT_EQ(Recebidos["dInicial"].Tipo(), TTipoValor::Data);
  // The text is read day first: 01.02.2023 is 1 February, not 2 January.
  EXPECT_EQ(Recebidos["dInicial"].ComoDataHora(), EncodeDate(2023, 2, 1));
}

TEST(LigaParametrosRelatorio, CadaValorPelaSuaForma) {
  // A quoted date becomes a date only if the name starts with d and the day exists: 31.02.2023
  // stays text, and so does a real date under iChave. A two-digit year 23 is read as 2023.
  // Anything that is not wholly one number or one quoted text is refused, as "1 or 1=1" shows.
  const struct {
    const char* Linha;
    TTipoValor Tipo;
    std::string Texto;  // the value's text; empty when refused
  } Casos[] = {
      {"iChave=42", TTipoValor::Inteiro32, "42"},
      {"iChave=-7", TTipoValor::Inteiro32, "-7"},
      {"iChave=12.50", TTipoValor::Decimal, "12,5"},
      {"iChave='a''b'", TTipoValor::Texto, "a'b"},
      {"iChave='01.02.2023'", TTipoValor::Texto, "01.02.2023"},  // not a date name
      {"dChave='01.02.23'", TTipoValor::Data, "01/02/2023"},
      {"dChave='31.02.2023'", TTipoValor::Texto, "31.02.2023"},
      {"dChave='x'", TTipoValor::Texto, "x"},
      {"iChave=1 or 1=1", TTipoValor::Nulo, ""},
      {"iChave='a' or 'b'='b'", TTipoValor::Nulo, ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Linha);
    const std::string Linha = C.Linha;
    // The name before the equals sign goes into both the select and the expected message, so one
    // loop serves the iChave and the dChave lines.
    const std::string Nome = Linha.substr(0, Linha.find('='));
    TParams Params;
    try {
      LigaParametrosRelatorio("select PK from T where X = :" + Nome, {Linha}, Params);
      ASSERT_EQ(Params.Count(), 1);
      EXPECT_EQ(Params[0].Value.Tipo(), C.Tipo);
      EXPECT_EQ(ValorParaTexto(Params[0].Value), C.Texto);
    } catch (const EComandoSql& E) {
      // A refusal is right only for the cases with an empty Texto; for the others the exception
      // itself is the failure, and its message is shown.
      EXPECT_TRUE(C.Texto.empty()) << E.what();
      EXPECT_EQ(E.what(), "Parametro: " + Nome + " com valor não aceito.");
    }
  }
  TParams Params;
  // A colon with no name after it is refused, not passed over.
  EXPECT_THROW(LigaParametrosRelatorio("select PK from T where X = : ", {}, Params), EComandoSql);
  // A line without a value binds a null; a name without a line is still refused.
  TParams Nulo;
  LigaParametrosRelatorio("select PK from T where X = :iCodigo", {"iCodigo="}, Nulo);
  ASSERT_EQ(Nulo.Count(), 1);
  EXPECT_EQ(Nulo[0].Value.Tipo(), TTipoValor::Nulo);
  // The select's names decide: iCodigo has no line here, and the line for iOutro does not stand in
  // for it.
  EXPECT_THROW(LigaParametrosRelatorio("select PK from T where X = :iCodigo", {"iOutro=1"}, Nulo), EComandoSql);
}

// A list of integers becomes one bound integer per item in the list's
// place; anything else with a comma is refused.
TEST(LigaParametrosRelatorio, ListaDeInteiros) {
  // Items are numbered from 1 after the list's name. "12,5" counts as two integers, 12 and 5, not
  // as a decimal, which needs a point. An empty item or a space after the comma is refused, while
  // the quoted '812,815' is one text and keeps the single parameter.
  const struct {
    const char *Linha, *Sql;
    std::vector<std::string> Ligados;  // name:value; empty when refused
  } Casos[] = {
      {"PksParcelas=812,815", "select PK from P where PK in (:PksParcelas_1, :PksParcelas_2) order by PK",
       {"PksParcelas_1:812", "PksParcelas_2:815"}},
      {"PksParcelas=7,-3,9", "select PK from P where PK in (:PksParcelas_1, :PksParcelas_2, :PksParcelas_3) order by PK",
       {"PksParcelas_1:7", "PksParcelas_2:-3", "PksParcelas_3:9"}},
      {"PksParcelas=812", "select PK from P where PK in (:PksParcelas) order by PK", {"PksParcelas:812"}},
      {"PksParcelas=12,5", "select PK from P where PK in (:PksParcelas_1, :PksParcelas_2) order by PK",
       {"PksParcelas_1:12", "PksParcelas_2:5"}},
      {"PksParcelas=812,", "", {}},
      {"PksParcelas=812, 815", "", {}},
      {"PksParcelas=812,815) or (1=1", "", {}},
      {"PksParcelas='812,815'", "select PK from P where PK in (:PksParcelas) order by PK", {"PksParcelas:812,815"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Linha);
    TParams Params;
    try {
      // The return value is the select with the list's place rewritten, and Params is filled in
      // the same call; both must agree on the numbered names, so both are checked.
      EXPECT_EQ(LigaParametrosRelatorio("select PK from P where PK in (:PksParcelas) order by PK", {C.Linha}, Params),
                C.Sql);
      std::vector<std::string> Ligados;
      for (int K = 0; K < Params.Count(); ++K)
        Ligados.push_back(Params[K].Name + ":" + ValorParaTexto(Params[K].Value));
      EXPECT_EQ(Ligados, C.Ligados);
    } catch (const EComandoSql& E) {
      // A refusal is expected just for the cases that list no bound values.
      EXPECT_TRUE(C.Ligados.empty()) << E.what();
    }
  }
  // The same list twice in the select.
  TParams Params;
  // The second place is written in small letters and still matches; it takes the spelling of the
  // parameter line.
  EXPECT_EQ(LigaParametrosRelatorio("select PK from P where PK in (:PksParcelas) or X in (:pksparcelas)",
                                    {"PksParcelas=1,2"}, Params),
            "select PK from P where PK in (:PksParcelas_1, :PksParcelas_2) or X in (:PksParcelas_1, :PksParcelas_2)");
  // Two, not four: both places share the same numbered parameters.
  EXPECT_EQ(Params.Count(), 2);
}


// A break level with only its break-end area prints its rows and its totals.
TEST(GeradorRelatorios, QuebraSemAreaDeInicioImprimeSuasLinhas) {
  TSessaoGerador Sessao;
  TAmbienteRelatorio Amb;
  TLayoutTeste L{.Sql = SqlVendas};
  L.Ordens = {{.Pk = 11, .Ordem = 1, .NomeCampo = "VENDEDOR", .Quebra = "S"}, {.Pk = 12, .Ordem = 2, .NomeCampo = "PK"}};
  // Area 22 ends the seller's level (sort entry 11), but no area of type 3 starts it. The level
  // must still be followed, or the totals would not print between sellers.
  L.Areas = {CabecalhoVendas(),
             {.Pk = 21, .Codigo = 1, .Tipo = 4, .Campos = {{.NomeCampo = "VENDEDOR"}, {.Coluna = 3, .NomeCampo = "CLIENTE"}}},
             {.Pk = 22, .Codigo = 2, .Tipo = 5, .Ordem = 11,
              .Campos = {{.TextoFixo = "Total"}, {.Coluna = 7, .Calculado = "Soma", .Inteiros = 3}}}};
  // Never restarted: a running total.
  L.Acumuladores = {{.Pk = 31, .Area = 21, .Reinicia = 0, .Tipo = 1, .Nome = "SOMA", .Expressao = "VALOR"}};
  Sessao.Executa(Comandos(L));
  Sessao.Executa(Vendas({{"1", "'A'", "'X'", "1", "null", "null", "null"},
                         {"2", "'A'", "'Y'", "2", "null", "null", "null"},
                         {"3", "'B'", "'Z'", "4", "null", "null", "null"}}));
  // Seller A adds 1 and 2 and shows 3. With .Reinicia = 0 no area restarts the sum, so seller B's
  // 4 brings it to 7.
  EXPECT_EQ(Corpo(Amb, 1), Pagina79({"Vendas", "A X", "A Y", "Total   3", "B Z", "Total   7"}));
}

// An export has no standard header: its first area starts on line 0 and the
// next ones on lines of their own.
TEST(GeradorRelatorios, ExportacaoSemCabecalhoPadrao) {
  TSessaoGerador Sessao;
  TAmbienteRelatorio Amb;
  TLayoutTeste L{.Sql = SqlVendas};
  L.Ordens = {{.Pk = 11, .Ordem = 1, .NomeCampo = "PK"}};
  L.Areas = {CabecalhoVendas(), {.Pk = 21, .Codigo = 1, .Tipo = 4, .Campos = {{.NomeCampo = "CLIENTE"}}}};
  Sessao.Executa(Comandos(L));
  Sessao.Executa(Vendas({{"1", "'A'", "'X'", "1", "null", "null", "null"}, {"2", "'A'", "'Y'", "1", "null", "null", "null"}}));
  const std::string Arquivo = Amb.Filas / "Exportado.txt";
  // The Imprime helper is not used, as it scripts the settings dialog and its file choice. The
  // export takes the file name, the reading window and one question, answered "Não".
  Amb.SalvaComo(Arquivo);
  AguardaLeitura(Amb);
  Amb.Roteiro.Responde("Não");
  ImprimeLayoutCustomizado(nullptr, 1, "Vendas", {"iPk=0"}, false, true);
  // Compared unmasked and in full: no resets, no clock, no form feed, and no line break after the
  // last row.
  EXPECT_EQ(LeArquivo(Arquivo), "Vendas\r\nX\r\nY");
}

// The page header and page footer areas print on every page, around the
// rows, and every row prints once.
TEST(GeradorRelatorios, CabecalhoERodapeDePagina) {
  TSessaoGerador Sessao;
  TAmbienteRelatorio Amb;
  TLayoutTeste L{.Sql = SqlVendas};
  L.Ordens = {{.Pk = 11, .Ordem = 1, .NomeCampo = "PK"}};
  L.Areas = {{.Pk = 21, .Codigo = 1, .Tipo = 2, .Campos = {{.TextoFixo = "Cabecalho"}}},
             {.Pk = 22, .Codigo = 2, .Tipo = 4, .Campos = {{.NomeCampo = "PK", .Inteiros = 3}}},
             {.Pk = 23, .Codigo = 3, .Tipo = 6, .Campos = {{.TextoFixo = "Rodape"}}}};
  std::vector<std::vector<std::string>> Linhas;
  // Enough rows for three pages, so there is a first, a middle and a last page to check.
  for (int I = 1; I <= 130; ++I) Linhas.push_back({std::to_string(I), "'A'", "'X'", "1", "null", "null", "null"});
  Sessao.Executa(Comandos(L));
  Sessao.Executa(Vendas(Linhas));
  const std::string Saida = Imprime(Amb, 1);
  std::vector<std::string> Paginas;
  // Each page ends with a form feed, so text after the last one would not count as a page.
  for (size_t Inicio = 0, Fim; (Fim = Saida.find('\f', Inicio)) != std::string::npos; Inicio = Fim + 1)
    Paginas.push_back(Saida.substr(Inicio, Fim - Inicio));
  ASSERT_EQ(Paginas.size(), 3u);
  int Proxima = 1;
  for (const std::string& Pagina : Paginas) {
    SCOPED_TRACE(Proxima);
    std::vector<std::string> Corpo;
    // The last line of a page has no line break, so the piece is stored before the test that
    // leaves the loop; the step of 2 passes over "\r\n".
    for (size_t Inicio = 0, Fim;; Inicio = Fim + 2) {
      Fim = Pagina.find("\r\n", Inicio);
      Corpo.push_back(Pagina.substr(Inicio, Fim == std::string::npos ? std::string::npos : Fim - Inicio));
      if (Fim == std::string::npos) break;
    }
    EXPECT_EQ(std::count(Corpo.begin(), Corpo.end(), "Cabecalho"), 1);
    // The footer area must be the page's last line, on the last page too, where the rows end
    // early.
    EXPECT_EQ(Corpo.back(), "Rodape");
    // A line of only digits and blanks is a printed row; header and footer lines contain letters
    // or dashes. Proxima runs on across the pages, so a row lost or printed twice at a page change
    // breaks the sequence.
    for (const std::string& Linha : Corpo)
      if (!Linha.empty() && Linha.find_first_not_of(" 0123456789") == std::string::npos) {
        EXPECT_EQ(std::stoi(Linha), Proxima++);
      }
  }
  // One past the last row: all 130 were seen. Without this check, rows missing at the end would go
  // unnoticed.
  EXPECT_EQ(Proxima, 131);
}
