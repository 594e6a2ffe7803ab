// Printing documents on form layouts over a real server: invoices and
// orders inserted by the test, layouts as rows, the text jobs of a folder
// queue compared byte for byte with the expected files.
#include "Lib/printing/FuncoesImpressaoFormulario.h"

#include <gtest/gtest.h>

#include <map>

#include "Ferramentas.h"
#include "Lib/controls/CLibCadConfigPadraoForms.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/KvRaveForm.h"
#include "Relatorios.h"
#include "platform/data/Field.h"
#include "platform/os/IniFile.h"
#include "platform/report/Saida.h"
#include "platform/report/Unidades.h"
#include "platform/report/Visualizacao.h"
#include "tests/Lib/core/SessaoCliente.h"

namespace {

// A placed field; Catalogo names the catalogue field by its NOMEINTERNO.
struct TCampo {
  // Left empty for a field that has no catalogue entry, such as a fixed text or a user-defined
  // field; Campo then stores null as its catalogue key.
  std::string Catalogo;
  double Linha = 1, Coluna = 1;
  // 0 leaves the field its natural width; a positive value wraps or cuts the text to that width.
  int Tamanho = 0;
  std::string Extra;  // more "COLUNA=valor" pairs, ", " between them
  std::string TextoFixo;
};

// Quotes a text for use inside an SQL statement. An empty text becomes null, so a field without
// fixed text holds no value rather than an empty string.
std::string Aspas(const std::string& T) { return T.empty() ? "null" : "'" + T + "'"; }

// Builds layouts and documents as database rows, in the order the keys demand: Layout, then Area,
// then Campo, because each step refers to the row before it. The cases then either print through
// the queue with Imprime or read the composed pieces with Monta.
class ImpressaoFormularios : public ::testing::Test {
protected:
  // A layout of a 66-line form, the CAT sentence on line 64 and the sheet
  // number on line 65.
  void Layout(int Pk, int Tipo, const std::string& Extra = {}) {
    // Fifteen columns and fifteen values that must stay in step. Tipo is the purpose of the form:
    // 4 goes with the invoices of Nota, 5 with the sales order used further down.
    std::string Colunas = "PK, FK_EMPRESAS, FK_FINALIDADEFORMULARIO, CODIGO, TAMANHOFORMULARIO, LINHASPORPOLEGADA,"
                          " LINHAPORTCAT, COLUNAPORTCAT, LINHAFOLHA, COLUNAFOLHA, NFSPRENUMERADA, LOOPVARIAVEL,"
                          " EJECTNOFINAL, GRAFICO, RETRATO";
    std::string Valores = std::to_string(Pk) + ", 1, " + std::to_string(Tipo) + ", " + std::to_string(Pk) +
                          ", 66, 6, 64, 1, 65, 60, 'N', 'N', 'N', 'N', 'S'";
    Sessao.Executa({"insert into CONFIGURACAOFORMULARIOS (" + Colunas + ") values (" + Valores + ")"});
    // Extra runs as a separate update after the insert, so a case can replace a default given
    // above (EJECTNOFINAL, LINHAFOLHA) as well as fill a column the insert doesn't mention.
    if (!Extra.empty()) Sessao.Executa({"update CONFIGURACAOFORMULARIOS set " + Extra + " where PK = " + std::to_string(Pk)});
  }

  void Area(int Pk, int Layout, int TipoLoop, int Inicial = 0, int Final = 0) {
    Sessao.Executa({"insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP, LINHAINICIAL,"
                    " LINHAFINAL, QUANTIDADELINHAS) values (" +
                    std::to_string(Pk) + ", " + std::to_string(Layout) + ", " + std::to_string(TipoLoop) + ", " +
                    std::to_string(Inicial) + ", " + std::to_string(Final) + ", " +
                    std::to_string(Final - Inicial + 1) + ")"});
  }

  void Campo(int Area, const TCampo& C) {
    // The key is looked up through the area, its layout and the layout's purpose, so a name such
    // as I.CODIGOPRODUTO is sought only among the tables of that kind of document. The area must
    // therefore exist before its fields. A name that matches nothing gives null.
    const std::string Catalogo =
        C.Catalogo.empty()
            ? "null"
            : "(select D.PK from CAMPOSFORMULARIODISPONIVEIS D join TABELASDISPONIVEIS T on T.PK = D.FK_TABELASDISPONIVEIS"
              " join CONFIGURACAOFORMULARIOS C on C.FK_FINALIDADEFORMULARIO = T.FK_FINALIDADEFORMULARIO"
              " join LOOPFORMULARIOS L on L.FK_CONFIGURACAOFORMULARIOS = C.PK"
              " where L.PK = " + std::to_string(Area) + " and D.NOMEINTERNO = '" + C.Catalogo + "')";
    // The defaults switch off wrapping, footer handling and the thousands separator, and ask for
    // the first occurrence, so a case has to state just what it needs in Extra.
    Sessao.Executa({"insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, FK_CAMPOSFORMULARIODISPONIVEIS,"
                    " TEXTOFIXO, LINHA, COLUNA, TAMANHO, QUEBRALINHA, COMPACTADO, EXPANDIDO, NEGRITO, CAMPORODAPE,"
                    " INTEIROS, DECIMAIS, SEPARADORMILHAR, OCORRENCIA, FK_AREALOOPIMPRIMIR, FK_FORMATOIMPRESSAOCAMPO)"
                    " values (" +
                    std::to_string(++FCampos) + ", " + std::to_string(Area) + ", " + Catalogo + ", " +
                    Aspas(C.TextoFixo) + ", " + std::to_string(C.Linha) + ", " + std::to_string(C.Coluna) + ", " +
                    std::to_string(C.Tamanho) + ", 'N', 'N', 'N', 'N', 'N', 0, 0, 'N', 1, 1, 1)"});
    // FCampos still holds the key given to the row just inserted, so the update reaches that field
    // and no other.
    if (!C.Extra.empty())
      Sessao.Executa({"update CAMPOSFORMULARIOSELECIONADOS set " + C.Extra + " where PK = " + std::to_string(FCampos)});
  }

