// The sales order report selection driven as a user does: the parameter
// lines and title it hands the report generator, in print and export mode.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Lib/core/LibFuncoesLoja.h"
#include "forms/vendas/SelRelOrcamento.h"
#include "forms/vendas/SelRelPedidosSaida.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// The lines with every filter empty and the boxes as at start, delivery
// confirmation not in use.
std::vector<std::string> LinhasPadrao() {
  // Tests compare this list as a whole, so the order counts too. Among the situation flags only
  // sCancelado starts as 'N'; the cases below change single lines of it through Com.
  return {"iFK_Empresas=1",          "iFK_GrupoEmpresas=1",      "dEmissaoInicial='30.12.1899'",
          "dEmissaoFinal='30.12.1899'", "dEntregaInicial='30.12.1899'", "dEntregaFinal='30.12.1899'",
          "dCancInicial='30.12.1899'", "dCancFinal='30.12.1899'", "iFK_PedidoVenda=0",
          "iFK_Entidades=0",         "iFK_Vendedor=0",           "iFK_OpNotaFiscal=0",
          "iFK_GradeProduto=0",      "sConsolidado='N'",         "sPorEntregaConf='N'",
          "sComEntregaConf='S'",     "sSemEntregaConf='S'",      "sEmAberto='S'",
          "sAExpedir='S'",           "sCancelado='N'",           "sReservado='S'",
          "sFaturado='S'",           "sFaturadoParcial='S'",     "sRecebido='S'",
          "iFK_GrupoClientes=0",     "iFK_Marcas=0",             "iFK_GrupoProdutos=0"};
}

// The lines with one of them changed.
std::vector<std::string> Com(std::vector<std::string> Linhas, const std::string& Nome, const std::string& Linha) {
  // The "=" is part of the match, so a name that begins another one doesn't hit it: "sFaturado"
  // changes sFaturado='S' but leaves sFaturadoParcial='S' alone. A name that isn't in the list
  // changes nothing, and the comparison then shows the difference.
  for (std::string& L : Linhas)
    if (L.rfind(Nome + "=", 0) == 0) L = Linha;
  // The list was taken by value, so calls can be nested to change several lines without touching
  // the list passed in.
  return Linhas;
}

// Tab leaves the control after the typing, which ends the entry before the next action. Text
// already present is not selected first, so the tests use this on empty fields.
void Digita(TControl& Controle, const std::string& Texto) {
  TDriverSemJanela::Clica(Controle);
  TDriverSemJanela::Digita(Texto);
  TDriverSemJanela::Pressiona(Teclas::VK_TAB);
}

// A report SQL and a layout "LAYOUT <code>" of the same code for group 5
// (501), group 7 (701), group 6 (601), group 17 (1701) and the report SQLs
// 209, 10, 158 and 153; seller 12 "VENDE UM"; cost centre 7; quotation 30
// (key 300) with its item 1 (key 3001).
class SelRelPedidosSaida : public ::testing::Test {
protected:
  // Codes and keys differ so that a line proves the lookup worked: seller code 12 has key 51, cost
  // centre 7 has key 71, quotation 30 has key 300 and its item 1 has key 3001.
  void SetUp() override {
    Sessao.Executa({"insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, USACONFIRMACAOENTREGA) values (1, 1, 'N')",
                    "insert into VENDEDOR (PK, FK_GRUPOEMPRESAS, CODIGO, NOME) values (51, 1, 12, 'VENDE UM')",
                    "insert into CENTROCUSTO (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO)"
                    " values (71, 1, 1, 7, 'OBRA')",
                    "insert into ORCAMENTO (PK, CODIGO, FK_EMPRESAS, DATAEMISSAO, TOTALPAGAR) values (300, 30, 1,"
                    " '2026-03-10', 90)",
                    "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE)"
                    " values (3001, 300, 1, 'PRIMEIRO', 1)"});
    // The second number is the report group; 0 is written as null, for reports that belong to no
    // group. Report SQL and layout share the number as key and code, so typing "501" must lead to
    // a call with layout 501.
    for (const auto& [Tipo, Grupo] : {std::pair{501, 5}, std::pair{701, 7}, std::pair{601, 6}, std::pair{209, 0}, std::pair{1701, 17},
                                     std::pair{10, 0}, std::pair{158, 0}, std::pair{153, 0}}) {
      const std::string T = std::to_string(Tipo);
      Sessao.Executa({"update or insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)"
                      " values (" + T + ", " + (Grupo ? std::to_string(Grupo) : "null") + ", " + T + ", 'TIPO " + T +
                      "', 'select 1 from RDB$DATABASE') matching (PK)",
                      "update or insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO,"
                      " EMITIR132COLUNAS, FLAGSISTEMA, IMPRIMECOMPACTADO, LINHASPORPOLEGADA, PAISAGEM) values (" +
                      T + ", " + T + ", " + T + ", 'LAYOUT " + T + "', 'N', 'N', 'N', 6, 'N') matching (PK)"});
    }
    // Comes after the insert into CONFIGURACAOLOJA, so the screens work with USACONFIRMACAOENTREGA
    // = 'N'.
    RecarregaConfiguracaoLoja();
  }

