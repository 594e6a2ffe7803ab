// The dialogs that move an order or a quotation to another situation,
// headless over a test server and driven by keys and clicks: the question
// for a partly invoiced order, the reason box that only a cancellation
// keeps, the dialog closing after a confirmation when opened with a
// document, and the row written back by its situation as read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "forms/vendas/MudaStatusVenda.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/net/Protocolo.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

class MudaSituacaoVenda : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
                    "insert into MOTIVOCANCELAMENTOVENDA (PK, CODIGO, DESCRICAO) values (1, 1, 'PRECO')",
                    "insert into MOTIVOCANCELAMENTOVENDA (PK, CODIGO, DESCRICAO) values (2, 2, 'PRAZO')"});
  }
  // Order Pk numbered 100 + Pk, in that situation (and reason).
  void Pedido(int Pk, int Situacao, const std::string& Motivo = "null") {
    Sessao.Executa({"insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO,"
                    " FK_MOTIVOCANCELAMENTOVENDA, DATAEMISSAO, TOTALLIQUIDO) values (" +
                    std::to_string(Pk) + ", 1, 10, " + std::to_string(100 + Pk) + ", " + std::to_string(Situacao) +
                    ", " + Motivo + ", '2026-03-10', 250.5)"});
  }
  std::string Gravado(int Pk) {
    return Sessao.Valor("select FK_SITUACAOPEDIDO || ' ' || coalesce(FK_MOTIVOCANCELAMENTOVENDA, 0) from PEDIDOVENDA"
                        " where PK = " + std::to_string(Pk));
  }
  static TKvDbLookupComboBox& Caixa(const TComponent& Form, const std::string& Nome) {
    auto* C = Driver::Procura<TKvDbLookupComboBox>(Form, Nome);
    if (!C) throw std::logic_error(Nome);
    return *C;
  }
  static void Clica(const TComponent& Form, const std::string& Nome) {
    auto* C = Driver::Procura<TControl>(Form, Nome);
    if (!C) throw std::logic_error(Nome);
    Driver::Clica(*C);
  }
  // A click on the box, its text replaced by the one typed, and Tab.
  static void Digita(const TComponent& Form, const std::string& Nome, const std::string& Texto) {
    Driver::Clica(*Caixa(Form, Nome).Edit());
    Driver::Pressiona(Teclas::VK_END);
    for (int I = 0; I < 10; ++I) Driver::Pressiona(Teclas::VK_BACK);
    Driver::Digita(Texto);
    Driver::Pressiona(Teclas::VK_TAB);
  }
  // The order of that number searched in the dialog.
  static void Pesquisa(const TComponent& Form, const std::string& Numero) {
    Digita(Form, "DbLCBPedidoVenda", Numero);
    Clica(Form, "BtnPesquisa");
  }
  std::vector<std::string> Mensagens() {
    const std::vector<std::string> Todas = Roteiro.Textos();
    std::vector<std::string> Novas(Todas.begin() + static_cast<std::ptrdiff_t>(FVistas), Todas.end());
    FVistas = Todas.size();
    return Novas;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;

private:
  size_t FVistas = 0;
};

const std::string Questao = "Pedido já faturado parcialmente. Deseja cancelar assim mesmo ?";

