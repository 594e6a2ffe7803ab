// The record toolbar on a registration form built in the test, against a
// real server on 127.0.0.1: opening by select kind with the user's rights,
// the modes, the key list, saving and deleting, keys and closing, the filter.
#include "Lib/controls/CLibToolBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/core/KvAmbiente.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/PedidoPesquisa.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/LibImagens.h"
#include "platform/ui/SemJanela.h"
#include "tests/Lib/controls/TelaRegiaoTeste.h"

namespace {

using Driver = TDriverSemJanela;

// Opens a form of regions, works it by its buttons and keys, and checks the toolbar's mode, the
// record shown, the key list and the server's rows against each other. Most of the tests start
// from regions with keys 1, 2 and 3, codes 10, 20 and 30 and descriptions "Região 1" to "Região
// 3". The key list is separate from the dataset: once loaded, it gives the order for moving, while
// the record itself is read from the server. The server object records reads, requests and
// transactions, which lets a test prove that something was not asked for. Answers to questions are
// queued in Roteiro, and windows are handled by Janelas.
class BarraRegistro : public ::testing::Test {
protected:
  void SetUp() override { Servidor.CriaRegioes(3); }

  // The form as its open routine leaves it: opened with kind 4 and shown.
  bool Abre(int Chave = 0) {
    const bool Abriu = Tela.Barra->AbreDados(4, Chave, false);
    // The form is shown even when opening fails; the caller learns of that only from the result.
    Tela.Form.Show();
    return Abriu;
  }
  // The key list's requests to the form's own provider.
  std::vector<std::pair<TPedidoPesquisa, TParams>> PedidosDaLista() const {
    std::vector<std::pair<TPedidoPesquisa, TParams>> R;
    // Keeps the reads made through the form's own provider whose text decodes as a search request
    // of the list kind, together with their parameters. Ordinary record reads are left out.
    for (const auto& L : Servidor.Cadastro.Leituras)
      if (L.Provedor == "dspCadRegiao" && EhPedidoPesquisa(L.Comando))
        if (TPedidoPesquisa P = DecodificaPedidoPesquisa(L.Comando); P.Tipo == TPedidoPesquisa::TTipo::Lista)
          R.emplace_back(P, L.Params);
    // Runs at each call, so a test that asks for the requests also proves that no command naming
    // REGIAO, in upper or lower case, went through the other connection.
    EXPECT_TRUE(
        std::none_of(Servidor.Biblioteca.Leituras.begin(), Servidor.Biblioteca.Leituras.end(),
                     [](const auto& L) { return Utf8::Maiusculas(L.Comando).find("REGIAO") != std::string::npos; }))
        << "no text of the list through the generic provider";
    return R;
  }
  void CarregaLista() {
    // Must come before the click: the reload opens a wait window, and Janelas has to be ready for
    // it.
    AguardaAtualizacao(Janelas);
    Tela.BtnAtualiza->Click();
  }

  // Tela is built from Servidor and so comes after it; the window driver and the answers are also
  // in place before the form exists.
  TServidorRegiao Servidor;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TTelaRegiao Tela{Servidor};
};

// Key 2 is deleted beforehand, so that opening by it shows both results: an empty dataset, whose
// code reads as 0, or the last record when the fallback is allowed.
TEST_F(BarraRegistro, AbrePeloTipoEChave) {
  Servidor.Executa({"delete from REGIAO where PK = 2"});
  const struct {
    int Tipo, Chave;
    bool Ultimo;
    int Codigo;
    bool Vazio;
  } Casos[] = {
      {4, 0, false, 30, false},  // from the menu: the highest code
      {4, 1, false, 10, false},
      {4, 2, false, 0, true},    // deleted: an empty, open dataset
      {4, 2, true, 30, false},   // with the fallback, the last
      {0, 0, false, 10, false},
      {3, 0, false, 10, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Tipo) + "/" + std::to_string(C.Chave));
    EXPECT_TRUE(Tela.Barra->AbreDados(C.Tipo, C.Chave, C.Ultimo));
    EXPECT_TRUE(Tela.cdsRegiao.Active());
    EXPECT_EQ(Tela.cdsRegiao.IsEmpty(), C.Vazio);
    EXPECT_EQ(Tela.Codigo(), C.Codigo);
  }
  // Nothing was shown in any of the cases, not even for the key that no longer exists.
  EXPECT_TRUE(Janelas.Mostrados().empty());
}

TEST_F(BarraRegistro, ReferenciasSomemComOComponente) {
  const struct {
    const char* Propriedade;
    TComponent* Componente;
  } Casos[] = {{"BotaoFiltro", Tela.BtnFiltro}, {"Grid", Tela.Grid}, {"CampoChave", Tela.DbECodigo}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Propriedade);
    // The path is resolved before the delete and leads to the toolbar, not to the component, so it
    // can still be read afterwards.
    const TCaminhoPropriedade P = ProcuraCaminhoPropriedade(*Tela.Barra, C.Propriedade);
    ASSERT_NE(P.Propriedade, nullptr);
    EXPECT_EQ(P.Propriedade->Objeto(*P.Objeto), C.Componente);
    // The toolbar must forget a component that is destroyed. Tela's own pointer to it is dead from
    // here on, so nothing later in the test may use it.
    delete C.Componente;
    EXPECT_EQ(P.Propriedade->Objeto(*P.Objeto), nullptr);
  }
}

