// The purchasing report selections printed through the report generator
// into a PDF, on layouts stored as a user makes them, each selection's page
// compared with the expected one: a supplier's order typed with a quote
// reaches the layout's select as one bound literal and changes nothing else.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "forms/compras/SelRelNotasEntrada.h"
#include "forms/compras/SelRelPedidosCompra.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/PaginaPdfTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// A layout Pk printing one line "Doc: <DOC>" per row, of report group Grupo
// or, with Tipo, of the report Tipo.
std::vector<std::string> LayoutDeCompras(int Pk, int Grupo, const std::string& Sql, int Tipo = 0) {
  // P keys the layout and S its select. With Tipo 0 both are Pk, as 910 and 910; with Tipo 82 and
  // Pk 8201 the layout is 8201 over select 82, which then has a null group.
  const std::string P = std::to_string(Pk), S = std::to_string(Tipo ? Tipo : Pk);
  // Sql is placed between quotes here, so the caller must double every quote in it. The rows go
  // from parent to child, each naming only keys inserted before it, and the two fields take the
  // layout's key with a digit appended: 910 gives 9101 for the fixed "Doc:" and 9102 for the DOC
  // value. The order row on DOC is what sorts the printed lines, as the selects themselves have no
  // order by.
  return {"insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL) values (" + S + ", " +
              (Tipo ? std::string("null") : std::to_string(Grupo)) + ", " + S + ", 'Compras', '" + Sql + "')",
          "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO, EMITIR132COLUNAS, FLAGSISTEMA,"
          " IMPRIMECOMPACTADO, LINHASPORPOLEGADA, PAISAGEM) values (" + P + ", " + S + ", " + P +
              ", 'Compras', 'N', 'N', 'N', 6, 'N')",
          "insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, ORDEM, NOMECAMPO, QUEBRA, DESCENDENTE)"
          " values (" + P + ", " + P + ", 1, 'DOC', 'N', 'N')",
          "insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA,"
          " INIBESECAMPOSVAZIOS, INICIAAREAEMNOVALINHA) values (" + P + ", " + P + ", 1, 4, 1, 'N', 'S')",
          "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, TEXTOFIXO)"
          " values (" + P + "1, " + P + ", 1, 1, 1, 'Doc:')",
          "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,"
          " POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)"
          " values (" + P + "2, " + P + ", 2, 1, 6, 'DOC', 0, 0, 0, 0, 'N', 'N', 'N')"};
}

