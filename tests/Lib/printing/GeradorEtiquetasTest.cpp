/*
 * Prints labels through the shared TDMGeradorEtiquetas against a test server and checks what comes
 * out: the selects sent, the rows gathered, the bytes of queue jobs and the pages of PDF files.
 * TGerador fills the server with label types, layouts and sales, names two folder-backed printers
 * and clears the generator's inputs. A case then selects a layout, adds labels by record key and
 * prints. Answers to the set-up dialog are registered before the print, which opens it. Sort
 * fields are set before the first label is added, because they take part in choosing the columns
 * read.
 */
#include "Lib/printing/LibDMGeradorEtiquetas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "LayoutsTeste.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "SessaoGerador.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/os/IniFile.h"
#include "platform/report/Visualizacao.h"
#include "platform/ui/Forms.h"

namespace {

// A field row of a layout; Linha and Coluna in the layout's units.
struct TCampoEtq {
  // The cases fill these structs with designated initializers, which must follow the order of
  // declaration; moving a member breaks the cases that name it.
  int Pk;
  double Linha = 1, Coluna = 0;
  // The three sources of a field's value: a column of the record, a fixed text or a formula over
  // the columns. The cases fill one of them and leave the others empty.
  std::string Campo, TextoFixo, Expressao;
  // 1 prints the value as it is. The barcode case shows 2 as EAN-13, 4 as Code 39, 5 as Code 128,
  // 6 as Interleaved 2 of 5 and 9 as PDF417.
  int Formato = 1;
  // Position 0 means that the value is not cut.
  int Inteiros = 0, Decimais = 0, PosicaoInicial = 0, PosicaoFinal = 0;
  std::string Milhar = "N", Zeros = "N";
  double Altura = 0, Comprimento = 0;
  int Rotacao = 0, Fonte = 2, LarguraBarraLarga = 0, LarguraBarraFina = 0, TamanhoFonte = 10;
  std::string Visivel = "N";
};

// A drawn item of a layout. Its Pk also serves as the drawing order, and Cor fills both the colour
// and the border colour.
struct TItemEtq {
  int Pk, Tipo;
  double Topo = 0, Esquerda = 0, Largura = 0, Altura = 0, Espessura = 1;
  std::string Cor = "clBlack";
};

// A layout with its fields and items; Pk is also its code and the number in its description.
// Padrao picks the way of printing: 1 text, 2 graphic pages, 3 and 4 two command languages of
// thermal printers.
struct TEtiquetaTeste {
  int Pk = 1, Tipo = 1, Padrao = 1;
  // The unit follows Padrao: lines and characters for text, millimetres for graphic pages, and for
  // thermal printers the numbers that go unchanged into the commands.
  double Altura = 8, Largura = 30;
  int Colunas = 1, LinhasPorPagina = 66;
  double MargemSuperior = 0, MargemInferior = 0, MargemEsquerda = 0, Espaco = 0;
  int Temperatura = 7;
  std::vector<TCampoEtq> Campos;
  std::vector<TItemEtq> Itens;
};

// Writes a number for SQL without trailing zeros: 8 becomes "8.000000", then "8.", then "8", while
// 0.4 stays "0.4". The point stops the erasing, so the zeros of 100 survive. Digits past the sixth
// decimal are lost.
std::string N(double V) {
  std::string T = std::to_string(V);
  T.erase(T.find_last_not_of('0') + 1);
  if (T.back() == '.') T.pop_back();
  return T;
}

// The label type 1 reads one sale by its key; type 2 also asks a minimum value.
std::vector<std::string> TiposEtiqueta() {
  // OBS is renamed in the select, so layouts must use OBSERVACAO. The generator binds the record's
  // key to :iPk.
  const std::string Sql =
      "select VENDASTESTE.PK, VENDASTESTE.VENDEDOR, VENDASTESTE.CLIENTE, VENDASTESTE.VALOR, VENDASTESTE.OBS as "
      "OBSERVACAO\nfrom VENDASTESTE\nwhere VENDASTESTE.PK = :iPk";
  // Type 1 is tied to user-field group 70, whose field 77, COR, can then be used in layouts as
  // MD_COR. Type 2 has no such group but has two more parameters, which the caller must supply.
  return {"insert into FINALIDADECAMPOSMD (PK, NOMEFKPAI, NOMETABELAMD, NOMETABELAPAI)"
          " values (70, 'FK_VENDASTESTE', 'VENDASTESTEMD', 'VENDASTESTE')",
          "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, FK_TIPOCAMPO, NOMECAMPO, TAMANHOCARACTER, CRIA)"
          " values (77, 70, 1, 'COR', 20, 'S')",
          "insert into TIPOETIQUETA (PK, DESCRICAO, TEXTOSQL, FK_FINALIDADECAMPOSMD) values (1, 'Vendas', " +
              Aspas(Sql) + ", 70)",
          "insert into TIPOETIQUETA (PK, DESCRICAO, TEXTOSQL) values (2, 'Vendas acima', " +
              Aspas(Sql + " and VENDASTESTE.VALOR > :nMinimo and VENDASTESTE.VENDEDOR <> :sVendedor") + ")"};
}

// Gives the inserts of a layout in the order they must run: the layout row first, then the fields
// and items that refer to its key.
std::vector<std::string> Comandos(const TEtiquetaTeste& E) {
  const std::string Pk = std::to_string(E.Pk);
  std::vector<std::string> C{
      "insert into CONFIGURACAOETIQUETAS (PK, CODIGO, DESCRICAO, FK_TIPOETIQUETA, FK_PADRAOETIQUETA, ALTURA, LARGURA,"
      " COLUNAS, LINHASPORPAGINA, LINHASPORPOLEGADA, COMPACTADO, MARGEMSUPERIOR, MARGEMINFERIOR, MARGEMESQUERDA,"
      " PAPELCARTA, ESPACOENTRECARREIRAS, TEMPERATURA) values (" +
      Pk + ", " + Pk + ", 'Etiqueta " + Pk + "', " + std::to_string(E.Tipo) + ", " + std::to_string(E.Padrao) + ", " +
      N(E.Altura) + ", " + N(E.Largura) + ", " + std::to_string(E.Colunas) + ", " + std::to_string(E.LinhasPorPagina) +
      ", 6, 'N', " + N(E.MargemSuperior) + ", " + N(E.MargemInferior) + ", " + N(E.MargemEsquerda) + ", 'N', " +
      N(E.Espaco) + ", " + std::to_string(E.Temperatura) + ")"};
  for (const TCampoEtq& F : E.Campos)
    C.push_back("insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, LINHA, COLUNA, CAMPO, TEXTOFIXO, EXPRESSAO,"
                " FK_FORMATOIMPRESSAOCAMPO, INTEIROS, DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR,"
                " ZEROSAESQUERDA, ANO4DIGITOS, ALTURA, COMPRIMENTO, ROTACAO, FONTE, SUBTIPOFONTE, REVERSO,"
                " LARGURABARRALARGA, LARGURABARRAFINA, CODBARRASVISIVEL, NOMEFONTE, TAMANHOFONTE, CORFONTE,"
                " ALINHAMENTO) values (" +
                std::to_string(F.Pk) + ", " + Pk + ", " + N(F.Linha) + ", " + N(F.Coluna) + ", " + Valor(F.Campo) +
                ", " + Valor(F.TextoFixo) + ", " + Valor(F.Expressao) + ", " + std::to_string(F.Formato) + ", " +
                std::to_string(F.Inteiros) + ", " + std::to_string(F.Decimais) + ", " +
                std::to_string(F.PosicaoInicial) + ", " + std::to_string(F.PosicaoFinal) + ", '" + F.Milhar + "', '" +
                F.Zeros + "', 'N', " + N(F.Altura) + ", " + N(F.Comprimento) + ", " + std::to_string(F.Rotacao) +
                ", " + std::to_string(F.Fonte) + ", 0, 'N', " + std::to_string(F.LarguraBarraLarga) + ", " +
                std::to_string(F.LarguraBarraFina) + ", '" + F.Visivel + "', 'Arial', " +
                std::to_string(F.TamanhoFonte) + ", 'clBlack', 'E')");
  for (const TItemEtq& I : E.Itens)
    C.push_back("insert into IMAGENSETIQUETAS (PK, FK_CONFIGURACAOETIQUETAS, FK_TIPOIMAGEM, TOPO, ESQUERDA, LARGURA,"
                " ALTURA, ESPESSURALINHA, COR, CORBORDA, ORDEM) values (" +
                std::to_string(I.Pk) + ", " + Pk + ", " + std::to_string(I.Tipo) + ", " + N(I.Topo) + ", " +
                N(I.Esquerda) + ", " + N(I.Largura) + ", " + N(I.Altura) + ", " + N(I.Espessura) + ", " +
                Aspas(I.Cor) + ", " + Aspas(I.Cor) + ", " + std::to_string(I.Pk) + ")");
  return C;
}

// Sales 1 to 4: sellers A, B, C, D with values 1234.5, 10, 20, 30.
std::vector<std::string> VendasEtiquetas() {
  // The texts are chosen for the cut from 2 to 4: "abcdef" gives "bcd", and "ação" shows that
  // accented letters count as one and print plain, as "cao".
  return Vendas({{"1", "'A'", "'Ana'", "1234.5", "null", "null", "'abcdef'"},
                 {"2", "'B'", "'Bia'", "10", "null", "null", "'ação'"},
                 {"3", "'C'", "'Caio'", "20", "null", "null", "null"},
                 {"4", "'D'", "'Davi'", "30", "null", "null", "null"}});
}

// Returns the message of a standard exception, or an empty text when Faz runs to its end, so a
// failure that does not happen shows up as a mismatch.
std::string Mensagem(const std::function<void()>& Faz) {
  try {
    Faz();
  } catch (const std::exception& E) {
    return E.what();
  }
  return {};
}

// The next print goes to the folder queue of a printer: "Matricial", a
// dot-matrix one taking raw text, or "Etiquetas", a label printer.
void ParaFila(TAmbienteRelatorio& Amb, const std::string& Impressora) {
  // The name is captured by copy because the action is kept until the dialog opens, when the
  // caller's string may be gone.
  Amb.Configura([Impressora](TLibConfigImpressao& C) {
    const auto& Nomes = C.CBImpressoras->Items();
    // The index comes from the position in the combo, so the name must be one listed in the INI
    // file.
    C.CBImpressoras->SetItemIndex(static_cast<int>(std::find(Nomes.begin(), Nomes.end(), Impressora) - Nomes.begin()));
    // Makes the dialog take up the new printer before the next line asks whether its compact
    // option is enabled.
    C.AtualizaImpressora();
    if (C.RBCompactaNao->Enabled()) TDriverSemJanela::Clica(*C.RBCompactaNao);
  });
}

struct TGerador {
  // The session is built first and destroyed last, because the environment and the generator work
  // over its connection.
  TSessaoGerador Sessao;
  TAmbienteRelatorio Amb;
  // One object shared by the whole program, so what a case leaves in it reaches the next one.
  TDMGeradorEtiquetas& G = ObtemGeradorEtiquetas();
  explicit TGerador(const std::vector<TEtiquetaTeste>& Layouts) {
    // Types come before the layouts that refer to them by key.
    Sessao.Executa(TiposEtiqueta());
    for (const TEtiquetaTeste& L : Layouts) Sessao.Executa(Comandos(L));
    Sessao.Executa(VendasEtiquetas());
    Sessao.Executa({"insert into TIPOIMPRESSORA (PK, CODIGO, NOME, FK_DRIVERIMPRESSORA) values (1, 1, 'epson lx-300', 1)",
                    "insert into TIPOIMPRESSORA (PK, CODIGO, NOME, FK_DRIVERIMPRESSORA) values (2, 2, 'rolo', 8)"});
    // Written after Amb exists, since setting up its queues chooses the INI file. The text after
    // the bar names a printer type, the same as a NOME inserted above but for the case of its
    // letters.
    TIniFile Ini(KvAmbiente().CaminhoArquivoIni());
    Ini.WriteString("FilasImpressao", "Matricial", Amb.Filas / "fila|EPSON LX-300");
    Ini.WriteString("FilasImpressao", "Etiquetas", Amb.Filas / "fila|ROLO");
    // Clears what an earlier case may have left in the shared generator; its report settings are
    // not touched here.
    G.CamposOrdenacao.clear();
    G.ParametrosSql.clear();
    G.EtiquetasSaltar = 0;
  }
  // The selects of label records the server was asked for.
  size_t Leituras() const {
    // Counts each select once, even when it holds a sub-select for a user field, and leaves out
    // the reads of layouts.
    return static_cast<size_t>(std::count_if(Sessao.Selects().begin(), Sessao.Selects().end(), [](const TSelectRecebido& S) {
      return S.Sql.find("from VENDASTESTE") != std::string::npos;
    }));
  }
};

}  // namespace