TEST_F(BarraRegistro, CaptionsEBotoesPorModo) {
  ASSERT_TRUE(Abre());
  // Gives one digit for each button the form has, in enumeration order, skipping those it lacks.
  // In form view position 10, counted from 0, is 0 because Edit is the current view; in grid view
  // the 0 moves to position 11, Grid.
  auto Estado = [&] {
    std::string R;
    for (int B = 0; B < TKvToolBar::QuantidadeBotoes; ++B)
      if (TCustomButton* Botao = Tela.Barra->Botao(static_cast<TKvToolBar::TBotao>(B)))
        R += Botao->Enabled() ? '1' : '0';
    return R;
  };
  // Grava Cancela Inclue Altera Exclue Primeiro Anterior Posterior Ultimo
  // Imprime Edit Grid Atualiza RetornaRegistro Filtro
  EXPECT_EQ(Tela.Form.Caption(), "Região - Consulta");
  EXPECT_EQ(Estado(), "001111111101111");
  Tela.BtnAltera->Click();
  EXPECT_EQ(Tela.Form.Caption(), "Região - Alteração");
  EXPECT_EQ(Estado(), "110000000000000");
  EXPECT_FALSE(Tela.DbECodigo->Enabled());  // a code is never changed
  Roteiro.Responde("Sim");
  Tela.BtnCancela->Click();
  EXPECT_EQ(Tela.Form.Caption(), "Região - Consulta");
  Tela.BtnInclue->Click();
  EXPECT_EQ(Tela.Form.Caption(), "Região - Inclusão");
  EXPECT_TRUE(Tela.DbECodigo->Enabled());
  EXPECT_EQ(Tela.Form.ActiveControl(), Tela.DbECodigo);
  Roteiro.Responde("Sim");
  Tela.BtnCancela->Click();
  // Going to the grid loads the key list, so the wait window has to be prepared here too.
  AguardaAtualizacao(Janelas);
  Tela.BtnGrid->Click();
  EXPECT_TRUE(Tela.Barra->VisaoGrid());
  EXPECT_TRUE(Tela.Grid->Visible());
  EXPECT_FALSE(Tela.PanelDados->Visible());
  EXPECT_EQ(Estado(), "001111111110111");  // Edit and Grid swapped
  Tela.BtnEdit->Click();
  EXPECT_FALSE(Tela.Barra->VisaoGrid());
  EXPECT_EQ(Estado(), "001111111101111");
}

TEST_F(BarraRegistro, NumeracaoAutomaticaPulaOCampoChave) {
  // Turns on automatic numbering for REGIAO in company 1. The test asks for it as "Regiao", and
  // the two must still match.
  Servidor.Executa({"insert into TIPOCADASTRO (PK, DESCRICAO) values (900, 'REGIAO')",
                    "insert into PARAMETRONUMERACAO (PK, FK_TIPOCADASTRO, FK_EMPRESAS, SEQUENCIAL)"
                    " values (1, 900, 1, 'S')"});
  Tela.Barra->AtribuiTabelaNumeroAutomatica("Regiao");
  ASSERT_TRUE(Abre());
  EXPECT_TRUE(Tela.Barra->NumeracaoAutomatica());
  Tela.BtnInclue->Click();
  // With the code numbered automatically, the user cannot type it, so the focus starts at the
  // description.
  EXPECT_FALSE(Tela.DbECodigo->Enabled());
  EXPECT_EQ(Tela.Form.ActiveControl(), Tela.DbEDescricao);
}

TEST_F(BarraRegistro, CampoChaveNumericoPerdeOsDecimais) {
  // DbECodigo is already the key field. Clearing it first makes the later call a fresh assignment,
  // made when the picture already has two decimals.
  Tela.Barra->SetCampoChave(nullptr);
  Tela.DbECodigo->AtribuiPicture("999.999,99");
  Tela.Barra->SetCampoChave(Tela.DbECodigo);
  // Only the part from the comma on is cut: "999.999,99" becomes "999.999" and keeps its thousands
  // point.
  EXPECT_EQ(Tela.DbECodigo->Picture(), "999.999");
  ASSERT_EQ(Roteiro.Mostradas().size(), 1u);
  EXPECT_EQ(Roteiro.Textos()[0],
            "O Edit:DbECodigo não pode ter decimais na\npicture por se tratar de Campo de Numeração Automática."
            "\nRedefinindo sua picture de:999.999,99 para:999.999");
}

TEST_F(BarraRegistro, SemAcessoQueCancelaNaoLeNada) {
  TServidorRegiao Outro("SEMACESSO", "SEM1", 12);
  TTelaRegiao Tela2(Outro);
  // Taken before opening: the refusal must come before the form's provider receives any request,
  // not just before data is returned.
  const int Antes = Outro.Cadastro.Pedidos;
  EXPECT_FALSE(Tela2.Barra->AbreDados(4, 0, false));
  ASSERT_EQ(Janelas.Mostrados().size(), 1u);
  EXPECT_EQ(Janelas.Mostrados()[0].Classe, "TLibMsgErroDireito");
  EXPECT_FALSE(Tela2.cdsRegiao.Active());
  EXPECT_EQ(Outro.Cadastro.Leituras.size(), 0u);
  EXPECT_EQ(Outro.Cadastro.Pedidos, Antes);
}

