// The invoice from the return information of quotations and sales orders,
// headless over a test server and driven by keys and clicks: the return
// operation required, the search's refusal, the marks and quantities, the
// header and item rows handed to the order work data, and the invoice the
// form builds from them through "Gera Nota", saved.
#include "forms/faturamento/GeraNFSaidaInfNFDevolucao.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibDbRadioGroup.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Lookups.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/ConfirmaDadosNota.h"
#include "forms/faturamento/GeraNotaSaidaPedido.h"
#include "forms/produtos/AlteraValor.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/NotaEnderecoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverInfDev = TDriverSemJanela;

// Customer 10; return operation 40 (nature 60); series 30; product 080 in
// "PC" (grid item 800). Orders 101 (key 41: freight 10, insurance 2, other
// 1, 2 volumes of "CX", weights 5/4, order "OC-1") and 102 (key 42: 5, 3,
// 1, 3 volumes of "fd ", weights 6/5, order "OC-2"), each with one item of
// return information: 2.4 at 5.00 (item 1) and 3.6 at 5.00 (item 2).
// Quotation 57 of customer 10: item 4 with 1 at 7.00.
class GeraNFSaidaInfNFDevolucaoTela : public ::testing::Test {
protected:
  // Rows go in parents first, and the settings rows must exist before Configura runs, because it
  // only updates and an update that matches no row changes nothing. The "update or insert ...
  // matching" form works whether or not the session already has a row for the company.
  void SetUp() override {
    MunicipiosDoCorreio(Sessao);
    // Each INFORMACOESNFDEVOLUCAO row hangs from either an order item or a quotation item and has
    // its own description and quantity. They differ from the product's 'ANDAIME' and from the
    // ordered 10, so a test can tell which source a value was taken from.
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDESAIDA, CASASDECIMAISVALORES,"
        " FK_TIPOCALCULOICMSDEFAULT) values (1, 1, 3, 2, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES)"
        " values (10, 10, 'CLIENTE', 'S', 1, 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, ENDERECO, NUMERO, BAIRRO,"
        " CIDADE, CEP, CODIGOMUNICIPIO) values (10, 10, 2, (select PK from ESTADOS where SIGLAESTADOS = 'PR'),"
        " 'RUA XV', '100', 'CENTRO', 'CURITIBA', '80010-000', 4106902)",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL)"
        " values (60, 1, '5.202', 'S', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB,"
        " FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL,"
        " FK_NATUREZAZFM) values (40, 40, 'DEVOLUCAO', 'S', 1, 1, 1, 'C', 60, 60, 60, 60, 60, 60, 60)",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'NOTA', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, ATIVO, SEQUENCIAL) values (30, 1, 'SERIE 1', 1, 1, 1, 'S', 'S')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (5, 1, 'PC', 'Peça', 'N')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_UNIDADEESTOQUE,"
        " FK_UNIDADESAIDA, FK_TIPOPRODUTO) values (80, '080', 'ANDAIME', 'S', 1, 1, 5, 5, 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
        " (800, 80, '080', 'ANDAIME', 'ANDAIME', 'S')",
        "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO,"
        " NUMEROPEDIDOCLIENTE, VALORFRETE, VALORSEGURO, VALORDESPACESSORIA, VOLUMES, ESPECIE, PESOBRUTO, PESOLIQUIDO,"
        " FK_TIPOFRETE) values (41, 1, 10, 40, 101, 2, 'OC-1', 10, 2, 1, 2, 'CX', 5, 4, 1)",
        "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO,"
        " NUMEROPEDIDOCLIENTE, VALORFRETE, VALORSEGURO, VALORDESPACESSORIA, VOLUMES, ESPECIE, PESOBRUTO, PESOLIQUIDO,"
        " FK_TIPOFRETE) values (42, 1, 10, 40, 102, 2, 'OC-2', 5, 3, 1, 3, 'fd ', 6, 5, 1)",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, QUANTIDADE)"
        " values (411, 41, 1, 800, 5, 10)",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, QUANTIDADE)"
        " values (421, 42, 2, 800, 5, 10)",
        "insert into INFORMACOESNFDEVOLUCAO (PK, FK_ITENSPEDIDOVENDA, FK_GRADEPRODUTO, CODIGOPRODUTO, DESCRICAOPRODUTO,"
        " NCM, QUANTIDADE, VALORUNITARIO, FK_NATUREZAFISCAL) values (9101, 411, 800, 'C-1', 'ANDAIME DEV', '7308', 2.4, 5, 60)",
        "insert into INFORMACOESNFDEVOLUCAO (PK, FK_ITENSPEDIDOVENDA, FK_GRADEPRODUTO, CODIGOPRODUTO, DESCRICAOPRODUTO,"
        " NCM, QUANTIDADE, VALORUNITARIO, FK_NATUREZAFISCAL) values (9102, 421, 800, 'C-2', 'ANDAIME DEV', '7308', 3.6, 5, 60)",
        "insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO) values (57, 1, 10, 57)",
        "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO) values (571, 57, 4, 800)",
        "insert into INFORMACOESNFDEVOLUCAO (PK, FK_ITENSORCAMENTO, FK_GRADEPRODUTO, CODIGOPRODUTO, DESCRICAOPRODUTO,"
        " QUANTIDADE, VALORUNITARIO, FK_NATUREZAFISCAL) values (9103, 571, 800, 'C-3', 'ANDAIME ORC', 1, 7, 60)",
    });
    // Set only now, once operation 40 is in the database. The call also reloads the settings,
    // which covers the configuration rows inserted above.
    Configura("FK_OPNOTAFISCALDEVOLUCAO = 40", "CONFIGURACAOFATURAMENTO");
    GravaIniCliente("Client", "TabelaPreco", "0");
    // The value is the PK of the series row, 30, not its code, which is 1.
    GravaIniCliente("Client", "SerieNota", "30");
  }
  // The object behind RotinasNotaSaida outlives a test, so it is put back to its default value and
  // nothing set in it reaches the next one.
  void TearDown() override { RotinasNotaSaida() = {}; }
  // Ajuste is pasted into the SQL as it stands, so a text value brings its own quotes, as in
  // "TOTALIZAPESONF = 'S'". The table must have the column FK_EMPRESAS; CONFIGURACAOFINANCEIRO,
  // keyed by FK_EMPRESA, would not do.
  void Configura(const std::string& Ajuste, const char* Tabela) {
    Sessao.Executa({std::string("update ") + Tabela + " set " + Ajuste + " where FK_EMPRESAS = 1"});
    // Must follow the update: reloading first would keep the former values for the form opened
    // next.
    RecarregaConfiguracaoLoja();
  }
  // The driver's own Digita names no control, so the click puts the focus in the combo's edit
  // first. Tab then leaves the field, which is what makes the typed code a choice.
  static void Digita(TKvDbLookupComboBox& Combo, const std::string& Codigo) {
    DriverInfDev::Clica(*Combo.Edit());
    DriverInfDev::Digita(Codigo);
    DriverInfDev::Pressiona(Teclas::VK_TAB);
  }
  // Button 0 is the quotation origin. Sales orders are the origin in force when the dialog opens,
  // so tests on orders don't call this.
  static void Origem(TGeraNFSaidaInfNFDevolucao& F, int Botao) {
    auto& G = dynamic_cast<TKvDbRadioGroup&>(*F.FindComponent("RGOrigem"));
    DriverInfDev::Clica(*G.Botao(Botao));
  }
  // Customer 10 searched: both orders, unmarked.
  static void PesquisaCliente(TGeraNFSaidaInfNFDevolucao& F) {
    // What is listed depends on the origin in force: after Origem(F, 0) the same steps bring
    // quotation 57 instead of the two orders.
    Digita(*F.DBLCBEntidade, "10");
    DriverInfDev::Clica(*F.BtnPesquisa);
  }
  // Linha counts from 1: Home goes to the first row and Down is pressed Linha - 1 times, so 2
  // means one Down. The click also leaves the focus on the grid, where the keys pressed next by
  // the test will land.
  static void VaiPara(TKvDbGrid& Grade, int Linha) {
    DriverInfDev::Clica(Grade);
    DriverInfDev::Pressiona(Teclas::VK_HOME);
    for (int I = 1; I < Linha; ++I) DriverInfDev::Pressiona(Teclas::VK_DOWN);
  }
  // The documents: code and mark; under each its items: code, mark and quantity to invoice.
  static std::string Estado(TGeraNFSaidaInfNFDevolucao& F) {
    // In "101X: 1X2,4 | 102: 2" order 101 and its item 1 are marked with 2.4 to invoice, while
    // order 102 and its item 2 have neither mark nor quantity. A mark not yet touched is empty,
    // but one taken off is a space, so an unmarked item reads "1 0" with its quantity of 0.
    std::string T;
    TKvClientDataSet& D = F.cdsGeraNFInfDevolucao;
    TKvClientDataSet& I = F.cdsInformacoesNFDevolucao;
    const int Linha = D.RecNo();
    for (D.First(); !D.Eof(); D.Next()) {
      T += (T.empty() ? "" : " | ") + D.FieldByName("CODIGO").AsString() + D.FieldByName("CalcMarcado").AsString() + ":";
      // The item dataset follows the document D stands on, so it is walked again from First for
      // each document.
      for (I.First(); !I.Eof(); I.Next())
        T += " " + I.FieldByName("CODIGOITEM").AsString() + I.FieldByName("CalcMarcado").AsString() +
             I.FieldByName("CalcQtdeFaturar").AsString();
    }
    // The walk leaves D at its end. Its row is put back because the keys and clicks after a check
    // act on the current document.
    D.SetRecNo(Linha);
    return T;
  }
  // Call it before the click that opens the data dialog: the dialog is modal, so the click does
  // not return until the action queued here has closed it.
  void ConfirmaDados() {
    Janelas.QuandoAbrir(
        [](TCustomForm& Dialogo) { DriverInfDev::Clica(*dynamic_cast<TConfirmaDadosNota&>(Dialogo).BtnConfirma); });
  }
  // Queues the answer to the next value dialog, so it comes before the key that opens it. Texto is
  // captured by value because the action runs after this method has returned, when the temporary
  // string made from a literal such as "9" is gone.
  void Responde(const std::string& Texto) {
    Janelas.QuandoAbrir([Texto](TCustomForm& Valor) {
      auto& D = dynamic_cast<TAlteraValor&>(Valor);
      DriverInfDev::Clica(*D.EdValor);
      DriverInfDev::Pressiona(Teclas::VK_END);
      // Clears the value proposed, working back from its end; twelve is the longest text this can
      // remove.
      for (int I = 0; I < 12; ++I) DriverInfDev::Pressiona(Teclas::VK_BACK);
      DriverInfDev::Digita(Texto);
      DriverInfDev::Clica(*D.BtnConfirma);
    });
  }
  // Runs Acao inside the modal dialog and returns the dialog's answer: true once confirmed, false
  // when left by Esc or BtnSair. Capturing by reference is enough because the dialog opens and
  // closes within this call. The rows produced stay in Trabalho for the test to read afterwards.
  bool Abre(const std::function<void(TGeraNFSaidaInfNFDevolucao&)>& Acao) {
    Janelas.QuandoAbrir([&](TCustomForm& F) { Acao(dynamic_cast<TGeraNFSaidaInfNFDevolucao&>(F)); });
    bool Agrupa = false;
    return AbreGeraNFSaidaInfNFDevolucao(nullptr, Agrupa, Trabalho.cdsDadosPedido, Trabalho.cdsDadosItensPedido);
  }
  // One text per row, fields joined by ";". The separator is added only when something is already
  // in L, so empty fields at the start would leave no trace; ask first for a field that has a
  // value. "10;;" is a customer followed by two empty fields.
  static std::vector<std::string> Linhas(TClientDataSet& D, std::initializer_list<const char*> Campos) {
    std::vector<std::string> Todas;
    for (D.First(); !D.Eof(); D.Next()) {
      std::string L;
      for (const char* C : Campos) L += (L.empty() ? "" : ";") + D.FieldByName(C).AsString();
      Todas.push_back(L);
    }
    return Todas;
  }

  // Members are built in this order and destroyed in reverse, so the session is there before the
  // windows' driver and the work datasets and outlasts them.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TDadosTrabalhoPedido Trabalho;
};

