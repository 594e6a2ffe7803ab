// The incoming invoice report selections and the invoice and purchase order
// query screens over the server, driven as a user does: the parameter lines
// and titles handed to the report generator, the filters reaching the
// queries, the totals and the buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibPageControl.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "forms/compras/ConCarteiraPedidoEntrada.h"
#include "forms/compras/ConCotacao.h"
#include "forms/compras/ConNotasEntrada.h"
#include "forms/compras/ConPosicaoCompras.h"
#include "forms/compras/SelRelNotasEntrada.h"
#include "forms/compras/SelRelPedidosCompra.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Company 2 of group 1; suppliers ALFA (100) and BETA (101); grid items 11
// "P1" and 21 "P2"; cost centre 7 (key 71); production order 5 (key 50);
// operation 3 (key 30); supplier group 4 (key 40).
// Invoices (key, number, company, supplier, issue, entry; goods, IPI,
// ICMS, total; items):
//   400 900 1 ALFA 03-10 03-11; 100,00 5,00 18,00 105,00: P1 "PRIMEIRO AZUL" 2
//       centre 71 order 50, P2 "SEGUNDO" 1
//   401 901 1 BETA 03-20 03-21; 40,50 0 4,86 40,50: P2 "SEGUNDO" 3, supplier's
//       order "AB'1"
//   402 902 2 ALFA 03-15 03-15; 10,00 0 0 10,00: P1 "PRIMEIRO" 1
// Orders (key, code, company, supplier, issue; gross, discount, net; items):
//   300 1 1 ALFA 03-05 100 10 90: P1 "PRIMEIRO" 2 received 1 by invoice 400
//   301 2 2 ALFA 03-06 50 0 50: P2 "SEGUNDO" 1
// Store: 4 decimals for entry quantities, cost centre and production order
// appropriation.
const std::vector<std::string> CadastroComprasTelas = {
    "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 1)",
    "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISVALORES, CASASDECIMAISQTDEENTRADA,"
    " APROPESTOQUECENTROCUSTO) values (1, 1, 2, 4, 'S')",
    "insert into CONFIGURACAOPCP (PK, FK_EMPRESAS, APROPRIACOMPRAPOROP) values (1, 1, 'S')",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS) values (100, 1, 'ALFA', 'S', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS) values (101, 2, 'BETA', 'S', 1)",
    "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_GRUPOEMPRESAS) values (1, 'P1', 'PRIMEIRO', 1)",
    "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_GRUPOEMPRESAS) values (2, 'P2', 'SEGUNDO', 1)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (11, 1, 'P1', 'PRIMEIRO', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (21, 2, 'P2', 'SEGUNDO', 'S')",
    "insert into CENTROCUSTO (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO)"
    " values (71, 1, 1, 7, 'OBRA')",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, DESCRICAOPRODUTO) values (50, 1, 5, 11,"
    " 'PRIMEIRO')",
    "insert into OPNOTAFISCAL (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOOPNOTA, DESCRICAO, TIPO)"
    " values (30, 1, 1, 3, 'COMPRA', 'E')",
    "insert into GRUPOENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGOGRUPO, DESCRICAO, UTILIZAFORNECEDORES)"
    " values (40, 1, 4, 'ATACADISTAS', 'S')",
    "insert into USUARIOS (PK, CODIGOUSUARIO, NOME) values (61, 61, 'COMPRADOR')",
    "insert into TIPOSGRADE (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (81, 1, 8, 'COR')",
    "insert into TIPOSGRADE (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (82, 1, 9, 'TAMANHO')",
    "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO) values (811, 81, 1, 'AZUL')",
    "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO) values (821, 82, 1, 'GRANDE')",
    "insert into MARCAS (PK, CODIGO, DESCRICAO) values (91, 9, 'MARCA')",
    "insert into NOTAFISCALENTRADA (PK, CODIGONOTA, SERIENOTA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO,"
    " DATALANCAMENTO, VALORMERCADORIAS, TOTALIPI, TOTALICMS, VALORTOTAL) values (400, 900, '1', 1, 100,"
    " '2026-03-10', '2026-03-11', 100, 5, 18, 105)",
    "insert into NOTAFISCALENTRADA (PK, CODIGONOTA, SERIENOTA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO,"
    " DATALANCAMENTO, VALORMERCADORIAS, TOTALIPI, TOTALICMS, VALORTOTAL, PEDIDOFORNECEDOR) values (401, 901, '1',"
    " 1, 101, '2026-03-20', '2026-03-21', 40.5, 0, 4.86, 40.5, 'AB''1')",
    "insert into NOTAFISCALENTRADA (PK, CODIGONOTA, SERIENOTA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO,"
    " DATALANCAMENTO, VALORMERCADORIAS, VALORTOTAL) values (402, 902, '1', 2, 100, '2026-03-15', '2026-03-15',"
    " 10, 10)",
    "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, DESCRICAOPRODUTO,"
    " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, FK_CENTROCUSTO, FK_ORDEMPRODUCAO) values (4001, 400, 1, 11,"
    " 'PRIMEIRO AZUL', 2, 40, 80, 71, 50)",
    "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, DESCRICAOPRODUTO,"
    " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL) values (4002, 400, 2, 21, 'SEGUNDO', 1, 20, 20)",
    "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, DESCRICAOPRODUTO,"
    " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL) values (4011, 401, 1, 21, 'SEGUNDO', 3, 13.5, 40.5)",
    "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, DESCRICAOPRODUTO,"
    " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL) values (4021, 402, 1, 11, 'PRIMEIRO', 1, 10, 10)",
    "insert into PEDIDOCOMPRA (PK, CODIGOPEDIDO, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, FK_SITUACAOPEDIDO,"
    " TOTALBRUTO, DESCONTOVALOR, TOTALLIQUIDO) values (300, 1, 1, 100, '2026-03-05', 6, 100, 10, 90)",
    "insert into PEDIDOCOMPRA (PK, CODIGOPEDIDO, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, FK_SITUACAOPEDIDO,"
    " TOTALBRUTO, DESCONTOVALOR, TOTALLIQUIDO) values (301, 2, 2, 100, '2026-03-06', 1, 50, 0, 50)",
    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO, QUANTIDADE)"
    " values (3001, 300, 1, 11, 'PRIMEIRO', 2)",
    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO, QUANTIDADE)"
    " values (3011, 301, 1, 21, 'SEGUNDO', 1)",
    "insert into ENTREGAPEDCOMPRAREALIZADO (PK, FK_ITENSPEDIDOCOMPRA, FK_ITENSNOTAENTRADA, DATAENTREGA,"
    " QUANTIDADEENTREGUE) values (1, 3001, 4001, '2026-03-11', 1)",
};

// The shown values of the field of every row, joined by " ".
std::string Mostrados(TClientDataSet& D, const std::string& Campo) {
  // A closed dataset gives the word "fechado", while an open one without rows gives "". The tests
  // rely on the difference: a list expected as "" must have been opened and found empty.
  if (!D.Active()) return "fechado";
  std::string R;
  // The separator depends on the text gathered so far, not on the row count, so leading rows with
  // an empty text leave no blank behind: "", "5" gives "5". DisplayText applies the field's
  // display format, which is why a quantity of 2 comes out as "2,0000" and not "2".
  for (D.First(); !D.Eof(); D.Next()) R += (R.empty() ? "" : " ") + D.FieldByName(Campo).DisplayText();
  // The cursor goes back to the first row, so the caller loses the row it was on. Tests count on
  // this: detail lists read next, and buttons clicked next, act on the first row, such as order
  // 300 in PedidosDoFornecedorNoGrupo.
  D.First();
  return R;
}

// Enters a value as a user would: click to focus, type, then Tab to leave the box. Dates are typed
// as bare digits, so "01032026" is expected back as 01.03.2026 in the parameter lines and
// 01/03/2026 in the titles.
void DigitaEm(TControl& Controle, const std::string& Texto) {
  TDriverSemJanela::Clica(Controle);
  TDriverSemJanela::Digita(Texto);
  TDriverSemJanela::Pressiona(Teclas::VK_TAB);
}

// The lines with the named ones changed.
std::vector<std::string> Trocadas(std::vector<std::string> Linhas, const std::vector<std::string>& Novas) {
  // Lines are matched by the text before "=", so "iFK_Nota=400" takes the place of "iFK_Nota=0"
  // and keeps its position, which matters because whole lists are compared in order. The match is
  // case-sensitive and a name found in no line changes nothing, so names must be spelled as in the
  // list, for example "iFk_OpNotaFiscal" with its small k.
  for (const std::string& Nova : Novas)
    for (std::string& L : Linhas)
      if (L.substr(0, L.find('=')) == Nova.substr(0, Nova.find('='))) L = Nova;
  // The list came in by value, so what is returned is a changed copy and the caller's own list
  // stays as it was.
  return Linhas;
}

// How an empty date reads in a title: blanks for day, month and year between the slashes, ten
// characters wide like "01/03/2026". The titles are compared character by character, so the number
// of blanks counts.
const char* const DataVazia = "  /  /    ";

