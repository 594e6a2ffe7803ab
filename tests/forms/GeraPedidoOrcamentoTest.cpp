// The order generation from quotations and the quotation header change over
// a real database, by keys and clicks: the open quotations by customer name,
// Space and a double click marking, the total, the confirmation that sends
// nothing for no mark or a total of 0, cancelling, the refreshes that keep
// the marks, the incremental search, and the orders made from two quotations
// answered to the caller; the change form filled from the quotation and
// sending 0 for an empty lookup.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "forms/balcao/AlteraDadosOrcamento.h"
#include "forms/balcao/GeraPedidoOrcamento.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

class GeraPedidoOrcamentoCaixa : public ::testing::Test {
protected:
  // Open quotations of company 1 by customer: 60 of ALFA (40.00, 4 x 10.00),
  // 50 of BETA (100.00, 2 x 50.00, seller ANA, two installments of 50.00)
  // and 70 of GAMA (0.00); 80 of ALFA is cancelled and 90 of another company.
  void SetUp() override {
    Sessao.Executa(
        {"insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, NOMEREDUZIDO, CLIENTE) values (8, 1, 8, 'BETA', 'B', 'S')",
         "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, NOMEREDUZIDO, CLIENTE) values (9, 1, 9, 'ALFA', 'A', 'S')",
         "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, NOMEREDUZIDO, CLIENTE) values (7, 1, 7, 'GAMA', 'G', 'S')",
         "insert into VENDEDOR (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, ATIVO) values (31, 1, 31, 'ANA', 'S')",
         "insert into VENDEDOR (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, ATIVO) values (32, 1, 32, 'RUI', 'S')",
         "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO) values (41, 1, 41, 'VAREJO')",
         "insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAEMISSAO, FK_SITUACAOORCAMENTO,"
         " TOTALPAGAR, VALORBRUTO, REFERENCIA) values (60, 1, 9, 60, current_date, 1, 40, 40, 'REF A')",
         "insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, FK_VENDEDORES, FK_TABELAPRECO, CODIGO, DATAEMISSAO,"
         " FK_SITUACAOORCAMENTO, TOTALPAGAR, VALORBRUTO, NUMEROPARCELAS, REFERENCIA, LOCALEXPEDICAO, OBSERVACAO)"
         " values (50, 1, 8, 31, 41, 50, current_date, 2, 100, 100, 2, 'REF B', 'DOCA 1', 'URGENTE')",
         "insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAEMISSAO, FK_SITUACAOORCAMENTO, TOTALPAGAR)"
         " values (70, 1, 7, 70, current_date, 2, 0)",
         "insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAEMISSAO, FK_SITUACAOORCAMENTO, TOTALPAGAR)"
         " values (80, 1, 9, 80, current_date, 3, 25)",
         "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO,"
         " VALORTOTALITEM) values (601, 60, 1, 'BANCO', 4, 10, 40)",
         "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO,"
         " VALORTOTALITEM) values (501, 50, 1, 'MESA', 2, 50, 100)",
         "insert into DEFINICAOPAGTOORCAMENTO (PK, FK_ORCAMENTO, NUMEROPARCELA, QTDEDIAS, VALOR) values (51, 50, 1, 30, 50)",
         "insert into DEFINICAOPAGTOORCAMENTO (PK, FK_ORCAMENTO, NUMEROPARCELA, QTDEDIAS, VALOR) values (52, 50, 2, 60, 50)"});
  }

