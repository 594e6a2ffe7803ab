// The company choice of a user who is no supervisor, over a real database:
// the companies of the user's rights, a right withdrawn after the list was
// read, cancelling, and changing the working company.
#include <gtest/gtest.h>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/forms/LibSelecaoEmpresas.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Opens the company dialog against a seeded database and checks the returned key, the codes listed
// and the working company afterwards. The seed adds companies 2 and 3 but a right only to 2, so 3
// must stay out of the list. Each test hands its actions to Abre, which runs them inside the open
// dialog, and checks the answer once it has closed. The session, window driver and message script
// are members shared by all the steps of one test.
class SelecaoEmpresas : public ::testing::Test {
protected:
  SelecaoEmpresas() {
    Sessao.Executa({
        "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS, SIMPLESNACIONAL)"
        " values (2, 2, 'Filial Norte', 'NORTE', 1, 'N')",
        "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS, SIMPLESNACIONAL)"
        " values (3, 3, 'Filial Sul', 'SUL', 1, 'N')",
        "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (2010, 2, 10)",
    });
  }
  TSessaoTelas Sessao{"COMUM"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// The codes listed, then Escolhe acts on the dialog.
int Abre(TDriverSemJanela& Janelas, bool ApenasSeleciona, std::vector<int>& Codigos,
         std::function<void(TLibSelecaoEmpresas&)> Escolhe) {
  // Registered before the opening call below, because that call gives its answer only when the
  // dialog is done. Codigos is appended to, never cleared, so callers pass an empty vector.
  Janelas.QuandoAbrir([&Codigos, Escolhe](TCustomForm& Form) {
    auto& Dialogo = dynamic_cast<TLibSelecaoEmpresas&>(Form);
    // Leaves the cursor past the last row, so Escolhe has to position it before confirming.
    for (Dialogo.cdsEmpresas.First(); !Dialogo.cdsEmpresas.Eof(); Dialogo.cdsEmpresas.Next())
      Codigos.push_back(Dialogo.cdsEmpresas.FieldByName("CODIGO").AsInteger());
    Escolhe(Dialogo);
  });
  return AbreLibSelecaoEmpresas(nullptr, ApenasSeleciona);
}

void Escolhe(TLibSelecaoEmpresas& Dialogo, int Pk) {
  Dialogo.cdsEmpresas.Locate("PK", {TValor::Inteiro32(Pk)}, 0);
  Driver::Clica(*Dialogo.BtnConfirma);
}

TEST_F(SelecaoEmpresas, SoAsEmpresasDoUsuarioEATrocaDaEmpresa) {
  const struct {
    const char* Nome;
    bool ApenasSeleciona;
    bool Cancela;
    // Resposta is the key returned, 0 when cancelled; EmpresaDepois is the working company
    // afterwards. The cases share one session, so the one that moves it from 1 to 2 comes last.
    int Resposta, EmpresaDepois;
  } Casos[] = {
      {"apenas seleciona", true, false, 2, 1},
      {"cancelado", false, true, 0, 1},
      {"troca a empresa", false, false, 2, 2},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    std::vector<int> Codigos;
    const int Resposta = Abre(Janelas, C.ApenasSeleciona, Codigos, [&C](TLibSelecaoEmpresas& D) {
      D.cdsEmpresas.Locate("PK", {TValor::Inteiro32(2)}, 0);
      Driver::Clica(C.Cancela ? *D.BtnCancela : *D.BtnConfirma);
    });
    EXPECT_EQ(Codigos, (std::vector<int>{1, 2}));
    EXPECT_EQ(Resposta, C.Resposta);
    EXPECT_EQ(KvAmbiente().PkEmpresa(), C.EmpresaDepois);
  }
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// From the grid, as a clerk: the arrows choose the row and Enter the company; Escape gives up.
TEST_F(SelecaoEmpresas, EnterNaGradeEscolheAEmpresa) {
  const struct {
    const char* Teclas;  // H Home, D down, U up, E Escape
    // With two rows listed, "HDD" goes to 1, then 2, and the second down stays on 2.
    int Resposta;
  } Casos[] = {{"H", 1}, {"HD", 2}, {"HDU", 1}, {"HDD", 2}, {"E", 0}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Teclas);
    std::vector<int> Codigos;
    const int Resposta = Abre(Janelas, true, Codigos, [&C](TLibSelecaoEmpresas& D) {
      EXPECT_EQ(D.ActiveControl(), D.DBGEmpresas);
      const std::string Sequencia = C.Teclas;
      for (const char T : Sequencia)
        Driver::Pressiona(T == 'H'   ? Teclas::VK_HOME
                          : T == 'D' ? Teclas::VK_DOWN
                          : T == 'U' ? Teclas::VK_UP
                                     : Teclas::VK_ESCAPE);
      // Escape already gives up the dialog, so Enter follows only the sequences without it.
      if (Sequencia.find('E') == std::string::npos) Driver::Pressiona(Teclas::VK_RETURN);
    });
    EXPECT_EQ(Resposta, C.Resposta);
  }
}

TEST_F(SelecaoEmpresas, DireitoRetiradoDepoisDaListaERecusado) {
  std::vector<int> Codigos;
  bool Aberto = false;
  const int Resposta = Abre(Janelas, false, Codigos, [this, &Aberto](TLibSelecaoEmpresas& D) {
    // Runs after Abre has read the codes, so company 2 is still listed when its right disappears.
    Sessao.Executa({"delete from USUARIOSPOREMPRESA where PK = 2010"});
    Escolhe(D, 2);
    // mrNone after confirming shows that the refusal left the dialog open; the cancel below then
    // ends it with 0.
    Aberto = D.ModalResult() == mrNone;
    Driver::Clica(*D.BtnCancela);
  });
  EXPECT_TRUE(Aberto);
  EXPECT_EQ(Resposta, 0);
  EXPECT_EQ(KvAmbiente().PkEmpresa(), 1);
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Usuário:COMUM sem direito a esta empresa..."});
}

}  // namespace