// Failures before anything is read or added, and what the select of a
// record becomes: the used columns only, user fields through their
// sub-select, sort fields included, every value bound.
TEST(GeradorEtiquetas, SelectDoRegistroEFalhas) {
  // Layout 1 mixes a known user field with MD_PESO, which is not defined; layout 2 names no column
  // that its type's select offers; layout 3 uses the type with extra parameters.
  TGerador T({{.Pk = 1, .Campos = {{.Pk = 11, .Campo = "CLIENTE"}, {.Pk = 12, .Expressao = "MD_COR + MD_PESO"}}},
              {.Pk = 2, .Campos = {{.Pk = 21, .Campo = "INEXISTENTE"}, {.Pk = 22, .TextoFixo = "Fixo"}}},
              {.Pk = 3, .Tipo = 2, .Campos = {{.Pk = 31, .Campo = "CLIENTE"}}}});
  TDMGeradorEtiquetas& G = T.G;
  G.PkConfiguracao = 0;
  EXPECT_EQ(Mensagem([&] { G.AdicionaEtiqueta(1, 1); }), "Configuracao de Etiqueta não definida.");

  // A fixed text needs no column and INEXISTENTE is not one, so nothing is left to select. The
  // label is refused before the server is asked and before the dataset opens.
  G.SelecionaConfiguracao(2);
  EXPECT_EQ(Mensagem([&] { G.AdicionaEtiqueta(1, 1); }), "Nenhum campo referenciado na configuração desta etiqueta.");
  EXPECT_EQ(T.Leituras(), 0u);
  EXPECT_FALSE(G.cdsEtiquetasImprimir.Active());

  G.SelecionaConfiguracao(1);
  // VENDEDOR is in no field of the layout, yet it must be read for the sort, so it appears at the
  // end of the select below. VALOR and OBSERVACAO, used by nothing, are left out, and so is the
  // unknown MD_PESO.
  G.CamposOrdenacao = "VENDEDOR";
  G.AdicionaEtiqueta(1, 1);
  ASSERT_EQ(T.Leituras(), 1u);
  const TSelectRecebido& S = T.Sessao.Selects().back();
  EXPECT_EQ(S.Sql,
            "select VENDASTESTE.CLIENTE,\r\n"
            "(Select Cast(MD.Caracter as VarChar(20)) From VENDASTESTEMD MD where MD.FK_CamposMD = 77 and "
            "VENDASTESTE.Pk = MD.FK_VENDASTESTE) as MD_COR,\r\n"
            "VENDASTESTE.VENDEDOR from VENDASTESTE\r\nwhere VENDASTESTE.PK = :iPk");
  ASSERT_EQ(S.Parametros.size(), 1u);
  EXPECT_EQ(S.Parametros[0].second.ComoInteiro(), 1);
  // The key is bound without leaving an entry in the caller's list.
  EXPECT_TRUE(G.ParametrosSql.empty());

  G.SelecionaConfiguracao(3);
  // Without a value for :sVendedor the label fails, and the list stays as the caller set it, so it
  // can be completed and tried again.
  G.ParametrosSql = {"nMinimo=100.5"};
  EXPECT_EQ(Mensagem([&] { G.AdicionaEtiqueta(1, 1); }), "Sql não pode ser executado.");
  EXPECT_EQ(G.ParametrosSql, std::vector<std::string>{"nMinimo=100.5"});
  // The outer quotes are taken off and the doubled one becomes a single quote. The text travels as
  // a bound value: the select still holds :sVendedor, and the rest of the text does not become
  // SQL.
  G.ParametrosSql = {"nMinimo=100.5", "sVendedor='x'' or 1=1 --'"};
  G.AdicionaEtiqueta(1, 1);
  const TSelectRecebido& P = T.Sessao.Selects().back();
  EXPECT_NE(P.Sql.find(":nMinimo and VENDASTESTE.VENDEDOR <> :sVendedor"), std::string::npos);
  ASSERT_EQ(P.Parametros.size(), 3u);
  // Looks the parameters up by name in capitals, so the check depends neither on their order nor
  // on the case of their letters.
  for (const auto& [Nome, V] : P.Parametros) {
    SCOPED_TRACE(Nome);
    const std::string N = Utf8::Maiusculas(Nome);
    if (N == "IPK") EXPECT_EQ(V.ComoInteiro(), 1);
    else if (N == "NMINIMO") EXPECT_EQ(V.ComoDecimal().ParaTexto(), "100.5");
    else EXPECT_EQ(V.ComoTexto(), "x' or 1=1 --");
  }
  EXPECT_EQ(G.cdsEtiquetasImprimir.FieldByName("CLIENTE").AsString(), "Ana");
}

