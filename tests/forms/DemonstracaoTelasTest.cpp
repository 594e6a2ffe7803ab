// The demonstration data as the database tool loads it, on the real screens
// headless: every record a clerk meets first is saved as it stands, with no
// question; an order typed of the demonstration customer and products
// takes their prices and natures and is saved; its invoice, made by "Gera
// Nota", has its billing municipality typed from the postal-code base (the
// demonstration database itself) and is saved.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/cadastros/CadConfigKovraLoja.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/ConfirmaDadosNota.h"
#include "forms/faturamento/GeraNotaSaidaPedido.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "forms/fiscal/OperacoesDFe.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/os/Programa.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/fiscal/core/EsquemaXml.h"
#include "tests/forms/CodigosBoletosTeste.h"
#include "tests/forms/PedidoNotaTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace fs = std::filesystem;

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
// demonstration's municipality table; saved on the NF-e series with two
// installments by boleto; its boletos numbered on the demonstration's
// portfolio; its NF-e built and signed, valid by the schema.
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
  // Condition 1, 30/60 days: two installments of 60,00 to be paid by boleto on the demonstration's portfolio.
  EXPECT_EQ(Sessao.Linhas("select T.VALORTOTAL, K.CODIGO, T.FK_TIPOPAGAMENTORECEBIMENTO, P.NUMERODAPARCELA, P.VALORTOTAL,"
                          " P.DATAVENCIMENTO - N.DATAEMISSAO from TITULOPAGARRECEBER T"
                          " join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK"
                          " join NOTAFISCALSAIDA N on N.PK = T.FK_NOTAFISCALSAIDA"
                          " join CARTEIRASCONTACORRENTE K on K.PK = T.FK_CARTEIRASCONTACORRENTE order by P.NUMERODAPARCELA"),
            (TLinhas{{"120.00", "109", "6", "1", "60.00", "30"}, {"120.00", "109", "6", "2", "60.00", "60"}}));
  // The goods of 85,00 + 35,00; ICMS at 18 % of 120,00 = 21,60.
  EXPECT_EQ(Sessao.Linhas("select TOTALMERCADORIAS, TOTALICMS from NOTAFISCALSAIDA where PK = " + N),
            (TLinhas{{"120.00", "21.60"}}));

  // Its boletos on portfolio 109, numbered 1 and 2 by the portfolio's
  // counter, each with Itaú's check digit of agency, account, portfolio and
  // number (modulo 10, weights 2 and 1 from the right): 0057 12345 109
  // 00000001 sums 44, digit 6; 00000002 sums 46, digit 4.
  // Their barcodes: bank 341, currency 9, the value 60,00, then portfolio,
  // number, its digit, agency, account, the account's digit (5 + 4 + 6 + 2 +
  // 2 + 7 + 1 = 23 of 0057 12345, digit 7) and 000.
  const int Carteira = std::stoi(Sessao.Valor("select PK from CARTEIRASCONTACORRENTE where CODIGO = 109"));
  const size_t AntesBoletos = Roteiro.Textos().size();
  EXPECT_TRUE(GeraBoletosDaNota(std::stoi(N), Carteira));
  EXPECT_EQ(Sessao.Linhas("select NOSSONUMERO, DIGITOVERIFICADOR, VALOR from BOLETOS order by 1"),
            (TLinhas{{"1", "6", "60.00"}, {"2", "4", "60.00"}}));
  const std::vector<std::string> Codigos = CodigosBarrasDosBoletos(std::stoi(N), Carteira);
  ASSERT_EQ(Codigos.size(), 2u);
  for (size_t I = 0; I < Codigos.size(); ++I) {
    SCOPED_TRACE(I);
    ASSERT_EQ(Codigos[I].size(), 44u) << Codigos[I];
    EXPECT_EQ(Codigos[I].substr(0, 4), "3419");
    EXPECT_EQ(Codigos[I].substr(9, 10), "0000006000");
    EXPECT_EQ(Codigos[I].substr(19), std::string("109") + (I == 0 ? "000000016" : "000000024") + "0057123457000");
  }
  EXPECT_EQ(Novas(AntesBoletos), std::vector<std::string>{});

  // Its NF-e built from the demonstration's records for the homologation
  // environment, signed with the test certificate (of the company's CNPJ,
  // as the user's own file would be named in the client's settings): valid
  // by the official schema, of the company, the customer's address and the
  // sale.
  const fs::path Pasta = fs::temp_directory_path() / ("kv_demonstracao_nfe_" + std::to_string(getpid()));
  TForm Dono(nullptr);
  TOperacoesDFe Operacoes(&Dono);
  TConfiguracoesNFe& C = Operacoes.NFe.Configuracoes();
  C.Certificados().AtribuiArquivoPFX(CertificadosTeste().ClientePfx().string());
  C.Certificados().AtribuiSenha(TCertificadosTeste::Senha);
  C.Certificados().AtribuiArquivoCA(CertificadosTeste().CA().string());
  C.Arquivos().AtribuiPathSchemas(KV_ESQUEMAS_NFE);
  C.Arquivos().AtribuiPathSalvar((Pasta / "docs").string());
  KvAmbiente().Versao = "3.60.000";  // the program's version, as the client's start sets it
  Operacoes.AbreNotaFiscal(std::stoi(N));
  Operacoes.PreencheNFe();
  NotaFiscal& Nota = Operacoes.NFe.Notas().PegaItemNFe(0);
  Nota.Assina();
  fs::remove_all(Pasta);
  EXPECT_EQ(ValidaContraEsquema(Nota.TextoXmlAssinado, "nfe_v4.00.xsd"), "");
  for (const char* Trecho : {"<tpAmb>2</tpAmb>", "<mod>55</mod>", "<CNPJ>12345678000195</CNPJ>", "<IE>244001236002</IE>",
                             "<CRT>3</CRT>", "<cMun>3509502</cMun>", "<xLgr>Rua das Palmeiras</xLgr>", "<CFOP>5102</CFOP>",
                             "<NCM>73181500</NCM>", "<NCM>73181600</NCM>", "<vICMS>21.60</vICMS>", "<vNF>120.00</vNF>"}) {
    EXPECT_NE(Nota.TextoXmlAssinado.find(Trecho), std::string::npos) << Trecho;
  }
}


