// The stock and production report selections over the server: the titles
// alone, then, typed and clicked as a user does, the layout, title and
// parameter lines each screen hands the report generator, the check boxes
// that refuse to leave no choice, the grid filters of a store without grids,
// the date check of the production periods, a user denied every layout, the
// movement selection opened from the stock movement form and, over the real
// server, every screen's case printed to a PDF.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Ferramentas.h"
#include "Relatorios.h"

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibRadioGroup.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/estoque/SelRelatoriosEstoque.h"
#include "forms/producao/SelRelatoriosProducao.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/ConfereDisposicao.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Linhas = std::vector<std::string>;

// One case a screen's inputs: what is typed and clicked, then the call.
struct TCasoSelecao {
  const char* Nome;
  // A function and not a ready form, so that the screen is built when its case runs, with the rows
  // and the store configuration already in place.
  std::function<std::unique_ptr<TSelecaoRelatorioTela>()> Cria;
  // Receives the screen by its base type; a case that needs the controls of its own class goes
  // through Como.
  std::function<void(TSelecaoRelatorioTela&)> Preenche;
  // The layout key expected in the call. SetUp gives its layouts the same number as key and code,
  // so this is also the number typed.
  int Layout;
  std::string Titulo;
  // Compared as a whole, so the order of the lines counts as well as their text.
  Linhas Parametros;
};

// Takes ownership of the new screen and gives the lambdas one common return type, though each
// builds a different class.
std::unique_ptr<TSelecaoRelatorioTela> SelecaoNova(TSelecaoRelatorioTela* F) { return std::unique_ptr<TSelecaoRelatorioTela>(F); }

template <class T>
T& Como(TSelecaoRelatorioTela& F) {
  // The cast to a reference throws std::bad_cast when a case fills a class other than the one it
  // created, so a mismatched pair stops at once.
  return dynamic_cast<T&>(F);
}

// A report type and one layout of the same code for each screen: groups 11
// (a layout named for grids too), 12, 29, 30, 31 and 35, types 87, 99, 127,
// 137, 141, 205, 218 and 219; brand 5, product group 7, stocks 91 (own) and
// 92 (of other parties), operation 11, product P1 (variant 31) with lot L1,
// supplier 41, grid type 3 with attribute 8 "AZUL".
class SelRelatoriosEstoque : public ::testing::Test {
protected:
  // The transport is a parameter so that the PDF tests can run the same rows and cases over TCP.
  explicit SelRelatoriosEstoque(TTransporte Transporte = TTransporte::Padrao) : Sessao("ADMINISTRADOR", Transporte) {}
  void SetUp() override {
    // Type, report group and layout description. Group 0 is written as null: those types belong to
    // no group and are known by their own number.
    for (const auto& [Tipo, Grupo, Descricao] :
         {std::tuple{1101, 11, "SALDO"}, std::tuple{1102, 11, "SALDO GRADE"}, std::tuple{1201, 12, "MOVIMENTO"},
          std::tuple{2901, 29, "LOTE"}, std::tuple{3001, 30, "SERIE"}, std::tuple{3101, 31, "APONTAMENTO"},
          std::tuple{3501, 35, "CUSTO"}, std::tuple{87, 0, "RESUMO"}, std::tuple{99, 0, "ENTRADAS"},
          std::tuple{127, 0, "ESTIMATIVA"}, std::tuple{137, 0, "INCIDENCIAS"}, std::tuple{141, 0, "INVENTARIO"},
          std::tuple{205, 0, "INSUMOS"}, std::tuple{218, 0, "SALDO TERCEIROS"}, std::tuple{219, 0, "MOVTO TERCEIROS"}}) {
      // One number is key and code of both the type and its layout, so typing 1201 must end in a
      // call with layout 1201.
      const std::string T = std::to_string(Tipo);
      // The select is a bare one because these tests record the print call and run no report; the
      // PDF tests put their own text in its place. Updating or inserting by key copes with a type
      // that the database already holds.
      Sessao.Executa({"update or insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)"
                      " values (" +
                          T + ", " + (Grupo ? std::to_string(Grupo) : "null") + ", " + T + ", 'TIPO " + T +
                          "', 'select 1 from RDB$DATABASE') matching (PK)",
                      "update or insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO,"
                      " EMITIR132COLUNAS, FLAGSISTEMA, IMPRIMECOMPACTADO, LINHASPORPOLEGADA, PAISAGEM) values (" +
                          T + ", " + T + ", " + T + ", '" + Descricao + "', 'N', 'N', 'N', 6, 'N') matching (PK)"});
    }
    // Codes and keys differ on purpose: brand 5 has key 905, stock 91 key 901, supplier 41 key
    // 941. The expected lines hold keys, so a code sent by mistake is noticed. P1 is the code of
    // both product 921 and variant 931, and the expected key tells which of the two a screen
    // sends.
    Sessao.Executa({
        "insert into MARCAS (PK, CODIGO, DESCRICAO) values (905, 5, 'ACME')",
        "insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (907, 1, 7, 'FERRAGENS')",
        "insert into ESTOQUE (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, FK_TIPOESTOQUE)"
        " values (901, 1, 1, 91, 'LOJA', 1)",
        "insert into ESTOQUE (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, FK_TIPOESTOQUE)"
        " values (902, 1, 1, 92, 'EM TERCEIROS', 2)",
        "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
        " FK_ESTOQUELCTO1) values (911, 1, 11, 'COMPRA', 'E', 901)",
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, FORNECEDOR) values (941, 1, 41, 'FORNECE', 'S')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO)"
        " values (921, 1, 'P1', 'PARAFUSO', 'S', 'S', 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (931, 921, 'P1', 'PARAFUSO', 'S')",
        "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (951, 1, 931, 'L1')",
        "insert into TIPOSGRADE (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (903, 1, 3, 'CORES')",
        "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO) values (908, 903, 8, 'AZUL')",
    });
    GradeProduto("S");
  }

  // Switches the store's use of grids, "S" or "N". To be called before a screen is built, since
  // the grid filters are shown or hidden for the configuration found then.
  void GradeProduto(const char* Valor) {
    Sessao.Executa({std::string("update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, GRADEPRODUTO) values (1, 1, '") +
                    Valor + "') matching (FK_EMPRESAS)"});
    // The client reads the store configuration from what it has loaded, so the changed row counts
    // only after this.
    RecarregaConfiguracaoLoja();
  }

  // The text typed over the control's, then the focus sent on to the print button.
  static void Digita(TSelecaoRelatorioTela& F, TWinControl& Controle, const std::string& Texto) {
    // Typed keys go to the focused control, as the call below names none.
    F.FocusControl(&Controle);
    // Each kind of control has its own way to select what it holds. The selection makes the new
    // text replace the old, which matters for an edit that opens already filled, such as a base
    // date.
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(&Controle))
      Combo->SelecionaTexto();
    else if (auto* Edit = dynamic_cast<TCustomEdit*>(&Controle))
      Edit->SelectAll();
    TDriverSemJanela::Digita(Texto);
    // The control is left, so its exit runs before the next input or the print.
    F.FocusControl(F.BtnImprime);
  }

  // The text typed into the edit, then Tab to move on from it.
  static void DigitaESai(TSelecaoRelatorioTela& F, TCustomEdit& Edit, const std::string& Texto) {
    F.FocusControl(&Edit);
    Edit.SelectAll();
    TDriverSemJanela::Digita(Texto);
    // Tab lets the form decide where the focus goes next. A refused exit can then be told from an
    // accepted one by where the focus ends up, which a move to a named control would hide.
    TDriverSemJanela::Pressiona(Teclas::VK_TAB);
  }

  // The call recorded: layout key, title and lines; "nenhuma" when the print stopped.
  struct TChamada {
    // These values stay when the screen never makes the call, so a print that stopped reads as
    // layout -1 and title "nenhuma".
    int Layout = -1;
    std::string Titulo = "nenhuma";
    Linhas Parametros;
  };
  static TChamada Imprime(TSelecaoRelatorioTela& F) {
    TChamada C;
    // The lambda writes to the local C and stays in the form after this method returns, so each
    // further print of the same form goes through this method again, which puts a new one in its
    // place.
    F.Imprime = [&C](TComponent*, int L, const std::string& T, const Linhas& P) { C = {L, T, P}; };
    TDriverSemJanela::Clica(*F.BtnImprime);
    return C;
  }

  // Whether the box lists the layout of that code.
  static bool Lista(TKvDbLookupComboBox& Caixa, const char* Codigo) {
    // The code is assigned and validated as if entered, then the row found is compared with it.
    // Emptiness is tested first because without a row there is no code to read, and the comparison
    // rules out a box standing on another layout.
    Caixa.AtribuiText(Codigo);
    Caixa.ValidaConteudo();
    return !Caixa.Dados().IsEmpty() && Caixa.Dados().FieldByName("CODIGO").AsString() == Codigo;
  }

  // The screens' cases, typed and clicked as a user does, with the call each makes.
  std::vector<TCasoSelecao> CasosDoEstoque();
  std::vector<TCasoSelecao> CasosDaProducao();

  static std::string Hoje() { return FormatDateTime("dd/mm/yyyy", Date()); }
  // Today as a parameter line writes a date, between quotes and with points, such as '10.03.2026'.
  static std::string HojeSql() { return "'" + FormatDateTime("dd.mm.yyyy", Date()) + "'"; }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  // Gathers the messages shown to the user; the tests read them back with Textos(). It keeps them
  // for the whole test, over several screens, so later checks look at the last text or at the
  // count.
  TRoteiroInteracao Roteiro;
};