// Fixture for the screens driven without a display. GoogleTest builds a new object for each test,
// and SetUp fills the tables again before the test body runs. The helpers share one pattern:
// register what to do when a window opens, then trigger the opening, and read the results once
// that call has returned.
class ConsultasComprasTelas : public ::testing::Test {
protected:
  void SetUp() override {
    // The statements run in the order of the list, and rows come before those that point to them:
    // products before grid items, invoices and orders before their items, and the delivery row
    // last, since it names both an order item and an invoice item.
    Sessao.Executa(CadastroComprasTelas);
    // Each pair is a report type and its group, where group 0 is written as null. The type number
    // becomes key and code of both the select and its layout, so a test that types "1301" in the
    // layout box expects layout 1301 in the print call.
    for (const auto& [Tipo, Grupo] : {std::pair{1301, 13}, std::pair{57, 0}, std::pair{124, 0}, std::pair{32, 0},
                                     std::pair{901, 9}, std::pair{1001, 10}, std::pair{125, 0}, std::pair{69, 0},
                                     std::pair{801, 8}, std::pair{82, 0}, std::pair{81, 0}}) {
      const std::string T = std::to_string(Tipo);
      // "update or insert ... matching (PK)" works whether or not the database already holds a row
      // with that key, where a plain insert would fail on a duplicate. The SQL text is a minimal
      // query with one row, because these tests record the print call instead of producing a
      // report.
      Sessao.Executa({"update or insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)"
                      " values (" + T + ", " + (Grupo ? std::to_string(Grupo) : "null") + ", " + T + ", 'TIPO " + T +
                      "', 'select 1 from RDB$DATABASE') matching (PK)",
                      "update or insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO,"
                      " EMITIR132COLUNAS, FLAGSISTEMA, IMPRIMECOMPACTADO, LINHASPORPOLEGADA, PAISAGEM) values (" +
                      T + ", " + T + ", " + T + ", 'LAYOUT " + T + "', 'N', 'N', 'N', 6, 'N') matching (PK)"});
    }
    // The session is a member and so is built before SetUp runs, which means the store
    // configuration row is inserted after the session started. Without the reload the 4 quantity
    // decimals and the appropriation settings just written might not be in use, and texts such as
    // "2,0000" depend on them.
    RecarregaConfiguracaoLoja();
  }

  // What the screen handed to the report generator, plus its caption and button text. The starting
  // values -1 and "nenhuma" can't come from a real call, so a test can tell that no print took
  // place.
  struct TChamada {
    int Layout = -1;
    std::string Titulo = "nenhuma";
    std::vector<std::string> Linhas;
    std::string Caption, Botao;
    bool UltimoNivelVisivel = false;
  };

  // The selection opened through its routine, the user's actions, the layout
  // typed and "&Imprime" (or "&Exporta"): the generator's call.
  template <class Form>
  TChamada ImprimeTela(const std::function<void()>& Abre, const std::function<void(Form&)>& Acoes,
                       const char* Layout) {
    TChamada C;
    // The callback must be registered before the routine runs, because the form is handled while
    // the opening call is in progress. It fills the local result by reference, and that result is
    // returned after the opening call has ended.
    Janelas.QuandoAbrir([&](TCustomForm& Aberta) {
      // The cast is to a reference, so if another kind of form opens it throws std::bad_cast and
      // the test fails here instead of working on the wrong screen.
      auto& F = dynamic_cast<Form&>(Aberta);
      // Replaces the form's print hook with a recorder, so that a click on the button yields the
      // layout, title and parameter lines and no report. It has to be in place before the actions
      // run, because an action may press the button itself.
      F.Imprime = [&C](TComponent*, int L, const std::string& T, const std::vector<std::string>& P) {
        C.Layout = L;
        C.Titulo = T;
        C.Linhas = P;
      };
      // Caption and button text are taken as the form opens, before the actions can alter
      // anything. They are what tells print mode from export mode.
      C.Caption = F.Caption();
      C.Botao = F.BtnImprime->Caption();
      Acoes(F);
      // The layout is typed after the test's own actions. An empty string leaves the box
      // untouched, which is how the test of the required layout gets a form without one.
      if (*Layout) DigitaEm(*F.DBLCConfiguracao, Layout);
      TDriverSemJanela::Clica(*F.BtnImprime);
    });
    Abre();
    return C;
  }

  // The result screen opened by the selection's "&Consulta" after the user's actions.
  void ConsultaNotas(const std::function<void(TSelConNotasEntrada&)>& Acoes,
                     const std::function<void(TConNotasEntrada&)>& NoResultado) {
    // The outer callback handles the selection screen. The two registered inside it must be in
    // place before "&Consulta" is clicked, because that click opens the next windows, and they are
    // served in the order of registration: first the wait window, then the result screen.
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& S = dynamic_cast<TSelConNotasEntrada&>(Form);
      Acoes(S);
      // The wait window goes on when its timer fires. The test fires it by hand, so nothing
      // depends on real time passing.
      Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
      Janelas.QuandoAbrir([&](TCustomForm& R) { NoResultado(dynamic_cast<TConNotasEntrada&>(R)); });
      TDriverSemJanela::Clica(*S.BtnConsulta);
    });
    AbreSelConNotasEntrada(nullptr);
  }

  void NosPedidos(int Fornecedor, const std::function<void(TConPedidosEntrada&)>& Acoes) {
    // This way in has no selection screen, so just two windows follow: the wait window and the
    // order list. The argument is the supplier's key, 100 for ALFA or 101 for BETA, and not the
    // code a user would type.
    Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Janelas.QuandoAbrir([&](TCustomForm& R) { Acoes(dynamic_cast<TConPedidosEntrada&>(R)); });
    AbreConPedidosEntradaFornecedor(nullptr, Fornecedor);
  }

  // Members are built in the order declared and destroyed in reverse, so the session exists before
  // the window driver and the message script and outlives both.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// The parameter lines of the invoice report with nothing chosen, in the exact order the screen
// must pass them. Key 0 stands for "not chosen", and 30.12.1899 is day zero of the Delphi date
// type, the form an empty date takes here. Company and group 1 come from the session.
std::vector<std::string> LinhasNotasVazias() {
  return {"iFK_Empresas=1",           "iFK_GrupoEmpresas=1",        "sConsolidado='N'",
          "dEmissaoInicial='30.12.1899'", "dEmissaoFinal='30.12.1899'", "dEntradaInicial='30.12.1899'",
          "dEntradaFinal='30.12.1899'",  "iFK_Nota=0",                 "iFK_Entidades=0",
          "iFk_OpNotaFiscal=0",         "iFK_CentroCusto=0",          "iFK_OrdemProducao=0",
          "iFK_GradeProduto=0",         "iFK_GrupoFornecedores=0",    "iFK_Marcas=0",
          "iFK_GrupoProdutos=0",        "sPedidoFornecedor=''"};
}

// Nothing chosen: the empty keys, dates and text, the title alone; every
// filter given: the keys, the dates typed, the supplier's order with its
// quote doubled and both periods in the title; the same in export mode.
TEST_F(ConsultasComprasTelas, RelatorioDeNotasLinhasETitulos) {
  // Types codes while the expected lines hold keys: operation "3" must become 30, supplier "1"
  // must become 100, invoice "900" must become 400. The start of the entry period is left out on
  // purpose of the case, so the title has to show blanks on one side of "a" and 15/03/2026 on the
  // other.
  const auto Tudo = [](TSelRelNotasEntrada& F) {
    DigitaEm(*F.DBLCTipoNota, "3");
    DigitaEm(*F.DBLCFornecedor, "1");
    DigitaEm(*F.DBLCNota, "900");
    DigitaEm(*F.EDEmissaoInicial, "01032026");
    DigitaEm(*F.EDEmissaoFinal, "31032026");
    DigitaEm(*F.EDEntradaFinal, "15032026");
    DigitaEm(*F.DBLCCentroCusto, "7");
    DigitaEm(*F.DBLCGrupoFornecedor, "4");
    DigitaEm(*F.DBLCProduto, "P2");
    DigitaEm(*F.EdPedidoFornecedor, "AB'1");
    DigitaEm(*F.DBLCOrdemProducao, "5");
    TDriverSemJanela::Clica(*F.CKConsolidado);
  };
  // The expected lines of the second case are the empty list with replacements, so parameters not
  // replaced, such as iFK_Marcas and iFK_GrupoProdutos, are checked to stay 0 while the other
  // filters are in use.
  const struct {
    const char* Caso;
    std::function<void(TSelRelNotasEntrada&)> Acoes;
    std::vector<std::string> Linhas;
    std::string Titulo;
  } Casos[] = {
      {"nada escolhido", [](TSelRelNotasEntrada&) {}, LinhasNotasVazias(), "Notas de Entrada"},
      {"tudo escolhido", Tudo,
       Trocadas(LinhasNotasVazias(),
                {"sConsolidado='S'", "dEmissaoInicial='01.03.2026'", "dEmissaoFinal='31.03.2026'",
                 "dEntradaFinal='15.03.2026'", "iFK_Nota=400", "iFK_Entidades=100", "iFk_OpNotaFiscal=30",
                 "iFK_CentroCusto=71", "iFK_OrdemProducao=50", "iFK_GradeProduto=21", "iFK_GrupoFornecedores=40",
                 "sPedidoFornecedor='AB''1'"}),
       std::string("Notas de Entrada - Emissao: 01/03/2026 a 31/03/2026 - Entrada: ") + DataVazia + " a 15/03/2026"},
  };
  // Both cases run in both modes. Lines, title and layout must be the same in each; the mode,
  // passed to the named routine as 0 or 1, shows in nothing but the caption and the button.
  for (bool Exporta : {false, true})
    for (const auto& C : Casos) {
      // Four runs share the same checks, so the trace names the case and the mode in a failure
      // message.
      SCOPED_TRACE(std::string(C.Caso) + (Exporta ? " exportação" : ""));
      const TChamada Chamada = ImprimeTela<TSelRelNotasEntrada>(
          [Exporta] { AbreRotinaNomeada("AbreSelRelNotasEntrada", nullptr, Exporta ? 1 : 0); }, C.Acoes, "1301");
      EXPECT_EQ(Chamada.Layout, 1301);
      EXPECT_EQ(Chamada.Linhas, C.Linhas);
      EXPECT_EQ(Chamada.Titulo, C.Titulo);
      EXPECT_EQ(Chamada.Caption, Exporta ? "Seleção de Notas de Entrada para Exportação"
                                         : "Seleção para Relatório de Notas de Entrada");
      EXPECT_EQ(Chamada.Botao, Exporta ? "&Exporta" : "&Imprime");
    }
  // A message box during the runs would have left its text here. Reading front() is allowed
  // although the list is normally empty, because GoogleTest evaluates the streamed part only when
  // the check fails, and then there is at least one text.
  EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
}

