// The rental objects' registers and report over the server, typed and
// clicked: a group's code is unique within the company and its group, an
// object's within the company only; a new object is active; the report's
// title and parameter lines.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibRadioGroup.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/servicos/SelRelObjetosLocacao.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverObjetos = TDriverSemJanela;

// Companies 1 and 2 of group 1. Group 1 (code 1) of the group, group 2
// (code 5) of company 2 shared by the group; object SALA 1 of company 2,
// SALA 2 of company 1; a layout of the objects' report.
class ObjetosLocacao : public ::testing::Test {
protected:
  // The sequences restart at 100, so rows created through the screens have keys from 100 up and
  // the tests can tell them from the seeded ones with "PK >= 100". Group 1 is seeded without a
  // company, while group 2 carries both company 2 and the company group, which is what lets its
  // code clash with one typed in company 1.
  void SetUp() override {
    Sessao.Executa(
        {"update or insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'FILIAL', 1)",
         "insert into GRUPOOBJETOSLOCACAO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (1, 1, 1, 'SALAS')",
         "insert into GRUPOOBJETOSLOCACAO (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO)"
         " values (2, 2, 1, 5, 'MAQUINAS DA FILIAL')",
         "insert into OBJETOSLOCACAO (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_GRUPOOBJETOLOCACAO, CODIGO, DESCRICAO,"
         " ATIVO) values (10, 2, 1, 1, 'SALA 1', 'SALA DA FILIAL', 'S')",
         "insert into OBJETOSLOCACAO (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_GRUPOOBJETOLOCACAO, CODIGO, DESCRICAO,"
         " ATIVO) values (11, 1, 1, 1, 'SALA 2', 'SALA DA MATRIZ', 'S')",
         "alter sequence G_GRUPOOBJETOSLOCACAO restart with 100", "alter sequence G_OBJETOSLOCACAO restart with 100",
         "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO)"
         " values (3901, 39, 3901, 'OBJETOS')"});
  }
  std::unique_ptr<TTelaGenerica> Abre(const char* Classe) {
    auto Tela = std::make_unique<TTelaGenerica>(nullptr, TelaDaClasse(Classe));
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    return Tela;
  }
  void Clica(TTelaGenerica& Tela, const std::string& Nome) {
    auto* B = DriverObjetos::Procura<TCustomButton>(Tela, Nome);
    // A missing button fails the test and leaves this helper without dereferencing null; the
    // caller goes on running.
    ASSERT_NE(B, nullptr) << Nome;
    DriverObjetos::Clica(*B);
  }
  // A new row typed and saved: the messages shown, the insert cancelled after a refusal.
  std::vector<std::string> Inclui(TTelaGenerica& Tela, const std::string& Codigo,
                                  const std::function<void()>& Resto) {
    Clica(Tela, "BtnInclue");
    // The script keeps the messages of the whole test, so the count is noted here and only those
    // shown from this point on are returned.
    const size_t Antes = Roteiro.Textos().size();
    // Leaving the code moves the focus to the description, which is where the next line types; the
    // two steps depend on each other.
    DigitaESai(Tela, "DBEDCodigo", Codigo, "DBEDDescricao");
    DriverObjetos::Digita("NOVO");
    // Optional: an empty function means the register has no further fields to fill in.
    if (Resto) Resto();
    Clica(Tela, "BtnGrava");
    const auto T = Roteiro.Textos();
    std::vector<std::string> Mensagens(T.begin() + static_cast<long>(Antes), T.end());
    // A message is taken as a refusal. The insert is then cancelled, with "Sim" queued before the
    // click, so that the same form can start another row in the next call.
    if (!Mensagens.empty()) {
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    }
    return Mensagens;
  }

  // The session is declared first and so destroyed last, after the window driver and the script.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(ObjetosLocacao, CodigoDoGrupoUnicoNaEmpresaENoGrupo) {
  auto Tela = Abre("TCadGruposObjetosLocacao");
  const struct {
    const char* Codigo;
    bool Aceito;
  } Casos[] = {{"1", false}, {"5", false}, {"7", true}};
  // 1 is taken by the group's own row and 5 by company 2's shared one; only 7 is free. All cases
  // use the same form, which works because Inclui leaves it ready after a refusal.
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    const auto Mensagens = Inclui(*Tela, C.Codigo, {});
    if (C.Aceito) {
      EXPECT_TRUE(Mensagens.empty());
    } else {
      ASSERT_FALSE(Mensagens.empty());
      EXPECT_EQ(Mensagens.front(), "Código já existe");
    }
  }
  // A single row from 100 up also shows that the two refused inserts stored nothing.
  EXPECT_EQ(Sessao.Linhas("select CODIGO, DESCRICAO, FK_GRUPOEMPRESAS from GRUPOOBJETOSLOCACAO where PK >= 100"),
            (TLinhas{{"7", "NOVO", "1"}}));
}

