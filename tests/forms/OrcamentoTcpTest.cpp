// A quotation's way through its screens over a real server on 127.0.0.1:
// made on the reduced form (customer, an item, the payment condition), its
// item priced on the price formation form, duplicated by its dialog, and the
// copy cancelled with a reason typed on the reasons' registration; the
// database read back after each step.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/vendas/CadOrcamentoReduzido.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "regras/produtos/FormacaoPreco.h"
#include "tests/forms/CadastrosPeloProvedor.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverOrcamentoTcp = TDriverSemJanela;

// The formation's inputs the form was given and the values the calculation
// gives from them.
const std::vector<std::string> EntradasFormacao = {
    "DEDUCAOMATERIAPRIMA", "DEDUCAOMAOOBRA",   "VALORGGF",          "DEDUCAOGGF",         "OUTRASDESPESAS",
    "PERCMARGEMLUCRO",     "PERCIMPSOBRELUCRO", "PERCMARGEMNEGOCIACAO", "PERCCOMISSAO",    "PERCBONIFICACAOVENDA",
    "REDUCAOICMS",         "ALIQUOTAICMS",     "ALIQUOTAIPI",       "ALIQUOTAPIS",        "ALIQUOTACOFINS",
    "ALIQUOTAISS",         "ALIQUOTASIMPLESNACIONAL", "ALIQUOTADIFAL", "ALIQUOTAFCP",      "IVAICMSSUBSTTRIB",
    "REDUCAOICMSSUBSTTRIB", "ALIQUOTAICMSSUBSTTRIB"};
// PrecoCalculado creates a field for each of these names and starts it at 0. None is read from the
// stored formation, so a stored result cannot find its way into the expected price.
const std::vector<std::string> CalculadosFormacao = {
    "MATERIAPRIMA",      "VALORMAOOBRA",      "VALORCUSTODIRETO",   "VALORMARGEMLUCRO",   "VALORIMPSOBRELUCRO",
    "VALORMARGEMNEGOCIACAO", "VALORCUSTOCOMMARGEM", "VALORCUSTOBASE", "VALORCOMISSAO",   "VALORBONIFICACAOVENDA",
    "BASEICMS",          "VALORICMS",         "VALORPIS",           "VALORCOFINS",        "VALORDIFAL",
    "VALORFCP",          "VALORISS",          "VALORSIMPLESNACIONAL", "PRECOVENDA",       "BASEICMSSUBSTTRIB",
    "VALORICMSSUBSTTRIB", "VALORIPI",         "CUSTOTOTALCLIENTE"};