// No layout: the required check stops the print, the focus on the layout box.
TEST_F(ConsultasComprasTelas, RelatorioDeNotasSemLayoutNadaImprime) {
  bool FocoNoLayout = false;
  const TChamada C = ImprimeTela<TSelRelNotasEntrada>(
      [] { AbreSelRelNotasEntrada(nullptr, false); },
      [&](TSelRelNotasEntrada& F) {
        // Pressed here by a direct call so that the focus can be read straight after the refusal,
        // while the form is still open. ImprimeTela then clicks the same button once more when
        // this action returns.
        F.BtnImprime->OnClick(F.BtnImprime);
        FocoNoLayout = F.ActiveControl() == F.DBLCConfiguracao;
      },
      "");
  EXPECT_EQ(C.Titulo, "nenhuma");
  EXPECT_TRUE(FocoNoLayout);
  // Two attempts were made without a layout, the direct call and the click in ImprimeTela, and
  // each shows one message.
  EXPECT_EQ(Roteiro.Textos().size(), 2u);
}

// Mode "N" passes no "sIncluiUltimoNivel" line; mode "S" lists the level
// layouts and passes the box; the product's typed code beginning is the family.
TEST_F(ConsultasComprasTelas, RelatorioPorCentroDeCusto) {
  // Supplier "2" becomes key 101 and cost centre "7" becomes key 71, but the product goes out as
  // typed: 'P' is the beginning of a code and belongs to no single product, so it has no key.
  // These lines are common to both modes.
  const std::vector<std::string> Comuns = {"iFK_Empresas=1",      "iFK_GrupoEmpresas=1",      "sConsolidado='N'",
                                           "dDataInicial='01.03.2026'", "dDataFinal='31.03.2026'", "iFK_Entidades=101",
                                           "iFk_OpNotaFiscal=0",  "iFK_CentroCusto=71",       "sCodigoFamilia='P'"};
  const auto Acoes = [](TSelRelNotasEntradaCentroCusto& F) {
    DigitaEm(*F.DBLCFornecedor, "2");
    DigitaEm(*F.DBLCProduto, "P");
    DigitaEm(*F.DBLCCentroCusto, "7");
    DigitaEm(*F.EDInicial, "01032026");
    DigitaEm(*F.EDFinal, "31032026");
  };
  // Starts as true so that the false expected for mode "N" can come only from the form. The same
  // variable is then false before mode "S" has to set it to true, so each check proves that its
  // callback ran.
  bool Visivel = true;
  const TChamada N = ImprimeTela<TSelRelNotasEntradaCentroCusto>(
      [] { AbreRotinaNomeada("AbreSelRelNotasEntradaCentroCusto", nullptr, std::vector<TValorRotina>{std::string("N")}); },
      [&](TSelRelNotasEntradaCentroCusto& F) {
        Acoes(F);
        Visivel = F.CKIncluiUltimoNivel->Visible();
      },
      "124");
  EXPECT_FALSE(Visivel);
  EXPECT_EQ(N.Layout, 124);
  EXPECT_EQ(N.Linhas, Comuns);
  // The two blanks before the date are part of the title: "Por Nível" stands between them in mode
  // "S" and is empty in mode "N".
  EXPECT_EQ(N.Titulo, "Produtos por Centro de Custo Nota Entrada  01/03/2026 a 31/03/2026");
  EXPECT_EQ(N.Caption, "Seleção para Relatório de Notas de Entrada por Centro de Custo");

  const TChamada S = ImprimeTela<TSelRelNotasEntradaCentroCusto>(
      [] { AbreSelRelNotasEntradaCentroCusto(nullptr, "S"); },
      [&](TSelRelNotasEntradaCentroCusto& F) {
        Acoes(F);
        Visivel = F.CKIncluiUltimoNivel->Visible();
      },
      "57");
  std::vector<std::string> ComNivel = Comuns;
  // The extra line comes last in the list. No action touches the box, so 'S' also shows that it is
  // ticked when the screen opens.
  ComNivel.push_back("sIncluiUltimoNivel='S'");
  EXPECT_TRUE(Visivel);
  EXPECT_EQ(S.Layout, 57);
  EXPECT_EQ(S.Linhas, ComNivel);
  EXPECT_EQ(S.Titulo, "Produtos por Centro de Custo Nota Entrada Por Nível 01/03/2026 a 31/03/2026");
  EXPECT_EQ(S.Caption, "Seleção para Relatório de Notas de Entrada por Centro de Custo Por Nível");
}

// Every filter at its neutral value: every invoice of the company with a
// described item and the totals summed by hand (100,00 + 40,50 = 140,50
// goods, 5,00 IPI, 18,00 + 4,86 = 22,86 ICMS, 145,50 total); the production
// order: only invoice 900 and only its item of that order; consolidated: the
// group; the supplier's order typed with its quote.
TEST_F(ConsultasComprasTelas, ConsultaDeNotas) {
  std::string Notas, Totais;
  ConsultaNotas([](TSelConNotasEntrada&) {},
                [&](TConNotasEntrada& R) {
                  Notas = Mostrados(R.cdsConNotaEntrada, "CODIGONOTA");
                  // The totals are read from the labels while the screen is open and joined with
                  // "|", so a single comparison covers all four and shows which one differs.
                  Totais = R.LbTotalMercadorias->Caption() + "|" + R.LbTotalIpi->Caption() + "|" +
                           R.LbTotalIcms->Caption() + "|" + R.LbTotalNota->Caption();
                });
  EXPECT_EQ(Notas, "900 901");
  EXPECT_EQ(Totais, "Valor Total Mercadorias: 140,50|Valor Total IPI: 5,00|Valor Total ICMS: 22,86|"
                    "Valor Total Nota: 145,50");
  std::string Itens, Quantidades;
  ConsultaNotas([](TSelConNotasEntrada& S) { DigitaEm(*S.DBLCOrdemProducao, "5"); },
                [&](TConNotasEntrada& R) {
                  Notas = Mostrados(R.cdsConNotaEntrada, "CODIGONOTA");
                  // Invoice 900 is the current row after Mostrados, so the items are its own. It
                  // has P1 on production order 50 and P2 on none; with the filter on that order
                  // the list must be P1 alone.
                  Itens = Mostrados(R.cdsConNotaEntradaItens, "CODIGOPRODUTO");
                  Quantidades = Mostrados(R.cdsConNotaEntradaItens, "QUANTIDADEITEM");
                });
  EXPECT_EQ(Notas, "900");
  EXPECT_EQ(Itens, "P1");
  // The quantity 2 is shown with the 4 entry-quantity decimals of the store configuration, not
  // with the 2 used for values.
  EXPECT_EQ(Quantidades, "2,0000");
  ConsultaNotas([](TSelConNotasEntrada& S) { TDriverSemJanela::Clica(*S.CKConsolidado); },
                [&](TConNotasEntrada& R) { Notas = Mostrados(R.cdsConNotaEntrada, "CODIGONOTA"); });
  // Three invoice numbers of 3 digits and two blanks make 3 x 3 + 2 = 11 characters. This checks
  // that three invoices are listed without fixing their order, and the search for "902" shows that
  // the one added is that of company 2.
  EXPECT_EQ(Notas.size(), 11u);
  EXPECT_NE(Notas.find("902"), std::string::npos);
  // The order is typed with its single quote as it is. The query must still find the invoice,
  // whose stored text is AB'1; the doubled quote in the fixture is just SQL notation.
  ConsultaNotas([](TSelConNotasEntrada& S) { DigitaEm(*S.EdPedidoFornecedor, "AB'1"); },
                [&](TConNotasEntrada& R) { Notas = Mostrados(R.cdsConNotaEntrada, "CODIGONOTA"); });
  EXPECT_EQ(Notas, "901");
}

// What a list read in packets shows: its rows and reads on opening, after
// Page Down until it reads on, and after End.
struct TLidaPorPacotes {
  int LinhasAoAbrir = 0, LinhasAposPageDown = 0, LinhasNoFim = 0;
  long LeiturasAoAbrir = 0, LeiturasAposPageDown = 0, LeiturasNoFim = 0;
  // The totals are texts taken before any scrolling, and the last value is the key column of the
  // row reached with End.
  std::string Totais, Ultima;
};

