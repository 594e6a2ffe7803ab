// The manual status changes of maintenance quotations and orders over a
// real database, typed and confirmed: only history rows change, a quotation
// moves back or is cancelled, an order moves either way, and each refusal
// has its text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/servicos/MudaStatusOrcamentoManutencao.h"
#include "forms/servicos/MudaStatusPedidoManutencao.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverMudaStatus = TDriverSemJanela;

// Customer 8; quotation 60 (code 3) of total 110.00, order 70 (code 15), each on its product row.
const std::vector<std::string> DocumentosManutencao{
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (8, 1, 8, 'OFICINA', 'S')",
    "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA, VALORTOTAL) values (60, 1, 3, '2026-02-10', 110)",
    "insert into PRODUTOSEMMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, FK_ENTIDADES, DESCRICAOPRODUTO) values"
    " (80, 60, 8, 'FURADEIRA')",
    "insert into PEDIDOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA, VALORTOTAL) values (70, 1, 15, '2026-03-02', 40)",
    "insert into PRODUTOSEMMANUTENCAO (PK, FK_PEDIDOMANUTENCAO, FK_ENTIDADES, DESCRICAOPRODUTO) values"
    " (81, 70, 8, 'SERRA')"};

class MudaStatusManutencao : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(DocumentosManutencao);
    RecarregaConfiguracaoLoja();
  }
  template <class TTela>
  void Abre() {
    Tela = std::make_unique<TTela>(nullptr);
    ASSERT_TRUE(Tela->Abre(0));
    Tela->Prepara(0);
    Tela->Show();
  }
  // The text typed and Tab pressed: true when the focus left the field.
  bool DigitaESai(const char* Nome, const std::string& Texto) {
    TWinControl& C = ControleDoForm(*Tela, Nome);
    Tela->FocusControl(&C);
    dynamic_cast<TKvDbLookupComboBox&>(C).SelecionaTexto();
    DriverMudaStatus::Digita(Texto);
    DriverMudaStatus::Pressiona(Teclas::VK_TAB);
    TWinControl* Ativo = Tela->ActiveControl();
    return Ativo != &C && (!Ativo || Ativo->Parent() != &C);
  }
  void Clica(const char* Botao) { DriverMudaStatus::Clica(ControleDoForm(*Tela, Botao)); }
  // The document searched, the new status typed and confirmed: the messages shown.
  std::vector<std::string> Muda(const char* Documento, const char* Codigo, const char* Nova) {
    const size_t Antes = Roteiro.Textos().size();
    EXPECT_TRUE(DigitaESai(Documento, Codigo));
    Clica("BtnPesquisa");
    if (DigitaESai("DbLCBNovaSituacao", Nova))
      Clica("BtnConfirma");
    else
      Clica("BtnCancela");
    const auto T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }
  std::string Linhas(const char* Tabela, const char* Campo, const char* Documento, int Chave) {
    return Sessao.Valor(std::string("select list(") + Campo + ", ' ') from (select * from " + Tabela + " where " +
                        Documento + " = " + std::to_string(Chave) + " order by " + Campo + ")");
  }
  std::string HistoricoOrcamento() {
    return Linhas("HISTORICOORCAMENTOMANUTENCAO", "FK_SITUACAOORCAMENTOMANUTENCAO", "FK_ORCAMENTOMANUTENCAO", 60);
  }
  std::string HistoricoPedido() {
    return Linhas("HISTORICOPEDIDOMANUTENCAO", "FK_SITUACAOPEDIDOMANUTENCAO", "FK_PEDIDOMANUTENCAO", 70);
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TMudaStatusManutencao> Tela;
};