// A municipality typed in a lookup of the postal-code base (the
// accountant's, on the store settings): on the demonstration's settings it
// is found in the demonstration database; on a server without that base the
// clerk reads, in Portuguese, which section of the server's settings lacks
// it, never the engine's text.
TEST_F(DemonstracaoTelas, MunicipioNaBaseDaDemonstracaoOuSemBase) {
  for (const bool ComBase : {true, false}) {
    SCOPED_TRACE(ComBase ? "com a base" : "sem a base");
    if (ComBase) CorreioNoBancoPrincipal();
    // What the clerk is told: the boxes shown and the errors the screen raises.
    std::vector<std::string> Textos;
    const auto Faz = [&](const std::function<void()>& Acao) {
      const size_t Antes = Roteiro.Textos().size();
      try {
        Acao();
      } catch (const std::exception& E) {
        Textos.push_back(E.what());
      }
      for (const std::string& T : Novas(Antes)) Textos.push_back(T);
    };
    {
      TCadConfigKovraLoja Form(nullptr);
      Form.Abre(1);
      Form.Show();
      Form.PageControl->SetActivePage(Form.Folha("SPED"));
      auto& Combo = dynamic_cast<TKvDbLookupComboBox&>(*Form.ControleDaColuna("CodigoMunicipioContador"));
      Faz([&] { TPedidoNotaDigitados::DigitaEm(Combo, "3509502"); });
      if (ComBase) {
        EXPECT_EQ(Form.cdsConfiguracaoSPED.FieldByName("CodigoMunicipioContador").AsInteger(), 3509502);
      }
      // Closed, the settings in edit ask to be cancelled (Sim).
      Roteiro.Responde("Sim");
      Faz([&] { Form.Close(); });
    }
    std::erase(Textos, std::string("Deseja Cancelar Operação ?"));
    if (ComBase) {
      EXPECT_EQ(Textos, std::vector<std::string>{});
    } else {
      ASSERT_FALSE(Textos.empty());
      for (const std::string& T : Textos)
        EXPECT_EQ(T, "O servidor não tem banco de dados configurado na seção [Correio] (ServerName) do seu arquivo"
                     " de inicialização.");
    }
    std::ofstream(PastaDoPrograma() + "ServerKovraEmpresarial.ini")
        << "[Server]\nServerName=" << Sessao.Valor("select mon$database_name from mon$database") << "\n";
    DMClient()->ShCLib.Close();
  }
}