  // An invoice with Itens products: item i is "PRODUTO i" worth i * 10.
  void Nota(int Pk, int Itens, const std::string& Cliente = "CLIENTE TESTE") {
    // The number is the key plus 1000, so invoice 7 prints as 1007. The total is simply 10 per
    // item, not the sum of the item values: 40 items give 400 while their values add up to 8200.
    // NOTAEMITIDA starts as 'N' so that a case can see printing change it.
    Sessao.Executa({"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, NOMECLIENTE, TOTALNOTASAIDA,"
                    " DATAEMISSAO, NOTAEMITIDA) values (" +
                    std::to_string(Pk) + ", 1, " + std::to_string(Pk + 1000) + ", '" + Cliente + "', " +
                    std::to_string(Itens * 10) + ", '2026-03-15', 'N')"});
    // Item keys are the invoice key times 1000 plus the item number: the first item of invoice 7
    // is 7001, which several cases update directly. More than 999 items would run into the keys of
    // the next invoice.
    for (int I = 1; I <= Itens; ++I)
      Sessao.Executa({"insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, CODIGOPRODUTO,"
                      " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORTOTAL) values (" +
                      std::to_string(Pk * 1000 + I) + ", " + std::to_string(Pk) + ", " + std::to_string(I) +
                      ", 'P" + std::to_string(I) + "', 'PRODUTO " + std::to_string(I) + "', 1, " +
                      std::to_string(I * 10) + ")"});
  }

  // The invoice layout of most cases: the number and the customer on every
  // form, the total as a footer field, code and description per item.
  void LayoutNota(int Pk, int Final = 49, const std::string& Extra = {}) {
    // Area keys derive from the layout key: layout 1 owns areas 11 and 12, the numbers the cases
    // use when they add fields of their own. With the default Final the item area holds 30 lines,
    // which decides how many forms an invoice takes.
    Layout(Pk, 4, Extra);
    Area(Pk * 10 + 1, Pk, 1);
    Area(Pk * 10 + 2, Pk, 2, 20, Final);
    // Six digits wide, so 1007 prints with two blanks in front; DuasCopiasImprimemAListaDuasVezes
    // searches for exactly that.
    Campo(Pk * 10 + 1, {.Catalogo = "N.CODIGONOTA", .Linha = 2, .Coluna = 60, .Extra = "INTEIROS = 6"});
    Campo(Pk * 10 + 1, {.Catalogo = "N.NOMECLIENTE", .Linha = 10, .Coluna = 5, .Tamanho = 30});
    // Eight whole digits, two separators, the comma and two decimals make a natural width of 13
    // characters.
    Campo(Pk * 10 + 1, {.Catalogo = "N.TOTALNOTASAIDA",
                        .Linha = 55,
                        .Coluna = 50,
                        .Extra = "INTEIROS = 8, DECIMAIS = 2, SEPARADORMILHAR = 'S', CAMPORODAPE = 'S'"});
    Campo(Pk * 10 + 2, {.Catalogo = "I.CODIGOPRODUTO", .Linha = 1, .Coluna = 2, .Tamanho = 6});
    Campo(Pk * 10 + 2, {.Catalogo = "I.DESCRICAOPRODUTO", .Linha = 1, .Coluna = 10, .Tamanho = 20});
  }

  std::string Esperado(const std::string& Nome) {
    return LeArquivo(std::string(KV_PASTA_FIXTURES) + "/impressao-formularios/" + Nome);
  }

  void Imprime(int Documento, int Configuracao) {
    ImprimeFormularioDocumento(nullptr, "Nota", Documento, Configuracao, 1, false, false, false, nullptr, false, true);
  }

