// The purchase needs on their screens over a real database, typed and
// clicked: P1's minimum 100, physical 30, a purchase order of 20 to deliver
// and a sales order of 10 to deliver need 100 + 10 - 20 - 30 = 60; P2's 50
// over a minimum of 10 shows 0 and makes nothing; a quantity typed over
// the suggestion is dropped by marking the row again; the inflows' tab
// lists the order; "&Confirma" saves one pending requisition of 60, or, of
// production, an order of 60 with the product's phases, input and tool.
#include "forms/compras/NecessidadeCompra.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/compras/SelecaoNecessidadeCompra.h"
#include "forms/produtos/AlteraValor.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverNecessidade = TDriverSemJanela;

// Rows go in parent first, so each foreign key finds its row. The products have PK 1 and 2, but
// movements, order items and the saved requisition use the grid keys 11 (P1) and 12 (P2). Entity
// 10 is both supplier and customer, so it serves both orders.
const std::vector<std::string> CadastroNecessidadeTela{
    "update EMPRESAS set FK_GRUPOEMPRESAS = 1 where PK = 1",
    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA) values (1, 1, 3)"
    " matching (FK_EMPRESAS)",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, CLIENTE) values (10, 10, 'ACO NORTE', 'S', 'S')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, CODIGOESTOQUE, DESCRICAO) values (1, 1, 1, 'LOJA')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, MINIMOESTOQUE, FABRICACAOPROPRIA)"
    " values (1, 1, 'P1', 'PARAFUSO', 'S', 100, 'N')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, MINIMOESTOQUE, FABRICACAOPROPRIA)"
    " values (2, 1, 'P2', 'PORCA', 'S', 10, 'N')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (11, 1, 'P1', 'PARAFUSO', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (12, 2, 'P2', 'PORCA', 'S')",
    "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
    " TIPOENTRADASAIDA, QUANTIDADE, PRECOMEDIO, VALORTOTALESTOQUE) values (1, 1, 1, 11, '2026-01-10', 1, 'E', 30, 1, 30)",
    "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
    " TIPOENTRADASAIDA, QUANTIDADE, PRECOMEDIO, VALORTOTALESTOQUE) values (2, 1, 1, 12, '2026-01-10', 1, 'E', 50, 1, 50)",
    "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, CODIGOPEDIDO, FK_SITUACAOPEDIDO, FK_ENTIDADES, DATAEMISSAO)"
    " values (1, 1, 7, 1, 10, '2026-03-01')",
    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE) values (21, 1, 1, 11, 20)",
    "insert into ENTREGAPEDIDOCOMPRA (PK, FK_ITENSPEDIDOCOMPRA, CODIGOENTREGA, SALDOAENTREGAR) values (31, 21, 1, 20)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, FK_ENTIDADES, DATAEMISSAO)"
    " values (1, 1, 41, 1, 10, '2026-03-05')",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE) values (51, 1, 1, 11, 10)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, SALDOAENTREGAR) values (61, 51, 1, 10)",
};

// A test calls NaNecessidade with a mode and a callback; the callback clicks, types and reads the
// grid through Linhas, and the test then checks with SQL what was saved.
class NecessidadeCompraTela : public ::testing::Test {
protected:
  // The transport is a constructor argument because Sessao is a member built with it, before SetUp
  // runs; a derived fixture can choose it only here.
  explicit NecessidadeCompraTela(TTransporte Transporte = TTransporte::Padrao) : Sessao("ADMINISTRADOR", Transporte) {}
  void SetUp() override {
    Sessao.Executa(CadastroNecessidadeTela);
    KvAmbiente().PkGrupoEmpresas = 1;
    // Reloaded after the seed, which has just written company 1's CONFIGURACAOLOJA row; a reload
    // before it would miss that row.
    RecarregaConfiguracaoLoja();
  }
  static void Clica(TCustomForm& Tela, const std::string& Nome) {
    auto* C = DriverNecessidade::Procura<TControl>(Tela, Nome);
    // ASSERT leaves this helper only, so after a missing control the caller's next line still
    // runs; the name in the message tells which control it was.
    ASSERT_NE(C, nullptr) << Nome;
    DriverNecessidade::Clica(*C);
  }
  // The selection of the mode with "Só Abaixo do Estoque Mínimo" cleared, its
  // needs screen handed to Acao.
  void NaNecessidade(int Modo, const std::function<void(TNecessidadeCompra&)>& Acao) {
    // Handlers are set before the click or call that opens their window, since the window is
    // handled while that click or call is still running. They refer to this local flag, so they
    // must have run before the function returns.
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& S = dynamic_cast<TSelecaoNecessidadeCompra&>(F);
      // The wait window of the needs' reading, as the needs screen shows.
      Janelas.QuandoAbrir([](TCustomForm&) {});
      Janelas.QuandoAbrir([&](TCustomForm& N) {
        Abriu = true;
        Acao(dynamic_cast<TNecessidadeCompra&>(N));
      });
      // One click clears the box, which starts checked; otherwise P2, with 50 in stock over its
      // minimum of 10, would be left out of the purchase list.
      DriverNecessidade::Clica(*S.CKAbaixoMinimo);
      Clica(S, "BtnConfirma");
      F.Close();
    });
    AbreRotinaNomeada("AbreSelecaoNecessidadeCompra", nullptr, Modo);
    // The expectations inside Acao count only if the needs screen opened; without this check a
    // screen that never showed would let them be skipped in silence.
    EXPECT_TRUE(Abriu);
  }
  // Each row reads code:mark:suggested:selected, such as P1:X:60.000000:15.000000 for a marked row
  // whose suggestion of 60 was typed over with 15; an unmarked row has a blank for the X.
  static std::string Linhas(TNecessidadeCompra& T) {
    std::string R;
    TKvClientDataSet& D = T.cdsNecessidade;
    // The loop moves the cursor the screen itself uses and ends on the last row. The position is
    // kept and put back so that the Enter and Space pressed after a call still act on P1, not on
    // P2.
    const int Atual = D.RecNo();
    for (D.First(); !D.Eof(); D.Next())
      R += (R.empty() ? "" : " ") + D.FieldByName("CODIGOPRODUTO").AsString() + ":" +
           D.FieldByName("CalcMarcado").AsString() + ":" + D.FieldByName("CalcQtdeSugerida").AsBCD().ParaTexto() +
           ":" + D.FieldByName("CalcQtdeSelecionada").AsBCD().ParaTexto();
    D.SetRecNo(Atual);
    return R;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// The same over the real server on 127.0.0.1.
class NecessidadeCompraTcp : public NecessidadeCompraTela {
protected:
  NecessidadeCompraTcp() : NecessidadeCompraTela(TTransporte::Tcp) {}
};

}  // namespace