// Copies by the printer standard, computed values on the last copy only, a
// quantity below 1 changing nothing, and the data read last reused only for
// the same key with the same parameters.
TEST(GeradorEtiquetas, CopiasValoresCalculadosELeitura) {
  // Layout 1 prints text and gets a row for each copy; layout 2 is thermal and gets one row with a
  // count.
  TGerador T({{.Pk = 1, .Campos = {{.Pk = 11, .Campo = "CLIENTE"}, {.Pk = 12, .Campo = "OBSERVACAO"}}},
              {.Pk = 2, .Padrao = 3, .Campos = {{.Pk = 21, .Expressao = "CLIENTE"}}}});
  TDMGeradorEtiquetas& G = T.G;
  G.SelecionaConfiguracao(1);
  // Calculated values match columns whatever the case of the name, and a name that is no column is
  // ignored. Three copies make three rows, and the value replaces "abcdef" in the third.
  G.AdicionaEtiqueta(1, 3, {{"observacao", TValor::Texto("Calculado")}, {"NAOEXISTE", TValor::Texto("x")}});
  G.AdicionaEtiqueta(2, 0, {{"OBSERVACAO", TValor::Texto("Nunca")}});
  TKvClientDataSet& B = G.cdsEtiquetasImprimir;
  ASSERT_EQ(B.RecordCount(), 3);
  std::vector<std::string> Linhas;
  for (B.First(); !B.Eof(); B.Next())
    Linhas.push_back(B.FieldByName("CLIENTE").AsString() + "/" + B.FieldByName("OBSERVACAO").AsString());
  EXPECT_EQ(Linhas, (std::vector<std::string>{"Ana/abcdef", "Ana/abcdef", "Ana/Calculado"}));
  // Three copies cost one read, and the call with quantity 0 did not read record 2 at all.
  EXPECT_EQ(T.Leituras(), 1u);

  // Selects is the running total. Record 1 with no parameters is still the last data read, so it
  // stays 1; a new parameter list makes it 2, repeating it changes nothing, and another key makes
  // it 3.
  const struct {
    int Pk;
    std::vector<std::string> Parametros;
    size_t Selects;
  } Leituras[] = {{1, {}, 1}, {1, {"PkTabela=2"}, 2}, {1, {"PkTabela=2"}, 2}, {2, {"PkTabela=2"}, 3}};
  for (const auto& L : Leituras) {
    SCOPED_TRACE(L.Selects);
    // Set again on each turn, as a successful call can leave the list empty.
    G.ParametrosSql = L.Parametros;
    G.AdicionaEtiqueta(L.Pk, 1);
    EXPECT_EQ(T.Leituras(), L.Selects);
  }

  G.SelecionaConfiguracao(2);
  // Changing the layout closes the rows gathered for the previous one, since their columns may
  // differ.
  EXPECT_FALSE(B.Active());
  // On a thermal layout the three copies are one row, so the calculated value applies to all of
  // them.
  G.AdicionaEtiqueta(3, 3, {{"CLIENTE", TValor::Texto("Outro")}});
  ASSERT_EQ(B.RecordCount(), 1);
  EXPECT_EQ(B.FieldByName("CalcQtdeEtiquetasImprimir").AsInteger(), 3);
  EXPECT_EQ(B.FieldByName("CLIENTE").AsString(), "Outro");
}