// Takes three snapshots of a list while it is scrolled, each with the rows loaded and the read
// requests made so far. The order of the steps matters because both counts only grow. The function
// that counts the requests is passed in, since each list has its own provider name.
void PercorrePorPacotes(TKvDbGrid& Grade, TClientDataSet& D, const std::function<long()>& Leituras,
                        const char* Campo, TLidaPorPacotes& L) {
  // Taken before the grid is touched, since a click or a key could already bring in more rows.
  // RecordCount here means the rows loaded, not the rows the query would find.
  L.LinhasAoAbrir = D.RecordCount();
  L.LeiturasAoAbrir = Leituras();
  TDriverSemJanela::Clica(Grade);
  // Pages down until the first growth, because how many pages that takes depends on how many rows
  // the grid shows. The limit of 60 ends the loop if no further packet arrives; the unchanged row
  // count then fails the check instead of hanging the test.
  for (int I = 0; I < 60 && D.RecordCount() == L.LinhasAoAbrir; ++I) TDriverSemJanela::Pressiona(Teclas::VK_NEXT);
  L.LinhasAposPageDown = D.RecordCount();
  L.LeiturasAposPageDown = Leituras();
  TDriverSemJanela::Pressiona(Teclas::VK_END);
  L.LinhasNoFim = D.RecordCount();
  L.LeiturasNoFim = Leituras();
  // After End the current row is the last of the whole list, so this value shows that the rest was
  // really read and not merely counted.
  L.Ultima = D.FieldByName(Campo).AsString();
}

// 120 more invoices of ALFA, #1001..#1120 issued on 2026-04-01, #1000+N of
// goods N, IPI (N mod 10) / 100, ICMS 1,50 and total N + (N mod 10) / 100;
// 120 more orders of ALFA, #101..#220 on 2026-04-01, #100+N of gross N,
// discount (N mod 10) / 100 and net N - (N mod 10) / 100. Summed by hand
// with the fixture's 900 and 901, orders 1 and 2: goods 1 + ... + 120 =
// 7.260,00 + 140,50 = 7.400,50; IPI 12 x 0,45 = 5,40 + 5,00 = 10,40; ICMS
// 120 x 1,50 = 180,00 + 22,86 = 202,86; total 7.265,40 + 145,50 = 7.410,90;
// gross 7.260,00 + 150,00 = 7.410,00; discounts 5,40 + 10,00 = 15,40; net
// 7.254,60 + 140,00 = 7.394,60. Each list of 122 opens on one packet, Page
// Down reads the next as the grid nears its end, End reads the rest.
TEST_F(ConsultasComprasTelas, NotasEPedidosLidosPorPacotes) {
  // The recursive query yields N from 1 to 120, so one statement writes 120 rows. Dividing by
  // 100.00 keeps the decimals, where Firebird's division of two integers would give 0: N = 7 gives
  // IPI 0.07 and total 7.07. Each item insert follows its header insert, because it reads the new
  // headers by key, above 5000 for invoices and above 6000 for orders; invoice 5007 gets item
  // 55007.
  Sessao.Executa({"insert into NOTAFISCALENTRADA (PK, CODIGONOTA, SERIENOTA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO,"
                  " DATALANCAMENTO, VALORMERCADORIAS, TOTALIPI, TOTALICMS, VALORTOTAL)"
                  " with recursive N (N) as (select 1 from RDB$DATABASE union all select N + 1 from N where N < 120)"
                  " select 5000 + N, 1000 + N, '1', 1, 100, date '2026-04-01', date '2026-04-01', N,"
                  " mod(N, 10) / 100.00, 1.50, N + mod(N, 10) / 100.00 from N",
                  "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, DESCRICAOPRODUTO,"
                  " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL)"
                  " select 50000 + PK, PK, 1, 11, 'PRIMEIRO', 1, 1, 1 from NOTAFISCALENTRADA where PK > 5000",
                  "insert into PEDIDOCOMPRA (PK, CODIGOPEDIDO, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, FK_SITUACAOPEDIDO,"
                  " TOTALBRUTO, DESCONTOVALOR, TOTALLIQUIDO)"
                  " with recursive N (N) as (select 1 from RDB$DATABASE union all select N + 1 from N where N < 120)"
                  " select 6000 + N, 100 + N, 1, 100, date '2026-04-01', 1, N, mod(N, 10) / 100.00,"
                  " N - mod(N, 10) / 100.00 from N",
                  "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
                  " QUANTIDADE) select 60000 + PK, PK, 1, 11, 'PRIMEIRO', 1 from PEDIDOCOMPRA where PK > 6000"});
  const auto Leituras = [this](size_t Desde, const std::string& Provedor) {
    // Counts the "GetRecords" requests for one provider from position Desde of the session's
    // request log to its present end. Starting at a remembered position leaves out what earlier
    // screens asked for, and naming the provider leaves out the reads of detail lists.
    return std::count(Sessao.Pedidos().begin() + static_cast<long>(Desde), Sessao.Pedidos().end(),
                      "GetRecords " + Provedor);
  };
  TLidaPorPacotes Notas, Pedidos;
  // The position is noted just before the screen opens, so the first packet is counted too. The
  // callback uses this variable by reference, and it is set again for the order list once the
  // invoice screen is done.
  size_t Inicio = Sessao.Pedidos().size();
  ConsultaNotas([](TSelConNotasEntrada&) {}, [&](TConNotasEntrada& R) {
    // Read while just the first packet is loaded. The sums must nevertheless cover all 122
    // invoices, which shows that they don't come from adding up the loaded rows.
    Notas.Totais = R.LbTotalMercadorias->Caption() + "|" + R.LbTotalIpi->Caption() + "|" + R.LbTotalIcms->Caption() +
                   "|" + R.LbTotalNota->Caption();
    PercorrePorPacotes(*R.GrdNotas, R.cdsConNotaEntrada, [&] { return Leituras(Inicio, "dspConNotaEntrada"); },
                       "CODIGONOTA", Notas);
  });
  // A new starting point for the second list; the first one has been fully walked by now.
  Inicio = Sessao.Pedidos().size();
  NosPedidos(100, [&](TConPedidosEntrada& R) {
    Pedidos.Totais =
        R.LbTotalBruto->Caption() + "|" + R.LbTotalDescontos->Caption() + "|" + R.LbTotalLiquido->Caption();
    PercorrePorPacotes(*R.GrdPedidos, R.cdsConPedidoCompra, [&] { return Leituras(Inicio, "dspConPedidoCompra"); },
                       "CODIGOPEDIDO", Pedidos);
  });
  EXPECT_EQ(Notas.Totais, "Valor Total Mercadorias: 7.400,50|Valor Total IPI: 10,40|Valor Total ICMS: 202,86|"
                          "Valor Total Nota: 7.410,90");
  EXPECT_EQ(Pedidos.Totais, "Total Bruto: 7.410,00|Valor Total Descontos: 15,40|Total Liquido: 7.394,60");
  // Both lists have 122 rows and must behave alike, so they differ only in the last number
  // expected. The third read after End requires that two packets hold fewer than 122 rows: if
  // PacoteConsulta grows to 61 or more, the test data must grow with it.
  for (const auto& [Lista, L, Ultima] : {std::tuple{"notas", Notas, "1120"}, std::tuple{"pedidos", Pedidos, "220"}}) {
    SCOPED_TRACE(Lista);
    EXPECT_EQ(L.LinhasAoAbrir, PacoteConsulta);
    EXPECT_EQ(L.LeiturasAoAbrir, 1);
    EXPECT_EQ(L.LinhasAposPageDown, 2 * PacoteConsulta);
    // Exactly two reads: paging down fetched one packet more and not the whole remainder.
    EXPECT_EQ(L.LeiturasAposPageDown, 2);
    EXPECT_EQ(L.LinhasNoFim, 122);
    EXPECT_EQ(L.LeiturasNoFim, 3);
    EXPECT_EQ(L.Ultima, Ultima);
  }
}

// "&Nota" on the current invoice, on an empty list the key 0.
TEST_F(ConsultasComprasTelas, NotaAbreANotaAtual) {
  // An empty description filters nothing, so the first invoice, key 400, is current. "nenhum"
  // occurs in no item description of the fixture, which empties the list and must lead to key 0.
  for (const auto& [Descricao, Rotina] :
       {std::pair{"", "AbreCadNotaFiscalEntrada 400"}, std::pair{"nenhum", "AbreCadNotaFiscalEntrada 0"}}) {
    SCOPED_TRACE(Descricao);
    // A recorder for each case, so that the list compared below holds the one routine this case
    // opened, written as its name followed by its arguments.
    TRotinasGravadas Rotinas;
    ConsultaNotas([&](TSelConNotasEntrada& S) { DigitaEm(*S.EdDescricaoProduto, Descricao); },
                  [](TConNotasEntrada& R) { TDriverSemJanela::Clica(*R.BtnNota); });
    EXPECT_EQ(Rotinas.Abertas, std::vector<std::string>{Rotina});
  }
}