// From its history to the new status: the rows left and the messages; the
// quotation itself untouched.
TEST_F(MudaStatusManutencao, OrcamentoVoltaOuCancela) {
  const struct {
    const char* Caso;
    std::vector<int> Antes;
    const char* Nova;
    const char* Depois;
    std::vector<std::string> Mensagens;
  } Casos[] = {
      {"aguardando volta ao diagnóstico", {1, 2, 3, 4}, "2", "1 2", {}},
      {"em diagnóstico cancelado", {1, 2}, "6", "1 2 6", {}},
      {"cancelado volta ao diagnóstico", {1, 2, 6}, "2", "1 2", {}},
      {"em diagnóstico não avança", {1, 2}, "3", "1 2", {"Status inválido."}},
      {"nem fica onde está", {1, 2}, "2", "1 2", {"Status inválido."}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Sessao.Executa({"delete from HISTORICOORCAMENTOMANUTENCAO"});
    for (int S : C.Antes)
      Sessao.Executa(
          {"insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO,"
           " FK_USUARIOS, DATA) values (60, " +
           std::to_string(S) + ", null, '2026-02-10')"});
    Abre<TMudaStatusOrcamentoManutencao>();
    EXPECT_EQ(Muda("DbLCBOrcamento", "3", C.Nova), C.Mensagens);
    EXPECT_EQ(HistoricoOrcamento(), C.Depois);
    Tela.reset();
  }
  EXPECT_EQ(Sessao.Valor("select CODIGO || ' ' || DATA || ' ' || VALORTOTAL from ORCAMENTOMANUTENCAO"),
            "3 2026-02-10 110.00");
  // The cancellation's row, of the last case but one kept: the session's user, today.
}

// An approved quotation is not offered.
TEST_F(MudaStatusManutencao, OrcamentoAprovadoNaoEscolhido) {
  Sessao.Executa(
      {"insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO,"
       " DATA) values (60, 5, '2026-02-15')"});
  Abre<TMudaStatusOrcamentoManutencao>();
  const size_t Antes = Roteiro.Textos().size();
  EXPECT_FALSE(DigitaESai("DbLCBOrcamento", "3"));
  EXPECT_EQ(Roteiro.Textos().size(), Antes + 1);
}

// An order moves forward by one row and back by deleting the later ones (an
// invoiced one with only a sale invoice back to 2 keeps row 1 alone, as
// status 2 never had a row); with its three invoices it stays.
TEST_F(MudaStatusManutencao, PedidoAvancaVoltaENotas) {
  Sessao.Executa(
      {"insert into HISTORICOPEDIDOMANUTENCAO (FK_PEDIDOMANUTENCAO, FK_SITUACAOPEDIDOMANUTENCAO, DATA)"
       " values (70, 1, '2026-03-02')"});
  Abre<TMudaStatusPedidoManutencao>();
  EXPECT_EQ(Muda("DbLCBPedido", "15", "3"), std::vector<std::string>{});
  EXPECT_EQ(HistoricoPedido(), "1 3");
  EXPECT_EQ(
      Sessao.Valor("select DATA - current_date from HISTORICOPEDIDOMANUTENCAO where FK_SITUACAOPEDIDOMANUTENCAO = 3"),
      "0");
  EXPECT_EQ(Muda("DbLCBPedido", "15", "1"), std::vector<std::string>{});
  EXPECT_EQ(HistoricoPedido(), "1");
  Tela.reset();
  Sessao.Executa({"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA) values (1, 1, 101)",
                  "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA) values (2, 1, 102)",
                  "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA) values (3, 1, 103)",
                  "insert into HISTORICOPEDIDOMANUTENCAO (FK_PEDIDOMANUTENCAO, FK_SITUACAOPEDIDOMANUTENCAO, DATA)"
                  " values (70, 4, '2026-03-05')",
                  "update PRODUTOSEMMANUTENCAO set FK_NFSVENDA = 1 where PK = 81"});
  Abre<TMudaStatusPedidoManutencao>();
  EXPECT_EQ(Muda("DbLCBPedido", "15", "2"), std::vector<std::string>{});
  EXPECT_EQ(HistoricoPedido(), "1");
  Tela.reset();
  Sessao.Executa(
      {"insert into HISTORICOPEDIDOMANUTENCAO (FK_PEDIDOMANUTENCAO, FK_SITUACAOPEDIDOMANUTENCAO, DATA)"
       " values (70, 4, '2026-03-05')",
       "update PRODUTOSEMMANUTENCAO set FK_NFSREMESSA = 2, FK_NFSSERVICO = 3 where PK = 81"});
  Abre<TMudaStatusPedidoManutencao>();
  EXPECT_EQ(Muda("DbLCBPedido", "15", "2"), (std::vector<std::string>{"O Pedido posuui Nota Fiscal."}));
  EXPECT_EQ(HistoricoPedido(), "1 4");
}

}  // namespace
