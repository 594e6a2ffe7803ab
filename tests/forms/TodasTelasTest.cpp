// Every screen of every area's list, on a real database: it builds without a
// window, every field it binds is in its provider's packet (a one-row
// detail's in its nested packet), every items'
// field and grid column in its nested packet, its provider gives the
// toolbar's key list, its open routine in the catalogue opens it as its
// kind opens (a registration in "Consulta", a dialog in edit over its row, a
// list with its rows in browse, a query with its rows read only);
// every named lookup's select runs on the server; every routine without a
// screen says so.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibServidor.h"
#include "client/RotinasAbertura.h"
#include "forms/cadastros/CadConfiguracaoFormularios.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/TelaItensTeste.h"

namespace {

class TodasTelas : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    Sessao = new TSessaoTelas();
    PreparaItens(*Sessao, 1);
    // The defaults the reduced order form and the return information's dialog need to open.
    Sessao->Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS) values (20, 20, 'VENDA', 'S', 1)",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
        "update CONFIGURACAOLOJA set FK_OPNOTAFISCALORCAMENTO = 20, FK_TIPOCALCULOICMSDEFAULT = 1 where FK_EMPRESAS = 1",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, FK_OPNOTAFISCALDEVOLUCAO) values (1, 1, 20)"
        " matching (FK_EMPRESAS)",
    });
    GravaIniCliente("Client", "TabelaPreco", "30");
  }
  static void TearDownTestSuite() {
    delete Sessao;
    Sessao = nullptr;
  }
  static TSessaoTelas* Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};
TSessaoTelas* TodasTelas::Sessao = nullptr;

std::vector<const DefinicaoCampo*> Campos(const DefinicaoTela& T) {
  std::vector<const DefinicaoCampo*> R;
  auto Junta = [&R](const std::vector<DefinicaoCampo>& C) {
    for (const DefinicaoCampo& Campo : C)
      if (!Campo.Visivel || Campo.Visivel()) R.push_back(&Campo);
  };
  // A group or a field the screen does not show has no controls.
  auto JuntaGrupos = [&Junta](const std::vector<DefinicaoGrupo>& Grupos) {
    for (const DefinicaoGrupo& G : Grupos)
      if (!G.Visivel || G.Visivel()) Junta(G.Campos);
  };
  Junta(T.Campos);
  JuntaGrupos(T.Grupos);
  for (const DefinicaoPagina& P : T.Paginas) {
    Junta(P.Campos);
    JuntaGrupos(P.Grupos);
  }
  return R;
}

// A registration shows its toolbar's mode in its caption; a dialog, without
// a toolbar, keeps its caption and has its row in edit or being appended; a
// list keeps its caption and waits on its detail toolbar, its rows in browse.
// The form layout editors' captions name the document kind they were opened
// for (0 here).
void ConfereModo(const DefinicaoTela& T, TTelaGenerica& Tela) {
  if (T.Tipo == TTipoTela::Cadastro) {
    std::string Caption = T.Caption;
    if (T.Rotina == "AbreCadConfiguracaoFormularios") Caption = "Configuração de " + TituloFormulario(0);
    if (T.Rotina == "AbreCadConfigFormulariosGrafica") Caption = "Configuração de " + TituloFormulario(0) + " Gráfica";
    EXPECT_EQ(Tela.Caption(), Caption + " - Consulta");
    return;
  }
  EXPECT_EQ(Tela.Caption(), T.Caption);
  EXPECT_EQ(Tela.FindComponent("KvToolBar"), nullptr);
  const TDataSetState Estado = Tela.DataSet().State();
  // A query shows its rows read only.
  if (T.Tipo == TTipoTela::Consulta) {
    EXPECT_TRUE(Tela.DataSet().Active());
    EXPECT_EQ(Estado, TDataSetState::dsBrowse);
    return;
  }
  if (T.Tipo == TTipoTela::Lista) {
    EXPECT_EQ(Estado, TDataSetState::dsBrowse);
    EXPECT_EQ(Tela.BarraLista().Modo(), 0);
    EXPECT_TRUE(Tela.BarraLista().BotaoAltera()->Enabled());
    EXPECT_FALSE(Tela.BarraLista().BotaoGrava()->Enabled());
    return;
  }
  // A parameters dialog of no fields keeps no row.
  if (T.Tipo == TTipoTela::Parametros && !Tela.DataSet().Active()) return;
  EXPECT_TRUE(Estado == TDataSetState::dsEdit || Estado == TDataSetState::dsInsert);
}

