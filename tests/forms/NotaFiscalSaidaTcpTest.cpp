// The outgoing invoice's business path through a real server on 127.0.0.1:
// a customer and two products made by their registrations; an invoice
// typed for the customer on the form, with two items put into its datasets,
// saved and numbered by its series, found again by its number through the
// toolbar's search, changed and deleted, the database read after each step;
// an invoice with two sellers and their commissions by item.
#include "forms/faturamento/CadNotaFiscalSaida.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibListBox.h"
#include "Lib/controls/CLibPesquisa.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/CadastrosPeloProvedor.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverNotaTcp = TDriverSemJanela;

// Operation 20 (a sale) and series 30 (model 01, numbered in sequence, with
// its form layout) of company 1.
class NotaFiscalSaidaPeloServidor : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, GERAFINANCEIRO) values (20, 20, 'VENDA', 'S', 1, 1, 1, 'S')",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'NOTA', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, SEQUENCIAL) values (30, 1, 'SERIE 1', 1, 1, 1, 'S')",
        "update CONFIGURACAOLOJA set FK_OPNOTAFISCALORCAMENTO = 20, NOTASAIDASEMPEDIDO = 'S' where FK_EMPRESAS = 1",
    });
    RecarregaConfiguracaoLoja();
    GravaIniCliente("Client", "TabelaPreco", "0");
    GravaIniCliente("Client", "SerieNota", "30");
  }
  void TearDown() override { RotinasNotaSaida() = {}; }

  void NaTela(const std::function<void(TCadNotaFiscalSaida&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TCadNotaFiscalSaida&>(F));
      F.Close();
    });
    AbreCadNotaFiscalSaida(nullptr, 0, 0, "");
    EXPECT_TRUE(Abriu);
  }
  static void Clica(TTelaGenerica& Tela, const std::string& Botao) {
    auto* B = DriverNotaTcp::Procura<TControl>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    DriverNotaTcp::Clica(*B);
  }
  // The text typed into the control of a field, left with Tab.
  static void Digita(TCadNotaFiscalSaida& Tela, const std::string& Campo, const std::string& Texto) {
    TWinControl* C = Tela.ControleDoCampo(Campo);
    ASSERT_NE(C, nullptr) << Campo;
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) C = L->Edit();
    DriverNotaTcp::Clica(*C);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(C)) Edit->SelectAll();
    DriverNotaTcp::Digita(Texto);
    DriverNotaTcp::Pressiona(Teclas::VK_TAB);
  }
  static void Item(TCadNotaFiscalSaida& Tela, int CodItem, int Produto, const std::string& Codigo,
                   const char* Total) {
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
    I.Append();
    I.FieldByName("FK_NOTAFISCALSAIDA").SetAsInteger(Tela.DataSet().FieldByName("PK").AsInteger());
    I.FieldByName("CODITEM").SetAsInteger(CodItem);
    I.FieldByName("FK_GRADEPRODUTOS").SetAsInteger(Produto);
    I.FieldByName("CODIGOPRODUTO").SetAsString(Codigo);
    I.FieldByName("QUANTIDADEITEM").SetAsString("1");
    I.FieldByName("VALORTOTAL").SetAsString(Total);
    I.Post();
  }
  // The invoice of that number found by the toolbar's search: the number
  // typed in the search form, Enter, then "Confirma".
  void Procura(TCadNotaFiscalSaida& Tela, const std::string& Numero) {
    size_t Achadas = 0;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Pesquisa = dynamic_cast<TLibPesquisa&>(F);
      EXPECT_EQ(Pesquisa.LBCampos->Items()[static_cast<size_t>(Pesquisa.LBCampos->ItemIndex())], "Código Nota");
      DriverNotaTcp::Digita(Numero);
      DriverNotaTcp::Pressiona(Teclas::VK_RETURN);
      Achadas = static_cast<size_t>(Pesquisa.cdsPesquisa.RecordCount());
      DriverNotaTcp::Clica(*Pesquisa.BtnConfirma);
    });
    Clica(Tela, "BtnPesquisa");
    EXPECT_EQ(Achadas, 1u) << Numero;
    EXPECT_EQ(Tela.DataSet().FieldByName("CODIGONOTA").AsString(), Numero);
  }
  // Leaves the new invoice the toolbar may have started after a save.
  void DeixaNovaNota(TCadNotaFiscalSaida& Tela) {
    if (Tela.Barra().Modo() != 1) return;
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

TEST_F(NotaFiscalSaidaPeloServidor, GravaAlteraEExcluiPeloNumero) {
  ASSERT_TRUE(Sessao.PorTcp());
  const int Cliente = NovoCliente("500", "CONSTRUTORA");
  const int Parafuso = NovoProduto("P500", "PARAFUSO");
  const int Porca = NovoProduto("P501", "PORCA");

  NaTela([&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnInclue");
    ASSERT_EQ(Tela.Barra().Modo(), 1);
    Digita(Tela, "FK_ENTIDADES", "500");
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_ENTIDADES").AsInteger(), Cliente);
    Digita(Tela, "PEDIDOCLIENTE", "OC-77");
    Item(Tela, 1, Parafuso, "P500", "60.00");
    Item(Tela, 2, Porca, "P501", "40.00");
    Clica(Tela, "BtnGrava");
    EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
    DeixaNovaNota(Tela);
  });
  const std::string C = std::to_string(Cliente);
  const std::string Cabecalho = "select CODIGONOTA, FK_SERIENOTA, FK_ENTIDADES, PEDIDOCLIENTE, TOTALVOLUMES"
                                " from NOTAFISCALSAIDA";
  const std::string Itens = "select I.CODITEM, I.FK_GRADEPRODUTOS, I.CODIGOPRODUTO, I.VALORTOTAL from"
                            " ITENSNOTAFISCALSAIDA I join NOTAFISCALSAIDA N on N.PK = I.FK_NOTAFISCALSAIDA"
                            " order by I.CODITEM";
  const std::string G1 = std::to_string(Parafuso), G2 = std::to_string(Porca);
  // Numbered by its series on the server.
  EXPECT_EQ(Sessao.Linhas(Cabecalho), (TLinhas{{"1", "30", C, "OC-77", "null"}}));
  EXPECT_EQ(Sessao.Linhas(Itens), (TLinhas{{"1", G1, "P500", "60.00"}, {"2", G2, "P501", "40.00"}}));

  NaTela([&](TCadNotaFiscalSaida& Tela) {
    Procura(Tela, "1");
    Clica(Tela, "BtnAltera");
    ASSERT_EQ(Tela.Barra().Modo(), 2);
    auto* Transporte = DriverNotaTcp::Procura<TTabSheet>(Tela, "TSTransporte");
    ASSERT_NE(Transporte, nullptr);
    Transporte->PageControl()->SetActivePage(Transporte);
    Digita(Tela, "TOTALVOLUMES", "3");
    Tela.cdsItensNotaFiscalSaida.Last();
    Tela.cdsItensNotaFiscalSaida.Delete();
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  EXPECT_EQ(Sessao.Linhas(Cabecalho), (TLinhas{{"1", "30", C, "OC-77", "3"}}));
  EXPECT_EQ(Sessao.Linhas(Itens), (TLinhas{{"1", G1, "P500", "60.00"}}));

  NaTela([&](TCadNotaFiscalSaida& Tela) {
    Procura(Tela, "1");
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnExclue");
  });
  EXPECT_TRUE(Sessao.Linhas(Cabecalho).empty());
  EXPECT_TRUE(Sessao.Linhas("select PK from ITENSNOTAFISCALSAIDA").empty());
}

// Two sellers typed on the sellers' tab with their percentages over two
// commissionable items, saved through the server: each seller's rows with
// their commissions, the sellers tied to the invoice's title.
TEST_F(NotaFiscalSaidaPeloServidor, VendedoresComComissaoPorItemGravados) {
  ASSERT_TRUE(Sessao.PorTcp());
  Sessao.Executa({"update CONFIGURACAOLOJA set CALCULACOMISSAOPORITEM = 'S', VARIOSVENDEDORESNOTAPEDIDO = 'S'"
                  " where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  NovoCliente("600", "MERCADO");
  const int Ana = NovoVendedor("61", "ANA");
  const int Bia = NovoVendedor("62", "BIA");
  const int Parafuso = NovoProduto("P600", "PARAFUSO");
  const int Porca = NovoProduto("P601", "PORCA");

  NaTela([&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnInclue");
    Digita(Tela, "FK_ENTIDADES", "600");
    for (const auto& [CodItem, Produto, Codigo, Total] :
         {std::tuple{1, Parafuso, "P600", "100.00"}, std::tuple{2, Porca, "P601", "50.00"}}) {
      Item(Tela, CodItem, Produto, Codigo, Total);
      // The product's and the nature's flags, which the item page brings.
      Tela.cdsItensNotaFiscalSaida.Edit();
      Tela.cdsItensNotaFiscalSaida.FieldByName("CALCULACOMISSAO").SetAsString("S");
      Tela.cdsItensNotaFiscalSaida.FieldByName("FATURAMENTO").SetAsString("S");
      Tela.cdsItensNotaFiscalSaida.Post();
    }
    auto* Vendedores = DriverNotaTcp::Procura<TTabSheet>(Tela, "TSVendedores");
    ASSERT_NE(Vendedores, nullptr);
    Vendedores->PageControl()->SetActivePage(Vendedores);
    for (const auto& [Codigo, Percentual] : {std::pair{"61", "3"}, std::pair{"62", "5"}}) {
      Clica(Tela, "BtnInclueVendedores");
      for (const auto& [Controle, Texto] : {std::pair{"DBLCFK_VENDEDORVendedores", Codigo},
                                            std::pair{"DBEDPERCENTUALCOMISSAOVendedores", Percentual}}) {
        auto* C = DriverNotaTcp::Procura<TWinControl>(Tela, Controle);
        ASSERT_NE(C, nullptr) << Controle;
        if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) C = L->Edit();
        DriverNotaTcp::Clica(*C);
        if (auto* Edit = dynamic_cast<TCustomEdit*>(C)) Edit->SelectAll();
        DriverNotaTcp::Digita(Texto);
        DriverNotaTcp::Pressiona(Teclas::VK_TAB);
      }
      Clica(Tela, "BtnGravaVendedores");
      if (Tela.cdsVendedores().State() == TDataSetState::dsInsert) Clica(Tela, "BtnCancelaVendedores");
    }
    TKvClientDataSet& Titulo = Tela.cdsTitulosReceber();
    Titulo.Append();
    Titulo.Post();
    TKvClientDataSet& P = Tela.cdsParcelasReceber();
    P.Append();
    P.FieldByName("NUMERODAPARCELA").SetAsInteger(1);
    P.FieldByName("VALORPARCELA").SetAsFloat(150);
    P.Post();
    Clica(Tela, "BtnGrava");
    EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
    DeixaNovaNota(Tela);
  });
  const std::string A = std::to_string(Ana), B = std::to_string(Bia);
  EXPECT_EQ(Sessao.Linhas("select V.FK_VENDEDOR, V.BASECOMISSAO, V.VALORCOMISSAO, T.PAGARRECEBER"
                          " from VENDEDORNOTAFISCAL V join TITULOPAGARRECEBER T on T.PK = V.FK_TITULOPAGARRECEBER"
                          " and T.FK_NOTAFISCALSAIDA = V.FK_NOTAFISCALSAIDA order by V.FK_VENDEDOR"),
            (TLinhas{{A, "150.00", "4.50", "R"}, {B, "150.00", "7.50", "R"}}));
  EXPECT_EQ(Sessao.Linhas("select V.FK_VENDEDOR, I.CODITEM, IV.BASECOMISSAO, IV.VALORCOMISSAO from ITENSVENDEDORNOTA IV"
                          " join VENDEDORNOTAFISCAL V on V.PK = IV.FK_VENDEDORNOTAFISCAL"
                          " join ITENSNOTAFISCALSAIDA I on I.PK = IV.FK_ITENSNOTAFISCALSAIDA"
                          " and I.FK_NOTAFISCALSAIDA = V.FK_NOTAFISCALSAIDA order by V.FK_VENDEDOR, I.CODITEM"),
            (TLinhas{{A, "1", "100.00", "3.00"},
                     {A, "2", "50.00", "1.50"},
                     {B, "1", "100.00", "5.00"},
                     {B, "2", "50.00", "2.50"}}));
}