// Without the store's return operation the dialog says so and does not
// show; a search without document or customer is refused with the origin's
// name, Esc going back to the choice and then closing.
TEST_F(GeraNFSaidaInfNFDevolucaoTela, OperacaoEPesquisaRecusadas) {
  Configura("FK_OPNOTAFISCALDEVOLUCAO = null", "CONFIGURACAOFATURAMENTO");
  bool Agrupa = false;
  // Called directly and not through Abre, whose queued action would be left waiting for a window
  // that does not come.
  EXPECT_FALSE(
      AbreGeraNFSaidaInfNFDevolucao(nullptr, Agrupa, Trabalho.cdsDadosPedido, Trabalho.cdsDadosItensPedido));
  EXPECT_EQ(Roteiro.Textos().back(), "Natureza Fiscal para devolução não definido.");
  EXPECT_TRUE(Janelas.Mostrados().empty());
  Configura("FK_OPNOTAFISCALDEVOLUCAO = 40", "CONFIGURACAOFATURAMENTO");
  EXPECT_FALSE(Abre([&](TGeraNFSaidaInfNFDevolucao& F) {
    EXPECT_EQ(F.Caption(), "Gera NF de Saída pelas Informações para Nota Fiscal de Devolução");
    EXPECT_FALSE(F.PGeracao->Enabled());
    EXPECT_TRUE(F.DBLCBPedidoVenda->Visible());
    EXPECT_FALSE(F.DBLCBOrcamento->Visible());
    DriverInfDev::Clica(*F.BtnPesquisa);
    EXPECT_EQ(Roteiro.Textos().back(),
              "Deve-se selecionar um Pedido de Venda ou um Cliente para realizar a pesquisa");
    Origem(F, 0);
    EXPECT_TRUE(F.DBLCBOrcamento->Visible());
    EXPECT_FALSE(F.DBLCBPedidoVenda->Visible());
    DriverInfDev::Clica(*F.BtnPesquisa);
    EXPECT_EQ(Roteiro.Textos().back(), "Deve-se selecionar um Orçamento ou um Cliente para realizar a pesquisa");
    // Both refused searches must leave the dataset closed, not open and empty.
    EXPECT_FALSE(F.cdsGeraNFInfDevolucao.Active());
    PesquisaCliente(F);
    EXPECT_TRUE(F.PGeracao->Enabled());
    EXPECT_EQ(Estado(F), "57: 4");
    DriverInfDev::Pressiona(Teclas::VK_ESCAPE);
    // The first Esc only undoes the search, closing the dataset and disabling the generation
    // panel. The second closes the dialog, and its false is what the outer EXPECT_FALSE checks.
    EXPECT_FALSE(F.PGeracao->Enabled());
    EXPECT_FALSE(F.cdsGeraNFInfDevolucao.Active());
    DriverInfDev::Pressiona(Teclas::VK_ESCAPE);
  }));
}