// Every items' field and grid column is in the nested packet.
void ConfereItens(const TTelaGenerica& Tela) {
  for (const TTelaGenerica::TDetalhe& D : Tela.Detalhes()) {
    SCOPED_TRACE(D.Definicao.Nome);
    ASSERT_TRUE(D.DataSet.Active());
    for (const DefinicaoCampo& C : D.Definicao.Campos) {
      EXPECT_NE(D.DataSet.FindField(C.Campo), nullptr) << C.Campo;
      EXPECT_TRUE(D.Controles.count(Utf8::Maiusculas(C.Campo))) << C.Campo;
    }
    for (const auto& Coluna : D.Grid->Columns())
      EXPECT_NE(D.DataSet.FindField(Coluna->FieldName), nullptr) << Coluna->FieldName;
  }
}

TEST_F(TodasTelas, ConstroemSemJanelaComOsCamposDoProvedor) {
  ASSERT_FALSE(TelasDasAreas().empty());
  for (const DefinicaoTela* T : TelasDasAreas()) {
    SCOPED_TRACE(T->Classe);
    std::unique_ptr<TTelaGenerica> Tela(T->Fabrica ? T->Fabrica(nullptr) : new TTelaGenerica(nullptr, *T));
    EXPECT_EQ(Tela->ClassName(), T->Classe);
    ASSERT_TRUE(Tela->Abre(0));
    // A parameters dialog of no fields keeps no row.
    ASSERT_TRUE(Tela->DataSet().Active() || (Tela->Parametros() && Campos(*T).empty()));
    for (const DefinicaoCampo* C : Campos(*T)) {
      if (!C->Linha.empty()) {
        // A one-row detail's field, in its nested packet.
        ASSERT_NE(Tela->Linha(C->Linha), nullptr) << C->Linha;
        EXPECT_NE(Tela->Linha(C->Linha)->DataSet.FindField(C->Campo), nullptr) << C->Linha << "." << C->Campo;
        EXPECT_NE(Tela->ControleDaLinha(C->Linha, C->Campo), nullptr) << C->Linha << "." << C->Campo;
        continue;
      }
      EXPECT_NE(Tela->DataSet().FindField(C->Campo), nullptr) << C->Campo;
      EXPECT_NE(Tela->ControleDoCampo(C->Campo), nullptr) << C->Campo;
    }
    for (const auto& [Campo, Valor] : T->Padroes) EXPECT_NE(Tela->DataSet().FindField(Campo), nullptr) << Campo;
    ConfereItens(*Tela);
    if (Tela->Dialogo() || Tela->Parametros()) continue;
    for (const auto& Coluna : Tela->Grid().Columns())
      EXPECT_NE(Tela->DataSet().FindField(Coluna->FieldName), nullptr) << Coluna->FieldName;
    if (Tela->Lista() || Tela->Consulta()) continue;
    // The provider's select narrows to the toolbar's key list, which runs.
    EXPECT_NE(Utf8::Maiusculas(Tela->Barra().SqlListaPesquisa()).find(".PK"), std::string::npos);
    EXPECT_NO_THROW(Tela->Barra().CarregaListaPesquisa());
  }
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// The items' check above on a screen with items, and on one whose column
// is not in the nested packet.
TEST_F(TodasTelas, ItensConferidosNoPacoteAninhado) {
  {
    TTelaGenerica Tela(nullptr, TelaItensTeste());
    ASSERT_TRUE(Tela.Abre(1));
    ASSERT_EQ(Tela.Detalhes().size(), 1u);
    ConfereItens(Tela);
  }
  DefinicaoTela Errada = TelaItensTeste();
  Errada.Detalhes[0].Colunas.push_back({.Campo = "NomeCampo", .Titulo = "Campo"});
  TTelaGenerica Tela(nullptr, Errada);
  ASSERT_TRUE(Tela.Abre(1));
  EXPECT_NONFATAL_FAILURE(ConfereItens(Tela), "NomeCampo");
}

TEST_F(TodasTelas, CadaRotinaAbreSuaTela) {
  std::set<std::string> Rotinas;
  for (const DefinicaoTela* T : TelasDasAreas()) {
    SCOPED_TRACE(T->Rotina);
    EXPECT_TRUE(Rotinas.insert(T->Rotina).second) << "listada duas vezes";
    const TRotinaAbertura* R = ProcuraRotinaAbertura(T->Rotina);
    ASSERT_NE(R, nullptr);
    EXPECT_EQ(R->Classe, T->Classe);
    EXPECT_EQ(R->Caption, T->Caption);
    ASSERT_TRUE(R->Abre);
    Janelas.QuandoAbrir([T](TCustomForm& F) {
      auto* Tela = dynamic_cast<TTelaGenerica*>(&F);
      ASSERT_NE(Tela, nullptr);
      ConfereModo(*T, *Tela);
      F.Close();
    });
    const size_t Antes = Janelas.Mostrados().size();
    AbreRotina(T->Rotina, nullptr, {0});
    ASSERT_EQ(Janelas.Mostrados().size(), Antes + 1);
    EXPECT_EQ(Janelas.Mostrados().back().Classe, T->Classe);
  }
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// The documents' dialogs that no area lists open through their routine too.
TEST_F(TodasTelas, DialogosDosDocumentosAbremPorSuaRotina) {
  const struct {
    const char* Rotina;
    TValoresAbertura Valores;
    const char* Classe;
  } Casos[] = {
      {"AbreConProdutosDisponivelVendas", {1, 0}, "TConProdutosDisponivelVendas"},
      {"AbreSelQtdesGradeProdutos", {0}, "TSelQtdesGradeProdutos"},
      {"AbreManPrazosEntrega", {100}, "TManPrazosEntrega"},
      {"AbreSelDuplicaNFSaida", {0, 0}, "TSelDuplicaNFSaida"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Rotina);
    Janelas.QuandoAbrir([](TCustomForm& F) { F.Close(); });
    const size_t Antes = Janelas.Mostrados().size();
    AbreRotina(C.Rotina, nullptr, C.Valores);
    ASSERT_EQ(Janelas.Mostrados().size(), Antes + 1);
    EXPECT_EQ(Janelas.Mostrados().back().Classe, C.Classe);
  }
  EXPECT_TRUE(Roteiro.Textos().empty());
}

TEST_F(TodasTelas, RotinaSemTelaAvisa) {
  for (const TRotinaAbertura& R : RotinasAbertura()) {
    if (R.Abre) continue;
    SCOPED_TRACE(R.Nome);
    const size_t Antes = Roteiro.Textos().size();
    AbreRotina(R.Nome, nullptr, TValoresAbertura(R.Quantidades.front(), 0));
    ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
    EXPECT_EQ(Roteiro.Textos().back(), TextoTelaIndisponivel(R));
  }
  EXPECT_TRUE(Janelas.Mostrados().empty());
}

TEST_F(TodasTelas, OsLookupsLeemNoServidor) {
  Sessao->ConfiguraCorreio({TabelaLocaisCorreio});
  for (const DefinicaoLookup& L : CatalogoLookups()) {
    SCOPED_TRACE(L.Nome);
    // A lookup of a fixed table has no registration to open.
    if (!L.Rotina.empty()) {
      EXPECT_NE(ProcuraRotinaAbertura(L.Rotina), nullptr);
    }
    std::string Sql = SqlLookup(L);
    Sql.replace(Sql.find("ClausulaLookup"), 14, L.Tabela + "." + L.Chave + " = :PK_Lookup");
    for (const char* Marca : {"<<", ">>"})
      if (const size_t P = Sql.find(Marca); P != std::string::npos) Sql.erase(P, 2);
    auto Q = DataSetAdHoc(Sql);
    Q->ProviderName = L.Provedor;
    // A parameter named "d" and a capital (dData) takes a date, any other the number 1.
    for (int I = 0; I < Q->Params.Count(); ++I) {
      const std::string& Nome = Q->Params[I].Name;
      const bool Data = Nome.size() > 1 && Nome[0] == 'd' && std::isupper(static_cast<unsigned char>(Nome[1]));
      Q->Params[I].Value = Data ? TValor::Data(EncodeDate(2026, 1, 1)) : TValor::Inteiro32(1);
    }
    EXPECT_NO_THROW(Q->Abre());
    EXPECT_TRUE(Q->Active());
  }
}

}  // namespace