TEST_F(BarraRegistro, AutorizanteLiberaUmaOperacao) {
  TServidorRegiao Outro("SEMACESSO", "SEM1", 12);
  Outro.CriaRegioes(3);
  TTelaRegiao Tela2(Outro);
  // Prepares the answer to the authorisation window, so it has to come before AbreDados, which
  // raises it.
  AutorizaCom(Janelas, "CHEFE", "CHEFE1");
  EXPECT_TRUE(Tela2.Barra->AbreDados(4, 0, false));
  EXPECT_EQ(Tela2.Codigo(), 30);
  // The current user is still number 12: the authorising user lends the right for one operation
  // and does not take over the session.
  EXPECT_EQ(KvAmbiente().iPkUsuario, 12);
  // The next operation asks again; refused without consent.
  EXPECT_FALSE(Tela2.Barra->VerificaDireito(1));
  EXPECT_EQ(Janelas.Mostrados().size(), 3u);
  EXPECT_TRUE(Tela2.Barra->VerificaDireito(4));  // not a right of the form
}

TEST_F(BarraRegistro, ListaDeChavesLevaSoOQueAGradeMostra) {
  // Adds a column that the grid does not show. The list must bring it as well, while NOMEEMPRESA,
  // which is neither in the grid nor asked for here, stays out.
  Tela.Barra->SetExpressoesAdicOtimizaSelect("R.Observacao;");
  ASSERT_TRUE(Abre());
  CarregaLista();
  ASSERT_TRUE(Tela.Barra->ListaCarregada());
  const auto Pedidos = PedidosDaLista();
  ASSERT_EQ(Pedidos.size(), 1u);
  // The grid's columns and the additional item by name; the server narrows its own select (PesquisaSqlTest).
  EXPECT_EQ(Pedidos[0].first.Campos, (std::vector<std::string>{"CODREGIAO", "DESCRICAO", "R.Observacao"}));
  // The first load has no lower limit on the key; compare the request made after an insertion,
  // which carries 3.
  EXPECT_FALSE(Pedidos[0].first.MaiorChave);
  EXPECT_NE(Tela.Barra->ListaPesquisa().FindField("OBSERVACAO"), nullptr);
  EXPECT_EQ(Tela.Barra->ListaPesquisa().FindField("NOMEEMPRESA"), nullptr);
  EXPECT_EQ(Tela.CodigosDaLista(), (std::vector<int>{10, 20, 30}));
  // The highest key loaded, from which a later update of the list starts.
  EXPECT_EQ(Tela.Barra->MaiorPk(), 3);
  EXPECT_EQ(Tela.Codigo(), 30);  // still on the record it showed
}

TEST_F(BarraRegistro, AnteriorNoPrimeiroEPosteriorNoUltimo) {
  ASSERT_TRUE(Abre(1));
  AguardaAtualizacao(Janelas);
  // Enabled by hand so that the click gets through whatever state the toolbar left the button in;
  // what is under test is the answer at the end of the list.
  Tela.BtnAnterior->SetEnabled(true);
  Tela.BtnAnterior->Click();  // loads the list
  EXPECT_EQ(Tela.Codigo(), 10);
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Tabela já se encontra no Primeiro Registro."});
  const struct {
    TCustomButton* Botao;
    int Codigo;
  } Passos[] = {{Tela.BtnPosterior, 20}, {Tela.BtnPosterior, 30}, {Tela.BtnAnterior, 20}, {Tela.BtnUltimo, 30}};
  for (const auto& P : Passos) {
    P.Botao->SetEnabled(true);
    P.Botao->Click();
    EXPECT_EQ(Tela.Codigo(), P.Codigo);
  }
  Tela.BtnPosterior->Click();
  EXPECT_EQ(Tela.Codigo(), 30);
  EXPECT_EQ(Roteiro.Textos().back(), "Tabela já se encontra no Último Registro.");
  // One message for each end; the four moves in between add none.
  EXPECT_EQ(Roteiro.Textos().size(), 2u);
}

TEST_F(BarraRegistro, RegistroApagadoPorOutroESaltado) {
  Servidor.CriaRegioes(0);
  Servidor.Executa({"insert into REGIAO (PK, CODREGIAO, DESCRICAO) values (4, 40, 'Região 4')"});
  ASSERT_TRUE(Abre(1));
  // Loaded before the deletions, so the list still has keys that are gone from the server, and
  // moving runs into them.
  CarregaLista();
  const struct {
    const char* Apaga;
    bool Posterior;
    int Codigo;
    size_t Mensagens;
  } Passos[] = {
      {"delete from REGIAO where PK = 2", true, 30, 1},   // forward: 20 is gone, 30 follows
      {"delete from REGIAO where PK = 2", true, 40, 1},
      {"delete from REGIAO where PK = 3", false, 10, 2},  // backward: 30 is gone, 10 precedes
  };
  // The steps build on each other. From 10, the first skips the deleted 20 and shows 30; the
  // second deletes nothing more and reaches 40 without a message; the third goes back over the
  // deleted 30, and since 20 has already left the list it lands on 10.
  for (const auto& P : Passos) {
    SCOPED_TRACE(P.Apaga);
    Servidor.Executa({P.Apaga});
    (P.Posterior ? static_cast<TCustomButton*>(Tela.BtnPosterior) : Tela.BtnAnterior)->SetEnabled(true);
    (P.Posterior ? static_cast<TCustomButton*>(Tela.BtnPosterior) : Tela.BtnAnterior)->Click();
    EXPECT_EQ(Tela.Codigo(), P.Codigo);
    EXPECT_EQ(Roteiro.Textos().size(), P.Mensagens);
  }
  EXPECT_EQ(Roteiro.Textos()[0], "Registro inexistente ou já foi eliminado.");
  EXPECT_EQ(Tela.CodigosDaLista(), (std::vector<int>{10, 40}));
}

