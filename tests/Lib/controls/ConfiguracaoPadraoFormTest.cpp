/*
 * Tests the component that keeps a form's default control values and grid column layouts in
 * CONFIGURACAOPADRAOFORMS. A layout is stored as "title|field|width|visible;" per column, and
 * defaults as one "component|property|value" line per control. The row is found through the form's
 * name in FORMS, so a second form of the same name can read what the first one wrote. All tests
 * share one database session, and each clears the table before it saves or loads, so none depends
 * on the order of running.
 */
#include "Lib/controls/CLibCadConfigPadraoForms.h"

#include <gtest/gtest.h>

#include <locale>
#include <memory>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbCheckBox.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibRadioGroup.h"
#include "platform/base/DataHora.h"
#include "platform/base/Erros.h"
#include "platform/ui/Forms.h"
#include "tests/Lib/core/SessaoCliente.h"

namespace {

using TTipoGrid = TKvConfiguracaoPadraoForm::TTipoGrid;

// Serves both as input for AdicionaColunas and as the expected result. The defaulted comparison
// lets a test compare whole column lists, order included.
struct TColunaEsperada {
  std::string Titulo, Campo;
  int Largura;
  bool Visivel;
  bool operator==(const TColunaEsperada&) const = default;
};

std::vector<TColunaEsperada> ColunasDe(TKvDbGrid& Grid) {
  std::vector<TColunaEsperada> R;
  for (const auto& C : Grid.Columns()) R.push_back({C->Title, C->FieldName, C->Width, C->Visible});
  return R;
}

// Appends to the columns already there, so a test that wants only its own columns clears the grid
// first.
void AdicionaColunas(TKvDbGrid& Grid, const std::vector<TColunaEsperada>& Colunas) {
  for (const TColunaEsperada& C : Colunas) {
    TColumn* Coluna = Grid.AdicionaColuna(C.Campo);
    Coluna->Title = C.Titulo;
    Coluna->Width = C.Largura;
    Coluna->Visible = C.Visivel;
  }
}

// Every TFormTeste starts with these columns, so finding them again after a load shows that the
// grid was left alone.
const std::vector<TColunaEsperada> Desenhadas = {{"Código", "CODIGO", 50, true}, {"Descrição", "DESCRICAO", 200, true}};

// A form of system 2 with a grid of its designed columns and the defaults
// component, as a record toolbar places them.
struct TFormTeste {
  explicit TFormTeste(const std::string& Nome) : Form(nullptr) {
    Form.SetName(Nome);
    Grid = new TKvDbGrid(&Form);
    Grid->SetName("Grid");
    Grid->SetParent(&Form);
    AdicionaColunas(*Grid, Desenhadas);
    Config = new TKvConfiguracaoPadraoForm(&Form);
  }
  // The name is what ties a control to its stored line, so it has to equal the first part of that
  // line.
  template <class C>
  C* Controle(const std::string& Nome) {
    auto* Controle = new C(&Form);
    Controle->SetName(Nome);
    Controle->SetParent(&Form);
    return Controle;
  }
  // Form owns the grid, the component and whatever Controle creates, so the raw pointers are valid
  // only as long as this struct.
  TForm Form;
  TKvDbGrid* Grid;
  TKvConfiguracaoPadraoForm* Config;
};

// The session is opened once for the suite. Two of the registered forms belong to system 2 and one
// to system 1, which lets a test tell a form of another system from a form that is registered for
// this one.
class ConfiguracaoPadraoForm : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    Sessao = std::make_unique<TSessaoCliente>();
    Sessao->Executa({
        "insert into FORMS (PK, FK_SISTEMAS, NOMEINTERNO) values (9001, 2, 'CadTesteGrade')",
        "insert into FORMS (PK, FK_SISTEMAS, NOMEINTERNO) values (9002, 2, 'CadTestePadroes')",
        "insert into SISTEMAS (PK, SISTEMA) values (1, 'Outro')",
        "insert into FORMS (PK, FK_SISTEMAS, NOMEINTERNO) values (9003, 1, 'CadOutroSistema')",
    });
  }
  static void TearDownTestSuite() { Sessao.reset(); }

  // Gives the text of the value, "null" for a null, or "rows: N" when there isn't exactly one row,
  // so a failed comparison shows the count. The name is pasted into the select, which is why an
  // expression such as count(*) works too.
  static std::string Coluna(const std::string& Coluna, int PkForm) {
    const TLinhas L = Sessao->Linhas("select " + Coluna + " from CONFIGURACAOPADRAOFORMS where FK_FORMS = :FK",
                                     {TValor::Inteiro32(PkForm)});
    return L.size() == 1 ? L[0][0] : "rows: " + std::to_string(L.size());
  }

  static std::unique_ptr<TSessaoCliente> Sessao;
};
std::unique_ptr<TSessaoCliente> ConfiguracaoPadraoForm::Sessao;