// From the supplier registration: the supplier's orders of the whole group,
// their totals; "&Pedido" and "&Nota" on the current order and its
// delivering invoice; an empty list passes 0 to both.
TEST_F(ConsultasComprasTelas, PedidosDoFornecedorNoGrupo) {
  std::string Pedidos, Totais, Documentos;
  TRotinasGravadas Rotinas;
  NosPedidos(100, [&](TConPedidosEntrada& R) {
    // Order 2 belongs to company 2 and is still listed, because this way in covers the whole
    // group. Mostrados leaves the cursor on order 1, so the delivery documents and both buttons
    // below refer to key 300.
    Pedidos = Mostrados(R.cdsConPedidoCompra, "CODIGOPEDIDO");
    Totais = R.LbTotalBruto->Caption() + "|" + R.LbTotalDescontos->Caption() + "|" + R.LbTotalLiquido->Caption();
    Documentos = Mostrados(R.cdsConPedidoEntregaDoc, "CODIGONOTA");
    TDriverSemJanela::Clica(*R.BtnPedido);
    TDriverSemJanela::Clica(*R.BtnNota);
  });
  EXPECT_EQ(Pedidos, "1 2");
  EXPECT_EQ(Totais, "Total Bruto: 150,00|Valor Total Descontos: 10,00|Total Liquido: 140,00");
  // The number comes through the delivery row: item 3001 of order 1 was received by item 4001,
  // which belongs to invoice 400 with number 900. The button then passes the key 400 and not the
  // number.
  EXPECT_EQ(Documentos, "900");
  // BETA supplies an invoice but has no order in the fixture, so this screen opens with an empty
  // list.
  NosPedidos(101, [&](TConPedidosEntrada& R) {
    Pedidos = Mostrados(R.cdsConPedidoCompra, "CODIGOPEDIDO");
    TDriverSemJanela::Clica(*R.BtnPedido);
    TDriverSemJanela::Clica(*R.BtnNota);
  });
  EXPECT_EQ(Pedidos, "");
  // One recorder covers both screens, so the four entries appear in the order of the clicks: the
  // two with keys for ALFA, then the two with 0 for BETA.
  EXPECT_EQ(Rotinas.Abertas, (std::vector<std::string>{"AbreCadPedidoCompra 300", "AbreCadNotaFiscalEntrada 400",
                                                        "AbreCadPedidoCompra 0", "AbreCadNotaFiscalEntrada 0"}));
}

// The purchase selections with nothing chosen: every key 0, every date the
// empty date, the boxes as they open, in each one's order, and the titles
// of empty dates.
TEST_F(ConsultasComprasTelas, RelatoriosDeCompraSemFiltro) {
  const std::string Vazio = "'30.12.1899'";
  // Builds the line of an empty date, for example dEmissaoInicial='30.12.1899'. It is shared by
  // the cases because the parameter names differ from screen to screen while the empty value is
  // the same.
  const auto D = [&Vazio](const char* Nome) { return std::string(Nome) + "=" + Vazio; };
  const std::string Periodo = std::string(DataVazia) + " a " + DataVazia;
  // Every case opens a different form type, so the typed ImprimeTela call is wrapped in a function
  // without parameters and the cases fit in one table. The lists are spelled out because the
  // screens differ in order and even in letter case: iFK_OpNotaFiscal here, iFK_OpNotafiscal
  // there, IFK_Entidades in one. Titles differ too: the delivery schedule and the plain order
  // report drop an empty period, while the others print it as blanks.
  const struct {
    const char* Caso;
    std::function<TChamada()> Imprime;
    int Layout;
    std::vector<std::string> Linhas;
    std::string Titulo;
  } Casos[] = {
      {"requisição",
       [&] { return ImprimeTela<TSelRelRequisicaoCompra>([] { AbreRotinaNomeada("AbreSelRelRequisicaoCompra", nullptr, 0); },
                                                         [](TSelRelRequisicaoCompra&) {}, "32"); },
       32,
       {"iFK_Empresas=1", "iFK_GrupoEmpresas=1", "sConsolidado='N'", D("dEmissaoIni"), D("dEmissaoFim"), D("dLimiteIni"),
        D("dLimiteFim"), "iFK_Usuarios=0", "iFK_GradeProduto=0"},
       "Requisição de Compra - Emissão: " + Periodo + " Limite: " + Periodo},
      {"programação de entrega",
       [&] { return ImprimeTela<TSelRelProgramacaoEntregaPedidoCompra>(
                 [] { AbreSelRelProgramacaoEntregaPedidoCompra(nullptr); }, [](TSelRelProgramacaoEntregaPedidoCompra&) {},
                 "901"); },
       901,
       {"iFK_Empresas=1", "iFK_GrupoEmpresas=1", D("dEmissaoInicial"), D("dEmissaoFinal"), D("dEntregaInicial"),
        D("dEntregaFinal"), "iFK_PedidoCompra=0", "iFK_Entidades=0", "iFK_OpNotaFiscal=0", "iFK_CentroCusto=0",
        "iFK_GradeProduto=0", "sPedidoFornecedor=''", "sConsolidado='N'", "sSituacao='A'"},
       "Programação de Entrega (Ped.Compra) - Situação: Em Aberto"},
      {"com entrega",
       [&] { return ImprimeTela<TSelRelPedidosCompraComEntrega>([] { AbreSelRelPedidosCompraComEntrega(nullptr); },
                                                                [](TSelRelPedidosCompraComEntrega&) {}, "1001"); },
       1001,
       {"iFK_Empresas=1", "iFK_GrupoEmpresas=1", D("dEmissaoInicial"), D("dEmissaoFinal"), "iFK_PedidoCompra=0",
        "iFK_Entidades=0", "iFK_OpNotaFiscal=0", "iFK_CentroCusto=0", "iFK_GradeProduto=0", "sPedidoFornecedor=''",
        "sConsolidado='N'"},
       "Pedidos de Compra Com Entrega - " + Periodo},
      {"por centro de custo N",
       [&] { return ImprimeTela<TSelRelPedidosEntradaCentroCusto>([] { AbreSelRelPedidosEntradaCentroCusto(nullptr, "N"); },
                                                                  [](TSelRelPedidosEntradaCentroCusto&) {}, "125"); },
       125,
       {"iFK_Empresas=1", "iFK_GrupoEmpresas=1", D("dDataInicial"), D("dDataFinal"), "iFK_Situacaopedido=0",
        "iFK_Entidades=0", "iFK_OpNotafiscal=0", "iFK_CentroCusto=0", "sCodigoFamilia=''", "sConsolidado='N'"},
       "Produtos por Centro de Custo Pedido Entrada  " + Periodo},
      {"por centro de custo S",
       [&] { return ImprimeTela<TSelRelPedidosEntradaCentroCusto>([] { AbreSelRelPedidosEntradaCentroCusto(nullptr, "S"); },
                                                                  [](TSelRelPedidosEntradaCentroCusto&) {}, "69"); },
       69,
       {"iFK_Empresas=1", "iFK_GrupoEmpresas=1", D("dDataInicial"), D("dDataFinal"), "iFK_Situacaopedido=0",
        "iFK_Entidades=0", "iFK_OpNotafiscal=0", "iFK_CentroCusto=0", "sCodigoFamilia=''", "sConsolidado='N'",
        "sIncluiUltimoNivel='S'"},
       "Produtos por Centro de Custo Pedido Entrada Por Nível " + Periodo},
      {"pedidos",
       [&] { return ImprimeTela<TSelRelPedidosEntrada>([] { AbreSelRelPedidosEntrada(nullptr, false); },
                                                       [](TSelRelPedidosEntrada&) {}, "801"); },
       801,
       {"iFK_Empresas=1", "iFK_GrupoEmpresas=1", D("dEmissaoInicial"), D("dEmissaoFinal"), "iFK_PedidoCompra=0",
        "iFK_SituacaoPedido=0", "iFK_Entidades=0", "iFK_OpNotafiscal=0", "iFK_CentroCusto=0", "iFK_OrdemProducao=0",
        "iFK_GradeProduto=0", "iFK_GrupoFornecedores=0", "iFK_Marcas=0", "iFK_GrupoProdutos=0", "sPedidoFornecedor=''",
        "sConsolidado='N'"},
       "Pedidos de Compra "},
      {"por grupo e grade",
       [&] { return ImprimeTela<TSelConPedidoCompraPorGrupoGrade>([] { AbreSelConPedidoCompraPorGrupoGrade(nullptr); },
                                                                  [](TSelConPedidoCompraPorGrupoGrade&) {}, "82"); },
       82,
       {"iFK_Empresas=1", "iFK_GrupoEmpresas=1", "sConsolidado='N'", "sEmAberto='S'", "sExpedir='S'", "sCancelado='S'",
        "sFaturado='S'", "sFaturadoParcial='S'", "sIncluiInativos='N'", "iFK_GradeProduto=0", "iFk_TipoGrade=0",
        "iFk_Atributo=0", "iFk_TipoProduto=0", "iFk_TipoGrupo=0", "iFk_GrupoProduto=0", "iFk_Marcas=0",
        "IFK_Entidades=0", D("dEmissaoInicial"), D("dEmissaoFinal"), "iFK_CentroCusto=0", "sPedidoFornecedor=''"},
       "Resumo de Pedido de Compra por Grupo e Grade - " + Periodo},
      {"por grupo",
       [&] { return ImprimeTela<TSelConPedidoCompraPorGrupo>([] { AbreSelConPedidoCompraPorGrupo(nullptr); },
                                                             [](TSelConPedidoCompraPorGrupo&) {}, "81"); },
       81,
       {"iFK_Empresas=1", "iFK_GrupoEmpresas=1", "sConsolidado='N'", "sEmAberto='S'", "sExpedir='S'", "sCancelado='S'",
        "sFaturado='S'", "sFaturadoParcial='S'", "iFK_PedidoCompra=0", "iFk_TipoProduto=0", "iFk_TipoGrupo=0",
        "iFk_Grupo=0", "iFk_Marcas=0", "iFK_Entidades=0", "iFK_GradeProduto=0", D("dEmissaoInicial"),
        D("dEmissaoFinal"), "iFK_CentroCusto=0", "sPedidoFornecedor=''"},
       "Resumo de Pedido de Compra por Grupo - " + Periodo},
  };
  // The screens open one after another within a single session, and the function of each case is
  // run here, not while the table is built.
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    const TChamada Chamada = C.Imprime();
    EXPECT_EQ(Chamada.Layout, C.Layout);
    EXPECT_EQ(Chamada.Linhas, C.Linhas);
    EXPECT_EQ(Chamada.Titulo, C.Titulo);
  }
  EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
}

