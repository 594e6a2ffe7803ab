// The report layout editor over a real database: built-in layouts are the
// system maintainer's, whose new layouts and rows are built-in and take the
// system's keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/printing/LibReposicionaLinhaColuna.h"
#include "Lib/printing/LibSalvaArquivo.h"
#include "forms/cadastros/CadConfigRelatorios.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/os/Programa.h"
#include "Lib/controls/CLibCustomDbComboBox1.h"
#include "platform/base/Texto.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// The stored layouts cleared; layout 1 built-in, layout 2 the users', both of report type 1.
void PreparaLayoutsRelatorios(TSessaoTelas& Sessao) {
  // The statements run in this order because both layouts point at select 1. The plain insert of
  // select 1 needs that key to be free, so this runs once per session, before any helper that
  // changes the layouts.
  Sessao.Executa({"delete from LAYOUTSCUSTOMIZADOS",
                  "insert into SELECTSRELATORIOS (PK, CODIGO, DESCRICAO, TEXTOSQL)"
                  " values (1, 90, 'Pedidos', 'select Codigo, Descricao from Regiao')",
                  "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO, FLAGSISTEMA)"
                  " values (1, 1, 1, 'Do sistema', 'S')",
                  "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO, FLAGSISTEMA)"
                  " values (2, 1, 2, 'Do usuário', 'N')"});
}

// A refused action must leave both the toolbar and the row as they were, while an accepted one
// must really reach edit mode or the database. Each case gets a session of its own, since a
// deletion that succeeds would take the layout away from the cases after it.
TEST(CadConfigRelatorios, LayoutsDoSistemaSaoDoMantenedor) {
  // COMUM is refused on layout 1 only. ADMINISTRADOR passes on the same layout because the ini
  // line below names that user as the maintainer, so the outcome depends on user and layout
  // together.
  const struct {
    const char* Usuario;
    int Layout;
    const char* Botao;
    const char* Recusa;  // empty: the toolbar goes on
  } Casos[] = {
      {"COMUM", 1, "BtnAltera", "Configuração de Relatório do Sistema não pode ser alterada."},
      {"COMUM", 1, "BtnExclue", "Configuração de Relatório do Sistema não pode ser excluída."},
      {"COMUM", 2, "BtnAltera", ""},
      {"COMUM", 2, "BtnExclue", ""},
      {"ADMINISTRADOR", 1, "BtnAltera", ""},
      {"ADMINISTRADOR", 1, "BtnExclue", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Usuario) + " " + std::to_string(C.Layout) + " " + C.Botao);
    TSessaoTelas Sessao(C.Usuario);
    // Opened for appending, so settings already in the ini stay. The line is written before the
    // form is created, and the user name in it matches the one of the ADMINISTRADOR cases.
    std::ofstream(PastaDoPrograma() + "ServerKovraEmpresarial.ini", std::ios::app) << "UsuarioMantenedor=ADMINISTRADOR\n";
    PreparaLayoutsRelatorios(Sessao);
    // Declared before the form, and so destroyed after it: the form can still reach the window
    // driver and the scripted answers while it closes.
    TDriverSemJanela Janelas;
    TRoteiroInteracao Roteiro;
    TCadConfigRelatorios Tela(nullptr);
    ASSERT_TRUE(Tela.Abre(C.Layout));
    Tela.Show();
    // Confirms that the form stands on the requested layout, as both buttons act on the record
    // shown.
    ASSERT_EQ(Tela.DataSet().FieldByName("PK").AsInteger(), C.Layout);
    const bool Exclui = std::string(C.Botao) == "BtnExclue";
    // The deletion's confirmation comes only after the form's check.
    if (Exclui && !*C.Recusa) Roteiro.Responde("Sim");
    TDriverSemJanela::Procura<TCustomButton>(Tela, C.Botao)->Click();
    // The count is read from the database and not from the form's data set, so "0" proves that the
    // deletion was stored and "1" that a refusal left the row there.
    const std::string Resta =
        Sessao.Valor("select count(*) from LAYOUTSCUSTOMIZADOS where PK = " + std::to_string(C.Layout));
    // On a refusal the list must hold this one message and nothing else. For BtnExclue that also
    // proves that no confirmation was asked before the check.
    if (*C.Recusa) {
      EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{C.Recusa});
      // Mode 0 is browsing, as seen after a save or a refusal; a new record gives 1 and an edit
      // gives 2.
      EXPECT_EQ(Tela.Barra().Modo(), 0);
      EXPECT_EQ(Resta, "1");
      continue;
    }
    // No answer left over means that the "Sim" queued for a deletion was used, so the confirmation
    // did appear. For an edit nothing was queued and the check holds by itself.
    EXPECT_EQ(Roteiro.RespostasPendentes(), 0u);
    if (Exclui) EXPECT_EQ(Resta, "0");
    else EXPECT_EQ(Tela.Barra().Modo(), 2);
  }
}

// The user decides three things together: the flag of a new layout, the generators that the layout
// and its details draw keys from, and whether codes are numbered automatically. The maintainer's
// empty numbering table is part of the expected result.
TEST(CadConfigRelatorios, NovosDoMantenedorSaoDoSistema) {
  const struct {
    const char* Usuario;
    const char* Flag;
    const char* Prefixo;
    std::string Numeracao;
  } Casos[] = {
      {"COMUM", "N", "G_", "CONFIGURAÇÃO DE RELATÓRIOS"},
      {"ADMINISTRADOR", "S", "G_KV_", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Usuario);
    TSessaoTelas Sessao(C.Usuario);
    std::ofstream(PastaDoPrograma() + "ServerKovraEmpresarial.ini", std::ios::app) << "UsuarioMantenedor=ADMINISTRADOR\n";
    TDriverSemJanela Janelas;
    TRoteiroInteracao Roteiro;
    TCadConfigRelatorios Tela(nullptr);
    // No layout of the fixture is prepared here: key 0 is enough, because the case looks only at
    // the toolbars and at a new record.
    ASSERT_TRUE(Tela.Abre(0));
    Tela.Show();
    // With the prefix G_KV_ the maintainer's layouts come from G_KV_LAYOUTSCUSTOMIZADOS, a
    // sequence apart from G_LAYOUTSCUSTOMIZADOS, which the normal user draws from.
    EXPECT_EQ(Tela.Barra().Generator(), std::string(C.Prefixo) + "LAYOUTSCUSTOMIZADOS");
    EXPECT_EQ(Tela.Barra().TabelaNumeroAutomatica(), C.Numeracao);
    // Each detail toolbar carries its own generator, so the prefix has to be right on all four and
    // not just on the main toolbar.
    for (const char* Detalhe : {"ORDEMRELATORIO", "AREASRELATORIO", "CAMPOSRELATORIO", "ACUMULADORESRELATORIO"}) {
      bool Achou = false;
      // The search accepts the details in any order and fails only when no toolbar has the
      // expected generator name.
      for (const TTelaGenerica::TDetalhe& D : Tela.Detalhes())
        Achou = Achou || D.Barra->Generator() == std::string(C.Prefixo) + Detalhe;
      EXPECT_TRUE(Achou) << Detalhe;
    }
    Tela.Barra().BotaoInclue()->Click();
    ASSERT_EQ(Tela.Barra().Modo(), 1);
    // The flag is already in the new record before anything is saved, so it comes from the
    // insertion's defaults and not from the save.
    EXPECT_EQ(Tela.DataSet().FieldByName("FLAGSISTEMA").AsString(), C.Flag);
    EXPECT_EQ(Tela.DataSet().FieldByName("LINHASPORPOLEGADA").AsInteger(), 6);
    EXPECT_TRUE(Roteiro.Textos().empty());
  }
}