// Each kind of grid has its own column in the table: saving one kind leaves the other null, and
// loading the other kind returns false and changes nothing.
TEST_F(ConfiguracaoPadraoForm, LayoutGravadoVoltaNumOutroForm) {
  const std::vector<TColunaEsperada> Gravadas = {
      {"Código", "CODIGO", 60, true}, {"Nome", "NOME", 80, false}, {"Cidade", "CIDADE", 120, true}};
  const char* const Texto = "Código|CODIGO|60|1;Nome|NOME|80|0;Cidade|CIDADE|120|1;";
  const struct {
    TTipoGrid Tipo;
    const char* Gravada;
    const char* Outra;
  } Casos[] = {
      {TTipoGrid::Form, "GRIDFORM", "GRIDLIBPESQUISA"},
      {TTipoGrid::Pesquisa, "GRIDLIBPESQUISA", "GRIDFORM"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Gravada);
    Sessao->Executa({"delete from CONFIGURACAOPADRAOFORMS"});
    {
      TFormTeste Gravador("CadTesteGrade");
      // The designed columns must go first, or they would be saved in front of the new ones.
      Gravador.Grid->Columns().clear();
      AdicionaColunas(*Gravador.Grid, Gravadas);
      Gravador.Config->GravaLayoutGrid(Gravador.Grid, C.Tipo);
    }
    EXPECT_EQ(Coluna(C.Gravada, 9001), Texto);
    EXPECT_EQ(Coluna(C.Outra, 9001), "null");
    EXPECT_NE(Coluna("PK", 9001), "null");

    // The name differs only in case from the registered one, and the layout must still be found.
    TFormTeste Leitor("cadtestegrade");
    EXPECT_TRUE(Leitor.Config->CarregaLayoutGrid(Leitor.Grid, C.Tipo));
    EXPECT_EQ(ColunasDe(*Leitor.Grid), Gravadas);
    const TTipoGrid Outro = C.Tipo == TTipoGrid::Form ? TTipoGrid::Pesquisa : TTipoGrid::Form;
    TFormTeste SemOutro("CadTesteGrade");
    EXPECT_FALSE(SemOutro.Config->CarregaLayoutGrid(SemOutro.Grid, Outro));
    EXPECT_EQ(ColunasDe(*SemOutro.Grid), Desenhadas);
  }
}

// With no row for the form, the load reports false and applying defaults does nothing, so both the
// columns and the text stay as designed.
TEST_F(ConfiguracaoPadraoForm, FormNuncaGravadoGuardaOQueFoiDesenhado) {
  TFormTeste F("CadTesteGrade");
  auto* Nome = F.Controle<TKvEditChar>("Nome");
  Nome->SetText("desenhado");
  Sessao->Executa({"delete from CONFIGURACAOPADRAOFORMS"});
  EXPECT_FALSE(F.Config->CarregaLayoutGrid(F.Grid, TTipoGrid::Form));
  F.Config->AplicaPadroes();
  EXPECT_EQ(ColunasDe(*F.Grid), Desenhadas);
  EXPECT_EQ(Nome->Text(), "desenhado");
}

TEST_F(ConfiguracaoPadraoForm, LayoutQueNaoConverteNaoMexeNaGrade) {
  // An empty width reads as 0, and the last ";" may be missing. The three bad texts lack parts,
  // have a width of "3x" or a flag of "sim". Their first column is valid, yet the grid must keep
  // its designed columns, so a load has to convert the whole text before it touches the grid.
  const struct {
    const char* Layout;
    bool Converte;
    std::vector<TColunaEsperada> Colunas;
  } Casos[] = {
      {"A|CAMPOA||1;B|CAMPOB|30|0;", true, {{"A", "CAMPOA", 0, true}, {"B", "CAMPOB", 30, false}}},
      {"A|CAMPOA|40|1;B|CAMPOB|30|0", true, {{"A", "CAMPOA", 40, true}, {"B", "CAMPOB", 30, false}}},
      {"A|CAMPOA|40|1;B|CAMPOB", false, Desenhadas},
      {"A|CAMPOA|40|1;B|CAMPOB|3x|1;", false, Desenhadas},
      {"A|CAMPOA|40|1;B|CAMPOB|30|sim;", false, Desenhadas},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Layout);
    Sessao->Executa({"delete from CONFIGURACAOPADRAOFORMS",
                     std::string("insert into CONFIGURACAOPADRAOFORMS (FK_FORMS, GRIDFORM) values (9001, '") +
                         C.Layout + "')"});
    TFormTeste F("CadTesteGrade");
    if (C.Converte)
      EXPECT_TRUE(F.Config->CarregaLayoutGrid(F.Grid, TTipoGrid::Form));
    else
      EXPECT_THROW(F.Config->CarregaLayoutGrid(F.Grid, TTipoGrid::Form), EConvertError);
    EXPECT_EQ(ColunasDe(*F.Grid), C.Colunas);
  }
}

