// The user-defined field definitions and types over a real database.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "client/RotinasAbertura.h"
#include "forms/cadastros/SelCamposMD.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using TB = TKvCustomToolBarDetalhe;

// A type's values: a code typed twice within the type is refused; another
// type may use it; each type's values are saved under it.
TEST(CamposDinamicos, ValoresDoTipoSemCodigoRepetido) {
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  // Type code 5 is taken and already has a value with code 1, so the test can show both that a
  // type's code is unique and that a value's code may repeat in another type.
  Sessao.Executa({"insert into TIPOCAMPODINAMICO (PK, CODIGO, DESCRICAO) values (900, 5, 'EXISTENTE')",
                  "insert into VALORESTIPOCAMPODINAMICO (PK, FK_TIPOCAMPODINAMICO, CODIGO, DESCRICAO)"
                  " values (901, 900, 1, 'UM')"});
  TTelaGenerica Tela(nullptr, TelaDaClasse("TCadTipoCamposDinamico"));
  ASSERT_TRUE(Tela.Abre(0));
  Tela.Show();
  // Both rounds work on one insertion: the refused save with code 5 leaves the record open, and
  // the second round only types 6 over it.
  const struct {
    const char* Codigo;
    const char* Mensagem;  // empty: accepted
  } Tipos[] = {{"5", "Código já existe"}, {"6", ""}};
  Tela.Barra().BotaoInclue()->Click();
  for (const auto& T : Tipos) {
    SCOPED_TRACE(T.Codigo);
    Tela.DataSet().FieldByName("CODIGO").SetAsString(T.Codigo);
    Tela.DataSet().FieldByName("DESCRICAO").SetAsString("CORES");
    // True only in the first round. In the second the values are still there, which also shows
    // that the refused save did not discard them.
    if (Tela.Detalhe("Valores")->DataSet.IsEmpty()) {
      TTelaGenerica::TDetalhe& V = *Tela.Detalhe("Valores");
      const struct {
        const char* Codigo;
        const char* Mensagem;
      } Valores[] = {{"1", ""}, {"2", ""}, {"1", "Código repetido !!!"}};
      // Clicked once for three values, since each accepted save leaves the toolbar inserting the
      // next one.
      V.Barra->Botao(TB::bInclue)->Click();
      for (const auto& Valor : Valores) {
        SCOPED_TRACE(std::string("valor ") + Valor.Codigo);
        const size_t Antes = Roteiro.Textos().size();
        V.DataSet.FieldByName("CODIGO").SetAsString(Valor.Codigo);
        V.DataSet.FieldByName("DESCRICAO").SetAsString(std::string("VALOR ") + Valor.Codigo);
        V.Barra->Botao(TB::bGrava)->Click();
        // Copied once so that both iterators below come from the same vector. Starting at Antes
        // leaves only the messages of this save.
        const std::vector<std::string> Textos = Roteiro.Textos();
        EXPECT_EQ(std::vector<std::string>(Textos.begin() + static_cast<long>(Antes), Textos.end()),
                  *Valor.Mensagem ? std::vector<std::string>{Valor.Mensagem} : std::vector<std::string>{});
      }
      // Drops the third value, the repeated code 1, which was refused and is still being edited.
      V.Barra->Botao(TB::bCancela)->Click();
    }
    const size_t Antes = Roteiro.Textos().size();
    Tela.Barra().BotaoGrava()->Click();
    const std::vector<std::string> Textos = Roteiro.Textos();
    EXPECT_EQ(std::vector<std::string>(Textos.begin() + static_cast<long>(Antes), Textos.end()),
              *T.Mensagem ? std::vector<std::string>{T.Mensagem} : std::vector<std::string>{});
  }
  // Queued beforehand for the question that cancelling an insertion asks; the cancel runs only if
  // the save left the toolbar inserting.
  Roteiro.Responde("Sim");
  if (Tela.Barra().Modo() == 1) Tela.Barra().BotaoCancela()->Click();
  // The inner select fixes the order of the list. Code 1 appears under both types, the existing
  // value of type 5 is untouched, and the refused second "1" of type 6 is absent.
  EXPECT_EQ(Sessao.Valor("select list(X, ' ') from (select T.CODIGO || ':' || V.CODIGO || ':' || V.DESCRICAO as X"
                         " from VALORESTIPOCAMPODINAMICO V join TIPOCAMPODINAMICO T on T.PK = V.FK_TIPOCAMPODINAMICO"
                         " order by T.CODIGO, V.CODIGO)"),
            "5:1:UM 6:1:VALOR 1 6:2:VALOR 2");
}

