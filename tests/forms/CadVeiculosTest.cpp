// The vehicle registration over a real database, typed through its edits:
// the plate's format and its uniqueness within the company's group.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/core/KvClientDataSet.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Drives the vehicle form without windows: a test opens it over the session's database, starts an
// insert and types through the edits, then checks the message shown, where the focus went or the
// row written. SetUp first stores one vehicle under the session company's group and one under
// another company, so that a plate already in the table can be tried from both sides. The messages
// pile up in Roteiro, so a test has to compare their count before and after a step.
class CadVeiculos : public ::testing::Test {
protected:
  void SetUp() override {
    // Read first because its text is spliced into the first vehicle's insert; coalesce gives 0 for
    // a null group, so the statement gets a number.
    Grupo = Sessao.Valor("select coalesce(FK_GRUPOEMPRESAS, 0) from EMPRESAS where PK = 1");
    // Company 3 has to go in before the vehicle that refers to it. Setting the generator to 40 is
    // what makes the saved vehicle's key 41 in the last test.
    Sessao.Executa({"insert into EMPRESAS (PK, CODIGO, NOME) values (3, 3, 'FORA DO GRUPO')",
                    "insert into VEICULOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, PLACA, DESCRICAO, FK_TIPOVEICULO,"
                    " FK_TIPOCARROCERIA) values (1, 1, " + Grupo + ", 'XYZ-1234', 'DO GRUPO', 1, 1)",
                    "insert into VEICULOS (PK, FK_EMPRESAS, PLACA, DESCRICAO, FK_TIPOVEICULO, FK_TIPOCARROCERIA)"
                    " values (2, 3, 'QWE-1234', 'DE OUTRA EMPRESA', 1, 1)",
                    // The packaging types draw from it too.
                    "alter sequence G_TIPOEMBALAGEM restart with 40"});
  }
  std::unique_ptr<TTelaGenerica> Abre() {
    std::unique_ptr<TTelaGenerica> Tela(new TTelaGenerica(nullptr, TelaDaClasse("TCadVeiculos")));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    return Tela;
  }
  // The ASSERTs leave this helper alone: the calling test records the failure and still goes on.
  static void Clica(TTelaGenerica& Tela, const std::string& Botao) {
    auto* B = Driver::Procura<TCustomButton>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    ASSERT_TRUE(B->Enabled()) << Botao;
    Driver::Clica(*B);
  }
  // The text typed into the field's edit, then the focus sent to Destino;
  // whether the focus left the edit.
  static bool DigitaESai(TTelaGenerica& Tela, const std::string& Campo, const std::string& Texto,
                         const std::string& Destino) {
    // Kept before typing, as the result comes from comparing it with the active control
    // afterwards.
    TWinControl* Edit = Tela.ControleDoCampo(Campo);
    Tela.FocusControl(Edit);
    Driver::Digita(Texto);
    Tela.FocusControl(Tela.ControleDoCampo(Destino));
    return Tela.ActiveControl() != Edit;
  }

  TSessaoTelas Sessao;
  std::string Grupo;  // the company's group, "0" for none
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

TEST_F(CadVeiculos, PlacaConferidaAoSair) {
  const struct {
    const char* Placa;
    const char* Mensagem;  // empty: accepted
  } Casos[] = {{"ABC-1234", ""},
               {"AB-123", "Formato da Placa inválido."},
               {"XYZ-1234", "Placa já cadastrada"},
               {"QWE-1234", ""}};
  for (const auto& C : Casos) {
    auto Tela = Abre();
    Clica(*Tela, "BtnInclue");
    // Roteiro lasts for all the cases, so the messages of earlier refusals are still in the list
    // when a later plate is tried.
    const size_t Antes = Roteiro.Textos().size();
    const bool Saiu = DigitaESai(*Tela, "Placa", C.Placa, "Descricao");
    const auto Textos = Roteiro.Textos();
    const std::string Mostrada = Textos.size() > Antes ? Textos.back() : "";
    EXPECT_EQ(Mostrada, C.Mensagem) << C.Placa;
    EXPECT_EQ(Saiu, std::string(C.Mensagem).empty()) << C.Placa;
  }
}

// Saved in upper case under the next key of the packaging types' generator.
TEST_F(CadVeiculos, NovoVeiculoDoGrupoGravado) {
  auto Tela = Abre();
  Clica(*Tela, "BtnInclue");
  // Leaves the focus on Descricao, where the next text is typed; without it that text would go
  // into the plate.
  ASSERT_TRUE(DigitaESai(*Tela, "Placa", "abc-1234", "Descricao"));
  Driver::Digita("CAMINHAO");
  Tela->FocusControl(Tela->ControleDoCampo("FK_TipoVeiculo"));
  Driver::Digita("2");
  Tela->FocusControl(Tela->ControleDoCampo("FK_TipoCarroceria"));
  Driver::Digita("3");
  // Moves the focus out of the last lookup before the save.
  Tela->FocusControl(Tela->ControleDoCampo("Descricao"));
  Clica(*Tela, "BtnGrava");
  // A null operand would make the whole concatenation null, hence the coalesce. With a group the
  // row carries the group and no company, "0|" and the group; without one it carries company 1,
  // "1|0".
  EXPECT_EQ(Sessao.Valor("select PLACA || '|' || DESCRICAO || '|' || FK_TIPOVEICULO || '|' || FK_TIPOCARROCERIA"
                         " || '|' || coalesce(FK_EMPRESAS, 0) || '|' || coalesce(FK_GRUPOEMPRESAS, 0)"
                         " from VEICULOS where PK = 41"),
            "ABC-1234|CAMINHAO|2|3|" + (Grupo == "0" ? "1|0" : "0|" + Grupo));
}