namespace {

// The text of a job after the printer's start codes, which end where the
// first label line begins.
std::string Linhas(const std::vector<std::pair<int, std::string>>& Textos, int Ultima) {
  std::vector<std::string> L(static_cast<size_t>(Ultima + 1));
  for (const auto& [Linha, Texto] : Textos) L[static_cast<size_t>(Linha)] = Texto;
  std::string R;
  for (size_t I = 0; I < L.size(); ++I) R += (I ? "\r\n" : "") + L[I];
  return R;
}

}  // namespace

// A page of 66 lines, top margin 2, labels 8 lines high on 3 columns of 20:
// rows on lines 3, 11, ...; two positions skipped, so the first row prints
// only in column 3; numbers by their format, accents plain, the sort field
// ordering the labels though not printed.
TEST(GeradorEtiquetas, EtiquetasDeTextoNaFila) {
  // Column 3 starts at character 2 * 20 = 40, so the field with Coluna 1 prints from 41. The value
  // has 6 + 1 + 2 = 9 places, which gives " 1.234,50" with one leading space.
  TGerador T({{.Pk = 4, .Altura = 8, .Largura = 20, .Colunas = 3, .MargemSuperior = 2,
               .Campos = {{.Pk = 41, .Linha = 1, .Coluna = 0, .Campo = "CLIENTE"},
                          {.Pk = 42, .Linha = 2, .Coluna = 1, .Campo = "VALOR", .Inteiros = 6, .Decimais = 2,
                           .Milhar = "S"},
                          {.Pk = 43, .Linha = 3, .Coluna = 0, .Campo = "OBSERVACAO", .PosicaoInicial = 2,
                           .PosicaoFinal = 4}}}});
  TDMGeradorEtiquetas& G = T.G;
  G.SelecionaConfiguracao(4);
  G.CamposOrdenacao = "VENDEDOR";
  G.EtiquetasSaltar = 2;
  // Added in reverse on purpose: seller A belongs to sale 1, so sorting by VENDEDOR must put Ana
  // before Bia.
  G.AdicionaEtiqueta(2, 1);
  G.AdicionaEtiqueta(1, 1);
  ParaFila(T.Amb, "Matricial");
  EXPECT_TRUE(G.ImprimeEtiquetas(true));
  EXPECT_FALSE(G.cdsEtiquetasImprimir.Active());
  const std::string Job = T.Amb.Filas.Trabalho(1);
  const std::string Corpo = Linhas({{3, std::string(40, ' ') + "Ana"},
                                    {4, std::string(41, ' ') + " 1.234,50"},
                                    {5, std::string(40, ' ') + "bcd"},
                                    {11, "Bia"},
                                    {12, "     10,00"},
                                    {13, "cao"}},
                                   18);
  ASSERT_GE(Job.size(), Corpo.size());
  // Compares from the first line break on, because the printer's start codes stand before it; the
  // size check above reports a short job first.
  EXPECT_EQ(Job.substr(Job.find("\r\n")), Corpo.substr(Corpo.find("\r\n")));
}

