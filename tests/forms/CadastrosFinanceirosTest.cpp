// The financial registrations headless over a test server, driven by clicks
// and keys: the areas' tree and their level and link, the apportionment
// templates' 100 %, the codes within their owner and the banks shared by
// every company.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibCustomComboBox1.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/core/KvAmbiente.h"
#include "client/RotinasAbertura.h"
#include "forms/cadastros/CadRateio.h"
#include "forms/cadastros/NiveisClassFinanceira.h"
#include "forms/cadastros/SelecaoImpressaoCadastro.h"
#include "forms/comum/TelaArvore.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "platform/ui/TreeView.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Works the financial forms without windows against the session's database: a test stores rows by
// SQL, opens a form by class or by routine, clicks and types in it, then checks the messages, the
// data set and the saved rows. This base fixture finds controls by name and keeps a position in
// the message list, so a reading returns just what is new. The derived fixtures add their own rows
// and typing helpers for templates, account codes and printed lists. A dialog is worked by a
// callback that must be registered before the step that opens it.
class CadastrosFinanceiros : public ::testing::Test {
protected:
  // A definition with a factory builds its own form class, which the later casts to TCadRateio
  // rely on; the others get the generic form. A failed opening is recorded but the form is still
  // shown and returned.
  std::unique_ptr<TTelaGenerica> Abre(const std::string& Classe, int Chave = 0) {
    const DefinicaoTela& D = TelaDaClasse(Classe);
    std::unique_ptr<TTelaGenerica> Tela(D.Fabrica ? D.Fabrica(nullptr) : new TTelaGenerica(nullptr, D));
    EXPECT_TRUE(Tela->Abre(Chave));
    Tela->Show();
    return Tela;
  }
  // Throws with the control's name when it is missing, so the test ends there and callers can use
  // the reference without a check.
  static TControl& Controle(const TComponent& Form, const std::string& Nome) {
    auto* C = Driver::Procura<TControl>(Form, Nome);
    if (!C) throw std::logic_error(Nome);
    return *C;
  }
  static void Clica(const TComponent& Form, const std::string& Nome) { Driver::Clica(Controle(Form, Nome)); }
  // A click on the control (a lookup's edit), its text replaced by the one typed, and Tab.
  static void Digita(const TComponent& Form, const std::string& Nome, const std::string& Texto) {
    TControl& C = Controle(Form, Nome);
    auto* Combo = dynamic_cast<TKvCustomComboBox1*>(&C);
    TControl& Alvo = Combo ? static_cast<TControl&>(*Combo->Edit()) : C;
    Driver::Clica(Alvo);
    Driver::Pressiona(Teclas::VK_END);
    // Sixty backspaces from the end clear a text of up to 60 characters. A longer one would keep
    // its beginning and the new text would be added to it.
    for (int I = 0; I < 60; ++I) Driver::Pressiona(Teclas::VK_BACK);
    Driver::Digita(Texto);
    // Leaving the control matters: the tests read messages and field values right after Digita,
    // and those follow from the exit.
    Driver::Pressiona(Teclas::VK_TAB);
  }
  // The messages shown since the last look.
  std::vector<std::string> Mensagens() {
    // Textos gives the whole list, so FVistas marks where the unread part begins. With 3 texts and
    // FVistas at 2, one is returned and FVistas becomes 3.
    const std::vector<std::string> Todas = Roteiro.Textos();
    std::vector<std::string> Novas(Todas.begin() + static_cast<std::ptrdiff_t>(FVistas), Todas.end());
    FVistas = Todas.size();
    return Novas;
  }
  // Reading also consumes the messages, so a later look starts after them. M.front() is evaluated
  // just when the check fails, which means that M is not empty.
  void SemMensagens() {
    const std::vector<std::string> M = Mensagens();
    EXPECT_TRUE(M.empty()) << M.front();
  }

  // Declared first, so it is built before the driver and the script and destroyed after them.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;

private:
  size_t FVistas = 0;
};

// Writes one line per node in the order of the walk, a parent before its children, with the depth
// in front: "1 B" is B one step below a root. Comparing these lines checks order and nesting
// together.
std::vector<std::string> NosDasAreas(const TTreeView& Arvore) {
  std::vector<std::string> Linhas;
  for (TTreeNode* N = Arvore.Items().GetFirstNode(); N; N = N->GetNext())
    Linhas.push_back(std::to_string(N->Level()) + " " + N->Text());
  return Linhas;
}

// The levels go in before the areas that refer to them. FK_AREASEMPRESA makes the chain A, B, C,
// while area 4 has neither level nor parent and so stands as a second root. The generator starts
// well above the keys 1 to 4 used here.
const std::vector<std::string> NiveisEAreasTeste{
    "insert into NIVELAREAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (1, 1, 1, 'DIRETORIA')",
    "insert into NIVELAREAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (2, 1, 2, 'GERENCIA')",
    "insert into NIVELAREAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (3, 1, 3, 'SETOR')",
    "insert into AREAS (PK, FK_GRUPOEMPRESAS, FK_NIVELAREAS, FK_AREASEMPRESA, CODIGO, DESCRICAO, ATIVO)"
    " values (1, 1, 1, null, 1, 'A', 'S')",
    "insert into AREAS (PK, FK_GRUPOEMPRESAS, FK_NIVELAREAS, FK_AREASEMPRESA, CODIGO, DESCRICAO, ATIVO)"
    " values (2, 1, 2, 1, 2, 'B', 'S')",
    "insert into AREAS (PK, FK_GRUPOEMPRESAS, FK_NIVELAREAS, FK_AREASEMPRESA, CODIGO, DESCRICAO, ATIVO)"
    " values (3, 1, 3, 2, 3, 'C', 'S')",
    "insert into AREAS (PK, FK_GRUPOEMPRESAS, FK_NIVELAREAS, FK_AREASEMPRESA, CODIGO, DESCRICAO, ATIVO)"
    " values (4, 1, null, null, 4, 'SEM NIVEL', 'S')",
    "alter sequence G_AREAS restart with 100"};