  static std::string Linhas(TGeraPedidoOrcamento& G) {
    std::string T;
    for (int I = 1; I <= G.cdsSelecaoOrcamentos.RecordCount(); ++I)
      G.cdsSelecaoOrcamentos.LeRegistro(I, [&] {
        const TClientDataSet& D = G.cdsSelecaoOrcamentos;
        T += D.FieldByName("CODIGO").AsString() + (D.FieldByName("CalcMarcado").AsString() == "X" ? "X" : "") + " ";
      });
    return T;
  }
  static std::string Total(TGeraPedidoOrcamento& G) { return G.ENTotalOrcamento->LeAsBCD().ComEscala(2).ParaTexto(); }
  static int Atual(TGeraPedidoOrcamento& G) { return G.cdsSelecaoOrcamentos.FieldByName("CODIGO").AsInteger(); }
  static void Clica(TCustomForm& F, const char* Nome) {
    auto* B = TDriverSemJanela::Procura<TControl>(F, Nome);
    ASSERT_NE(B, nullptr) << Nome;
    TDriverSemJanela::Clica(*B);
  }
  // The generation opened, Acao run on it while shown; its answer.
  bool Abre(std::function<void(TGeraPedidoOrcamento&)> Acao) {
    bool Mostrou = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto* G = dynamic_cast<TGeraPedidoOrcamento*>(&F);
      ASSERT_NE(G, nullptr);
      Mostrou = true;
      Acao(*G);
    });
    const bool Resposta = AbreGeraPedidoOrcamento(nullptr, Pedidos);
    EXPECT_TRUE(Mostrou);
    return Resposta;
  }
  std::string Valor(const std::string& Sql) { return Sessao.Valor(Sql); }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::string Pedidos = "antes";
};

TEST_F(GeraPedidoOrcamentoCaixa, DoisOrcamentosDaoDoisPedidos) {
  EXPECT_TRUE(Abre([&](TGeraPedidoOrcamento& G) {
    EXPECT_EQ(Linhas(G), "60 50 70 ");
    TDriverSemJanela::Pressiona(Teclas::VK_SPACE);
    EXPECT_EQ(Total(G), "40.00");
    G.DBGSelecaoOrcamentos->ClicaLinha(1, true);
    EXPECT_EQ(Linhas(G), "60X 50X 70 ");
    EXPECT_EQ(Total(G), "140.00");
    Clica(G, "BtnConfirma");
  }));
  const std::string Feitos = Valor(
      "select list(PK || ';', '') from (select PK from PEDIDOVENDA"
      " order by (select O.CODIGO from ORCAMENTO O where O.PK = PEDIDOVENDA.FK_ORCAMENTO)"
      " desc)");
  EXPECT_EQ(Pedidos, Feitos);
  EXPECT_EQ(Sessao.Linhas("select P.FK_ORCAMENTO, P.FK_EMPRESAS, P.FK_SITUACAOPEDIDO, P.TOTALLIQUIDO,"
                          " (select list(I.QUANTIDADE || ' ' || I.VALORTOTAL) from ITENSPEDIDOVENDA I"
                          " where I.FK_PEDIDOVENDA = P.PK), (select list(V.FK_VENDEDOR) from VENDEDORPEDIDOVENDA V"
                          " where V.FK_PEDIDOVENDA = P.PK), (select list(D.VALOR) from DEFINICAOPARCELASPEDIDO D"
                          " join DEFINICAOTITULOPEDIDO T on T.PK = D.FK_DEFINICAOTITULOPEDIDO"
                          " where T.FK_PEDIDOVENDA = P.PK) from PEDIDOVENDA P order by P.FK_ORCAMENTO"),
            (TLinhas{{"50", "1", "1", "100.00", "2.000000 100.00", "31", "50.00,50.00"},
                     {"60", "1", "1", "40.00", "4.000000 40.00", "null", "null"}}));
  EXPECT_EQ(Valor("select list(PK || ':' || FK_SITUACAOORCAMENTO) from (select PK, FK_SITUACAOORCAMENTO"
                  " from ORCAMENTO order by PK)"),
            "50:5,60:5,70:2,80:3");
  EXPECT_TRUE(Roteiro.Textos().empty());
}

TEST_F(GeraPedidoOrcamentoCaixa, SemMarcaOuTotalZeroNadaEnviaECancelarMantem) {
  EXPECT_FALSE(Abre([&](TGeraPedidoOrcamento& G) {
    Clica(G, "BtnConfirma");  // nothing marked, the list focused again
    TDriverSemJanela::Pressiona(Teclas::VK_END);
    TDriverSemJanela::Pressiona(Teclas::VK_SPACE);
    EXPECT_EQ(Linhas(G), "60 50 70X ");
    EXPECT_EQ(Total(G), "0.00");
    Clica(G, "BtnConfirma");  // marks of 0.00
    EXPECT_FALSE(G.cdsGeraPedidosOrcamento.Active());
    TDriverSemJanela::Pressiona(Teclas::VK_ADD);
    EXPECT_EQ(Linhas(G), "60X 50X 70X ");
    EXPECT_EQ(Atual(G), 70);
    EXPECT_EQ(Total(G), "140.00");
    TDriverSemJanela::Pressiona(Teclas::VK_SUBTRACT);
    EXPECT_EQ(Total(G), "0.00");
    TDriverSemJanela::Pressiona(Teclas::VK_SPACE);
    TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);
  }));
  EXPECT_EQ(Pedidos, "antes");
  EXPECT_EQ(Valor("select count(*) from PEDIDOVENDA"), "0");
}