// An area's break entry on leaving it, by the area's kind: break entries
// (sort entry 11 a break, 12 not) only for the break kinds 3 and 5.
TEST(CadConfigRelatorios, QuebraDaAreaConformeOTipo) {
  // The cases share one area record and run in this order, each setting both type and break entry
  // anew. An unneeded entry is emptied by the check (11 becomes 0), while an entry that is no
  // break stays in the field (12 remains) for the user to correct.
  const struct {
    int Tipo;
    int Quebra;  // 0: empty
    const char* Mensagem;  // empty: accepted
    int Fica;  // the entry afterwards
  } Casos[] = {
      {4, 11, "Campo Quebra desnecessário se Tipo da Área não for Inicio/Fim de Quebra.", 0},
      {3, 0, "Campo Quebra obrigatório se Tipo=Inicio/Fim de Quebra.", 0},
      {5, 12, "Somente serão aceitos campos definidos como \"Quebra\"", 12},
      {3, 11, "", 11},
      {4, 0, "", 0},
  };
  TSessaoTelas Sessao;
  PreparaLayoutsRelatorios(Sessao);
  // Both sort entries belong to layout 2, so either key exists and only QUEBRA tells them apart.
  // Area 21 starts as type 4 without a break entry.
  Sessao.Executa({"insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, ORDEM, NOMECAMPO, QUEBRA, DESCENDENTE)"
                  " values (11, 2, 1, 'VENDEDOR', 'S', 'N')",
                  "insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, ORDEM, NOMECAMPO, QUEBRA, DESCENDENTE)"
                  " values (12, 2, 2, 'CLIENTE', 'N', 'N')",
                  "insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA)"
                  " values (21, 2, 1, 4, 1)"});
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TCadConfigRelatorios Tela(nullptr);
  ASSERT_TRUE(Tela.Abre(2));
  Tela.Show();
  // The layout goes into edit first, and only then the area's own toolbar.
  Tela.Barra().BotaoAltera()->Click();
  TTelaGenerica::TDetalhe& Areas = *Tela.Detalhe("Areas");
  Areas.Barra->Botao(TKvCustomToolBarDetalhe::bAltera)->Click();
  // The detail's controls are looked up by field name in capitals; at() throws if the form has no
  // control for the field.
  TWinControl* Quebra = Areas.Controles.at("FK_ORDEMRELATORIO");
  TWinControl* Altura = Areas.Controles.at("ALTURALINHA");
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Tipo) + " " + std::to_string(C.Quebra));
    // The script keeps the messages of all cases, so the count taken here marks where this case's
    // own begin.
    const size_t Antes = Roteiro.Textos().size();
    Areas.DataSet.FieldByName("FK_TIPOAREARELATORIO").SetAsInteger(C.Tipo);
    // The field is entered, changed and left, since the check runs on leaving it. Setting the
    // value without moving the focus would test nothing.
    Tela.FocusControl(Quebra);
    // The 0 of the table stands for no entry and is stored as null through Clear, not as the
    // number 0.
    if (C.Quebra) Areas.DataSet.FieldByName("FK_ORDEMRELATORIO").SetAsInteger(C.Quebra);
    else Areas.DataSet.FieldByName("FK_ORDEMRELATORIO").Clear();
    Tela.FocusControl(Altura);
    const std::vector<std::string> Textos = Roteiro.Textos();
    const std::vector<std::string> Novos(Textos.begin() + static_cast<long>(Antes), Textos.end());
    EXPECT_EQ(Novos, *C.Mensagem ? std::vector<std::string>{C.Mensagem} : std::vector<std::string>{});
    // The focus must still be on the break field exactly when a message was expected, even where
    // the check has emptied the field, as with type 4 and entry 11.
    EXPECT_EQ(Tela.ActiveControl() == Quebra, *C.Mensagem != 0);
    // An empty field reads as 0 here, which is how the table writes it.
    EXPECT_EQ(Areas.DataSet.FieldByName("FK_ORDEMRELATORIO").AsInteger(), C.Fica);
  }
}