TEST_F(CadastrosFinanceiros, ArvoreDasAreasPorNivel) {
  Sessao.Executa(NiveisEAreasTeste);
  // Opened by its routine on C; on the last area for a key not found.
  for (const auto& [Chave, Selecionada] : {std::pair{3, "C"}, std::pair{99, "SEM NIVEL"}}) {
    std::vector<std::string> Nos;
    std::string Texto;
    // Registered before AbreRotina, which runs it on the form it opens. The nodes and the
    // selection are copied to locals because they are compared after the form has closed.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      TTreeView& Arvore = dynamic_cast<TTelaGenerica&>(F).Arvore()->Arvore();
      Nos = NosDasAreas(Arvore);
      // With nothing selected the text stays empty, and the comparison below fails instead of a
      // null node being read.
      Texto = Arvore.Selected() ? Arvore.Selected()->Text() : "";
      F.Close();
    });
    AbreRotina("AbreCadAreas", nullptr, {Chave});
    EXPECT_EQ(Nos, (std::vector<std::string>{"0 A", "1 B", "2 C", "0 SEM NIVEL"}));
    EXPECT_EQ(Texto, Selecionada);
  }
  auto Tela = Abre("TCadAreas");
  TTreeView& Arvore = Tela->Arvore()->Arvore();
  // A new area under C is in the tree after the save.
  Clica(*Tela, "BtnInclue");
  // The tree is locked while a record is being inserted; the check after the cancel shows it
  // released.
  EXPECT_FALSE(Arvore.Enabled());
  Digita(*Tela, "DBEDCodigo", "5");
  Digita(*Tela, "DBEDDescricao", "D");
  Digita(*Tela, "DBLCFK_NivelAreas", "3");
  // Code 2 is area B, so D becomes a sibling of C and is expected as "2 D" right after "2 C".
  Digita(*Tela, "DBLCFK_AreasEmpresa", "2");
  Clica(*Tela, "BtnGrava");
  SemMensagens();
  // The continued insert cancelled.
  Roteiro.Responde("Sim");
  // The answer has to be queued before this click, because the cancel asks its question at once.
  Clica(*Tela, "BtnCancela");
  EXPECT_EQ(Mensagens(), std::vector<std::string>{"Deseja Cancelar a Operação ?"});
  EXPECT_TRUE(Arvore.Enabled());
  EXPECT_EQ(NosDasAreas(Arvore), (std::vector<std::string>{"0 A", "1 B", "2 C", "2 D", "0 SEM NIVEL"}));
  // ATIVO was not typed in this test, so its S has to come with the insert.
  EXPECT_EQ(Sessao.Valor("select FK_NIVELAREAS || ' ' || FK_AREASEMPRESA || ' ' || ATIVO from AREAS where CODIGO = 5"),
            "3 2 S");
}

TEST_F(CadastrosFinanceiros, NivelDecideOVinculo) {
  Sessao.Executa(NiveisEAreasTeste);
  auto Tela = Abre("TCadAreas");
  // The same lookup is watched while the level changes, since its enabled and mandatory states are
  // what the level decides. The cast by reference throws if the control is of another class.
  auto& Vinculo = dynamic_cast<TKvDbLookupComboBox&>(Controle(*Tela, "DBLCFK_AreasEmpresa"));
  Clica(*Tela, "BtnInclue");
  Digita(*Tela, "DBEDCodigo", "6");
  Digita(*Tela, "DBEDDescricao", "TOPO");
  Digita(*Tela, "DBLCFK_NivelAreas", "1");
  EXPECT_EQ(Tela->DataSet().FieldByName("DescricaoNivelAreas").AsString(), "DIRETORIA");
  // An area of level 1 has nothing above it, so the link is closed and not demanded; otherwise a
  // top area could not be saved.
  EXPECT_FALSE(Vinculo.Edit()->Enabled());
  EXPECT_FALSE(Vinculo.Kovra()->Obrigatorio());

  Digita(*Tela, "DBLCFK_NivelAreas", "2");
  EXPECT_EQ(Tela->DataSet().FieldByName("CodigoNivelAreas").AsInteger(), 2);
  // Going from level 1 to 2 in the same insert has to reopen the link and make it mandatory again.
  EXPECT_TRUE(Vinculo.Edit()->Enabled());
  EXPECT_TRUE(Vinculo.Kovra()->Obrigatorio());
  // Only the areas of level 1 are offered.
  Digita(*Tela, "DBLCFK_AreasEmpresa", "2");
  // Area 2 is B, of level 2 itself, so it can't be the parent of another level 2 area and the
  // field stays null.
  EXPECT_TRUE(Tela->DataSet().FieldByName("FK_AreasEmpresa").IsNull());
  // Reads past whatever the refused 2 showed.
  Mensagens();
  Digita(*Tela, "DBLCFK_AreasEmpresa", "1");
  EXPECT_EQ(Tela->DataSet().FieldByName("FK_AreasEmpresa").AsInteger(), 1);
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Sessao.Valor("select FK_NIVELAREAS || ' ' || FK_AREASEMPRESA from AREAS where CODIGO = 6"), "2 1");
}

