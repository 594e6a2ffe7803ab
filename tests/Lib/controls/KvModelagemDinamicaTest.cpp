/*
 * Checks how field definitions held as CAMPOSMD rows become edits on a panel, feed each other
 * through formulas, and are loaded from and saved to value rows. One client session, seeded once
 * for the suite, supplies the definitions, and a form test picks its own set by the purpose number
 * it gives TFormCampos. Those tests call CriaCampos first, because the edits, the lookups by name
 * and the recalculation work on what it sets up; DestroiCampos takes it down again. The last test
 * uses no form and opens the server's providers directly.
 */
#include "Lib/controls/KvModelagemDinamica.h"

#include <gtest/gtest.h>

#include <memory>

#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/LibFuncoes.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Cores.h"
#include "platform/ui/Forms.h"
#include "tests/Lib/controls/Teclado.h"
#include "tests/Lib/core/SessaoCliente.h"

namespace {

// Builds the insert for one definition. Position follows from the tab order: TabOrder 7 gives TOPO
// 70, with ESQUERDA 20 and TAMANHO 90 fixed, so the expected coordinates in the tests can be
// worked out from this call. A null Formula becomes SQL null, not an empty string. CODIGO repeats
// the key.
std::string Definicao(int Pk, int Finalidade, const char* Nome, int Tipo, const char* Formula, int TabOrder,
                      const char* Cria = "S", const char* Edita = "S", const char* Campo = "MODELAGEMDINAMICA") {
  return "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, CODIGO, NOMECAMPO, DESCRICAO, FK_TIPOCAMPO, FORMULA,"
         " TABORDER, CRIA, EDITA, CAMPO, LABEL, TOPO, ESQUERDA, TAMANHO, TAMANHOCARACTER, OBRIGATORIO) values (" +
         std::to_string(Pk) + ", " + std::to_string(Finalidade) + ", " + std::to_string(Pk) + ", '" + Nome +
         "', 'Campo " + Nome + "', " + std::to_string(Tipo) + ", " + (Formula ? "'" + std::string(Formula) + "'" : "null") +
         ", " + std::to_string(TabOrder) + ", '" + Cria + "', '" + Edita + "', '" + Campo + "', 'Rótulo " + Nome +
         "', " + std::to_string(10 * TabOrder) + ", 20, 90, 20, 'N')";
}

// A form with a panel for the user fields of a purpose.
struct TFormCampos {
  // The form is passed as owner of the controls, so the raw pointers are valid only while Form
  // lives. The handler captures this to count finished calculations, so an instance must stay
  // where it was built.
  explicit TFormCampos(int Finalidade) : Form(nullptr) {
    Form.SetName("CadFerramentas");
    Painel = new TPanel(&Form);
    Painel->SetName("TSCaracteristicas");
    Painel->SetParent(&Form);
    Painel->SetBounds(0, 0, 400, 300);
    // Lies outside the panel, below its 300 pixels, to give the focus somewhere to go when a test
    // has to leave a user field.
    Saida = new TKvEditChar(&Form);
    Saida->SetName("EdSaida");
    Saida->SetParent(&Form);
    Saida->SetBounds(0, 320, 100, 21);
    Modelagem = new TKvModelagemDinamica(&Form);
    Modelagem->SetFinalidade(Finalidade);
    Modelagem->SetParentCampos(Painel);
    Modelagem->OnAfterCalculaFormulas = [this](TComponent*) { ++Calculos; };
  }
  // Fields are found through the panel under the name "Edit" plus NOMECAMPO. The result is null
  // both when there is no such component and when it is of another class, so tests that expect no
  // field at all ask for the broad TControl.
  template <class C>
  C* Edit(const std::string& Nome) {
    return dynamic_cast<C*>(Painel->FindComponent("Edit" + Nome));
  }
  TForm Form;
  TPanel* Painel;
  TKvEditChar* Saida;
  TKvModelagemDinamica* Modelagem;
  int Calculos = 0;
};

// The session and its rows are shared by the whole suite, while Roteiro is new for each test, so
// messages recorded in one test can't show up in the next. Nothing puts the rows back between
// tests: a test that writes must keep to rows the others don't rely on.
class ModelagemDinamica : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    Sessao = std::make_unique<TSessaoCliente>();
    // Purpose 3 holds the general set, 4 two formulas that need each other, 5 a text field with a
    // numeric formula, and 6 a parent with two dependents. The order matters where a statement
    // builds on an earlier row: the update of 110 needs its insert, 601 and 602 refer to 600, and
    // the value rows refer to tool 1 and to their definitions.
    Sessao->Executa({
        Definicao(101, 3, "B", 2, nullptr, 1),
        Definicao(102, 3, "A", 2, "B * 2", 2, "S", "N"),
        Definicao(103, 3, "DT", 3, nullptr, 3),
        Definicao(104, 3, "DIA", 2, "DAY(DT)", 4),
        Definicao(105, 3, "MES", 2, "MONTH(DT)", 5),
        Definicao(106, 3, "DS", 1, "DTOS(DT)", 6),
        Definicao(107, 3, "NOME", 1, nullptr, 7),
        Definicao(108, 3, "OUTRO", 1, nullptr, 8, "S", "S", "OUTROCAMPO"),
        Definicao(109, 3, "SEMEDIT", 2, "B + 100", 9, "N"),
        Definicao(110, 3, "CODINT", 1, nullptr, 10, "N", "N", "CodigoInterno"),
        "update CAMPOSMD set PICTURE = 'XXXXX' where PK = 110",
        Definicao(201, 4, "A", 2, "B + 1", 1),
        Definicao(202, 4, "B", 2, "A + 1", 2),
        Definicao(501, 5, "N", 2, nullptr, 1),
        Definicao(502, 5, "TXT", 1, "N * 2", 2),
        "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, CODIGO, NOMECAMPO, FK_TIPOCAMPO, CRIA) values (600, 6, 1, 'PAI', 2, 'S')",
        "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, FK_CAMPOSMD, CODIGO, NOMECAMPO, FK_TIPOCAMPO, FORMULA, CRIA)"
        " values (601, 6, 600, 2, 'FILHO1', 2, 'PAI * 3', 'S')",
        "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, FK_CAMPOSMD, CODIGO, NOMECAMPO, FK_TIPOCAMPO, CRIA)"
        " values (602, 6, 600, 3, 'FILHO2', 1, 'N')",
        "insert into FERRAMENTAS (PK, CODIGO, DESCRICAO, FK_EMPRESAS) values (1, 1, 'Torno', 1)",
        "insert into MD_FERRAMENTAS (FK_FERRAMENTAS, FK_CAMPOSMD, NUMERICO) values (1, 101, 3.25)",
        "insert into MD_FERRAMENTAS (FK_FERRAMENTAS, FK_CAMPOSMD, DATA) values (1, 103, '2023-02-01')",
        "insert into MD_FERRAMENTAS (FK_FERRAMENTAS, FK_CAMPOSMD, CARACTER) values (1, 107, 'JOÃO')",
        "insert into MD_FERRAMENTAS (FK_FERRAMENTAS, FK_CAMPOSMD, CARACTER) values (1, 108, 'guardado')",
    });
  }
  static void TearDownTestSuite() { Sessao.reset(); }

  static std::unique_ptr<TSessaoCliente> Sessao;
  TRoteiroInteracao Roteiro;
};
std::unique_ptr<TSessaoCliente> ModelagemDinamica::Sessao;