  // Declared before Amb, so it is built first and destroyed last: the session still exists while
  // the printing environment is torn down.
  TSessaoCliente Sessao;
  TAmbienteRelatorio Amb;
  // Last field key handed out. It counts across all the areas of a case, so fields of different
  // layouts don't collide.
  int FCampos = 0;
};

// The pieces of the last document, as "form:line:column:text".
std::vector<std::string> Pecas(const TDMImpressaoFormularios& M) {
  std::vector<std::string> R;
  // Lines and columns are cut to whole numbers, which suits text layouts, where a position is a
  // character cell.
  for (const TPecaFormulario& P : M.cdsBufferDefinitivo)
    R.push_back(std::to_string(P.NumeroFormulario) + ":" + std::to_string(static_cast<int>(P.Linha)) + ":" +
                std::to_string(static_cast<int>(P.Coluna)) + ":" + P.Expressao);
  // The order is that of the text, not of the numbers. Because '0' sorts before ':', a piece at
  // column 10 comes before one at column 1 of the same line: "1:20:10:..." precedes "1:20:1:...".
  // Expected lists must be written in this order.
  std::sort(R.begin(), R.end());
  return R;
}

// Composes a document without sending it to the queue, so a case can check single pieces instead
// of a whole job. The configuration key has to be set before CarregaConfiguracao, and the layout
// loaded before MontaFormularios.
std::vector<std::string> Monta(int Configuracao, int Documento, bool Encadeia = false) {
  TDMImpressaoFormularios M(nullptr);
  M.PkConfiguracao = Configuracao;
  M.Encadeia = Encadeia;
  // EXPECT rather than ASSERT: the fatal form returns without a value and can't be used in a
  // function that returns one.
  EXPECT_TRUE(M.CarregaConfiguracao());
  EXPECT_TRUE(M.MontaFormularios(Documento));
  return Pecas(M);
}

TEST_F(ImpressaoFormularios, NotaDeTresFormularios) {
  LayoutNota(1);
  // 75 items over an area of 30 lines fill forms of 30, 30 and 15.
  Nota(7, 75);
  Imprime(7, 1);
  EXPECT_EQ(Amb.Filas.Trabalho(), Esperado("NotaDeTresFormularios.prn"));
  // Printing also marks the invoice as issued; Nota inserted it with 'N'.
  EXPECT_EQ(Sessao.Linhas("select NOTAEMITIDA from NOTAFISCALSAIDA where PK = 7"), TLinhas{{"S"}});
  EXPECT_TRUE(Amb.Mensagens().empty());
}

// A footer field cut to a Tamanho smaller than its natural size stands as
// that many asterisks on the forms before the last.
TEST_F(ImpressaoFormularios, AsteriscosDoTamanhoMenor) {
  LayoutNota(1);
  // The same total again, one line lower and just 5 characters wide, so both widths can be
  // compared within one document.
  Campo(11, {.Catalogo = "N.TOTALNOTASAIDA",
             .Linha = 56,
             .Coluna = 50,
             .Tamanho = 5,
             .Extra = "INTEIROS = 8, DECIMAIS = 2, SEPARADORMILHAR = 'S', CAMPORODAPE = 'S'"});
  // 40 items make two forms: 30 on the first and 10 on the last, where the footer shows its value.
  Nota(7, 40);
  const std::vector<std::string> P = Monta(1, 7);
  const auto Tem = [&](const std::string& S) { return std::find(P.begin(), P.end(), S) != P.end(); };
  EXPECT_TRUE(Tem("1:55:50:*************"));
  EXPECT_TRUE(Tem("1:56:50:*****"));
  EXPECT_TRUE(Tem("2:55:50:       400,00"));
  // The cut keeps the left of the 13-character text. "       400,00" begins with seven blanks, so
  // its first five characters are all blank.
  EXPECT_TRUE(Tem("2:56:50:     "));
}

// Control characters of the data reach the printer as blanks.
TEST_F(ImpressaoFormularios, DadosNaoViramComandos) {
  LayoutNota(1);
  Nota(7, 1);
  // Puts an escape followed by E, and a form feed, inside the customer name, as if the data
  // carried printer commands.
  Sessao.Executa({"update NOTAFISCALSAIDA set NOMECLIENTE = 'CLIENTE' || ascii_char(27) || 'E' || ascii_char(12)"
                  " where PK = 7"});
  Imprime(7, 1);
  const std::string T = Amb.Filas.Trabalho();
  // Four blanks lead up to column 5. The escape turns into the blank before E and the form feed
  // into the one after it.
  EXPECT_NE(T.find("    CLIENTE E \r\n"), std::string::npos);
  // The literal is split because E is a hexadecimal digit: written in one piece, it would be read
  // as part of the escape sequence.
  EXPECT_EQ(T.find("\x1B" "E"), std::string::npos);
  EXPECT_EQ(T.find('\f'), std::string::npos);
}

TEST_F(ImpressaoFormularios, NotaDeUmFormularioSemFolhaNemCat) {
  LayoutNota(1);
  // Three items fit the 30 lines, so there is a single form. The sheet number and the CAT sentence
  // stay off it, although the layout gives both a position.
  Nota(7, 3);
  Imprime(7, 1);
  const std::string T = Amb.Filas.Trabalho();
  EXPECT_EQ(T, Esperado("NotaDeUmFormulario.prn"));
  EXPECT_EQ(T.find("Folha"), std::string::npos);
  EXPECT_EQ(T.find("CAT"), std::string::npos);
  EXPECT_EQ(T.find('\f'), std::string::npos);
}

TEST_F(ImpressaoFormularios, EjetaNoFinalQuandoImprimeDireto) {
  LayoutNota(1, 49, "EJECTNOFINAL = 'S'");
  Nota(7, 3);
  Imprime(7, 1);
  // The form itself is byte for byte the one printed without the option; the single difference is
  // the form feed closing the job.
  EXPECT_EQ(Amb.Filas.Trabalho(), Esperado("NotaDeUmFormulario.prn") + "\f");
}

TEST_F(ImpressaoFormularios, DuasCopiasImprimemAListaDuasVezes) {
  LayoutNota(1);
  Nota(7, 2);
  Nota(8, 2);
  // Two copies of a list of two invoices.
  ImprimeFormularios(nullptr, "Notas", {"7", "8"}, 1, 2, false, false, true, nullptr, false, true);
  const std::string T = Amb.Filas.Trabalho();
  std::string Ordem;
  // Each number is six wide, so invoices 7 and 8 print as "  1007" and "  1008". The search finds
  // the first five characters and the sixth, at P + 5, tells the invoices apart.
  for (size_t P = T.find("  100"); P != std::string::npos; P = T.find("  100", P + 1)) Ordem += T.substr(P + 5, 1) + " ";
  // The list is repeated as a whole, which yields collated sets, rather than each invoice twice in
  // a row.
  EXPECT_EQ(Ordem, "7 8 7 8 ");
}

TEST_F(ImpressaoFormularios, ConfiguracaoAusente) {
  Nota(7, 3);
  // No layout has key 99.
  Imprime(7, 99);
  EXPECT_EQ(Amb.Mensagens(), std::vector<std::string>{"Configuração de Formulario não localizada."});
  EXPECT_EQ(Amb.Filas.Trabalho(), "");
  // An invoice that failed to print must not count as issued.
  EXPECT_EQ(Sessao.Linhas("select NOTAEMITIDA from NOTAFISCALSAIDA where PK = 7"), TLinhas{{"N"}});
}

TEST_F(ImpressaoFormularios, FormularioDaSerie) {
  LayoutNota(1);
  // Series 3 points to layout 1 and series 4 exists without a layout. Series 5 is never inserted;
  // a caller gets 0 for both of the latter and can't tell them apart.
  Sessao.Executa({"insert into SERIENOTA (PK, FK_EMPRESAS, FK_CONFIGURACAOFORMULARIOS) values (3, 1, 1)",
                  "insert into SERIENOTA (PK, FK_EMPRESAS) values (4, 1)"});
  EXPECT_EQ(LeFormularioDaSerie(nullptr, 3), 1);
  EXPECT_EQ(LeFormularioDaSerie(nullptr, 4), 0);
  EXPECT_EQ(LeFormularioDaSerie(nullptr, 5), 0);
}

TEST_F(ImpressaoFormularios, ListaVaziaNaoImprimeNemPergunta) {
  LayoutNota(1);
  // An empty list ends quietly, even though the layout exists: no job reaches the queue and no
  // message is shown.
  ImprimeFormularios(nullptr, "Notas", {}, 1, 1, false, false, false, nullptr, false, false);
  EXPECT_EQ(Amb.Filas.Trabalho(), "");
  EXPECT_TRUE(Amb.Mensagens().empty());
}

TEST_F(ImpressaoFormularios, ListaDeTresNotasMarcaAsTres) {
  LayoutNota(1);
  for (int Pk : {7, 8, 9}) Nota(Pk, 2, "CLIENTE " + std::to_string(Pk));
  // The printer's name is in lower case here and in capitals in the queue setting below; the cuts
  // counted at the end show that the two still match.
  Sessao.Executa({"insert into TIPOIMPRESSORA (PK, CODIGO, NOME, FK_DRIVERIMPRESSORA, AVANCOESQUERDA, COMANDOCORTE)"
                  " values (1, 1, 'epson lx-300', 1, 0, 'CHR(27) || \"m\"')"});
  // The setting joins the queue's folder and the printer's name with a bar. It is written before
  // Configura runs, so that the environment is set up with it in place.
  TIniFile(KvAmbiente().CaminhoArquivoIni()).WriteString("FilasImpressao", "Texto", Amb.Filas / "fila|EPSON LX-300");
  Amb.Configura();
  ImprimeFormularios(nullptr, "Notas", {"7", "8", "9"}, 1, 1, false, false, false, nullptr, false, false);
  const std::string T = Amb.Filas.Trabalho();
  EXPECT_EQ(T, Esperado("ListaDeTresNotas.prn"));
  for (const char* Cliente : {"CLIENTE 7", "CLIENTE 8", "CLIENTE 9"}) EXPECT_NE(T.find(Cliente), std::string::npos);
  // One cut after each invoice, one more when the job closes.
  size_t Cortes = 0;
  // The escape sequence needs no split here, since m is not a hexadecimal digit.
  for (size_t P = T.find("\x1Bm"); P != std::string::npos; P = T.find("\x1Bm", P + 1)) ++Cortes;
  EXPECT_EQ(Cortes, 4u);
  EXPECT_EQ(Sessao.Linhas("select count(*) from NOTAFISCALSAIDA where NOTAEMITIDA = 'S'"), TLinhas{{"3"}});
}

TEST_F(ImpressaoFormularios, ValoresDosCampos) {
  Layout(1, 4);
  Area(11, 1, 1);
  Nota(7, 0);
  // One value with a decimal, one whole and one zero, to show how each prints when the layout
  // gives no number of digits.
  Sessao.Executa({"update NOTAFISCALSAIDA set TOTALNOTASAIDA = 1234.5, VALORFRETE = 2, VALORSEGURO = 0 where PK = 7"});
  // Each case sits on a line of its own, and the loop below finds its piece by that line; two
  // cases on one line would be confused. Suppressing a zero still leaves a piece, but an empty
  // one. With no digits configured a number keeps the decimals it has. Positions within a text
  // count from 1 and include both ends: 3 to 5 of CLIENTE is IEN.
  const struct {
    TCampo Campo;
    const char* Texto;
  } Casos[] = {
      {{"N.VALORSEGURO", 1, 1, 0, "SUPRIMEVALORZERO = 'S', CAMPORODAPE = 'S'"}, ""},
      {{"N.TOTALNOTASAIDA", 2, 1, 0, "SEPARADORMILHAR = 'S'"}, "      1.234,5"},
      {{"N.VALORFRETE", 3, 1, 0, "SEPARADORMILHAR = 'S'"}, "            2"},
      {{"N.DATAEMISSAO", 4, 1, 0, "ANO4DIGITOS = 'S'"}, "15/03/2026"},
      {{"N.DATAEMISSAO", 5, 1, 0, ""}, "15/03/26"},
      {{"N.NOMECLIENTE", 6, 1, 0, "POSICAOINICIAL = 3, POSICAOFINAL = 5"}, "IEN"},
      {{"N.VALORFRETE", 7, 1, 0, "INTEIROS = 4, DECIMAIS = 2, ZEROSAESQUERDA = 'S'"}, "0002,00"},
  };
  for (const auto& C : Casos) Campo(11, C.Campo);
  const std::vector<std::string> P = Monta(1, 7);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Campo.Catalogo + " " + C.Campo.Extra);
    const std::string Procura = "1:" + std::to_string(static_cast<int>(C.Campo.Linha)) + ":1:";
    // rfind from position 0 is a test for a prefix: the piece must begin with form 1, the case's
    // line and column 1.
    const auto Achada = std::find_if(P.begin(), P.end(), [&](const std::string& S) { return S.rfind(Procura, 0) == 0; });
    // Fatal, because the next step reads through the iterator.
    ASSERT_NE(Achada, P.end());
    EXPECT_EQ(Achada->substr(Procura.size()), C.Texto);
  }
}