TEST_F(BarraRegistro, TodosApagadosPorOutroDescarregaALista) {
  ASSERT_TRUE(Abre(1));
  CarregaLista();
  // None of the listed keys exists any longer, and the new key 9 is not in the list. The move
  // drops the dead keys until the list is empty and then unloads it.
  Servidor.Executa({"delete from REGIAO", "insert into REGIAO (PK, CODREGIAO, DESCRICAO) values (9, 90, 'Nova')"});
  Tela.BtnPosterior->SetEnabled(true);
  Tela.BtnPosterior->Click();
  EXPECT_FALSE(Tela.Barra->ListaCarregada());
  EXPECT_EQ(Tela.Codigo(), 90);  // the default record again: the last
  // One message for the whole move, although more than one key turned out to be missing.
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Registro inexistente ou já foi eliminado."});
}

TEST_F(BarraRegistro, NovoRegistroEntraNaListaPorParametro) {
  ASSERT_TRUE(Abre());
  CarregaLista();
  // Without this the save would open another insertion, and the mode checked below would be 1 and
  // not 0.
  Tela.Barra->SetInclusaoEmLote(false);
  Tela.Barra->SetGenerator("");
  Tela.BtnInclue->Click();
  Tela.cdsRegiao.FieldByName("PK").SetAsInteger(7);
  Tela.cdsRegiao.FieldByName("CODREGIAO").SetAsInteger(70);
  Tela.cdsRegiao.FieldByName("DESCRICAO").SetAsString("Sul");
  Tela.BtnGrava->Click();
  EXPECT_EQ(Tela.Barra->Modo(), 0);
  EXPECT_EQ(Tela.CodigosDaLista(), (std::vector<int>{10, 20, 30, 70}));
  EXPECT_EQ(Tela.Barra->ListaPesquisa().FieldByName("CODREGIAO").AsInteger(), 70);
  EXPECT_EQ(Tela.Codigo(), 70);
  EXPECT_EQ(Tela.Barra->MaiorPk(), 7);
  const auto Pedidos = PedidosDaLista();
  ASSERT_EQ(Pedidos.size(), 2u);
  // The second request asks only for keys above 3, the highest one loaded, with the same fields as
  // the first. The list therefore gains the row of key 7 without being read again in full.
  EXPECT_EQ(Pedidos[1].first.MaiorChave, 3);
  EXPECT_EQ(Pedidos[1].first.Campos, Pedidos[0].first.Campos);
  EXPECT_EQ(Servidor.Linhas("select DESCRICAO from REGIAO where PK = 7"), TLinhas{{"Sul"}});
}

// Only the list loses the row; the server still has it. The limit must fall from 3 to 2 with it,
// because an update that asked for keys above 3 would never bring key 3 back.
TEST_F(BarraRegistro, RetirarOMaiorBaixaOLimite) {
  ASSERT_TRUE(Abre());
  CarregaLista();
  Tela.Barra->ListaPesquisa().Locate("PK", {TValor::Inteiro32(3)}, 0);
  Tela.Barra->RetiraDaLista();
  EXPECT_EQ(Tela.Barra->MaiorPk(), 2);
  Tela.Barra->AtualizaLista();  // the row of key 3 comes back
  EXPECT_EQ(Tela.CodigosDaLista(), (std::vector<int>{10, 20, 30}));
}

TEST_F(BarraRegistro, SemOtimizaSelectMoverNaoPedeNada) {
  Tela.Barra->SetOtimizaSelect(false);
  // With the optimisation off, the dataset itself holds all the regions, so moving is a matter for
  // the client alone.
  ASSERT_TRUE(Tela.Barra->AbreDados(3, 0, false));
  Tela.Form.Show();
  Tela.cdsRegiao.First();
  // Adds up the requests of both connections, so that a read through either one would show in the
  // comparison after the moves.
  const int Antes = Servidor.Cadastro.Pedidos + Servidor.Biblioteca.Pedidos;
  const struct {
    TCustomButton* Botao;
    int Codigo;
  } Passos[] = {{Tela.BtnUltimo, 30}, {Tela.BtnAnterior, 20}, {Tela.BtnPrimeiro, 10}, {Tela.BtnPosterior, 20}};
  for (const auto& P : Passos) {
    P.Botao->Click();
    EXPECT_EQ(Tela.Codigo(), P.Codigo);
  }
  EXPECT_EQ(Servidor.Cadastro.Pedidos + Servidor.Biblioteca.Pedidos, Antes);
}