// Compares the created edits with their definitions: class by FK_TIPOCAMPO (1 text, 2 number, 3
// date), Tag from the key, and place and width from the row. A has EDITA 'N', so it is read-only,
// is skipped by Tab and gets no focus color.
TEST_F(ModelagemDinamica, CriaUmEditPorDefinicao) {
  TFormCampos F(3);
  F.Modelagem->CriaCampos(0);
  const struct {
    const char* Nome;
    const char* Classe;
    int Tag, Topo;
    const char* Picture;
    bool SoLeitura;
  } Casos[] = {
      {"B", "TKvEditNum", 101, 10, "999.999,99", false},
      {"A", "TKvEditNum", 102, 20, "999.999,99", true},
      {"DT", "TKvEditDate", 103, 30, "99/99/99", false},
      {"NOME", "TKvEditChar", 107, 70, "XXXXXXXXXXXXXXXXXXXX", false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    auto* Edit = F.Edit<TCustomEdit>(C.Nome);
    ASSERT_NE(Edit, nullptr);
    EXPECT_STREQ(Edit->Classe().Nome(), C.Classe);
    EXPECT_EQ(Edit->Tag(), C.Tag);
    // TOPO is where the label goes, and the edit sits 13 pixels below it: B has TOPO 10, so its
    // label is at 10 and its edit at 23.
    EXPECT_EQ(Edit->Top(), C.Topo + 13);
    EXPECT_EQ(Edit->Left(), 20);
    EXPECT_EQ(Edit->Width(), 90);
    EXPECT_TRUE(Edit->Font()->Bold());
    std::string Picture;
    // The loop holds the edits by their common base, TCustomEdit, so Picture and Kovra are reached
    // by property name instead of through each concrete class.
    LePropriedadeTexto(Edit, "Picture", Picture);
    EXPECT_EQ(Picture, C.Picture);
    EXPECT_EQ(Edit->ReadOnly(), C.SoLeitura);
    EXPECT_EQ(Edit->TabStop(), !C.SoLeitura);
    const TCaminhoPropriedade P = ProcuraCaminhoPropriedade(*Edit, "Kovra");
    auto* Kovra = dynamic_cast<TKovraProp*>(P.Propriedade->Objeto(*P.Objeto));
    ASSERT_NE(Kovra->LabelAssociado(), nullptr);
    EXPECT_EQ(Kovra->LabelAssociado()->Caption(), std::string("Rótulo ") + C.Nome);
    EXPECT_EQ(Kovra->LabelAssociado()->Top(), C.Topo);
    EXPECT_EQ(Kovra->UsaCorFoco(), !C.SoLeitura);
    EXPECT_TRUE(Kovra->TabEnter());
    EXPECT_EQ(Kovra->CorFoco(), clInfoBk);
    EXPECT_EQ(Kovra->CorLabel(), clBlue);
  }
  // SEMEDIT has CRIA 'N', so it exists as a definition but gets no control.
  EXPECT_EQ(F.Edit<TControl>("SEMEDIT"), nullptr);
  EXPECT_TRUE(F.Modelagem->TemCampos());
  // The lookup ignores case and answers with the definition's key, or 0 for an unknown name.
  EXPECT_EQ(F.Modelagem->LocalizaPkCampo("nome"), 107);
  EXPECT_EQ(F.Modelagem->LocalizaPkCampo("NENHUM"), 0);

  F.Modelagem->DestroiCampos();
  EXPECT_EQ(F.Edit<TControl>("B"), nullptr);
  EXPECT_FALSE(F.Modelagem->Definicoes.Active());
  // Counting what the panel owns catches leftovers that a search for one edit by name would miss.
  EXPECT_EQ(F.Painel->ComponentCount(), 0);
}

// Recalculation hangs on leaving a field whose content changed, so real focus changes and a key
// press are needed here rather than a direct call.
TEST_F(ModelagemDinamica, SairDeUmCampoAlteradoRecalculaAsFormulas) {
  TFormCampos F(3);
  F.Modelagem->CriaCampos(0);
  std::vector<std::pair<std::string, std::string>> SemEdit;
  // A formula whose field has no edit hands its result to this event as text, together with the
  // field's name.
  F.Modelagem->OnAtribuiValorJaCriado = [&](const std::string& Nome, const std::string& Valor) {
    SemEdit.emplace_back(Nome, Valor);
  };
  auto* A = F.Edit<TKvEditNum>("A");
  ComFormAberto(F.Form, [&] {
    F.Edit<TKvEditNum>("B")->SetFocus();
    Tecla("3");
    F.Saida->SetFocus();
    // With B at 3, A becomes 3 * 2 = 6 and SEMEDIT 3 + 100 = 103. The event for finished formulas
    // comes once for the whole pass, not once per formula.
    EXPECT_EQ(A->LeAsFloat(), 6);
    EXPECT_EQ(F.Calculos, 1);
    EXPECT_EQ(SemEdit, (std::vector<std::pair<std::string, std::string>>{{"SEMEDIT", "103"}}));

    // A is set to a value its formula would not give. B is then entered and left untouched, so A
    // staying 0 instead of returning to 6 proves that no recalculation ran.
    A->AtribuiAsFloat(0);
    F.Edit<TKvEditNum>("B")->SetFocus();
    F.Saida->SetFocus();
    EXPECT_EQ(A->LeAsFloat(), 0);
    EXPECT_EQ(F.Calculos, 1);
  });
}

// Clearing is followed by one calculation pass on the emptied values, so a formula with a constant
// part still gives a result: SEMEDIT becomes 0 + 100 = 100.
TEST_F(ModelagemDinamica, LimpaValoresEsvaziaERecalcula) {
  TFormCampos F(3);
  TKvClientDataSet Valores;
  F.Modelagem->SetDataSetMD(&Valores);
  F.Modelagem->CriaCampos(0);
  std::vector<std::string> SemEdit;
  F.Modelagem->OnAtribuiValorJaCriado = [&](const std::string&, const std::string& Valor) { SemEdit.push_back(Valor); };
  F.Edit<TKvEditNum>("B")->AtribuiAsFloat(5);
  F.Edit<TKvEditNum>("A")->AtribuiAsFloat(10);
  F.Edit<TKvEditChar>("NOME")->SetText("x");
  // OUTRO's CAMPO is OUTROCAMPO, not MODELAGEMDINAMICA as for the other edits here, and clearing
  // leaves such a field as it was.
  F.Edit<TKvEditChar>("OUTRO")->SetText("fica");
  F.Modelagem->LimpaValores();
  EXPECT_EQ(F.Edit<TKvEditNum>("B")->LeAsFloat(), 0);
  EXPECT_EQ(F.Edit<TKvEditNum>("A")->LeAsFloat(), 0);
  EXPECT_EQ(F.Edit<TKvEditChar>("NOME")->Text(), "");
  EXPECT_EQ(F.Edit<TKvEditChar>("OUTRO")->Text(), "fica");
  EXPECT_EQ(SemEdit, std::vector<std::string>{"100"});
  EXPECT_EQ(F.Calculos, 1);
}

TEST_F(ModelagemDinamica, DataChegaAFormulaComoDiaMesAno) {
  TFormCampos F(3);
  F.Modelagem->CriaCampos(0);
  // The first of February tells day from month: if the two were swapped on the way into the
  // formulas, DIA would be 2 and MES 1.
  F.Edit<TKvEditDate>("DT")->AtribuiValorData(EncodeDate(2023, 2, 1));
  // The formula sees the date as day/month/two-digit year, and DTOS still turns it into 20230201
  // with the full year.
  EXPECT_EQ(F.Modelagem->ValorCampo("dt"), "01/02/23");
  F.Modelagem->RecalculaDependentes("DT");
  EXPECT_EQ(F.Edit<TKvEditNum>("DIA")->LeAsFloat(), 1);
  EXPECT_EQ(F.Edit<TKvEditNum>("MES")->LeAsFloat(), 2);
  EXPECT_EQ(F.Edit<TKvEditChar>("DS")->Text(), "20230201");
}

// A name with no definition is passed to OnAchaValorCampo in its original case. An empty answer,
// like having no event, yields a pair of double quotes, an empty text literal in the formula,
// while 42 goes in as it is, without quotes.
TEST_F(ModelagemDinamica, NomesQueNaoSaoCampos) {
  const struct {
    const char* Caso;
    std::string Resposta;
    const char* Valor;
  } Casos[] = {
      {"sem evento", "", "\"\""},
      {"evento sem resposta", "", "\"\""},
      {"evento que responde", "42", "42"},
  };
  TFormCampos F(3);
  F.Modelagem->CriaCampos(0);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Reset for each case, so that a handler from the case before can't answer for this one.
    F.Modelagem->OnAchaValorCampo = nullptr;
    if (std::string(C.Caso) != "sem evento")
      F.Modelagem->OnAchaValorCampo = [&](const std::string& Nome) {
        EXPECT_EQ(Nome, "Preco");
        return C.Resposta;
      };
    EXPECT_EQ(F.Modelagem->ValorCampo("Preco"), C.Valor);
  }
}