TEST(TitulosRelatoriosEstoque, CadaTituloDasEscolhas) {
  // The title functions are called directly, with no screen or session. A true flag on the balance
  // titles means the base date is today, and the date is left out; each empty description drops
  // its label too. The period of the consumed inputs, in contrast, keeps its " a " even when the
  // final date is empty.
  const struct {
    std::string Titulo, Esperado;
  } Casos[] = {
      {TituloMovtoEstoque("01/03/2026", "31/03/2026", ""), "Movimento de Estoque - 01/03/2026 a 31/03/2026"},
      {TituloMovtoEstoque("01/03/2026", "31/03/2026", "11"), "Movimento de Estoque - 01/03/2026 a 31/03/2026 Op: 11"},
      {TituloSaldoEstoqueTerceiros("10/03/2026", true, "", ""), "Saldo de Estoque - Terceiros"},
      {TituloSaldoEstoqueTerceiros("10/03/2026", false, "ACME", "FERRAGENS"),
       "Saldo de Estoque - Terceiros Data: 10/03/2026 Marca: ACME Grupo: FERRAGENS"},
      {TituloSaldoEstoque("10/03/2026", true, "", "", "", ""), "Saldo de Estoque"},
      {TituloSaldoEstoque("10/03/2026", false, "ACME", "", "AZUL", "FORNECE"),
       "Saldo de Estoque Data: 10/03/2026 Marca: ACME Grade: AZUL Forn.: FORNECE"},
      {TituloSaldoEstoquePorLote("", "FERRAGENS", "", ""), "Sd.Estoque por Lote: Grupo: FERRAGENS"},
      {TituloRegistroInventario("31/12/2025", "LOJA"), "Registro de Inventário Data: 31/12/2025 Estoque: LOJA"},
      {TituloEntradaSaidaNumeroSerie("01.03.26", "31.03.26"),
       "Entradas/Saidas de Produtos por Números de Série - de:01.03.26 ate:31.03.26"},
      {TituloResumoMvtoProdutos(true, "11", "01/03/2026", "31/03/2026"),
       "Resumo de Produtos Op: 11 - 01/03/2026 a 31/03/2026"},
      {TituloResumoMvtoProdutos(false, "", "01/03/2026", "31/03/2026"),
       "Resumo de Produtos - Entradas/Saidas - 01/03/2026 a 31/03/2026"},
      {TituloInsumosConsumidos(""), "Insumos Consumidos "},
      {TituloInsumosConsumidos(PeriodoDoTitulo("01/03/26", "")), "Insumos Consumidos 01/03/26 a "},
      {TituloApontamentoProducao(PeriodoDoTitulo("01/03/2026", "31/03/2026")),
       "Apontamento 01/03/2026 a 31/03/2026"},
      {TituloCustoProducao("05/2024"), "Custo de Produção - Mês: 05/2024"},
      {TituloIncidenciasComponente("Considera Todos os Estoques"),
       "Incidências do Componente - Estoque: Considera Todos os Estoques"},
      {TituloEstimativaProducao("LOJA"), "Estimativa de Produção - Estoque: LOJA"},
  };
  for (const auto& C : Casos) EXPECT_EQ(C.Titulo, C.Esperado);
}

// The control, or a control inside it, holds the form's focus.
bool NoFoco(TCustomForm& F, const TWinControl& Controle) {
  // A composite control can give the focus to an edit inside it, so the search climbs from the
  // active control through its parents. With no active control the loop does not start and the
  // answer is false.
  for (const TControl* C = F.ActiveControl(); C; C = C->Parent())
    if (C == &Controle) return true;
  return false;
}