TEST_F(BarraRegistro, TituloOrdenaListaEDataSet) {
  // The descriptions are set against the order of the codes: 10 is C, 20 is A and 30 is B. Sorting
  // by description must therefore give 20, 30, 10, which neither code order could produce.
  Servidor.Executa({"update REGIAO set DESCRICAO = 'C' where PK = 1", "update REGIAO set DESCRICAO = 'A' where PK = 2",
                    "update REGIAO set DESCRICAO = 'B' where PK = 3"});
  ASSERT_TRUE(Abre());
  AguardaAtualizacao(Janelas);
  Tela.BtnGrid->Click();
  Tela.Grid->ClicaTitulo(Tela.Grid->Columns()[1].get());
  EXPECT_EQ(Tela.cdsRegiao.IndexFieldNames(), "DESCRICAO");
  EXPECT_EQ(Tela.CodigosDaLista(), (std::vector<int>{20, 30, 10}));
  // The title's colour marks the column in use for sorting: blue for that one, black for the
  // other.
  EXPECT_EQ(Tela.Grid->Columns()[1]->CorTitulo, clBlue);
  EXPECT_EQ(Tela.Grid->Columns()[0]->CorTitulo, clBlack);
  // A reload must keep the chosen order and not go back to the codes.
  CarregaLista();
  EXPECT_EQ(Tela.CodigosDaLista(), (std::vector<int>{20, 30, 10}));
}

TEST_F(BarraRegistro, MenuDaGradeMostraEEscondeColunas) {
  ASSERT_TRUE(Abre());
  // The grid's menu is the one the toolbar creates and owns as its first component.
  ASSERT_EQ(Tela.Grid->PopupMenu(), Tela.Form.FindComponent("KvToolBar")->Components()[0]);
  const auto& Itens = Tela.Grid->PopupMenu()->Items()->Items();
  std::vector<std::string> Captions;
  for (const TMenuItem* I : Itens) Captions.push_back(I->Caption() + (I->Checked() ? "+" : ""));
  // The column items follow two commands and a separator, so column n is item n + 3: Descrição,
  // column 1, is Itens[4] below.
  EXPECT_EQ(Captions, (std::vector<std::string>{"Salva Configuração", "Carrega Configuração", "-", "Código+",
                                                "Descrição+"}));
  TPopupMenu* Menu = Tela.Grid->PopupMenu();
  int Aberturas = 0;
  Menu->OnPopup = [&](TComponent*) { ++Aberturas; };
  Menu->Popup(120, 80);
  for (const bool Visivel : {false, true}) {
    Itens[4]->Click();
    // The call to Popup counts as the first opening, and each click on a column item adds one: 2
    // after hiding, 3 after showing again.
    EXPECT_EQ(Aberturas, Visivel ? 3 : 2);  // opened again at the same point
    EXPECT_EQ(Menu->PopupX(), 120);
    EXPECT_EQ(Menu->PopupY(), 80);
    EXPECT_EQ(Itens[4]->Checked(), Visivel);
    EXPECT_EQ(Tela.Grid->Columns()[1]->Visible, Visivel);
    EXPECT_TRUE(Tela.Grid->Columns()[0]->Visible);
  }
  // Hiding and showing Descrição leaves the sort on Código.
  EXPECT_EQ(Tela.Grid->Columns()[0]->CorTitulo, clBlue);
}

TEST_F(BarraRegistro, CtrlOOrdenaPelaProximaColuna) {
  ASSERT_TRUE(Abre());
  AguardaAtualizacao(Janelas);
  Tela.BtnGrid->Click();
  const struct {
    const char* Campo;
    int Coluna;
  } Esperadas[] = {{"DESCRICAO", 1}, {"CODREGIAO", 0}, {"DESCRICAO", 1}};
  // The form opens sorted by the first column, so the first press goes to column 1, and from the
  // last column the order wraps round to column 0.
  for (const auto& E : Esperadas) {
    // Set again in each round, so a handler that changes the key cannot affect the next press.
    uint16_t Key = 'O';
    Tela.Grid->KeyDown(Key, ssCtrl);
    EXPECT_EQ(Tela.cdsRegiao.IndexFieldNames(), E.Campo);
    EXPECT_EQ(Tela.Grid->SelectedIndex(), E.Coluna);  // the selected column follows
  }
}

// Stopping before the post opens no transaction; stopping before the commit opens one that is
// rolled back. Either way the record stays in edit with the user's text, and the server keeps
// "Região 3".
TEST_F(BarraRegistro, GravarInterrompidoFicaEmEdicao) {
  ASSERT_TRUE(Abre());
  const struct {
    const char* Onde;
    bool NoBeforePost;
    int Transacoes;
  } Casos[] = {{"OnBeforePost", true, 0}, {"BeforeCommit", false, 1}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Onde);
    int Desfeitos = 0;
    Tela.BtnGrava->OnBeforePost = [&](TComponent*) {
      if (C.NoBeforePost) Tela.BtnGrava->InterrompeProcesso();
    };
    // Set in both cases, but in the first the save has already stopped at OnBeforePost, so only
    // the second gets as far as this.
    Tela.BtnGrava->BeforeCommit = [&](TComponent*) { Tela.BtnGrava->InterrompeProcesso(); };
    Tela.BtnGrava->AfterRollBack = [&](TComponent*) { ++Desfeitos; };
    const int Antes = Servidor.Cadastro.Transacoes;
    Tela.BtnAltera->Click();
    Tela.cdsRegiao.FieldByName("DESCRICAO").SetAsString("Mudou");
    Tela.BtnGrava->Click();
    EXPECT_TRUE(Tela.BtnGrava->ProcessoInterrompido());
    EXPECT_EQ(Tela.cdsRegiao.State(), TDataSetState::dsEdit);
    EXPECT_EQ(Tela.Barra->Modo(), 2);
    EXPECT_EQ(Servidor.Cadastro.Transacoes - Antes, C.Transacoes);
    // The same number serves for both: each transaction that was opened must be rolled back
    // exactly once, and without a transaction there is nothing to undo.
    EXPECT_EQ(Desfeitos, C.Transacoes);
    EXPECT_EQ(Servidor.Linhas("select DESCRICAO from REGIAO where PK = 3"), TLinhas{{"Região 3"}});
    // Turns the question off, so no answer needs to be queued and the next case starts from
    // browse.
    Tela.BtnCancela->ConfirmaCancelamento = false;
    Tela.BtnCancela->Click();
  }
}