// A is B + 1 and B is A + 1, so each result asks for the other again. The pass has to stop at a
// depth limit, show its message just once and still report itself finished once.
TEST_F(ModelagemDinamica, FormulasCirculares) {
  TFormCampos F(4);
  F.Modelagem->CriaCampos(0);
  F.Edit<TKvEditNum>("A")->AtribuiAsFloat(1);
  F.Modelagem->RecalculaDependentes("A");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Limite de recursividade atingido. Reveja as Formulas."});
  EXPECT_EQ(F.Calculos, 1);
}

TEST_F(ModelagemDinamica, FormulaDeTextoQueRespondeNumeroFalha) {
  TFormCampos F(5);
  F.Modelagem->CriaCampos(0);
  F.Edit<TKvEditNum>("N")->AtribuiAsFloat(4);
  // Caught by hand instead of with a throw macro, because the text of the exception is checked
  // too. Only its beginning is looked for, wherever it stands in the message.
  try {
    F.Modelagem->RecalculaDependentes("N");
    ADD_FAILURE() << "calculou";
  } catch (const EKvInterpretador& E) {
    EXPECT_NE(std::string(E.what()).find("Não é expressão caractere: "), std::string::npos) << E.what();
  }
  // The failed formula must not leave a partial or converted result, such as 8 for N = 4, in the
  // text field.
  EXPECT_EQ(F.Edit<TKvEditChar>("TXT")->Text(), "");
}

