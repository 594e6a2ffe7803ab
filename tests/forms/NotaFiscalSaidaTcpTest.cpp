// The outgoing invoice's business path through a real server on 127.0.0.1:
// a customer and two products made by their registrations; an invoice
// typed for the customer on the form, with two items put into its datasets,
// saved and numbered by its series, found again by its number through the
// toolbar's search, changed and deleted, the database read after each step;
// an invoice with two sellers and their commissions by item; payment terms
// registered on their screen and an invoice with IPI on the first
// installment saved with them, its title, installments and apportionments.
#include "forms/faturamento/CadNotaFiscalSaida.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibListBox.h"
#include "Lib/controls/CLibPesquisa.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/cadastros/FDefinicaoParcelamento.h"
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

// Terms of 30 and 60 days in halves, the IPI on the first installment, typed
// on their screen; an invoice of 1.000,00 (100,00 of IPI) with those terms
// and a history that prescribes a class and both templates, saved through
// the server and read back.
TEST_F(NotaFiscalSaidaPeloServidor, TituloPelaCondicaoCadastradaComApropriacoes) {
  ASSERT_TRUE(Sessao.PorTcp());
  Sessao.Executa({
      "update CONFIGURACAOFINANCEIRO set UTILIZACLASSFINANCEIRA = 'S', UTILIZARATEIOAREAS = 'S',"
      " UTILIZARATEIOCENTROCUSTO = 'S' where FK_EMPRESA = 1",
      "insert into CLASSFINANCEIRA (PK, FK_GRUPOEMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO) values (71, 1, '1', 'VENDAS')",
      "insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO) values (81, 1, 1, 'LOJA')",
      "insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO) values (82, 1, 2, 'FABRICA')",
      "insert into RATEIOCENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (83, 1, 1, 'METADES')",
      "insert into PERCENTUALRATEIOCENTROCUSTO (PK, FK_CENTROCUSTO, FK_RATEIOCENTROCUSTO, PERCENTUAL) values (1, 81, 83, 50)",
      "insert into PERCENTUALRATEIOCENTROCUSTO (PK, FK_CENTROCUSTO, FK_RATEIOCENTROCUSTO, PERCENTUAL) values (2, 82, 83, 50)",
      "insert into AREAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (91, 1, 1, 'COMERCIAL')",
      "insert into AREAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (92, 1, 2, 'INDUSTRIAL')",
      "insert into RATEIOAREASEMPRESA (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (93, 1, 1, 'AREAS')",
      "insert into PERCRATEIOAREASEMPRESA (PK, FK_AREASEMPRESA, FK_RATEIOAREASEMPRESA, PERCENTUALRATEIO) values (1, 91, 93, 40)",
      "insert into PERCRATEIOAREASEMPRESA (PK, FK_AREASEMPRESA, FK_RATEIOAREASEMPRESA, PERCENTUALRATEIO) values (2, 92, 93, 60)",
      "insert into HISTORICO (PK, FK_GRUPOEMPRESAS, CODIGOHISTORICO, DESCRICAO, UTILIZACONTASRECEBER, FK_CLASSFINANCEIRA,"
      " FK_RATEIOCENTROCUSTO, FK_RATEIOAREASEMPRESA) values (95, 1, 7, 'VENDA A PRAZO', 'S', 71, 83, 93)",
  });
  RecarregaConfiguracaoLoja();
  NovoCliente("700", "ATACADO");
  const int Parafuso = NovoProduto("P700", "PARAFUSO");

  {
    std::unique_ptr<TTelaGenerica> Termos(TelaDaClasse("TCadCondicaoPagamento").Fabrica(nullptr));
    ASSERT_TRUE(Termos->Abre(0));
    Termos->Show();
    const auto Digita = [&](const std::string& Nome, const std::string& Texto) {
      auto* C = DriverNotaTcp::Procura<TControl>(*Termos, Nome);
      ASSERT_NE(C, nullptr) << Nome;
      DriverNotaTcp::Clica(*C);
      DriverNotaTcp::Digita(Texto);
      DriverNotaTcp::Pressiona(Teclas::VK_TAB);
    };
    Clica(*Termos, "BtnInclue");
    Digita("DBEDCodigo", "8");
    Digita("DBEDDescricao", "30/60");
    Janelas.QuandoAbrir([](TCustomForm& F) {
      auto& Plano = dynamic_cast<TFDefinicaoParcelamento&>(F);
      for (const auto& [Linha, Dias] : {std::pair{0, "30"}, std::pair{1, "60"}}) {
        DriverNotaTcp::Clica(*Plano.Linhas[static_cast<size_t>(Linha)].EdDias);
        DriverNotaTcp::Digita(Dias);
        DriverNotaTcp::Pressiona(Teclas::VK_TAB);
      }
      DriverNotaTcp::Clica(*Plano.BtnConfirma);
    });
    Digita("DBEDNumeroParcelas", "2");
    Clica(*Termos, "DBCKIpi1aParcela");
    Clica(*Termos, "BtnGrava");
    EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
    if (Termos->Barra().Modo() == 1) {
      Roteiro.Responde("Sim");
      Clica(*Termos, "BtnCancela");
    }
    Termos->Close();
  }
  const size_t Vistas = Roteiro.Textos().size();
  EXPECT_EQ(Sessao.Linhas("select NUMEROPARCELAS, PARCELAMENTO, IPI1APARCELA, UTILIZATITULOSRECEBER"
                          " from CONDICAOPAGAMENTO where CODIGO = 8"),
            (TLinhas{{"2", "30-50,000000;60-50,000000;", "S", "S"}}));

  NaTela([&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnInclue");
    Digita(Tela, "FK_ENTIDADES", "700");
    Item(Tela, 1, Parafuso, "P700", "900.00");
    Tela.cdsItensNotaFiscalSaida.Edit();
    Tela.cdsItensNotaFiscalSaida.FieldByName("GERAFINANCEIRO").SetAsString("S");
    Tela.cdsItensNotaFiscalSaida.Post();
    auto* Totais = DriverNotaTcp::Procura<TTabSheet>(Tela, "TSTotais");
    ASSERT_NE(Totais, nullptr);
    Totais->PageControl()->SetActivePage(Totais);
    Digita(Tela, "TOTALMERCADORIAS", "900");
    Digita(Tela, "TOTALIPI", "100");
    Digita(Tela, "TOTALNOTASAIDA", "1000");
    auto* Financeiro = DriverNotaTcp::Procura<TTabSheet>(Tela, "TSFinanceiro");
    ASSERT_NE(Financeiro, nullptr);
    Financeiro->PageControl()->SetActivePage(Financeiro);
    for (const auto& [Campo, Codigo] : {std::pair{"FK_CONDICAOPAGAMENTO", "8"}, std::pair{"FK_HISTORICOS", "7"}}) {
      auto* L = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDaLinha("TitulosReceber", Campo));
      ASSERT_NE(L, nullptr) << Campo;
      DriverNotaTcp::Clica(*L->Edit());
      L->Edit()->SelectAll();
      DriverNotaTcp::Digita(Codigo);
      DriverNotaTcp::Pressiona(Teclas::VK_TAB);
    }
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Roteiro.Textos().size(), Vistas) << Roteiro.Textos().back();
    DeixaNovaNota(Tela);
  });
  const std::string Titulo = " from TITULOPAGARRECEBER T join NOTAFISCALSAIDA N on N.PK = T.FK_NOTAFISCALSAIDA";
  EXPECT_EQ(Sessao.Linhas("select T.VALORORIGINAL, T.VALORTOTAL, T.QUANTIDADEPARCELAS, T.DESCRICAOHISTORICO" + Titulo),
            (TLinhas{{"1000.00", "1000.00", "2", "VENDA A PRAZO"}}));
  // Due 30 and 60 days after the issue; expected on the next weekday.
  EXPECT_EQ(Sessao.Linhas("select P.NUMERODAPARCELA, P.VALORPARCELA, datediff(day from T.DATAEMISSAO to P.DATAVENCIMENTO),"
                          " trim(case when extract(weekday from P.DATAPREVISAO) in (0, 6) then 'fim de semana' else 'util' end),"
                          " trim(case when datediff(day from P.DATAVENCIMENTO to P.DATAPREVISAO) between 0 and 2 then 'ok'"
                          " else 'longe' end) from PARCPAGARRECEBER P join TITULOPAGARRECEBER T"
                          " on T.PK = P.FK_TITULOPAGARRECEBER order by P.NUMERODAPARCELA"),
            (TLinhas{{"1", "550.00", "30", "util", "ok"}, {"2", "450.00", "60", "util", "ok"}}));
  const auto Apropriacoes = [&](const std::string& Tabela, const std::string& Alvo) {
    return Sessao.Linhas("select A." + Alvo + ", A.PERCENTUAL, A.VALOR from " + Tabela +
                         " A join TITULOPAGARRECEBER T on T.PK = A.FK_TITULOPAGARRECEBER order by A." + Alvo);
  };
  EXPECT_EQ(Apropriacoes("APROPRIACAOCLASSFINANCEIRA", "FK_CLASSFINANCEIRA"), (TLinhas{{"71", "100", "1000.00"}}));
  EXPECT_EQ(Apropriacoes("APROPRIACAOCENTROCUSTO", "FK_CENTROCUSTO"),
            (TLinhas{{"81", "50", "500.00"}, {"82", "50", "500.00"}}));
  EXPECT_EQ(Apropriacoes("APROPRIACAOAREAS", "FK_AREAS"), (TLinhas{{"91", "40", "400.00"}, {"92", "60", "600.00"}}));
}