// Eltron strips of 3 labels: 7 labels are one strip printed twice and one
// left open, which the next record's 2 labels fill; a Datamax strip of one
// label for 12; a formula answering a number stops the print, the strips
// already sent staying sent.
TEST(GeradorEtiquetas, EtiquetasTermicasNaFila) {
  // Shared by the first layout here; being thermal, its position 10, 15 goes straight into the
  // command as A015,10.
  const TCampoEtq Nome{.Pk = 51, .Linha = 10, .Coluna = 15, .Expressao = "CLIENTE"};
  TGerador T({{.Pk = 5, .Padrao = 3, .Altura = 184, .Largura = 272, .Colunas = 3, .Espaco = 24, .Campos = {Nome}},
              {.Pk = 6, .Padrao = 4, .Altura = 0, .Largura = 400, .Colunas = 1, .Temperatura = 9,
               .Campos = {{.Pk = 61, .Linha = 10, .Coluna = 15, .Expressao = "CLIENTE"}}},
              {.Pk = 7, .Padrao = 3, .Altura = 0, .Largura = 272, .Colunas = 1,
               .Campos = {{.Pk = 71, .Expressao = "IF(PK > 1, VALOR, CLIENTE)"}}}});
  TDMGeradorEtiquetas& G = T.G;
  // Altura and Espaco appear in the last command, 184,24, and Temperatura 7 in D7. Layout 7, with
  // height 0, has no such size line.
  const std::string Cabecalho = "\r\nN\r\nJF\r\nD7\r\nS2\r\nQ184,24\r\n";
  // Builds the command of one label. Columns are 272 apart, so X is 15, 287 and 559; two-digit
  // positions get a leading zero.
  const auto A = [](int X, const std::string& V) { return "A" + std::string(X < 100 ? "0" : "") + std::to_string(X) + ",10,0,2,1,1,N,\"" + V + "\"\r\n"; };

  G.SelecionaConfiguracao(5);
  G.CamposOrdenacao = "PK";
  // 7 = 2 * 3 + 1: two equal strips go out as one strip with P2, and the remaining Ana shares the
  // next strip with the two Bia labels, sent with P1.
  G.AdicionaEtiqueta(1, 7);
  G.AdicionaEtiqueta(2, 2);
  ParaFila(T.Amb, "Matricial");
  EXPECT_TRUE(G.ImprimeEtiquetas(true));
  EXPECT_EQ(T.Amb.Filas.Trabalho(1), Cabecalho + A(15, "Ana") + A(287, "Ana") + A(559, "Ana") + "P2\r\n" + Cabecalho +
                                         A(15, "Ana") + A(287, "Bia") + A(559, "Bia") + "P1\r\n");

  // No new ParaFila is needed: a thermal print leaves SemConfiguracao on, so this one goes to the
  // same queue without the dialog. The twelve equal labels become one strip with the count Q0012.
  G.SelecionaConfiguracao(6);
  G.AdicionaEtiqueta(1, 12);
  EXPECT_TRUE(G.ImprimeEtiquetas(true));
  EXPECT_EQ(T.Amb.Filas.Trabalho(2),
            "\x02L\r\n\x02m\r\n\x02Q\r\nH09\r\nD11\r\n"
            "121100000100015Ana\r\nQ0012\r\nE\r\n");

  // For record 1 the formula gives the client's name, which prints; for record 2 it gives VALOR, a
  // number, which raises the error. Job 3 therefore holds the first strip alone.
  G.SelecionaConfiguracao(7);
  G.AdicionaEtiqueta(1, 1);
  G.AdicionaEtiqueta(2, 1);
  EXPECT_NE(Mensagem([&] { G.ImprimeEtiquetas(true); }).find("Não é expressão caractere: "), std::string::npos);
  EXPECT_EQ(T.Amb.Filas.Trabalho(3), "\r\nN\r\nJF\r\nD7\r\nS2\r\nA000,1,0,2,1,1,N,\"Ana\"\r\nP1\r\n");
}