// Incoming invoices and purchase orders of company 1 with the supplier's
// orders AB'1, AB and X, and one of company 2 with AB'1. Layout 1310 (group
// 13) lists the company's invoices of one supplier's order, every one for
// an empty text; layout 810 (group 8) the same of the purchase orders, from
// the issue date on, and so do layouts 910 and 1010 (groups 9 and 10) and
// 8201 and 8101 (reports 82 and 81); 12501 and 6901 (reports 125 and 69)
// list the orders from the date on, 12401 and 5701 (reports 124 and 57) the
// invoices. Company 1 has an older order "OLD" and the requisitions 11 and,
// older, 12, company 2 the requisition 13; layout 3201 (report 32) lists the
// company's requisitions from the issue date on.
class SelRelComprasImpressos : public ::testing::Test {
protected:
  // The transport is a parameter so that a derived fixture can run the same data and helpers over
  // another connection; it has to be chosen here because Sessao is built before SetUp runs.
  explicit SelRelComprasImpressos(TTransporte Transporte = TTransporte::Padrao) : Sessao("ADMINISTRADOR", Transporte) {}
  void SetUp() override {
    std::vector<std::string> Comandos = {
        "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 1)",
        "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1)",
    };
    // Incremented before use, so the loop's rows take 901 to 904, and the older order below can
    // take 905 without a clash.
    int Pk = 900;
    // The orders are written with their quote already doubled, since they are spliced into the
    // insert's literals: AB''1 is stored as AB'1. The row of company 2 repeats that order, so a
    // select that ignored the company would list it twice.
    for (const auto& [Empresa, Pedido] : {std::pair{1, "AB''1"}, std::pair{1, "AB"}, std::pair{1, "X"},
                                          std::pair{2, "AB''1"}}) {
      const std::string K = std::to_string(++Pk), E = std::to_string(Empresa);
      Comandos.push_back("insert into NOTAFISCALENTRADA (PK, CODIGONOTA, FK_EMPRESAS, DATAEMISSAO, PEDIDOFORNECEDOR)"
                         " values (" + K + ", " + K + ", " + E + ", '2026-03-10', '" + Pedido + "')");
      Comandos.push_back("insert into PEDIDOCOMPRA (PK, CODIGOPEDIDO, FK_EMPRESAS, DATAEMISSAO, PEDIDOFORNECEDOR)"
                         " values (" + K + ", " + K + ", " + E + ", '2026-03-10', '" + Pedido + "')");
    }
    // Dated 05/01/2026, before the 01/03/2026 that the tests type, so it shows up on a page only
    // if the issue date is not applied. No invoice has such a counterpart.
    Comandos.push_back("insert into PEDIDOCOMPRA (PK, CODIGOPEDIDO, FK_EMPRESAS, DATAEMISSAO, PEDIDOFORNECEDOR)"
                       " values (905, 905, 1, '2026-01-05', 'OLD')");
    // Only 11 meets both conditions: 12 is too old for the typed date and 13 belongs to the other
    // company.
    for (const auto& [K, Empresa, Data] : {std::tuple{11, 1, "2026-03-10"}, std::tuple{12, 1, "2026-01-05"},
                                           std::tuple{13, 2, "2026-03-10"}})
      Comandos.push_back("insert into REQUISICAOCOMPRA (PK, CODIGO, FK_EMPRESAS, DATA) values (" + std::to_string(K) +
                         ", " + std::to_string(K) + ", " + std::to_string(Empresa) + ", '" + Data + "')");
    // An empty text turns the supplier's order condition off, and the cast gives the parameter a
    // type where it stands against a literal. The four quotes become two once the select is stored
    // through the insert. The date parameter's name differs between the selections:
    // dEmissaoInicial here, dDataInicial for the cost centre ones and dEmissaoIni for the
    // requisitions.
    const std::string PedidosDoFornecedor =
        "select P.PEDIDOFORNECEDOR as DOC from PEDIDOCOMPRA P"
        " where P.FK_EMPRESAS = :iFK_Empresas and P.DATAEMISSAO >= :dEmissaoInicial"
        " and (cast(:sPedidoFornecedor as varchar(20)) = '''' or P.PEDIDOFORNECEDOR = :sPedidoFornecedor)";
    const std::string PedidosDaData = "select P.PEDIDOFORNECEDOR as DOC from PEDIDOCOMPRA P"
                                      " where P.FK_EMPRESAS = :iFK_Empresas and P.DATAEMISSAO >= :dDataInicial";
    const std::string NotasDaData =
        "select N.PEDIDOFORNECEDOR as DOC from NOTAFISCALENTRADA N"
        " where N.FK_EMPRESAS = :iFK_Empresas and N.DATAEMISSAO >= :dDataInicial";
    // Layout 910 also requires sSituacao to be A. The tests leave that field alone, so its rows
    // depend on what the screen hands over by default.
    for (const auto& L :
         {LayoutDeCompras(910, 9, PedidosDoFornecedor + " and cast(:sSituacao as varchar(1)) = ''A''"),
          LayoutDeCompras(1010, 10, PedidosDoFornecedor), LayoutDeCompras(8201, 0, PedidosDoFornecedor, 82),
          LayoutDeCompras(8101, 0, PedidosDoFornecedor, 81), LayoutDeCompras(12501, 0, PedidosDaData, 125),
          LayoutDeCompras(6901, 0, PedidosDaData, 69),
          LayoutDeCompras(3201, 0,
                          "select cast(R.CODIGO as varchar(10)) as DOC from REQUISICAOCOMPRA R"
                          " where R.FK_EMPRESAS = :iFK_Empresas and R.DATA >= :dEmissaoIni",
                          32),
          LayoutDeCompras(12401, 0, NotasDaData, 124), LayoutDeCompras(5701, 0, NotasDaData, 57),
          LayoutDeCompras(1310, 13,
                          "select N.PEDIDOFORNECEDOR as DOC from NOTAFISCALENTRADA N"
                          " where N.FK_EMPRESAS = :iFK_Empresas and (cast(:sPedidoFornecedor as varchar(20)) = ''''"
                          " or N.PEDIDOFORNECEDOR = :sPedidoFornecedor)"),
          LayoutDeCompras(
              810, 8,
              "select P.PEDIDOFORNECEDOR as DOC from PEDIDOCOMPRA P"
              " where P.FK_EMPRESAS = :iFK_Empresas and P.DATAEMISSAO >= :dEmissaoInicial"
              " and (cast(:sPedidoFornecedor as varchar(20)) = '''' or P.PEDIDOFORNECEDOR = :sPedidoFornecedor)")})
      Comandos.insert(Comandos.end(), L.begin(), L.end());
    Sessao.Executa(Comandos);
    // Has to follow the inserts, because the CONFIGURACAOLOJA row it is to pick up is one of them.
    RecarregaConfiguracaoLoja();
  }

