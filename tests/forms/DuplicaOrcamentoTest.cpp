// The copy of a quotation through its dialog, headless over a test server
// and driven by keys and clicks: the customer's block and inactivity by the
// store's settings, the copy's key answered, 0 after "C&ancela" or when the
// source is gone (the dialog staying open).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/vendas/SelDuplicaOrcamento.h"
#include "platform/interacao/Interacao.h"
#include "platform/net/Protocolo.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Each seeded quotation uses one number as its key, its code and its customer's key, so 12 typed
// in the dialog also names customer 12 in the later checks. Customer 10 has no restriction, 12
// carries block type 2 with a note, and 13 is in situation 2, 'Inativo'. The tests drive the
// dialog by control name and judge it by the messages shown, the key answered and the row count.
class DuplicaOrcamento : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(
        {"insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1)",
         "insert into TIPOBLOQUEIOENTIDADES (PK, CODIGO, DESCRICAO) values (2, 2, 'Inadimplente')",
         "insert into SITUACAOENTIDADES (PK, CODIGO, DESCRICAO) values (2, 2, 'Inativo')",
         "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
         "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_TIPOBLOQUEIO, OBSERVACAOBLOQUEIO)"
         " values (12, 12, 'BLOQUEADO', 'S', 1, 2, 'Ligar antes')",
         "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_SITUACAO)"
         " values (13, 13, 'PARADO', 'S', 1, 2)",
         "alter sequence G_ORCAMENTOS restart with 100"});
    // All three start in situation 2, the value the copy is later expected to have.
    for (const int Cliente : {10, 12, 13})
      Sessao.Executa({"insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, FK_SITUACAOORCAMENTO,"
                      " DATAEMISSAO, DATAVALIDADE) values (" + std::to_string(Cliente) + ", 1, " +
                      std::to_string(Cliente) + ", " + std::to_string(Cliente) + ", 2, '2026-03-01', '2026-03-11')"});
  }
  // Ajuste is pasted into the SQL as a "COLUMN = value" assignment. Only that column changes, so
  // settings made by earlier cases of the same test stay in force. The reload follows the update
  // so that the store's configuration is read again with the new value.
  void Configura(const std::string& Ajuste) {
    Sessao.Executa({"update CONFIGURACAOLOJA set " + Ajuste + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  // A name not found throws with that name, so the failure tells which control is missing.
  static void Clica(const TComponent& Form, const std::string& Nome) {
    auto* C = Driver::Procura<TControl>(Form, Nome);
    if (!C) throw std::logic_error(Nome);
    Driver::Clica(*C);
  }
  // End plus ten backspaces empties the box before typing, enough for text of up to ten
  // characters; the final Tab leaves the field.
  static void Escolhe(const TComponent& Form, const std::string& Codigo) {
    auto* Caixa = Driver::Procura<TKvDbLookupComboBox>(Form, "DbLCBOrcamento");
    Driver::Clica(*Caixa->Edit());
    Driver::Pressiona(Teclas::VK_END);
    for (int I = 0; I < 10; ++I) Driver::Pressiona(Teclas::VK_BACK);
    Driver::Digita(Codigo);
    Driver::Pressiona(Teclas::VK_TAB);
  }
  // Returns only what was shown since the previous call and moves the mark forward, so a second
  // call in a row gives an empty list. With two messages already seen and four in total, it
  // returns the last two.
  std::vector<std::string> Mensagens() {
    const std::vector<std::string> Todas = Roteiro.Textos();
    std::vector<std::string> Novas(Todas.begin() + static_cast<std::ptrdiff_t>(FVistas), Todas.end());
    FVistas = Todas.size();
    return Novas;
  }
  std::string Quantos() { return Sessao.Valor("select count(*) from ORCAMENTO"); }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;

private:
  size_t FVistas = 0;
};

// The quotation chosen by its code and confirmed: the messages, then the
// key answered (the copy's, of the same customer, or none).
TEST_F(DuplicaOrcamento, ClienteBloqueadoOuInativoPelasConfiguracoes) {
  // Built from the seed: the description of block type 2, then customer 12's own note.
  const std::string Bloqueado = "Cliente Bloqueado.\rMotivo: Inadimplente\rLigar antes";
  // A refusal is expected to show its message twice between choosing and confirming. The last case
  // keeps the refusing setting but uses customer 10, who is not inactive and so is copied.
  const struct {
    const char* Ajuste;
    const char* Codigo;
    std::vector<std::string> Mensagens;
    bool Copiado;
  } Casos[] = {{"ACEITACLIENTEBLOQUEADOORCAMENTO = 'S'", "12", {}, true},
               {"ACEITACLIENTEBLOQUEADOORCAMENTO = 'N'", "12", {Bloqueado, Bloqueado}, false},
               {"REATIVARCLIENTESAUTOMATICAMENTE = 'N'", "13", {"Cliente Inativo.", "Cliente Inativo."}, false},
               {"REATIVARCLIENTESAUTOMATICAMENTE = 'S'", "13", {}, true},
               {"REATIVARCLIENTESAUTOMATICAMENTE = 'N'", "10", {}, true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Ajuste) + " " + C.Codigo);
    Configura(C.Ajuste);
    // Counted anew for each case because accepted copies remain: 3 rows before the first case, 4
    // before the second.
    const std::string Antes = Quantos();
    // Registered before the dialog is opened, since the steps run while the opening call is still
    // in progress. A refused confirmation leaves mrNone, and the cancel click then closes the
    // dialog so that the call can return.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Escolhe(F, C.Codigo);
      Clica(F, "BtnConfirma");
      if (F.ModalResult() == mrNone) Clica(F, "BtnCancela");
    });
    const int Copia = AbreSelDuplicaOrcamento(nullptr, 0);
    EXPECT_EQ(Mensagens(), C.Mensagens);
    EXPECT_EQ(Copia != 0, C.Copiado);
    EXPECT_EQ(Quantos(), std::to_string(std::stoi(Antes) + (C.Copiado ? 1 : 0)));
    if (C.Copiado) {
      EXPECT_EQ(Sessao.Valor("select FK_ENTIDADES || ' ' || FK_SITUACAOORCAMENTO from ORCAMENTO where PK = " +
                             std::to_string(Copia)),
                std::string(C.Codigo) + " 2");
    }
  }
}