// Marking a document marks its items with their quantities; unmarking
// gives 0; an item's mark and its quantity only while its document is
// marked, the quantity typed unbounded.
TEST_F(GeraNFSaidaInfNFDevolucaoTela, MarcasEQuantidades) {
  EXPECT_FALSE(Abre([&](TGeraNFSaidaInfNFDevolucao& F) {
    PesquisaCliente(F);
    EXPECT_EQ(Estado(F), "101: 1 | 102: 2");
    VaiPara(*F.DBGItens, 1);
    // Space on an item whose document is unmarked must change nothing, hence the same state before
    // and after.
    DriverInfDev::Pressiona(Teclas::VK_SPACE);
    EXPECT_EQ(Estado(F), "101: 1 | 102: 2");
    VaiPara(*F.DBGPedidos, 1);
    DriverInfDev::Clica(*F.BtnMarcaDesmarcaPedido);
    EXPECT_EQ(Estado(F), "101X: 1X2,4 | 102: 2");
    VaiPara(*F.DBGItens, 1);
    // 9 is above the 2.4 of the return information and is taken with no question asked.
    Responde("9");
    DriverInfDev::Pressiona(Teclas::VK_RETURN);
    EXPECT_EQ(Estado(F), "101X: 1X9 | 102: 2");
    // The keypad's minus unmarks the item and sets its quantity to 0, while the document keeps its
    // mark.
    DriverInfDev::Pressiona(109);
    EXPECT_EQ(Estado(F), "101X: 1 0 | 102: 2");
    // The keypad's plus marks it again with the 2.4 of the information; the 9 typed before is not
    // remembered.
    DriverInfDev::Pressiona(107);
    EXPECT_EQ(Estado(F), "101X: 1X2,4 | 102: 2");
    DriverInfDev::Clica(*F.BtnMarcaTodosPedido);
    EXPECT_EQ(Estado(F), "101X: 1X2,4 | 102X: 2X3,6");
    VaiPara(*F.DBGPedidos, 1);
    // The button toggles, so on a marked document it unmarks it along with its items. Order 102
    // must keep its mark and its 3.6.
    DriverInfDev::Clica(*F.BtnMarcaDesmarcaPedido);
    EXPECT_EQ(Estado(F), "101 : 1 0 | 102X: 2X3,6");
    DriverInfDev::Clica(*F.BtnSair);
  }));
}