std::vector<TCasoSelecao> SelRelatoriosEstoque::CasosDoEstoque() {
  // The first case types nothing but the layout and so fixes the defaults: entries and exits both
  // 'S', origin 'T', keys 0 and dates 30.12.1899. The cases after it are read against these
  // values.
  return {
      {"movimento sem datas nem operação",
       [] { return SelecaoNova(new TSelRelMovtoEstoque(nullptr)); },
       [](TSelecaoRelatorioTela& F) { Digita(F, *F.DBLCConfiguracao, "1201"); },
       1201,
       "Movimento de Estoque -   /  /     a   /  /    ",
       {"iFK_Empresas=1", "iFK_GrupoEmpresas=1", "dDataInicial='30.12.1899'", "dDataFinal='30.12.1899'",
        "sCodigoFamilia=''", "sConsolidado='N'", "sEntradas='S'", "sSaidas='S'", "sOrigemLcto='T'", "iFK_Estoque=0",
        "iFK_GrupoProduto=0", "iFK_Marcas=0", "iFK_TipoProduto=0", "iFK_Fornecedor=0", "iFK_OpFisicaEstoque=0"}},
      {"movimento de uma operação, inventário, só saídas",
       [] { return SelecaoNova(new TSelRelMovtoEstoque(nullptr)); },
       [](TSelecaoRelatorioTela& T) {
         auto& F = Como<TSelRelMovtoEstoque>(T);
         // This screen sends the product by its code, 'P1', and the operation by its key, 911,
         // while the title shows the operation's code, 11.
         Digita(F, *F.EDDataInicial, "01032026");
         Digita(F, *F.EDDataFinal, "31032026");
         Digita(F, *F.DBLCProduto, "P1");
         Digita(F, *F.DBLCEstoque, "91");
         Digita(F, *F.DBLCMarca, "5");
         Digita(F, *F.DBLCFornecedor, "41");
         Digita(F, *F.DBLCOpFisica, "11");
         // The box starts checked, so one click turns it off and sEntradas becomes 'N'. The exits
         // stay on, as one of the two must.
         TDriverSemJanela::Clica(*F.CKEntradas);
         // Buttons are counted from 0: the third one sends 'S' where the untouched group sends
         // 'T'.
         TDriverSemJanela::Clica(*F.RGOrigem->Botao(2));
         Digita(F, *F.DBLCConfiguracao, "1201");
       },
       1201,
       "Movimento de Estoque - 01/03/2026 a 31/03/2026 Op: 11",
       {"iFK_Empresas=1", "iFK_GrupoEmpresas=1", "dDataInicial='01.03.2026'", "dDataFinal='31.03.2026'",
        "sCodigoFamilia='P1'", "sConsolidado='N'", "sEntradas='N'", "sSaidas='S'", "sOrigemLcto='S'",
        "iFK_Estoque=901", "iFK_GrupoProduto=0", "iFK_Marcas=905", "iFK_TipoProduto=0", "iFK_Fornecedor=941",
        "iFK_OpFisicaEstoque=911"}},
      {"movimento de terceiros",
       [] { return SelecaoNova(new TSelRelMovtoEstoqueTerceiros(nullptr)); },
       [](TSelecaoRelatorioTela& T) {
         auto& F = Como<TSelRelMovtoEstoqueTerceiros>(T);
         // With only the final date typed, the initial one goes out as 30.12.1899. Unlike the
         // plain movement screen, this one sends the product as the variant's key, 931.
         Digita(F, *F.EDDataFinal, "31032026");
         Digita(F, *F.DBLCEstoque, "92");
         Digita(F, *F.DBLCProduto, "P1");
         Digita(F, *F.DBLCConfiguracao, "219");
       },
       219,
       "Movimento de Estoque dos Produtos - Terceiros",
       {"iFK_Estoque=902", "iFK_Empresas=1", "iFK_Entidades=0", "iFK_GradeProduto=931", "iFK_TipoProduto=0",
        "iFK_Marcas=0", "iFK_GrupoProduto=0", "dInicial='30.12.1899'", "dFinal='31.03.2026'"}},
      {"saldo de terceiros de hoje",
       [] { return SelecaoNova(new TSelRelItensEstoqueTerceiros(nullptr)); },
       [](TSelecaoRelatorioTela& T) {
         auto& F = Como<TSelRelItensEstoqueTerceiros>(T);
         Digita(F, *F.DBLCEstoque, "92");
         Digita(F, *F.DBLCMarca, "5");
         // Inactive products are left out until this box is checked. The base date is not touched
         // and stays at today, so the title names no date while the line still carries it.
         TDriverSemJanela::Clica(*F.CKInativos);
         Digita(F, *F.DBLCConfiguracao, "218");
       },
       218,
       "Saldo de Estoque - Terceiros Marca: ACME",
       {"iFK_Empresas=1", "iFK_Estoque=902", "iFK_Entidades=0", "iFK_GradeProduto=0", "iFK_TipoProduto=0",
        "iFK_Marcas=905", "iFk_GrupoProduto=0", "sIncluiInativos='S'", "sSaldoDisp='S'", "sSaldoZero='N'",
        "sSaldoNegativo='S'", "dDataBase=" + HojeSql()}},
      {"saldo de outra data com grade",
       [] { return SelecaoNova(new TSelRelSaldoEstoque(nullptr)); },
       [](TSelecaoRelatorioTela& T) {
         auto& F = Como<TSelRelSaldoEstoque>(T);
         Digita(F, *F.DBLCEstoque, "91");
         Digita(F, *F.DBLCGrupoProduto, "7");
         // The grid type comes before the attribute, since attribute 8 belongs to type 3. The
         // attribute's key, 908, is what the lines carry; the type itself is not sent.
         Digita(F, *F.DBLCTipoGrade, "3");
         Digita(F, *F.DBLCAtributoGrade, "8");
         // A base date other than today's has to appear in the title, here as Data: 28/02/2026.
         Digita(F, *F.EDDataBase, "28022026");
         TDriverSemJanela::Clica(*F.CKSaldoZero);
         Digita(F, *F.DBLCConfiguracao, "1102");
       },
       1102,
       "Saldo de Estoque Data: 28/02/2026 Grupo: FERRAGENS Grade: AZUL",
       {"iFK_Empresas=1", "iFK_GrupoEmpresas=1", "iFK_Produto=0", "sConsolidado='N'", "sSaldoDisp='S'",
        "sSaldoZero='S'", "sSaldoNegativo='S'", "sIncluiInativos='N'", "iFK_Estoque=901", "iFK_TipoProduto=0",
        "iFK_Marcas=0", "iFk_TipoGrupo=0", "iFK_Grupo=907", "iFK_AtributoGrade=908", "iFK_Entidades=0",
        "dDataBase='28.02.2026'"}},
      {"saldo por lote",
       [] { return SelecaoNova(new TSelRelSaldoEstoquePorLote(nullptr)); },
       [](TSelecaoRelatorioTela& T) {
         auto& F = Como<TSelRelSaldoEstoquePorLote>(T);
         // The product is chosen before the lot, which belongs to its variant 931. Neither is
         // named in the title, which shows the supplier alone.
         Digita(F, *F.DBLCProduto, "P1");
         Digita(F, *F.DBLCLote, "L1");
         Digita(F, *F.DBLCFornecedor, "41");
         Digita(F, *F.DBLCConfiguracao, "2901");
       },
       2901,
       "Sd.Estoque por Lote: Forn.: FORNECE",
       {"iFK_Empresas=1", "iFK_GrupoEmpresas=1", "iFK_Produto=931", "iFk_TipoGrupo=0", "iFK_Grupo=0",
        "iFK_AtributoGrade=0", "iFK_Entidades=941", "sSaldoDisp='S'", "sSaldoZero='N'", "sSaldoNegativo='S'",
        "iFK_Marcas=0", "iFK_TipoProduto=0", "iFK_LoteProduto=951", "iFK_Estoque=0"}},
      {"registro de inventário",
       [] { return SelecaoNova(new TSelRelRegistroInventario(nullptr)); },
       [](TSelecaoRelatorioTela& T) {
         auto& F = Como<TSelRelRegistroInventario>(T);
         Digita(F, *F.DBLCEstoque, "91");
         // The date goes into the title as typed, 31/12/2025, and into the line with points,
         // '31.12.2025'.
         Digita(F, *F.EDApuracao, "31122025");
         Digita(F, *F.DBLCConfiguracao, "141");
       },
       141,
       "Registro de Inventário Data: 31/12/2025 Estoque: LOJA",
       {"iFK_Empresas=1", "iFK_GrupoEmpresas=1", "iFK_Estoque=901", "dApuracao='31.12.2025'"}},
      {"números de série com terceiros",
       [] { return SelecaoNova(new TSelRelEntradaSaidaProdutosNumeroSerie(nullptr)); },
       [](TSelecaoRelatorioTela& T) {
         auto& F = Como<TSelRelEntradaSaidaProdutosNumeroSerie>(T);
         Digita(F, *F.EDInicial, "01032026");
         Digita(F, *F.EDFinal, "31032026");
         // The quote inside the number is doubled in the parameter line: SN'7 becomes 'SN''7', so
         // it does not end the text early.
         Digita(F, *F.EDNumeroSerie, "SN'7");
         // The second button sends stock type 3, so the position of the button is not the value
         // that goes out.
         TDriverSemJanela::Clica(*F.RGTipoEstoque->Botao(1));
         Digita(F, *F.DBLCConfiguracao, "3001");
       },
       3001,
       "Entradas/Saidas de Produtos por Números de Série - de:01.03.26 ate:31.03.26",
       {"iFk_Empresas=1", "dInicial='01.03.2026'", "dFinal='31.03.2026'", "sNumeroSerie='SN''7'", "iFk_Produto=0",
        "iFk_Marca=0", "iFk_TipoEstoque=3", "iFk_Entidade=0"}},
      {"resumo por operação",
       [] { return SelecaoNova(new TSelConResumoMvtoProdutos(nullptr, true)); },
       [](TSelecaoRelatorioTela& T) {
         auto& F = Como<TSelConResumoMvtoProdutos>(T);
         // Built with the by-operation flag true, the screen shows the operation filter: code 11
         // goes into the title and key 911 into the line.
         Digita(F, *F.DBLCEstoque, "91");
         Digita(F, *F.DBLCOpFisica, "11");
         Digita(F, *F.EDInicial, "01032026");
         Digita(F, *F.EDFinal, "31032026");
         Digita(F, *F.DBLCConfiguracao, "87");
       },
       87,
       "Resumo de Produtos Op: 11 - 01/03/2026 a 31/03/2026",
       {"iFk_Estoque=901", "iFK_Empresas=1", "iFK_GrupoEmpresas=1", "dInicial='01.03.2026'", "dFinal='31.03.2026'",
        "sCodigoFamilia=''", "sConsolidado='N'", "sIncluiInativos='N'", "iFK_TipoProduto=0", "iFK_Marca=0",
        "iFK_Fornecedor=0", "iFk_GrupoProdutos=0", "iFk_OpFisicaEstoque=911"}},
      {"resumo de entradas e saídas",
       [] { return SelecaoNova(new TSelConResumoMvtoProdutos(nullptr, false)); },
       [](TSelecaoRelatorioTela& T) {
         auto& F = Como<TSelConResumoMvtoProdutos>(T);
         // The same class built with false: the operation filter is hidden, its key goes out as 0
         // and the title says Entradas/Saidas. The checks stand here because this is where the
         // case has the screen by its own class; they run in the PDF test as well.
         EXPECT_EQ(F.Caption(), "Seleção Consulta Resumo de Produtos Entradas/Saida");
         EXPECT_FALSE(F.DBLCOpFisica->Visible());
         Digita(F, *F.DBLCEstoque, "91");
         Digita(F, *F.DBLCProduto, "P1");
         Digita(F, *F.DBLCConfiguracao, "99");
       },
       99,
       "Resumo de Produtos - Entradas/Saidas -   /  /     a   /  /    ",
       {"iFk_Estoque=901", "iFK_Empresas=1", "iFK_GrupoEmpresas=1", "dInicial='30.12.1899'", "dFinal='30.12.1899'",
        "sCodigoFamilia='P1'", "sConsolidado='N'", "sIncluiInativos='N'", "iFK_TipoProduto=0", "iFK_Marca=0",
        "iFK_Fornecedor=0", "iFk_GrupoProdutos=0", "iFk_OpFisicaEstoque=0"}},
  };
}

