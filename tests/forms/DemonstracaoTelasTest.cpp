// The demonstration data as the database tool loads it, on the real screens
// headless: every record a clerk meets first is saved as it stands, with no
// question; an order typed of the demonstration customer and products
// takes their prices and natures and is saved; its invoice, made by "Gera
// Nota", has its billing municipality typed from the postal-code base (the
// demonstration database itself) and is saved.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/ConfirmaDadosNota.h"
#include "forms/faturamento/GeraNotaSaidaPedido.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/os/Programa.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/PedidoNotaTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

class DemonstracaoTelas : public ::testing::Test {
protected:
  void SetUp() override { Sessao.CarregaDemonstracao(); }

  // The server's postal-code base is the demonstration database, as the
  // demonstration's settings name it.
  void CorreioNoBancoPrincipal() {
    const std::string Principal = Sessao.Valor("select mon$database_name from mon$database");
    std::ofstream(PastaDoPrograma() + "ServerKovraEmpresarial.ini")
        << "[Server]\nServerName=" << Principal << "\n[Correio]\nServerName=" << Principal << "\n";
    DMClient()->ShCLib.Close();
  }
  std::unique_ptr<TTelaGenerica> Abre(const std::string& Classe, int Chave) {
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse(Classe).Fabrica(nullptr));
    EXPECT_TRUE(Tela->Abre(Chave));
    Tela->Show();
    return Tela;
  }
  std::vector<std::string> Novas(size_t Antes) const {
    const std::vector<std::string> T = Roteiro.Textos();
    return {T.begin() + static_cast<std::ptrdiff_t>(Antes), T.end()};
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// Each record opened on its screen, changed ("Altera") and saved as it
// stands: no box, the screen back to browsing, the record still there.
TEST_F(DemonstracaoTelas, RegistrosGravadosComoEstao) {
  const struct {
    const char* Classe;
    const char* Chave;  // the select of the record's key
  } Casos[] = {
      {"TCadEmpresa", "select PK from EMPRESAS where PK = 1"},
      {"TCadClientes", "select PK from ENTIDADES where FK_GRUPOEMPRESAS = 1 and CODIGO = 1"},
      {"TCadClientes", "select PK from ENTIDADES where FK_GRUPOEMPRESAS = 1 and CODIGO = 2"},
      {"TCadProdutos", "select PK from PRODUTOS where CODIGOPRODUTO = '01.001.0001'"},
      {"TCadProdutos", "select PK from PRODUTOS where CODIGOPRODUTO = '01.002.0001'"},
      {"TCadSerieNota", "select PK from SERIENOTA where FK_EMPRESAS = 1 and CODSERIENOTA = 1"},
      {"TCadSerieNota", "select PK from SERIENOTA where FK_EMPRESAS = 1 and CODSERIENOTA = 2"},
      {"TCadOpNotaFiscal", "select PK from OPNOTAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGOOPNOTA = 1"},
      {"TCadNaturezaFiscal", "select PK from NATUREZAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGONATUREZA = '5.102'"},
      {"TCadNaturezaFiscal", "select PK from NATUREZAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGONATUREZA = '6.102'"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Classe) + ": " + C.Chave);
    const std::string Chave = Sessao.Valor(C.Chave);
    ASSERT_NE(Chave, "nenhuma");
    auto Tela = Abre(C.Classe, std::stoi(Chave));
    ASSERT_EQ(Tela->DataSet().FieldByName("PK").AsString(), Chave);
    const size_t Antes = Roteiro.Textos().size();
    TPedidoNotaDigitados::Clica(*Tela, "BtnAltera");
    ASSERT_EQ(Tela->Barra().Modo(), 2);
    TPedidoNotaDigitados::Clica(*Tela, "BtnGrava");
    EXPECT_EQ(Novas(Antes), std::vector<std::string>{});
    EXPECT_EQ(Tela->Barra().Modo(), 0);
    EXPECT_EQ(Tela->DataSet().FieldByName("PK").AsString(), Chave);
  }
}