// The rows handed over, by the settings: the header sums the documents'
// freight, insurance and expenses and joins their species, with the second
// order's numbers; volumes and weights by the documents or, with the
// settings, the volumes by the items' quantities and no weights; each
// item by its document's code and its own.
TEST_F(GeraNFSaidaInfNFDevolucaoTela, ConfirmaGravaCabecalhoEItens) {
  // Both cases give freight 10 + 5 = 15, insurance 2 + 3 = 5 and expenses 1 + 1 = 2, and "fd "
  // loses its trailing blank in "CX/fd". With "N" the volumes are 2 + 3 = 5 and the weights 5 + 6
  // = 11 and 4 + 5 = 9. With "S" the volumes are 2.4 + 3.6 = 6 and the weights 0. The 5 and the 6
  // differ on purpose of telling the two rules apart.
  const struct {
    const char *Volumes, *Peso, *Cabecalho;
  } Casos[] = {{"N", "N", "40;10;1;15;5;2;CX/fd;OC-2;102;5;11;9"},
               {"S", "S", "40;10;1;15;5;2;CX/fd;OC-2;102;6;0;0"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Cabecalho);
    Configura(std::string("SOMAQUANTIDADEVOLUMES = '") + C.Volumes + "'", "CONFIGURACAOVENDAS");
    Configura(std::string("TOTALIZAPESONF = '") + C.Peso + "'", "CONFIGURACAOFATURAMENTO");
    ASSERT_TRUE(Abre([&](TGeraNFSaidaInfNFDevolucao& F) {
      PesquisaCliente(F);
      DriverInfDev::Clica(*F.BtnMarcaTodosPedido);
      ConfirmaDados();
      DriverInfDev::Clica(*F.BtnConfirma);
    }));
    // Trabalho serves both passes of the loop, so a single header row in the second also shows
    // that the first pass's row was replaced, not added to.
    EXPECT_EQ(Linhas(Trabalho.cdsDadosPedido,
                     {"CalcFK_OpNotaFiscal", "CalcFK_Entidades", "CalcFK_TipoFrete", "CalcValorFrete", "CalcValorSeguro",
                      "CalcValorDespAcessoria", "CalcEspecie", "CalcSeuPedido", "CalcNumeroPedido", "CalcTotalVolumes",
                      "CalcPesoBruto", "CalcPesoLiquido"}),
              (std::vector<std::string>{C.Cabecalho}));
    // The item code is the document's code followed by the item's in three digits: 101 and 1 give
    // 101001, 102 and 2 give 102002. Each item keeps its own order's customer number, unlike the
    // header, which has room for just one.
    EXPECT_EQ(Linhas(Trabalho.cdsDadosItensPedido,
                     {"CalcCodigoItem", "CalcFK_GradeProduto", "CalcQuantidade", "CalcValorUnitario",
                      "CalcCodigoProdutoCliente", "CalcClassificacaoFiscalIpi", "CalcCodigoUnidade",
                      "CalcIncorporaNoTotal", "CalcNumeroPedidoCliente"}),
              (std::vector<std::string>{"101001;800;2,4;5;C-1;7308;PC;S;OC-1", "102002;800;3,6;5;C-2;7308;PC;S;OC-2"}));
  }
}