TEST_F(SelRelatoriosEstoque, LinhasETitulosDoEstoque) {
  const std::vector<TCasoSelecao> Casos = CasosDoEstoque();
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    std::unique_ptr<TSelecaoRelatorioTela> F = C.Cria();
    // The screen is opened and shown before it is filled, because the cases type and click on it
    // as a user would.
    ASSERT_TRUE(F->Abre(0));
    F->Show();
    C.Preenche(*F);
    // The click is answered by the recorder, so layout, title and lines are those the screen
    // itself worked out.
    const TChamada Chamada = Imprime(*F);
    EXPECT_EQ(Chamada.Layout, C.Layout);
    EXPECT_EQ(Chamada.Titulo, C.Titulo);
    EXPECT_EQ(Chamada.Parametros, C.Parametros);
  }
  // Checked once after the loop: no case may have raised a message, which would mean an input
  // refused on the way.
  EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
}

std::vector<TCasoSelecao> SelRelatoriosEstoque::CasosDaProducao() {
  return {
      {"insumos sem datas",
       [] { return SelecaoNova(new TSelRelInsumosConsumidosProducao(nullptr)); },
       [](TSelecaoRelatorioTela& T) {
         auto& F = Como<TSelRelInsumosConsumidosProducao>(T);
         // The input is sent as the consumed variant, iFK_GPConsumido=931, while the produced one
         // stays at 0.
         Digita(F, *F.DBLCInsumo, "P1");
         Digita(F, *F.DBLCConfiguracao, "205");
       },
       205,
       "Insumos Consumidos ",
       {"iFK_Empresas=1", "dConsumoInicial='30.12.1899'", "dConsumoFinal='30.12.1899'", "dEmissaoInicial='30.12.1899'",
        "dEmissaoFinal='30.12.1899'", "iFK_OrdemProducao=0", "iFK_StatusOP=0", "iFK_GPProduzido=0",
        "iFK_GPConsumido=931"}},
      {"apontamento de um período",
       [] { return SelecaoNova(new TSelRelProducaoEfetuada(nullptr)); },
       [](TSelecaoRelatorioTela& T) {
         auto& F = Como<TSelRelProducaoEfetuada>(T);
         // Three date ranges are independent here. The title takes the production period, and the
         // limit typed with only its final date still goes out as one open range, from 30.12.1899
         // to 15.04.2026.
         Digita(F, *F.EDProducaoInicial, "01032026");
         Digita(F, *F.EDProducaoFinal, "31032026");
         Digita(F, *F.EDLimiteFinal, "15042026");
         Digita(F, *F.DBLCMarca, "5");
         Digita(F, *F.DBLCConfiguracao, "3101");
       },
       3101,
       "Apontamento 01/03/2026 a 31/03/2026",
       {"iFK_Empresas=1", "dProducaoInicial='01.03.2026'", "dProducaoFinal='31.03.2026'",
        "dEmissaoInicial='30.12.1899'", "dEmissaoFinal='30.12.1899'", "dLimiteInicial='30.12.1899'",
        "dLimiteFinal='15.04.2026'", "iFK_OrdemProducao=0", "iFK_GradeProduto=0", "iFK_TipoProduto=0",
        "iFK_Marcas=905", "iFK_Grupo=0", "iFK_Funcionario=0", "iFK_FaseProducao=0", "iFK_StatusOP=0"}},
      {"custo de 05/2024",
       [] { return SelecaoNova(new TSelRelCustoProducao(nullptr)); },
       [](TSelecaoRelatorioTela& T) {
         auto& F = Como<TSelRelCustoProducao>(T);
         // A month is typed as mmyyyy and goes out as its first day: 052024 becomes '01.05.2024'.
         // The title keeps 05/2024.
         Digita(F, *F.EDMes, "052024");
         // This screen sends the product's own key, 921, and not the key of its variant.
         Digita(F, *F.DBLCProduto, "P1");
         Digita(F, *F.DBLCConfiguracao, "3501");
       },
       3501,
       "Custo de Produção - Mês: 05/2024",
       {"iFK_Empresas=1", "dData='01.05.2024'", "iFK_Produtos=921", "iFK_Marcas=0", "iFK_GrupoProdutos=0"}},
      {"incidências sem estoque",
       [] { return SelecaoNova(new TSelRelIncidenciasDoComponente(nullptr)); },
       [this](TSelecaoRelatorioTela& T) {
         // Variant 931 is made a component of product 921 before its code is typed below. The row
         // has a fixed key, so this case can be filled once in a session. The lambda holds the
         // fixture's pointer and must not outlive it.
         Sessao.Executa({"insert into COMPOSICAOPRODUTO (PK, FK_PRODUTOS, FK_GRADEPRODUTO, QUANTIDADE)"
                         " values (961, 921, 931, 2)"});
         auto& F = Como<TSelRelIncidenciasDoComponente>(T);
         Digita(F, *F.DBLCComponente, "P1");
         Digita(F, *F.DBLCConfiguracao, "137");
       },
       137,
       "Incidências do Componente - Estoque: Considera Todos os Estoques",
       {"iFK_Empresas=1", "iFK_Estoque=0", "iPkComponente=931"}},
      {"estimativa de 1.234,50",
       [] { return SelecaoNova(new TSelRelEstimativaProducao(nullptr)); },
       [](TSelecaoRelatorioTela& T) {
         auto& F = Como<TSelRelEstimativaProducao>(T);
         Digita(F, *F.DBLCProduto, "P1");
         Digita(F, *F.DBLCEstoque, "91");
         // Typed with a decimal comma, the quantity goes out with a point, without quotes and
         // without its final zero: 1234,50 becomes 1234.5.
         Digita(F, *F.ENQuantidade, "1234,50");
         Digita(F, *F.DBLCConfiguracao, "127");
       },
       127,
       "Estimativa de Produção - Estoque: LOJA",
       {"iFK_Empresas=1", "iFK_Estoque=901", "iPkProduto=921", "nQtdeAProduzir=1234.5"}},
      // The built-in layout 341 of report group 34.
      {"ordens concluídas sem datas",
       [] { return SelecaoNova(new TSelRelOrdemProducao(nullptr)); },
       [](TSelecaoRelatorioTela& T) {
         auto& F = Como<TSelRelOrdemProducao>(T);
         // With no dates at all the title keeps the place of the period, hence the two dashes
         // before the status.
         Digita(F, *F.DBLCStatus, "2");
         Digita(F, *F.DBLCConfiguracao, "341");
       },
       341,
       "Ordem de Produção -  - Status: Concluída",
       {"iFK_Empresas=1", "dEmissaoInicial='30.12.1899'", "dEmissaoFinal='30.12.1899'", "dLimiteInicial='30.12.1899'",
        "dLimiteFinal='30.12.1899'", "iFK_GradeProduto=0", "iFK_TipoProduto=0", "iFK_Marcas=0", "iFK_Grupo=0",
        "iFK_StatusOP=2"}},
      {"ordens emitidas num período",
       [] { return SelecaoNova(new TSelRelOrdemProducao(nullptr)); },
       [](TSelecaoRelatorioTela& T) {
         auto& F = Como<TSelRelOrdemProducao>(T);
         // With an issue period typed, the title names it under Emissão; the limit dates stay
         // unset in the lines.
         Digita(F, *F.EDEmissaoInicial, "01032026");
         Digita(F, *F.EDEmissaoFinal, "31032026");
         Digita(F, *F.DBLCMarca, "5");
         Digita(F, *F.DBLCGrupoProduto, "7");
         Digita(F, *F.DBLCStatus, "1");
         Digita(F, *F.DBLCConfiguracao, "341");
       },
       341,
       "Ordem de Produção -  Emissão: 01/03/2026 a 31/03/2026 - Status: Em Aberto",
       {"iFK_Empresas=1", "dEmissaoInicial='01.03.2026'", "dEmissaoFinal='31.03.2026'", "dLimiteInicial='30.12.1899'",
        "dLimiteFinal='30.12.1899'", "iFK_GradeProduto=0", "iFK_TipoProduto=0", "iFK_Marcas=905", "iFK_Grupo=907",
        "iFK_StatusOP=1"}},
      {"ordens limitadas num período",
       [] { return SelecaoNova(new TSelRelOrdemProducao(nullptr)); },
       [](TSelecaoRelatorioTela& T) {
         auto& F = Como<TSelRelOrdemProducao>(T);
         // The counterpart of the case above: the limit period is typed, the title says Limite,
         // and the issue dates go out as 30.12.1899. The two cases together catch a swap of the
         // ranges.
         Digita(F, *F.EDLimiteInicial, "01042026");
         Digita(F, *F.EDLimiteFinal, "15042026");
         Digita(F, *F.DBLCStatus, "1");
         Digita(F, *F.DBLCConfiguracao, "341");
       },
       341,
       "Ordem de Produção -  Limite: 01/04/2026 a 15/04/2026 - Status: Em Aberto",
       {"iFK_Empresas=1", "dEmissaoInicial='30.12.1899'", "dEmissaoFinal='30.12.1899'", "dLimiteInicial='01.04.2026'",
        "dLimiteFinal='15.04.2026'", "iFK_GradeProduto=0", "iFK_TipoProduto=0", "iFK_Marcas=0", "iFK_Grupo=0",
        "iFK_StatusOP=1"}},
  };
}