TEST_F(ModelagemDinamica, CamposDeUmPaiEDependentes) {
  TFormCampos F(6);
  // A nonzero key limits creation to that parent and its dependents. FILHO2 belongs to it but has
  // CRIA 'N', so it gets no edit.
  F.Modelagem->CriaCampos(600);
  EXPECT_EQ(F.Modelagem->PkCampoPai(), 600);
  EXPECT_NE(F.Edit<TKvEditNum>("PAI"), nullptr);
  EXPECT_NE(F.Edit<TKvEditNum>("FILHO1"), nullptr);
  EXPECT_EQ(F.Edit<TControl>("FILHO2"), nullptr);
  F.Modelagem->DestroiCampos();
  EXPECT_EQ(F.Modelagem->PkCampoPai(), 0);
}

// The tool 1 with its value rows, saved with the tool in one transaction.
TEST_F(ModelagemDinamica, ValoresCarregadosEGravadosComOMestre) {
  TKvSharedConnection Modulo;
  Modulo.ParentConnection = &DMClient()->SCGeralLoja;
  Modulo.ChildName = "DMCadFerramentas";
  TKvClientDataSet Ferramentas, Valores;
  Ferramentas.RemoteServer = &Modulo;
  Ferramentas.ProviderName = "dspFerramentas";
  // FetchParams needs the server and provider set before it, and brings the parameters that are
  // then filled by name, before the dataset opens.
  Ferramentas.FetchParams();
  Ferramentas.Params.ParamByName("TipoSelect").Value = TValor::Inteiro32(3);
  Ferramentas.Params.ParamByName("Pk").Value = TValor::Inteiro32(1);
  Ferramentas.Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(1);
  Ferramentas.Params.ParamByName("FK_GrupoEmpresas").Value = TValor::Inteiro32(1);
  Ferramentas.Abre();
  // The value rows are a dataset nested in the tool's record, which is why saving the tool carries
  // them along.
  Valores.SetDataSetField(&Ferramentas.FieldByName("QMD_Ferramentas"));

  TFormCampos F(3);
  F.Modelagem->SetDataSetMD(&Valores);
  F.Modelagem->CriaCampos(0);
  // A marker value: the database holds 'guardado' for OUTRO, so finding "antes" after the load
  // shows that the row was passed over. A also stays 0 although 3.25 * 2 is 6.5, so loading does
  // not run the formulas.
  F.Edit<TKvEditChar>("OUTRO")->SetText("antes");
  F.Modelagem->CarregaValores();
  EXPECT_EQ(F.Edit<TKvEditNum>("B")->LeAsFloat(), 3.25L);
  EXPECT_EQ(F.Edit<TKvEditDate>("DT")->LeValorData(), EncodeDate(2023, 2, 1));
  EXPECT_EQ(F.Edit<TKvEditChar>("NOME")->Text(), "JOÃO");
  EXPECT_EQ(F.Edit<TKvEditNum>("A")->LeAsFloat(), 0);            // no row: 0
  EXPECT_EQ(F.Edit<TKvEditChar>("OUTRO")->Text(), "antes");      // not a stored field: not loaded

  // One change of each kind: B at zero and NOME empty lose their rows, A gains one, and DT keeps
  // its row with a new date. OUTRO, passed over by the load, is still written by the save.
  F.Edit<TKvEditNum>("B")->AtribuiAsFloat(0);
  F.Edit<TKvEditChar>("NOME")->SetText("");
  F.Edit<TKvEditNum>("A")->AtribuiAsFloat(12.5L);
  F.Edit<TKvEditDate>("DT")->AtribuiValorData(EncodeDate(2024, 3, 9));
  F.Edit<TKvEditChar>("OUTRO")->SetText("novo");
  // The tool must be in edit state while its nested rows change. GravaValores and Post only alter
  // the client's copy, and GravaComTransacao sends it to the database.
  Ferramentas.Edit();
  F.Modelagem->GravaValores();
  Ferramentas.Post();
  EXPECT_TRUE(Sessao->Linhas("select PK from MD_FERRAMENTAS where FK_CAMPOSMD = 102").empty());  // nothing before the save
  ASSERT_TRUE(Ferramentas.GravaComTransacao());

  // The new row's key came from the database.
  EXPECT_EQ(Sessao->Linhas("select FK_CAMPOSMD, FK_FERRAMENTAS, CARACTER, DATA, NUMERICO"
                           " from MD_FERRAMENTAS order by FK_CAMPOSMD"),
            (TLinhas{{"102", "1", "null", "null", "12.500000"},
                     {"103", "1", "null", "09/03/2024", "null"},
                     {"108", "1", "novo", "null", "null"}}));
}

