// A maintenance quotation through a real server on 127.0.0.1, on its forms:
// typed with a service and a part and saved open; printed from the register
// on a graphic print form into a PDF whose page is compared with the
// expected one; diagnosed (its status
// rows written as the technical analysis writes them); left waiting, then
// approved into a maintenance order of its items; the order moved to
// maintenance by hand; the panel and the queries showing it at each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbRadioGroup.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "forms/servicos/AprovacaoOrcManutencao.h"
#include "forms/servicos/CadOrcamentoManutencao.h"
#include "forms/servicos/ConServicoManutencao.h"
#include "forms/servicos/MudaStatusPedidoManutencao.h"
#include "forms/servicos/OperacoesOrcManutencao.h"
#include "forms/servicos/SelEmissaoOrcamentoManutencao.h"
#include "forms/vendas/SelEmissaoDocumentoVenda.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/LayoutGraficoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverOrcTcp = TDriverSemJanela;

// Customer 8 paying by condition 7; the labour "MO" (a service), the part
// "L01" and the drill "FUR" under repair; every item value typed.
const std::vector<std::string> CadastroOrcTcp{
    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA, CASASDECIMAISQTDESAIDA,"
    " CASASDECIMAISVALORES, LANCARPRODUTOREPETIDONOTAPEDIDO, EDITAQUANTIDADEITEM, EDITAUNIDADEITEM,"
    " EDITAVALORUNITARIOITEM) values (1, 1, 3, 3, 2, 'N', 'S', 'S', 'S') matching (FK_EMPRESAS)",
    "insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, UTILIZATITULOSRECEBER, NUMEROPARCELAS)"
    " values (7, 1, 7, 'MENSAL', 'S', 1)",
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE, FK_SITUACAO, FK_TIPOBLOQUEIO,"
    " FK_CONDICAOPAGAMENTO) values (8, 1, 8, 'OFICINA CLIENTE', 'S', 1, 1, 7)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADESAIDA) values (21, 1, 'MO', 'MAO DE OBRA', 'S', 'N', 10, 5, 5)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (31, 21, 'MO', 'MAO DE OBRA', 'MAO DE OBRA', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADESAIDA) values (22, 1, 'L01', 'ESCOVA', 'S', 'S', 1, 5, 5)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (34, 22, 'L01', 'ESCOVA', 'ESCOVA', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADESAIDA) values (24, 1, 'FUR', 'FURADEIRA', 'S', 'S', 1, 5, 5)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (36, 24, 'FUR', 'FURADEIRA 650W', 'FURADEIRA 650W', 'S')"};