// Each case on an order of its own: the code typed (and the answer to the
// question, when asked), the reason typed when its box takes one, then
// what the boxes show and what "&Confirma" stores.
TEST_F(MudaSituacaoVenda, PedidoParcialCanceladoEMotivo) {
  const struct {
    const char* Caso;
    int Situacao;
    std::string Motivo, Codigo, Resposta, MotivoDigitado;
    std::vector<std::string> Mensagens;
    std::string Mostrado;
    bool MotivoHabilitado;
    std::string Gravado;
  } Casos[] = {
      {"faturado parcial cancelado, Não", 6, "null", "3", "Não", "", {Questao}, "6", false, "6 0"},
      {"faturado parcial cancelado, Sim, com motivo", 6, "null", "3", "Sim", "2", {Questao}, "3", true, "3 2"},
      {"faturado parcial cancelado, Sim, sem motivo", 6, "null", "3", "Sim", "", {Questao}, "3", true, "3 0"},
      {"faturado parcial para outro código", 6, "null", "1", "", "", {}, "1", false, "1 0"},
      {"aberto cancelado", 1, "null", "3", "", "1", {}, "3", true, "3 1"},
      {"cancelado reaberto", 3, "1", "2", "", "", {}, "2", false, "2 0"},
  };
  int Pk = 0;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Pedido(++Pk, C.Situacao, C.Motivo);
    TMudaStatusPedidoVenda Form(nullptr);
    Form.Prepara(0);
    Form.Show();
    Pesquisa(Form, std::to_string(100 + Pk));
    EXPECT_EQ(Mensagens(), std::vector<std::string>{});
    EXPECT_EQ(Caixa(Form, "DBLCBLbMotivoCancelamento").Edit()->Enabled(), C.Situacao == 3);
    if (!C.Resposta.empty()) Roteiro.Responde(C.Resposta);
    Digita(Form, "DBLCBSituacaoPedido", C.Codigo);
    EXPECT_EQ(Mensagens(), C.Mensagens);
    EXPECT_EQ(Caixa(Form, "DBLCBSituacaoPedido").LeText(), C.Mostrado);
    EXPECT_EQ(Caixa(Form, "DBLCBLbMotivoCancelamento").Edit()->Enabled(), C.MotivoHabilitado);
    if (!C.MotivoHabilitado) {
      EXPECT_EQ(Caixa(Form, "DBLCBLbMotivoCancelamento").LeText(), "");
    }
    if (!C.MotivoDigitado.empty()) Digita(Form, "DBLCBLbMotivoCancelamento", C.MotivoDigitado);
    if (C.Resposta == "Não") {
      Clica(Form, "BtnCancela");
    } else {
      Clica(Form, "BtnConfirma");
    }
    EXPECT_EQ(Mensagens(), std::vector<std::string>{});
    EXPECT_EQ(Gravado(Pk), C.Gravado);
    EXPECT_FALSE(Form.cdsMudaStatus.Active());
  }
}

// Leaving the box with the text it had on entering asks nothing, even on "3".
TEST_F(MudaSituacaoVenda, SemQuestaoAoSairSemMudar) {
  Pedido(1, 6);
  TMudaStatusPedidoVenda Form(nullptr);
  Form.Prepara(0);
  Form.Show();
  Pesquisa(Form, "101");
  Roteiro.Responde("Sim");
  Digita(Form, "DBLCBSituacaoPedido", "3");
  EXPECT_EQ(Mensagens(), std::vector<std::string>{Questao});
  Driver::Clica(*Caixa(Form, "DBLCBSituacaoPedido").Edit());
  Driver::Pressiona(Teclas::VK_TAB);
  EXPECT_EQ(Mensagens(), std::vector<std::string>{});
  Clica(Form, "BtnConfirma");
  EXPECT_EQ(Gravado(1), "3 0");
}

// From the main menu the dialog stays for the next order with an empty
// box; opened with an order it closes after the confirmation.
TEST_F(MudaSituacaoVenda, FicaAbertoSemChaveFechaComChave) {
  Pedido(1, 1);
  Pedido(2, 1);
  for (const int Chave : {0, 2}) {
    SCOPED_TRACE(Chave);
    Janelas.QuandoAbrir([this, Chave](TCustomForm& F) {
      EXPECT_EQ(F.Caption(), "Muda SituaçãoPedido Venda");
      EXPECT_EQ(Caixa(F, "DbLCBPedidoVenda").LeText(), Chave ? "102" : "");
      if (!Chave) Digita(F, "DbLCBPedidoVenda", "101");
      Clica(F, "BtnPesquisa");
      Digita(F, "DBLCBSituacaoPedido", "4");
      Clica(F, "BtnConfirma");
      EXPECT_EQ(F.ModalResult(), Chave ? mrOk : mrNone);
      if (!Chave) {
        EXPECT_EQ(Caixa(F, "DbLCBPedidoVenda").LeText(), "");
      }
    });
    AbreMudaStatusPedidoVenda(nullptr, Chave);
  }
  EXPECT_EQ(Gravado(1), "4 0");
  EXPECT_EQ(Gravado(2), "4 0");
  EXPECT_EQ(Mensagens(), std::vector<std::string>{});
}

TEST_F(MudaSituacaoVenda, PedidoQueSumiuNaoLocalizado) {
  Pedido(1, 1);
  TMudaStatusPedidoVenda Form(nullptr);
  Form.Prepara(1);
  Form.Show();
  // Another user deletes it as the dialog reads it.
  Sessao.AoAtender([this](const TMensagem& Pedido) {
    if (Pedido.Tipo == TTipoMensagem::GetRecords && Pedido.Valores.at(1).ComoTexto() == "dspMudaStatusPedidoVenda")
      Sessao.Executa({"delete from PEDIDOVENDA where PK = 1"});
  });
  Clica(Form, "BtnPesquisa");
  Sessao.AoAtender({});
  EXPECT_EQ(Mensagens(), std::vector<std::string>{"Pedido não localizado."});
}