// The items of the area shown moved by "Reposiciona" and saved with the
// layout: lines by +2 (the item on line 999 stays), or columns by -3 on
// every line; the other area's item stays.
TEST(CadConfigRelatorios, ReposicionaItensDaArea) {
  const struct {
    const char* Nome;
    bool Linhas;
    int Quantidade;
    TLinhas Depois;  // (PK, LINHA, COLUNA)
  } Casos[] = {
      {"linhas +2", true, 2, {{"31", "3", "10"}, {"32", "4", "20"}, {"33", "999", "30"}, {"34", "1", "5"}}},
      {"colunas -3", false, -3, {{"31", "1", "7"}, {"32", "2", "17"}, {"33", "999", "27"}, {"34", "1", "5"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TSessaoTelas Sessao;
    PreparaLayoutsRelatorios(Sessao);
    // Items 31 to 33 belong to area 21 and item 34 to area 22, so a move that reached beyond the
    // current area would show up in item 34.
    Sessao.Executa({"insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA)"
                    " values (21, 2, 1, 4, 3)",
                    "insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA)"
                    " values (22, 2, 2, 4, 1)",
                    "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, LINHA, COLUNA) values (31, 21, 1, 10)",
                    "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, LINHA, COLUNA) values (32, 21, 2, 20)",
                    "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, LINHA, COLUNA) values (33, 21, 999, 30)",
                    "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, LINHA, COLUNA) values (34, 22, 1, 5)"});
    TDriverSemJanela Janelas;
    TRoteiroInteracao Roteiro;
    TCadConfigRelatorios Tela(nullptr);
    ASSERT_TRUE(Tela.Abre(2));
    Tela.Show();
    Tela.Barra().BotaoAltera()->Click();
    // Area 21 must be the current record before the button is clicked, because the move applies to
    // the items of the area shown.
    ASSERT_TRUE(Tela.Detalhe("Areas")->DataSet.Locate("PK", {TValor::Inteiro32(21)}, 0));
    // The handler is registered before the click that opens the form. It fills the form in and
    // confirms it; the cast throws if another form opens instead.
    Janelas.QuandoAbrir([&C](TCustomForm& Form) {
      auto& D = dynamic_cast<TLibReposicionaLinhaColuna&>(Form);
      // Lines and "Acrescer" come chosen.
      if (!C.Linhas) TDriverSemJanela::Clica(*D.RBHorizontal);
      // The dialog takes direction and amount apart: -3 becomes the reduce option with the
      // quantity 3.
      if (C.Quantidade < 0) TDriverSemJanela::Clica(*D.RBReduzir);
      D.EDQuantidade->AtribuiAsInteger(C.Quantidade < 0 ? -C.Quantidade : C.Quantidade);
      TDriverSemJanela::Clica(*D.BtnConfirma);
    });
    TDriverSemJanela::Procura<TBitBtn>(Tela, "BtnReposiciona")->Click();
    // The rows are compared in the database, so the layout has to be saved first; mode 0
    // afterwards shows that the save went through.
    Tela.Barra().BotaoGrava()->Click();
    EXPECT_EQ(Tela.Barra().Modo(), 0);
    EXPECT_EQ(Sessao.Linhas("select PK, LINHA, COLUNA from CAMPOSRELATORIO order by PK"), C.Depois);
    EXPECT_TRUE(Roteiro.Textos().empty());
  }
}

// Report type 95 offers its select's names and its purpose's active user
// field; type 96 has no purpose. Layout 2 is of type 95, with area 21 (two
// lines, accumulator TotalVendas) and sort entries 11 (a break, used by
// area 22) and 12.
void PreparaTipos(TSessaoTelas& Sessao) {
  // Runs after PreparaLayoutsRelatorios, whose layout 2 the details hang on. Types 95 and 96 are
  // updated if they exist and inserted if not, and the update without a condition moves both
  // layouts to type 95. Sort entry 11 is inserted before area 22, which refers to it, and
  // accumulator 41 after area 22, its owner.
  Sessao.Executa(
      {"insert into FINALIDADECAMPOSMD (PK, NOMETABELAMD, NOMETABELAPAI, NOMEFKPAI) values (97, 'MDCLIENTES', 'CLIENTES',"
       " 'FK_CLIENTES')",
       "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, NOMECAMPO, CRIA, FK_TIPOCAMPO) values (91, 97, 'Cor', 'S', 1)",
       "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, NOMECAMPO, CRIA, FK_TIPOCAMPO) values (92, 97, 'Peso', 'N', 2)",
       "update or insert into SELECTSRELATORIOS (PK, FK_FINALIDADECAMPOSMD, CODIGO, DESCRICAO, TEXTOSQL)"
       " values (95, 97, 1, 'Vendas',"
       " 'select V.Nome as Vendedor, C.Nome Cliente, Valor from Vendas V join Clientes C on C.Pk = V.Fk_Clientes')"
       " matching (PK)",
       "update or insert into SELECTSRELATORIOS (PK, CODIGO, DESCRICAO, TEXTOSQL) values (96, 2, 'Outro',"
       " 'select Codigo from Regiao') matching (PK)",
       "update LAYOUTSCUSTOMIZADOS set FK_SELECTSRELATORIOS = 95",
       "insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, ORDEM, NOMECAMPO, QUEBRA, DESCENDENTE)"
       " values (11, 2, 1, 'VENDEDOR', 'S', 'N')",
       "insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, ORDEM, NOMECAMPO, QUEBRA, DESCENDENTE)"
       " values (12, 2, 2, 'CLIENTE', 'N', 'N')",
       "insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA)"
       " values (21, 2, 1, 4, 2)",
       "insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, FK_ORDEMRELATORIO,"
       " ALTURALINHA) values (22, 2, 2, 3, 11, 1)",
       "insert into ACUMULADORESRELATORIO (PK, FK_AREASRELATORIO, NOME, EXPRESSAOAACUMULAR, FK_TIPOCAMPORESUMO)"
       " values (41, 22, 'TotalVendas', 'VALOR', 1)"});
}

// Returns the list in the combo's own order, so comparisons with it check the order of the names
// as well.
std::vector<std::string> Escolhas(TTelaGenerica& Tela, const char* Nome) {
  return TDriverSemJanela::Procura<TKvDbComboBox>(Tela, Nome)->Items();
}

// The names come from the select's output columns in capitals: "V.Nome as Vendedor" gives
// VENDEDOR, "C.Nome Cliente" gives CLIENTE by its alias, and Valor stands as it is. The user field
// Cor follows as MD_COR, while Peso, whose CRIA is 'N', is not offered.
TEST(CadConfigRelatorios, TipoDeRelatorioOfereceSeusCampos) {
  // Going from 95 to 96 and back shows that the lists are rebuilt at each change: the old names
  // must vanish at 96, and MD_COR must return at 95.
  const struct {
    int Tipo;  // 0: as the layout opens in edit
    std::vector<std::string> Campos;
  } Casos[] = {
      {0, {"VENDEDOR", "CLIENTE", "VALOR", "MD_COR"}},
      {96, {"CODIGO"}},
      {95, {"VENDEDOR", "CLIENTE", "VALOR", "MD_COR"}},
  };
  TSessaoTelas Sessao;
  PreparaLayoutsRelatorios(Sessao);
  PreparaTipos(Sessao);
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TCadConfigRelatorios Tela(nullptr);
  ASSERT_TRUE(Tela.Abre(2));
  Tela.Show();
  Tela.Barra().BotaoAltera()->Click();
  TWinControl* Tipo = Tela.ControleDoCampo("Fk_SelectsRelatorios");
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    if (C.Tipo) {
      // The type is changed as a user would do it: the field is entered, gets the new key and is
      // left for the description, and only then are the lists read.
      Tela.FocusControl(Tipo);
      Tela.DataSet().FieldByName("FK_SELECTSRELATORIOS").SetAsInteger(C.Tipo);
      Tela.FocusControl(Tela.ControleDoCampo("Descricao"));
    }
    // The sort entry's combo and the item's combo must offer the same names.
    EXPECT_EQ(Escolhas(Tela, "DBCBNomeCampoOrdem"), C.Campos);
    EXPECT_EQ(Escolhas(Tela, "DBCBNomeCampoCampos"), C.Campos);
  }
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// Each row edits a new row of its detail, leaves the field and answers
// the question it may ask.
TEST(CadConfigRelatorios, FormulasEOrdenacaoConferidas) {
  // Names are accepted in any case ("totalvendas"). Items and accumulators may use an accumulator,
  // a sort formula may not. A sort entry holds either a field or a formula: filling the second one
  // asks whether to drop the first, "Sim" empties it, and "Não" keeps both and holds the focus.
  const struct {
    const char* Nome;
    const char* Detalhe;
    std::vector<std::pair<const char*, const char*>> Valores;  // the last one's control is left
    const char* Resposta;  // empty: none asked
    const char* Mensagem;  // empty: none
    bool Fica;             // the focus stays
    std::vector<std::pair<const char*, const char*>> Depois;
  } Casos[] = {
      {"item de campos e acumulador", "Campos", {{"CalculadoNumerico", "Valor * 2 + totalvendas + MD_COR"}}, "", "",
       false, {}},
      {"item com nome desconhecido", "Campos", {{"CalculadoNumerico", "PRECO * 2"}}, "", "Expressão Inválida.", true,
       {}},
      {"acumulador de acumulador", "Acumuladores", {{"ExpressaoAAcumular", "TOTALVENDAS / 2"}}, "", "", false, {}},
      {"ordenação só de campos", "Ordem", {{"Calculado", "TOTALVENDAS"}}, "", "Expressão Inválida.", true, {}},
      {"campo elimina calculada", "Ordem", {{"Calculado", "VALOR"}, {"NomeCampo", "CLIENTE"}}, "Sim",
       "\"Campo de Ordenação\" e \"Ordenação Calculada\" são mutuamente exclusivos.\r"
       "Gostaria de eliminar \"Ordenação Calculada\"?",
       false, {{"NomeCampo", "CLIENTE"}, {"Calculado", ""}}},
      {"campo mantém calculada", "Ordem", {{"Calculado", "VALOR"}, {"NomeCampo", "CLIENTE"}}, "Não",
       "\"Campo de Ordenação\" e \"Ordenação Calculada\" são mutuamente exclusivos.\r"
       "Gostaria de eliminar \"Ordenação Calculada\"?",
       true, {{"NomeCampo", "CLIENTE"}, {"Calculado", "VALOR"}}},
      {"calculada elimina campo", "Ordem", {{"NomeCampo", "CLIENTE"}, {"Calculado", "VALOR"}}, "Sim",
       "\"Campo de Ordenação\" e \"Ordenação Calculada\" são mutuamente exclusivos.\r"
       "Gostaria de eliminar \"Campo de Ordenação\"?",
       false, {{"NomeCampo", ""}, {"Calculado", "VALOR"}}},
      {"linha além da altura", "Campos", {{"Linha", "3"}}, "", "Linha maior que a altura em linhas da area.", true, {}},
      {"linha na altura", "Campos", {{"Linha", "2"}}, "", "", false, {}},
  };
  TSessaoTelas Sessao;
  PreparaLayoutsRelatorios(Sessao);
  PreparaTipos(Sessao);
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TCadConfigRelatorios Tela(nullptr);
  ASSERT_TRUE(Tela.Abre(2));
  Tela.Show();
  Tela.Barra().BotaoAltera()->Click();
  ASSERT_TRUE(Tela.Detalhe("Areas")->DataSet.Locate("PK", {TValor::Inteiro32(21)}, 0));
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TTelaGenerica::TDetalhe& D = *Tela.Detalhe(C.Detalhe);
    D.Barra->Botao(TKvCustomToolBarDetalhe::bInclue)->Click();
    // Taken after the new row is opened, so only messages from filling in and leaving the fields
    // count for this case.
    const size_t Antes = Roteiro.Textos().size();
    // The answer must wait in the script before the focus moves, since the question comes up while
    // the last control is being left.
    if (*C.Resposta) Roteiro.Responde(C.Resposta);
    TWinControl* Controle = nullptr;
    // With two values, focusing the second control leaves the first while the other field is still
    // empty, so no question is due yet. The exclusivity question is expected once, on leaving the
    // second control.
    for (const auto& [Campo, Valor] : C.Valores) {
      Controle = D.Controles.at(Utf8::Maiusculas(Campo));
      Tela.FocusControl(Controle);
      D.DataSet.FieldByName(Campo).SetAsString(Valor);
    }
    // The focus goes to the cancel button without clicking it: the last control is left, but the
    // row remains for the checks below.
    Tela.FocusControl(D.Barra->Botao(TKvCustomToolBarDetalhe::bCancela));
    const std::vector<std::string> Textos = Roteiro.Textos();
    EXPECT_EQ(std::vector<std::string>(Textos.begin() + static_cast<long>(Antes), Textos.end()),
              *C.Mensagem ? std::vector<std::string>{C.Mensagem} : std::vector<std::string>{});
    // Catches a question that never came: its answer would still be waiting and would be taken by
    // a later case.
    EXPECT_EQ(Roteiro.RespostasPendentes(), 0u);
    EXPECT_EQ(Tela.ActiveControl() == Controle, C.Fica);
    for (const auto& [Campo, Valor] : C.Depois) EXPECT_EQ(D.DataSet.FieldByName(Campo).AsString(), Valor) << Campo;
    // Drops the row and puts the toolbar back to browsing, so neither refused values nor the edit
    // state reach the next case.
    D.DataSet.Cancel();
    D.Barra->ModoConsulta();
  }
}
// New rows' defaults, and the sort entry an area breaks on kept.
TEST(CadConfigRelatorios, NovasLinhasEOrdemDeQuebra) {
  // Ordem and Codigo continue the layout's own numbering: with sort entries 1 and 2 and areas 1
  // and 2 stored, the next is 3 for both. The other values are fixed defaults.
  const struct {
    const char* Detalhe;
    std::vector<std::pair<const char*, const char*>> Padroes;
  } Casos[] = {
      {"Ordem", {{"Ordem", "3"}, {"Quebra", "N"}, {"Descendente", "N"}}},
      {"Areas", {{"Codigo", "3"}, {"AlturaLinha", "1"}, {"InibeSeCamposVazios", "S"}, {"IniciaAreaEmNovaLinha", "S"}}},
      {"Campos",
       {{"SeparadorMilhar", "N"}, {"ZerosAEsquerda", "N"}, {"Ano4Digitos", "N"}, {"Fk_TipoCampo", "2"}}},
  };
  TSessaoTelas Sessao;
  PreparaLayoutsRelatorios(Sessao);
  PreparaTipos(Sessao);
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TCadConfigRelatorios Tela(nullptr);
  ASSERT_TRUE(Tela.Abre(2));
  Tela.Show();
  Tela.Barra().BotaoAltera()->Click();
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Detalhe);
    TTelaGenerica::TDetalhe& D = *Tela.Detalhe(C.Detalhe);
    D.Barra->Botao(TKvCustomToolBarDetalhe::bInclue)->Click();
    for (const auto& [Campo, Valor] : C.Padroes) EXPECT_EQ(D.DataSet.FieldByName(Campo).AsString(), Valor) << Campo;
    // Cancelled before the next detail is tried, so the new rows leave nothing behind for the
    // deletions below.
    D.DataSet.Cancel();
    D.Barra->ModoConsulta();
  }
  TTelaGenerica::TDetalhe& Ordem = *Tela.Detalhe("Ordem");
  // Entry 11 is the one area 22 breaks on, so its deletion is refused without a question; entry 12
  // is used by no area and goes after the usual confirmation.
  for (const int Pk : {11, 12}) {
    SCOPED_TRACE(Pk);
    ASSERT_TRUE(Ordem.DataSet.Locate("PK", {TValor::Inteiro32(Pk)}, 0));
    const size_t Antes = Roteiro.Textos().size();
    // An answer is queued only for entry 12. One queued for 11 would never be used.
    if (Pk == 12) Roteiro.Responde("Sim");
    Ordem.Barra->Botao(TKvCustomToolBarDetalhe::bExclue)->Click();
    const std::vector<std::string> Textos = Roteiro.Textos();
    EXPECT_EQ(std::vector<std::string>(Textos.begin() + static_cast<long>(Antes), Textos.end()),
              std::vector<std::string>{Pk == 11 ? "Ordem já possui área de quebra cadastrada." : "Confirma Exclusão ?"});
    // The row is looked for in the form's data set; nothing is saved here, so the database plays
    // no part.
    EXPECT_EQ(Ordem.DataSet.Locate("PK", {TValor::Inteiro32(Pk)}, 0), Pk == 11);
  }
}