// Holds the session and the steps the test repeats: typing an item, reading the panel or a query,
// approving, printing. The reading helpers open a new form on each call, so they show what the
// server holds at that moment and not what an earlier form had loaded.
class OrcamentoManutencaoTcp : public ::testing::Test {
protected:
  void SetUp() override {
    // A session that fell back to another transport would still let the forms work and prove
    // nothing about the server. A fatal failure in SetUp keeps the test body from running.
    ASSERT_TRUE(Sessao.PorTcp());
    Sessao.Executa(CadastroOrcTcp);
    // Comes after the inserts because they change CONFIGURACAOLOJA: three decimals for quantities,
    // two for values, and item fields open to editing.
    RecarregaConfiguracaoLoja();
  }
  static void Clica(TCustomForm& F, const std::string& Nome) { DriverOrcTcp::Clica(ControleDoForm(F, Nome)); }
  // Types one item on the items page and saves it. The last argument of each DigitaNoForm names
  // the control that follows on the form, so the calls run in the form's order: product, quantity,
  // unit value, unit.
  static void Item(TCadOrcamentoManutencao& T, const char* Produto, const char* Quantidade, const char* Valor) {
    auto* Pagina = dynamic_cast<TTabSheet*>(T.FindComponent("TabItensEmpregados"));
    // The items page must be the active one before its buttons and fields are used; the form may
    // be showing another.
    Pagina->PageControl()->SetActivePage(Pagina);
    Clica(T, "BtnInclueItens");
    DigitaNoForm(T, "DBLCBProduto", Produto, "DbENQuantidade");
    DigitaNoForm(T, "DbENQuantidade", Quantidade, "DbENValorUnitario");
    DigitaNoForm(T, "DbENValorUnitario", Valor, "DbLCBUnidadeMedida");
    Clica(T, "BtnGravaItens");
    // If saving has left the dataset inserting a further item, that empty item is cancelled, so
    // the next call, or the saving of the quotation, doesn't start with it pending.
    if (T.Itens().State() == TDataSetState::dsInsert) Clica(T, "BtnCancelaItens");
  }
  // The panel's rows' situation texts.
  std::string NoPainel() {
    auto Painel = std::make_unique<TOperacoesOrcManutencao>(nullptr);
    // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that returns a
    // value.
    EXPECT_TRUE(Painel->Abre(0));
    Painel->Atualiza();
    TKvClientDataSet& L = Painel->cdsListaOrcamentos;
    std::string R;
    // Each row ends in a semicolon, so the text also tells the number of rows: one open quotation
    // gives "Orç.Em Aberto;", an empty panel gives "", and a stray second row would break the
    // comparison.
    for (L.First(); !L.Eof(); L.Next()) R += L.FieldByName("CalcSituacao").AsString() + ";";
    return R;
  }
  // The query of the kind: its rows' situation texts.
  std::vector<std::string> NaConsulta(int Tipo) {
    std::vector<std::string> R;
    // Two forms come up in turn, and the handlers are registered in that order: first the waiting
    // form, whose timer is fired by hand, then the query itself.
    Amb.Driver.QuandoAbrir([](TCustomForm& Espera) { DriverOrcTcp::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Amb.Driver.QuandoAbrir([&R](TCustomForm& Con) {
      // The rows are copied into R before the form is closed, since the dataset belongs to it.
      // Kind 0 lists quotations and kind 1 maintenance orders.
      TKvClientDataSet& D = dynamic_cast<TTelaGenerica&>(Con).DataSet();
      for (D.First(); !D.Eof(); D.Next()) R.push_back(D.FieldByName("DESCRICAOSITUACAO").AsString());
      Con.Close();
    });
    AbreConServicoManutencao(nullptr, Tipo, {});
    return R;
  }
  // The approval opened on the quotation, the choice made and confirmed.
  void Aprova(int Orcamento, const std::string& Escolha) {
    auto A = std::make_unique<TAprovacaoOrcManutencao>(nullptr);
    // A failed ASSERT here leaves only this helper; the test goes on to its own checks.
    ASSERT_TRUE(A->Abre(0));
    ASSERT_TRUE(A->Prepara(Orcamento));
    A->Show();
    auto& G = dynamic_cast<TKvDbRadioGroup&>(*A->FindComponent("RGSituacao"));
    const auto& Valores = G.Values();
    // Escolha is matched with the group's stored values, not with its captions, and the position
    // found picks the button. "5" thus clicks the button of situation 5 wherever it stands in the
    // group.
    DriverOrcTcp::Clica(
        *G.Botao(static_cast<int>(std::find(Valores.begin(), Valores.end(), Escolha) - Valores.begin())));
    DriverOrcTcp::Pressiona(Teclas::VK_RETURN);
    Clica(*A, "BtnConfirma");
    // The form was opened with Show and is owned by A, so it still exists after the confirmation
    // and its result can be read.
    EXPECT_EQ(A->ModalResult(), mrOk);
  }

  // The next quotation the save began cancelled, the register's "Imprime" on
  // the saved one with graphic form 81: the dialog's title and the PDF's
  // first page.
  std::pair<std::string, std::string> ImprimeEmPdf(TCadOrcamentoManutencao& Tela) {
    const std::string Valor = "INTEIROS = 6, DECIMAIS = 2";
    Sessao.Executa(LayoutGraficoTeste(81, 1, EmissaoOrcamentoManutencao.Finalidade, "ORCAMENTO GRAFICO",
                                      {{1, "", "ORCAMENTO DE MANUTENCAO", 20, 20, "INTEIROS = 6, DECIMAIS = 0", 60},
                                       {1, "O.CODIGO", "", 20, 100},
                                       {1, "", "TOTAL", 30, 20},
                                       {1, "O.VALORTOTAL", "", 30, 100, Valor},
                                       {1, "", "A PAGAR", 40, 20},
                                       {1, "O.VALORLIQUIDO", "", 40, 100, Valor},
                                       {2, "I.CODIGOITEM", "", 0, 20},
                                       {2, "I.QUANTIDADE", "", 0, 45, "INTEIROS = 4, DECIMAIS = 3"},
                                       {2, "I.VALORUNITARIO", "", 0, 80, Valor},
                                       {2, "I.VALORTOTAL", "", 0, 120, Valor}}));
    TPastaTemporaria Pasta;
    const std::string Pdf = Pasta / "Orcamento.pdf";
    // Saved because the extension is shared by the whole process; it is put back before either
    // return below.
    const std::string Extensao = KvAmbiente().ExtensaoRelatorio();
    KvAmbiente().AtribuiExtensaoRelatorio("PDF");
    std::string Titulo;
    // Only the layout is typed here, not a range: the register opens the dialog on its current
    // quotation, and the title read after printing shows which one that was.
    Amb.Driver.QuandoAbrir([&](TCustomForm& Form) {
      auto& D = dynamic_cast<TSelEmissaoDocumentoVenda&>(Form);
      DriverOrcTcp::Clica(*D.DbLCBConfiguracao->Edit());
      DriverOrcTcp::Digita("81");
      DriverOrcTcp::Pressiona(Teclas::VK_TAB);
      Amb.Configura([](TLibConfigImpressao& Config) {
        if (!Config.CKArquivo->Checked()) DriverOrcTcp::Clica(*Config.CKArquivo);
        if (Config.CKVisualizar->Checked()) DriverOrcTcp::Clica(*Config.CKVisualizar);
      });
      Amb.SalvaComo(Pdf);
      DriverOrcTcp::Clica(*D.BtnImprime);
      Titulo = D.Titulo();
      DriverOrcTcp::Clica(*D.BtnSair);
    });
    // The answer is queued before the click, because BtnCancela asks its question while the click
    // is being handled.
    Roteiro.Responde("Sim");
    // Must come before BtnImprime: the pending new quotation is dropped, and the register is back
    // on the saved one, which is the one to print.
    Clica(Tela, "BtnCancela");
    Clica(Tela, "BtnImprime");
    KvAmbiente().AtribuiExtensaoRelatorio(Extensao);
    // The marker takes the place of the page text, so a print that produced no file shows up as a
    // plain difference in the caller's comparison.
    if (!std::filesystem::exists(Pdf)) return {Titulo, "sem PDF"};
    // The page is read before the temporary folder, a local, is destroyed on return.
    return {Titulo, TextoPaginaPdf(Pdf, 1)};
  }

  // Declared first and so destroyed last, after the report environment and the scripted answers.
  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TAmbienteRelatorio Amb;
  TRoteiroInteracao Roteiro;
};

// Quotation 31: 1 h of labour at 80.00 and 2 brushes at 5.00 make 90.00,
// printed under "Orcamento 31" with both items.
TEST_F(OrcamentoManutencaoTcp, DoOrcamentoAoPedidoEmManutencao) {
  auto Tela = std::make_unique<TCadOrcamentoManutencao>(nullptr);
  ASSERT_TRUE(Tela->Abre(0));
  Tela->Show();
  Clica(*Tela, "BtnInclue");
  DigitaNoForm(*Tela, "DbENCodigoOrcamento", "31", "DbLCBCliente");
  DigitaNoForm(*Tela, "DbLCBCliente", "8", "DbLCBVendedor");
  DigitaNoForm(*Tela, "DBLCBProdutoManutencao", "FUR", "DbEDDescricaoProduto");
  Item(*Tela, "MO", "1", "80");
  Item(*Tela, "L01", "2", "5");
  Clica(*Tela, "BtnGrava");
  // No filter is needed, as the table holds only the quotation just saved. This is its key, not
  // the typed number 31; the history rows and the approval below use the key. "nenhuma" is what
  // comes back when there is no row.
  const std::string Orcamento = Sessao.Valor("select PK from ORCAMENTOMANUTENCAO");
  ASSERT_NE(Orcamento, "nenhuma");
  EXPECT_EQ(ImprimeEmPdf(*Tela), std::pair(std::string("Orcamento 31"),
                                           LeArquivo(std::string(PASTA_ESPERADOS) + "/OrcamentoManutencaoTcp.txt")));
  // The full list is compared, so it also proves that neither saving nor printing asked anything.
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Deseja Cancelar a Operação ?"});
  Tela.reset();
  // Labour 1 x 80.00 plus brushes 2 x 5.00; the net value equals the total.
  EXPECT_EQ(Sessao.Linhas("select VALORTOTAL, VALORLIQUIDO from ORCAMENTOMANUTENCAO"), (TLinhas{{"90.00", "90.00"}}));
  EXPECT_EQ(NoPainel(), "Orç.Em Aberto;");
  EXPECT_EQ(NaConsulta(0), (std::vector<std::string>{"Em Aberto"}));

  // Saving the quotation wrote situation 1. These two rows are added in order, so 3 is the latest
  // and the panel reports the diagnosis as concluded.
  for (const char* Status : {"2", "3"})
    Sessao.Executa(
        {"insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO,"
         " DATA) values (" +
         Orcamento + ", " + Status + ", current_date)"});
  EXPECT_EQ(NoPainel(), "Orç.Diagnostico Concluido;");
  // The same form makes both moves: choice 4 leaves the quotation waiting, and choice 5 approves
  // it, which also creates the maintenance order.
  Aprova(std::stoi(Orcamento), "4");
  EXPECT_EQ(NoPainel(), "Orç.Aguardando Aprovação;");
  Aprova(std::stoi(Orcamento), "5");
  // The inner select sorts by situation, so this checks that each of the five was written exactly
  // once, not the sequence in which they were written.
  EXPECT_EQ(Sessao.Valor("select list(FK_SITUACAOORCAMENTOMANUTENCAO, ' ') from (select * from"
                         " HISTORICOORCAMENTOMANUTENCAO order by FK_SITUACAOORCAMENTOMANUTENCAO)"),
            "1 2 3 4 5");
  const std::string Pedido = Sessao.Valor("select PK from PEDIDOMANUTENCAO");
  ASSERT_NE(Pedido, "nenhuma");
  EXPECT_EQ(Sessao.Linhas("select VALORTOTAL from PEDIDOMANUTENCAO"), (TLinhas{{"90.00"}}));
  EXPECT_EQ(Sessao.Valor("select count(*) from ITENSPEDIDOMANUTENCAO"), "2");
  // A single row with the "Ped." prefix: once approved, the quotation leaves the panel and its
  // order takes its place.
  EXPECT_EQ(NoPainel(), "Ped.Em Aberto;");

  auto Muda = std::make_unique<TMudaStatusPedidoManutencao>(nullptr);
  ASSERT_TRUE(Muda->Abre(0));
  Muda->Prepara(std::stoi(Pedido));
  Muda->Show();
  Clica(*Muda, "BtnPesquisa");
  // The search must have opened the history before a new situation is chosen; going on without it
  // would only fail further down with a less clear message.
  ASSERT_TRUE(Muda->cdsHistorico.Active());
  auto& Nova = dynamic_cast<TKvDbLookupComboBox&>(ControleDoForm(*Muda, "DbLCBNovaSituacao"));
  Muda->FocusControl(&Nova);
  // Selected so that the typed code replaces the current text of the box.
  Nova.SelecionaTexto();
  DriverOrcTcp::Digita("2");
  DriverOrcTcp::Pressiona(Teclas::VK_TAB);
  Clica(*Muda, "BtnConfirma");
  Muda.reset();
  // The row added is timed, after the order's first row the approval timed.
  EXPECT_EQ(Sessao.Valor("select FK_STATUS from P_STATUSATUALPEDIDOMANUT(" + Pedido + ")"), "2");
  // Covers both rows of the order's history, the one written by the approval and the one added by
  // hand.
  EXPECT_EQ(Sessao.Valor("select count(*) from HISTORICOPEDIDOMANUTENCAO where HORA is null"), "0");
  EXPECT_EQ(NoPainel(), "Ped.Em Manutenção;");
  // Moving the order doesn't touch the quotation: kind 0 still shows it as approved, while kind 1
  // shows the order's new situation.
  EXPECT_EQ(NaConsulta(0), (std::vector<std::string>{"Orçamento Aprovado"}));
  EXPECT_EQ(NaConsulta(1), (std::vector<std::string>{"Em Manutenção"}));
}

}  // namespace