// Quotation 57 typed: its item 4 coded 57004, no order numbers; a marked
// document without a marked item generates nothing and stays open.
TEST_F(GeraNFSaidaInfNFDevolucaoTela, OrcamentoECodigoItem) {
  EXPECT_FALSE(Abre([&](TGeraNFSaidaInfNFDevolucao& F) {
    Origem(F, 0);
    Digita(*F.DBLCBOrcamento, "57");
    DriverInfDev::Clica(*F.BtnPesquisa);
    DriverInfDev::Clica(*F.BtnMarcaTodosPedido);
    DriverInfDev::Clica(*F.BtnDesmarcaTodosItens);
    // No data dialog is queued here: with no item marked the confirmation must stop before opening
    // it, leaving ModalResult at mrNone and the item rows empty.
    DriverInfDev::Clica(*F.BtnConfirma);
    EXPECT_EQ(F.ModalResult(), mrNone);
    EXPECT_TRUE(Trabalho.cdsDadosItensPedido.IsEmpty());
    DriverInfDev::Clica(*F.BtnMarcaTodosItens);
    // Cancelling the data dialog brings the user back to this one, still open.
    Janelas.QuandoAbrir(
        [](TCustomForm& Dialogo) { DriverInfDev::Clica(*dynamic_cast<TConfirmaDadosNota&>(Dialogo).BtnCancela); });
    DriverInfDev::Clica(*F.BtnConfirma);
    EXPECT_EQ(F.ModalResult(), mrNone);
    DriverInfDev::Clica(*F.BtnSair);
  }));
  // The rows are written before the data dialog is answered, so they are present although it was
  // cancelled and Abre returned false. Callers must go by the returned value, not by whether the
  // datasets have rows.
  EXPECT_EQ(Linhas(Trabalho.cdsDadosItensPedido, {"CalcCodigoItem", "CalcQuantidade", "CalcDescricaoProduto"}),
            (std::vector<std::string>{"57004;1;ANDAIME ORC"}));
  EXPECT_EQ(Linhas(Trabalho.cdsDadosPedido, {"CalcFK_Entidades", "CalcSeuPedido", "CalcNumeroPedido"}),
            (std::vector<std::string>{"10;;"}));
}