// Values are set straight on the dataset's fields, which does not run the events of the controls;
// the tests therefore call the enter and exit handlers themselves, in the order a user would cause
// them.
class CampoMD : public ::testing::Test {
protected:
  CampoMD() {
    // Purpose 1 may already exist, hence the update or insert. OUTRO belongs to purpose 5 and
    // MARGEM to purpose 1, a difference the formula test relies on. The sequence is moved past the
    // fixed keys so that new records cannot collide with them.
    Sessao.Executa({"update or insert into FINALIDADECAMPOSMD (PK, CODIGO, DESCRICAO) values (1, 1, 'Orçamento')"
                    " matching (PK)",
                    "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, CODIGO, DESCRICAO, CAMPO, NOMECAMPO, FK_TIPOCAMPO,"
                    " PICTURE) values (801, 5, 1, 'Outro', 'MODELAGEMDINAMICA', 'OUTRO', 2, '999')",
                    "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, CODIGO, DESCRICAO, CAMPO, NOMECAMPO, FK_TIPOCAMPO,"
                    " PICTURE) values (802, 1, 2, 'Margem', 'MODELAGEMDINAMICA', 'MARGEM', 2, '999')",
                    "alter sequence G_CAMPOSMD restart with 900"});
    Tela = std::make_unique<TTelaGenerica>(nullptr, TelaDaClasse("TCadCampoMD"));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
  }
  TField& Campo(const char* Nome) { return Tela->DataSet().FieldByName(Nome); }
  // Runs the handler without moving the focus; a control with no enter handler is accepted and
  // nothing happens.
  void Entra(const char* Controle) {
    auto* C = TDriverSemJanela::Procura<TWinControl>(*Tela, Controle);
    ASSERT_NE(C, nullptr) << Controle;
    if (C->OnEnter) C->OnEnter(C);
  }
  void Sai(const char* Controle) {
    auto* C = TDriverSemJanela::Procura<TWinControl>(*Tela, Controle);
    ASSERT_NE(C, nullptr) << Controle;
    if (C->OnExit) C->OnExit(C);
  }
  // The messages of the save.
  std::vector<std::string> Grava() {
    // Only the messages that appear after this point are returned, so an empty result means the
    // save was accepted without complaint.
    const size_t Antes = Roteiro.Textos().size();
    Tela->Barra().BotaoGrava()->Click();
    const std::vector<std::string> Textos = Roteiro.Textos();
    return {Textos.begin() + static_cast<long>(Antes), Textos.end()};
  }
  // A new definition of purpose 1 described as given, placed on the document.
  void Novo(const char* Codigo, const char* Descricao) {
    // Skipped when the toolbar is already inserting, so a click does not start a second insertion.
    if (Tela->Barra().Modo() != 1) Tela->Barra().BotaoInclue()->Click();
    Campo("CODIGO").SetAsString(Codigo);
    // The purpose is set before the description, each between its enter and exit handlers, because
    // the exit is where dependent fields such as name and label are filled in.
    Entra("DBLCFK_FinalidadeCamposMD");
    Campo("FK_FINALIDADECAMPOSMD").SetAsInteger(1);
    Sai("DBLCFK_FinalidadeCamposMD");
    Entra("DBEDDescricao");
    Campo("DESCRICAO").SetAsString(Descricao);
    Sai("DBEDDescricao");
    // Given a plain value because most tests save the definition without being about its position;
    // the VALORTOTAL test clears them again.
    for (const char* Posicao : {"TOPO", "ESQUERDA", "TAMANHO"}) Campo(Posicao).SetAsInteger(10);
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  // Declared last and so destroyed first, while the session, driver and script it uses still
  // exist. It is a pointer so that a test can close the screen early.
  std::unique_ptr<TTelaGenerica> Tela;
};

// A definition feeding the purpose's VALORTOTAL is numeric, takes that
// name and needs no position; a numeric field needs a mask.
TEST_F(CampoMD, ValorDaFinalidadeEMascaraDoNumerico) {
  Novo("10", "Total");
  // The defaults of a new definition joined into one text: S, S and N for the three flags, then
  // the place MODELAGEMDINAMICA and type 1.
  EXPECT_EQ(Campo("CRIA").AsString() + Campo("EDITA").AsString() + Campo("OBRIGATORIO").AsString() +
                Campo("CAMPO").AsString() + Campo("FK_TIPOCAMPO").AsString(),
            "SSNMODELAGEMDINAMICA1");
  // Emptied on purpose: the save further down must go through without them.
  for (const char* Posicao : {"TOPO", "ESQUERDA", "TAMANHO", "LABEL"}) Campo(Posicao).Clear();
  Campo("CAMPO").SetAsString("VALORTOTAL");
  // Leaving this control is what applies the rule: the name becomes VALORTOTAL, the type changes
  // from 1 to 2 and the name is locked.
  Sai("DBCBCampo");
  EXPECT_EQ(Campo("NOMECAMPO").AsString(), "VALORTOTAL");
  EXPECT_EQ(Campo("FK_TIPOCAMPO").AsInteger(), 2);
  EXPECT_FALSE(Tela->ControleDoCampo("NOMECAMPO")->Enabled());
  EXPECT_EQ(Grava(), std::vector<std::string>{"Deve ser informada Picture para campos Data ou Numérico."});
  // The refused save left the record open, so supplying the mask is enough for the next one to
  // pass.
  Campo("PICTURE").SetAsString("999.999,99");
  EXPECT_EQ(Grava(), std::vector<std::string>{});
  // The coalesce turns the empty position into 0, showing that the definition was stored without
  // one.
  EXPECT_EQ(Sessao.Valor("select NOMECAMPO || ':' || FK_TIPOCAMPO || ':' || coalesce(TOPO, 0) from CAMPOSMD"
                         " where CODIGO = 10"),
            "VALORTOTAL:2:0");
}

// The name follows the description while it was derived from it; a name
// typed by hand stays; names that are no identifiers are refused.
TEST_F(CampoMD, NomeSegueADescricao) {
  Novo("11", "Preço Médio");
  // The name is the description in capitals with accents and spaces removed, while the label keeps
  // the text as typed.
  EXPECT_EQ(Campo("NOMECAMPO").AsString(), "PRECOMEDIO");
  EXPECT_EQ(Campo("LABEL").AsString(), "Preço Médio");
  Entra("DBEDDescricao");
  Campo("DESCRICAO").SetAsString("Custo Final");
  Sai("DBEDDescricao");
  EXPECT_EQ(Campo("NOMECAMPO").AsString(), "CUSTOFINAL");
  EXPECT_EQ(Campo("LABEL").AsString(), "Custo Final");
  Campo("NOMECAMPO").SetAsString("MEU_CAMPO");
  // The current name is no longer the one "Custo Final" produces, so leaving the description must
  // not overwrite it.
  Entra("DBEDDescricao");
  Campo("DESCRICAO").SetAsString("Outra coisa");
  Sai("DBEDDescricao");
  EXPECT_EQ(Campo("NOMECAMPO").AsString(), "MEU_CAMPO");
  // Digits and underscores are accepted inside a name; a leading digit, a space or an accented
  // letter is refused.
  const struct {
    const char* Nome;
    bool Valido;
  } Nomes[] = {{"VALOR_1", true}, {"1VALOR", false}, {"VALOR TOTAL", false}, {"AÇÃO", false}};
  for (const auto& N : Nomes) {
    SCOPED_TRACE(N.Nome);
    const size_t Antes = Roteiro.Textos().size();
    Campo("NOMECAMPO").SetAsString(N.Nome);
    Sai("DBEDNomeCampo");
    // The refusal comes on leaving the edit, before any save, with exactly one message per bad
    // name.
    EXPECT_EQ(Roteiro.Textos().size(), Antes + (N.Valido ? 0 : 1));
  }
}

// A formula names only the purpose's values and its own fields.
TEST_F(CampoMD, FormulaSoComCamposDaFinalidade) {
  // OUTRO exists but belongs to purpose 5, and NAOEXISTE does not exist at all. The lower-case
  // valortotal is accepted, so names are matched without regard to case.
  const struct {
    const char* Formula;
    bool Valida;
  } Casos[] = {{"OUTRO + 1", false}, {"MARGEM * 2 + NAOEXISTE", false}, {"valortotal * MARGEM", true}};
  // One insertion serves all cases: the refused saves leave it open, and only the last formula is
  // stored, exactly as typed.
  Novo("12", "Calculado");
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Formula);
    Campo("FORMULA").SetAsString(C.Formula);
    EXPECT_EQ(Grava(), C.Valida ? std::vector<std::string>{} : std::vector<std::string>{"Expressão Inválida."});
  }
  EXPECT_EQ(Sessao.Valor("select FORMULA from CAMPOSMD where CODIGO = 12"), "valortotal * MARGEM");
}