// Filters chosen: the keys of the rows typed, the dates, the buyer, the
// situation "Faturados" with both periods in the title, the supplier's order
// with its quote doubled in export mode, the grid attribute of the grid type
// chosen (the same code of another type is not it), the boxes unticked.
TEST_F(ConsultasComprasTelas, RelatoriosDeCompraComFiltros) {
  // Each period gets just one end, the start of the issue and the final limit. The missing end
  // must go out as 30.12.1899 in the lines and as blanks in the title, independently of the end
  // that was typed.
  const TChamada Requisicao = ImprimeTela<TSelRelRequisicaoCompra>(
      [] { AbreSelRelRequisicaoCompra(nullptr); },
      [](TSelRelRequisicaoCompra& F) {
        DigitaEm(*F.DBLCProduto, "P1");
        DigitaEm(*F.DBLCComprador, "61");
        DigitaEm(*F.EDEmissaoInicial, "01032026");
        DigitaEm(*F.EDLimiteFinal, "30042026");
      },
      "32");
  EXPECT_EQ(Requisicao.Linhas, (std::vector<std::string>{"iFK_Empresas=1", "iFK_GrupoEmpresas=1", "sConsolidado='N'",
                                                        "dEmissaoIni='01.03.2026'", "dEmissaoFim='30.12.1899'",
                                                        "dLimiteIni='30.12.1899'", "dLimiteFim='30.04.2026'",
                                                        "iFK_Usuarios=61", "iFK_GradeProduto=11"}));
  EXPECT_EQ(Requisicao.Titulo, std::string("Requisição de Compra - Emissão: 01/03/2026 a ") + DataVazia + " Limite: " +
                                   DataVazia + " a 30/04/2026");

  const TChamada Programacao = ImprimeTela<TSelRelProgramacaoEntregaPedidoCompra>(
      [] { AbreSelRelProgramacaoEntregaPedidoCompra(nullptr); },
      [](TSelRelProgramacaoEntregaPedidoCompra& F) {
        DigitaEm(*F.EDEmissaoInicial, "01032026");
        DigitaEm(*F.EDEntregaFinal, "30042026");
        DigitaEm(*F.DBLCPedidoCompra, "1");
        DigitaEm(*F.DBLCCentroCusto, "7");
        // The second button of the group, "Faturados", goes out as 'F'; left alone, the screen
        // passes 'A' for "Em Aberto". The title names the situation and, with a date typed in each
        // period, now shows both periods.
        TDriverSemJanela::Clica(*F.RGSituacao->Botao(1));
      },
      "901");
  EXPECT_EQ(Programacao.Linhas,
            (std::vector<std::string>{"iFK_Empresas=1", "iFK_GrupoEmpresas=1", "dEmissaoInicial='01.03.2026'",
                                      "dEmissaoFinal='30.12.1899'", "dEntregaInicial='30.12.1899'",
                                      "dEntregaFinal='30.04.2026'", "iFK_PedidoCompra=300", "iFK_Entidades=0",
                                      "iFK_OpNotaFiscal=0", "iFK_CentroCusto=71", "iFK_GradeProduto=0",
                                      "sPedidoFornecedor=''", "sConsolidado='N'", "sSituacao='F'"}));
  EXPECT_EQ(Programacao.Titulo, std::string("Programação de Entrega (Ped.Compra) - Situação: Faturados Emissão: "
                                            "01/03/2026 a ") + DataVazia + " Entrega: " + DataVazia + " a 30/04/2026");

  const TChamada Pedidos = ImprimeTela<TSelRelPedidosEntrada>(
      [] { AbreRotinaNomeada("AbreSelRelPedidosEntrada", nullptr, 1); },
      [](TSelRelPedidosEntrada& F) {
        DigitaEm(*F.EDEmissaoFinal, "31032026");
        DigitaEm(*F.DBLCSituacao, "6");
        DigitaEm(*F.DBLCFornecedor, "1");
        DigitaEm(*F.DBLCOrdemProducao, "5");
        DigitaEm(*F.DBLCMarca, "9");
        DigitaEm(*F.EdPedidoFornecedor, "AB'1");
        TDriverSemJanela::Clica(*F.CKConsolidado);
      },
      "801");
  // Consolidated passes 'S' and keeps its place at the end of this screen's list, after the
  // supplier's order, unlike the invoice report where it is third.
  EXPECT_EQ(Pedidos.Linhas,
            (std::vector<std::string>{"iFK_Empresas=1", "iFK_GrupoEmpresas=1", "dEmissaoInicial='30.12.1899'",
                                      "dEmissaoFinal='31.03.2026'", "iFK_PedidoCompra=0", "iFK_SituacaoPedido=6",
                                      "iFK_Entidades=100", "iFK_OpNotafiscal=0", "iFK_CentroCusto=0",
                                      "iFK_OrdemProducao=50", "iFK_GradeProduto=0", "iFK_GrupoFornecedores=0",
                                      "iFK_Marcas=91", "iFK_GrupoProdutos=0", "sPedidoFornecedor='AB''1'",
                                      "sConsolidado='S'"}));
  EXPECT_EQ(Pedidos.Titulo, std::string("Pedidos de Compra ") + DataVazia + " a 31/03/2026");
  EXPECT_EQ(Pedidos.Caption, "Seleção de Pedidos de Entrada para Exportação");
  EXPECT_EQ(Pedidos.Botao, "&Exporta");

  const TChamada Grade = ImprimeTela<TSelConPedidoCompraPorGrupoGrade>(
      [] { AbreSelConPedidoCompraPorGrupoGrade(nullptr); },
      [](TSelConPedidoCompraPorGrupoGrade& F) {
        // The grid type has to be typed before the attribute. Code 1 exists under both types, as
        // key 811 of type 81 and key 821 of type 82, and only the chosen type decides which is
        // meant. Type "9" is key 82, so 821 is expected.
        DigitaEm(*F.DBLCTipoGrade, "9");
        DigitaEm(*F.DBLCAtributo, "1");
        // These boxes are ticked when the screen opens, so a click turns 'S' into 'N'. The box for
        // inactive items opens unticked, and its click goes the other way.
        for (TKvCheckBox* C : {F.CKCancelado, F.CKFaturado}) TDriverSemJanela::Clica(*C);
        TDriverSemJanela::Clica(*F.CKIncluiInativos);
      },
      "82");
  const std::vector<std::string> Esperadas = {"sEmAberto='S'", "sExpedir='S'", "sCancelado='N'", "sFaturado='N'",
                                              "sFaturadoParcial='S'", "sIncluiInativos='S'", "iFK_GradeProduto=0",
                                              "iFk_TipoGrade=82", "iFk_Atributo=821"};
  // The slice below needs at least 12 lines. ASSERT leaves the test at once if there are fewer,
  // where EXPECT would go on and form iterators beyond the end.
  ASSERT_GE(Grade.Linhas.size(), 12u);
  // Skips company, group and consolidated and compares the nine lines that follow, from sEmAberto
  // to iFk_Atributo, which are the ones the actions above influence.
  EXPECT_EQ(std::vector<std::string>(Grade.Linhas.begin() + 3, Grade.Linhas.begin() + 12), Esperadas);
  EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
}

// The screen a routine opens past its wait window, with the user's actions.
template <class Form>
void NaJanela(TDriverSemJanela& Janelas, const std::function<void()>& Abre, const std::function<void(Form&)>& Acoes) {
  // Registers the wait window and the target screen, then runs the opening action. The action can
  // be a routine call or a click on "&Consulta", so this also works inside the callback of a
  // selection screen. The target's type comes from the template argument, and another form in its
  // place throws at the cast.
  Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
  Janelas.QuandoAbrir([&](TCustomForm& R) { Acoes(dynamic_cast<Form&>(R)); });
  Abre();
}