// The lines of the pieces of form 1, by line.
std::map<int, std::string> PorLinha(const std::vector<std::string>& Pecas) {
  // Keeps one text per line, so callers must place a single field on each; a second piece on the
  // same line would replace the first.
  std::map<int, std::string> R;
  for (const std::string& P : Pecas) {
    // Just the first three colons are separators. Whatever follows the third is taken whole, so a
    // printed text may itself contain colons.
    const size_t A = P.find(':'), B = P.find(':', A + 1), C = P.find(':', B + 1);
    if (P.substr(0, A) == "1") R[std::stoi(P.substr(A + 1, B - A - 1))] = P.substr(C + 1);
  }
  return R;
}

TEST_F(ImpressaoFormularios, TabelasDoCatalogo) {
  Layout(1, 4);
  Area(11, 1, 1);
  Nota(7, 0);
  // Three installments of 10, 20 and 30 hang from the invoice through its title. The filter row
  // belongs to area 11 and to the installments' table, and leaves 20 and 30. Occurrence 1 is then
  // 20, occurrence 2 is 30 and occurrence 3 has nothing to print.
  Sessao.Executa({"update EMPRESAS set NOME = 'EMPRESA DA NOTA' where PK = 1",
                  "insert into TITULOPAGARRECEBER (PK, FK_NOTAFISCALSAIDA) values (70, 7)",
                  "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, DATAVENCIMENTO,"
                  " VALORPARCELA) values (71, 70, 1, '2026-04-01', 10)",
                  "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, DATAVENCIMENTO,"
                  " VALORPARCELA) values (72, 70, 2, '2026-05-01', 20)",
                  "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, DATAVENCIMENTO,"
                  " VALORPARCELA) values (73, 70, 3, '2026-06-01', 30)",
                  "insert into FILTROSLOOPFORMULARIOS (PK, FK_LOOPFORMULARIOS, FK_TABELASDISPONIVEIS, FILTRO)"
                  " values (1, 11, 7, 'VALORPARCELA > 15')"});
  const struct {
    TCampo Campo;
    const char* Texto;  // nullptr: nothing printed
  } Casos[] = {
      // The invoice's own table places nothing and still gives the company its key.
      {{"E.NOME", 1, 1, 20}, "EMPRESA DA NOTA"},
      // No carrier: its table is skipped.
      {{"T.NOME", 2, 1, 20}, nullptr},
      // The filter drops the installment of 10: the others move up.
      {{"P.VALORPARCELA", 3, 1, 0, "INTEIROS = 4"}, "  20"},
      {{"P.VALORPARCELA", 4, 1, 0, "INTEIROS = 4, OCORRENCIA = 2"}, "  30"},
      {{"P.VALORPARCELA", 5, 1, 0, "INTEIROS = 4, OCORRENCIA = 3"}, nullptr},
  };
  for (const auto& C : Casos) Campo(11, C.Campo);
  const std::map<int, std::string> Linhas = PorLinha(Monta(1, 7));
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Campo.Catalogo + " " + C.Campo.Extra);
    const auto Achada = Linhas.find(static_cast<int>(C.Campo.Linha));
    // A null text means that no piece at all may stand on the line, which differs from a piece
    // with an empty text.
    if (!C.Texto) {
      EXPECT_EQ(Achada, Linhas.end());
      continue;
    }
    ASSERT_NE(Achada, Linhas.end());
    EXPECT_EQ(Achada->second, C.Texto);
  }
}