// The area template's lines typed through its detail toolbar.
class Rateios : public CadastrosFinanceiros {
protected:
  // Areas and cost centres are both stored, as the tests use templates of either kind. The
  // generators start at 10, clear of the template with key 1 that CodigoUnicoNoGrupo inserts by
  // hand.
  void SetUp() override {
    Sessao.Executa(NiveisEAreasTeste);
    Sessao.Executa({"insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO, ATIVO)"
                    " values (1, 1, 1, 'LOJA', 'S')",
                    "insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO, ATIVO)"
                    " values (2, 1, 2, 'FABRICA', 'S')",
                    "alter sequence G_RATEIOAREASEMPRESA restart with 10",
                    "alter sequence G_RATEIOCENTROCUSTO restart with 10",
                    "alter sequence G_PERCRATEIOAREASEMPRESA restart with 10",
                    "alter sequence G_PERCENTUALRATEIOCENTROCUSTO restart with 10"});
  }
  // Builds the control names from a prefix, the field and the detail, for example "DBLC" +
  // "FK_AreasEmpresa" + "PercRateioAreas". The template must already be in an insert or edit.
  void Linha(TTelaGenerica& Tela, const std::string& Detalhe, const std::string& Chave, const std::string& Area,
             const std::string& Percentual) {
    Clica(Tela, "BtnInclue" + Detalhe);
    Digita(Tela, "DBLC" + Chave + Detalhe, Area);
    // The percentage field has a different name in each of the two details. The std::string around
    // the choice is needed because two plain character pointers can't be added.
    Digita(Tela, "DBED" + std::string(Detalhe == "PercRateioAreas" ? "PercentualRateio" : "Percentual") + Detalhe,
           Percentual);
    Clica(Tela, "BtnGrava" + Detalhe);
  }
  void LinhaArea(TTelaGenerica& Tela, const std::string& Area, const std::string& Percentual) {
    Linha(Tela, "PercRateioAreas", "FK_AreasEmpresa", Area, Percentual);
  }
  // Returned as a decimal so that tests can compare totals exactly; the cast throws on a form that
  // isn't a TCadRateio.
  static TDecimal Total(TTelaGenerica& Tela) { return dynamic_cast<TCadRateio&>(Tela).TotalRateado(); }
  // The percentage of the detail's current line, as a floating point number, so it is compared
  // with a tolerance.
  static double Percentual(TTelaGenerica& Tela) {
    return Tela.Detalhe("PercRateioAreas")->DataSet.FieldByName("PercentualRateio").AsFloat();
  }
  // Returns with the template still being inserted and not saved, so the caller can add lines
  // before the save or drop everything with a cancel.
  std::unique_ptr<TTelaGenerica> NovoModelo(const std::string& Codigo) {
    auto Tela = Abre("TCadRateioAreasEmpresa");
    Clica(*Tela, "BtnInclue");
    Digita(*Tela, "DBEDCodigo", Codigo);
    Digita(*Tela, "DBEDDescricao", "MODELO " + Codigo);
    return Tela;
  }
};

TEST_F(Rateios, ModeloDeAreasAte100) {
  auto Tela = NovoModelo("1");
  LinhaArea(*Tela, "1", "60");
  LinhaArea(*Tela, "2", "40");
  // 60 and 40 make exactly 100, which closes the template to further lines.
  EXPECT_EQ(Total(*Tela), TDecimal(100, 0));
  EXPECT_EQ(Utf8::Apara(dynamic_cast<TCadRateio&>(*Tela).EdTotalRateado->Text()), "100,000000");
  Clica(*Tela, "BtnIncluePercRateioAreas");
  EXPECT_EQ(Mensagens(), std::vector<std::string>{"O desmembramento do Rateio já atingiu 100 %"});
  // The refused insert must not leave a half-open line: the detail is back to browsing with its
  // two lines.
  EXPECT_EQ(Tela->Detalhe("PercRateioAreas")->DataSet.State(), TDataSetState::dsBrowse);
  EXPECT_EQ(Tela->Detalhe("PercRateioAreas")->DataSet.RecordCount(), 2);
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Sessao.Linhas("select A.CODIGO, P.PERCENTUALRATEIO from PERCRATEIOAREASEMPRESA P"
                          " join AREAS A on A.PK = P.FK_AREASEMPRESA order by A.CODIGO"),
            (TLinhas{{"1", "60"}, {"2", "40"}}));
}