// Another user's change between "&Pesquisa" and "&Confirma": of the date
// and the total, kept; of the situation, a conflict that saves nothing.
TEST_F(MudaSituacaoVenda, MudancaDeOutroUsuario) {
  Pedido(1, 1);
  Pedido(2, 1);
  {
    TMudaStatusPedidoVenda Form(nullptr);
    Form.Prepara(1);
    Form.Show();
    Clica(Form, "BtnPesquisa");
    Digita(Form, "DBLCBSituacaoPedido", "2");
    Sessao.Executa({"update PEDIDOVENDA set DATAEMISSAO = '2026-04-01', TOTALLIQUIDO = 99 where PK = 1"});
    Clica(Form, "BtnConfirma");
    EXPECT_EQ(Mensagens(), std::vector<std::string>{});
    EXPECT_EQ(Sessao.Valor("select FK_SITUACAOPEDIDO || ' ' || DATAEMISSAO || ' ' || TOTALLIQUIDO from PEDIDOVENDA"
                           " where PK = 1"),
              "2 2026-04-01 99.00");
  }
  TMudaStatusPedidoVenda Form(nullptr);
  Form.Prepara(2);
  Form.Show();
  Clica(Form, "BtnPesquisa");
  Digita(Form, "DBLCBSituacaoPedido", "2");
  Sessao.Executa({"update PEDIDOVENDA set FK_SITUACAOPEDIDO = 5 where PK = 2"});
  Clica(Form, "BtnConfirma");
  EXPECT_EQ(Mensagens().size(), 1u);
  EXPECT_EQ(Gravado(2), "5 0");
  EXPECT_TRUE(Form.cdsMudaStatus.EmEdicao());
}

// Quotation Pk numbered 200 + Pk, in that situation (and reason); any
// situation may be set, the reason box follows the cancellation (code 3).
// From the main menu the dialog stays for the next quotation; with a
// quotation it closes.
TEST_F(MudaSituacaoVenda, OrcamentoQualquerSituacao) {
  const struct {
    int Situacao;
    std::string Motivo, Codigo, MotivoDigitado;
    bool MotivoHabilitado;
    std::string Gravado;
  } Casos[] = {
      {2, "null", "4", "", false, "4 0"},
      {2, "null", "5", "", false, "5 0"},
      {2, "null", "3", "2", true, "3 2"},
      {3, "1", "1", "", false, "1 0"},
  };
  int Pk = 0;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    ++Pk;
    Sessao.Executa({"insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, FK_SITUACAOORCAMENTO,"
                    " FK_MOTIVOCANCELAMENTOVENDA, DATAEMISSAO, TOTALPAGAR) values (" + std::to_string(Pk) +
                    ", 1, 10, " + std::to_string(200 + Pk) + ", " + std::to_string(C.Situacao) + ", " + C.Motivo +
                    ", '2026-03-10', 80)"});
    const int Chave = Pk % 2 ? Pk : 0;
    Janelas.QuandoAbrir([&, Chave](TCustomForm& F) {
      EXPECT_EQ(F.Caption(), "Muda Situação Orçamento");
      if (!Chave) Digita(F, "DbLCBOrcamento", std::to_string(200 + Pk));
      Clica(F, "BtnPesquisa");
      Digita(F, "DBLCBSituacaoOrcamento", C.Codigo);
      EXPECT_EQ(Caixa(F, "DBLCBLbMotivoCancelamento").Edit()->Enabled(), C.MotivoHabilitado);
      if (!C.MotivoDigitado.empty()) Digita(F, "DBLCBLbMotivoCancelamento", C.MotivoDigitado);
      Clica(F, "BtnConfirma");
      EXPECT_EQ(F.ModalResult(), Chave ? mrOk : mrNone);
    });
    AbreMudaStatusOrcamento(nullptr, Chave);
    EXPECT_EQ(Mensagens(), std::vector<std::string>{});
    EXPECT_EQ(Sessao.Valor("select FK_SITUACAOORCAMENTO || ' ' || coalesce(FK_MOTIVOCANCELAMENTOVENDA, 0) from"
                           " ORCAMENTO where PK = " + std::to_string(Pk)),
              C.Gravado);
  }
}

}  // namespace