// Order 1's item: 2 ordered, 1 received: balance 1,0000. Order 5's: 10,0000
// ordered, 3,3333 received: with 2 value decimals and 4 quantity decimals,
// 10,0000 - 3,3333 = 6,6667 (not 10,00 - 3,33). Order 6's item has no
// delivery: "Qtde.Entregue" empty and the balance 7,1235, its quantity
// 7,12345 rounded half-up at 4 decimals.
TEST_F(ConsultasComprasTelas, CarteiraSaldoNasDecimaisDeQuantidade) {
  // Both new orders are of BETA in company 1. The first has a delivery row without an invoice
  // item, and the second has no delivery at all, so the balance is tested with a full quantity, a
  // part and nothing received.
  Sessao.Executa({"insert into PEDIDOCOMPRA (PK, CODIGOPEDIDO, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO,"
                  " FK_SITUACAOPEDIDO, TOTALLIQUIDO) values (304, 5, 1, 101, '2026-03-07', 1, 10)",
                  "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
                  " QUANTIDADE) values (3041, 304, 1, 21, 'SEGUNDO', 10)",
                  "insert into ENTREGAPEDCOMPRAREALIZADO (PK, FK_ITENSPEDIDOCOMPRA, DATAENTREGA, QUANTIDADEENTREGUE)"
                  " values (2, 3041, '2026-03-12', 3.3333)",
                  "insert into PEDIDOCOMPRA (PK, CODIGOPEDIDO, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO,"
                  " FK_SITUACAOPEDIDO, TOTALLIQUIDO) values (305, 6, 1, 101, '2026-03-08', 1, 20)",
                  "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
                  " QUANTIDADE) values (3051, 305, 1, 21, 'SEGUNDO', 7.12345)"});
  std::string Pedidos, Total;
  std::vector<std::string> Saldos, Entregues;
  NaJanela<TConCarteiraPedidoEntrada>(Janelas, [] { AbreConCarteiraPedidoEntrada(nullptr, {}); },
                                      [&](TConCarteiraPedidoEntrada& R) {
                                        Pedidos = Mostrados(R.cdsCarteiraPedidosEntrada, "CODIGOPEDIDO");
                                        Total = R.LbTotalPedidos->Caption();
                                        // The item list follows the current order, so the orders
                                        // are walked one by one and the items read at each stop.
                                        // Mostrados may rewind the items here because that doesn't
                                        // move the order list.
                                        for (R.cdsCarteiraPedidosEntrada.First(); !R.cdsCarteiraPedidosEntrada.Eof();
                                             R.cdsCarteiraPedidosEntrada.Next()) {
                                          Saldos.push_back(Mostrados(R.cdsCarteiraPedidosItens, "Saldo"));
                                          Entregues.push_back(Mostrados(R.cdsCarteiraPedidosItens, "QTDEENTREGUE"));
                                        }
                                      });
  EXPECT_EQ(Pedidos, "1 5 6");
  // The sum of the net totals of company 1: 90 of order 1, 10 of order 5 and 20 of order 6. Order
  // 2, with 50, belongs to company 2 and stays out.
  EXPECT_EQ(Total, "120,00");
  EXPECT_EQ(Saldos, (std::vector<std::string>{"1,0000", "6,6667", "7,1235"}));
  // An empty third text could also mean that there were no items, but the balance 7,1235 read at
  // the same stop shows that the row exists and that just its delivered quantity is empty.
  EXPECT_EQ(Entregues, (std::vector<std::string>{"1,0000", "3,3333", ""}));
}

// The product chosen in the selection stands for its every grid item; the
// group's orders with "Consolidado".
TEST_F(ConsultasComprasTelas, CarteiraPeloProdutoNoGrupo) {
  // If the result screen is not reached, this text stays and the comparison fails with it, which
  // can't be confused with an empty list.
  std::string Pedidos = "não aberta";
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& S = dynamic_cast<TSelConCarteiraPedidosEntrada&>(Form);
    // Both choices are needed for the result: P2 leaves out order 1, whose one item is P1, and
    // order 2 belongs to company 2, which is seen only through "Consolidado".
    DigitaEm(*S.DBLCProduto, "P2");
    TDriverSemJanela::Clica(*S.CKConsolidado);
    NaJanela<TConCarteiraPedidoEntrada>(Janelas, [&] { TDriverSemJanela::Clica(*S.BtnConsulta); },
                                        [&](TConCarteiraPedidoEntrada& R) {
                                          Pedidos = Mostrados(R.cdsCarteiraPedidosEntrada, "CODIGOPEDIDO");
                                        });
  });
  AbreSelConCarteiraPedidosEntrada(nullptr);
  EXPECT_EQ(Pedidos, "2");
}

// An item planned in 4 and 6 and received in 1,5 and 2: four rows, each
// scheduled and each received quantity counted once: 4 + 6 = 10,0000
// scheduled, 1,5 + 2 = 3,5000 received, 6,5000 to receive.
TEST_F(ConsultasComprasTelas, PosicaoContaCadaEntregaUmaVez) {
  // Two planned and two received deliveries for one item pair up to 2 x 2 = 4 rows. That is the
  // situation in which adding up the rows would count each quantity twice.
  Sessao.Executa({"insert into PEDIDOCOMPRA (PK, CODIGOPEDIDO, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO,"
                  " FK_SITUACAOPEDIDO, TOTALLIQUIDO) values (304, 5, 1, 101, '2026-03-07', 1, 10)",
                  "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
                  " QUANTIDADE, VALORUNITARIO) values (3041, 304, 1, 21, 'SEGUNDO', 10, 2.5)",
                  "insert into ENTREGAPEDIDOCOMPRA (PK, FK_ITENSPEDIDOCOMPRA, CODIGOENTREGA, DATAPREVISTA,"
                  " QUANTIDADEPREVISTA) values (1, 3041, 1, '2026-03-20', 4)",
                  "insert into ENTREGAPEDIDOCOMPRA (PK, FK_ITENSPEDIDOCOMPRA, CODIGOENTREGA, DATAPREVISTA,"
                  " QUANTIDADEPREVISTA) values (2, 3041, 2, '2026-03-30', 6)",
                  "insert into ENTREGAPEDCOMPRAREALIZADO (PK, FK_ITENSPEDIDOCOMPRA, DATAENTREGA, QUANTIDADEENTREGUE)"
                  " values (2, 3041, '2026-03-12', 1.5)",
                  "insert into ENTREGAPEDCOMPRAREALIZADO (PK, FK_ITENSPEDIDOCOMPRA, DATAENTREGA, QUANTIDADEENTREGUE)"
                  " values (3, 3041, '2026-03-22', 2)"});
  std::string Produtos, Linhas, Quantidades, Totais;
  TRotinasGravadas Rotinas;
  NaJanela<TConPosicaoCompras>(Janelas, [] { AbreConPosicaoCompras(nullptr, {.Familia = "P2"}); },
                               [&](TConPosicaoCompras& R) {
                                 Produtos = Mostrados(R.cdsConPosicaoCompras, "CODIGOPRODUTO");
                                 Linhas = Mostrados(R.cdsConPosicaoComprasItens, "CODIGOPEDIDO");
                                 Quantidades = Mostrados(R.cdsConPosicaoComprasItens, "CalcSaldoEntregar");
                                 Totais = R.EdTotalPrevisto->Text() + "|" + R.EdTotalEntregue->Text() + "|" +
                                          R.EdSaldoEntregar->Text();
                                 // The cursor is on the first of the four rows, and all of them
                                 // belong to order 5, so its key 304 is expected once.
                                 TDriverSemJanela::Clica(*R.BtnPedido);
                               });
  EXPECT_EQ(Produtos, "P2");
  EXPECT_EQ(Linhas, "5 5 5 5");
  // Each row is planned minus received for one pairing: 4 - 1,5 = 2,5; 4 - 2 = 2; 6 - 1,5 = 4,5; 6
  // - 2 = 4.
  EXPECT_EQ(Quantidades, "2,5000 2,0000 4,5000 4,0000");
  // Adding up the rows would give 4 + 4 + 6 + 6 = 20 planned and 7 received, so these figures show
  // that each delivery entered once.
  EXPECT_EQ(Totais, "10,0000|3,5000|6,5000");
  EXPECT_EQ(Rotinas.Abertas, std::vector<std::string>{"AbreCadPedidoCompra 304"});
}

// On empty lists the buttons pass the key 0.
TEST_F(ConsultasComprasTelas, BotoesSemLinhasPassamZero) {
  TRotinasGravadas Rotinas;
  // No supplier in the fixture has key 999, so the filter leaves the lists empty. The third screen
  // gets the same effect from a product family that matches no code.
  const TFiltrosCarteiraCompras Nenhum{.Fornecedor = 999};
  NaJanela<TConCarteiraPedidoEntrada>(Janelas, [&] { AbreConCarteiraPedidoEntrada(nullptr, Nenhum); },
                                      [](TConCarteiraPedidoEntrada& R) {
                                        TDriverSemJanela::Clica(*R.BtnPedido);
                                        TDriverSemJanela::Clica(*R.BtnNota);
                                      });
  NaJanela<TConProgEntregaPedidoEntrada>(Janelas, [&] { AbreConProgEntregaPedidoEntrada(nullptr, Nenhum); },
                                         [](TConProgEntregaPedidoEntrada& R) { TDriverSemJanela::Clica(*R.BtnPedido); });
  NaJanela<TConPosicaoCompras>(Janelas, [] { AbreConPosicaoCompras(nullptr, {.Familia = "NADA"}); },
                               [](TConPosicaoCompras& R) { TDriverSemJanela::Clica(*R.BtnPedido); });
  // One recorder spans the three screens, so the entries follow the clicks: order and invoice from
  // the first screen, then the order from the schedule and from the position.
  EXPECT_EQ(Rotinas.Abertas, (std::vector<std::string>{"AbreCadPedidoCompra 0", "AbreCadNotaFiscalEntrada 0",
                                                        "AbreCadPedidoCompra 0", "AbreCadPedidoCompra 0"}));
}

