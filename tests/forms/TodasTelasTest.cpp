// Every screen of every area's list, on a real database: it builds without a
// window, every field it binds is in its provider's packet (a one-row
// detail's in its nested packet), every items'
// field and grid column in its nested packet, its provider gives the
// toolbar's key list, its open routine in the catalogue opens it as its
// kind opens (a registration in "Consulta", a dialog in edit over its row, a
// list with its rows in browse, a query with its rows read only);
// every named lookup's select runs on the server, and lists the forms of the
// screens that name it; every routine without a
// screen says so; the save of a new record with items keeps the typed item
// and drops the empty one its toolbar opened.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <map>
#include <memory>
#include <set>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditCnpjCpf.h"
#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesIni.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "client/RotinasAbertura.h"
#include "forms/cadastros/CadConfiguracaoFormularios.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/PedidoLookup.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/TelaItensTeste.h"

namespace {

class TodasTelas : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    Sessao = new TSessaoTelas();
    PreparaItens(*Sessao, 1);
    // The defaults the reduced order form, the return information's dialog and
    // the stock entry by reference (a default unit) need to open.
    Sessao->Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS) values (20, 20, 'VENDA', 'S', 1)",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
        "update CONFIGURACAOLOJA set FK_OPNOTAFISCALORCAMENTO = 20, FK_TIPOCALCULOICMSDEFAULT = 1 where FK_EMPRESAS = 1",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, FK_OPNOTAFISCALDEVOLUCAO) values (1, 1, 20)"
        " matching (FK_EMPRESAS)",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (940, 1, 'UNP', 'UNIDADE PADRAO')",
        "update CONFIGURACAOLOJA set FK_UNIDADEMEDIDADEFAULT = 940 where FK_EMPRESAS = 1",
    });
    // The station's cash desk, its series with a print form and the withdrawal account of the counter sale.
    Sessao->Executa({
        "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (950, 1, 950, 'FRENTE')",
        "insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, CODIGO) values (950, 1, 950)",
        "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, FK_CONFIGURACAOFORMULARIOS) values (950, 1, 950, 950)",
        "insert into CONTACORRENTE (PK, FK_EMPRESAS) values (950, 1)",
        "update CONFIGURACAOLOJA set FK_CONTACORRENTESANGRIA = 950 where FK_EMPRESAS = 1",
    });
    // The rental billing's series, operation and service.
    Sessao->Executa({
        "insert into PRODUTOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO) values (960, 1, 1, 'LOC',"
        " 'LOCACAO')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (960, 960, 'LOC', 'LOCACAO')",
        "update CONFIGURACAOLOJA set FK_SERIENOTALOCACAO = 950, FK_OPNOTAFISCALLOCACAO = 20,"
        " FK_GRADEPRODUTOLOCACAO = 960 where FK_EMPRESAS = 1",
    });
    // The return invoice's operation of the cancelled maintenance quotations.
    Sessao->Executa({"update CONFIGURACAOLOJA set FK_OPNOTAFISCALREMESSA = 20 where FK_EMPRESAS = 1"});
    GravaCaixaSelecionado(950);
    GravaIniInteiro("Client", "SerieNota", 950);
    RecarregaConfiguracaoLoja();
    GravaIniCliente("Client", "TabelaPreco", "30");
  }
  static void TearDownTestSuite() {
    GravaCaixaSelecionado(0);
    GravaIniInteiro("Client", "SerieNota", 0);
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
  // The counter sale and the cash register name the station's desk.
  const bool DoCaixa = T.Rotina == "AbreCaixaExpresso" || T.Rotina == "AbreLancamentoCaixa";
  EXPECT_EQ(Tela.Caption(), T.Caption + (DoCaixa ? " - Caixa: 950 - FRENTE" : ""));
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
    // A list whose rows are only included and deleted has no alter button.
    if (TKvCustomButtonDetalhe* Altera = Tela.BarraLista().BotaoAltera())
      EXPECT_TRUE(Altera->Enabled());
    else
      EXPECT_FALSE(T.Barra.Altera);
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
    // The provider narrows its select to the toolbar's key list, which runs and holds the key.
    EXPECT_NO_THROW(Tela->Barra().CarregaListaPesquisa());
    if (Tela->Barra().ListaCarregada()) {
      EXPECT_NE(Tela->Barra().ListaPesquisa().FindField("PK"), nullptr);
    }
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
  // The screens whose closing asks first, answered "Sim".
  const std::map<std::string, std::string> PerguntaAoFechar{
      {"AbreCaixaExpresso", "Deseja Cancelar Operação ?"},
      {"AbreManSituacaoTributaria", "Deseja cancelar operação ?"},
      {"AbreCadPedidoVendaExpresso", "Deseja Cancelar Operação ?"}};
  // The screens shown only with the result of their work, which stops on
  // this database's settings with the message.
  const std::map<std::string, std::string> SoComResultado{
      {"AbreOperacoesNFSe", "Diretório para Arquivos XML não Definido."}};
  // The screens of one record, which the key 0 names not: nothing is shown.
  const std::set<std::string> SoComRegistro{
      "AbreAprovacaoOrcManutencao",
      "AbreLancaAnaliseTecnicaOrcManut",
      "AbreExecucaoServicoManutencao"};
  std::vector<std::string> Perguntas;
  std::set<std::string> Rotinas;
  for (const DefinicaoTela* T : TelasDasAreas()) {
    SCOPED_TRACE(T->Rotina);
    EXPECT_TRUE(Rotinas.insert(T->Rotina).second) << "listada duas vezes";
    const TRotinaAbertura* R = ProcuraRotinaAbertura(T->Rotina);
    ASSERT_NE(R, nullptr);
    EXPECT_EQ(R->Classe, T->Classe);
    EXPECT_EQ(R->Caption, T->Caption);
    ASSERT_TRUE(R->Abre);
    if (const auto S = SoComResultado.find(T->Rotina); S != SoComResultado.end()) {
      const size_t Antes = Janelas.Mostrados().size();
      std::string Erro;
      try {
        AbreRotina(T->Rotina, nullptr, {0});
      } catch (const std::exception& E) {
        Erro = E.what();
      }
      EXPECT_EQ(Erro, S->second);
      EXPECT_EQ(Janelas.Mostrados().size(), Antes);
      continue;
    }
    if (SoComRegistro.count(T->Rotina)) {
      const size_t Antes = Janelas.Mostrados().size();
      AbreRotina(T->Rotina, nullptr, {0});
      EXPECT_EQ(Janelas.Mostrados().size(), Antes);
      continue;
    }
    if (const auto P = PerguntaAoFechar.find(T->Rotina); P != PerguntaAoFechar.end()) {
      Roteiro.Responde("Sim");
      Perguntas.push_back(P->second);
    }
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
  EXPECT_EQ(Roteiro.Textos(), Perguntas);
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
      {"AbreSelPreNotaFaturamento", {}, "TSelPreNotaFaturamento"},
      {"AbreSelPedidosParaEntrega", {0}, "TSelPedidosParaEntrega"},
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
  Sessao->ConfiguraCorreio({TabelaLocaisCorreio, TabelaCepsCorreio});
  for (const DefinicaoLookup& L : CatalogoLookups()) {
    SCOPED_TRACE(L.Nome);
    // A lookup of a fixed table has no registration to open.
    if (!L.Rotina.empty()) {
      EXPECT_NE(ProcuraRotinaAbertura(L.Rotina), nullptr);
    }
    // The row of key 1, through the lookup's name on the named lookups' provider.
    auto Q = std::make_unique<TKvClientDataSet>();
    Q->RemoteServer = KvAmbiente().RemoteServer;
    Q->ProviderName = L.Provedor;
    Q->CommandText = CodificaPedidoLookup({.Nome = L.Nome, .Modo = TModoLookup::Chave});
    Q->Params.CreateParam(TFieldType::ftString, "PK_Lookup").Value = TValor::Texto("1");
    if (EscopoDasChaves(L) != TEscopoEmpresa::Nenhum)
      Q->Params.CreateParam(TFieldType::ftInteger, "FK_EMPRESAS").Value = TValor::Inteiro32(1);
    // A parameter named "d" and a capital (dData) takes a date, any other the number 1.
    for (const std::string& Nome : ParametrosDoLookup(L)) {
      const bool Data = Nome.size() > 1 && Nome[0] == 'd' && std::isupper(static_cast<unsigned char>(Nome[1]));
      Q->Params.CreateParam(TFieldType::ftUnknown, Nome).Value =
          Data ? TValor::Data(EncodeDate(2026, 1, 1)) : TValor::Inteiro32(1);
    }
    EXPECT_NO_THROW(Q->Abre());
    EXPECT_TRUE(Q->Active());
  }
}

// The server reads a screen's lookups for a user with the screen's right:
// every lookup a screen definition names lists the screen's form.
TEST_F(TodasTelas, OsLookupsDeCadaTelaListamSeuForm) {
  for (const DefinicaoTela* T : TelasDasAreas()) {
    // The form name its rights are kept under, which a screen's class may rename.
    const std::string Form = [T] {
      if (!T->Fabrica) return T->Classe.substr(1);
      const std::unique_ptr<TTelaGenerica> Tela(T->Fabrica(nullptr));
      return Tela->Name();
    }();
    SCOPED_TRACE(Form);
    std::vector<const DefinicaoCampo*> Todos;
    const auto Junta = [&Todos](const std::vector<DefinicaoCampo>& C) {
      for (const DefinicaoCampo& Campo : C) Todos.push_back(&Campo);
    };
    Junta(T->Campos);
    for (const DefinicaoGrupo& G : T->Grupos) Junta(G.Campos);
    for (const DefinicaoPagina& P : T->Paginas) {
      Junta(P.Campos);
      for (const DefinicaoGrupo& G : P.Grupos) Junta(G.Campos);
    }
    for (const DefinicaoDetalhe& D : T->Detalhes) {
      Junta(D.Campos);
      for (const DefinicaoPaginaDetalhe& P : D.Paginas) Junta(P.Campos);
    }
    for (const DefinicaoCampo* C : Todos) {
      if (C->Lookup.empty()) continue;
      SCOPED_TRACE(C->Lookup);
      const std::vector<std::string> Forms = FormsDoLookup(ProcuraLookup(C->Lookup));
      EXPECT_NE(std::find(Forms.begin(), Forms.end(), Form), Forms.end());
    }
  }
}

// ---- The save of a new record with items ----

std::unique_ptr<TTelaGenerica> NovaTela(const DefinicaoTela& T) {
  std::unique_ptr<TTelaGenerica> Tela(T.Fabrica ? T.Fabrica(nullptr) : new TTelaGenerica(nullptr, T));
  EXPECT_TRUE(Tela->Abre(0));
  Tela->Show();
  return Tela;
}

// The item toolbars the screen's own toolbar drives that add items, by name.
std::vector<std::string> BarrasDeItens(TTelaGenerica& Tela) {
  std::vector<std::string> R;
  for (TComponent* C : Tela.Components())
    if (auto* B = dynamic_cast<TKvCustomToolBarDetalhe*>(C);
        B && B->ToolBarMaster() == &Tela.Barra() && B->BotaoInclue() && B->DataSet())
      R.push_back(B->Name());
  return R;
}

TKvCustomToolBarDetalhe& BarraDeItens(TTelaGenerica& Tela, const std::string& Nome) {
  return *dynamic_cast<TKvCustomToolBarDetalhe*>(Tela.FindComponent(Nome));
}

// Every page the control lies in, shown.
void MostraPaginasDe(TControl& C) {
  for (TControl* P = &C; P; P = P->Parent())
    if (auto* Folha = dynamic_cast<TTabSheet*>(P); Folha && Folha->PageControl())
      Folha->PageControl()->SetActivePage(Folha);
}

// The item's text or number edit a user types first: its key's when it is
// one, else the first of the group.
TWinControl* EditDoItem(TTelaGenerica& Tela, TKvCustomToolBarDetalhe& Barra) {
  auto Digitavel = [&Barra](TWinControl* C) {
    if (!C || !C->CanFocus()) return false;
    std::string Campo;
    LePropriedadeTexto(C, "DataField", Campo);
    const TField* F = Barra.DataSet()->FindField(Campo);
    if (!F || F->DataType() == TFieldType::ftDate || F->DataType() == TFieldType::ftTime ||
        F->DataType() == TFieldType::ftDateTime)
      return false;
    if (auto* E = dynamic_cast<TKvDbEditChar*>(C)) return !E->ReadOnly();
    if (auto* E = dynamic_cast<TKvDbEditNum*>(C)) return !E->ReadOnly();
    return false;
  };
  if (Digitavel(Barra.CampoChave())) return Barra.CampoChave();
  for (TComponent* C : Tela.Components())
    if (auto* W = dynamic_cast<TWinControl*>(C); W && EhControleFilho(W, Barra.Parent()) && Digitavel(W)) return W;
  return nullptr;
}

std::vector<std::string> ValoresDoItem(const TClientDataSet& Itens) {
  std::vector<std::string> R;
  for (int I = 0; I < Itens.FieldCount(); ++I)
    if (const TField& F = Itens.Fields(I); F.FieldKind() == TFieldKind::fkData && F.DataType() != TFieldType::ftDataSet)
      R.push_back(F.AsString());
  return R;
}

std::string PerguntaDoItem(TKvCustomToolBarDetalhe& Barra) {
  const auto* Grupo = dynamic_cast<const TKvCustomGroupBoxDetalhe*>(Barra.Parent());
  const std::string De = Grupo && !Grupo->Caption().empty() ? "de " + Grupo->Caption() : "";
  return "As informações " + De + " não foram salvas. Deseja salvá-las ?";
}

std::vector<std::string> Desde(const TRoteiroInteracao& Roteiro, size_t Antes) {
  const std::vector<std::string> T = Roteiro.Textos();
  return {T.begin() + static_cast<long>(Antes), T.end()};
}

std::string Junta(const std::vector<std::string>& Textos) {
  std::string R;
  for (const std::string& T : Textos) R += (R.empty() ? "" : " | ") + T;
  return R;
}

// The items the stored record of that key holds in that toolbar's dataset.
int ItensGuardados(const DefinicaoTela& T, const std::string& Barra, int Chave) {
  std::unique_ptr<TTelaGenerica> Tela(T.Fabrica ? T.Fabrica(nullptr) : new TTelaGenerica(nullptr, T));
  EXPECT_TRUE(Tela->Abre(Chave));
  return BarraDeItens(*Tela, Barra).DataSet()->RecordCount();
}

// The outcome of Alt+G on a new record, as a row of the table.
struct TGravacao {
  bool Gravou = false;
  std::vector<std::string> Mensagens;
};

// What a user types into a required field the save stopped at; empty: none.
std::string ValorObrigatorio(TWinControl* C) {
  if (!C) return "";
  if (dynamic_cast<TKvDbEditDate*>(C)) return "01/01/2026";
  if (dynamic_cast<TKvDbEditCnpjCpf*>(C)) return "11222333000181";
  if (dynamic_cast<TKvDbEditNum*>(C) || dynamic_cast<TKvDbEditChar*>(C)) return "1";
  if (C->Parent() && dynamic_cast<TKvDbLookupComboBox*>(C->Parent())) return "1";
  return "";
}

void DigitaNoFoco(const std::string& Texto) {
  if (auto* E = dynamic_cast<TCustomEdit*>(Screen().ActiveControl())) E->SelectAll();
  TDriverSemJanela::Digita(Texto);
  TDriverSemJanela::Pressiona(Teclas::VK_TAB);
}

// The controls typed into (by name) and their texts.
using TPreenchimento = std::vector<std::pair<std::string, std::string>>;

// The new record of that key is saved: the toolbar is back in browse, or
// on the next new record of a batch insert.
bool Gravou(TTelaGenerica& Tela, int Chave) {
  return Tela.Barra().Modo() == 0 || Tela.DataSet().FieldByName("PK").AsInteger() != Chave;
}

// Alt+G on the new record of that key.
TGravacao Grava(TTelaGenerica& Tela, TRoteiroInteracao& R, int Chave) {
  const size_t Antes = R.Textos().size();
  TDriverSemJanela::Pressiona('G', ssAlt);
  return {Gravou(Tela, Chave), Desde(R, Antes)};
}

// The new record saved by Alt+G, each empty field the save stops at typed
// as a user does; the last save's outcome.
TGravacao GravaPreenchendo(TTelaGenerica& Tela, TRoteiroInteracao& R, int Chave, TPreenchimento& Preenchidos) {
  TGravacao G;
  for (int Tentativa = 0; Tentativa < 20; ++Tentativa) {
    G = Grava(Tela, R, Chave);
    if (G.Gravou) break;
    TWinControl* Foco = Tela.ActiveControl();
    auto* Edit = dynamic_cast<TCustomEdit*>(Foco);
    const std::string Texto = ValorObrigatorio(Foco);
    if (Texto.empty() || (Edit && !Edit->Text().empty())) break;
    Preenchidos.emplace_back(Foco->Name(), Texto);
    DigitaNoFoco(Texto);
  }
  return G;
}

// The same fields typed again; a text or number of the record's own (not a
// lookup's) as Outro, so that a code the first record took is not repeated.
void Preenche(TTelaGenerica& Tela, const TPreenchimento& Preenchidos, const std::string& Outro) {
  for (const auto& [Nome, Texto] : Preenchidos) {
    auto* C = TDriverSemJanela::Procura<TWinControl>(Tela, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    MostraPaginasDe(*C);
    TDriverSemJanela::Clica(*C);
    const bool Proprio = Texto == "1" && !(C->Parent() && dynamic_cast<TKvDbLookupComboBox*>(C->Parent()));
    DigitaNoFoco(Proprio ? Outro : Texto);
  }
}

std::string Desfecho(const TGravacao& G) { return G.Gravou ? "gravado" : "recusado: " + Junta(G.Mensagens); }

// For every screen whose new record has items: a new record saved by Alt+G
// with only the required fields the save stops at typed (the reference);
// with an item opened and nothing typed, the same outcome, the item neither
// asked about nor stored; with an item typed and left in insert, Alt+G asks
// about it ("Sim"), or drops it unasked when its key is empty, and the
// record, once stored, holds the posted item; refused, the record keeps it
// posted or in its edit. The outcomes are printed as a table.
TEST_F(TodasTelas, ItemPendenteNaGravacaoDoMestre) {
  int Telas = 0;
  for (const DefinicaoTela* T : TelasDasAreas()) {
    if (T->Tipo != TTipoTela::Cadastro || !T->Barra.Inclui) continue;
    std::vector<std::string> Barras;
    {
      auto Tela = NovaTela(*T);
      Barras = BarrasDeItens(*Tela);
    }
    for (const std::string& Nome : Barras) {
      SCOPED_TRACE(T->Classe + " " + Nome);
      ++Telas;
      std::string Linha = "| " + T->Classe + " | " + Nome + " | ";
      TGravacao Referencia;
      TPreenchimento Preenchidos;
      {
        TRoteiroInteracao R;
        auto Tela = NovaTela(*T);
        TDriverSemJanela::Clica(*Tela->Barra().BotaoInclue());
        if (Tela->Barra().Modo() != 1) {
          std::cout << Linha << "não inclui: " << Junta(R.Textos()) << " | | |" << std::endl;
          continue;
        }
        Referencia = GravaPreenchendo(*Tela, R, Tela->DataSet().FieldByName("PK").AsInteger(), Preenchidos);
      }
      Linha += Desfecho(Referencia) + " | ";
      // An item opened, nothing typed.
      {
        TRoteiroInteracao R;
        auto Tela = NovaTela(*T);
        TKvCustomToolBarDetalhe& Barra = BarraDeItens(*Tela, Nome);
        TDriverSemJanela::Clica(*Tela->Barra().BotaoInclue());
        const int Chave = Tela->DataSet().FieldByName("PK").AsInteger();
        Preenche(*Tela, Preenchidos, "2");
        MostraPaginasDe(*Barra.BotaoInclue());
        const size_t Antes = R.Textos().size();
        TDriverSemJanela::Clica(*Barra.BotaoInclue());
        if (Barra.Modo() != 1) {
          Linha += "item não abre: " + Junta(Desde(R, Antes)) + " | ";
        } else {
          const TGravacao Vazio = Grava(*Tela, R, Chave);
          EXPECT_EQ(std::count(Vazio.Mensagens.begin(), Vazio.Mensagens.end(), PerguntaDoItem(Barra)), 0);
          EXPECT_FALSE(Barra.EditandoItem());
          // The empty item never keeps the record from being saved.
          EXPECT_TRUE(!Referencia.Gravou || Vazio.Gravou) << Junta(Vazio.Mensagens);
          if (Vazio.Gravou)
            EXPECT_EQ(ItensGuardados(*T, Nome, Chave), 0);
          else
            EXPECT_EQ(Barra.DataSet()->RecordCount(), 0);
          Linha += Desfecho(Vazio) + ", sem item | ";
        }
      }
      // An item typed and left in insert.
      {
        TRoteiroInteracao R;
        auto Tela = NovaTela(*T);
        TKvCustomToolBarDetalhe& Barra = BarraDeItens(*Tela, Nome);
        TDriverSemJanela::Clica(*Tela->Barra().BotaoInclue());
        const int Chave = Tela->DataSet().FieldByName("PK").AsInteger();
        Preenche(*Tela, Preenchidos, "3");
        MostraPaginasDe(*Barra.BotaoInclue());
        TDriverSemJanela::Clica(*Barra.BotaoInclue());
        TWinControl* Edit = Barra.Modo() == 1 ? EditDoItem(*Tela, Barra) : nullptr;
        if (!Edit) {
          std::cout << Linha << (Barra.Modo() == 1 ? "item sem edit de texto ou número |" : "|") << std::endl;
          continue;
        }
        const std::vector<std::string> AntesDeDigitar = ValoresDoItem(*Barra.DataSet());
        TDriverSemJanela::Clica(*Edit);
        DigitaNoFoco("7");
        // A text the edit refused leaves the item as its insert made it.
        const bool Intocado = ValoresDoItem(*Barra.DataSet()) == AntesDeDigitar;
        bool SemChave = !Barra.CamposValidacao().empty();
        for (size_t I = 0; I <= Barra.CamposValidacao().size();) {
          const size_t Fim = std::min(Barra.CamposValidacao().find(';', I), Barra.CamposValidacao().size());
          const std::string Campo = Utf8::Apara(Barra.CamposValidacao().substr(I, Fim - I));
          if (const TField* F = Campo.empty() ? nullptr : Barra.DataSet()->FindField(Campo); F && !F->IsNull())
            SemChave = false;
          I = Fim + 1;
        }
        R.Responde("Sim");
        const TGravacao Digitado = Grava(*Tela, R, Chave);
        const std::vector<std::string>& Primeira = Digitado.Mensagens;
        const long Perguntas = std::count(Primeira.begin(), Primeira.end(), PerguntaDoItem(Barra));
        EXPECT_EQ(Perguntas, SemChave || Intocado ? 0 : 1) << Junta(Primeira);
        if (Digitado.Gravou) {
          EXPECT_EQ(ItensGuardados(*T, Nome, Chave), SemChave || Intocado ? 0 : 1);
          Linha += "gravado com " + std::to_string(ItensGuardados(*T, Nome, Chave)) + " item";
        } else {
          // Refused: the record keeps the item, posted or in its edit.
          const bool Refusado = Barra.EditandoItem();
          const int Postados = Barra.DataSet()->RecordCount() - (Refusado && Barra.Modo() == 1 ? 1 : 0);
          EXPECT_EQ(Tela->Barra().Modo(), 1);
          EXPECT_TRUE(SemChave || Intocado || Refusado || Postados == 1);
          Linha += std::string(Refusado        ? "item recusado, em edição"
                               : Postados == 1 ? "item postado"
                                               : "item sem chave descartado") +
                   ", registro recusado: " + Junta(Primeira);
        }
        Linha += SemChave ? " (chave vazia, sem pergunta) |" : Intocado ? " (texto recusado, sem pergunta) |" : " |";
      }
      std::cout << Linha << std::endl;
    }
  }
  EXPECT_GT(Telas, 0);
}

}  // namespace