// An order whose items have a user-defined field, read through its sub-select.
TEST_F(ImpressaoFormularios, CampoDefinidoPeloUsuario) {
  // The chain from item to value: a definition ties the MD table to the items, field 900 belongs
  // to that definition, and the value row links field 900 to item 51. Item 52 deliberately gets no
  // value. The last row registers the MD table in the catalogue under purpose 5.
  Sessao.Executa({"insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA) values (5, 1, 55)",
                  "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM) values (51, 5, 1)",
                  "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM) values (52, 5, 2)",
                  "insert into FINALIDADECAMPOSMD (PK, NOMETABELAMD, NOMETABELAPAI, NOMEFKPAI)"
                  " values (900, 'MD_ITENSPEDIDOVENDA', 'ITENSPEDIDOVENDA', 'FK_ITENSPEDIDOVENDA')",
                  "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, FK_TIPOCAMPO, NOMECAMPO, TAMANHOCARACTER, CRIA)"
                  " values (900, 900, 1, 'OBSENTREGA', 20, 'S')",
                  "insert into MD_ITENSPEDIDOVENDA (PK, FK_CAMPOSMD, FK_ITENSPEDIDOVENDA, CARACTER)"
                  " values (1, 900, 51, 'ENTREGAR CEDO')",
                  "insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO,"
                  " FK_FINALIDADECAMPOSMD, SELECTBASICO) values (160, 160, 5, 150, 'N', 'MDITENS', 900,"
                  " 'select <Campos> from ITENSPEDIDOVENDA where ITENSPEDIDOVENDA.PK = :PK')"});
  Layout(1, 5);
  Area(11, 1, 2, 20, 40);
  Campo(11, {.Catalogo = "I.CODIGOITEM", .Linha = 1, .Coluna = 1, .Extra = "INTEIROS = 3"});
  // No catalogue name: the field is identified by FK_CAMPOSMD alone.
  Campo(11, {.Linha = 1, .Coluna = 10, .Extra = "FK_CAMPOSMD = 900"});
  // Item 52 has no value and still produces a piece, with an empty text.
  EXPECT_EQ(Monta(1, 5), (std::vector<std::string>{"1:20:10:ENTREGAR CEDO", "1:20:1:  1", "1:21:10:", "1:21:1:  2"}));
}

TEST_F(ImpressaoFormularios, FormulariosSeguintes) {
  // Three layouts with one fixed text each, so a piece shows which layout produced it. Layouts 1
  // and 2 point to each other; layout 3 has no successor.
  for (int L : {1, 2, 3}) {
    Layout(L, 4);
    Area(L * 10 + 1, L, 1);
    Campo(L * 10 + 1, {.Linha = 1, .Coluna = 1, .TextoFixo = "LAYOUT " + std::to_string(L)});
  }
  Nota(7, 0);
  // Layout 1 gets a code unlike its key, so that the message below is seen to quote the code, 41,
  // and not the key.
  Sessao.Executa({"update CONFIGURACAOFORMULARIOS set FK_CONFIGURACAOFORMULARIOS = 2 where PK = 1",
                  "update CONFIGURACAOFORMULARIOS set FK_CONFIGURACAOFORMULARIOS = 1 where PK = 2",
                  "update CONFIGURACAOFORMULARIOS set CODIGO = 41 where PK = 1"});
  // Chaining is on, but with no successor the document ends after one form.
  EXPECT_EQ(Monta(3, 7, true), std::vector<std::string>{"1:1:1:LAYOUT 3"});
  // With chaining off, the successor of layout 1 is ignored.
  EXPECT_EQ(Monta(1, 7), std::vector<std::string>{"1:1:1:LAYOUT 1"});
  // Checked before the looping chain is built, so the message found afterwards can come from that
  // run alone.
  EXPECT_TRUE(Amb.Mensagens().empty());
  // Layout 2 leads back to layout 1: the chain stops there, and says so.
  EXPECT_EQ(Monta(1, 7, true), (std::vector<std::string>{"1:1:1:LAYOUT 1", "2:1:1:LAYOUT 2"}));
  EXPECT_EQ(Amb.Mensagens(), std::vector<std::string>{"Formulário de código 41 já impresso para este documento: a"
                                                      " sequência de formulários foi interrompida."});
}

TEST_F(ImpressaoFormularios, DescricaoEmTresLinhasECampoNaUltima) {
  Layout(1, 4);
  Area(11, 1, 2, 20, 49);
  Campo(11, {.Catalogo = "I.DESCRICAOPRODUTO", .Linha = 1, .Coluna = 10, .Tamanho = 10, .Extra = "QUEBRALINHA = 'S'"});
  Campo(11, {.Catalogo = "I.CODIGOPRODUTO", .Linha = 999, .Coluna = 2});
  Nota(7, 2);
  Sessao.Executa({"update ITENSNOTAFISCALSAIDA set DESCRICAOPRODUTO = 'AAAA BBBB CCCC DDDD EEEE' where PK = 7001"});
  // The wrapped lines are justified; the code on line 999 takes the third.
  EXPECT_EQ(Monta(1, 7), (std::vector<std::string>{"1:20:10:AAAA  BBBB", "1:21:10:CCCC  DDDD", "1:22:10:EEEE",
                                                    "1:22:2:P1", "1:23:10:PRODUTO 2", "1:23:2:P2"}));
}

TEST_F(ImpressaoFormularios, TextoDoCabecalhoSobeSobreOsItens) {
  LayoutNota(1, 62);
  Campo(11, {.Catalogo = "N.MENSAGEMADICIONAL",
             .Linha = 60,
             .Coluna = 1,
             .Tamanho = 10,
             .Extra = "QUEBRALINHA = 'S', FK_AREALOOPIMPRIMIR = 2"});
  Nota(7, 40);
  Sessao.Executa({"update NOTAFISCALSAIDA set MENSAGEMADICIONAL = 'LINHA UM LINHA DOIS LINHA TRES LINHA 4' where PK = 7"});
  const std::vector<std::string> P = Monta(1, 7);
  const auto Tem = [&](const std::string& S) { return std::find(P.begin(), P.end(), S) != P.end(); };
  std::vector<std::string> Fluxo;
  // Keeps the message's lines on form 1; products print as PRODUTO and the customer as CLIENTE, so
  // neither contains ":LINHA".
  for (const std::string& S : P)
    if (S.rfind("1:", 0) == 0 && S.find(":LINHA") != std::string::npos) Fluxo.push_back(S);
  EXPECT_EQ(Fluxo, (std::vector<std::string>{"1:57:1:LINHA   UM", "1:58:1:LINHA DOIS ", "1:59:1:LINHA TRES ",
                                             "1:60:1:LINHA 4"}));
  // Items on lines 20 to 55: 36 on the first form.
  EXPECT_TRUE(Tem("1:55:2:P36"));
  EXPECT_TRUE(Tem("2:20:2:P37"));
}

TEST_F(ImpressaoFormularios, FormularioVariavel) {
  // With a variable loop the 40 items don't break at the 30 lines of the area. The sheet number
  // and the asterisks of a footer field, both signs of further forms, must therefore be absent.
  LayoutNota(1, 49, "LOOPVARIAVEL = 'S'");
  Nota(7, 40);
  Imprime(7, 1);
  const std::string T = Amb.Filas.Trabalho();
  EXPECT_EQ(T, Esperado("FormularioVariavel.prn"));
  EXPECT_EQ(T.find("Folha"), std::string::npos);
  EXPECT_EQ(T.find('*'), std::string::npos);
}