// "Duplica Campo Pai" only for a parent of purpose 2; the copy comes with
// copies of its dependents under new keys, and the form shows it.
TEST_F(CampoMD, DuplicaSoOPaiDaComposicao) {
  // Record 811 points to 810 through FK_CAMPOSMD, which makes it the dependent that has to be
  // copied along.
  Sessao.Executa({"insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, CODIGO, DESCRICAO, CAMPO, NOMECAMPO, FK_TIPOCAMPO)"
                  " values (810, 2, 20, 'Pai', 'MODELAGEMDINAMICA', 'PAI', 1)",
                  "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, FK_CAMPOSMD, CODIGO, DESCRICAO, CAMPO, NOMECAMPO,"
                  " FK_TIPOCAMPO) values (811, 2, 810, 21, 'Filho', 'MODELAGEMDINAMICA', 'FILHO', 1)"});
  // 801 has another purpose, and 811 has the right purpose but is itself a dependent. 810 comes
  // last because the click after the loop acts on the record left open.
  const struct {
    int Chave;
    bool Oferecido;
  } Casos[] = {{801, false}, {811, false}, {810, true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Chave);
    Tela->Barra().AbreDataSet(4, C.Chave, false);
    EXPECT_EQ(TDriverSemJanela::Procura<TBitBtn>(*Tela, "BtnDuplicaCampoPai")->Enabled(), C.Oferecido);
  }
  Roteiro.Responde("Sim");
  TDriverSemJanela::Procura<TBitBtn>(*Tela, "BtnDuplicaCampoPai")->Click();
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Duplica Campos ?"});
  EXPECT_EQ(Tela->DataSet().FieldByName("PK").AsInteger(), 901);
  // The copied dependent 902 points to the copy 901 and not to the original 810. The filter on
  // keys above 900 leaves the originals out.
  EXPECT_EQ(Sessao.Valor("select list(PK || ':' || coalesce(FK_CAMPOSMD, 0) || ':' || NOMECAMPO, ' ') from"
                         " (select * from CAMPOSMD where PK > 900 order by PK)"),
            "901:0:PAI 902:901:FILHO");
}