// A new break sort entry and the area breaking on it, saved together: the
// area's link is written by the save's second step in its transaction;
// deleting the layout clears the links first.
TEST(CadConfigRelatorios, QuebrasGravadasELimpasAntesDaExclusao) {
  TSessaoTelas Sessao;
  PreparaLayoutsRelatorios(Sessao);
  PreparaTipos(Sessao);
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TCadConfigRelatorios Tela(nullptr);
  ASSERT_TRUE(Tela.Abre(2));
  Tela.Show();
  Tela.Barra().BotaoAltera()->Click();
  TTelaGenerica::TDetalhe& Ordem = *Tela.Detalhe("Ordem");
  Ordem.Barra->Botao(TKvCustomToolBarDetalhe::bInclue)->Click();
  Ordem.DataSet.FieldByName("NomeCampo").SetAsString("CLIENTE");
  Ordem.DataSet.FieldByName("Quebra").SetAsString("S");
  // The new row has its key before it is saved, which is what lets the area below refer to an
  // entry that the database does not hold yet.
  const int Nova = Ordem.DataSet.Pk();
  Ordem.Barra->Botao(TKvCustomToolBarDetalhe::bGrava)->Click();
  // The toolbar goes on to another new row.
  Ordem.DataSet.Cancel();
  Ordem.Barra->ModoConsulta();
  TTelaGenerica::TDetalhe& Areas = *Tela.Detalhe("Areas");
  Areas.Barra->Botao(TKvCustomToolBarDetalhe::bInclue)->Click();
  // Type 5 is one of the break kinds, so a break entry is required, and the new entry qualifies
  // because its Quebra was set to "S".
  Areas.DataSet.FieldByName("Fk_TipoAreaRelatorio").SetAsInteger(5);
  Areas.DataSet.FieldByName("Fk_OrdemRelatorio").SetAsInteger(Nova);
  const int Area = Areas.DataSet.Pk();
  Areas.Barra->Botao(TKvCustomToolBarDetalhe::bGrava)->Click();
  Areas.DataSet.Cancel();
  Areas.Barra->ModoConsulta();
  // Marks the place in the session's request log, so that only the requests made by the save are
  // looked at.
  const size_t Pedidos = Sessao.Pedidos().size();
  Tela.Barra().BotaoGrava()->Click();
  ASSERT_EQ(Tela.Barra().Modo(), 0);
  EXPECT_TRUE(Roteiro.Textos().empty());
  // Leaving out areas 21 and 22 isolates the new one. Its key and its link must be the numbers
  // read before the save, so saving does not renumber them.
  EXPECT_EQ(Sessao.Linhas("select PK, FK_ORDEMRELATORIO from AREASRELATORIO where PK not in (21, 22)"),
            (TLinhas{{std::to_string(Area), std::to_string(Nova)}}));
  // Area 22 had its link beforehand, and the second step of the save must leave it alone.
  EXPECT_EQ(Sessao.Valor("select FK_ORDEMRELATORIO from AREASRELATORIO where PK = 22"), "11");
  std::vector<std::string> Gravacao(Sessao.Pedidos().begin() + static_cast<long>(Pedidos), Sessao.Pedidos().end());
  // A position of 0 from rfind with start 0 means "begins with". Other requests are dropped, as
  // their number and order do not matter here.
  std::erase_if(Gravacao, [](const std::string& P) {
    return P.rfind("ApplyUpdates", 0) != 0 && P.rfind("DataRequest dspCadConfigRelatorios 1", 0) != 0 &&
           P.rfind("DataRequest dspCadConfigRelatorios 2", 0) != 0;
  });
  // Both updates lie between requests 1 and 2, and the order counts: the layout goes first with
  // its details, so the new sort entry is stored by the time the area's link to it is written.
  EXPECT_EQ(Gravacao, (std::vector<std::string>{"DataRequest dspCadConfigRelatorios 1", "ApplyUpdates dspCadConfigRelatorios",
                                                "ApplyUpdates dspAreasRelatorioAuxiliar",
                                                "DataRequest dspCadConfigRelatorios 2"}));

  // A new mark, so the requests of the save above are not counted with those of the deletion.
  const size_t AntesExclusao = Sessao.Pedidos().size();
  Roteiro.Responde("Sim");
  Tela.Barra().BotaoExclue()->Click();
  EXPECT_EQ(Sessao.Valor("select count(*) from LAYOUTSCUSTOMIZADOS where PK = 2"), "0");
  // The whole table can be counted, because layout 1 has no areas.
  EXPECT_EQ(Sessao.Valor("select count(*) from AREASRELATORIO"), "0");
  std::vector<std::string> Exclusao(Sessao.Pedidos().begin() + static_cast<long>(AntesExclusao), Sessao.Pedidos().end());
  std::erase_if(Exclusao, [](const std::string& P) { return P.rfind("ApplyUpdates", 0) != 0; });
  // The links are cleared in a step of its own before the layout goes, so no area still refers to
  // a sort entry when the rows are deleted.
  EXPECT_EQ(Exclusao, (std::vector<std::string>{"ApplyUpdates dspAreasRelatorioAuxDelecao",
                                                "ApplyUpdates dspCadConfigRelatorios"}));
}

