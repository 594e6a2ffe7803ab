// The entity roles over the server: the flags and the customer row saved
// together, or not at all.
#include <gtest/gtest.h>

#include <memory>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Entity 1 a customer with its customer row; entity 2 a supplier only.
class AtributosEntidades : public ::testing::Test {
protected:
  // The customer row of entity 1 has key 1 by hand, so the generator is moved to 10 to keep new
  // rows clear of it. Entity 2 has no such row.
  void SetUp() override {
    Sessao.Executa({
        "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME, CLIENTE, FORNECEDOR, DESPESA, TRANSPORTADORA)"
        " values (1, 1, 1, 'CLIENTE', 'S', 'N', 'N', 'N')",
        "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME, CLIENTE, FORNECEDOR, DESPESA, TRANSPORTADORA)"
        " values (2, 1, 2, 'FORNECEDOR', 'N', 'S', 'N', 'N')",
        "insert into CLIENTES (PK, FK_ENTIDADES) values (1, 1)",
        "alter sequence G_CLIENTES restart with 10",
    });
  }
  std::unique_ptr<TTelaGenerica> Abre(int Entidade) {
    auto Tela = std::make_unique<TTelaGenerica>(nullptr, TelaDaClasse("TAtributosEntidades"));
    EXPECT_TRUE(Tela->Abre(Entidade));
    Tela->Show();
    return Tela;
  }
  // The click toggles the box, so a box already checked would be cleared. The field is then set
  // from the box, so that the data set agrees with it before Confirma.
  static void Marca(TTelaGenerica& Tela, const std::string& Campo) {
    auto* Caixa = dynamic_cast<TCustomCheckBox*>(Tela.ControleDoCampo(Campo));
    ASSERT_NE(Caixa, nullptr) << Campo;
    Caixa->Click();
    Tela.DataSet().FieldByName(Campo).SetAsString(Caixa->Checked() ? "S" : "N");
  }
  static void Confirma(TTelaGenerica& Tela) {
    auto* B = TDriverSemJanela::Procura<TButton>(Tela, "BtnConfirma");
    ASSERT_NE(B, nullptr);
    B->Click();
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Adding the supplier role saves an entity that already is a customer; the count of 1 shows that
// its customer row was neither repeated nor removed.
TEST_F(AtributosEntidades, ClienteMarcadoFornecedorNaoGanhaOutraLinhaDeCliente) {
  auto Tela = Abre(1);
  Marca(*Tela, "Fornecedor");
  Confirma(*Tela);
  EXPECT_EQ(Tela->ModalResult(), mrOk);
  EXPECT_EQ(Sessao.Valor("select CLIENTE || FORNECEDOR from ENTIDADES where PK = 1"), "SS");
  EXPECT_EQ(Sessao.Valor("select count(*) from CLIENTES where FK_ENTIDADES = 1"), "1");
}

TEST_F(AtributosEntidades, NovoClienteGanhaSuaLinhaOuNadaMuda) {
  // Without the ICMS exemption reason 1 the customer row is refused: the
  // flags stay as they were, the form in edit.
  {
    // The block destroys this form, still in edit, before another is opened on the same entity.
    auto Tela = Abre(2);
    Marca(*Tela, "Cliente");
    Confirma(*Tela);
    EXPECT_NE(Tela->ModalResult(), mrOk);
    EXPECT_EQ(Tela->DataSet().State(), TDataSetState::dsEdit);
    // CLIENTE and FORNECEDOR side by side: the N shows that the new flag was not kept when its
    // customer row was refused.
    EXPECT_EQ(Sessao.Valor("select CLIENTE || FORNECEDOR from ENTIDADES where PK = 2"), "NS");
    EXPECT_EQ(Sessao.Valor("select count(*) from CLIENTES where FK_ENTIDADES = 2"), "0");
  }
  // The row that was lacking. The same steps are now repeated and must succeed, so the refusal
  // above came from this alone.
  Sessao.Executa({"insert into MOTIVOISENCAOICMS (PK, CODIGO, DESCRICAO) values (1, 1, 'NENHUM')"});
  auto Tela = Abre(2);
  Marca(*Tela, "Cliente");
  Confirma(*Tela);
  EXPECT_EQ(Tela->ModalResult(), mrOk);
  EXPECT_EQ(Sessao.Valor("select CLIENTE || FORNECEDOR from ENTIDADES where PK = 2"), "SS");
  // In SQL a null in a concatenation makes the whole result null, so 1NN also proves that all
  // three columns were filled in the new row.
  EXPECT_EQ(Sessao.Valor("select FK_MOTIVOISENCAOICMS || ISENTOIPI || CONSUMIDORFINAL from CLIENTES where FK_ENTIDADES = 2"),
            "1NN");
}

}  // namespace