// Operation 20 (receivables with the plan) is the store's quotation
// operation; price table 30; payment condition 60 in two installments;
// quotations numbered from 40.
class OrcamentoPeloServidor : public ::testing::Test {
protected:
  void SetUp() override {
    // The configuration rows are matched by company, so one already there is updated instead of
    // duplicated. The last update needs both that row and operation 20, hence its place at the
    // end. With ULTIMONUMERO at 40 the first quotation gets number 40 and its copy 41.
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, CALCULAICMS, GERAFINANCEIRO,"
        " DEFINEPARCELAMENTOPEDIDO) values (20, 20, 'VENDA', 'S', 1, 'S', 'S', 'S')",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
        "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, NUMEROPARCELAS, UTILIZATITULOSRECEBER,"
        " FK_TIPOPAGAMENTORECEBIMENTO, FK_GRUPOEMPRESAS) values (60, 60, 'DUAS VEZES', 2, 'S', 6, 1)",
        // Quotations numbered within the company.
        "insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)"
        " values (135, 1, 135, 'S', 40)",
        "update CONFIGURACAOLOJA set FK_OPNOTAFISCALORCAMENTO = 20, EDITAQUANTIDADEITEM = 'S' where FK_EMPRESAS = 1",
    });
    // Reads the store's settings again after the SQL changed them behind the loaded configuration.
    RecarregaConfiguracaoLoja();
    GravaIniCliente("Client", "TabelaPreco", "30");
  }

  static void Clica(const TComponent& Form, const std::string& Nome) {
    auto* C = DriverOrcamentoTcp::Procura<TControl>(Form, Nome);
    // The assertion leaves this helper alone; the calling step continues, with the missing
    // control's name in the report.
    ASSERT_NE(C, nullptr) << Nome;
    DriverOrcamentoTcp::Clica(*C);
  }
  // A click on the control (a lookup's edit), its text replaced by the one typed, and Tab.
  static void Digita(const TComponent& Form, const std::string& Nome, const std::string& Texto) {
    auto* C = DriverOrcamentoTcp::Procura<TWinControl>(Form, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    DigitaEm(*C, Texto);
  }
  static void DigitaEm(TWinControl& C, const std::string& Texto) {
    TWinControl* Alvo = &C;
    // A lookup is exchanged for its inner edit, so callers can hand over a lookup or a plain edit
    // alike.
    if (auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(Alvo)) Alvo = Lookup->Edit();
    DriverOrcamentoTcp::Clica(*Alvo);
    DriverOrcamentoTcp::Pressiona(Teclas::VK_END);
    // Removes up to 20 characters before the caret; anything longer would leave a remainder before
    // the new text.
    for (int I = 0; I < 20; ++I) DriverOrcamentoTcp::Pressiona(Teclas::VK_BACK);
    DriverOrcamentoTcp::Digita(Texto);
    // Leaving the control completes the entry: the codes typed into lookups are checked as keys in
    // the database afterwards.
    DriverOrcamentoTcp::Pressiona(Teclas::VK_TAB);
  }
  static void Mostra(const TComponent& Form, const char* Pagina) {
    auto* Folha = DriverOrcamentoTcp::Procura<TTabSheet>(Form, Pagina);
    ASSERT_NE(Folha, nullptr) << Pagina;
    Folha->PageControl()->SetActivePage(Folha);
  }
  // The routine opened with the values; Acao on its window, which it closes.
  void NaRotina(const char* Rotina, const std::vector<TValorRotina>& Valores, const std::function<void(TCustomForm&)>& Acao) {
    bool Abriu = false;
    // Set before the routine is called, because the window opens and is worked on inside that
    // call. The handler holds references to this function's locals and arguments.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(F);
      // An action that confirmed the form has already set a result, such as mrOk in the status
      // change, and the window is then left alone. Closing is for forms that still have none.
      if (F.ModalResult() == mrNone) F.Close();
    });
    AbreRotinaNomeada(Rotina, nullptr, Valores);
    // The checks of a step live inside Acao, so a window that did not open would otherwise let the
    // step pass without having tested anything.
    EXPECT_TRUE(Abriu) << Rotina;
  }
  // What the price formation chain gives from the stored formation's inputs.
  std::string PrecoCalculado(const std::string& Formacao) {
    // The expected price comes from running TCalculoFormacaoPreco on the inputs as they were
    // saved. This proves that the form stored what the rule gives, not that the rule's arithmetic
    // is right. The columns follow the order of EntradasFormacao, with VENDAPARACONSUMO last,
    // which is why the values are read by index and by back().
    const TLinhas Lidas = Sessao.Linhas("select " + Junta(EntradasFormacao) + ", VENDAPARACONSUMO from FORMACAOPRECO"
                                        " where PK = " + Formacao);
    TClientDataSet Dados, Composicao, Fases;
    for (const auto& Lista : {EntradasFormacao, CalculadosFormacao})
      for (const std::string& C : Lista)
        Dados.FieldDefs.push_back({.Name = C, .DataType = TFieldType::ftBCD, .Size = 2, .Precision = 18});
    Dados.FieldDefs.push_back({.Name = "VENDAPARACONSUMO", .DataType = TFieldType::ftString, .Size = 1});
    // The fields have to be defined before the dataset is created, so the lists and the extra text
    // field are added first.
    Dados.CreateDataSet();
    // Both datasets get the columns for quantity and values but no rows, so the calculation
    // receives no composition and no phases, and the price rests on the header's inputs.
    for (TClientDataSet* Linhas : {&Composicao, &Fases}) {
      Linhas->FieldDefs = {{.Name = "QUANTIDADE", .DataType = TFieldType::ftBCD, .Size = 6, .Precision = 18},
                           {.Name = "VALORUNITARIO", .DataType = TFieldType::ftBCD, .Size = 6, .Precision = 18},
                           {.Name = "VALORTOTAL", .DataType = TFieldType::ftBCD, .Size = 2, .Precision = 18}};
      Linhas->CreateDataSet();
    }
    Dados.Append();
    // The results start at 0 rather than null, before the calculation reads or fills them.
    for (const std::string& C : CalculadosFormacao) Dados.FieldByName(C).SetAsFloat(0);
    // A database null arrives as the text "null". Such an input is skipped and its field stays
    // null; std::stod would throw on that text.
    for (size_t I = 0; I < EntradasFormacao.size(); ++I)
      if (const std::string& Lido = Lidas.at(0).at(I); Lido != "null")
        Dados.FieldByName(EntradasFormacao[I]).SetAsFloat(std::stod(Lido));
    Dados.FieldByName("VENDAPARACONSUMO").SetAsString(Lidas.at(0).back());
    TCalculoFormacaoPreco Calculo(Dados, &Composicao, &Fases);
    // Works on the row just appended, which has not been posted; PRECOVENDA is read from the same
    // row below.
    Calculo.TotalizaCustos();
    char Texto[32];
    // Two decimals with a point, the form in which Sessao gives the stored price, because the two
    // are compared as text.
    std::snprintf(Texto, sizeof Texto, "%.2f", Dados.FieldByName("PRECOVENDA").AsFloat());
    return Texto;
  }
  static std::string Junta(const std::vector<std::string>& Nomes) {
    std::string R;
    for (const std::string& N : Nomes) R += (R.empty() ? "" : ", ") + N;
    return R;
  }
  // Gives the messages shown since the previous call and moves the mark past them. With Vistas at
  // 2 and three messages so far, it returns the third and sets Vistas to 3. Calling it therefore
  // uses the messages up: a second call right after gives an empty list.
  std::vector<std::string> Novas() {
    const std::vector<std::string> T = Roteiro.Textos();
    std::vector<std::string> R(T.begin() + static_cast<long>(Vistas), T.end());
    Vistas = T.size();
    return R;
  }

  // Declared first, so it is built before the window driver and the message script and destroyed
  // after them.
  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  size_t Vistas = 0;
};

}  // namespace