// Marks survive the refresh after the header change: the quotations still
// open keep them, one cancelled meanwhile vanishes and the total follows.
TEST_F(GeraPedidoOrcamentoCaixa, MarcasSobrevivemAAtualizacao) {
  EXPECT_FALSE(Abre([&](TGeraPedidoOrcamento& G) {
    TDriverSemJanela::Pressiona(Teclas::VK_ADD);
    TDriverSemJanela::Pressiona(Teclas::VK_DOWN);
    EXPECT_EQ(Atual(G), 50);
    Sessao.Executa({"update ORCAMENTO set FK_SITUACAOORCAMENTO = 3 where PK = 70"});
    Janelas.QuandoAbrir([&](TCustomForm& A) {
      EXPECT_EQ(A.Name(), "AlteraDadosOrcamento");
      TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);
    });
    Clica(G, "BtnAlteraDadosOrcamento");
    EXPECT_EQ(Linhas(G), "60X 50X ");
    EXPECT_EQ(Atual(G), 50);
    EXPECT_EQ(Total(G), "140.00");
    Sessao.Executa({"update ORCAMENTO set FK_SITUACAOORCAMENTO = 3 where PK = 50"});
    Janelas.QuandoAbrir([&](TCustomForm&) { TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE); });
    Clica(G, "BtnCancelaPedido");
    EXPECT_EQ(Linhas(G), "60X ");
    EXPECT_EQ(Atual(G), 60);
    EXPECT_EQ(Total(G), "40.00");
    // The quotation's own form on the current quotation; back, quotation 70 open again.
    Sessao.Executa({"update ORCAMENTO set FK_SITUACAOORCAMENTO = 2 where PK = 70"});
    std::string Aberto;
    Janelas.QuandoAbrir([&](TCustomForm& O) {
      auto* Tela = dynamic_cast<TTelaGenerica*>(&O);
      if (Tela && Tela->DataSet().Active())
        Aberto = O.ClassName() + " " + Tela->DataSet().FieldByName("CODIGO").AsString();
      TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);
    });
    Clica(G, "BtnOrcamento");
    EXPECT_EQ(Aberto, "TCadOrcamentoReduzido 60");
    EXPECT_EQ(Linhas(G), "60X 70 ");
    EXPECT_EQ(Total(G), "40.00");
    // The marked quotations printed: the print selection on their keys.
    std::string Impressos;
    Janelas.QuandoAbrir([&](TCustomForm& S) {
      Impressos = S.Name();
      TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);
    });
    Clica(G, "BtnEmiteOrcamento");
    EXPECT_EQ(Impressos, "SelEmissaoOrcamento");
    TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);
  }));
}

