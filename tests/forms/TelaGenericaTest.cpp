// The generic screen built from a definition over the companies' module:
// rows, group boxes and pages laid out without coordinates in the
// definition, tab order as defined, labels in one column, the named lookup
// with its description, extra buttons and hooks by component and event.
#include "forms/comum/TelaGenerica.h"

#include <gtest/gtest.h>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Builds screens from one shared definition and checks what the definition turned into: the
// controls and their positions, the hooks, and the errors for hooks that cannot be bound. Tests
// that need a variation copy the definition and change the copy before constructing the screen, so
// the shared one stays as written. Hooks report back through a global counter or a captured list.
// The fixture provides the database session, the window driver and the scripted answers to
// questions.
int Cliques = 0;
// Read by the visibility condition of "TabFiscal". It stays false here, so that page is expected
// to be hidden.
bool PaginaFiscal = false;

// The hooks are matched by component name and event name. BeforeOpen fills a parameter the query
// needs, so it must run before the dataset is opened. AfterInsert and the default for
// "SimplesNacional" touch different fields, which lets a test tell one from the other.
const DefinicaoTela Empresas{
    .Classe = "TCadEmpresasTeste",
    .Caption = "Empresas",
    .Rotina = "AbreCadEmpresasTeste",
    .Modulo = "DMCadEmpresas",
    .Provedor = "dspCadEmpresas",
    .DataSet = "cdsEmpresas",
    .Barra = {.CampoChave = "Codigo"},
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 4},
               {.Campo = "Nome", .Caption = "Razão Social", .Tamanho = 55, .Obrigatorio = true},
               {.Campo = "FK_GrupoEmpresas", .Caption = "Grupo", .Tipo = TTipoCampo::Lookup, .Lookup = "GrupoEmpresas"}},
    .Grupos = {{.Nome = "GrpDocumentos",
                .Caption = "Documentos",
                .Campos = {{.Campo = "Cnpj", .Caption = "CNPJ", .Tipo = TTipoCampo::Cnpj},
                           {.Campo = "InscrEstad", .Caption = "Inscrição Estadual", .Tamanho = 20,
                            .MesmaLinha = true}}}},
    .Paginas = {{.Nome = "TabEndereco",
                 .Caption = "Endereço",
                 .Campos = {{.Campo = "Endereco", .Caption = "Logradouro", .Tamanho = 40},
                            {.Campo = "Numero", .Caption = "Número", .Tamanho = 5, .MesmaLinha = true},
                            {.Campo = "Bairro", .Caption = "Bairro", .Tamanho = 25}}},
                {.Nome = "TabFiscal",
                 .Caption = "Fiscal",
                 .Campos = {{.Campo = "SimplesNacional", .Caption = "Simples Nacional", .Tipo = TTipoCampo::SimNao}},
                 .Visivel = [] { return PaginaFiscal; }}},
    .Padroes = {{"SimplesNacional", "N"}},
    .Botoes = {{.Nome = "BtnCopia", .Caption = "Copia"}},
    .Eventos = {{"cdsEmpresas", "BeforeOpen",
                 [](TTelaGenerica& T) { T.DataSet().Params.ParamByName("PkSistema").Value = TValor::Inteiro32(2); }},
                {"cdsEmpresas", "AfterInsert",
                 [](TTelaGenerica& T) { T.DataSet().FieldByName("NomeReduz").SetAsString("NOVA"); }},
                {"BtnCopia", "OnClick", [](TTelaGenerica&) { ++Cliques; }}},
};