TEST_F(Rateios, NovaLinhaComecaNoQueFaltaEORestoNaoPassaDe100) {
  auto Tela = NovoModelo("2");
  LinhaArea(*Tela, "1", "60");
  LinhaArea(*Tela, "2", "30");
  Clica(*Tela, "BtnIncluePercRateioAreas");
  // The new line proposes what is missing: 100 - 60 - 30 = 10.
  EXPECT_NEAR(Percentual(*Tela), 10, 1e-9);
  Digita(*Tela, "DBLCFK_AreasEmpresaPercRateioAreas", "3");
  // 60 + 30 + 15 = 105, over the limit, so the message appears and the focus is held on the
  // percentage.
  Digita(*Tela, "DBEDPercentualRateioPercRateioAreas", "15");
  EXPECT_EQ(Mensagens(), std::vector<std::string>{"O Total do Rateio utrapassou 100%"});
  EXPECT_EQ(Driver::Procura<TControl>(*Tela, "DBEDPercentualRateioPercRateioAreas"), Tela->ActiveControl());
  // Drops the refused line, which leaves the template at 90 for the next step.
  Clica(*Tela, "BtnCancelaPercRateioAreas");

  // The 60 line edited to 70 in a template of 90: 100 in all.
  Mensagens();
  // The edit button works on the current line, so the data set is first placed on the one with 60.
  ASSERT_TRUE(Vai(Tela->Detalhe("PercRateioAreas")->DataSet, "PercentualRateio", "60"));
  Clica(*Tela, "BtnAlteraPercRateioAreas");
  // The line's old value must not count against its new one: 70 + 30 is 100, while adding 70 to
  // the former 90 would give 160 and be refused.
  Digita(*Tela, "DBEDPercentualRateioPercRateioAreas", "70");
  Clica(*Tela, "BtnGravaPercRateioAreas");
  SemMensagens();
  EXPECT_EQ(Total(*Tela), TDecimal(100, 0));

  // Back to 60: a template of 90 % saves.
  Clica(*Tela, "BtnAlteraPercRateioAreas");
  Digita(*Tela, "DBEDPercentualRateioPercRateioAreas", "60");
  Clica(*Tela, "BtnGravaPercRateioAreas");
  Clica(*Tela, "BtnGrava");
  SemMensagens();
  EXPECT_EQ(Sessao.Valor("select sum(PERCENTUALRATEIO) from PERCRATEIOAREASEMPRESA"), "90");
}

// Thirds of six decimals add up exactly: 33,333333 twice and 33,333334
// make 100 and end the lines; three times 33,333333 leaves 0,000001 for
// a new line.
TEST_F(Rateios, TercosSomamExatos) {
  const struct {
    const char *Codigo, *Terceira, *Total;
    bool Completo;
  } Casos[] = {{"3", "33,333334", "100,000000", true}, {"4", "33,333333", "99,999999", false}};
  // A new template with its own code is opened for each case, so no lines carry over.
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Terceira);
    auto Tela = NovoModelo(C.Codigo);
    LinhaArea(*Tela, "1", "33,333333");
    LinhaArea(*Tela, "2", "33,333333");
    LinhaArea(*Tela, "3", C.Terceira);
    EXPECT_EQ(Utf8::Apara(dynamic_cast<TCadRateio&>(*Tela).EdTotalRateado->Text()), C.Total);
    // Clears what the typing may have shown, so that the next reading holds just the answer to the
    // click on a new line.
    Mensagens();
    Clica(*Tela, "BtnIncluePercRateioAreas");
    if (C.Completo) {
      EXPECT_EQ(Mensagens(), std::vector<std::string>{"O desmembramento do Rateio já atingiu 100 %"});
      EXPECT_EQ(Tela->Detalhe("PercRateioAreas")->DataSet.State(), TDataSetState::dsBrowse);
    } else {
      SemMensagens();
      // TDecimal(1, 6) is 1 with six decimals, 0,000001, and equals 100 - 99,999999. The exact
      // comparison would show a rounding error in the sum.
      EXPECT_EQ(Tela->Detalhe("PercRateioAreas")->DataSet.FieldByName("PercentualRateio").AsBCD(), TDecimal(1, 6));
      Clica(*Tela, "BtnCancelaPercRateioAreas");
    }
    // The template was not saved, so the cancel asks for confirmation and its answer is queued
    // first.
    Roteiro.Responde("Sim");
    Clica(*Tela, "BtnCancela");
  }
}

TEST_F(Rateios, ModeloDeCentroDeCustoCom100) {
  auto Tela = Abre("TCadRateioCentroCusto");
  Clica(*Tela, "BtnInclue");
  Digita(*Tela, "DBEDCodigo", "1");
  Digita(*Tela, "DBEDDescricao", "LOJAS");
  // One line takes the whole 100, so the very next insert is refused.
  Linha(*Tela, "PercRateioCentro", "FK_CentroCusto", "1", "100");
  EXPECT_EQ(Tela->Detalhe("PercRateioCentro")->DataSet.FieldByName("DescricaoCentroCusto").AsString(), "LOJA");
  Clica(*Tela, "BtnIncluePercRateioCentro");
  EXPECT_EQ(Mensagens(), std::vector<std::string>{"O desmembramento do Rateio já atingiu 100 %"});
  // Answers the question that the deletion asks.
  Roteiro.Responde("Sim");
  Clica(*Tela, "BtnExcluePercRateioCentro");
  // A default TDecimal is zero: the total has to follow the deletion, not just the lines added.
  EXPECT_EQ(Total(*Tela), TDecimal());
  Clica(*Tela, "BtnIncluePercRateioCentro");
  // With no lines left, the missing part is the full 100 again, so the limit has been lifted too.
  EXPECT_NEAR(Tela->Detalhe("PercRateioCentro")->DataSet.FieldByName("Percentual").AsFloat(), 100, 1e-9);
}