TEST_F(ConfiguracaoPadraoForm, PadroesGravadosEAplicados) {
  Sessao->Executa({"delete from CONFIGURACAOPADRAOFORMS"});
  TFormTeste F("CadTestePadroes");
  auto* Ativo = F.Controle<TKvCheckBox>("Ativo");
  auto* Tipo = F.Controle<TKvRadioGroup>("Tipo");
  Tipo->SetItems({"Um", "Dois", "Três"});
  auto* Data = F.Controle<TKvEditDate>("Data");
  auto* Valor = F.Controle<TKvEditNum>("Valor");
  Valor->AtribuiPicture("999.999,99");
  auto* Codigo = F.Controle<TKvDbLookupComboBox>("Codigo");
  auto* Nome = F.Controle<TKvEditChar>("Nome");
  auto* Vinculado = F.Controle<TKvDbCheckBox>("Vinculado");
  F.Form.FinalizaCarga();

  Ativo->SetChecked(true);
  Tipo->AtribuiItemIndex(2);
  Data->AtribuiValorData(EncodeDate(2023, 2, 1));
  Valor->AtribuiAsFloat(1234.5L);
  Codigo->AtribuiText("12");
  Nome->SetText("JOÃO DA SILVA");
  auto P = &TKvConfiguracaoPadraoForm::MontaComponentePropriedade;
  // Property names match in any case and are stored as the caller spelled them, hence "itemindex"
  // and "TEXT" in the saved text. The stored lines follow the order of this list.
  F.Config->GravaPadroes({P(Ativo, "Checked"), P(Tipo, "itemindex"), P(Data, "AsDate"), P(Valor, "AsFloat"),
                          P(Codigo, "Text"), P(Nome, "TEXT"),
                          // not written: another property of the class
                          P(Data, "Text"), P(Ativo, "Text"),
                          // a data-aware check box, as shown (its field is written when applied)
                          P(Vinculado, "Checked")});
  // Every line ends in CR LF. Check boxes are stored as 1 or 0, the date with a two-digit year,
  // and 1234.5 as "1234,5", without a thousands separator although the picture has one.
  EXPECT_EQ(Coluna("CONFIGURACAOPADRAO", 9002),
            "Ativo|Checked|1\r\nTipo|itemindex|2\r\nData|AsDate|01/02/23\r\nValor|AsFloat|1234,5\r\n"
            "Codigo|Text|12\r\nNome|TEXT|JOÃO DA SILVA\r\nVinculado|Checked|0\r\n");

  // Clears every value that was saved, so the checks below can pass only if AplicaPadroes puts
  // them back.
  Ativo->SetChecked(false);
  Tipo->AtribuiItemIndex(0);
  Data->AtribuiValorData(0);
  Valor->AtribuiAsFloat(0);
  Codigo->AtribuiText("");
  Nome->SetText("");
  F.Config->AplicaPadroes();
  EXPECT_TRUE(Ativo->Checked());
  EXPECT_EQ(Tipo->ItemIndex(), 2);
  EXPECT_EQ(Data->LeValorData(), EncodeDate(2023, 2, 1));
  EXPECT_EQ(Valor->LeAsFloat(), 1234.5L);
  EXPECT_EQ(Codigo->LeText(), "12");
  EXPECT_EQ(Nome->Text(), "JOÃO DA SILVA");

  // A second save replaces the whole text in the same row: the lines for the other controls vanish
  // and the count stays 1. An empty date is stored as its blank mask, "  /  /  ".
  Data->AtribuiValorData(0);
  F.Config->GravaPadroes({P(Nome, "Text"), P(Data, "AsDate")});
  EXPECT_EQ(Coluna("CONFIGURACAOPADRAO", 9002), "Nome|Text|JOÃO DA SILVA\r\nData|AsDate|  /  /  \r\n");
  EXPECT_EQ(Coluna("count(*)", 9002), "1");
}