// Four cabinets at 50,00 in two installments of 100,00; the cabinet's
// formation on GGF 60 with 25 % margin and ICMS 12; the copy open (2) with
// the next number, its item, formation and plan, then cancelled (3) with
// the reason typed as "DESISTIU" while the source stays open.
TEST_F(OrcamentoPeloServidor, ReduzidoFormadoDuplicadoECanceladoComMotivo) {
  // Stops the test if the session is not using TCP, since the steps could then pass without having
  // crossed the connection.
  ASSERT_TRUE(Sessao.PorTcp());
  const int Cliente = NovoCliente("700", "CONSTRUTORA");
  const int Armario = NovoProduto("501", "ARMARIO");
  // Armario is a GRADEPRODUTO key, while the price table refers to the product, so the product's
  // key is looked up. It also serves as the key of the new price row.
  const std::string Produto = Sessao.Valor("select FK_PRODUTOS from GRADEPRODUTO where PK = " + std::to_string(Armario));
  Sessao.Executa({"insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (" + Produto + ", " +
                  Produto + ", 30, 50)"});

  // Filled inside the handler and used by all the later steps. If the form fails before that, it
  // stays 0, and the first query on the quotation finds no row and ends the test.
  int Orcamento = 0;
  NaRotina("AbreCadOrcamentoReduzido", {0, 0}, [&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TCadOrcamentoReduzido&>(F);
    Clica(Tela, "BtnInclue");
    ASSERT_EQ(Tela.Barra().Modo(), 1);
    // The new quotation has its key as soon as it is started, before anything is saved.
    Orcamento = Tela.DataSet().FieldByName("PK").AsInteger();
    DigitaEm(*Tela.ControleDoCampo("FK_Entidades"), "700");
    Mostra(Tela, "TabProdutos");
    Clica(Tela, "BtnInclueItensOrcamento");
    DigitaEm(*Tela.DBLCFK_GradeProduto, "501");
    Digita(Tela, "DBEDQuantidade", "4");
    Clica(Tela, "BtnGravaItensOrcamento");
    // The item the toolbar starts after a save is left.
    if (Tela.Registro.cdsItensOrcamento.EmEdicao()) Clica(Tela, "BtnCancelaItensOrcamento");
    // The condition's control is on another page, shown before it is typed into. Condition 60 has
    // two installments, so 4 x 50,00 = 200,00 becomes two of 100,00.
    Mostra(Tela, "TabDefinicaoPagamento");
    DigitaEm(*Tela.ControleDoCampo("FK_CondicaoPagamento"), "60");
    Clica(Tela, "BtnGrava");
    // Read before the mode is checked, so that a refused save reports its message as well.
    EXPECT_EQ(Novas(), std::vector<std::string>{});
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  const std::string O = std::to_string(Orcamento);
  // The operation was not typed: 20 comes from the store's settings, and 2 is the situation of an
  // open quotation.
  ASSERT_EQ(Sessao.Linhas("select FK_ENTIDADES, FK_OPNOTAFISCAL, FK_SITUACAOORCAMENTO, VALORBRUTO, TOTALPAGAR"
                          " from ORCAMENTO where PK = " + O),
            (TLinhas{{std::to_string(Cliente), "20", "2", "200.00", "200.00"}}));
  const std::string Item = Sessao.Valor("select PK from ITENSORCAMENTO where FK_ORCAMENTO = " + O);
  EXPECT_EQ(Sessao.Linhas("select CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE, VALORUNITARIO, VALORTOTALITEM"
                          " from ITENSORCAMENTO where FK_ORCAMENTO = " + O),
            (TLinhas{{"1", std::to_string(Armario), "4.000000", "50.000000", "200.00"}}));
  EXPECT_EQ(Sessao.Linhas("select NUMEROPARCELA, VALOR from DEFINICAOPAGTOORCAMENTO where FK_ORCAMENTO = " + O +
                          " order by NUMEROPARCELA"),
            (TLinhas{{"1", "100.00"}, {"2", "100.00"}}));

  NaRotina("AbreCadFormacaoPrecoOrcamento", {Orcamento, std::stoi(Item)}, [&](TCustomForm& F) {
    Mostra(F, "TabFormacao");
    // The control's name is "DBED" followed by the field, so "ValorGGF" is typed into
    // DBEDValorGGF.
    for (const auto& [Campo, Texto] : {std::pair{"ValorGGF", "60"}, {"PercMargemLucro", "25"}, {"AliquotaIcms", "12"}})
      Digita(F, std::string("DBED") + Campo, Texto);
    Clica(F, "BtnConfirma");
    EXPECT_EQ(Novas(), std::vector<std::string>{});
  });
  const TLinhas Formacoes = Sessao.Linhas("select PK from FORMACAOPRECO where FK_ITENSORCAMENTO = " + Item);
  // Exactly one row is required, since the first one is taken below as the item's formation.
  ASSERT_EQ(Formacoes.size(), 1u);
  const std::string Formacao = Formacoes[0][0];
  const std::string Preco = Sessao.Valor("select PRECOVENDA from FORMACAOPRECO where PK = " + Formacao);
  EXPECT_EQ(Preco, PrecoCalculado(Formacao));
  // In SQL a null in a concatenation makes the whole result null, so one input that was not saved
  // is enough to fail this comparison.
  EXPECT_EQ(Sessao.Valor("select VALORGGF || ' ' || PERCMARGEMLUCRO || ' ' || ALIQUOTAICMS from FORMACAOPRECO"
                         " where PK = " + Formacao),
            "60.00 25.00 12.00");

  // NaRotina is not used here because it drops the routine's result, which is the key of the copy.
  Janelas.QuandoAbrir([](TCustomForm& F) { Clica(F, "BtnConfirma"); });
  const int Copia = AbreRotinaNomeada("AbreSelDuplicaOrcamento", nullptr, {Orcamento});
  ASSERT_NE(Copia, 0);
  const std::string C = std::to_string(Copia);
  EXPECT_EQ(Sessao.Linhas("select FK_ENTIDADES, FK_SITUACAOORCAMENTO, TOTALPAGAR from ORCAMENTO where PK = " + C),
            (TLinhas{{std::to_string(Cliente), "2", "200.00"}}));
  // The whole table is read, so this also shows that no third quotation was made.
  EXPECT_EQ(Sessao.Linhas("select CODIGO from ORCAMENTO order by PK"), (TLinhas{{"40"}, {"41"}}));
  const std::string ItemCopiado = Sessao.Valor("select PK from ITENSORCAMENTO where FK_ORCAMENTO = " + C);
  // The copy must have an item row of its own; a shared one would tie the two quotations together.
  EXPECT_NE(ItemCopiado, Item);
  // The inner join gives no row at all if the item was copied without its formation. The price
  // must equal the source's.
  EXPECT_EQ(Sessao.Linhas("select I.FK_GRADEPRODUTO, I.VALORTOTALITEM, F.PRECOVENDA from ITENSORCAMENTO I"
                          " join FORMACAOPRECO F on F.FK_ITENSORCAMENTO = I.PK where I.FK_ORCAMENTO = " + C),
            (TLinhas{{std::to_string(Armario), "200.00", Preco}}));
  EXPECT_EQ(Sessao.Linhas("select NUMEROPARCELA, VALOR from DEFINICAOPAGTOORCAMENTO where FK_ORCAMENTO = " + C +
                          " order by NUMEROPARCELA"),
            (TLinhas{{"1", "100.00"}, {"2", "100.00"}}));

  {
    // The block destroys the registration form before the next routine opens its own window.
    TTelaGenerica Cadastro(nullptr, TelaDaClasse("TCadMotivoCancelamentoVenda"));
    ASSERT_TRUE(Cadastro.Abre(0));
    Cadastro.Show();
    Clica(Cadastro, "BtnInclue");
    Digita(Cadastro, "DBEDCodigo", "7");
    Digita(Cadastro, "DBEDDescricao", "DESISTIU");
    Clica(Cadastro, "BtnGrava");
    EXPECT_EQ(Novas(), std::vector<std::string>{});
  }
  // Found by the typed code, because the quotation will hold the row's key, which is assigned on
  // saving.
  const TLinhas Motivos = Sessao.Linhas("select PK, DESCRICAO from MOTIVOCANCELAMENTOVENDA where CODIGO = 7");
  ASSERT_EQ(Motivos.size(), 1u);
  EXPECT_EQ(Motivos[0][1], "DESISTIU");
  const std::string Motivo = Motivos[0][0];

  NaRotina("AbreMudaStatusOrcamento", {Copia}, [&](TCustomForm& F) {
    Clica(F, "BtnPesquisa");
    // Situation 3 is the cancelled one. The 7 typed next is the reason's code; what the quotation
    // stores is its key, Motivo.
    Digita(F, "DBLCBSituacaoOrcamento", "3");
    Digita(F, "DBLCBLbMotivoCancelamento", "7");
    Clica(F, "BtnConfirma");
    // The dialog must have confirmed itself; NaRotina then sees a result and does not close it.
    EXPECT_EQ(F.ModalResult(), mrOk);
  });
  EXPECT_EQ(Novas(), std::vector<std::string>{});
  // Both quotations are read together, so a change that touched the source would be seen too. A
  // missing reason reads as 0.
  EXPECT_EQ(Sessao.Linhas("select PK, FK_SITUACAOORCAMENTO, coalesce(FK_MOTIVOCANCELAMENTOVENDA, 0) from ORCAMENTO"
                          " order by PK"),
            (TLinhas{{O, "2", "0"}, {C, "3", Motivo}}));
}