// "Duplica Configuração": a normal user's copy of a built-in layout is the
// user's, the maintainer's is built-in; the copy is shown.
TEST(CadConfigRelatorios, DuplicaConfiguracao) {
  for (const auto& [Usuario, Flag] : {std::pair{"COMUM", "N"}, std::pair{"ADMINISTRADOR", "S"}}) {
    SCOPED_TRACE(Usuario);
    TSessaoTelas Sessao(Usuario);
    std::ofstream(PastaDoPrograma() + "ServerKovraEmpresarial.ini", std::ios::app) << "UsuarioMantenedor=ADMINISTRADOR\n";
    PreparaLayoutsRelatorios(Sessao);
    PreparaTipos(Sessao);
    // The original is made built-in for both users, so the "N" expected for COMUM cannot have been
    // copied from it.
    Sessao.Executa({"update LAYOUTSCUSTOMIZADOS set FLAGSISTEMA = 'S' where PK = 2"});
    // The fixtures insert fixed keys without drawing them from the generators. Starting at 100 and
    // 200 keeps the copy's keys clear of those rows, whichever generator the user draws from.
    for (const char* Tabela : {"LAYOUTSCUSTOMIZADOS", "ORDEMRELATORIO", "AREASRELATORIO", "CAMPOSRELATORIO",
                               "ACUMULADORESRELATORIO"})
      Sessao.Executa({std::string("set generator G_") + Tabela + " to 100",
                      std::string("set generator G_KV_") + Tabela + " to 200"});
    TDriverSemJanela Janelas;
    TRoteiroInteracao Roteiro;
    TCadConfigRelatorios Tela(nullptr);
    ASSERT_TRUE(Tela.Abre(2));
    Tela.Show();
    Roteiro.Responde("Sim");
    TDriverSemJanela::Procura<TBitBtn>(Tela, "BtnDuplica")->Click();
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Confirma Duplicação de Configuração?"});
    // The key is read from the record the form shows after the click; being different from 2, it
    // proves that the form moved on to the copy.
    const int Copia = Tela.DataSet().Pk();
    EXPECT_NE(Copia, 2);
    EXPECT_EQ(Tela.DataSet().FieldByName("FLAGSISTEMA").AsString(), Flag);
    EXPECT_EQ(Sessao.Valor("select count(*) from AREASRELATORIO where FK_LAYOUTSCUSTOMIZADOS = " + std::to_string(Copia)),
              "2");
    // The stored count alone would not show that the form loaded the copy's details; this checks
    // the two areas on screen too.
    EXPECT_EQ(Tela.Detalhe("Areas")->DataSet.RecordCount(), 2);
  }
}
// Builds the expected text of one data set in the export file. A record with just an empty PK
// under the header H gives "\r\n@@@H@@@\r\nPK=\r\n$$$"; without records only the header remains,
// as an empty detail still has its block.
std::string Bloco(const std::string& Cabecalho, const std::vector<std::vector<std::pair<std::string, std::string>>>& Registros) {
  std::string Texto = "\r\n@@@" + Cabecalho + "@@@";
  for (const auto& Registro : Registros) {
    Texto += "\r\n";
    for (const auto& [Campo, Valor] : Registro) Texto += Campo + "=" + Valor + "\r\n";
    Texto += "$$$";
  }
  return Texto;
}