TEST_F(SelRelatoriosEstoque, LinhasETitulosDaProducao) {
  const std::vector<TCasoSelecao> Casos = CasosDaProducao();
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    std::unique_ptr<TSelecaoRelatorioTela> F = C.Cria();
    // A screen that does not open ends the test, as typing into it would say nothing about the
    // lines.
    ASSERT_TRUE(F->Abre(0));
    F->Show();
    C.Preenche(*F);
    const TChamada Chamada = Imprime(*F);
    EXPECT_EQ(Chamada.Layout, C.Layout);
    EXPECT_EQ(Chamada.Titulo, C.Titulo);
    EXPECT_EQ(Chamada.Parametros, C.Parametros);
  }
  EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
}

// Unchecking the last box of a choice is refused with its message; a required
// input left empty stops the print at it.
TEST_F(SelRelatoriosEstoque, CaixasQueNaoFicamSemEscolha) {
  TSelRelMovtoEstoque Movimento(nullptr);
  ASSERT_TRUE(Movimento.Abre(0));
  Movimento.Show();
  TDriverSemJanela::Clica(*Movimento.CKEntradas);
  // The first click is accepted because the exits are still checked. This one would leave neither,
  // so the box stays checked and the message is shown.
  TDriverSemJanela::Clica(*Movimento.CKSaidas);
  EXPECT_FALSE(Movimento.CKEntradas->Checked());
  EXPECT_TRUE(Movimento.CKSaidas->Checked());
  EXPECT_EQ(Roteiro.Textos(), Linhas{"Nenhum Tipo de Lançamento definido."});

  TSelRelSaldoEstoque Saldo(nullptr);
  ASSERT_TRUE(Saldo.Abre(0));
  Saldo.Show();
  TDriverSemJanela::Clica(*Saldo.CKSaldoDisponivel);
  // The zero balance starts unchecked, so with the available balance off the negative one is the
  // last choice left and cannot be turned off.
  TDriverSemJanela::Clica(*Saldo.CKSaldoNegativo);
  EXPECT_TRUE(Saldo.CKSaldoNegativo->Checked());
  // The movement screen's message is still in the list, so the last text is the one that belongs
  // to this screen.
  EXPECT_EQ(Roteiro.Textos().back(), "Nenhum tipo de saldo especificado.");
  // The layout is filled so that the stock is the input missing; the print then stops without a
  // call and puts the focus on the stock box.
  Digita(Saldo, *Saldo.DBLCConfiguracao, "1101");
  EXPECT_EQ(Imprime(Saldo).Titulo, "nenhuma");
  EXPECT_TRUE(NoFoco(Saldo, *Saldo.DBLCEstoque));
}