  // The screen opened by its routine, the user's actions, the layout typed
  // and "&Imprime" into a PDF: the documents on its page (kept in Pagina),
  // or "vazio" for the generator's empty result stop.
  template <class Form>
  std::vector<std::string> Impressos(const std::function<void()>& Abre, const std::function<void(Form&)>& Acoes,
                                     const char* Layout) {
    const std::string Pdf = Amb.Filas / "Compras.pdf";
    // Removed first so that the existence check further down speaks for this print and not for an
    // earlier one to the same path.
    std::filesystem::remove(Pdf);
    // Cleared so that a call ending early, on an empty result or without a PDF, does not leave the
    // previous selection's page to be compared.
    Pagina.clear();
    // Stands until the handler reaches the print. If the screen never opens, this text is what the
    // check for an empty Falha reports.
    std::string Falha = "não aberta";
    // Only registered here and run when Abre opens the screen below, so capturing the locals by
    // reference holds. The cast to a reference throws if a form of another class opens.
    Amb.Driver.QuandoAbrir([&](TCustomForm& Aberta) {
      auto& F = dynamic_cast<Form&>(Aberta);
      Acoes(F);
      TDriverSemJanela::Clica(*F.DBLCConfiguracao);
      TDriverSemJanela::Digita(Layout);
      // Leaves the layout field, so the typed number is entered as it would be by a user before
      // the print button is used.
      TDriverSemJanela::Pressiona(Teclas::VK_TAB);
      Amb.Configura([](TLibConfigImpressao& Config) {
        // A click toggles the box, so each is clicked only when it is in the wrong state: the file
        // option ends up on and the preview off, whatever they were before.
        if (!Config.CKArquivo->Checked()) TDriverSemJanela::Clica(*Config.CKArquivo);
        if (Config.CKVisualizar->Checked()) TDriverSemJanela::Clica(*Config.CKVisualizar);
      });
      Amb.SalvaComo(Pdf);
      // Set from inside the first handler, this one is for the form that opens during the print,
      // whose timer is fired by hand.
      Amb.Driver.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
      // From here on Falha holds only the outcome of the print: empty on success, otherwise the
      // text of the exception.
      Falha.clear();
      try {
        F.BtnImprime->Click();
      } catch (const std::exception& E) {
        Falha = E.what();
      }
      // Reached after a failed print too, as the exception was caught above, so the screen gets
      // its cancel in both cases.
      F.BtnCancela->Click();
    });
    Abre();
    EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
    // Tested before the general check, because for some cases this stop is the expected result and
    // must not count as a failure.
    if (Falha == "Resultado de relatorio localizado está vazio.") return {"vazio"};
    EXPECT_EQ(Falha, "");
    // A print that ended quietly without a file returns a text that matches no expected list, so
    // the caller's comparison fails with the cause in it.
    if (!std::filesystem::exists(Pdf)) return {"sem PDF"};
    Pagina = PaginaRelatorioPdf(Pdf);
    std::vector<std::string> Docs;
    // Captures up to the next space or line end, so "Doc: AB'1" gives AB'1 with its quote. A
    // document containing a space would be cut there, and a line with an empty one is not counted.
    static const std::regex Linha(R"(Doc: ([^ \n]+))");
    for (std::sregex_iterator I(Pagina.begin(), Pagina.end(), Linha), Fim; I != Fim; ++I) Docs.push_back((*I)[1]);
    return Docs;
  }
  // The page expected in that file of the expected pages.
  static std::string Esperada(const std::string& Arquivo) {
    return LeArquivo(std::string(PASTA_ESPERADOS) + "/" + Arquivo);
  }