TEST_F(NecessidadeCompraTela, GeraRequisicaoDaNecessidade) {
  NaNecessidade(0, [&](TNecessidadeCompra& T) {
    EXPECT_EQ(T.Caption(), "Necessidade de Compra");
    ASSERT_EQ(T.cdsNecessidade.RecordCount(), 2);
    EXPECT_EQ(Linhas(T), "P1:X:60.000000:60.000000 P2:X:0.000000:0.000000");
    EXPECT_EQ(T.EdDescricao->Text(), "PARAFUSO");
    // 15 typed over the 60, then the row marked again.
    DriverNecessidade::Clica(*T.DBGNecessidade);
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& V = dynamic_cast<TAlteraValor&>(Form);
      EXPECT_EQ(V.Caption(), "Quantidade");
      DriverNecessidade::Digita("15");
      DriverNecessidade::Clica(*V.BtnConfirma);
    });
    DriverNecessidade::Pressiona(Teclas::VK_RETURN);
    EXPECT_EQ(Linhas(T), "P1:X:60.000000:15.000000 P2:X:0.000000:0.000000");
    DriverNecessidade::Pressiona(Teclas::VK_SPACE);
    // Space turns the mark off and sets the selected quantity to 0, while the suggestion stays at
    // 60; the next Space copies the suggestion again, not the 15.
    EXPECT_EQ(Linhas(T), "P1: :60.000000:0.000000 P2:X:0.000000:0.000000");
    DriverNecessidade::Pressiona(Teclas::VK_SPACE);
    EXPECT_EQ(Linhas(T), "P1:X:60.000000:60.000000 P2:X:0.000000:0.000000");
    // The inflows' lists of P1.
    T.PCNecessidade->SetActivePage(dynamic_cast<TTabSheet*>(T.FindComponent("TabEntradas")));
    // The page is set from code and not by a click, so the test calls the change handler itself,
    // if there is one.
    if (T.PCNecessidade->OnChange) T.PCNecessidade->OnChange(T.PCNecessidade);
    EXPECT_EQ(T.Lista("dspPedidoCompra")->Dados.RecordCount(), 1);
    EXPECT_EQ(T.Lista("dspPedidoCompra")->Dados.FieldByName("QUANTIDADE").AsBCD().ParaTexto(), "20.000000");
    Clica(T, "BtnConfirma");
    EXPECT_EQ(T.ModalResult(), mrOk);
  });
  // The list holds a single entry, so P2, marked but with quantity 0, left no row. The coalesce is
  // needed because FK_ITENSCOTACAO is null here: text joined to null gives null, and list skips
  // nulls, so the row would vanish from the result.
  EXPECT_EQ(Sessao.Valor("select list(FK_GRADEPRODUTO || ':' || QUANTIDADE || ':' || DESCRICAOPRODUTO || ':'"
                         " || coalesce(FK_ITENSCOTACAO, 0) || ':' || FK_EMPRESAS, ' ') from REQUISICAOCOMPRA"),
            "11:60.000000:PARAFUSO:0:1");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
}