// A store without grids hides the grid filters, moves the rows below them up,
// sends 0 for the attribute and offers no layout named for grids.
TEST_F(SelRelatoriosEstoque, SemGradeEsconde) {
  // Built while SetUp's "S" still holds, as the reference for what follows: the filters are
  // visible, layout 1102 is offered, and the supplier's position with the grid rows in place is
  // noted.
  TSelRelSaldoEstoque ComGrade(nullptr);
  EXPECT_TRUE(ComGrade.DBLCTipoGrade->Visible());
  EXPECT_TRUE(Lista(*ComGrade.DBLCConfiguracao, "1102"));
  const int TopoFornecedor = ComGrade.DBLCFornecedor->Top();

  // The screens below are built after this change; the one above keeps the look it was built with.
  GradeProduto("N");
  for (int Lote = 0; Lote < 2; ++Lote) {
    SCOPED_TRACE(Lote);
    // The cast to the common base is needed because the two branches create different classes,
    // which the conditional operator could not join otherwise.
    std::unique_ptr<TSelRelSaldo> F(Lote ? static_cast<TSelRelSaldo*>(new TSelRelSaldoEstoquePorLote(nullptr))
                                         : new TSelRelSaldoEstoque(nullptr));
    ASSERT_TRUE(F->Abre(0));
    F->Show();
    EXPECT_FALSE(F->DBLCTipoGrade->Visible());
    EXPECT_FALSE(F->DBLCAtributoGrade->Visible());
    // The noted position comes from the balance screen, so it can be compared only with that same
    // class and not with the one by lot.
    if (!Lote) {
      EXPECT_LT(F->DBLCFornecedor->Top(), TopoFornecedor);
    }
    // Layout 1102 is the one described as SALDO GRADE; 1101, typed below, has no grid in its name
    // and is still offered.
    EXPECT_FALSE(Lista(*F->DBLCConfiguracao, "1102"));
    Digita(*F, *F->DBLCEstoque, "91");
    Digita(*F, *F->DBLCConfiguracao, Lote ? "2901" : "1101");
    const TChamada C = Imprime(*F);
    // The hidden attribute still has its line, with 0, so a layout's select finds the parameter
    // whether the store has grids or not.
    EXPECT_NE(std::find(C.Parametros.begin(), C.Parametros.end(), "iFK_AtributoGrade=0"), C.Parametros.end());
    EXPECT_EQ(C.Titulo, Lote ? "Sd.Estoque por Lote:" : "Saldo de Estoque");
  }
}

// Leaving a final date before the initial one shows the error and keeps the
// focus there; the other ranges are not checked.
TEST_F(SelRelatoriosEstoque, DataInicialMaiorQueFinal) {
  TSelRelInsumosConsumidosProducao F(nullptr);
  ASSERT_TRUE(F.Abre(0));
  F.Show();
  DigitaESai(F, *F.EDConsumoInicial, "100326");
  // The final date, 01/03/26, comes before the initial 10/03/26, so Tab is refused: one message,
  // and the focus stays in this edit.
  DigitaESai(F, *F.EDConsumoFinal, "010326");
  EXPECT_EQ(Roteiro.Textos(), Linhas{"Data Inicial maior que Data Final"});
  EXPECT_TRUE(NoFoco(F, *F.EDConsumoFinal));
  // The corrected date equals the initial one. A range of a single day is accepted, and Tab moves
  // on to the first issue date.
  DigitaESai(F, *F.EDConsumoFinal, "100326");
  EXPECT_TRUE(NoFoco(F, *F.EDEmissaoInicial)) << "the same day passes";
  DigitaESai(F, *F.EDEmissaoInicial, "100326");
  DigitaESai(F, *F.EDEmissaoFinal, "010326");
  // The issue range was typed the wrong way round too, and the count still stands at the one
  // message of the consumption range.
  EXPECT_EQ(Roteiro.Textos().size(), 1u);

  TSelRelProducaoEfetuada G(nullptr);
  ASSERT_TRUE(G.Abre(0));
  G.Show();
  DigitaESai(G, *G.EDProducaoFinal, "010326");
  EXPECT_EQ(Roteiro.Textos().size(), 1u) << "an empty initial date counts as 30/12/1899";
  // Leaving the initial date raises nothing, although it is now later than the final date typed
  // before. The check belongs to leaving the final date, so the count reaches 2 and not 3 after
  // the next line.
  DigitaESai(G, *G.EDProducaoInicial, "100326");
  DigitaESai(G, *G.EDProducaoFinal, "010326");
  EXPECT_EQ(Roteiro.Textos().size(), 2u);
  EXPECT_TRUE(NoFoco(G, *G.EDProducaoFinal));
}

// The movement form's print button opens the movement selection by its name.
TEST_F(SelRelatoriosEstoque, MovimentoPeloFormDeLancamento) {
  // The form is made from its class name, and its button is then found by name, so the test needs
  // nothing but the general screen type.
  std::unique_ptr<TTelaGenerica> Lancamento(TelaDaClasse("TCadLancamentoEstoque").Fabrica(nullptr));
  ASSERT_TRUE(Lancamento->Abre(0));
  Lancamento->Show();
  std::string Aberta;
  // Set before the click, because the selection opens inside it. The handler notes what was opened
  // and closes it at once, so the click can return.
  Janelas.QuandoAbrir([&Aberta](TCustomForm& F) {
    Aberta = F.ClassName() + " " + F.Caption();
    F.Close();
  });
  TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(*Lancamento, "BtnImprime"));
  EXPECT_EQ(Aberta, "TSelRelMovtoEstoque Seleção Relatório de Movimento de Estoque");
}