namespace {

// The labels printed to a PDF file through the set-up dialog.
void ImprimeEmPdf(TGerador& T, const std::string& Pdf) {
  // Both dialog answers and the file name are registered first, since ImprimeEtiquetas asks for
  // them while it runs. The form that opens has its Timer fired by hand to carry on without a real
  // window.
  T.Amb.Configura([](TLibConfigImpressao& C) {
    TDriverSemJanela::Clica(*C.CKArquivo);
    TDriverSemJanela::Clica(*C.CKVisualizar);
  });
  T.Amb.SalvaComo(Pdf);
  T.Amb.Driver.QuandoAbrir([](TCustomForm& Form) { TDriverSemJanela::Procura<TTimer>(Form, "Timer")->Dispara(); });
  EXPECT_TRUE(T.G.ImprimeEtiquetas(true));
}

// The PDF417 codes ZXingReader reads on the first page at 300 dpi.
std::vector<std::string> LePdf417(const std::string& Pdf, const TPastaTemporaria& Pasta) {
  // With -singlefile the picture is named pagina.png, with no page number added, which is the name
  // the reader is given next.
  EXPECT_EQ(Executa({"pdftoppm", "-r", "300", "-png", "-f", "1", "-l", "1", "-singlefile", Pdf, Pasta / "pagina"}), 0);
  std::string Saida;
  Executa({"ZXingReader", "-format", "PDF417", Pasta / "pagina.png"}, &Saida);
  std::vector<std::string> Codigos;
  size_t P = 0;
  // Takes the text between the quotes after each "Text:" and goes on from the closing quote, so
  // several codes come out in the order the reader lists them.
  while ((P = Saida.find("Text:", P)) != std::string::npos) {
    const size_t Inicio = Saida.find('"', P) + 1, Fim = Saida.find('"', Inicio);
    Codigos.push_back(Saida.substr(Inicio, Fim - Inicio));
    P = Fim;
  }
  return Codigos;
}

}  // namespace

// Three columns of 60 mm on A4 with a left margin of 5: 10 mm between
// columns; one position skipped prints blank; one column sets no spacing.
TEST(GeradorEtiquetas, EtiquetasGraficasPorColuna) {
  const TCampoEtq Cliente{.Pk = 81, .Linha = 2, .Coluna = 2, .Campo = "CLIENTE", .Altura = 6, .Comprimento = 50};
  TGerador T({{.Pk = 8, .Padrao = 2, .Altura = 40, .Largura = 60, .Colunas = 3, .MargemSuperior = 10,
               .MargemEsquerda = 5, .Campos = {Cliente}},
              {.Pk = 9, .Padrao = 2, .Altura = 40, .Largura = 60, .Colunas = 1, .MargemSuperior = 10,
               .MargemEsquerda = 5, .Campos = {{.Pk = 91, .Linha = 2, .Coluna = 2, .Campo = "CLIENTE", .Altura = 6,
                                              .Comprimento = 50}}}});
  TPastaTemporaria Pasta;
  TDMGeradorEtiquetas& G = T.G;
  // Layout 8 has columns at 5, 75 and 145 mm; the field adds 2, giving 7, 77 and 147. The first
  // row's text is at 10 + 2 = 12 and the next 40 lower, at 52. With one position skipped Ana
  // starts in column 2. Layout 9 has a single column, so the skip costs a whole row.
  const struct {
    int Layout;
    std::vector<std::pair<std::string, std::pair<double, double>>> Posicoes;  // left, top in mm
  } Casos[] = {{8, {{"Ana", {77, 12}}, {"Bia", {147, 12}}, {"Caio", {7, 52}}, {"Davi", {77, 52}}}},
               {9, {{"Ana", {7, 52}}, {"Bia", {7, 92}}}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Layout);
    G.SelecionaConfiguracao(C.Layout);
    G.EtiquetasSaltar = 1;
    G.CamposOrdenacao = "PK";
    // The keys follow the positions from sale 1 on, so Posicoes must list the clients in key
    // order.
    for (size_t I = 0; I < C.Posicoes.size(); ++I) G.AdicionaEtiqueta(static_cast<int>(I) + 1, 1);
    const std::string Pdf = Pasta / ("Etiquetas" + std::to_string(C.Layout) + ".pdf");
    ImprimeEmPdf(T, Pdf);
    const auto W = Palavras(Pdf);
    // An equal count shows that the skipped position printed no word.
    EXPECT_EQ(W.size(), C.Posicoes.size());
    for (const auto& [Texto, Posicao] : C.Posicoes) {
      SCOPED_TRACE(Texto);
      const TPalavra& P = Procura(W, Texto);
      EXPECT_NEAR(P.X0, Posicao.first, 1.0);
      EXPECT_NEAR(P.Y0, Posicao.second, 2.0);
    }
  }
}

// On the label printer with no output file the pages are a roll: one label
// high, 105 mm wide, a label each, and the skip count is ignored.
TEST(GeradorEtiquetas, EtiquetasGraficasEmRolo) {
  TGerador T({{.Pk = 8, .Padrao = 2, .Altura = 30, .Largura = 100, .Colunas = 1, .MargemEsquerda = 2, .Campos = {{.Pk = 81, .Linha = 2, .Coluna = 2, .Campo = "CLIENTE", .Altura = 6,
                                                .Comprimento = 50}}}});
  TPastaTemporaria Pasta;
  T.G.SelecionaConfiguracao(8);
  // Were this skip applied, Ana would not be on page 1 as checked at the end.
  T.G.EtiquetasSaltar = 2;
  T.G.AdicionaEtiqueta(1, 1);
  T.G.AdicionaEtiqueta(2, 1);
  ParaFila(T.Amb, "Etiquetas");
  T.Amb.Driver.QuandoAbrir([](TCustomForm& Form) { TDriverSemJanela::Procura<TTimer>(Form, "Timer")->Dispara(); });
  EXPECT_TRUE(T.G.ImprimeEtiquetas(true));
  const std::string Pdf = Pasta / "Rolo.pdf";
  // The label printer takes the pages as a PDF through the print service.
  std::string Documento;
  // Requests to the print service that carry no document are passed over; the last one that does
  // is kept.
  for (const auto& P : T.Amb.Cups.Pedidos())
    if (!P.Documento.empty()) Documento = P.Documento;
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // read back.
  std::ofstream(Pdf, std::ios::binary) << Documento;
  const auto Info = InfoPdf(Pdf);
  EXPECT_EQ(Info.at("Pages"), "2");
  // PDF sizes are in points, 72 to the inch: 105 / 25.4 * 72 = 297.638 and 30 / 25.4 * 72 =
  // 85.0394.
  EXPECT_NE(Info.at("Page size").find("297.638 x 85.0394 pts"), std::string::npos) << Info.at("Page size");
  const auto W = Palavras(Pdf);
  EXPECT_EQ(Procura(W, "Ana").Pagina, 1);
  EXPECT_EQ(Procura(W, "Bia").Pagina, 2);
}