// Of production: own manufacture only; P1 made in phases 1 (CORTE) and 2
// (MONTAGEM) from 2 of P2 per unit with tool 7 gets an order of 60, each
// phase scheduled for 60, its input and its tool; the orders' printout
// selection then opens.
TEST_F(NecessidadeCompraTela, ModoProducaoGeraOrdem) {
  // Only P1 is switched to own manufacture; P2 keeps the 'N' of the seed and so drops out of the
  // mode 2 list.
  Sessao.Executa({"update PRODUTOS set FABRICACAOPROPRIA = 'S' where PK = 1",
                  "insert into FASESPRODUCAO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (81, 1, 1, 'CORTE')",
                  "insert into FASESPRODUCAO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (82, 1, 2, 'MONTAGEM')",
                  "insert into FASESPRODUCAOPRODUTO (PK, FK_FASESPRODUCAO, FK_PRODUTOS, CODIGO, PROCEDIMENTO)"
                  " values (83, 81, 1, 1, 'CORTAR')",
                  "insert into FASESPRODUCAOPRODUTO (PK, FK_FASESPRODUCAO, FK_PRODUTOS, CODIGO) values (84, 82, 1, 2)",
                  "insert into COMPOSICAOPRODUTO (PK, FK_PRODUTOS, FK_GRADEPRODUTO, QUANTIDADE) values (85, 1, 12, 2)",
                  "insert into FERRAMENTAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (86, 1, 7, 'PRENSA')",
                  "insert into FERRAMENTASPRODUTO (PK, FK_FERRAMENTAS, FK_PRODUTOS) values (87, 86, 1)"});
  bool Emissao = false;
  NaNecessidade(2, [&](TNecessidadeCompra& T) {
    EXPECT_EQ(Linhas(T), "P1:X:60.000000:60.000000");
    Janelas.QuandoAbrir([&](TCustomForm& E) {
      Emissao = true;
      EXPECT_EQ(E.Caption(), "Emissão de Ordem de Produção");
      E.Close();
    });
    Clica(T, "BtnConfirma");
    EXPECT_EQ(T.ModalResult(), mrOk);
  });
  EXPECT_TRUE(Emissao);
  const std::string Ordem = Sessao.Valor("select PK from ORDEMPRODUCAO");
  ASSERT_FALSE(Ordem.empty());
  EXPECT_EQ(Sessao.Valor("select FK_GRADEPRODUTO || ':' || QUANTIDADE || ':' || FK_STATUSORDEMPRODUCAO || ':'"
                         " || DESCRICAOPRODUTO from ORDEMPRODUCAO"),
            "11:60.000000:1:PARAFUSO");
  // The inner join drops a phase without a schedule row, so two entries mean that both were
  // scheduled. Sorting inside the subquery gives list its order, and the '-' is phase 2, seeded
  // without a PROCEDIMENTO.
  EXPECT_EQ(Sessao.Valor("select list(L, ' ') from (select F.CODIGO || ':' || F.FK_FASESPRODUCAO || ':'"
                         " || coalesce(F.PROCEDIMENTO, '-') || ':' || P.QUANTIDADEPREVISTA as L from FASESORDEMPRODUCAO F"
                         " join PROGRAMACAOPRODUCAO P on P.FK_FASESORDEMPRODUCAO = F.PK order by F.CODIGO)"),
            "1:81:CORTAR:60.000000 2:82:-:60.000000");
  // The quantity stays per unit made: 2 of P2, not the 120 that 60 units take.
  EXPECT_EQ(Sessao.Valor("select FK_GRADEPRODUTO || ':' || QUANTIDADE from COMPOSICAOORDEMPRODUCAO"), "12:2.000000");
  EXPECT_EQ(Sessao.Valor("select FK_FERRAMENTAS from FERRAMENTASORDEMPRODUCAO"), "86");
  EXPECT_EQ(Sessao.Valor("select count(*) from REQUISICAOCOMPRA"), "0");
}

// Over the server: P1 below its minimum proposed at 60 and saved as a
// pending requisition.
TEST_F(NecessidadeCompraTcp, PropoeEGravaRequisicao) {
  // Stops the test if the session did not go over TCP, since the same steps would also pass on the
  // default transport and prove nothing about the server.
  ASSERT_TRUE(Sessao.PorTcp());
  NaNecessidade(0, [&](TNecessidadeCompra& T) {
    ASSERT_EQ(T.cdsNecessidade.RecordCount(), 2);
    EXPECT_EQ(Linhas(T), "P1:X:60.000000:60.000000 P2:X:0.000000:0.000000");
    Clica(T, "BtnConfirma");
    EXPECT_EQ(T.ModalResult(), mrOk);
  });
  // Pending means tied to neither a quotation item nor a purchase order item, so both keys must be
  // null.
  EXPECT_EQ(Sessao.Valor("select list(FK_GRADEPRODUTO || ':' || QUANTIDADE, ' ') from REQUISICAOCOMPRA"
                         " where FK_ITENSCOTACAO is null and FK_ITENSPEDIDOCOMPRA is null"),
            "11:60.000000");
}