// A user whom no layout is allowed sees none in the box and cannot print.
TEST(SelRelatoriosEstoqueUsuario, NegadoTodoLayoutNaoImprime) {
  // A session of a common user, since the tests above run as ADMINISTRADOR. It does not share the
  // fixture's rows and inserts what it needs itself.
  TSessaoTelas Sessao("COMUM");
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  // The two layouts are denied in different ways: 1411 has a row for user 10 with access 'N',
  // while 1412 has no row for that user. Both must stay out of the box, so a missing row counts as
  // a refusal.
  Sessao.Executa({"update or insert into SELECTSRELATORIOS (PK, CODIGO, DESCRICAO, TEXTOSQL)"
                  " values (141, 141, 'INVENTARIO', 'select 1 from RDB$DATABASE') matching (PK)",
                  "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO) values (1411, 141,"
                  " 1411, 'NEGADO')",
                  "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO) values (1412, 141,"
                  " 1412, 'SEM LINHA')",
                  "insert into LAYOUTSUSUARIO (PK, FK_LAYOUTSCUSTOMIZADOS, FK_USUARIOS, ACESSO) values (1421, 1411,"
                  " 10, 'N')",
                  "insert into ESTOQUE (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, FK_TIPOESTOQUE)"
                  " values (901, 1, 1, 91, 'LOJA', 1)",
                  // The screen's right, which its lookups read with.
                  "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE,"
                  " IMPRIME) select 1431, F.PK, U.PK, 'S', 'S', 'S', 'S', 'S' from FORMS F, USUARIOSPORSISTEMA U"
                  " where F.NOMEINTERNO = 'SelRelRegistroInventario' and U.FK_USUARIOS = 10 and U.FK_SISTEMA = 2"});
  TSelRelRegistroInventario F(nullptr);
  ASSERT_TRUE(F.Abre(0));
  F.Show();
  F.Show();
  for (const char* Codigo : {"1411", "1412"}) {
    F.DBLCConfiguracao->AtribuiText(Codigo);
    F.DBLCConfiguracao->ValidaConteudo();
    // The box finds no row at all for the code, neither the layout asked for nor another in its
    // place.
    EXPECT_TRUE(F.DBLCConfiguracao->Dados().IsEmpty()) << Codigo;
  }
  bool Impresso = false;
  F.Imprime = [&Impresso](TComponent*, int, const std::string&, const Linhas&) { Impresso = true; };
  // The denied code is cleared and the stock is filled, so that the layout is the one input
  // missing and the stop can be put down to it.
  F.DBLCConfiguracao->AtribuiText("");
  F.DBLCEstoque->AtribuiText("91");
  TDriverSemJanela::Clica(*F.BtnImprime);
  EXPECT_FALSE(Impresso);
  EXPECT_TRUE(NoFoco(F, *F.DBLCConfiguracao));
}

}  // namespace

namespace {

// The summary's routine takes the by-operation flag: 1 with the operation
// filter and its caption, 0 of entries and exits.
TEST_F(SelRelatoriosEstoque, ResumoAbrePelaRotinaComOFlag) {
  for (const auto& [Valor, Caption, Operacao] :
       {std::tuple{1, "Seleção Consulta Resumo de Produtos e Operação", true},
        std::tuple{0, "Seleção Consulta Resumo de Produtos Entradas/Saida", false}}) {
    SCOPED_TRACE(Valor);
    std::string Aberta;
    // Starts as the opposite of what is expected, so the check below fails if the handler is never
    // reached.
    bool ComOperacao = !Operacao;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Aberta = F.ClassName() + " " + F.Caption();
      // The cast to a reference throws if the routine opened a form of another class.
      ComOperacao = dynamic_cast<TSelConResumoMvtoProdutos&>(F).DBLCOpFisica->Visible();
      F.Close();
    });
    // The routine is called by its name, with the flag as its one argument, and the form it opens
    // is handled by the function set above.
    AbreRotina("AbreSelConResumoMvtoProdutos", nullptr, {Valor});
    EXPECT_EQ(Aberta, std::string("TSelConResumoMvtoProdutos ") + Caption);
    EXPECT_EQ(ComOperacao, Operacao);
    // Listed by no area, it is laid out here as the every-screen test lays out the others.
    TSelConResumoMvtoProdutos F(nullptr, Operacao);
    ASSERT_TRUE(F.Abre(0));
    EXPECT_EQ(FalhasDisposicao(F), std::vector<std::string>{});
  }
}

// The screens over the real server on 127.0.0.1 with TLS, each printed
// through the report generator to a PDF.
class SelRelatoriosEstoquePdf : public SelRelatoriosEstoque {
protected:
  // Only the transport differs from the base fixture; the rows, the screens and the cases are the
  // same.
  SelRelatoriosEstoquePdf() : SelRelatoriosEstoque(TTransporte::Tcp) {}

  // The case's layout made to print, a line each, the name and the value of
  // every parameter line, each value read back from its bound parameter in
  // the layout's select (dates, integers and decimals cast to their types).
  void LayoutDosParametros(const TCasoSelecao& C) {
    // The area's key is 900000 plus the layout, 901201 for layout 1201, and its two fields get
    // that text followed by 1 and 2: 9012011 and 9012012. Keys made this way do not meet between
    // layouts.
    const std::string T = std::to_string(C.Layout), Area = std::to_string(900000 + C.Layout);
    std::string Sql;
    for (const std::string& Linha : C.Parametros) {
      // Split at the first equals sign: what comes before is the parameter's name, the rest is its
      // value, quotes included.
      const std::string Nome = Linha.substr(0, Linha.find('=')), Valor = Linha.substr(Linha.find('=') + 1);
      // The type is read off the line itself. A quoted value is a date when the name begins with
      // d, as in dInicial, and text otherwise; an unquoted one with a point, such as 1234.5, is
      // numeric, and the rest, such as 905, are integers.
      const std::string Tipo = Valor.front() == '\'' ? (Nome[0] == 'd' ? "date" : "varchar(60)")
                               : Valor.find('.') != std::string::npos ? "numeric(18,4)"
                                                                      : "bigint";
      // Each line becomes one select, joined to the others by union all. The inner cast gives the
      // parameter its type and the outer one brings the values to one column type, as the union
      // needs. The quotes are doubled because the whole select is stored below as a text literal.
      Sql += std::string(Sql.empty() ? "" : " union all ") + "select cast(''" + Nome +
             "'' as varchar(30)) as NOME, cast(cast(:" + Nome + " as " + Tipo +
             ") as varchar(60)) as VALOR from RDB$DATABASE";
    }
    // Fields are deleted before the areas they are found through, and the old areas before the new
    // one is inserted. That lets cases with the same layout, such as the two of 1201, rewrite it
    // in turn with the same keys. The order rows go too, as their columns are not in the new
    // select.
    Sessao.Executa({"update SELECTSRELATORIOS set TEXTOSQL = '" + Sql + "' where PK = " + T,
                    "delete from CAMPOSRELATORIO where FK_AREASRELATORIO in (select PK from AREASRELATORIO"
                    " where FK_LAYOUTSCUSTOMIZADOS = " + T + ")",
                    "delete from AREASRELATORIO where FK_LAYOUTSCUSTOMIZADOS = " + T,
                    "delete from ORDEMRELATORIO where FK_LAYOUTSCUSTOMIZADOS = " + T,
                    "insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA,"
                    " INIBESECAMPOSVAZIOS, INICIAAREAEMNOVALINHA) values (" + Area + ", " + T + ", 1, 4, 1, 'N', 'S')",
                    "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS,"
                    " DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS) values (" +
                        Area + "1, " + Area + ", 2, 1, 1, 'NOME', 0, 0, 0, 0, 'N', 'N', 'N')",
                    "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS,"
                    " DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS) values (" +
                        Area + "2, " + Area + ", 2, 1, 25, 'VALOR', 0, 0, 0, 0, 'N', 'N', 'N')"});
  }