// Barcode fields read back to their values: EAN-13, Code 39, Code 128 and
// Interleaved 2 of 5 with zbarimg, PDF417 drawn as a picture with ZXingReader.
TEST(GeradorEtiquetas, CodigosDeBarrasGraficos) {
  // Makes a barcode field 10 mm high with a fixed text or a column as its value. The cases place
  // them 20 mm or more apart, so the codes do not overlap.
  const auto Barras = [](int Pk, int Formato, double Topo, const std::string& Fixo, const std::string& Campo = {}) {
    return TCampoEtq{.Pk = Pk, .Linha = Topo, .Coluna = 5, .Campo = Campo, .TextoFixo = Fixo, .Formato = Formato,
                     .Altura = 10, .Comprimento = 0.4};
  };
  // The values must suit their codes: the last digit of 7891234567895 is its check digit, and
  // Interleaved 2 of 5 encodes digits in pairs, so "123456" has an even number of them.
  TGerador T({{.Pk = 8, .Padrao = 2, .Altura = 180, .Largura = 100, .Colunas = 1, .MargemSuperior = 10,
               .MargemEsquerda = 5,
               .Campos = {Barras(81, 2, 5, "7891234567895"), Barras(82, 4, 25, "ABC123"), Barras(83, 5, 45, "", "CLIENTE"),
                          Barras(84, 6, 65, "123456"),
                          {.Pk = 85, .Linha = 90, .Coluna = 5, .Expressao = "\"Cliente \" || CLIENTE", .Formato = 9,
                           .Altura = 26, .Comprimento = 60}}}});
  TPastaTemporaria Pasta;
  T.G.SelecionaConfiguracao(8);
  T.G.AdicionaEtiqueta(1, 1);
  ImprimeEmPdf(T, Pasta / "Barras.pdf");
  std::vector<std::string> Codigos = LeCodigos(Pasta / "Barras.pdf");
  // Sorted so that the check does not depend on the order in which the reader finds the codes.
  std::sort(Codigos.begin(), Codigos.end());
  EXPECT_EQ(Codigos, (std::vector<std::string>{"CODE-128:Ana", "CODE-39:ABC123", "EAN-13:7891234567895", "I2/5:123456"}));
  EXPECT_EQ(LePdf417(Pasta / "Barras.pdf", Pasta), std::vector<std::string>{"Cliente Ana"});
}

// The copy request of the layout editors: a new layout with the next code,
// its fields and items, that prints as the original; an unknown layout gives
// no row.
TEST(GeradorEtiquetas, CopiaDaConfiguracao) {
  TGerador T({{.Pk = 5, .Padrao = 3, .Altura = 184, .Largura = 272, .Colunas = 2, .Espaco = 24,
               .Campos = {{.Pk = 51, .Linha = 10, .Coluna = 15, .Expressao = "CLIENTE"},
                          {.Pk = 52, .Linha = 40, .Coluna = 15, .Expressao = "VENDEDOR", .Formato = 4, .Altura = 50,
                           .LarguraBarraLarga = 3, .LarguraBarraFina = 1}},
               .Itens = {{.Pk = 53, .Tipo = 6, .Topo = 5, .Esquerda = 5, .Largura = 200, .Altura = 100}}}});
  // The parameters come from the server, so FetchParams has to run before FindParam. Open carries
  // out the copy; an empty result is turned into 0, which is no layout's key here.
  const auto Copia = [](int Pk) {
    TKvClientDataSet C;
    C.RemoteServer = KvAmbiente().RemoteServer;
    C.ProviderName = "dspCopiaConfigEtiquetas";
    C.FetchParams();
    C.Params.FindParam("IPKCONFIGETIQUETA")->Value = TValor::Inteiro32(Pk);
    C.Params.FindParam("CFLAGSISTEMA")->Value = TValor::Texto("N");
    C.Open();
    return C.IsEmpty() ? 0 : C.FieldByName("IRESULT").AsInteger();
  };
  EXPECT_EQ(Copia(99), 0);
  const int Nova = Copia(5);
  ASSERT_NE(Nova, 0);
  // The result must be a new key, otherwise the comparison of prints below would set layout 5
  // against itself.
  ASSERT_NE(Nova, 5);
  const std::string K = std::to_string(Nova);
  // Code 6 follows 5, the highest in use; description, Padrao and columns are carried over.
  EXPECT_EQ(T.Sessao.Linhas("select CODIGO, DESCRICAO, FK_PADRAOETIQUETA, COLUNAS from CONFIGURACAOETIQUETAS"
                            " where PK = " + K),
            (TLinhas{{"6", "Etiqueta 5", "3", "2"}}));
  EXPECT_EQ(T.Sessao.Linhas("select count(*) from CAMPOSETIQUETA where FK_CONFIGURACAOETIQUETAS = " + K), TLinhas{{"2"}});

  std::vector<std::string> Impressos;
  for (const int Layout : {5, Nova}) {
    SCOPED_TRACE(Layout);
    T.G.SelecionaConfiguracao(Layout);
    T.G.AdicionaEtiqueta(1, 3);
    // The dialog is answered for the original alone; the copy prints in the same batch, to the
    // same queue.
    if (Layout == 5) ParaFila(T.Amb, "Matricial");
    EXPECT_TRUE(T.G.ImprimeEtiquetas(true));
    // Jobs are numbered from 1, so the list's size plus one is the job just printed.
    Impressos.push_back(T.Amb.Filas.Trabalho(static_cast<int>(Impressos.size()) + 1));
  }
  // A missing job reads as an empty text, so without this check two prints that produced nothing
  // would pass as equal.
  EXPECT_FALSE(Impressos[0].empty());
  EXPECT_EQ(Impressos[1], Impressos[0]);
}