TEST_F(BarraRegistro, ChaveDuplicadaVoltaPeloReconcile) {
  ASSERT_TRUE(Abre());
  Tela.Barra->SetGenerator("");
  int Desfeitos = 0;
  Tela.BtnGrava->AfterRollBack = [&](TComponent*) { ++Desfeitos; };
  Tela.BtnInclue->Click();
  // Key 1 already belongs to a region, so the post succeeds on the client and the refusal comes
  // from the server.
  Tela.cdsRegiao.FieldByName("PK").SetAsInteger(1);
  Tela.cdsRegiao.FieldByName("CODREGIAO").SetAsInteger(99);
  Tela.BtnGrava->Click();
  EXPECT_TRUE(Tela.BtnGrava->ProcessoInterrompido());
  EXPECT_EQ(Desfeitos, 1);
  // The mode goes back to insert, so the user can correct the record and not type it all again.
  EXPECT_EQ(Tela.Barra->Modo(), 1);
  ASSERT_FALSE(Roteiro.Textos().empty());
  EXPECT_EQ(Roteiro.Textos()[0], "Campo(s): PK já cadastrado.\rTabela: REGIAO");
  EXPECT_EQ(Servidor.Linhas("select count(*) from REGIAO where CODREGIAO = 99"), TLinhas{{"0"}});
}

TEST_F(BarraRegistro, InclusaoEmLoteVoltaAIncluir) {
  // Moves the sequence past keys 1 to 3, so the generated keys cannot collide with the existing
  // regions.
  Servidor.Executa({"alter sequence G_REGIAO restart with 100"});
  for (const bool EmLote : {true, false}) {
    SCOPED_TRACE(EmLote);
    Tela.Barra->SetInclusaoEmLote(EmLote);
    ASSERT_TRUE(Abre());
    Tela.BtnInclue->Click();
    // Read before the save: in batch mode the dataset is on the next new record afterwards and no
    // longer has the key just stored.
    const int Pk = Tela.cdsRegiao.Pk();
    EXPECT_GT(Pk, 0);  // from G_REGIAO
    Tela.cdsRegiao.FieldByName("CODREGIAO").SetAsInteger(EmLote ? 50 : 60);
    Tela.cdsRegiao.FieldByName("DESCRICAO").SetAsString("Lote");
    Tela.BtnGrava->Click();
    EXPECT_EQ(Tela.Barra->Modo(), EmLote ? 1 : 0);
    EXPECT_EQ(Tela.cdsRegiao.State(), EmLote ? TDataSetState::dsInsert : TDataSetState::dsBrowse);
    if (!EmLote) {
      EXPECT_EQ(Tela.Codigo(), 60);
    }
    EXPECT_EQ(Servidor.Linhas("select CODREGIAO from REGIAO where PK = " + std::to_string(Pk)),
              TLinhas{{EmLote ? "50" : "60"}});
    // In the batch round this drops the insertion that the save left open, so that the next round
    // can open the form again.
    Tela.BtnCancela->ConfirmaCancelamento = false;
    Tela.BtnCancela->Click();
  }
}

// With a virtual dataset, saving and deleting change only the client's memory. The record opened
// was region 3, so after the deletion the dataset is empty while the server still has the row,
// with its old description.
TEST_F(BarraRegistro, DataSetVirtualNaoAbreTransacao) {
  ASSERT_TRUE(Abre());
  Tela.Barra->SetDataSetVirtual(true);
  Tela.Barra->SetOtimizaSelect(false);
  Tela.Barra->SetGenerator("");
  Tela.BtnAltera->Click();
  Tela.cdsRegiao.FieldByName("DESCRICAO").SetAsString("Memória");
  Tela.BtnGrava->Click();
  Roteiro.Responde("Sim");
  Tela.BtnExclue->Click();
  EXPECT_EQ(Servidor.Cadastro.Transacoes, 0);
  EXPECT_TRUE(Tela.cdsRegiao.IsEmpty());
  EXPECT_EQ(Servidor.Linhas("select DESCRICAO from REGIAO where PK = 3"), TLinhas{{"Região 3"}});
}