TEST_F(ImpressaoFormularios, DesmembraNotaPreNumerada) {
  LayoutNota(1, 49, "NFSPRENUMERADA = 'S'");
  LayoutNota(2);
  Nota(7, 75);
  Nota(8, 3);
  std::string Codigos, Chaves;
  // Two reasons not to split: layout 2 isn't for pre-numbered invoices, and invoice 8 fits a
  // single form. In both cases the function returns false and creates no invoice.
  EXPECT_FALSE(DesmembraNotaFiscalFormulario(nullptr, 2, 7, Codigos, Chaves));
  EXPECT_FALSE(DesmembraNotaFiscalFormulario(nullptr, 1, 8, Codigos, Chaves));
  EXPECT_EQ(Sessao.Linhas("select count(*) from NOTAFISCALSAIDA"), TLinhas{{"2"}});
  {
    TDMImpressaoFormularios M(nullptr);
    M.PkConfiguracao = 1;
    ASSERT_TRUE(M.CarregaConfiguracao());
    ASSERT_TRUE(M.MontaFormularios(7));
    // The numbers of the items that open the second and third forms: 75 items at 30 per form break
    // at 31 and 61.
    EXPECT_EQ(M.ListaItensQuebra(), "31;61");
  }
  Sessao.Executa({"update NOTAFISCALSAIDA set MENSAGEMADICIONAL = 'Total [[TOTAL]]', MENSAGEMFISCAL = 'sem marca'"
                  " where PK = 7"});
  int Expandidas = 0;
  // Stands in for the expansion of marks in the messages. It takes the total from the invoice it
  // is handed, so the expanded text tells which invoice the message was expanded for; 9 is the
  // length of the mark being replaced.
  InstalaExpandeMacrosMensagemNota([&](const std::string& M, TClientDataSet& Nota, int, const std::string&) {
    ++Expandidas;
    std::string R = M;
    const size_t P = R.find("[[TOTAL]]");
    if (P != std::string::npos) R.replace(P, 9, Nota.FieldByName("TOTALMERCADORIAS").AsString());
    return R;
  });
  std::string Janela;
  // The splitting runs behind a wait window. Firing its timer by hand lets the wait go on without
  // real time passing. The cast to a reference throws if a different form opens.
  Amb.Driver.QuandoAbrir([&Janela](TCustomForm& Form) {
    auto& J = dynamic_cast<TLibAguardeProcessando&>(Form);
    Janela = J.LblMsg->Caption();
    J.Timer->Dispara();
  });
  ASSERT_TRUE(DesmembraNotaFiscalFormulario(nullptr, 1, 7, Codigos, Chaves));
  EXPECT_EQ(Janela, "Quebrando Nota Fiscal");
  // The expander refers to the local counter, so it is removed while that counter still exists.
  InstalaExpandeMacrosMensagemNota(nullptr);
  EXPECT_EQ(Codigos, "1;2");
  // Ordering by the new invoices' codes gives the order in which the returned keys are listed.
  const TLinhas Novas = Sessao.Linhas("select PK from NOTAFISCALSAIDA where PK not in (7, 8) order by CODIGONOTA");
  ASSERT_EQ(Novas.size(), 2u);
  EXPECT_EQ(Chaves, Novas[0][0] + ";" + Novas[1][0]);
  const struct {
    std::string Nota, Itens, Mensagem;
  } Casos[] = {
      {"7", "30", "Total [[TOTAL]]"},
      {Novas[0][0], "30", "Total 13650"},
      {Novas[1][0], "15", "Total 10200"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nota);
    EXPECT_EQ(Sessao.Linhas("select count(*) from ITENSNOTAFISCALSAIDA where FK_NOTAFISCALSAIDA = " + C.Nota),
              TLinhas{{C.Itens}});
    EXPECT_EQ(Sessao.Linhas("select MENSAGEMADICIONAL, MENSAGEMFISCAL from NOTAFISCALSAIDA where PK = " + C.Nota),
              (TLinhas{{C.Mensagem, "sem marca"}}));
  }
  // Only the two generated invoices had a mark to expand: three messages each.
  EXPECT_EQ(Expandidas, 6);
}

// The documents of a graphic layout drawn by the module's print routine
// into a PDF, as a job of the dispatcher does; Antes looks at the pages
// before they are written.
void ImprimeGraficoEmPdf(TAmbienteRelatorio& Amb, int Configuracao, std::vector<std::string> Documentos,
                         const std::string& Pdf, const std::function<void(const Rel::TDocumento&)>& Antes = {}) {
  TDMImpressaoFormularios M(nullptr);
  M.PkConfiguracao = Configuracao;
  // Being fatal, this leaves the helper but not the calling case, which goes on to its own checks.
  ASSERT_TRUE(M.CarregaConfiguracao());
  M.ListaDocumentos = std::move(Documentos);
  M.ComLista = true;
  // The printer is obtained by reference and not owned here, so the mode and file settings made
  // below are put back at the end for whoever uses it next.
  TKvPrinter& P = ObtemImpressora();
  P.Modo = 1;
  P.ParaArquivo = true;
  P.ArquivoSaida = Pdf;
  P.Copias = 1;
  M.RegistraImagens();
  ASSERT_TRUE(P.IniciaDocumento("Formulário"));
  M.ImprimeDocumentos();
  // The pages exist once the documents are printed and must be looked at before FinalizaDocumento.
  if (Antes) Antes(TKvRaveForm::Obtem().Prepara());
  // Finishing opens a window that waits on its timer; firing the timer lets it proceed.
  Amb.Driver.QuandoAbrir([](TCustomForm& Form) { TDriverSemJanela::Procura<TTimer>(Form, "Timer")->Dispara(); });
  std::string Arquivos;
  P.FinalizaDocumento(Arquivos);
  P.Modo = 0;
  P.ParaArquivo = false;
  P.LimpaObjetosGraficos();
}

