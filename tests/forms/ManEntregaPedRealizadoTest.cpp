// The realised-delivery forms of outgoing and incoming invoices over a real
// database, in the session and through the real server on 127.0.0.1, both
// from one table, typed and clicked. Invoice item 301 of 10 units of product
// P1.01: an entry of 6 of order 12 opens the next entry at once, a second of
// 4 of order 112 covers the item and opens none; "Confirma" saves both and
// runs the status procedure over 12 and 112 (order 12's item of 10 partly
// delivered, "Faturado Parcial" 6; order 112's 4 of 5 also 6); 4 more of
// order 12 deliver it fully (5 "Faturado") and the only entry of order 112
// deleted still passes order 112, which the procedure leaves undelivered (1);
// a save the database refuses shows "Erro na gravação dos dados." and keeps
// the entries; the cancel question; a user without the right reads nothing.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>

#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/vendas/ManEntregaPedRealizado.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverEntrega = TDriverSemJanela;

struct TFormEntrega {
  const char* Classe;
  const char* Primeiro;        // the series' or the supplier's lookup
  const char* PrimeiroDigitado;
  const char* CaixaPedido;
  const char *TabelaEntrega, *TabelaPedido, *ColunaItemNota, *NumeroPedido;
};

const TFormEntrega FormsEntrega[] = {
    {"TManEntregaPedVendaRealizado", "DbLCBSerieNota", "5", "DbLCBPedidoVenda", "ENTREGAPEDVENDAREALIZADO",
     "PEDIDOVENDA", "FK_ITENSNOTAFISCALSAIDA", "NUMEROPEDIDOVENDA"},
    {"TManEntregaPedCompraRealizado", "DbLCBFornecedor", "40", "DbLCBPedidoCompra", "ENTREGAPEDCOMPRAREALIZADO",
     "PEDIDOCOMPRA", "FK_ITENSNOTAENTRADA", "CODIGOPEDIDO"},
};

class ManEntregaPedRealizado : public ::testing::TestWithParam<TTransporte> {
protected:
  // Orders 12 (item 121 of 10 units) and 112 (item 1121 of 5), situation 2,
  // on a billing nature, on both sides; invoice 30 (series 5, supplier 40),
  // item 301 of 10 units of P1.01.
  void SetUp() override {
    std::vector<std::string> C{
        "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, FATURAMENTO) values (90, 1, 'S')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_EMPRESAS) values (1, 'P1', 'PRODUTO', 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (11, 1, 'P1.01')",
        "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS) values (40, 40, 'ACO NORTE', 'S', 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, ATIVO) values (5, 5, 'SERIE 5', 1, 'S')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA) values (30, 1, 5, 30)",
        "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
        " QUANTIDADEITEM) values (301, 30, 1, 11, 'PRODUTO', 10)",
        "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA) values (30, 1, 40, 30)",
        "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, DESCRICAOPRODUTO,"
        " QUANTIDADEITEM) values (301, 30, 1, 11, 'PRODUTO', 10)"};
    for (const auto& [Pk, Item, Qtde] : std::vector<std::tuple<int, int, int>>{{12, 121, 10}, {112, 1121, 5}}) {
      const std::string P = std::to_string(Pk), I = std::to_string(Item), Q = std::to_string(Qtde);
      C.push_back("insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO) values (" + P +
                  ", 1, " + P + ", 2)");
      C.push_back("insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE,"
                  " FK_NATUREZAFISCAL) values (" + I + ", " + P + ", 1, 11, " + Q + ", 90)");
      C.push_back("insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, CODIGOPEDIDO, FK_SITUACAOPEDIDO) values (" + P +
                  ", 1, " + P + ", 2)");
      C.push_back("insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE)"
                  " values (" + I + ", " + P + ", 1, 11, " + Q + ")");
    }
    if (GetParam() == TTransporte::Tcp) {
      ASSERT_TRUE(Sessao.PorTcp());
    }
    Sessao.Executa(C);
    RecarregaConfiguracaoLoja();
  }