// A line for a control that no longer exists is skipped, and the lines after it still apply. The
// stored text mixes CR LF with a lone LF and has no line end at the close. "CHECKED" matches in
// any case, and 7 counts as checked.
TEST_F(ConfiguracaoPadraoForm, LinhasDeComponentesQueSairamSaoIgnoradas) {
  Sessao->Executa({"delete from CONFIGURACAOPADRAOFORMS",
                   "insert into CONFIGURACAOPADRAOFORMS (FK_FORMS, CONFIGURACAOPADRAO) values (9002,"
                   " 'Sumiu|Text|x' || ascii_char(13) || ascii_char(10) || 'Nome|Text|ficou' || ascii_char(10) ||"
                   " 'Ativo|CHECKED|7')"});
  TFormTeste F("CadTestePadroes");
  auto* Nome = F.Controle<TKvEditChar>("Nome");
  auto* Ativo = F.Controle<TKvCheckBox>("Ativo");
  F.Config->AplicaPadroes();
  EXPECT_EQ(Nome->Text(), "ficou");
  EXPECT_TRUE(Ativo->Checked());
}

// The first name is not in FORMS at all, and the second is there only for system 1. Both must fail
// with the same message, and neither may leave a row behind.
TEST_F(ConfiguracaoPadraoForm, FormSemCadastroNaoGrava) {
  const char* const Nomes[] = {"CadSemCadastro", "CadOutroSistema"};
  Sessao->Executa({"delete from CONFIGURACAOPADRAOFORMS"});
  for (const char* Nome : Nomes) {
    SCOPED_TRACE(Nome);
    TFormTeste F(Nome);
    try {
      F.Config->GravaLayoutGrid(F.Grid, TTipoGrid::Form);
      // Reached only when saving throws nothing, which would otherwise let the test pass.
      ADD_FAILURE() << "gravou";
    } catch (const std::runtime_error& E) {
      EXPECT_EQ(std::string(E.what()), std::string("Form: ") + Nome + " não cadastrado na tabela de Forms");
    }
  }
  EXPECT_TRUE(Sessao->Linhas("select PK from CONFIGURACAOPADRAOFORMS").empty());
}

// Decimals with "," and thousands with "." in the program's locale.
struct TPontuacaoBrasileira : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // A character of value 3, not the digit "3": it asks for groups of three digits.
  std::string do_grouping() const override { return "\3"; }
};

TEST_F(ConfiguracaoPadraoForm, NumeroIndependeDoLocale) {
  // The locale takes ownership of the facet and deletes it, so there is no delete here.
  const std::locale Brasileiro(std::locale::classic(), new TPontuacaoBrasileira);
  // Where Salvo is null, the component itself writes Lido under the first locale and reads it
  // under the second. Otherwise the given text is inserted directly, which shows that both
  // "1234,56" and "1234.56" read as 1234.56.
  const struct {
    const char* Caso;
    std::locale Grava, Le;
    const char* Salvo;
    long double Lido;
  } Casos[] = {
      {"gravado com vírgula, lido sem", Brasileiro, std::locale::classic(), nullptr, -98765.43L},
      {"gravado sem vírgula, lido com", std::locale::classic(), Brasileiro, nullptr, 0.1L},
      {"linha antiga com vírgula", Brasileiro, std::locale::classic(), "1234,56", 1234.56L},
      {"linha com ponto", Brasileiro, Brasileiro, "1234.56", 1234.56L},
  };
  // The global locale belongs to the whole process, so the earlier one is kept and put back after
  // the loop.
  const std::locale Anterior = std::locale::global(std::locale::classic());
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Sessao->Executa({"delete from CONFIGURACAOPADRAOFORMS"});
    TFormTeste F("CadTestePadroes");
    auto* Valor = F.Controle<TKvEditNum>("Valor");
    Valor->AtribuiPicture("999.999,99");
    std::locale::global(C.Grava);
    if (C.Salvo) {
      Sessao->Executa({std::string("insert into CONFIGURACAOPADRAOFORMS (FK_FORMS, CONFIGURACAOPADRAO)"
                                   " values (9002, 'Valor|AsFloat|") + C.Salvo + "')"});
    } else {
      Valor->AtribuiAsFloat(C.Lido);
      F.Config->GravaPadroes({TKvConfiguracaoPadraoForm::MontaComponentePropriedade(Valor, "AsFloat")});
      // No point may appear under either locale. A number formatted by the Brazilian one would be
      // grouped, as in -98.765,43, and the classic one would write a decimal point.
      EXPECT_EQ(Coluna("CONFIGURACAOPADRAO", 9002).find('.'), std::string::npos);
    }
    // The locale changes between saving and loading, and the value is set to 0, so the number can
    // only come from the stored text.
    std::locale::global(C.Le);
    Valor->AtribuiAsFloat(0);
    F.Config->AplicaPadroes();
    EXPECT_EQ(Valor->LeAsFloat(), C.Lido);
  }
  std::locale::global(Anterior);
}

}  // namespace