  // The page of the last Impressos call, overwritten by the next one; a test must compare it
  // before printing another selection.
  std::string Pagina;
  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
};

// The final Tab moves the focus off the control, so the value is entered before the next field is
// used.
void DigitaCompra(TControl& Controle, const std::string& Texto) {
  TDriverSemJanela::Clica(Controle);
  TDriverSemJanela::Digita(Texto);
  TDriverSemJanela::Pressiona(Teclas::VK_TAB);
}

// AB beside AB'1 shows that the quote neither cuts the text short nor widens the match. The last
// two would alter the condition if they became part of the select's text; as values they equal no
// stored order, hence the empty result.
const struct {
  const char* Digitado;
  std::vector<std::string> Documentos;
} CasosPedidoFornecedor[] = {
    {"AB'1", {"AB'1"}},
    {"AB", {"AB"}},
    {"", {"AB", "AB'1", "X"}},
    {"X' or ''='", {"vazio"}},
    {"X' or '1'='1", {"vazio"}},
};

TEST_F(SelRelComprasImpressos, NotasPeloPedidoDoFornecedor) {
  for (const auto& C : CasosPedidoFornecedor) {
    SCOPED_TRACE(C.Digitado);
    EXPECT_EQ(Impressos<TSelRelNotasEntrada>(
                  [] { AbreSelRelNotasEntrada(nullptr, false); },
                  [&C](TSelRelNotasEntrada& F) {
                    // With nothing to type the field is not touched at all, so the empty case
                    // covers the screen as it opens.
                    if (*C.Digitado) DigitaCompra(*F.EdPedidoFornecedor, C.Digitado);
                  },
                  "1310"),
              C.Documentos);
    // The stored page lists all three documents, so it matches only the run without a filter.
    if (!*C.Digitado) {
      EXPECT_EQ(Pagina, Esperada("SelRelCompras1310.txt"));
    }
  }
}

TEST_F(SelRelComprasImpressos, PedidosPeloPedidoDoFornecedor) {
  for (const auto& C : CasosPedidoFornecedor) {
    SCOPED_TRACE(C.Digitado);
    EXPECT_EQ(Impressos<TSelRelPedidosEntrada>(
                  [] { AbreSelRelPedidosEntrada(nullptr, false); },
                  [&C](TSelRelPedidosEntrada& F) {
                    // Typed as digits alone, for 01/03/2026: it keeps the orders of 10/03/2026 and
                    // drops the one of 05/01/2026, which the empty case would otherwise list as
                    // OLD.
                    DigitaCompra(*F.EDEmissaoInicial, "01032026");
                    if (*C.Digitado) DigitaCompra(*F.EdPedidoFornecedor, C.Digitado);
                  },
                  "810"),
              C.Documentos);
    if (!*C.Digitado) {
      EXPECT_EQ(Pagina, Esperada("SelRelCompras810.txt"));
    }
  }
}

// The order selections with a supplier's order: from 01/03/2026, "OLD" left out.
const struct {
  const char* Digitado;
  std::vector<std::string> Documentos;
} CasosDaEmissao[] = {
    {"AB'1", {"AB'1"}},
    {"", {"AB", "AB'1", "X"}},
    {"X' or '1'='1", {"vazio"}},
};

// Works on any selection that has both EDEmissaoInicial and EdPedidoFornecedor; a form lacking
// either does not compile.
template <class Form>
void DigitaEmissaoEPedido(Form& F, const char* Pedido) {
  DigitaCompra(*F.EDEmissaoInicial, "01032026");
  if (*Pedido) DigitaCompra(*F.EdPedidoFornecedor, Pedido);
}