TEST_F(ObjetosLocacao, CodigoDoObjetoUnicoSoNaEmpresa) {
  auto Tela = Abre("TCadObjetosLocacao");
  // Passed to Inclui to choose group 1 by its code; it ends on the description so that the group
  // field is left and its value taken.
  const auto ComGrupo = [&Tela] { DigitaESai(*Tela, "DBLCFK_GrupoObjetoLocacao", "1", "DBEDDescricao"); };
  // Typed in lower case and still refused against the stored 'SALA 2', so case does not make a
  // code different.
  const auto Repetido = Inclui(*Tela, "sala 2", ComGrupo);
  ASSERT_FALSE(Repetido.empty());
  EXPECT_EQ(Repetido.front(), "Código já existe");
  // 'SALA 1' exists only in company 2, so company 1 may use it; the query below shows it stored in
  // capitals and active although neither was typed.
  EXPECT_TRUE(Inclui(*Tela, "sala 1", ComGrupo).empty());
  EXPECT_EQ(Sessao.Linhas("select CODIGO, ATIVO, FK_GRUPOOBJETOLOCACAO from OBJETOSLOCACAO where PK >= 100"),
            (TLinhas{{"SALA 1", "S", "1"}}));
}

TEST_F(ObjetosLocacao, RelatorioEntregaTituloELinhas) {
  // Each case gives what is changed on the selection form and the title and lines expected; the
  // first changes nothing and so fixes the defaults.
  const struct {
    const char* Caso;
    std::function<void(TSelRelObjetosLocacao&)> Preenche;
    std::string Titulo;
    std::vector<std::string> Linhas;
  } Casos[] = {
      {"todos", {}, "Objetos de Locação - Todos",
       {"iFK_Empresas=1", "iFK_GrupoEmpresas=1", "iFK_GrupoObjetos=0", "iFK_Objetos=0", "sIncluiInativos='N'",
        "sTipoObjetos='T'"}},
      {"locados com inativos, de um grupo",
       [](TSelRelObjetosLocacao& F) {
         DigitaNoForm(F, "DBLCGrupoObjetos", "1", "DBLCObjeto");
         // Button 1 gives sTipoObjetos 'L' and button 2, in the next case, gives 'N'; left alone,
         // the choice is 'T'.
         DriverObjetos::Clica(*F.RGObjetos->Botao(1));
         DriverObjetos::Clica(*F.CKIncluiInativos);
       },
       "Objetos de Locação - Locados - Inclui Inativos",
       {"iFK_Empresas=1", "iFK_GrupoEmpresas=1", "iFK_GrupoObjetos=1", "iFK_Objetos=0", "sIncluiInativos='S'",
        "sTipoObjetos='L'"}},
      {"não locados, um objeto",
       [](TSelRelObjetosLocacao& F) {
         // The object is typed by its code, but the report receives its key, 11.
         DigitaNoForm(F, "DBLCObjeto", "SALA 2", "DBLCGrupoObjetos");
         DriverObjetos::Clica(*F.RGObjetos->Botao(2));
       },
       "Objetos de Locação - Não Locados",
       {"iFK_Empresas=1", "iFK_GrupoEmpresas=1", "iFK_GrupoObjetos=0", "iFK_Objetos=11", "sIncluiInativos='N'",
        "sTipoObjetos='N'"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Fresh in each case, so a report that is never printed shows up as layout 0 rather than
    // passing on the previous case's values.
    int Layout = 0;
    std::string Titulo;
    std::vector<std::string> Linhas;
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& F = dynamic_cast<TSelRelObjetosLocacao&>(Form);
      // Replaced before the print button is clicked: the arguments of the report are kept for the
      // checks instead of being printed.
      F.Imprime = [&](TComponent*, int L, const std::string& T, const std::vector<std::string>& P) {
        Layout = L;
        Titulo = T;
        Linhas = P;
      };
      DigitaNoForm(F, "DBLCConfiguracao", "3901", "DBLCGrupoObjetos");
      if (C.Preenche) C.Preenche(F);
      DriverObjetos::Clica(*F.BtnImprime);
      Form.Close();
    });
    // The callback above must already be registered, as the form is filled in, printed and closed
    // during this call; the captured variables are checked right after it.
    AbreRotinaNomeada("AbreSelRelObjetosLocacao", nullptr, 0);
    EXPECT_EQ(Layout, 3901);
    EXPECT_EQ(Titulo, C.Titulo);
    EXPECT_EQ(Linhas, C.Linhas);
  }
}

}  // namespace
