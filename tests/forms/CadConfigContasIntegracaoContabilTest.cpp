// The accounting integration's dialog over the server: the one row of the
// company's group appended when missing, else edited, saved in one server
// transaction by "Confirma", discarded by "Cancela" or Esc.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/RotinasAbertura.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Coalesce turns a missing company or group into 0, so company 2's row reads "1", "2", "0". The
// order by key lets a whole result be compared with an expected list.
const char* const SqlContas =
    "select PK, coalesce(FK_EMPRESAS, 0), coalesce(FK_GRUPOEMPRESAS, 0), CLIENTESSINTETICO, FORNECEDORESSINTETICO"
    " from CONTASINTEGRACAOCONTABIL order by PK";

// Company 1 of group 1 is current.
class ConfigContasIntegracaoContabil : public ::testing::Test {
protected:
  // Company 2, of no group, has its own row; with ComLinha group 1 has one.
  void Prepara(bool ComLinha) {
    // The table is emptied first because the cases of one test call this again on the same
    // database; "matching (PK)" likewise lets company 2 be written twice. Restarting the sequence
    // fixes the key of an appended row, which the insert case expects to be 100.
    std::vector<std::string> C{
        "delete from CONTASINTEGRACAOCONTABIL",
        "update or insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'OUTRA') matching (PK)",
        "insert into CONTASINTEGRACAOCONTABIL (PK, FK_EMPRESAS, CLIENTESSINTETICO, FORNECEDORESSINTETICO)"
        " values (1, 2, '9.1', '9.2')",
        "alter sequence G_CONTASINTEGRACAOCONTABIL restart with 99",
    };
    if (ComLinha)
      C.push_back("insert into CONTASINTEGRACAOCONTABIL (PK, FK_GRUPOEMPRESAS, CLIENTESSINTETICO,"
                  " FORNECEDORESSINTETICO) values (5, 1, '1.1', '2.1')");
    Sessao.Executa(C);
  }
  // EXPECT_TRUE and not ASSERT_TRUE, because a fatal assertion cannot be used in a function that
  // returns a value.
  std::unique_ptr<TTelaGenerica> Abre() {
    auto Tela = std::make_unique<TTelaGenerica>(nullptr, TelaDaClasse("TCadConfigContasIntegracaoContabil"));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    return Tela;
  }
  static void Contas(TTelaGenerica& Tela, const std::string& Clientes, const std::string& Fornecedores) {
    Tela.DataSet().FieldByName("ClientesSintetico").SetAsString(Clientes);
    Tela.DataSet().FieldByName("FornecedoresSintetico").SetAsString(Fornecedores);
  }
  static void Clica(TTelaGenerica& Tela, const std::string& Botao) {
    auto* B = TDriverSemJanela::Procura<TButton>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    TDriverSemJanela::Clica(*B);
  }
  // Counts whole-text matches from index Desde on: with 12 requests recorded before a click, the
  // search starts at index 12 and ignores the earlier ones.
  long Pedidos(size_t Desde, const std::string& Pedido) {
    return std::count(Sessao.Pedidos().begin() + static_cast<long>(Desde), Sessao.Pedidos().end(), Pedido);
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Local};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Both expected lists begin with company 2's row as it was prepared, so a save that touched
// another owner's accounts would fail as well.
TEST_F(ConfigContasIntegracaoContabil, ConfirmaGravaALinhaDoGrupoNumaTransacao) {
  const struct {
    const char* Caso;
    bool ComLinha;
    TDataSetState Estado;
    TLinhas Depois;
  } Casos[] = {
      {"sem linha: acrescentada com a chave do gerador e o grupo", false, TDataSetState::dsInsert,
       {{"1", "2", "0", "9.1", "9.2"}, {"100", "0", "1", "1.1.01", "2.1.01"}}},
      {"com linha: alterada, sem outra", true, TDataSetState::dsEdit,
       {{"1", "2", "0", "9.1", "9.2"}, {"5", "0", "1", "1.1.01", "2.1.01"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Prepara(C.ComLinha);
    auto Tela = Abre();
    // Checked before anything is typed: opening the dialog is what puts the row in insertion or in
    // edit.
    EXPECT_EQ(Tela->DataSet().State(), C.Estado);
    Contas(*Tela, "1.1.01", "2.1.01");
    // Taken after opening and typing, so the requests counted below are those of "Confirma" alone.
    const size_t Inicio = Sessao.Pedidos().size();
    Clica(*Tela, "BtnConfirma");
    EXPECT_EQ(Tela->ModalResult(), mrOk);
    EXPECT_EQ(Sessao.Linhas(SqlContas), C.Depois);
    EXPECT_EQ(Pedidos(Inicio, "DataRequest dspCadContasIntegracaoContabil 1"), 1);
    EXPECT_EQ(Pedidos(Inicio, "ApplyUpdates dspCadContasIntegracaoContabil"), 1);
    EXPECT_TRUE(Roteiro.Textos().empty());
  }
}

TEST_F(ConfigContasIntegracaoContabil, CancelaEEscDescartam) {
  const struct {
    const char* Caso;
    bool ComLinha;
    bool Esc;
  } Casos[] = {{"Cancela sobre a linha", true, false}, {"Esc sem linha", false, true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Prepara(C.ComLinha);
    // Read before the dialog opens, so that a row appended by the opening itself would also show
    // as a difference at the end.
    const TLinhas Antes = Sessao.Linhas(SqlContas);
    auto Tela = Abre();
    Contas(*Tela, "3.3", "4.4");
    const size_t Inicio = Sessao.Pedidos().size();
    if (C.Esc) {
      // The click puts the focus in an input, so Esc is pressed from inside a field being edited.
      TDriverSemJanela::Clica(*Tela->ControleDoCampo("ClientesSintetico"));
      TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);
    } else {
      Clica(*Tela, "BtnCancela");
    }
    EXPECT_EQ(Tela->ModalResult(), mrCancel);
    // The typed accounts must leave the dataset too, and with them the row appended in the case
    // without one.
    EXPECT_EQ(Tela->DataSet().ChangeCount(), 0);
    EXPECT_EQ(Pedidos(Inicio, "ApplyUpdates dspCadContasIntegracaoContabil"), 0);
    EXPECT_EQ(Sessao.Linhas(SqlContas), Antes);
  }
}

// The row gone under the dialog: the save is refused, told, and the typed
// accounts stay in edit.
TEST_F(ConfigContasIntegracaoContabil, GravacaoRecusadaFicaEmEdicao) {
  Prepara(true);
  auto Tela = Abre();
  // The row must go after the opening: deleted earlier, the dialog would find none and append one
  // instead of editing.
  Sessao.Executa({"delete from CONTASINTEGRACAOCONTABIL where PK = 5"});
  Contas(*Tela, "1.1.01", "2.1.01");
  Clica(*Tela, "BtnConfirma");
  EXPECT_NE(Tela->ModalResult(), mrOk);
  EXPECT_FALSE(Roteiro.Textos().empty());
  EXPECT_EQ(Tela->DataSet().State(), TDataSetState::dsEdit);
  EXPECT_EQ(Tela->DataSet().FieldByName("ClientesSintetico").AsString(), "1.1.01");
  // The refused save must not have put the deleted row back.
  EXPECT_EQ(Sessao.Linhas("select count(*) from CONTASINTEGRACAOCONTABIL where PK = 5"), (TLinhas{{"0"}}));
}

}  // namespace