// Applies a definition to a control the form already had, then checks that its first look returns
// when no definition matches its name.
TEST_F(ModelagemDinamica, ControleExistenteRemodeladoERestaurado) {
  TFormCampos F(3);
  auto* Rotulo = new TLabel(&F.Form);
  Rotulo->SetParent(&F.Form);
  Rotulo->SetBounds(5, 200, 60, 13);
  Rotulo->SetCaption("Código Interno");
  auto* Codigo = new TKvEditChar(&F.Form);
  Codigo->SetName("EdCodigoInterno");
  Codigo->SetParent(&F.Form);
  Codigo->SetBounds(5, 213, 150, 21);
  Codigo->AtribuiPicture("!!!!!!!!!!");
  Codigo->SetColor(clWhite);
  Codigo->Kovra()->AtribuiLabelAssociado(Rotulo);
  Codigo->Kovra()->SetObrigatorio(true);
  Codigo->Kovra()->SetUsaCorFoco(true);
  // Loading is finished before the state is recorded, so the comparison starts from the settled
  // control.
  F.Form.FinalizaCarga();
  struct TEstado {
    int Topo, Esquerda, Largura;
    std::string Picture;
    bool SoLeitura, Tab, CorDoPai, Obrigatorio, CorFoco;
    int TopoRotulo, EsquerdaRotulo;
    std::string Rotulo;
    bool operator==(const TEstado&) const = default;
  };
  auto Estado = [&] {
    return TEstado{Codigo->Top(),        Codigo->Left(),  Codigo->Width(),   Codigo->Picture(),
                   Codigo->ReadOnly(),   Codigo->TabStop(), Codigo->ParentColor(), Codigo->Kovra()->Obrigatorio(),
                   Codigo->Kovra()->UsaCorFoco(), Rotulo->Top(), Rotulo->Left(), Rotulo->Caption()};
  };
  // The color is kept apart from TEstado because a read-only field takes its parent's color. The
  // test then checks only ParentColor, and compares the color itself after restoring.
  const TEstado Antes = Estado();
  const TColor CorAntes = Codigo->Color();

  F.Modelagem->CriaCampos(0);
  F.Modelagem->AplicaDefinicaoAoControle(Codigo, "codigointerno");
  // Definition 110 has tab order 10, so the label goes to 100 and the edit to 113. EDITA 'N' makes
  // it read-only, and OBRIGATORIO 'N' lifts the required flag set above. The name matches CAMPO in
  // spite of its case.
  EXPECT_EQ(Estado(), (TEstado{113, 20, 90, "XXXXX", true, false, true, false, false, 100, 20, "Rótulo CODINT"}));
  F.Modelagem->AplicaDefinicaoAoControle(Codigo, "OutroNome");
  EXPECT_EQ(Estado(), Antes);
  EXPECT_EQ(Codigo->Color(), CorAntes);

  F.Modelagem->AplicaDefinicaoAoControle(Codigo, "CodigoInterno");
  // With the definitions closed, even the right name finds nothing, so the call restores the
  // control. The remembered look therefore has to outlive DestroiCampos.
  F.Modelagem->DestroiCampos();
  F.Modelagem->AplicaDefinicaoAoControle(Codigo, "CodigoInterno");
  EXPECT_EQ(Estado(), Antes);
  EXPECT_EQ(Codigo->Color(), CorAntes);
}