// The search types over the selected column: a text column finds the first
// name it starts, a text that matches none loses its last letter (C among
// them, which confirms nothing), a letter on the numeric code is dropped at
// once; the click on "&Confirma" after it confirms.
TEST_F(GeraPedidoOrcamentoCaixa, PesquisaIncrementalEALetraC) {
  EXPECT_TRUE(Abre([&](TGeraPedidoOrcamento& G) {
    for (int I = 0; I < 5; ++I) TDriverSemJanela::Pressiona(Teclas::VK_RIGHT);
    EXPECT_EQ(G.DBGSelecaoOrcamentos->SelectedIndex(), 5);
    TDriverSemJanela::Pressiona('B');
    EXPECT_EQ(G.TextoPesquisa(), "B");
    EXPECT_TRUE(G.LbPesquisa->Visible());
    EXPECT_EQ(G.LbPesquisa->Caption(), "B");
    EXPECT_EQ(Atual(G), 50);
    TDriverSemJanela::Pressiona('X');
    EXPECT_EQ(G.TextoPesquisa(), "B");
    TDriverSemJanela::Pressiona(Teclas::VK_SPACE);
    EXPECT_EQ(G.TextoPesquisa(), "");
    EXPECT_FALSE(G.LbPesquisa->Visible());
    TDriverSemJanela::Pressiona('C');
    EXPECT_EQ(G.TextoPesquisa(), "");
    EXPECT_FALSE(G.cdsGeraPedidosOrcamento.Active());
    for (int I = 0; I < 4; ++I) TDriverSemJanela::Pressiona(Teclas::VK_LEFT);
    EXPECT_EQ(G.DBGSelecaoOrcamentos->SelectedIndex(), 1);
    TDriverSemJanela::Pressiona('A');
    EXPECT_EQ(G.TextoPesquisa(), "");
    TDriverSemJanela::Pressiona('6');
    EXPECT_EQ(G.TextoPesquisa(), "6");
    EXPECT_EQ(Atual(G), 60);
    TDriverSemJanela::Pressiona(Teclas::VK_BACK);
    EXPECT_EQ(G.TextoPesquisa(), "");
    EXPECT_EQ(Linhas(G), "60 50X 70 ");
    Clica(G, "BtnConfirma");
  }));
  EXPECT_EQ(Sessao.Linhas("select FK_ORCAMENTO from PEDIDOVENDA"), (TLinhas{{"50"}}));
  EXPECT_EQ(Pedidos, Valor("select PK || ';' from PEDIDOVENDA"));
}

// The change form opened on quotation 50 shows its customer, seller, price
// table and texts; the seller emptied and other texts typed, "&Confirma"
// writes them, the seller as none.
TEST_F(GeraPedidoOrcamentoCaixa, AlteraDadosDoOrcamento) {
  bool Mostrou = false;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Mostrou = true;
    const auto Chave = [&](const char* Nome) {
      return ChaveEscolhida(*TDriverSemJanela::Procura<TKvDbLookupComboBox>(F, Nome));
    };
    const auto Texto = [&](const char* Nome) { return TDriverSemJanela::Procura<TCustomEdit>(F, Nome)->Text(); };
    EXPECT_EQ(Chave("DBLCBOrcamento"), 50);
    EXPECT_EQ(Chave("DbLCBCliente"), 8);
    EXPECT_EQ(Chave("DbLCBVendedor"), 31);
    EXPECT_EQ(Chave("DbLCBTabelaPreco"), 41);
    EXPECT_EQ(Texto("ECReferencia"), "REF B");
    EXPECT_EQ(Texto("ECLocalExpedicao"), "DOCA 1");
    EXPECT_EQ(Texto("ECObservacao"), "URGENTE");
    DigitaNoForm(F, "DbLCBCliente", "9", "ECReferencia");
    TWinControl& Vendedor = ControleDoForm(F, "DbLCBVendedor");
    F.FocusControl(&Vendedor);
    dynamic_cast<TKvDbLookupComboBox&>(Vendedor).SelecionaTexto();
    TDriverSemJanela::Pressiona(Teclas::VK_DELETE);
    F.FocusControl(&ControleDoForm(F, "ECReferencia"));
    EXPECT_EQ(Chave("DbLCBVendedor"), 0);
    DigitaNoForm(F, "ECReferencia", "NOVA REF", "ECObservacao");
    DigitaNoForm(F, "ECObservacao", "SEM PRESSA", "BtnConfirma");
    Clica(F, "BtnConfirma");
  });
  AbreAlteraDadosOrcamento(nullptr, 50);
  EXPECT_TRUE(Mostrou);
  EXPECT_EQ(Sessao.Linhas("select FK_ENTIDADES, coalesce(FK_VENDEDORES, 0), FK_TABELAPRECO, REFERENCIA,"
                          " LOCALEXPEDICAO, OBSERVACAO from ORCAMENTO where PK = 50"),
            (TLinhas{{"9", "0", "41", "NOVA REF", "DOCA 1", "SEM PRESSA"}}));
  EXPECT_TRUE(Roteiro.Textos().empty());
}

}  // namespace