  // A parameter line as the layout above prints it: the name, then the date
  // as Firebird writes it (yyyy-mm-dd), the text without its quotes, the
  // decimal with its four places, the integer as it stands.
  static std::string Impressa(const std::string& Linha) {
    // Split the same way as in LayoutDosParametros, so that name and value match what that select
    // prints.
    const std::string Nome = Linha.substr(0, Linha.find('=')), Valor = Linha.substr(Linha.find('=') + 1);
    std::string V = Valor;
    static const std::regex Data(R"('(\d{2})\.(\d{2})\.(\d{4})')");
    std::smatch M;
    // Each kind of value is turned into its printed form: '28.02.2026' becomes 2026-02-28 and
    // 'SN''7' becomes SN'7. For 1234.5 there is 6 - 4 - 1 = 1 decimal, so 4 - 1 = 3 zeros are
    // added, giving 1234.5000; a value may therefore have at most four decimals. Integers pass as
    // they are.
    if (Nome[0] == 'd' && std::regex_match(Valor, M, Data))
      V = M[3].str() + "-" + M[2].str() + "-" + M[1].str();
    else if (Valor.front() == '\'')
      V = std::regex_replace(Valor.substr(1, Valor.size() - 2), std::regex("''"), "'");
    else if (Valor.find('.') != std::string::npos)
      V = Valor + std::string(4 - (Valor.size() - Valor.find('.') - 1), '0');
    // An empty text prints nothing after the name, so sCodigoFamilia='' is expected as the name
    // alone, without a blank at the end.
    return V.empty() ? Nome : Nome + " " + V;
  }

  // The text with its runs of blanks as one, none at the ends.
  static std::string SemBrancosRepetidos(const std::string& Texto) {
    std::istringstream Partes(Texto);
    std::string Junta;
    // Reading word by word skips blanks, tabs and form feeds alike, so a text holding nothing else
    // gives an empty string.
    for (std::string P; Partes >> P;) Junta += (Junta.empty() ? "" : " ") + P;
    return Junta;
  }

  // The lines of the PDF's text so, the empty ones left out.
  static Linhas LinhasDoPdf(const std::string& Pdf) {
    std::string Texto;
    // The -layout option keeps the name and its value, printed at columns 1 and 25, on the same
    // line of text; the final "-" sends the text to the standard output, where it is captured.
    EXPECT_EQ(Executa({"pdftotext", "-layout", Pdf, "-"}, &Texto), 0);
    Linhas R;
    std::istringstream Entrada(Texto);
    for (std::string Linha; std::getline(Entrada, Linha);)
      if (const std::string L = SemBrancosRepetidos(Linha); !L.empty()) R.push_back(L);
    return R;
  }

  // Every case typed and clicked on its screen, printed to a PDF of one page
  // whose header holds the title and whose lines the values bound.
  void ImprimeEmPdf(const std::vector<TCasoSelecao>& Casos) {
    for (const auto& C : Casos) {
      SCOPED_TRACE(C.Nome);
      // The layout is rewritten before the screen is built, so the print finds the select that
      // belongs to this case's parameters.
      LayoutDosParametros(C);
      std::unique_ptr<TSelecaoRelatorioTela> F = C.Cria();
      ASSERT_TRUE(F->Abre(0));
      F->Show();
      C.Preenche(*F);
      const std::string Pdf = Amb.Filas / (std::to_string(C.Layout) + ".pdf");
      // The file is named after the layout, and several cases share one, so the PDF of an earlier
      // case must go before its existence can prove anything.
      std::filesystem::remove(Pdf);
      Amb.Configura([](TLibConfigImpressao& Config) {
        // A click toggles the box, so it is clicked only when it is not yet as needed: to file
        // checked, preview unchecked. This holds whatever state the box opens with, the one left
        // by an earlier case included.
        if (!Config.CKArquivo->Checked()) TDriverSemJanela::Clica(*Config.CKArquivo);
        if (Config.CKVisualizar->Checked()) TDriverSemJanela::Clica(*Config.CKVisualizar);
      });
      Amb.SalvaComo(Pdf);
      Amb.Driver.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
      TDriverSemJanela::Clica(*F->BtnImprime);
      // These stop the whole run at the first case that shows a message or writes no file, as
      // there would be no PDF to read.
      ASSERT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
      ASSERT_TRUE(std::filesystem::exists(Pdf));
      EXPECT_EQ(InfoPdf(Pdf)["Pages"], "1");
      const Linhas Texto = LinhasDoPdf(Pdf);
      // The title goes through the same reduction of blanks as the PDF's lines; without it the
      // blank date masks, with their runs of spaces, would not match.
      const std::string Titulo = SemBrancosRepetidos(C.Titulo);
      EXPECT_NE(std::find(Texto.begin(), Texto.end(), Titulo), Texto.end()) << Titulo;
      Linhas Esperadas;
      for (const std::string& L : C.Parametros) Esperadas.push_back(Impressa(L));
      // The header comes before the rows, so the comparison starts at the first expected line,
      // wherever the page puts it.
      auto Primeira = std::find(Texto.begin(), Texto.end(), Esperadas.front());
      ASSERT_NE(Primeira, Texto.end()) << Esperadas.front();
      // The range compared below is as long as the expected list, so there must be that many lines
      // left or it would run past the end.
      ASSERT_GE(static_cast<size_t>(Texto.end() - Primeira), Esperadas.size());
      // The lines must follow one another in the order of the parameters, with nothing in between.
      EXPECT_EQ(Linhas(Primeira, Primeira + static_cast<long>(Esperadas.size())), Esperadas);
    }
  }

  // Built after the base fixture's members and destroyed before them, so the session is there for
  // as long as the report environment is.
  TAmbienteRelatorio Amb;
};

TEST_F(SelRelatoriosEstoquePdf, CadaSelecaoDoEstoqueImpressaPeloServidor) {
  // Makes sure that the session really runs over TCP; otherwise the cases could pass without
  // showing anything about that path.
  ASSERT_TRUE(Sessao.PorTcp());
  ImprimeEmPdf(CasosDoEstoque());
}

TEST_F(SelRelatoriosEstoquePdf, CadaSelecaoDaProducaoImpressaPeloServidor) {
  ASSERT_TRUE(Sessao.PorTcp());
  // The cases are built anew here, and the lambda that inserts the composition works on this
  // test's own session.
  ImprimeEmPdf(CasosDaProducao());
}

}  // namespace