TEST_F(Rateios, CodigoUnicoNoGrupo) {
  // The template with code 7 belongs to group 2, so it must not stand in the way of a 7 in the
  // session's group.
  Sessao.Executa({"insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (2, 2, 'OUTRO GRUPO')",
                  "insert into RATEIOAREASEMPRESA (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (1, 2, 7, 'DELE')"});
  auto Tela = NovoModelo("7");
  LinhaArea(*Tela, "1", "100");
  Clica(*Tela, "BtnGrava");
  SemMensagens();
  // Two rows with code 7, one for each group, show that the save went through.
  EXPECT_EQ(Sessao.Valor("select count(*) from RATEIOAREASEMPRESA where CODIGO = 7"), "2");

  Clica(*Tela, "BtnInclue");
  Digita(*Tela, "DBEDCodigo", "7");
  Digita(*Tela, "DBEDDescricao", "REPETIDO");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Mensagens(), std::vector<std::string>{"Código já existe"});
  // A refused save keeps the insert open, so what was typed can still be corrected.
  EXPECT_EQ(Tela->DataSet().State(), TDataSetState::dsInsert);
}

TEST_F(CadastrosFinanceiros, BancosDeTodasAsEmpresas) {
  Sessao.Executa({"insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (2, 2, 'OUTRO GRUPO')",
                  "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'OUTRA', 2)",
                  "insert into BANCOS (PK, CODIGOBANCO, DESCRICAO, NOMEREDUZIDO, ATIVO)"
                  " values (1, 1, 'BANCO UM', 'UM', 'S')",
                  "alter sequence G_BANCOS restart with 10"});
  {
    auto Tela = Abre("TCadBancos");
    Clica(*Tela, "BtnInclue");
    Digita(*Tela, "DBEDCodigoBanco", "341");
    Digita(*Tela, "DBEDDescricao", "BANCO COMERCIAL");
    Digita(*Tela, "DBEDNomeReduzido", "NOME REDUZIDO COM MAIS DE VINTE");
    // The field keeps the first 20 characters of the longer name typed.
    EXPECT_EQ(Tela->DataSet().FieldByName("NomeReduzido").AsString(), "NOME REDUZIDO COM MA");
    Clica(*Tela, "BtnGrava");
    SemMensagens();
  }
  // The first form is already destroyed by the end of its block, so the second one opens entirely
  // under company 2.
  KvAmbiente().SelecionaEmpresa(2);
  {
    auto Tela = Abre("TCadBancos");
    // Moves to the bank saved under company 1, which shows that company 2 sees it and can go on to
    // edit it.
    Tela->DataSet().Last();
    EXPECT_EQ(Tela->DataSet().FieldByName("CodigoBanco").AsInteger(), 341);
    Clica(*Tela, "BtnAltera");
    Digita(*Tela, "DBEDDescricao", "BANCO DA OUTRA");
    Clica(*Tela, "BtnGrava");
    Clica(*Tela, "BtnInclue");
    Digita(*Tela, "DBEDCodigoBanco", "1");
    Digita(*Tela, "DBEDDescricao", "REPETIDO");
    Digita(*Tela, "DBEDNomeReduzido", "REP");
    Clica(*Tela, "BtnGrava");
    // Code 1 was stored before either company worked, and it is refused here too: for banks a code
    // is unique across companies, not within a group.
    EXPECT_EQ(Mensagens(), std::vector<std::string>{"Código já existe"});
    EXPECT_EQ(Driver::Procura<TControl>(*Tela, "DBEDCodigoBanco"), Tela->ActiveControl());
  }
  // Undoes the switch above, since the selected company is held by KvAmbiente() and not by the
  // form.
  KvAmbiente().SelecionaEmpresa(1);
  // The generator set to 10 gives 11 as the first key. The description is the one typed under
  // company 2, and the refused REPETIDO has left no row.
  EXPECT_EQ(Sessao.Linhas("select PK, CODIGOBANCO, DESCRICAO from BANCOS order by CODIGOBANCO"),
            (TLinhas{{"1", "1", "BANCO UM"}, {"11", "341", "BANCO DA OUTRA"}}));
}

}  // namespace