TEST_F(BarraRegistro, GeneratorQueFalhaCancelaAInclusao) {
  ASSERT_TRUE(Abre());
  // No generator has this name, so fetching the new key fails in the middle of the insertion.
  Tela.Barra->SetGenerator("G-INEXISTENTE");
  int Depois = 0;
  Tela.BtnInclue->OnAfterClick = [&](TComponent*) { ++Depois; };
  Tela.BtnInclue->Click();
  EXPECT_TRUE(Tela.BtnInclue->ProcessoInterrompido());
  EXPECT_EQ(Tela.cdsRegiao.State(), TDataSetState::dsBrowse);
  // The handler for after the click must not run, since the insertion it would follow was
  // cancelled.
  EXPECT_EQ(Depois, 0);
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Erro ao tentar ler generator G-INEXISTENTE"});
}

TEST_F(BarraRegistro, ExclusaoConfirmada) {
  ASSERT_TRUE(Abre(1));
  // Refusing leaves both the record shown and the table as they were.
  Roteiro.Responde("Não");
  Tela.BtnExclue->Click();
  EXPECT_EQ(Tela.Codigo(), 10);
  EXPECT_EQ(Servidor.Linhas("select count(*) from REGIAO"), TLinhas{{"3"}});
  // The list is loaded so that the deletion has a row to take out of it; the record shown next,
  // 20, is the one that followed.
  CarregaLista();
  Roteiro.Responde("Sim");
  Tela.BtnExclue->Click();
  EXPECT_EQ(Servidor.Linhas("select count(*) from REGIAO where PK = 1"), TLinhas{{"0"}});
  EXPECT_EQ(Tela.CodigosDaLista(), (std::vector<int>{20, 30}));
  EXPECT_EQ(Tela.Codigo(), 20);
  EXPECT_EQ(Roteiro.Textos(), (std::vector<std::string>{"Confirma Exclusão", "Confirma Exclusão"}));
}

TEST_F(BarraRegistro, ExcluirAUnicaLinhaDescarregaALista) {
  // Leaves only region 3, so that deleting it also empties the key list.
  Servidor.Executa({"delete from REGIAO where PK in (1, 2)"});
  ASSERT_TRUE(Abre());
  CarregaLista();
  ASSERT_TRUE(Tela.Barra->ListaCarregada());
  Roteiro.Responde("Sim");
  Tela.BtnExclue->Click();
  EXPECT_FALSE(Tela.Barra->ListaCarregada());
  // The list is unloaded, but the dataset stays open with no rows; the form is left without a
  // record and not closed.
  EXPECT_TRUE(Tela.cdsRegiao.Active());
  EXPECT_TRUE(Tela.cdsRegiao.IsEmpty());
  EXPECT_EQ(Servidor.Linhas("select count(*) from REGIAO"), TLinhas{{"0"}});
}

TEST_F(BarraRegistro, AltLetraSoComBotaoHabilitado) {
  ASSERT_TRUE(Abre());
  const struct {
    char Letra;
    const char* Caption;  // after the key
  } Casos[] = {
      {'G', "Região - Consulta"},   // disabled in browse mode
      {'A', "Região - Alteração"},
      {'I', "Região - Alteração"},  // disabled while editing
  };
  // The cases run in order on one form: the A must come after the G, which does nothing in browse,
  // and before the I, which finds its button off because of the edit the A started.
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Letra);
    Driver::Pressiona(C.Letra, ssAlt);
    EXPECT_EQ(Tela.Form.Caption(), C.Caption);
  }
  Roteiro.Responde("Sim");
  Driver::Pressiona('C', ssAlt);
  EXPECT_EQ(Tela.Form.Caption(), "Região - Consulta");
}

TEST_F(BarraRegistro, EscFechaEShiftEscDevolveAChave) {
  ASSERT_TRUE(Abre(2));
  Driver::Pressiona(Teclas::VK_ESCAPE, ssShift);
  // Shift+Esc closes the form and leaves the key of the record shown for whoever opened it; plain
  // Esc below just closes.
  EXPECT_EQ(Tela.Barra->PkRetorno, 2);
  EXPECT_FALSE(Tela.Form.Visible());
  Tela.Form.Show();
  // Makes sure that nothing is being edited: no answer is queued for the Esc that follows, so it
  // has to close without asking.
  ASSERT_FALSE(Tela.BtnCancela->Enabled());
  Driver::Pressiona(Teclas::VK_ESCAPE);
  EXPECT_FALSE(Tela.Form.Visible());
}

TEST_F(BarraRegistro, FecharEmEdicaoPergunta) {
  ASSERT_TRUE(Abre());
  Tela.BtnAltera->Click();
  // Refusing to cancel keeps the form open, still in edit, so the second Close asks again.
  Roteiro.Responde("Não");
  Tela.Form.Close();
  EXPECT_TRUE(Tela.Form.Visible());
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Deseja Cancelar a operação"});
  Roteiro.Responde("Sim");
  Tela.Form.Close();
  EXPECT_FALSE(Tela.Form.Visible());
}