TEST_F(SelRelComprasImpressos, OutrasSelecoesDePedidosPeloPedidoDoFornecedor) {
  for (const auto& C : CasosDaEmissao) {
    SCOPED_TRACE(C.Digitado);
    // Generic, so the same actions convert to the differently typed function that each of the four
    // selections needs.
    const auto Acoes = [&C](auto& F) { DigitaEmissaoEPedido(F, C.Digitado); };
    EXPECT_EQ(Impressos<TSelRelProgramacaoEntregaPedidoCompra>([] { AbreSelRelProgramacaoEntregaPedidoCompra(nullptr); },
                                                               Acoes, "910"),
              C.Documentos);
    // Checked right here, before the next selection's print replaces Pagina. The same pairing is
    // kept for the three below.
    if (!*C.Digitado) {
      EXPECT_EQ(Pagina, Esperada("SelRelCompras910.txt"));
    }
    EXPECT_EQ(Impressos<TSelRelPedidosCompraComEntrega>([] { AbreSelRelPedidosCompraComEntrega(nullptr); }, Acoes,
                                                        "1010"),
              C.Documentos);
    if (!*C.Digitado) {
      EXPECT_EQ(Pagina, Esperada("SelRelCompras1010.txt"));
    }
    EXPECT_EQ(Impressos<TSelConPedidoCompraPorGrupoGrade>([] { AbreSelConPedidoCompraPorGrupoGrade(nullptr); }, Acoes,
                                                          "8201"),
              C.Documentos);
    if (!*C.Digitado) {
      EXPECT_EQ(Pagina, Esperada("SelRelCompras8201.txt"));
    }
    EXPECT_EQ(Impressos<TSelConPedidoCompraPorGrupo>([] { AbreSelConPedidoCompraPorGrupo(nullptr); }, Acoes, "8101"),
              C.Documentos);
    if (!*C.Digitado) {
      EXPECT_EQ(Pagina, Esperada("SelRelCompras8101.txt"));
    }
  }
}

TEST_F(SelRelComprasImpressos, PedidosPorCentroDeCustoDaData) {
  // The mode given to the opening routine goes with its own layout: N prints 12501 and S prints
  // 6901, over the same select and so with the same documents.
  for (const auto& [Modo, Layout] : {std::pair{"N", "12501"}, std::pair{"S", "6901"}}) {
    SCOPED_TRACE(Modo);
    // M is the lambda's own string, since a structured binding cannot be captured plainly before
    // C++20. The parentheses around the expected vector keep the macro from splitting it at its
    // commas.
    EXPECT_EQ(Impressos<TSelRelPedidosEntradaCentroCusto>(
                  [M = std::string(Modo)] { AbreSelRelPedidosEntradaCentroCusto(nullptr, M); },
                  [](TSelRelPedidosEntradaCentroCusto& F) { DigitaCompra(*F.EDEmissaoInicial, "01032026"); }, Layout),
              (std::vector<std::string>{"AB", "AB'1", "X"}));
    EXPECT_EQ(Pagina, Esperada(std::string("SelRelCompras") + Layout + ".txt"));
  }
}

TEST_F(SelRelComprasImpressos, NotasPorCentroDeCustoDaData) {
  for (const auto& [Modo, Layout] : {std::pair{"N", "12401"}, std::pair{"S", "5701"}}) {
    SCOPED_TRACE(Modo);
    // This selection's start date control is EDInicial, not EDEmissaoInicial as in the order
    // selections, so the shared date helpers do not fit it.
    EXPECT_EQ(Impressos<TSelRelNotasEntradaCentroCusto>(
                  [M = std::string(Modo)] { AbreSelRelNotasEntradaCentroCusto(nullptr, M); },
                  [](TSelRelNotasEntradaCentroCusto& F) { DigitaCompra(*F.EDInicial, "01032026"); }, Layout),
              (std::vector<std::string>{"AB", "AB'1", "X"}));
    EXPECT_EQ(Pagina, Esperada(std::string("SelRelCompras") + Layout + ".txt"));
  }
}

TEST_F(SelRelComprasImpressos, RequisicoesDaEmpresaDaEmissao) {
  // Of the three requisitions, 12 falls before the typed date and 13 is of company 2, which leaves
  // 11 alone.
  EXPECT_EQ(Impressos<TSelRelRequisicaoCompra>(
                [] { AbreSelRelRequisicaoCompra(nullptr); },
                [](TSelRelRequisicaoCompra& F) { DigitaCompra(*F.EDEmissaoInicial, "01032026"); }, "3201"),
            std::vector<std::string>{"11"});
  EXPECT_EQ(Pagina, Esperada("SelRelCompras3201.txt"));
}