namespace {

// Tests the account codes, which have groups of 2, 2 and 3 digits. A code of an upper level keeps
// the full nine characters with blanks in the unused groups, so "01.02.   " is the parent of
// "01.02.001".
class ClassFinanceira : public CadastrosFinanceiros {
protected:
  void SetUp() override {
    Sessao.Executa({Conta(1, "01.  .   ", "RECEITAS"), Conta(2, "01.01.   ", "VENDAS"), Conta(3, "01.02.   ", "SERVICOS"),
                    Conta(4, "01.02.001", "CONSERTOS"), Conta(5, "01.02.002", "INSTALACOES"),
                    "alter sequence G_CLASSFINANCEIRA restart with 100"});
  }
  // The code goes into the statement as given, blanks included, because the width is part of the
  // stored value. The accounts made here are active revenue accounts of group 1.
  static std::string Conta(int Pk, const std::string& Codigo, const std::string& Descricao) {
    return "insert into CLASSFINANCEIRA (PK, FK_GRUPOEMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO, RECEITADESPESA, ATIVO)"
           " values (" + std::to_string(Pk) + ", 1, '" + Codigo + "', '" + Descricao + "', 'R', 'S')";
  }
  // A new record, the text typed into its empty code ('>' a move to the
  // right over a blank), and Tab.
  std::unique_ptr<TTelaGenerica> NovoCodigo(const std::string& Digitado) {
    auto Tela = Abre("TCadClassFinanceira");
    Clica(*Tela, "BtnInclue");
    Driver::Clica(Controle(*Tela, "DBEDCodigoClassificacao"));
    // The click may leave the caret anywhere in the mask, so Home brings it to the first position
    // before typing.
    Driver::Pressiona(Teclas::VK_HOME);
    // Typed one character at a time so that '>' can become a key press. The dots are not typed:
    // "0102" fills the first two groups.
    for (const char C : Digitado) {
      if (C == '>') Driver::Pressiona(Teclas::VK_RIGHT);
      else Driver::Digita(std::string(1, C));
    }
    Driver::Pressiona(Teclas::VK_TAB);
    return Tela;
  }
  // Returned with its trailing blanks, so the expected values have to carry them too.
  static std::string Codigo(TTelaGenerica& Tela) {
    return Tela.DataSet().FieldByName("CodigoClassificacao").AsString();
  }
};

TEST_F(ClassFinanceira, FormaEProximoCodigo) {
  // A prefix is completed with the next free code below it: "0102" has 001 and 002, so it becomes
  // 01.02.003, and "01" has 01.01 and 01.02, so it becomes 01.03. A group filled by half ("010")
  // or skipped (">>02") is refused. A full code is kept if it is free and refused if it exists.
  const struct {
    const char* Digitado;  // ">" a move to the right over a blank
    const char* Mensagem;
    const char* Codigo;
  } Casos[] = {
      {"0102", "", "01.02.003"},
      {"01", "", "01.03.   "},
      {"010", "Codigo inválido para a Classificação Financeira.", ""},
      {">>02", "Codigo inválido para a Classificação Financeira.", ""},
      {"0102003", "", "01.02.003"},
      {"0102001", "Código já existe", "01.02.001"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Digitado);
    auto Tela = NovoCodigo(C.Digitado);
    const std::vector<std::string> M = Mensagens();
    // An empty text in the table means that no message at all is expected, not a message without
    // text.
    EXPECT_EQ(M, *C.Mensagem ? std::vector<std::string>{C.Mensagem} : std::vector<std::string>{});
    // The code is left unchecked for the cases that give none, those with an invalid form.
    if (*C.Codigo) {
      EXPECT_EQ(Codigo(*Tela), C.Codigo);
    }
    if (*C.Mensagem) {
      EXPECT_EQ(Driver::Procura<TControl>(*Tela, "DBEDCodigoClassificacao"), Tela->ActiveControl());
    }
    Roteiro.Responde("Sim");
    Clica(*Tela, "BtnCancela");
    // Takes the question of the cancel out of the way, so the next case reads just its own
    // messages.
    Mensagens();
  }
}

TEST_F(ClassFinanceira, NovoCodigoGravadoComOProximoDoNivel) {
  auto Tela = NovoCodigo("0102");
  Digita(*Tela, "DBEDDescricao", "REPAROS");
  Digita(*Tela, "DBCBReceitaDespesa", "R");
  Clica(*Tela, "BtnGrava");
  SemMensagens();
  // TITULOGRUPO and CUSTOINDIRETOPRODUCAO were not typed, so N and S are the values a new account
  // starts with. The generator set to 100 gives the key 101.
  EXPECT_EQ(Sessao.Valor("select CODIGOCLASSIFICACAO || '|' || TITULOGRUPO || '|' || CUSTOINDIRETOPRODUCAO || '|' ||"
                         " RECEITADESPESA from CLASSFINANCEIRA where PK = 101"),
            "01.02.003|N|S|R");
}

TEST_F(ClassFinanceira, DialogoDosNiveis) {
  auto Tela = Abre("TCadClassFinanceira");
  // The list of levels is offered while a record is being inserted, not while browsing.
  EXPECT_FALSE(Controle(*Tela, "BtnListaNiveis").Enabled());
  Clica(*Tela, "BtnInclue");
  EXPECT_TRUE(Controle(*Tela, "BtnListaNiveis").Enabled());
  std::vector<std::string> Nos;
  std::string Selecionado;
  // Runs inside the dialog that Ctrl+Down opens further on, so the callback has to be in place
  // before that key.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& D = dynamic_cast<TNiveisClassFinanceira&>(F);
    Nos = NosDasAreas(*D.TVNiveis);
    // The search ignores case and goes on from the node found.
    Driver::Clica(*D.ECPesquisa);
    Driver::Digita("SERV");
    Driver::Pressiona(Teclas::VK_RETURN);
    Selecionado = D.TVNiveis->Selected()->Text();
    // Confirms with the node that the search selected and closes the dialog, which lets the key
    // press return.
    Driver::Clica(*D.BtnConfirma);
  });
  Driver::Clica(Controle(*Tela, "DBEDCodigoClassificacao"));
  Driver::Pressiona(Teclas::VK_DOWN, ssCtrl);
  // The dialog lists the accounts that can have others below them: 01.02.001 and 01.02.002 are
  // full codes and are left out.
  EXPECT_EQ(Nos, (std::vector<std::string>{"0 01 - RECEITAS", "1 01.01 - VENDAS", "1 01.02 - SERVICOS"}));
  EXPECT_EQ(Selecionado, "01.02 - SERVICOS");
  auto& Edit = dynamic_cast<TKvDbEditChar&>(Controle(*Tela, "DBEDCodigoClassificacao"));
  EXPECT_EQ(Codigo(*Tela), "01.02.   ");
  EXPECT_EQ(Tela->ActiveControl(), &Edit);
  // The chosen level takes the six characters of "01.02.", so the caret waits at the first digit
  // of the last group.
  EXPECT_EQ(Edit.SelStart(), 6);

  // Alt+Down too; a cancel leaves the code empty.
  Janelas.QuandoAbrir([](TCustomForm& F) { Driver::Clica(*dynamic_cast<TNiveisClassFinanceira&>(F).BtnCancela); });
  Driver::Pressiona(Teclas::VK_DOWN, ssAlt);
  // The level confirmed before is gone as well: the cancel empties the code instead of keeping
  // 01.02.
  EXPECT_EQ(Utf8::Apara(Codigo(*Tela)), "");
  SemMensagens();
}