// Selecting a text layout gives back the report settings a thermal
// selection changed and clears the set-up skip its print left; a skip set
// by the caller stays.
// Without a print queue a thermal printer's commands stop with the message
// and nothing is sent; text labels go to the report viewer.
TEST(GeradorEtiquetas, SemFilaTermicaParaETextoVaiAVisualizacao) {
  TGerador T({{.Pk = 4,
               .Altura = 8,
               .Largura = 20,
               .Colunas = 3,
               .Campos = {{.Pk = 41, .Linha = 1, .Coluna = 0, .Campo = "CLIENTE"}}},
              {.Pk = 5,
               .Padrao = 3,
               .Altura = 184,
               .Largura = 272,
               .Colunas = 1,
               .Campos = {{.Pk = 51, .Linha = 10, .Coluna = 15, .Expressao = "CLIENTE"}}}});
  // Changed after TGerador has written its queues, so the program now looks in an INI file that
  // lists none.
  KvAmbiente().ArquivoIni = "SemFilas.ini";
  // The shared generator as a session starts it, not in a batch of an earlier print.
  T.G.RelGerador.SemConfiguracao = false;
  std::vector<int> Paginas;
  const Rel::TVisualizador Anterior = Rel::InstalaVisualizador(
      [&Paginas](const Rel::TDocumento& D, const std::string&) { Paginas.push_back(D.QuantidadePaginas()); });
  T.G.SelecionaConfiguracao(5);
  T.G.AdicionaEtiqueta(1, 3);
  // The thermal print answers false after its message, and the viewer stays unused.
  EXPECT_FALSE(T.G.ImprimeEtiquetas(true));
  EXPECT_EQ(T.Amb.Mensagens(), std::vector<std::string>{"Não há impressoras instaladas neste computador...\r\n"
                                                        "Impressão não pode ser realizada."});
  EXPECT_TRUE(Paginas.empty());
  T.G.SelecionaConfiguracao(4);
  T.G.AdicionaEtiqueta(1, 2);
  EXPECT_TRUE(T.G.ImprimeEtiquetas(true));
  Rel::InstalaVisualizador(Anterior);
  // Two labels fit in the first row of three columns, so the document has one page.
  EXPECT_EQ(Paginas, std::vector<int>{1});
  // Still the one message of the thermal print: the text print adds none, and neither of them
  // shows a form.
  EXPECT_EQ(T.Amb.Mensagens().size(), 1u);
  EXPECT_TRUE(T.Amb.Driver.Mostrados().empty());
}

TEST(GeradorEtiquetas, SelecaoDevolveOsAjustesDaTermica) {
  TGerador T({{.Pk = 1, .Campos = {{.Pk = 11, .Campo = "CLIENTE"}}},
              {.Pk = 5, .Padrao = 3, .Largura = 272, .Colunas = 1, .Campos = {{.Pk = 51, .Expressao = "CLIENTE"}}}});
  TKvRelatorio& R = T.G.RelGerador;
  T.G.SelecionaConfiguracao(1);
  // Taken while the text layout is selected; the thermal selection must change these and the
  // return to text must restore them.
  const bool Compacta = R.Compacta, Reinicia = R.ReiniciaImpressora, Copias = R.PermiteCopias;
  const auto Rodape = R.LinhaRodape;
  T.G.SelecionaConfiguracao(5);
  EXPECT_FALSE(R.Compacta);
  EXPECT_FALSE(R.ReiniciaImpressora);
  // Far below the 66 lines of a text page.
  EXPECT_EQ(R.LinhaRodape, 65000);
  T.G.AdicionaEtiqueta(1, 1);
  ParaFila(T.Amb, "Matricial");
  EXPECT_TRUE(T.G.ImprimeEtiquetas(true));
  // Left on by the print so that the next thermal labels skip the dialog; the selection of layout
  // 1 that follows must turn it off.
  EXPECT_TRUE(R.SemConfiguracao);

  T.G.SelecionaConfiguracao(1);
  EXPECT_FALSE(R.SemConfiguracao);
  EXPECT_EQ(R.Compacta, Compacta);
  EXPECT_EQ(R.ReiniciaImpressora, Reinicia);
  EXPECT_EQ(R.PermiteCopias, Copias);
  EXPECT_EQ(R.LinhaRodape, Rodape);

  // Set here by the caller and not by a print, so passing through the thermal layout and back must
  // keep it.
  R.SemConfiguracao = true;
  T.G.SelecionaConfiguracao(5);
  T.G.SelecionaConfiguracao(1);
  EXPECT_TRUE(R.SemConfiguracao);
  // The generator is shared, so the flag is cleared to let later cases open the set-up dialog.
  R.SemConfiguracao = false;
}