// Every selection through the application server over 127.0.0.1: the
// company's documents from 01/03/2026 (the invoice report's of any date),
// each on its page as above.
class SelRelComprasImpressosTcp : public SelRelComprasImpressos {
protected:
  SelRelComprasImpressosTcp() : SelRelComprasImpressos(TTransporte::Tcp) {}
};

TEST_F(SelRelComprasImpressosTcp, CadaSelecaoPeloServidor) {
  // Stops the test if the session is not on TCP, since the rest would then only repeat the prints
  // of the default transport.
  ASSERT_TRUE(Sessao.PorTcp());
  const std::vector<std::string> Todos{"AB", "AB'1", "X"};
  // Docs comes from an Impressos call that has finished before this body starts, so Pagina already
  // holds that selection's page. For the same reason the trace covers the two comparisons but not
  // failures raised inside the print.
  const auto Confere = [this](const std::vector<std::string>& Docs, const std::vector<std::string>& Esperados,
                              const std::string& Layout) {
    SCOPED_TRACE(Layout);
    EXPECT_EQ(Docs, Esperados);
    EXPECT_EQ(Pagina, Esperada("SelRelCompras" + Layout + ".txt"));
  };
  // Fits every selection with an EDEmissaoInicial; the two invoice selections get their own
  // actions.
  const auto DaData = [](auto& F) { DigitaCompra(*F.EDEmissaoInicial, "01032026"); };
  // No date is typed, as the select of layout 1310 has no date condition.
  Confere(Impressos<TSelRelNotasEntrada>([] { AbreSelRelNotasEntrada(nullptr, false); }, [](auto&) {}, "1310"), Todos,
          "1310");
  Confere(Impressos<TSelRelPedidosEntrada>([] { AbreSelRelPedidosEntrada(nullptr, false); }, DaData, "810"), Todos,
          "810");
  Confere(Impressos<TSelRelProgramacaoEntregaPedidoCompra>([] { AbreSelRelProgramacaoEntregaPedidoCompra(nullptr); },
                                                           DaData, "910"),
          Todos, "910");
  Confere(Impressos<TSelRelPedidosCompraComEntrega>([] { AbreSelRelPedidosCompraComEntrega(nullptr); }, DaData, "1010"),
          Todos, "1010");
  Confere(
      Impressos<TSelConPedidoCompraPorGrupoGrade>([] { AbreSelConPedidoCompraPorGrupoGrade(nullptr); }, DaData, "8201"),
      Todos, "8201");
  Confere(Impressos<TSelConPedidoCompraPorGrupo>([] { AbreSelConPedidoCompraPorGrupo(nullptr); }, DaData, "8101"),
          Todos, "8101");
  // Both members are strings here, unlike the pairs in the tests above: Layout is joined into the
  // page's file name by Confere and passed to Impressos through c_str().
  for (const auto& [Modo, Layout] : {std::pair<std::string, std::string>{"N", "12501"}, {"S", "6901"}})
    Confere(Impressos<TSelRelPedidosEntradaCentroCusto>([M = Modo] { AbreSelRelPedidosEntradaCentroCusto(nullptr, M); },
                                                        DaData, Layout.c_str()),
            Todos, Layout);
  for (const auto& [Modo, Layout] : {std::pair<std::string, std::string>{"N", "12401"}, {"S", "5701"}})
    Confere(Impressos<TSelRelNotasEntradaCentroCusto>(
                [M = Modo] { AbreSelRelNotasEntradaCentroCusto(nullptr, M); },
                [](TSelRelNotasEntradaCentroCusto& F) { DigitaCompra(*F.EDInicial, "01032026"); }, Layout.c_str()),
            Todos, Layout);
  Confere(Impressos<TSelRelRequisicaoCompra>([] { AbreSelRelRequisicaoCompra(nullptr); }, DaData, "3201"), {"11"},
          "3201");
}

}  // namespace