TEST_F(ClassFinanceira, ContaSemNiveis) {
  // This code stops after its first group, without the blanks of the others. One such account
  // beside the well-formed ones is enough for the button to answer with the message.
  Sessao.Executa({Conta(6, "02.", "SEM NIVEIS")});
  auto Tela = Abre("TCadClassFinanceira");
  Clica(*Tela, "BtnInclue");
  // The count of windows shown is taken first, as equal counts afterwards prove that no dialog was
  // opened.
  const size_t Antes = Janelas.Mostrados().size();
  Clica(*Tela, "BtnListaNiveis");
  EXPECT_EQ(Mensagens(), std::vector<std::string>{"Não há níveis no Código da Classificação Financeira"});
  EXPECT_EQ(Janelas.Mostrados().size(), Antes);
}

}  // namespace

namespace {

// The financial lists over the demonstration data: the codes typed in both
// ends, "&Imprime" handing the layout, its title and parameter lines to the
// report generator.
class SelecoesFinanceiras : public CadastrosFinanceiros {
protected:
  void SetUp() override { Sessao.CarregaDemonstracao(); }
  // What one run of a list showed and handed over, copied out because the dialog is closed by the
  // time it is checked. If the handler never runs, Layout stays 0 and matches none of the expected
  // layouts.
  struct TImpressao {
    std::string Caption, Botao, Titulo;
    std::vector<std::string> Parametros;
    bool Exportacao = false;
    int Layout = 0;
  };
  // Opened by its routine with the values; the range and the layout typed, then "&Imprime" or "&Exporta".
  TImpressao Imprime(const std::string& Rotina, const TValoresAbertura& Valores, const std::string& Inicial,
                     const std::string& Final, const std::string& Layout) {
    TImpressao I;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& S = dynamic_cast<TSelecaoImpressaoCadastro&>(F);
      I.Caption = S.Caption();
      I.Botao = S.BtnImprime->Caption();
      I.Exportacao = S.Exportacao;
      S.Imprime = [&I](TComponent*, int PkLayout, const std::string& Titulo, const std::vector<std::string>& P) {
        I.Layout = PkLayout;
        I.Titulo = Titulo;
        I.Parametros = P;
      };
      Digita(S, "DBLCInicial", Inicial);
      Digita(S, "DBLCFinal", Final);
      Digita(S, "DBLCConfiguracao", Layout);
      Driver::Clica(*S.BtnImprime);
      // Printing leaves the dialog open, so it has to be cancelled for AbreRotina to return.
      Driver::Clica(*S.BtnCancela);
    });
    AbreRotina(Rotina, nullptr, Valores);
    return I;
  }
};