// Layout 2 exported by the maintainer and imported back: a user layout's
// file leaves keys and display columns empty, the import gives new keys, no
// code, the file's flag, and no link into the exported layout (told); a
// built-in layout's file keeps every value, and, imported where the layout
// is missing, its keys and links.
TEST(CadConfigRelatorios, ExportaEImporta) {
  // Each area is followed at once by its own items and accumulators, even when there are none. As
  // the areas' PK is empty, that position is what ties a detail to its area. The old foreign keys
  // stay in the text, among them the break entry 11 and the area 21 to reset, which the import
  // cannot carry over.
  const std::string Usuario =
      Bloco("cdsCadConfigRelatorios-G_LayoutsCustomizados..",
            {{{"PK", ""}, {"FK_SELECTSRELATORIOS", "95"}, {"CODIGO", ""}, {"DESCRICAO", "Do usuário"},
              {"LINHASPORPOLEGADA", "6"}, {"FLAGSISTEMA", "N"}, {"IMPRIMECOMPACTADO", "S"}, {"CODIGOTIPORELATORIO", "1"},
              {"DESCRICAOTIPORELATORIO", "Vendas"}, {"PAISAGEM", "N"}}}) +
      Bloco("cdsOrdemRelatorio-G_OrdemRelatorio.cdsCadConfigRelatorios.Fk_LayOutsCustomizados",
            {{{"PK", ""}, {"FK_LAYOUTSCUSTOMIZADOS", "2"}, {"ORDEM", "1"}, {"NOMECAMPO", "VENDEDOR"}, {"QUEBRA", "S"},
              {"CALCULADO", ""}, {"DESCENDENTE", "N"}},
             {{"PK", ""}, {"FK_LAYOUTSCUSTOMIZADOS", "2"}, {"ORDEM", "2"}, {"NOMECAMPO", "CLIENTE"}, {"QUEBRA", "N"},
              {"CALCULADO", ""}, {"DESCENDENTE", "N"}}}) +
      Bloco("cdsAreasRelatorio-G_AreasRelatorio.cdsCadConfigRelatorios.Fk_LayOutsCustomizados",
            {{{"PK", ""}, {"CODIGO", "1"}, {"FK_LAYOUTSCUSTOMIZADOS", "2"}, {"FK_TIPOAREARELATORIO", "4"},
              {"FK_ORDEMRELATORIO", ""}, {"ALTURALINHA", "2"}, {"NOMETIPOAREARELATORIO", ""}, {"NOMECAMPOQUEBRA", ""},
              {"INIBESECAMPOSVAZIOS", "S"}, {"INICIAAREAEMNOVALINHA", "S"}}}) +
      Bloco("cdsCamposRelatorios-G_CamposRelatorio.cdsAreasRelatorio.Fk_AreasRelatorio",
            {{{"PK", ""}, {"FK_AREASRELATORIO", "21"}, {"NOMECAMPO", "VENDEDOR"}, {"TEXTOFIXO", ""}, {"COLUNA", "5"},
              {"POSICAOINICIAL", ""}, {"POSICAOFINAL", ""}, {"DECIMAIS", ""}, {"INTEIROS", ""}, {"SEPARADORMILHAR", "N"},
              {"ANO4DIGITOS", "N"}, {"CALCULADONUMERICO", ""}, {"LINHA", "1"}, {"ZEROSAESQUERDA", "N"},
              {"FK_TIPOCAMPO", "2"}}}) +
      Bloco("cdsAcumuladoresRelatorio-G_AcumuladoresRelatorio.cdsAreasRelatorio.Fk_AreasRelatorio", {}) +
      Bloco("cdsAreasRelatorio-G_AreasRelatorio.cdsCadConfigRelatorios.Fk_LayOutsCustomizados",
            {{{"PK", ""}, {"CODIGO", "2"}, {"FK_LAYOUTSCUSTOMIZADOS", "2"}, {"FK_TIPOAREARELATORIO", "3"},
              {"FK_ORDEMRELATORIO", "11"}, {"ALTURALINHA", "1"}, {"NOMETIPOAREARELATORIO", ""},
              {"NOMECAMPOQUEBRA", ""}, {"INIBESECAMPOSVAZIOS", "S"}, {"INICIAAREAEMNOVALINHA", "S"}}}) +
      Bloco("cdsCamposRelatorios-G_CamposRelatorio.cdsAreasRelatorio.Fk_AreasRelatorio", {}) +
      Bloco("cdsAcumuladoresRelatorio-G_AcumuladoresRelatorio.cdsAreasRelatorio.Fk_AreasRelatorio",
            {{{"PK", ""}, {"FK_AREASRELATORIO", "22"}, {"FK_TIPOCAMPORESUMO", "1"}, {"FK_AREAAREINICIALIZAR", "21"},
              {"NOME", "TotalVendas"}, {"EXPRESSAOAACUMULAR", "VALOR"}}});
  // The two passes differ in FLAGSISTEMA of layout 2 alone, and that flag settles the file's
  // contents as well as the way it is imported.
  for (const bool Sistema : {false, true}) {
    SCOPED_TRACE(Sistema ? "do sistema" : "do usuário");
    TSessaoTelas Sessao;
    std::ofstream(PastaDoPrograma() + "ServerKovraEmpresarial.ini", std::ios::app) << "UsuarioMantenedor=ADMINISTRADOR\n";
    PreparaLayoutsRelatorios(Sessao);
    PreparaTipos(Sessao);
    // Gives a value to the columns that the expected text shows filled and adds item 31, so that
    // the text can be compared to the last character.
    Sessao.Executa({"update LAYOUTSCUSTOMIZADOS set LINHASPORPOLEGADA = 6, IMPRIMECOMPACTADO = 'S', PAISAGEM = 'N',"
                    " FLAGSISTEMA = '" + std::string(Sistema ? "S" : "N") + "' where PK = 2",
                    "update AREASRELATORIO set INIBESECAMPOSVAZIOS = 'S', INICIAAREAEMNOVALINHA = 'S'",
                    "update ACUMULADORESRELATORIO set FK_AREAAREINICIALIZAR = 21",
                    "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, NOMECAMPO, LINHA, COLUNA, SEPARADORMILHAR,"
                    " ANO4DIGITOS, ZEROSAESQUERDA, FK_TIPOCAMPO) values (31, 21, 'VENDEDOR', 1, 5, 'N', 'N', 'N', 2)"});
    // With the generators at 100, the first key drawn for each table is 101, the number expected
    // after the user layout's import.
    for (const char* Tabela : {"LAYOUTSCUSTOMIZADOS", "ORDEMRELATORIO", "AREASRELATORIO", "CAMPOSRELATORIO",
                               "ACUMULADORESRELATORIO"})
      Sessao.Executa({std::string("set generator G_") + Tabela + " to 100"});
    const std::string Arquivo = PastaDoPrograma() + "layout.txt";
    // Removes a file left by an earlier run, so what is read below can only come from this export.
    std::filesystem::remove(Arquivo);
    TDriverSemJanela Janelas;
    TRoteiroInteracao Roteiro;
    // Prepares the answer to the next save dialog. The inner lambda copies what it uses, because
    // it runs at the click, after Nome has returned and its parameters are gone.
    auto Nome = [&](const char* Titulo, const char* Proposto) {
      Janelas.QuandoAbrir([=](TCustomForm& Form) {
        auto& Dialogo = dynamic_cast<TLibSalvaArquivo&>(Form);
        EXPECT_EQ(Dialogo.Caption(), Titulo);
        EXPECT_EQ(Dialogo.EDNome->Text(), Proposto);
        Dialogo.EDNome->SetText(Arquivo);
        TDriverSemJanela::Clica(*Dialogo.BtnSalvar);
      });
    };
    {
      // The block closes this form before the layout's rows are deleted behind it and the second
      // form is opened.
      TCadConfigRelatorios Tela(nullptr);
      ASSERT_TRUE(Tela.Abre(2));
      Tela.Show();
      Nome("Exportar no arquivo:", "Configuração de Relatório 2");
      TDriverSemJanela::Procura<TBitBtn>(Tela, "BtnExporta")->Click();
    }
    // Read in binary mode, so that "\r\n" is compared as written on any platform.
    std::ifstream Entrada(Arquivo, std::ios::binary);
    const std::string Exportado{std::istreambuf_iterator<char>(Entrada), std::istreambuf_iterator<char>()};
    if (!Sistema) {
      EXPECT_EQ(Exportado, Usuario);
    } else {
      // A built-in layout's header names no generator, and its keys and code are written out. Only
      // the beginning and one area are compared; that area shows the display columns filled, with
      // VENDEDOR taken from sort entry 11.
      EXPECT_EQ(Exportado.rfind("\r\n@@@cdsCadConfigRelatorios-..@@@\r\nPK=2\r\nFK_SELECTSRELATORIOS=95\r\nCODIGO=2\r\n", 0), 0u);
      EXPECT_NE(Exportado.find("@@@cdsAreasRelatorio-..@@@\r\nPK=22\r\nCODIGO=2\r\nFK_LAYOUTSCUSTOMIZADOS=2\r\n"
                               "FK_TIPOAREARELATORIO=3\r\nFK_ORDEMRELATORIO=11\r\nALTURALINHA=1\r\n"
                               "NOMETIPOAREARELATORIO=Início de Quebra\r\nNOMECAMPOQUEBRA=VENDEDOR\r\n"),
                std::string::npos);
      // Imported where the layout is missing.
      Sessao.Executa({"delete from ACUMULADORESRELATORIO", "delete from CAMPOSRELATORIO",
                      "update AREASRELATORIO set FK_ORDEMRELATORIO = null", "delete from AREASRELATORIO",
                      "delete from ORDEMRELATORIO", "delete from LAYOUTSCUSTOMIZADOS where PK = 2"});
    }
    // Opened on layout 1, so the key read after the import shows that the form moved to the
    // imported layout.
    TCadConfigRelatorios Tela(nullptr);
    ASSERT_TRUE(Tela.Abre(1));
    Tela.Show();
    Janelas.RespondeArquivo(Arquivo);
    TDriverSemJanela::Procura<TBitBtn>(Tela, "BtnImporta")->Click();
    // The last window shown must be the open dialog, with this title and no file name proposed
    // after it.
    EXPECT_EQ(Janelas.Mostrados().back().Classe + " " + Janelas.Mostrados().back().Caption + " " +
                  Janelas.Mostrados().back().Arquivo,
              "TOpenDialog Importar do arquivo: Configuração de Relatório");
    const int Layout = Tela.DataSet().Pk();
    // The built-in layout comes back under its own key 2; the user's layout, whose original still
    // exists, gets the next generated one, 101.
    EXPECT_EQ(Layout, Sistema ? 2 : 101);
    const std::string De = " where FK_LAYOUTSCUSTOMIZADOS = " + std::to_string(Layout);
    EXPECT_EQ(Sessao.Linhas("select CODIGO, FLAGSISTEMA, DESCRICAO from LAYOUTSCUSTOMIZADOS where PK = " +
                            std::to_string(Layout)),
              (TLinhas{{Sistema ? "2" : "null", Sistema ? "S" : "N", "Do usuário"}}));
    // The left join keeps area 1, which has no accumulator. The built-in import restores both
    // links of area 22 (entry 11, area 21), while the user's areas get the keys 101 and 102 and
    // null links.
    EXPECT_EQ(Sessao.Linhas("select A.PK, A.CODIGO, A.FK_ORDEMRELATORIO, AC.FK_AREAAREINICIALIZAR from AREASRELATORIO A"
                            " left join ACUMULADORESRELATORIO AC on AC.FK_AREASRELATORIO = A.PK" + De +
                            " order by A.CODIGO"),
              (Sistema ? TLinhas{{"21", "1", "null", "null"}, {"22", "2", "11", "21"}}
                       : TLinhas{{"101", "1", "null", "null"}, {"102", "2", "null", "null"}}));
    EXPECT_EQ(Sessao.Valor("select count(*) from ORDEMRELATORIO" + De), "2");
    // The message names what the user has to choose again: areas by their code, here 2, and
    // accumulators by name. With a built-in layout no link is lost and nothing may be said.
    EXPECT_EQ(Roteiro.Textos(),
              (Sistema ? std::vector<std::string>{}
                       : std::vector<std::string>{"Configuração importada sem as ligações com a configuração exportada.\r"
                                                  "Escolha o Campo Quebra das áreas: 2.\r"
                                                  "Escolha a Área a Reinicializar dos acumuladores: TotalVendas."}));
    std::filesystem::remove(Arquivo);
  }
}
// The read-only page width follows the orientation and compression shown.
TEST(CadConfigRelatorios, ColunasDaPagina) {
  // The clicks add up, as each one toggles a box in the same form: landscape on gives 111,
  // compression on as well gives 191, and landscape off again leaves compressed portrait with 131.
  const struct {
    const char* Clica;  // empty: as the layout opens
    const char* Colunas;
  } Casos[] = {
      {"", "79"},
      {"DBCKPaisagem", "111"},
      {"DBCKImprimeCompactado", "191"},
      {"DBCKPaisagem", "131"},
  };
  TSessaoTelas Sessao;
  PreparaLayoutsRelatorios(Sessao);
  // Both options are stored as 'N', so both boxes start unchecked and the first case sees plain
  // portrait, 79 columns.
  Sessao.Executa({"update LAYOUTSCUSTOMIZADOS set PAISAGEM = 'N', IMPRIMECOMPACTADO = 'N'"});
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TCadConfigRelatorios Tela(nullptr);
  ASSERT_TRUE(Tela.Abre(2));
  Tela.Show();
  // The layout is put into edit so that the clicks can change its fields.
  Tela.Barra().BotaoAltera()->Click();
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Clica);
    if (*C.Clica) TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TCustomCheckBox>(Tela, C.Clica));
    // Read straight after the click, so the width has to follow the unsaved values in the form and
    // not the stored layout.
    EXPECT_EQ(Tela.EDColunas->Text(), C.Colunas);
    EXPECT_TRUE(Tela.EDColunas->ReadOnly());
  }
}
}  // namespace