  std::unique_ptr<TManEntregaPedRealizado> Abre(const TFormEntrega& C) {
    std::unique_ptr<TManEntregaPedRealizado> Tela(
        dynamic_cast<TManEntregaPedRealizado*>(TelaDaClasse(C.Classe).Fabrica(nullptr)));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    return Tela;
  }
  static void Clica(const TComponent& Form, const std::string& Nome) {
    auto* B = DriverEntrega::Procura<TControl>(Form, Nome);
    ASSERT_NE(B, nullptr) << Nome;
    ASSERT_TRUE(B->Enabled()) << Nome;
    DriverEntrega::Clica(*B);
  }
  static void Pesquisa(TManEntregaPedRealizado& F, const TFormEntrega& C) {
    DigitaNoForm(F, C.Primeiro, C.PrimeiroDigitado, "DbLCBNF");
    DigitaNoForm(F, "DbLCBNF", "30", "BtnPesquisa");
    Clica(F, "BtnPesquisa");
  }
  // An entry of the order and quantity typed in the open new entry, saved.
  static void Entrada(TManEntregaPedRealizado& F, const TFormEntrega& C, const std::string& Pedido,
                      const std::string& Quantidade) {
    DigitaNoForm(F, C.CaixaPedido, Pedido, "DBLCBItensPedido");
    DigitaNoForm(F, "DBLCBItensPedido", "1", "DBENQuantidade");
    DigitaNoForm(F, "DBENQuantidade", Quantidade, C.CaixaPedido);
    Clica(F, "BtnGravaEntregas");
  }
  std::string Situacoes(const TFormEntrega& C) {
    return Sessao.Valor(std::string("select list(PK || '|' || FK_SITUACAOPEDIDO, ' ') from (select PK,"
                                    " FK_SITUACAOPEDIDO from ") + C.TabelaPedido + " order by PK)");
  }
  std::string Mensagens() {
    std::string Textos;
    for (size_t I = FLidas; I < Roteiro.Mostradas().size(); ++I) Textos += Roteiro.Mostradas()[I].Texto + "|";
    FLidas = Roteiro.Mostradas().size();
    return Textos;
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", GetParam()};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  size_t FLidas = 0;
};

TEST_P(ManEntregaPedRealizado, EntregasCobremOItemEOsPedidosMudamDeSituacao) {
  for (const TFormEntrega& C : FormsEntrega) {
    SCOPED_TRACE(C.Classe);
    auto F = Abre(C);
    EXPECT_TRUE(F->PSelecao->Enabled());
    EXPECT_FALSE(F->PDados->Enabled());
    Pesquisa(*F, C);
    ASSERT_TRUE(F->cdsItensNF.Active());
    EXPECT_TRUE(F->PDados->Enabled());
    ASSERT_EQ(F->cdsItensNF.RecordCount(), 1);
    Clica(*F, "BtnInclueEntregas");
    Entrada(*F, C, "12", "6");
    // 6 of 10: the next entry opened at once.
    ASSERT_TRUE(F->TBDEntregas->EditandoItem());
    Entrada(*F, C, "112", "4");
    EXPECT_FALSE(F->TBDEntregas->EditandoItem());
    // The entries show their orders' numbers and items.
    std::string Mostrados;
    for (F->cdsEntrega.First(); !F->cdsEntrega.Eof(); F->cdsEntrega.Next())
      Mostrados += F->cdsEntrega.FieldByName(C.NumeroPedido).AsString() + "/" +
                   F->cdsEntrega.FieldByName("CODIGOITEM").AsString() + " ";
    EXPECT_EQ(Mostrados, "12/1 112/1 ");
    EXPECT_EQ(F->PedidosDaGravacao(), "12;112;");
    Clica(*F, "BtnConfirma");
    EXPECT_EQ(Mensagens(), "");
    EXPECT_FALSE(F->cdsItensNF.Active());
    EXPECT_TRUE(F->PSelecao->Enabled());
    EXPECT_EQ(Sessao.Valor(std::string("select list(QUANTIDADEENTREGUE, ' ') from (select QUANTIDADEENTREGUE from ") +
                           C.TabelaEntrega + " where " + C.ColunaItemNota + " = 301 and PK is not null order by PK)"),
              "6.000000 4.000000");
    EXPECT_EQ(Situacoes(C), "12|6 112|6");
    // 4 more of order 12 deliver it fully (5); order 112's only entry
    // deleted still passes order 112, which the procedure leaves undelivered (1).
    Pesquisa(*F, C);
    Clica(*F, "BtnInclueEntregas");
    Entrada(*F, C, "12", "4");
    EXPECT_FALSE(F->TBDEntregas->EditandoItem());
    F->cdsEntrega.SetRecNo(2);
    ASSERT_EQ(F->cdsEntrega.FieldByName(C.NumeroPedido).AsString(), "112");
    Roteiro.Responde("Sim");
    Clica(*F, "BtnExclueEntregas");
    EXPECT_EQ(Mensagens(), "Confirma Exclusão ?|");
    EXPECT_EQ(F->PedidosTocados(), std::vector<int>{112});
    EXPECT_EQ(F->PedidosDaGravacao(), "12;112;");
    Clica(*F, "BtnConfirma");
    EXPECT_EQ(Mensagens(), "");
    EXPECT_EQ(Situacoes(C), "12|5 112|1");
  }
}

TEST_P(ManEntregaPedRealizado, GravacaoRecusadaMantemAsEntregas) {
  Sessao.Executa({"create exception E_ENTREGA_TESTE 'recusada'",
                  "create trigger T_RECUSA_VENDA for ENTREGAPEDVENDAREALIZADO before insert as"
                  " begin exception E_ENTREGA_TESTE; end",
                  "create trigger T_RECUSA_COMPRA for ENTREGAPEDCOMPRAREALIZADO before insert as"
                  " begin exception E_ENTREGA_TESTE; end"});
  for (const TFormEntrega& C : FormsEntrega) {
    SCOPED_TRACE(C.Classe);
    auto F = Abre(C);
    Pesquisa(*F, C);
    Clica(*F, "BtnInclueEntregas");
    Entrada(*F, C, "12", "10");
    Clica(*F, "BtnConfirma");
    EXPECT_EQ(Mensagens(), "Erro na gravação dos dados.|");
    ASSERT_TRUE(F->cdsItensNF.Active());
    EXPECT_EQ(F->cdsEntrega.RecordCount(), 1);
    EXPECT_EQ(Sessao.Valor(std::string("select count(*) from ") + C.TabelaEntrega), "0");
    EXPECT_EQ(Situacoes(C), "12|2 112|2");
    // Não keeps the entries; Sim goes back to choosing the invoice.
    Roteiro.Responde("Não");
    Clica(*F, "BtnCancela");
    EXPECT_EQ(Mensagens(), "Deseja cancelar operação ?|");
    EXPECT_TRUE(F->cdsItensNF.Active());
    Roteiro.Responde("Sim");
    F->Close();
    EXPECT_FALSE(F->Visible());
    Mensagens();
  }
}

// Quantities shown with the store's decimals (3 out, 2 in); Esc drops the
// entry being typed, then asks before leaving the invoice, then closes.
TEST_P(ManEntregaPedRealizado, CasasDecimaisEEsc) {
  Sessao.Executa({"update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDESAIDA,"
                  " CASASDECIMAISQTDEENTRADA) values (1, 1, 3, 2) matching (FK_EMPRESAS)"});
  RecarregaConfiguracaoLoja();
  const char* Formatos[] = {"10,000", "10,00"};
  for (size_t I = 0; I < std::size(FormsEntrega); ++I) {
    const TFormEntrega& C = FormsEntrega[I];
    SCOPED_TRACE(C.Classe);
    auto F = Abre(C);
    Pesquisa(*F, C);
    EXPECT_EQ(F->cdsItensNF.FieldByName("QUANTIDADEITEM").DisplayText(), Formatos[I]);
    Clica(*F, "BtnInclueEntregas");
    ASSERT_TRUE(F->TBDEntregas->EditandoItem());
    DriverEntrega::Pressiona(Teclas::VK_ESCAPE);
    EXPECT_FALSE(F->TBDEntregas->EditandoItem());
    EXPECT_EQ(F->cdsEntrega.RecordCount(), 0);
    Roteiro.Responde("Sim");
    DriverEntrega::Pressiona(Teclas::VK_ESCAPE);
    EXPECT_EQ(Mensagens(), "Deseja cancelar operação ?|");
    EXPECT_FALSE(F->cdsItensNF.Active());
    EXPECT_TRUE(F->PSelecao->Enabled());
    DriverEntrega::Pressiona(Teclas::VK_ESCAPE);
    EXPECT_FALSE(F->Visible());
  }
}

INSTANTIATE_TEST_SUITE_P(NaSessao, ManEntregaPedRealizado, ::testing::Values(TTransporte::Padrao));
INSTANTIATE_TEST_SUITE_P(PeloServidor, ManEntregaPedRealizado, ::testing::Values(TTransporte::Tcp));

// A user without the form's access right, the supervisor's consent declined:
// no screen and nothing read of its module.
TEST(ManEntregaPedRealizadoSemDireito, NadaLidoDoModulo) {
  TSessaoTelas Sessao("SEMACESSO", TTransporte::Local);
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  for (const TFormEntrega& C : FormsEntrega) {
    SCOPED_TRACE(C.Classe);
    const size_t Antes = Janelas.Mostrados().size();
    if (std::string(C.Classe) == "TManEntregaPedVendaRealizado") AbreManEntregaPedVendaRealizado(nullptr);
    else AbreManEntregaPedCompraRealizado(nullptr);
    ASSERT_EQ(Janelas.Mostrados().size(), Antes + 1);
    EXPECT_EQ(Janelas.Mostrados().back().Classe, "TLibMsgErroDireito");
  }
  for (const std::string& Pedido : Sessao.Pedidos()) {
    EXPECT_EQ(Pedido.find("DMManEntregaPed"), std::string::npos) << Pedido;
    EXPECT_EQ(Pedido.find("dspItensNota"), std::string::npos) << Pedido;
  }
  EXPECT_FALSE(Sessao.Pedidos().empty());
}

}  // namespace