// Opened with the quotation it shows it; "C&ancela" answers 0 and copies nothing.
TEST_F(DuplicaOrcamento, CancelaResponde0) {
  Janelas.QuandoAbrir([](TCustomForm& F) {
    EXPECT_EQ(Driver::Procura<TKvDbLookupComboBox>(F, "DbLCBOrcamento")->LeText(), "10");
    EXPECT_EQ(Driver::Procura<TEdit>(F, "ECOrcamento")->Text(), "CLIENTE");
    Clica(F, "BtnCancela");
  });
  EXPECT_EQ(AbreSelDuplicaOrcamento(nullptr, 10), 0);
  EXPECT_EQ(Quantos(), "3");
}

// A source deleted as the copy is asked for: the procedure answers 0 and
// the dialog stays open.
TEST_F(DuplicaOrcamento, OrigemQueSumiuFicaAberto) {
  // Built and shown directly, so the form can still be inspected after the confirmation.
  TSelDuplicaOrcamento Form(nullptr, 10);
  Form.Show();
  // The row is deleted only when the copy's own data request arrives, after the dialog has already
  // loaded quotation 10.
  Sessao.AoAtender([this](const TMensagem& Pedido) {
    if (Pedido.Tipo == TTipoMensagem::GetRecords && Pedido.Valores.at(1).ComoTexto() == "dspDuplicaOrcamento")
      Sessao.Executa({"delete from ORCAMENTO where PK = 10"});
  });
  Clica(Form, "BtnConfirma");
  // Removes the hook before the remaining queries, so it no longer acts on requests.
  Sessao.AoAtender({});
  EXPECT_EQ(Form.ModalResult(), mrNone);
  EXPECT_EQ(Form.OrcamentoGerado(), 0);
  EXPECT_EQ(Quantos(), "2");
}

}  // namespace