// The order query's selection: the production order lists only the orders
// with an item of it; the schedule of order 1 one empty row for its item.
TEST_F(ConsultasComprasTelas, SelecaoDosPedidosEProgramacao) {
  // Puts the item of order 1 on production order 50. With "Consolidado" ticked the order of
  // company 2 would be listed as well, so its absence is due to the production order filter.
  Sessao.Executa({"update ITENSPEDIDOCOMPRA set FK_ORDEMPRODUCAO = 50 where PK = 3001"});
  std::string Pedidos = "não aberta";
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& S = dynamic_cast<TSelConsultaPedidosEntrada&>(Form);
    DigitaEm(*S.DBLCOrdemProducao, "5");
    TDriverSemJanela::Clica(*S.CKConsolidado);
    NaJanela<TConPedidosEntrada>(Janelas, [&] { TDriverSemJanela::Clica(*S.BtnConsulta); },
                                 [&](TConPedidosEntrada& R) { Pedidos = Mostrados(R.cdsConPedidoCompra, "CODIGOPEDIDO"); });
  });
  AbreRotinaNomeada("AbreSelConsultaPedidosEntrada", nullptr, 0);
  EXPECT_EQ(Pedidos, "1");
  std::string Itens;
  NaJanela<TConProgEntregaPedidoEntrada>(
      Janelas, [] { AbreConProgEntregaPedidoEntrada(nullptr, {.Pedido = 300}); },
      [&](TConProgEntregaPedidoEntrada& R) { Itens = Mostrados(R.cdsConsultaEntregaPedidoCompraItens, "QUANTIDADEENTREGUE"); });
  // Order 1 has no planned deliveries in this test, yet its item has a row, and that row shows the
  // quantity 1 received by invoice 900.
  EXPECT_EQ(Itens, "1,0000");
}

// Quotations (code, emission; items; supplier rows with their answers):
// 1 03-01: P1 "PRIMEIRO" 10, P2 "SEGUNDO" 5; ALFA answers both, BETA P1 only;
// 2 03-10: P2 "SEGUNDO" 1; BETA. The supplier ALFA limits the quotations to 1,
// the item's answers and the supplier rows to ALFA's; "Fornecedor" and
// "Produto" open the registrations from the tab shown.
TEST_F(ConsultasComprasTelas, CotacoesPeloFornecedor) {
  // Rows are written from the quotation down: its items, the suppliers asked, then their answers,
  // which point to both a supplier row and an item. Quotation 1 has answers from both suppliers
  // for P1, at 4 and at 5, so the supplier filter has something to leave out at every level.
  Sessao.Executa({"insert into COTACAO (PK, CODIGO, FK_EMPRESAS, DATAEMISSAO) values (500, 1, 1, '2026-03-01')",
                  "insert into COTACAO (PK, CODIGO, FK_EMPRESAS, DATAEMISSAO) values (501, 2, 1, '2026-03-10')",
                  "insert into ITENSCOTACAO (PK, FK_COTACAO, CODIGOITEM, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE)"
                  " values (5001, 500, 1, 11, 'PRIMEIRO', 10)",
                  "insert into ITENSCOTACAO (PK, FK_COTACAO, CODIGOITEM, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE)"
                  " values (5002, 500, 2, 21, 'SEGUNDO', 5)",
                  "insert into ITENSCOTACAO (PK, FK_COTACAO, CODIGOITEM, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE)"
                  " values (5011, 501, 1, 21, 'SEGUNDO', 1)",
                  "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES) values (5101, 500, 100)",
                  "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES) values (5102, 500, 101)",
                  "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES) values (5111, 501, 101)",
                  "insert into ITENSFORNECEDORCOTACAO (PK, FK_FORNECEDORCOTACAO, FK_ITENSCOTACAO, FK_STATUSCOTACAO,"
                  " QUANTIDADE, VALORUNITARIO) values (5201, 5101, 5001, 3, 10, 4)",
                  "insert into ITENSFORNECEDORCOTACAO (PK, FK_FORNECEDORCOTACAO, FK_ITENSCOTACAO, FK_STATUSCOTACAO,"
                  " QUANTIDADE, VALORUNITARIO) values (5202, 5101, 5002, 3, 5, 2)",
                  "insert into ITENSFORNECEDORCOTACAO (PK, FK_FORNECEDORCOTACAO, FK_ITENSCOTACAO, FK_STATUSCOTACAO,"
                  " QUANTIDADE, VALORUNITARIO) values (5203, 5102, 5001, 3, 10, 5)"});
  std::string Cotacoes, Respostas, Fornecedores, ItensDoFornecedor;
  TRotinasGravadas Rotinas;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& S = dynamic_cast<TSelConCotacao&>(Form);
    DigitaEm(*S.DBLCFornecedor, "1");
    NaJanela<TConCotacao>(Janelas, [&] { TDriverSemJanela::Clica(*S.BtnConsulta); }, [&](TConCotacao& R) {
      // Quotation 2 asked only BETA and has to vanish. On quotation 1 the first item, P1, is
      // current, so the answers read next are those for P1, where BETA's must be missing although
      // it exists.
      Cotacoes = Mostrados(R.cdsCotacao, "CODIGO");
      Respostas = Mostrados(R.cdsFornecedorItens, "FORNECEDOR");
      Fornecedores = Mostrados(R.cdsFornecedorCotacao, "FORNECEDOR");
      ItensDoFornecedor = Mostrados(R.cdsItensFornecedor, "CODIGOPRODUTO");
      // Four clicks on two tabs. The supplier button is pressed on each tab and must give key 100
      // both times, as the filter leaves ALFA alone in both lists; the product button takes P1,
      // the current item.
      TDriverSemJanela::Clica(*R.BtnFornecedor);
      TDriverSemJanela::Clica(*R.BtnProduto);
      R.PCCotacao->SetActivePageIndex(1);  // the tab shown; the headless driver clicks no tab
      TDriverSemJanela::Clica(*R.BtnFornecedor);
      TDriverSemJanela::Clica(*R.BtnCotacao);
    });
  });
  AbreSelConCotacao(nullptr);
  EXPECT_EQ(Cotacoes, "1");
  EXPECT_EQ(Respostas, "ALFA");
  EXPECT_EQ(Fornecedores, "ALFA");
  EXPECT_EQ(ItensDoFornecedor, "P1 P2");
  EXPECT_EQ(Rotinas.Abertas, (std::vector<std::string>{"AbreCadFornecedores 100", "AbreCadProdutos 1 1",
                                                        "AbreCadFornecedores 100", "AbreCadCotacao 500"}));
  // From here on, the routines opened are noted in this recorder, and the first one has already
  // been checked. The list for the empty screen therefore starts from nothing.
  TRotinasGravadas Vazias;
  NaJanela<TConCotacao>(Janelas, [] { AbreConCotacao(nullptr, {.Fornecedor = 999}); }, [](TConCotacao& R) {
    for (TButton* B : {R.BtnCotacao, R.BtnFornecedor, R.BtnProduto}) TDriverSemJanela::Clica(*B);
  });
  // With no rows the keys become 0, while the second argument of AbreCadProdutos stays 1, since it
  // doesn't come from the current row.
  EXPECT_EQ(Vazias.Abertas, (std::vector<std::string>{"AbreCadCotacao 0", "AbreCadFornecedores 0", "AbreCadProdutos 0 1"}));
}

// A company without a group: "Consolidado" hidden in the report selection
// and in the query selection, "N" and the group 0 reach the report and the query.
TEST_F(ConsultasComprasTelas, SemGrupoConsolidadoEscondido) {
  // The group is global state that other tests in the same process also use, so it is kept here
  // and put back further down.
  const int Grupo = KvAmbiente().PkGrupoEmpresas;
  KvAmbiente().PkGrupoEmpresas = 0;
  // Both start as true, so the false expected below can come only from the forms themselves.
  bool RelatorioVisivel = true, ConsultaVisivel = true;
  const TChamada C = ImprimeTela<TSelRelNotasEntrada>(
      [] { AbreSelRelNotasEntrada(nullptr, false); },
      [&](TSelRelNotasEntrada& F) { RelatorioVisivel = F.CKConsolidado->Visible(); }, "1301");
  std::string Consolidado = "não aberta";
  ConsultaNotas([&](TSelConNotasEntrada& S) { ConsultaVisivel = S.CKConsolidado->Visible(); },
                [&](TConNotasEntrada& R) { Consolidado = R.Filtros.Consolidado; });
  // Restored before the checks. The observations were copied into local variables, so nothing
  // below needs the changed environment.
  KvAmbiente().PkGrupoEmpresas = Grupo;
  EXPECT_FALSE(RelatorioVisivel);
  EXPECT_FALSE(ConsultaVisivel);
  // Just the group line differs from the list with nothing chosen, which also proves that
  // sConsolidado went out as 'N' with the box hidden.
  EXPECT_EQ(C.Linhas, Trocadas(LinhasNotasVazias(), {"iFK_GrupoEmpresas=0"}));
  EXPECT_EQ(Consolidado, "N");
}

}  // namespace