TEST_F(SelecoesFinanceiras, TituloEParametrosDeCadaLista) {
  const std::string Empresa = "FK_Empresas=1", Grupo = "FK_GrupoEmpresas=1";
  // The titles pad a numeric code to six digits while the parameters carry it plain: 341 becomes
  // "000341" and "CodigoFinal=341". Account codes are text and go quoted in the parameters.
  const struct {
    const char* Rotina;
    int Exporta;  // -1: the routine takes no value
    const char *Inicial, *Final, *Layout, *Caption, *Botao, *Titulo;
    std::vector<std::string> Codigos;  // the last two parameter lines
  } Casos[] = {
      {"AbreSelRelatorioNivelAreas", -1, "1", "1", "21", "Seleção para Impressão das Tabelas Nivel Áreas", "&Imprime",
       "Relação de Nivel Areas Empresa - Codigos de:000001 ate:000001", {"CodigoInicial=1", "CodigoFinal=1"}},
      {"AbreSelRelatorioAreas", -1, "1", "1", "19", "Seleção para Impressão das Áreas", "&Imprime",
       "Relação de Areas Empresa - Codigos de:000001 ate:000001", {"CodigoInicial=1", "CodigoFinal=1"}},
      {"AbreSelRelatorioRateioAreasEmpresa", -1, "1", "1", "20", "Seleção para Impressão Rateio Áreas Empresas",
       "&Imprime", "Relação de Rateio Areas Empresa - Codigos de:000001 ate:000001",
       {"CodigoInicial=1", "CodigoFinal=1"}},
      {"AbreSelRelatorioRateioCentroCusto", -1, "1", "1", "18",
       "Seleção para Impressão das Tabelas Rateio Centro Custo", "&Imprime",
       "Relação de Rateio Centro de Custo - Codigos de:000001 ate:000001", {"CodigoInicial=1", "CodigoFinal=1"}},
      {"AbreSelRelatorioCentroCusto", 0, "1", "1", "17", "Seleção para Impressão das Tabelas Centro Custo",
       "&Imprime", "Relação de Centro de Custo - Codigos de:000001 ate:000001", {"CodigoInicial=1", "CodigoFinal=1"}},
      {"AbreSelRelatorioCentroCusto", 1, "1", "1", "17", "Seleção de Centro de Custos para Exportação", "&Exporta",
       "Relação de Centro de Custo - Codigos de:000001 ate:000001", {"CodigoInicial=1", "CodigoFinal=1"}},
      {"AbreSelRelatorioClassFinanceira", 1, "01.01.001", "01.01.001", "26",
       "Seleção de Classificações Financeiras para Exportação", "&Exporta",
       "Relação Natureza Fiscal- Codigos de:01.01.001 ate:01.01.001",
       {"CodigoInicial='01.01.001'", "CodigoFinal='01.01.001'"}},
      {"AbreSelRelatorioHistorico", -1, "1", "1", "15", "Seleção para Impressão Tabela Históricos", "&Imprime",
       "Relação de Históricos - 000001 a 000001", {"CodigoInicial=1", "CodigoFinal=1"}},
      {"AbreSelRelatorioBancos", -1, "1", "341", "25", "Seleção para Impressão Bancos", "&Imprime",
       "Relação de Bancos - Codigos de:000001 ate:000341", {"CodigoInicial=1", "CodigoFinal=341"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Rotina) + " " + std::to_string(C.Exporta));
    // A routine marked -1 gets an empty list of values, which is not the same as passing it a 0.
    const TImpressao I = Imprime(C.Rotina, C.Exporta < 0 ? TValoresAbertura{} : TValoresAbertura{C.Exporta},
                                 C.Inicial, C.Final, C.Layout);
    SemMensagens();
    EXPECT_EQ(I.Caption, C.Caption);
    EXPECT_EQ(I.Botao, C.Botao);
    // Just the value 1 asks for an export; both 0 and the routines without a value print.
    EXPECT_EQ(I.Exportacao, C.Exporta == 1);
    EXPECT_EQ(I.Layout, std::stoi(C.Layout));
    EXPECT_EQ(I.Titulo, C.Titulo);
    // The order counts too: company and group come first, then the two ends of the range.
    EXPECT_EQ(I.Parametros, (std::vector<std::string>{Empresa, Grupo, C.Codigos[0], C.Codigos[1]}));
  }
}

// Esc cancels every list but the banks'.
TEST_F(SelecoesFinanceiras, EscSaiMenosDosBancos) {
  for (const auto& [Rotina, Fecha] : {std::pair{"AbreSelRelatorioAreas", true}, std::pair{"AbreSelRelatorioBancos", false}}) {
    SCOPED_TRACE(Rotina);
    bool Aberta = false;
    // Fecha is copied by name because before C++20 a lambda can't capture a structured binding
    // directly.
    Janelas.QuandoAbrir([&, Fecha = Fecha](TCustomForm& F) {
      Driver::Pressiona(Teclas::VK_ESCAPE);
      // A modal result still at mrNone after Esc means that the dialog ignored the key.
      Aberta = F.ModalResult() == mrNone;
      EXPECT_EQ(Aberta, !Fecha);
      // Closes the list in either case; the banks' one would otherwise stay open and the routine
      // would not return.
      F.Close();
    });
    AbreRotina(Rotina, nullptr, {});
  }
}

// The print buttons of the cost centres and the histories open their lists.
TEST_F(SelecoesFinanceiras, BotaoImprimeDosCentrosDeCustoEHistoricos) {
  for (const auto& [Classe, Selecao] : {std::pair{"TCadCentroCusto", "TSelRelatorioCentroCusto"},
                                        std::pair{"TCadHistorico", "TSelRelatorioHistorico"}}) {
    SCOPED_TRACE(Classe);
    auto Tela = Abre(Classe);
    std::string Aberta, Botao;
    // The class name and the caption are copied while the list is open, because the click on the
    // print button returns after it has closed.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Aberta = F.Classe().Nome();
      Botao = Driver::Procura<TButton>(F, "BtnImprime")->Caption();
      F.Close();
    });
    Clica(*Tela, "BtnImprime");
    EXPECT_EQ(Aberta, Selecao);
    // This caption shows that the button opened the list for printing, as the export variant reads
    // "&Exporta".
    EXPECT_EQ(Botao, "&Imprime");
    SemMensagens();
  }
}

}  // namespace