// The order of the company customer: two products typed by code take the
// price of table 1 and the nature 5.102 of operation 1 (a customer of the
// state); saved. Its invoice made by "Gera Nota": the customer's operation
// and price table, the billing municipality typed and found in the
// demonstration's municipality table; saved on the NF-e series.
TEST_F(DemonstracaoTelas, PedidoENotaSemConfigurar) {
  CorreioNoBancoPrincipal();
  const std::string Cliente = Sessao.Valor("select PK from ENTIDADES where FK_GRUPOEMPRESAS = 1 and CODIGO = 1");
  int Pedido = 0;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TCadPedidoVenda&>(F);
    TPedidoNotaDigitados::Clica(Tela, "BtnInclue");
    Pedido = Tela.DataSet().FieldByName("PK").AsInteger();
    TPedidoNotaDigitados::DigitaEm(*Tela.ControleDoCampo("FK_Entidades"), "1");
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_OPNOTAFISCAL").AsString(),
              Sessao.Valor("select PK from OPNOTAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGOOPNOTA = 1"));
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_ENTIDADES").AsString(), Cliente);
    TPedidoNotaDigitados::Mostra(Tela, "TabItens");
    for (const char* Produto : {"01.001.0001", "01.002.0001"}) {
      SCOPED_TRACE(Produto);
      if (!Tela.Registro.cdsItensPedidoVenda.EmEdicao()) TPedidoNotaDigitados::Clica(Tela, "BtnInclueItensPedido");
      const size_t Antes = Roteiro.Textos().size();
      TPedidoNotaDigitados::DigitaEm(*Tela.DBLCFK_GradeProdutos->Edit(), Produto);
      TPedidoNotaDigitados::DigitaEm(*Driver::Procura<TWinControl>(Tela, "DBEDQuantidadeItem"), "100");
      EXPECT_EQ(Novas(Antes), std::vector<std::string>{});
      TPedidoNotaDigitados::Clica(Tela, "BtnGravaItensPedido");
    }
    if (Tela.Registro.cdsItensPedidoVenda.EmEdicao()) TPedidoNotaDigitados::Clica(Tela, "BtnCancelaItensPedido");
    const size_t Antes = Roteiro.Textos().size();
    TPedidoNotaDigitados::Clica(Tela, "BtnGrava");
    EXPECT_EQ(Novas(Antes), std::vector<std::string>{});
    EXPECT_EQ(Tela.Barra().Modo(), 0);
    F.Close();
  });
  AbreCadPedidoVenda(nullptr, 0, 0, false);
  ASSERT_NE(Pedido, 0);
  const std::string P = std::to_string(Pedido);
  // 100 x 0,85 and 100 x 0,35, each of nature 5.102.
  EXPECT_EQ(Sessao.Linhas("select G.CODIGOPRODUTO, cast(I.VALORUNITARIO as numeric(18, 2)), N.CODIGONATUREZA"
                          " from ITENSPEDIDOVENDA I"
                          " join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTOS"
                          " join NATUREZAFISCAL N on N.PK = I.FK_NATUREZAFISCAL"
                          " where I.FK_PEDIDOVENDA = " + P + " order by 1"),
            (TLinhas{{"01.001.0001", "0.85", "5.102"}, {"01.002.0001", "0.35", "5.102"}}));
  EXPECT_EQ(Sessao.Valor("select FK_ENTIDADES from PEDIDOVENDA where PK = " + P), Cliente);

  bool Gravada = false;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& T = dynamic_cast<TCadNotaFiscalSaida&>(F);
    Janelas.QuandoAbrir([&](TCustomForm& G) {
      auto& Gera = dynamic_cast<TGeraNotaSaidaPedido&>(G);
      Janelas.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
      TPedidoNotaDigitados::DigitaEm(*Gera.DBLCBPedidoVenda,
                                     Sessao.Valor("select NUMEROPEDIDOVENDA from PEDIDOVENDA where PK = " + P));
      Janelas.QuandoAbrir([](TCustomForm& Dados) {
        Driver::Clica(*dynamic_cast<TConfirmaDadosNota&>(Dados).BtnConfirma);
      });
      Driver::Clica(*Gera.BtnConfirma);
    });
    TPedidoNotaDigitados::Clica(T, "BtnGeraNota");
    ASSERT_TRUE(Driver::EscolheMenu(T, "imPedidoVenda"));
    ASSERT_EQ(T.Barra().Modo(), 1);
    TPedidoNotaDigitados::Mostra(T, "TSEnderecos");
    auto& Municipio = *Driver::Procura<TKvDbLookupComboBox>(T, "DBLCBCodigoMunicipioFaturamento");
    const size_t Antes = Roteiro.Textos().size();
    TPedidoNotaDigitados::DigitaEm(Municipio, "3509502");
    EXPECT_EQ(Novas(Antes), std::vector<std::string>{});
    TPedidoNotaDigitados::Clica(T, "BtnGrava");
    EXPECT_EQ(Novas(Antes), std::vector<std::string>{});
    Gravada = Sessao.Valor("select count(*) from NOTAFISCALSAIDA") == "1";
    // Saved, the toolbar starts the next invoice (one without an order is allowed): cancelled.
    ASSERT_EQ(T.Barra().Modo(), 1);
    Roteiro.Responde("Sim");
    TPedidoNotaDigitados::Clica(T, "BtnCancela");
    EXPECT_EQ(T.Barra().Modo(), 0);
    F.Close();
  });
  AbreCadNotaFiscalSaida(nullptr, 0, 0, "");
  EXPECT_TRUE(Gravada);
  const std::string N = Sessao.Valor("select PK from NOTAFISCALSAIDA");
  ASSERT_NE(N, "nenhuma");
  EXPECT_EQ(Sessao.Linhas("select N.FK_ENTIDADES, O.CODIGOOPNOTA, S.CODSERIENOTA, M.CODIGO from NOTAFISCALSAIDA N"
                          " join OPNOTAFISCAL O on O.PK = N.FK_OPNOTAFISCAL join SERIENOTA S on S.PK = N.FK_SERIENOTA"
                          " join MODELODOCUMENTOFISCAL M on M.PK = S.FK_MODELODOCUMENTOFISCAL where N.PK = " + N),
            (TLinhas{{Cliente, "1", "1", "55"}}));
  EXPECT_EQ(Sessao.Linhas("select distinct CODIGOMUNICIPIO, UF from ENDERECOSNFSAIDA where FK_NOTAFISCALSAIDA = " +
                          N + " and CODIGOMUNICIPIO is not null"),
            (TLinhas{{"3509502", "SP"}}));
  // The goods of 85,00 + 35,00; ICMS at 18 % of 120,00 = 21,60.
  EXPECT_EQ(Sessao.Linhas("select TOTALMERCADORIAS, TOTALICMS from NOTAFISCALSAIDA where PK = " + N),
            (TLinhas{{"120.00", "21.60"}}));
}