TEST_F(BarraRegistro, FiltroMostraOEstadoEReabre) {
  ASSERT_TRUE(Abre(2));
  bool Filtrado = true;
  // Captures Filtrado by reference, so changing the variable later changes what the toolbar is
  // told at the next click.
  Tela.BtnFiltro->OnTemFiltro = [&](TComponent*, bool& F) { F = Filtrado; };
  // Reports a changed filter at every click, which is what makes the toolbar reopen the data each
  // time.
  Tela.BtnFiltro->OnSelecionaFiltro = [&](TComponent*, bool& Alterado) { Alterado = true; };
  Tela.BtnFiltro->Click();
  EXPECT_EQ(Tela.Form.Caption(), "Região - Consulta - *** Filtro Ativo ***");
  EXPECT_EQ(Tela.BtnFiltro->Glyph()->Pixels(), ImagemPadrao(27).Imagem->Pixels());
  EXPECT_EQ(Tela.Codigo(), 20);  // the same record reopened
  // A filter exists but is switched off: that has a caption and a picture of its own, different
  // from having no filter at all.
  Tela.BtnFiltro->FiltroAtivo = false;
  Tela.BtnFiltro->Click();
  EXPECT_EQ(Tela.Form.Caption(), "Região - Consulta - *** Filtro Inativo ***");
  EXPECT_EQ(Tela.BtnFiltro->Glyph()->Pixels(), ImagemPadrao(28).Imagem->Pixels());
  Servidor.Executa({"delete from REGIAO where PK = 2"});
  Filtrado = false;
  Tela.BtnFiltro->Click();
  EXPECT_EQ(Tela.Form.Caption(), "Região - Consulta");
  EXPECT_EQ(Tela.Codigo(), 30);  // gone under the new filter: the last
  AguardaAtualizacao(Janelas);
  Tela.BtnGrid->Click();
  Servidor.Executa({"delete from REGIAO where PK = 1"});
  // Prepared once more because the earlier call served the load made on entering the grid; in grid
  // view the filter click loads the list again.
  AguardaAtualizacao(Janelas);
  Tela.BtnFiltro->Click();
  // Keys 1 and 2 are both deleted by now, so only code 30 is left in the reloaded list.
  EXPECT_EQ(Tela.CodigosDaLista(), std::vector<int>{30});
}

TEST_F(BarraRegistro, LayoutDaGradeValeParaOutroCliente) {
  ASSERT_TRUE(Abre());  // never saved: the columns as designed
  EXPECT_EQ(Tela.Grid->Columns()[1]->Width, 360);
  EXPECT_TRUE(Tela.Grid->Columns()[1]->Visible);
  const auto& Itens = Tela.Grid->PopupMenu()->Items()->Items();
  Tela.Grid->Columns()[0]->Width = 120;
  Tela.Grid->Columns()[1]->Width = 80;
  Itens[4]->Click();  // hides Descrição
  Itens[0]->Click();  // Salva Configuração
  // One entry per column, closed by a semicolon: title, field, width, and 1 or 0 for visible. The
  // widths 120 and 80 are those set above, and the 0 comes from hiding Descrição.
  EXPECT_EQ(Servidor.Linhas("select GRIDFORM from CONFIGURACAOPADRAOFORMS where FK_FORMS = 30"),
            TLinhas{{"Código|CODREGIAO|120|1;Descrição|DESCRICAO|80|0;"}});

  // A second client, with connections and a login of its own, so the layout can reach it only
  // through the server.
  TServidorGravado Biblioteca2, Cadastro2;
  auto Conexao2 = Servidor.Servidor.Conecta();
  ASSERT_TRUE(Conexao2->Login("COMUM", "COMUM1"));
  Biblioteca2.ParentConnection = Cadastro2.ParentConnection = Conexao2.get();
  Biblioteca2.ChildName = "DMLib";
  Cadastro2.ChildName = "DMCadRegiao";
  // The environment is global: the second form now takes its settings through the new connection,
  // not through the first client's.
  KvAmbiente().RemoteServer = &Biblioteca2;
  {
    TTelaRegiao Tela2(Servidor);
    // Must be set before AbreDados, so that the records are read through the second client as
    // well.
    Tela2.cdsRegiao.RemoteServer = &Cadastro2;
    ASSERT_TRUE(Tela2.Barra->AbreDados(4, 0, false));
    const auto& Colunas = Tela2.Grid->Columns();
    ASSERT_EQ(Colunas.size(), 2u);
    EXPECT_EQ(Colunas[0]->Width, 120);
    EXPECT_TRUE(Colunas[0]->Visible);
    EXPECT_EQ(Colunas[1]->Width, 80);
    EXPECT_FALSE(Colunas[1]->Visible);
  }
  // Put back because Biblioteca2 is a local that ends with the test, and the first form still
  // needs its own connection for the load below.
  KvAmbiente().RemoteServer = &Servidor.Biblioteca;
  // Changed on screen but not saved. Loading the configuration must undo both changes, bring back
  // the stored width 80 and the hidden column, and clear the check in the menu.
  Tela.Grid->Columns()[1]->Visible = true;
  Tela.Grid->Columns()[1]->Width = 200;
  TPopupMenu* Menu = Tela.Grid->PopupMenu();
  int Aberturas = 0;
  Menu->OnPopup = [&](TComponent*) { ++Aberturas; };
  Itens[1]->Click();  // Carrega Configuração
  EXPECT_EQ(Aberturas, 1);  // the menu opens again
  EXPECT_FALSE(Tela.Grid->Columns()[1]->Visible);
  EXPECT_EQ(Tela.Grid->Columns()[1]->Width, 80);
  EXPECT_FALSE(Itens[4]->Checked());
}

}  // namespace