  // The start values mark a call that never happened: the title stays "nenhuma" when nothing is
  // printed. Confirmacao starts true so that a check for false fails unless Imprime has really
  // stored what it saw; ImprimeTela itself doesn't fill it.
  struct TChamada {
    int Layout = -1;
    std::string Titulo = "nenhuma";
    std::vector<std::string> Linhas;
    std::string Caption, Botao;
    bool Confirmacao = true;
  };

  // The screen opened through its routine, the user's actions, the layout
  // typed (unless none), "&Imprime" (or "&Exporta") and the generator's call recorded.
  template <class Form>
  TChamada ImprimeTela(const std::function<void()>& Abre, const std::function<void(Form&)>& Acoes,
                       const char* Layout) {
    // The handler is registered first and Abre called last, because the handler does its work
    // while the routine has the screen open. It captures locals by reference, which holds since
    // the recorded call is returned only after Abre comes back. The cast to a reference throws if
    // the routine opens a screen of another class.
    TChamada C;
    Janelas.QuandoAbrir([&](TCustomForm& Aberta) {
      auto& F = dynamic_cast<Form&>(Aberta);
      F.Imprime = [&C](TComponent*, int L, const std::string& T, const std::vector<std::string>& P) {
        C.Layout = L;
        C.Titulo = T;
        C.Linhas = P;
      };
      // Caption and button text are read before the user's actions, so they show the screen as it
      // was opened.
      C.Caption = F.Caption();
      C.Botao = F.BtnImprime->Caption();
      Acoes(F);
      // An empty layout text leaves the lookup untouched; the print button is still clicked, which
      // is how the tests reach the case without a layout.
      if (*Layout) Digita(*F.DBLCConfiguracao, Layout);
      TDriverSemJanela::Clica(*F.BtnImprime);
    });
    Abre();
    return C;
  }

  // Wraps ImprimeTela for the sales order selection. The visibility of the confirmation boxes is
  // caught in a separate local, because the result C doesn't exist yet while the screen is open,
  // and is copied into it afterwards.
  TChamada Imprime(bool Exporta, const std::function<void(TSelRelPedidosSaida&)>& Acoes, bool ComLayout = true) {
    bool Confirmacao = true;
    TChamada C = ImprimeTela<TSelRelPedidosSaida>(
        [Exporta] { AbreSelRelPedidosSaida(nullptr, Exporta); },
        [&](TSelRelPedidosSaida& F) {
          // Joined with "or", so false means that both boxes are hidden, not just one. Read before
          // the actions, which could change the screen.
          Confirmacao = F.CKComEntregaConf->Visible() || F.CKSemEntregaConf->Visible();
          Acoes(F);
        },
        ComLayout ? "501" : "");
    C.Confirmacao = Confirmacao;
    return C;
  }