class FormularioGrafico : public ImpressaoFormularios {
protected:
  void SetUp() override {
    // In a graphic layout positions are millimetres, not lines and columns: the sheet number goes
    // 280 down and 150 across. The update replaces the text-mode positions that Layout inserts.
    Layout(1, 4, "GRAFICO = 'S', MARGEMSUPERIOR = 0, MARGEMESQUERDA = 0, LINHAFOLHA = 280, COLUNAFOLHA = 150,"
                 " LINHAPORTCAT = 285, COLUNAPORTCAT = 10, TAMANHOFONTEFOLHA = 8, TAMANHOFONTEPCAT = 8");
    Area(11, 1, 1);
    // Inserted directly because Area doesn't set the band height or the line spacing. A height of
    // 60 with bands of 5 holds 12 single-line items, starting 150 mm down.
    Sessao.Executa({"insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP, LINHAINICIAL,"
                    " QUANTIDADELINHAS, ALTURABANDA, DISTANCIAENTRELINHAS) values (12, 1, 2, 150, 60, 5, 4)",
                    "insert into IMAGENSFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOIMAGEM, TOPO, ESQUERDA,"
                    " ALTURA, LARGURA, ESPESSURALINHA, COR, CORBORDA) values (1, 1, 6, 5, 5, 10, 10, 1, 'clBlue', 'clBlue')"});
    const std::string Fonte = "NOMEFONTE = 'Arial', TAMANHOFONTE = 12, CORFONTE = 'clRed', ALINHAMENTO = 'E'";
    Campo(11, {.Catalogo = "N.NOMECLIENTE", .Linha = 30, .Coluna = 20, .Extra = Fonte + ", COMPRIMENTO = 100"});
    Campo(11, {.Catalogo = "N.MENSAGEMADICIONAL",
               .Linha = 45,
               .Coluna = 120,
               .Extra = Fonte + ", COMPRIMENTO = 60, ALTURA = 20, FK_FORMATOIMPRESSAOCAMPO = 8"});
    // The formats are the four bar codes that CamposNasPosicoesFontesECores reads back: 2 is
    // EAN-13, 4 is Code 39, 5 is Code 128 and 6 is Interleaved 2 of 5.
    const struct {
      int Formato;
      const char* Valor;
    } Barras[] = {{2, "7891234567895"}, {4, "KOVRA-39"}, {5, "ABC-123"}, {6, "12345678"}};
    double Topo = 70;
    for (const auto& B : Barras) {
      Campo(11, {.Linha = Topo, .Coluna = 20, .Extra = "ALTURA = 12, COMPRIMENTO = 0.4, ALINHAMENTO = 'E',"
                                                        " FK_FORMATOIMPRESSAOCAMPO = " + std::to_string(B.Formato),
                 .TextoFixo = B.Valor});
      // Bars 12 high at steps of 18 leave a gap of 6 between codes. The last starts at 124 and
      // ends at 136, clear of the items at 150.
      Topo += 18;
    }
    // Tamanho is in report units here, not characters or millimetres; QuebraComoAFonteDesenha
    // converts it with MmDeUnidades.
    Campo(12, {.Catalogo = "I.DESCRICAOPRODUTO",
               .Linha = 0,
               .Coluna = 30,
               .Tamanho = 150,
               .Extra = "QUEBRALINHA = 'S', NOMEFONTE = 'Arial', TAMANHOFONTE = 10"});
    // Twelve items would just fill the area. The long description given to the first one below
    // needs more than one line, which pushes the rest onto a second page; the cases rely on these
    // two pages.
    Nota(7, 12);
    Sessao.Executa({"update NOTAFISCALSAIDA set MENSAGEMADICIONAL = 'Memo da nota' where PK = 7",
                    "update ITENSNOTAFISCALSAIDA set DESCRICAOPRODUTO = 'Uma descricao longa que nao cabe na largura"
                    " do campo e quebra em linhas' where PK = 7001"});
  }
  TPastaTemporaria Pasta;
};

TEST_F(FormularioGrafico, CamposNasPosicoesFontesECores) {
  std::uint32_t CorTexto = 0;
  std::vector<std::uint32_t> Retangulos;
  ImprimeGraficoEmPdf(Amb, 1, {"7"}, Pasta / "Nota.pdf", [&](const Rel::TDocumento& D) {
    // Pages count from 0 here and from 1 in the words read from the PDF. The point 21, 32 falls
    // within the first letter of the customer name, which starts at 20, 30.
    const Rel::TImagemPagina Pagina1 = Rel::ImagemPagina(D, 0, 150);
    CorTexto = CorEm(Pagina1, 150, 21, 32);
    // The blue rectangle covers 5 to 15 mm both ways, so 10, 10 is its centre. It is looked for on
    // both pages, as images repeat on each form.
    for (int Pagina : {0, 1}) Retangulos.push_back(CorEm(Rel::ImagemPagina(D, Pagina, 50), 50, 10, 10));
  });
  const std::vector<TPalavra> W = Palavras(Pasta / "Nota.pdf");
  const struct {
    const char* Texto;
    int Pagina;
    double X, Y;
  } Textos[] = {{"CLIENTE", 1, 20, 30}, {"Memo", 1, 120, 45}, {"Folha:", 1, 150, 280}, {"Emissao", 1, 10, 285}};
  for (const auto& T : Textos) {
    SCOPED_TRACE(T.Texto);
    const TPalavra& Palavra = Procura(W, T.Texto);
    EXPECT_EQ(Palavra.Pagina, T.Pagina);
    EXPECT_NEAR(Palavra.X0, T.X, 0.5);
    EXPECT_NEAR(Palavra.Y0, T.Y, 1.0);
  }
  EXPECT_EQ(InfoPdf(Pasta / "Nota.pdf").at("Pages"), "2");
  EXPECT_NE(TextoDaPagina(W, 2).find("Folha: 2/2"), std::string::npos);
  EXPECT_EQ((CorTexto >> 16) & 0xFF, 0xFFu) << std::hex << CorTexto;
  EXPECT_EQ(Retangulos, (std::vector<std::uint32_t>{0x0000FF, 0x0000FF}));
  std::vector<std::string> Codigos = LeCodigos(Pasta / "Nota.pdf");
  // Sorted so that the comparison doesn't depend on the order in which the codes are found.
  std::sort(Codigos.begin(), Codigos.end());
  EXPECT_EQ(Codigos, (std::vector<std::string>{"CODE-128:ABC-123", "CODE-39:KOVRA-39", "EAN-13:7891234567895",
                                               "I2/5:12345678"}));
}