// "Gera Nota", "Por Informações da Devolução": order 101's information on a
// new invoice of the return operation, through the generation from orders,
// saved with its item and no delivery rows.
TEST_F(GeraNFSaidaInfNFDevolucaoTela, NotaPeloMenuGravada) {
  int Pk = 0;
  // A failed ASSERT inside the lambda leaves only the lambda. Abriu and Pk carry the outcome out,
  // so that the test itself stops when the window did not open or no invoice was made.
  bool Abriu = false;
  Janelas.QuandoAbrir([&](TCustomForm& Janela) {
    Abriu = true;
    auto& T = dynamic_cast<TCadNotaFiscalSaida&>(Janela);
    // Queued from within the invoice form's action and before the menu is chosen, because the
    // return dialog opens, and has to be answered, inside EscolheMenu.
    Janelas.QuandoAbrir([&](TCustomForm& D) {
      auto& F = dynamic_cast<TGeraNFSaidaInfNFDevolucao&>(D);
      // The order alone is enough for the search; no customer is chosen first.
      Digita(*F.DBLCBPedidoVenda, "101");
      DriverInfDev::Clica(*F.BtnPesquisa);
      DriverInfDev::Clica(*F.BtnMarcaTodosPedido);
      ConfirmaDados();
      DriverInfDev::Clica(*F.BtnConfirma);
    });
    DriverInfDev::Clica(*DriverInfDev::Procura<TControl>(T, "BtnGeraNota"));
    ASSERT_TRUE(DriverInfDev::EscolheMenu(T, "imInformacoesDevolucao"));
    // Mode 1 is the new invoice still being edited; saving it takes the bar back to 0, which is
    // tested below.
    ASSERT_EQ(T.Barra().Modo(), 1);
    EXPECT_TRUE(T.NotaGeradaDePedido);
    EXPECT_EQ(T.DataSet().FieldByName("FK_OPNOTAFISCAL").AsInteger(), 40);
    EXPECT_EQ(T.DataSet().FieldByName("FK_ENTIDADES").AsInteger(), 10);
    // Read before saving: the new record already has its key, and the queries after the form
    // closes need it.
    Pk = T.DataSet().FieldByName("PK").AsInteger();
    DriverInfDev::Clica(*T.Barra().BotaoGrava());
    // When the save is refused, its last message is reported and the edit is cancelled, with "Sim"
    // scripted beforehand for the question this raises, so that the form can close and the test
    // can end.
    if (T.Barra().Modo() != 0) {
      ADD_FAILURE() << (Roteiro.Textos().empty() ? "" : Roteiro.Textos().back());
      Roteiro.Responde("Sim");
      DriverInfDev::Clica(*T.Barra().BotaoCancela());
    }
    Janela.Close();
  });
  AbreCadNotaFiscalSaida(nullptr, 0, 0, "");
  ASSERT_TRUE(Abriu);
  ASSERT_NE(Pk, 0);
  const std::string Nota = std::to_string(Pk);
  // Quantity and description come from the return information, 2.4 and 'ANDAIME DEV', not from the
  // order's 10 or the product's 'ANDAIME'.
  EXPECT_EQ(Sessao.Linhas("select FK_GRADEPRODUTOS, QUANTIDADEITEM, VALORUNITARIO, DESCRICAOPRODUTO"
                          " from ITENSNOTAFISCALSAIDA where FK_NOTAFISCALSAIDA = " + Nota),
            (TLinhas{{"800", "2.400000", "5.000000", "ANDAIME DEV"}}));
  EXPECT_EQ(Sessao.Valor("select count(*) from ENTREGAPEDVENDAREALIZADO E join ITENSNOTAFISCALSAIDA I"
                         " on I.PK = E.FK_ITENSNOTAFISCALSAIDA where I.FK_NOTAFISCALSAIDA = " + Nota),
            "0");
}

// Without the access right the dialog is not shown and the answer is false.
TEST(GeraNFSaidaInfNFDevolucaoSemDireito, NaoMostraEFalso) {
  // A plain TEST with a session of its own, as the fixture's is built with the default arguments
  // and cannot be given this user.
  TSessaoTelas Sessao("SEMACESSO", TTransporte::Local);
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TDadosTrabalhoPedido Trabalho;
  // Starts as true so that a refused call that wrote to it would show; it must come back
  // unchanged.
  bool Agrupa = true;
  EXPECT_FALSE(
      AbreGeraNFSaidaInfNFDevolucao(nullptr, Agrupa, Trabalho.cdsDadosPedido, Trabalho.cdsDadosItensPedido));
  EXPECT_TRUE(Agrupa);
  // The only window shown is the access right message, so the dialog itself was not opened even
  // briefly.
  ASSERT_EQ(Janelas.Mostrados().size(), 1u);
  EXPECT_EQ(Janelas.Mostrados().back().Classe, "TLibMsgErroDireito");
}

}  // namespace