  // Built in this order and destroyed in reverse, so the session with the database outlasts the
  // driver and the interaction script.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// What an empty date looks like in a title: the mask with blanks for digits, ten characters wide
// like 01/03/2026. In the parameter lines the same empty date is '30.12.1899'.
const char* const Vazia = "  /  /    ";

// Runs the cases in print and in export mode against the same lines and title. The delivery period
// enters the title as soon as one of its dates is given, the missing one shown blank, while the
// issue period is always there.
TEST_F(SelRelPedidosSaida, LinhasETitulos) {
  const std::string Periodo = std::string("Pedidos de Venda de ") + Vazia + " a " + Vazia;
  const struct {
    const char* Caso;
    std::function<void(TSelRelPedidosSaida&)> Acoes;
    std::vector<std::string> Linhas;
    std::string Titulo;
  } Casos[] = {
      {"nada escolhido", [](TSelRelPedidosSaida&) {}, LinhasPadrao(), Periodo},
      {"só a entrega final", [](TSelRelPedidosSaida& F) { Digita(*F.EDEntregaFinal, "21032026"); },
       Com(LinhasPadrao(), "dEntregaFinal", "dEntregaFinal='21.03.2026'"),
       Periodo + " Entrega: " + Vazia + " a 21/03/2026"},
      {"emissão e vendedor",
       [](TSelRelPedidosSaida& F) {
         Digita(*F.EDEmissaoInicial, "01032026");
         Digita(*F.EDEmissaoFinal, "31032026");
         // The code typed is 12; the line gets the key 51 and the title the name, "VENDE UM".
         Digita(*F.DBLCVendedor, "12");
       },
       Com(Com(Com(LinhasPadrao(), "dEmissaoInicial", "dEmissaoInicial='01.03.2026'"), "dEmissaoFinal",
               "dEmissaoFinal='31.03.2026'"),
           "iFK_Vendedor", "iFK_Vendedor=51"),
       "Pedidos de Venda de 01/03/2026 a 31/03/2026 - Vend.: VENDE UM"},
      {"cancelado marcado, datas, desmarcado",
       [](TSelRelPedidosSaida& F) {
         TDriverSemJanela::Clica(*F.CKCancelado);
         Digita(*F.EDCancInicial, "01032026");
         Digita(*F.EDCancFinal, "31032026");
         // The second click unticks the box again. The dates typed in between must not reach the
         // lines, so the expected list is the untouched default with both cancellation dates
         // empty.
         TDriverSemJanela::Clica(*F.CKCancelado);
       },
       LinhasPadrao(), Periodo},
      {"cancelado marcado com datas",
       [](TSelRelPedidosSaida& F) {
         TDriverSemJanela::Clica(*F.CKCancelado);
         // With the box still ticked the date is sent. The title stays the plain issue period, as
         // cancellation dates are not shown in it.
         Digita(*F.EDCancInicial, "01032026");
       },
       Com(Com(LinhasPadrao(), "sCancelado", "sCancelado='S'"), "dCancInicial", "dCancInicial='01.03.2026'"),
       Periodo},
  };
  for (bool Exporta : {false, true})
    for (const auto& C : Casos) {
      SCOPED_TRACE(std::string(C.Caso) + (Exporta ? " exportação" : ""));
      const TChamada Chamada = Imprime(Exporta, C.Acoes);
      EXPECT_EQ(Chamada.Layout, 501);
      EXPECT_EQ(Chamada.Linhas, C.Linhas);
      EXPECT_EQ(Chamada.Titulo, C.Titulo);
      // SetUp stores 'N' for delivery confirmation, so neither box may show.
      EXPECT_FALSE(Chamada.Confirmacao);
      EXPECT_EQ(Chamada.Caption, Exporta ? "Seleção de Pedidos de Saída para Exportação"
                                         : "Seleção para Relatório de Pedidos de Saida");
      EXPECT_EQ(Chamada.Botao, Exporta ? "&Exporta" : "&Imprime");
    }
  // Checked once after both modes, so a message from one of the runs is enough to fail. The text
  // after << is evaluated only on failure, when the list has a first element.
  EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
}

// The cancellation dates only while "Cancelado" is ticked.
TEST_F(SelRelPedidosSaida, CanceladoHabilitaAsDatas) {
  // Three looks at the date fields: on opening, after ticking and after unticking. The first is
  // true although the box starts unticked, so the fields are disabled by the click that unticks it
  // and not by the opening state.
  std::vector<bool> Habilitadas;
  Imprime(false, [&](TSelRelPedidosSaida& F) {
    Habilitadas.push_back(F.EDCancInicial->Enabled());
    TDriverSemJanela::Clica(*F.CKCancelado);
    // "And" here and "or" below make each look cover both fields: true needs both enabled, and
    // false further down needs both disabled.
    Habilitadas.push_back(F.EDCancInicial->Enabled() && F.EDCancFinal->Enabled());
    TDriverSemJanela::Clica(*F.CKCancelado);
    Habilitadas.push_back(F.EDCancInicial->Enabled() || F.EDCancFinal->Enabled());
  });
  EXPECT_EQ(Habilitadas, (std::vector<bool>{true, true, false}));
}

// The untouched title shows that the generator was not called, and the one text shows that the
// user was told something.
TEST_F(SelRelPedidosSaida, SemLayoutNadaImprime) {
  const TChamada Chamada = Imprime(false, [](TSelRelPedidosSaida&) {}, false);
  EXPECT_EQ(Chamada.Titulo, "nenhuma");
  ASSERT_EQ(Roteiro.Textos().size(), 1u);
}

// The lines of the delivered orders and of the schedule with every filter empty.
std::vector<std::string> LinhasEntregas() {
  // Shared by two screens. Unlike the sales order list it has no cancellation dates and no
  // situation flags; the schedule adds its own situation line at the end.
  return {"iFK_Empresas=1",     "iFK_GrupoEmpresas=1", "dEmissaoInicial='30.12.1899'", "dEmissaoFinal='30.12.1899'",
          "dEntregaInicial='30.12.1899'", "dEntregaFinal='30.12.1899'", "iFK_PedidoVenda=0", "iFK_Entidades=0",
          "iFK_Vendedor=0",     "iFK_OpNotaFiscal=0",  "iFK_GradeProduto=0", "sConsolidado='N'",
          "iFK_GrupoClientes=0", "iFK_Marcas=0",       "iFK_GrupoProdutos=0"};
}

TEST_F(SelRelPedidosSaida, PedidosComEntrega) {
  const TChamada C = ImprimeTela<TSelRelPedidosSaidaComEntrega>(
      [] { AbreSelRelPedidosSaidaComEntrega(nullptr); },
      [](TSelRelPedidosSaidaComEntrega& F) {
        Digita(*F.EDEmissaoInicial, "01032026");
        Digita(*F.DBLCVendedor, "12");
      },
      "701");
  EXPECT_EQ(C.Layout, 701);
  // The seller filters through its key, 51, but unlike on the sales order screen his name is not
  // part of the title.
  EXPECT_EQ(C.Linhas, Com(Com(LinhasEntregas(), "dEmissaoInicial", "dEmissaoInicial='01.03.2026'"), "iFK_Vendedor",
                          "iFK_Vendedor=51"));
  EXPECT_EQ(C.Titulo, std::string("Pedidos de Saida Com Entrega - 01/03/2026 a ") + Vazia);
}

// "Todos" and no dates: the fixed text and the situation only; each period
// given shows both its texts.
TEST_F(SelRelPedidosSaida, ProgramacaoDeEntrega) {
  const struct {
    const char* Caso;
    std::function<void(TSelRelProgramacaoEntregaPedidoVenda&)> Acoes;
    std::vector<std::string> Linhas;
    std::string Titulo;
  } Casos[] = {
      {"em aberto", [](TSelRelProgramacaoEntregaPedidoVenda&) {}, LinhasEntregas(),
       "Programação de Entrega (Ped.Venda) - Situação: Em Aberto"},
      {"todos", [](TSelRelProgramacaoEntregaPedidoVenda& F) { TDriverSemJanela::Clica(*F.RGSituacao->Botao(2)); },
       LinhasEntregas(), "Programação de Entrega (Ped.Venda) - Situação: Todos"},
      {"faturados com entrega final",
       [](TSelRelProgramacaoEntregaPedidoVenda& F) {
         TDriverSemJanela::Clica(*F.RGSituacao->Botao(1));
         Digita(*F.EDEntregaFinal, "21032026");
       },
       Com(LinhasEntregas(), "dEntregaFinal", "dEntregaFinal='21.03.2026'"),
       std::string("Programação de Entrega (Ped.Venda) - Situação: Faturados Entrega: ") + Vazia + " a 21/03/2026"},
  };
  // Runs parallel to Casos by position: untouched gives 'A', button 2 gives 'T' and button 1 gives
  // 'F'. A new case needs its entry here at the same place, or the loop reads past the end.
  const char* const Situacoes[] = {"sSituacao='A'", "sSituacao='T'", "sSituacao='F'"};
  for (size_t I = 0; I < std::size(Casos); ++I) {
    SCOPED_TRACE(Casos[I].Caso);
    const TChamada C = ImprimeTela<TSelRelProgramacaoEntregaPedidoVenda>(
        [] { AbreSelRelProgramacaoEntregaPedidoVenda(nullptr); }, Casos[I].Acoes, "601");
    std::vector<std::string> Linhas = Casos[I].Linhas;
    // The situation goes after the fifteen common lines; in another place the comparison would
    // fail.
    Linhas.push_back(Situacoes[I]);
    EXPECT_EQ(C.Layout, 601);
    EXPECT_EQ(C.Linhas, Linhas);
    EXPECT_EQ(C.Titulo, Casos[I].Titulo);
  }
}

// Only "Final" given: " Emissão: " with the blank picture before " a ".
TEST_F(SelRelPedidosSaida, MovimentoDeEntregas) {
  const TChamada C = ImprimeTela<TSelRelMovtoEntregasPedidoVenda>(
      [] { AbreSelRelMovtoEntregasPedidoVenda(nullptr); },
      [](TSelRelMovtoEntregasPedidoVenda& F) { Digita(*F.EDEmissaoFinal, "31032026"); }, "209");
  EXPECT_EQ(C.Layout, 209);
  // Written out in full because this screen has its own order: sConsolidado comes third and the
  // issue dates close the list.
  EXPECT_EQ(C.Linhas, (std::vector<std::string>{"iFK_Empresas=1", "iFK_GrupoEmpresas=1", "sConsolidado='N'",
                                                "iFK_PedidoVenda=0", "iFK_Entidades=0", "iFK_Situacao=0",
                                                "iFK_OpNotaFiscal=0", "iFK_GrupoClientes=0", "iFK_Vendedor=0",
                                                "dEmissaoInicial='30.12.1899'", "dEmissaoFinal='31.03.2026'"}));
  EXPECT_EQ(C.Titulo, std::string("Movimento de Entregas - Pedidos de Venda Emissão: ") + Vazia + " a 31/03/2026");
}

// Every box unticked: the four flags, without the letter "s", 'N'; the title
// from the layout's description; export mode the same list and title.
TEST_F(SelRelPedidosSaida, Orcamentos) {
  // The mixed spelling, iFK_ in some names and iFk_ in others, is part of the expected text;
  // making it uniform breaks the comparison.
  const std::vector<std::string> Esperadas = {
      "iFK_Empresas=1",          "iFK_GrupoEmpresas=1",     "dDataIni='01.03.2026'",
      "dDataFim='30.12.1899'",   "dValidadeIni='30.12.1899'", "dValidadeFim='30.12.1899'",
      "sConsolidado='N'",        "EmAberto='N'",            "Cancelado='N'",
      "ComPedidoParcial='N'",    "ComPedido='N'",           "iFK_Orcamento=0",
      "iFk_OpNotaFiscal=0",      "iFK_CondicaoPagamento=0", "iFk_TipoPagamentoRecebimento=0",
      "iFK_Entidades=0",         "iFK_Vendedor=0",          "iFK_TipoOrcamento=0",
      "iFk_GradeProduto=0",      "iFK_GrupoClientes=0",     "iFK_Marcas=0",
      "iFK_GrupoProdutos=0"};
  for (bool Exporta : {false, true}) {
    SCOPED_TRACE(Exporta);
    const TChamada C = ImprimeTela<TSelRelOrcamento>(
        [Exporta] { AbreSelRelOrcamento(nullptr, Exporta); },
        [](TSelRelOrcamento& F) {
          Digita(*F.EDEmissaoInicial, "01032026");
          // A click only toggles, so the four 'N' also show that the boxes start ticked.
          // sConsolidado is 'N' without being clicked.
          for (TKvCheckBox* Caixa : {F.CKEmAberto, F.CKCancelado, F.CKComPedidoParcial, F.CKComPedido})
            TDriverSemJanela::Clica(*Caixa);
        },
        "1701");
    EXPECT_EQ(C.Layout, 1701);
    EXPECT_EQ(C.Linhas, Esperadas);
    // "LAYOUT 1701" is the description SetUp gave the layout, so a change of that text there has
    // to be followed here.
    EXPECT_EQ(C.Titulo, std::string("LAYOUT 1701 - 01/03/2026 a ") + Vazia);
    EXPECT_EQ(C.Caption, Exporta ? "Seleção de Orçamentos para Exportação" : "Seleção para Impressão de Orçamentos");
    EXPECT_EQ(C.Botao, Exporta ? "&Exporta" : "&Imprime");
  }
}

// No group key; the seller preset of the sales filtered by seller.
TEST_F(SelRelPedidosSaida, OrcamentosAprovados) {
  const TChamada C = ImprimeTela<TSelRelOrcamentosAprovados>(
      [] { AbreSelRelOrcamentosAprovados(nullptr); },
      [](TSelRelOrcamentosAprovados& F) { Digita(*F.DBLCVendedor, "12"); }, "10");
  EXPECT_EQ(C.Layout, 10);
  // The dates are called just dInicial and dFinal here. The seller typed as 12 gives key 51 and,
  // as the title check shows, is not named there.
  EXPECT_EQ(C.Linhas, (std::vector<std::string>{"iFK_Empresas=1", "dInicial='30.12.1899'", "dFinal='30.12.1899'",
                                                "iFK_Entidades=0", "iFK_Vendedor=51", "iFK_GrupoEntidades=0",
                                                "iFK_TipoConceito=0", "iFK_GrupoProduto=0", "iFK_TipoOrcamento=0",
                                                "iFK_GradeProduto=0", "sConsolidado='N'"}));
  EXPECT_EQ(C.Titulo, std::string("LAYOUT 10 - ") + Vazia + " a " + Vazia);
}

// The cost centre only with the stock appropriated by cost centre; the
// supplier's order typed in upper case, its quote doubled in the literal.
TEST_F(SelRelPedidosSaida, EntregasPendentes) {
  // Pairs the setting with the line expected from it. Cost centre 7 is typed in both runs, so with
  // 'N' the 0 shows that the entry is ignored, not that it was missing.
  for (const auto& [Apropria, CentroCusto] : {std::pair{"S", "iFK_CentroCusto=71"}, std::pair{"N", "iFK_CentroCusto=0"}}) {
    SCOPED_TRACE(Apropria);
    Sessao.Executa({std::string("update CONFIGURACAOLOJA set APROPESTOQUECENTROCUSTO = '") + Apropria + "'"});
    // The setting is stored and reloaded before the screen is opened, as the second run would
    // otherwise go on with the 'S' of the first.
    RecarregaConfiguracaoLoja();
    const TChamada C = ImprimeTela<TSelRelEntregasPendentes>(
        [] { AbreSelRelEntregasPendentes(nullptr); },
        [](TSelRelEntregasPendentes& F) {
          Digita(*F.DBLCCentroCusto, "7");
          Digita(*F.EdPedidoFornecedor, "ab'1");
        },
        "158");
    EXPECT_EQ(C.Layout, 158);
    // The text ab'1 passes through two changes: upper case gives AB'1, and doubling the quote
    // gives 'AB''1', which SQL reads as AB'1 again.
    EXPECT_EQ(C.Linhas, (std::vector<std::string>{"iFk_Empresas=1", "iFK_GrupoEmpresas=1", "iFk_Entidades=0",
                                                  "iFK_PedidoCompra=0", "iFk_OpNotafiscal=0", CentroCusto,
                                                  "iFK_GradeProduto=0", "dEmissaoInicial='30.12.1899'",
                                                  "dEmissaoFinal='30.12.1899'", "sPedidoFornecedor='AB''1'",
                                                  "sConsolidado='N'"}));
    EXPECT_EQ(C.Titulo, "Relação de Entregas Pendentes");
  }
}

// The item lookup only with a quotation, the quotation and item given by the
// routine or typed; the fixed title; without a layout nothing printed.
TEST_F(SelRelPedidosSaida, CustoItensOrcamento) {
  // The routine is given keys, 300 and 3001, while the user types codes, 30 and 1; both ways must
  // end in the same two lines. Orcamentos holds those two lines joined by a blank.
  const struct {
    const char* Caso;
    int Orcamento, Item;
    std::function<void(TSelRelCustoItemOrcamento&)> Acoes;
    bool ItemHabilitado;
    std::string Orcamentos;
  } Casos[] = {
      {"sem orçamento", 0, 0, [](TSelRelCustoItemOrcamento&) {}, false,
       "iFK_OrcamentoFiltro=0 iFK_ItensOrcamentoFiltro=0"},
      {"pela rotina", 300, 3001, [](TSelRelCustoItemOrcamento&) {}, true,
       "iFK_OrcamentoFiltro=300 iFK_ItensOrcamentoFiltro=3001"},
      {"digitados",
       0,
       0,
       [](TSelRelCustoItemOrcamento& F) {
         // The quotation has to come first, since the item lookup is disabled without one.
         Digita(*F.DBLCOrcamento, "30");
         Digita(*F.DBLCItemOrcamento, "1");
       },
       true, "iFK_OrcamentoFiltro=300 iFK_ItensOrcamentoFiltro=3001"},
      {"orçamento apagado",
       300,
       3001,
       [](TSelRelCustoItemOrcamento& F) {
         TDriverSemJanela::Clica(*F.DBLCOrcamento);
         // End puts the cursor behind the code and two Backspaces remove the two digits of 30; a
         // longer code in SetUp would need more of them. Tab then leaves the empty field, and the
         // item must go along with the quotation: both keys become 0.
         TDriverSemJanela::Pressiona(Teclas::VK_END);
         TDriverSemJanela::Pressiona(Teclas::VK_BACK);
         TDriverSemJanela::Pressiona(Teclas::VK_BACK);
         TDriverSemJanela::Pressiona(Teclas::VK_TAB);
       },
       false, "iFK_OrcamentoFiltro=0 iFK_ItensOrcamentoFiltro=0"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    // Starts as the opposite of what is expected, so the check below fails if the screen never
    // opened.
    bool Habilitado = !Caso.ItemHabilitado;
    const TChamada C = ImprimeTela<TSelRelCustoItemOrcamento>(
        [&Caso] { AbreSelRelCustoItemOrcamento(nullptr, Caso.Orcamento, Caso.Item); },
        [&](TSelRelCustoItemOrcamento& F) {
          Caso.Acoes(F);
          // Read after the actions, because typing or erasing the quotation is what switches the
          // item lookup.
          Habilitado = F.DBLCItemOrcamento->Edit()->Enabled();
          Digita(*F.EDInicial, "01032026");
        },
        "153");
    EXPECT_EQ(Habilitado, Caso.ItemHabilitado);
    EXPECT_EQ(C.Caption, "Seleção para Relatório de Custo de Ítens Orçamento");
    EXPECT_EQ(C.Layout, 153);
    const std::string Chaves = Caso.Orcamentos;
    // Splits the pair at its blank: in "iFK_OrcamentoFiltro=300 iFK_ItensOrcamentoFiltro=3001" the
    // first line ends at 23 and the second starts at 24. The lines themselves must contain no
    // blank.
    const size_t Espaco = Chaves.find(' ');
    EXPECT_EQ(C.Linhas, (std::vector<std::string>{"iFK_Empresas=1", "dEmissaoInicial='01.03.2026'",
                                                  "dEmissaoFinal='30.12.1899'", Chaves.substr(0, Espaco),
                                                  Chaves.substr(Espaco + 1), "iFK_EntidadesFiltro=0"}));
    EXPECT_EQ(C.Titulo, "Custo Itens Orcamento");
  }
  // Has to stand before the run without a layout, which adds the one text counted at the end.
  EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
  const TChamada SemLayout = ImprimeTela<TSelRelCustoItemOrcamento>(
      [] { AbreSelRelCustoItemOrcamento(nullptr, 0, 0); }, [](TSelRelCustoItemOrcamento&) {}, "");
  EXPECT_EQ(SemLayout.Titulo, "nenhuma");
  ASSERT_EQ(Roteiro.Textos().size(), 1u);
}

}  // namespace