// Without a print queue the invoice's graphic form goes, without the set-up
// dialog, to the report viewer: its two pages with the fields in place.
TEST_F(FormularioGrafico, SemFilaNaVisualizacao) {
  // Points the settings at a file without queues, which sends the job to the viewer.
  KvAmbiente().ArquivoIni = "SemFilas.ini";
  std::vector<std::pair<Rel::TDocumento, std::string>> Vistos;
  // The previous viewer is kept and put back after the call, because this one refers to a local
  // list.
  const Rel::TVisualizador Anterior = Rel::InstalaVisualizador(
      [&Vistos](const Rel::TDocumento& D, const std::string& Titulo) { Vistos.emplace_back(D, Titulo); });
  std::vector<std::string> Janelas;
  Amb.Driver.QuandoAbrir([&Janelas](TCustomForm& Form) {
    Janelas.push_back(Form.Caption());
    TDriverSemJanela::Procura<TTimer>(Form, "Timer")->Dispara();
  });
  ImprimeFormularios(nullptr, "Notas", {"7"}, 1, 1, false, false, false, nullptr, false, false);
  Rel::InstalaVisualizador(Anterior);
  EXPECT_EQ(Janelas.size(), 1u);  // the wait window only
  ASSERT_EQ(Vistos.size(), 1u);
  EXPECT_EQ(Vistos[0].second, "Notas");
  ASSERT_EQ(Vistos[0].first.QuantidadePaginas(), 2);
  // Written to a PDF so that the viewer's document can be checked by its words, like the printed
  // ones.
  Rel::GravaPdf(Vistos[0].first, Pasta / "Vista.pdf");
  const std::vector<TPalavra> W = Palavras(Pasta / "Vista.pdf");
  const TPalavra& Cliente = Procura(W, "CLIENTE");
  EXPECT_EQ(Cliente.Pagina, 1);
  EXPECT_NEAR(Cliente.X0, 20, 0.5);
  EXPECT_NEAR(Cliente.Y0, 30, 1.0);
  EXPECT_NE(TextoDaPagina(W, 2).find("Folha: 2/2"), std::string::npos);
  EXPECT_TRUE(Amb.Mensagens().empty());
}

// The wrapped description breaks where QuebraTextoPorFonte says, each line
// within the field's width, one line 4 mm below the other.
TEST_F(FormularioGrafico, QuebraComoAFonteDesenha) {
  ImprimeGraficoEmPdf(Amb, 1, {"7"}, Pasta / "Nota.pdf");
  const std::vector<TPalavra> W = Palavras(Pasta / "Nota.pdf");
  const std::vector<std::string> Linhas = QuebraTextoPorFonte(
      "Uma descricao longa que nao cabe na largura do campo e quebra em linhas", 150, "Arial", false, false, false, 10);
  ASSERT_GE(Linhas.size(), 2u);
  std::map<double, std::pair<std::string, double>> PorLinha;  // top: text and right edge
  // Selects the first item's description: page 1, from column 30, starting 150 mm down, with a
  // little slack. Two lines, for instance, have their tops at 150 and 154 and the window runs from
  // 148 to 156, which leaves the next item out.
  for (const TPalavra& P : W)
    if (P.Pagina == 1 && P.Y0 > 148 && P.Y0 < 148 + 4.0 * static_cast<double>(Linhas.size()) && P.X0 >= 29) {
      auto& [Texto, Direita] = PorLinha[std::round(P.Y0)];
      Texto += (Texto.empty() ? "" : " ") + P.Texto;
      Direita = std::max(Direita, P.X1);
    }
  // Fatal, because the loop walks both lists with one index.
  ASSERT_EQ(PorLinha.size(), Linhas.size());
  size_t I = 0;
  for (const auto& [Topo, Linha] : PorLinha) {
    SCOPED_TRACE(Linhas[I]);
    // A wrapped line may end in a blank, which the words rejoined from the PDF don't have.
    std::string Esperada = Linhas[I++];
    while (!Esperada.empty() && Esperada.back() == ' ') Esperada.pop_back();
    EXPECT_EQ(Linha.first, Esperada);
    // The field starts at 30 mm, so the right edge minus 30 is the width the line takes.
    EXPECT_LE(Linha.second - 30, Rel::MmDeUnidades(150));
  }
}

TEST_F(FormularioGrafico, ServicosComecamOndeOsProdutosTerminaram) {
  // A services area 20 high with bands of 5.
  Sessao.Executa({"insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP, LINHAINICIAL,"
                  " QUANTIDADELINHAS, ALTURABANDA, DISTANCIAENTRELINHAS) values (13, 1, 3, 220, 20, 5, 4)"});
  Campo(13, {.Catalogo = "S.DESCRICAOPRODUTO", .Linha = 0, .Coluna = 30});
  // Services share the item table with the products and are told apart by CODIGOSERVICO. Keys from
  // 7101 and item numbers from 101 keep clear of the 12 products.
  for (int I = 1; I <= 5; ++I)
    Sessao.Executa({"insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, CODIGOSERVICO, DESCRICAOPRODUTO)"
                    " values (" + std::to_string(7100 + I) + ", 7, " + std::to_string(100 + I) + ", 1, 'SERVICO" +
                    std::to_string(I) + "')"});
  ImprimeGraficoEmPdf(Amb, 1, {"7"}, Pasta / "Nota.pdf");
  const std::vector<TPalavra> W = Palavras(Pasta / "Nota.pdf");
  // Four services fit the area: they start on page 2, where the products ended.
  const struct {
    const char* Texto;
    int Pagina;
  } Casos[] = {{"PRODUTO", 1}, {"SERVICO1", 2}, {"SERVICO4", 2}, {"SERVICO5", 3}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(Procura(W, C.Texto).Pagina, C.Pagina);
  }
  EXPECT_NE(TextoDaPagina(W, 3).find("Folha: 3/3"), std::string::npos);
}

TEST_F(FormularioGrafico, Paisagem) {
  Sessao.Executa({"update CONFIGURACAOFORMULARIOS set RETRATO = 'N' where PK = 1"});
  ImprimeGraficoEmPdf(Amb, 1, {"7"}, Pasta / "Nota.pdf");
  const std::string Tamanho = InfoPdf(Pasta / "Nota.pdf").at("Page size");
  double Largura = 0, Altura = 0;
  // The page size comes as text that begins with width, x and height; both numbers must be read
  // before they are compared.
  ASSERT_EQ(std::sscanf(Tamanho.c_str(), "%lf x %lf", &Largura, &Altura), 2) << Tamanho;
  EXPECT_GT(Largura, Altura);
  // Turning the page leaves the field's distance from the left edge unchanged.
  EXPECT_NEAR(Procura(Palavras(Pasta / "Nota.pdf"), "CLIENTE").X0, 20, 0.5);
}

TEST_F(FormularioGrafico, DuasNotasNumTrabalhoSeguemAsPaginas) {
  // A customer name of its own, so that one word is enough to locate the second invoice.
  Nota(8, 2, "SEGUNDO CLIENTE");
  ImprimeGraficoEmPdf(Amb, 1, {"7", "8"}, Pasta / "Notas.pdf");
  const std::vector<TPalavra> W = Palavras(Pasta / "Notas.pdf");
  EXPECT_EQ(InfoPdf(Pasta / "Notas.pdf").at("Pages"), "3");
  // Invoice 7 takes pages 1 and 2, so the next one must start on page 3 instead of drawing over
  // the first.
  EXPECT_EQ(Procura(W, "SEGUNDO").Pagina, 3);
}

}  // namespace