// The list by purpose: the purpose required, the definitions of the purpose
// with their type letters and formula; "Cadastro" opens the registration on
// the row with the list's purpose, and the list comes back read anew, on the
// same definition or, when it is gone, on the first; Esc leaves the list,
// then the form.
TEST_F(CampoMD, ListaPorFinalidade) {
  // The list opens a registration of its own, so the one created by the fixture is closed first.
  Tela.reset();
  // With MARGEM these make three definitions of purpose 1, of types 2, 3 and 1, which is what
  // yields one each of the letters N, D and C.
  Sessao.Executa({"insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, CODIGO, DESCRICAO, CAMPO, NOMECAMPO, FK_TIPOCAMPO,"
                  " PICTURE, TABORDER, FORMULA, LABEL, TOPO, ESQUERDA, TAMANHO) values (803, 1, 3, 'Entrega',"
                  " 'MODELAGEMDINAMICA', 'ENTREGA', 3, '99/99/9999', 2, 'MARGEM', 'Entrega', 10, 10, 80)",
                  "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, CODIGO, DESCRICAO, CAMPO, NOMECAMPO, FK_TIPOCAMPO,"
                  " TABORDER) values (804, 1, 4, 'Obs', 'MODELAGEMDINAMICA', 'OBS', 1, 3)"});
  struct TVisto {
    int Pk = -1, Finalidade = -1;
  };
  std::vector<TVisto> Vistos;
  std::vector<std::string> Descricoes, Tipos;
  int PkNaVolta = 0;
  bool ListaHabilitada = true;
  // Registered before the routine is opened, since the handler drives the form while it is open.
  // What it sees goes into the outer variables and is checked once the form has closed.
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& F = dynamic_cast<TSelCamposMD&>(Form);
    F.BtnPesquisa->Click();
    // The first search has no purpose: either an enabled panel or an open dataset would count as a
    // list, and both must be off.
    ListaHabilitada = F.PnLista->Enabled() || F.cdsListaCamposMD.Active();
    F.DBLCFinalidade->AtribuiText("1");
    F.BtnPesquisa->Click();
    EXPECT_FALSE(F.PnFinalidade->Enabled());
    EXPECT_TRUE(F.PnLista->Enabled());
    TKvClientDataSet& L = F.cdsListaCamposMD;
    for (L.First(); !L.Eof(); L.Next()) {
      Descricoes.push_back(L.FieldByName("DESCRICAO").AsString());
      Tipos.push_back(L.FieldByName("CalcTipo").AsString());
    }
    ASSERT_TRUE(L.Locate("PK", {TValor::Inteiro32(803)}, 0));
    EXPECT_EQ(F.DBMMFormula->Text(), "MARGEM");
    EXPECT_TRUE(F.DBMMFormula->ReadOnly());
    // The description changed and saved, then a new one offered with the purpose.
    Janelas.QuandoAbrir([&](TCustomForm& Cadastro) {
      auto& T = dynamic_cast<TTelaGenerica&>(Cadastro);
      // The key is noted on arrival; the purpose stays -1 until a new record has been offered.
      Vistos.push_back({T.DataSet().FieldByName("PK").AsInteger(), -1});
      T.Barra().BotaoAltera()->Click();
      T.DataSet().FieldByName("DESCRICAO").SetAsString("Entrega Prevista");
      T.Barra().BotaoGrava()->Click();
      T.Barra().BotaoInclue()->Click();
      Vistos.back().Finalidade = T.DataSet().FieldByName("FK_FINALIDADECAMPOSMD").AsInteger();
      // Answers the question asked when the new definition is cancelled; without it the insertion
      // could not be left.
      Roteiro.Responde("Sim");
      T.Barra().BotaoCancela()->Click();
      T.Close();
    });
    F.BtnCadastro->Click();
    PkNaVolta = L.FieldByName("PK").AsInteger();
    // Added after the three from the list, as the proof that the row was read again with its new
    // description.
    Descricoes.push_back(L.FieldByName("DESCRICAO").AsString());
    // The definition removed meanwhile: back on the first row.
    Janelas.QuandoAbrir([&](TCustomForm& Cadastro) {
      auto& T = dynamic_cast<TTelaGenerica&>(Cadastro);
      Vistos.push_back({T.DataSet().FieldByName("PK").AsInteger(), -1});
      // Deleted behind the open registration, so on return the list has no row 803 to go back to
      // and stands on the first of the two left.
      Sessao.Executa({"delete from CAMPOSMD where PK = 803"});
      T.Close();
    });
    F.BtnCadastro->Click();
    EXPECT_EQ(L.RecordCount(), 2);
    EXPECT_EQ(L.RecNo(), 1);
    // The first Esc closes the list and frees the purpose, leaving the form open; only the second
    // one gives the form a result.
    TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);
    EXPECT_FALSE(L.Active());
    EXPECT_TRUE(F.PnFinalidade->Enabled());
    EXPECT_FALSE(F.PnLista->Enabled());
    EXPECT_EQ(F.ModalResult(), mrNone);
    TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);
    EXPECT_NE(F.ModalResult(), mrNone);
  });
  AbreRotinaPorNome("AbreSelCamposMD", nullptr, {});
  EXPECT_FALSE(ListaHabilitada) << "no purpose, no list";
  EXPECT_EQ(Roteiro.Textos().front(), "Campo de preenchimento Obrigatório.");
  // The last entry is the description read after the change, so it is kept out of the sort and
  // stays at the end; the first three are compared without depending on the list's order.
  std::sort(Descricoes.begin(), Descricoes.end() - 1);
  std::sort(Tipos.begin(), Tipos.end());
  EXPECT_EQ(Descricoes, (std::vector<std::string>{"Entrega", "Margem", "Obs", "Entrega Prevista"}));
  EXPECT_EQ(Tipos, (std::vector<std::string>{"C", "D", "N"}));
  ASSERT_EQ(Vistos.size(), 2u);
  EXPECT_EQ(Vistos[0].Pk, 803);
  EXPECT_EQ(Vistos[0].Finalidade, 1);
  // The second opening also starts on 803, because the list had come back to that row after the
  // first.
  EXPECT_EQ(Vistos[1].Pk, 803);
  EXPECT_EQ(PkNaVolta, 803);
}

}  // namespace