TEST_F(ModelagemDinamica, DuplicaPaiComDependentesNoServidor) {
  TKvSharedConnection Modulo;
  Modulo.ParentConnection = &DMClient()->SCGeralLoja;
  Modulo.ChildName = "DMCadCamposMD";
  // Returns the open dataset by pointer so a caller can keep it. A single read may use the
  // temporary, which lives to the end of that statement.
  auto Abre = [&](const char* Provedor, const char* Parametro, int Valor) {
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = &Modulo;
    D->ProviderName = Provedor;
    D->FetchParams();
    D->Params.ParamByName(Parametro).Value = TValor::Inteiro32(Valor);
    D->Abre();
    return D;
  };
  // Opening this provider is what makes the copy on the server, and its one field of interest is
  // the new parent's key.
  const int Nova = Abre("dspDuplicaCampoPai", "iPkCampoPai", 600)->FieldByName("iNovaPk").AsInteger();
  EXPECT_NE(Nova, 0);
  EXPECT_NE(Nova, 600);
  // The dependents now point to the new parent and keep their codes 2 and 3, while the parent gets
  // 4, as 1 to 3 are taken in purpose 6. Names are copied unchanged, so FILHO1's formula PAI * 3
  // still finds its operand.
  EXPECT_EQ(Sessao->Linhas("select NOMECAMPO, FORMULA, CODIGO, FK_FINALIDADECAMPOSMD from CAMPOSMD"
                           " where PK = :PK or FK_CAMPOSMD = :PAI order by NOMECAMPO",
                           {TValor::Inteiro32(Nova), TValor::Inteiro32(Nova)}),
            (TLinhas{{"FILHO1", "PAI * 3", "2", "6"}, {"FILHO2", "null", "3", "6"}, {"PAI", "null", "4", "6"}}));
  EXPECT_TRUE(Abre("dspDuplicaCampoPai", "iPkCampoPai", 999)->IsEmpty());
  EXPECT_TRUE(Abre("dspCamposDisponiveis", "iFK_FinalidadeCamposMD", 7)->IsEmpty());
  EXPECT_EQ(Abre("dspListaCamposMD", "iFK_FinalidadeCamposMD", 4)->RecordCount(), 2);
  // Kept in a variable because the dependents are read through a field of this dataset, which must
  // stay open while they are counted.
  auto Pai = Abre("dspCampos", "Pk", 600);
  TKvClientDataSet Dependentes;
  Dependentes.SetDataSetField(&Pai->FieldByName("QCamposDependentes"));
  EXPECT_EQ(Dependentes.RecordCount(), 2);
}

}  // namespace