class TelaGenerica : public ::testing::Test {
protected:
  void SetUp() override {
    // The internal name is the definition's class name without its leading T, the same name the
    // screen takes as its own.
    Sessao.Executa({"insert into FORMS (PK, FK_SISTEMAS, NOMEINTERNO) values (9399, 2, 'CadEmpresasTeste')"});
  }
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(TelaGenerica, ControlesNaOrdemDaDefinicaoEmLinhasGruposEPaginas) {
  TTelaGenerica Tela(nullptr, Empresas);
  EXPECT_EQ(Tela.Name(), "CadEmpresasTeste");
  EXPECT_EQ(Tela.ClassName(), "TCadEmpresasTeste");
  std::vector<TWinControl*> Ordem;
  // The list holds nested controls too, so the fields inside the group box appear after the box
  // itself.
  Tela.PanelDados().GetTabOrderList(Ordem);
  std::vector<std::string> Nomes;
  for (TWinControl* C : Ordem)
    if (!C->Name().empty()) Nomes.push_back(C->Name());
  const std::vector<std::string> Esperados{"DBEDCodigo", "DBEDNome",     "DBLCFK_GrupoEmpresas", "GrpDocumentos",
                                           "DBEDCnpj",   "DBEDInscrEstad", "PageControl"};
  // The expected names must appear in this order, but other controls may stand between them. Each
  // search starts where the last one ended, so a name that comes too early is not found and the
  // test stops.
  for (size_t I = 0, J = 0; I < Esperados.size(); ++I) {
    SCOPED_TRACE(Esperados[I]);
    const auto It = std::find(Nomes.begin() + static_cast<long>(J), Nomes.end(), Esperados[I]);
    ASSERT_NE(It, Nomes.end());
    J = static_cast<size_t>(It - Nomes.begin());
  }
  const struct {
    const char* Campo;
    const char* Pai;
    bool AoLado;  // right of the field before it, on its row
  } Casos[] = {{"Codigo", "PanelDados", false},  {"Nome", "PanelDados", false},   {"Cnpj", "GrpDocumentos", false},
               {"InscrEstad", "GrpDocumentos", true}, {"Endereco", "TabEndereco", false}, {"Numero", "TabEndereco", true},
               {"Bairro", "TabEndereco", false},   {"SimplesNacional", "TabFiscal", false}};
  // Positions are compared only between neighbours with the same parent, since Top and Left are
  // relative to it. "Cnpj" after "Nome" is skipped because the parent changes, while "Numero"
  // after "Endereco" must share its Top and lie further right.
  const TWinControl* Anterior = nullptr;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Campo);
    const TWinControl* Controle = Tela.ControleDoCampo(C.Campo);
    ASSERT_NE(Controle, nullptr);
    EXPECT_EQ(Controle->Parent()->Name(), C.Pai);
    if (Anterior && Anterior->Parent() == Controle->Parent()) {
      EXPECT_EQ(Controle->Top() == Anterior->Top(), C.AoLado);
      if (C.AoLado) {
        EXPECT_GT(Controle->Left(), Anterior->Left());
      }
    }
    Anterior = Controle;
  }
  // A field starts just after its caption, sized to its own text.
  for (const char* Campo : {"Codigo", "Nome", "Endereco", "Bairro"}) {
    const TWinControl* Controle = Tela.ControleDoCampo(Campo);
    const TLabel* Rotulo = nullptr;
    // The caption is found by the control it gives the focus to, not by its text, so it is certain
    // to be the label of this field.
    for (const TControl* Irmao : Controle->Parent()->Controls())
      if (auto* L = dynamic_cast<const TLabel*>(Irmao); L && L->FocusControl() == Controle) Rotulo = L;
    ASSERT_NE(Rotulo, nullptr) << Campo;
    // A gap of 4 follows the label's own width, so a longer caption pushes its field further
    // right.
    EXPECT_EQ(Controle->Left(), Rotulo->Left() + Rotulo->Width() + 4) << Campo;
  }
  EXPECT_GT(Tela.ControleDoCampo("Nome")->Top(), Tela.ControleDoCampo("Codigo")->Top());
  // The page is hidden but still built: the table above found "SimplesNacional" inside it.
  EXPECT_FALSE(Driver::Procura<TTabSheet>(Tela, "TabFiscal")->TabVisible());
  EXPECT_TRUE(Driver::Procura<TTabSheet>(Tela, "TabEndereco")->TabVisible());
  auto* Grupo = Driver::Procura<TKvDbLookupComboBox>(Tela, "DBLCFK_GrupoEmpresas");
  ASSERT_NE(Grupo, nullptr);
  // The lookup's description goes to a separate edit, named "Ed" plus the field, while the combo
  // itself shows the code.
  EXPECT_EQ(Grupo->EditAssociado(), Driver::Procura<TEdit>(Tela, "EdFK_GrupoEmpresas"));
  EXPECT_EQ(Grupo->KeyFieldDisplay(), "CODIGO");
}

TEST_F(TelaGenerica, CampoDeixadoDeForaNaoDeixaLinhaNemPuxaOVizinho) {
  DefinicaoTela Definicao = Empresas;
  std::vector<DefinicaoCampo>& Endereco = Definicao.Paginas.at(0).Campos;
  // The reference points into the copy, and the condition must be in place before the screen is
  // constructed from it.
  Endereco.at(0).Visivel = [] { return false; };  // "Logradouro", with "Número" beside it
  TTelaGenerica Tela(nullptr, Definicao);
  // An invisible field gets no control at all, unlike the field on a hidden page, so callers of
  // ControleDoCampo must expect null.
  EXPECT_EQ(Tela.ControleDoCampo("Endereco"), nullptr);
  const TWinControl* Numero = Tela.ControleDoCampo("Numero");
  const TWinControl* Bairro = Tela.ControleDoCampo("Bairro");
  ASSERT_NE(Numero, nullptr);
  ASSERT_NE(Bairro, nullptr);
  // "Número" starts the first row in its place, "Bairro" stays under it.
  EXPECT_EQ(Numero->Left(), Bairro->Left());
  EXPECT_LT(Numero->Top(), Bairro->Top());
  // A second screen from the unchanged definition supplies the reference positions, which avoids
  // fixed coordinates. "Numero" must take the row that "Endereco" has there, and "Bairro" must not
  // move up.
  TTelaGenerica Inteira(nullptr, Empresas);
  EXPECT_EQ(Numero->Top(), Inteira.ControleDoCampo("Endereco")->Top());
  EXPECT_EQ(Bairro->Top(), Inteira.ControleDoCampo("Bairro")->Top());
}

TEST_F(TelaGenerica, GanchosPorComponenteEEvento) {
  TTelaGenerica Tela(nullptr, Empresas);
  ASSERT_TRUE(Tela.Abre(1));
  Tela.Show();
  EXPECT_EQ(Tela.DataSet().FieldByName("NOME").AsString(), "Empresa Principal");
  // The company row holds just a key to its group, so this text shows that the lookup fetched the
  // description.
  EXPECT_EQ(Driver::Procura<TEdit>(Tela, "EdFK_GrupoEmpresas")->Text(), "Grupo Principal");
  // One insert sets off both mechanisms: the AfterInsert hook fills the short name and the
  // definition's default fills "SimplesNacional".
  Tela.Barra().BotaoInclue()->Click();
  EXPECT_EQ(Tela.DataSet().FieldByName("NOMEREDUZ").AsString(), "NOVA");
  EXPECT_EQ(Tela.DataSet().FieldByName("SIMPLESNACIONAL").AsString(), "N");
  // The counter is global and outlives each test, so it is reset just before the click.
  Cliques = 0;
  Driver::Procura<TControl>(Tela, "BtnCopia")->Click();
  EXPECT_EQ(Cliques, 1);

  DefinicaoTela Errada = Empresas;
  // Assigning replaces the whole hook list, which leaves the unknown event name as the one
  // possible cause of the exception. The component itself exists.
  Errada.Eventos = {{"cdsEmpresas", "AoAbrir", [](TTelaGenerica&) {}}};
  EXPECT_THROW(TTelaGenerica(nullptr, Errada), std::logic_error);
  Roteiro.Responde("Sim");
}

// A field's change hook runs for each value set in that field while the row
// is edited, by the control or by code; not for another field, a scroll or
// a reading, and not after its screen is gone.
TEST_F(TelaGenerica, MudancaDeCampo) {
  // A second company makes Last and First real moves between rows.
  Sessao.Executa({"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'Segunda')"});
  std::vector<std::string> Nomes;
  DefinicaoTela ComMudanca = Empresas;
  // The hook is added to the existing ones, so the BeforeOpen parameter is still set. The list is
  // captured by reference and declared outside the inner block, so it outlives the screen.
  ComMudanca.Eventos.push_back({"cdsEmpresas", "Nome.OnChange", [&Nomes](TTelaGenerica& T) {
                                  Nomes.push_back(T.DataSet().FieldByName("NOME").AsString());
                                }});
  {
    // The screen lives in its own block, so it is already destroyed when the list is compared and
    // a late call would show up there.
    TTelaGenerica Tela(nullptr, ComMudanca);
    ASSERT_TRUE(Tela.Abre(0));
    Tela.Show();
    Tela.DataSet().Last();
    Tela.DataSet().First();
    Tela.Barra().BotaoAltera()->Click();
    // Until here there was opening, scrolling, entering edit mode and a change to another field,
    // and none of them may have run the hook.
    Tela.DataSet().FieldByName("NOMEREDUZ").SetAsString("OUTRO");
    EXPECT_TRUE(Nomes.empty());
    Tela.DataSet().FieldByName("NOME").SetAsString("Empresa Renomeada");
    Tela.DataSet().FieldByName("NOME").SetAsString("Empresa Renomeada 2");
    // Cancelling puts the old name back in the row and moving on reads another one. Neither is a
    // new value set by an edit, so the list must stay at two entries.
    Tela.DataSet().Cancel();
    Tela.DataSet().Next();
  }
  EXPECT_EQ(Nomes, (std::vector<std::string>{"Empresa Renomeada", "Empresa Renomeada 2"}));

  DefinicaoTela SemCampo = Empresas;
  // The field exists but the event after the dot does not, and this too must be refused while the
  // screen is being built.
  SemCampo.Eventos = {{"cdsEmpresas", "Nome.AoMudar", [](TTelaGenerica&) {}}};
  EXPECT_THROW(TTelaGenerica(nullptr, SemCampo), std::logic_error);
}

}  // namespace
