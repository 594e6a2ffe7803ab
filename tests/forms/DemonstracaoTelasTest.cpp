// The demonstration data as the database tool loads it, on the real screens
// headless: every record a clerk meets first is saved as it stands, with no
// question; an order typed of the demonstration customer and products
// takes their prices and natures and is saved; its invoice, made by "Gera
// Nota", of its customer under the label "Cliente", has its billing
// municipality typed from the postal-code base (the demonstration database
// itself) and is saved.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/printing/FVisualizacao.h"
#include "Lib/printing/LibSalvaArquivo.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VEZuNFe.h"
#include "forms/cadastros/CadConfigKovraLoja.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CobrancaBoletos.h"
#include "forms/faturamento/ConfirmaDadosNota.h"
#include "forms/faturamento/GeraNotaSaidaPedido.h"
#include "forms/fiscal/OperacoesDFe.h"
#include "forms/servicos/FaturaPedidoManutencao.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "platform/base/DataHora.h"
#include "platform/crypto/Certificado.h"
#include "platform/crypto/Segredos.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/os/Programa.h"
#include "platform/report/Visualizacao.h"
#include "platform/ui/SemJanela.h"
#include "regras/fiscal/CaminhosXML.h"
#include "regras/fiscal/ChaveDFe.h"
#include "regras/fiscal/TransmissaoNFe.h"
#include "server/core/ConfiguracaoServidor.h"
#include "server/dbadmin/CertificadoDemonstracao.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/comum/ServicoFalso.h"
#include "tests/fiscal/core/EsquemaXml.h"
#include "tests/fiscal/nfe/RespostasSefaz.h"
#include "tests/forms/CodigosBoletosTeste.h"
#include "tests/forms/DanfeEmPdf.h"
#include "tests/forms/PedidoDemonstracaoTeste.h"
#include "tests/forms/PedidoNotaTeste.h"
#include "tests/forms/RegrasNFeTeste.h"
#include "tests/forms/SessaoTelas.h"
#include "tests/platform/report/FilaFalsa.h"

namespace fs = std::filesystem;

namespace {

using Driver = TDriverSemJanela;

class DemonstracaoTelas : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.CarregaDemonstracao();
    Sessao.Executa({AliquotaCBSDoAnoCorrente});
  }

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

  int PedidoDigitado(const std::string& Cliente) { return PedidoDemonstracaoDigitado(Janelas, Roteiro, Cliente); }
  // The invoice of the order made by "Gera Nota" and saved with no box after
  // AntesDeGravar; the next invoice the toolbar starts is cancelled. The
  // invoice's key, "nenhuma" when none was saved.
  std::string NotaDoPedido(int Pedido, const std::function<void(TCadNotaFiscalSaida&)>& AntesDeGravar) {
    const std::string Numero =
        Sessao.Valor("select NUMEROPEDIDOVENDA from PEDIDOVENDA where PK = " + std::to_string(Pedido));
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& T = dynamic_cast<TCadNotaFiscalSaida&>(F);
      Janelas.QuandoAbrir([&](TCustomForm& G) {
        auto& Gera = dynamic_cast<TGeraNotaSaidaPedido&>(G);
        Janelas.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
        TPedidoNotaDigitados::DigitaEm(*Gera.DBLCBPedidoVenda, Numero);
        Janelas.QuandoAbrir(
            [](TCustomForm& Dados) { Driver::Clica(*dynamic_cast<TConfirmaDadosNota&>(Dados).BtnConfirma); });
        Driver::Clica(*Gera.BtnConfirma);
      });
      TPedidoNotaDigitados::Clica(T, "BtnGeraNota");
      ASSERT_TRUE(Driver::EscolheMenu(T, "imPedidoVenda"));
      ASSERT_EQ(T.Barra().Modo(), 1);
      AntesDeGravar(T);
      const size_t Antes = Roteiro.Textos().size();
      TPedidoNotaDigitados::Clica(T, "BtnGrava");
      EXPECT_EQ(Novas(Antes), std::vector<std::string>{});
      // Saved, the toolbar starts the next invoice (one without an order is allowed): cancelled.
      ASSERT_EQ(T.Barra().Modo(), 1);
      Roteiro.Responde("Sim");
      TPedidoNotaDigitados::Clica(T, "BtnCancela");
      EXPECT_EQ(T.Barra().Modo(), 0);
      F.Close();
    });
    AbreCadNotaFiscalSaida(nullptr, 0, 0, "");
    return Sessao.Valor("select FK_NOTAFISCALSAIDA from NOTASPEDIDOVENDA where FK_PEDIDOVENDA = " +
                        std::to_string(Pedido));
  }
  // An invoice typed on its screen for the customer of the given code: the
  // NF-e series 1, operation 1, 100 of one product; saved with no box; the
  // next invoice the toolbar starts is cancelled. Its key, "nenhuma" when
  // none was saved.
  std::string NotaDigitada(const std::string& Cliente) {
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& T = dynamic_cast<TCadNotaFiscalSaida&>(F);
      TPedidoNotaDigitados::Clica(T, "BtnInclue");
      ASSERT_EQ(T.Barra().Modo(), 1);
      const size_t Antes = Roteiro.Textos().size();
      TPedidoNotaDigitados::DigitaEm(*T.ControleDoCampo("FK_SERIENOTA"), "1");
      TPedidoNotaDigitados::DigitaEm(*T.ControleDoCampo("FK_OPNOTAFISCAL"), "1");
      TPedidoNotaDigitados::DigitaEm(*T.ControleDoCampo("FK_ENTIDADES"), Cliente);
      TPedidoNotaDigitados::Mostra(T, "TSItens");
      TPedidoNotaDigitados::Clica(T, "BtnInclueItensNota");
      TPedidoNotaDigitados::DigitaEm(*Driver::Procura<TWinControl>(T, "DbLCBCodProduto"), "01.001.0001");
      TPedidoNotaDigitados::DigitaEm(*Driver::Procura<TWinControl>(T, "DbENQuantidadeItem"), "100");
      TPedidoNotaDigitados::Clica(T, "BtnGravaItensNota");
      if (Driver::Procura<TKvToolBarDetalhe>(T, "TBarDItensNotaFiscal")->Modo() != 0)
        TPedidoNotaDigitados::Clica(T, "BtnCancelaItensNota");
      TPedidoNotaDigitados::Clica(T, "BtnGrava");
      EXPECT_EQ(Novas(Antes), std::vector<std::string>{});
      ASSERT_EQ(T.Barra().Modo(), 1);
      Roteiro.Responde("Sim");
      TPedidoNotaDigitados::Clica(T, "BtnCancela");
      EXPECT_EQ(T.Barra().Modo(), 0);
      F.Close();
    });
    AbreCadNotaFiscalSaida(nullptr, 0, 0, "");
    return Sessao.Valor(
        "select max(N.PK) from NOTAFISCALSAIDA N join ENTIDADES E on E.PK = N.FK_ENTIDADES"
        " where E.FK_GRUPOEMPRESAS = 1 and E.CODIGO = " +
        Cliente + " and not exists (select 1 from NOTASPEDIDOVENDA P where P.FK_NOTAFISCALSAIDA = N.PK)");
  }
  using TNFeDaNota = TNFeDaNotaDemonstracao;
  static TNFeDaNota NFeDaNota(const std::string& Nota) { return NFeDaNotaDemonstracao(Nota); }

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
// installments by boleto, their documents of the number the series gave at
// save, as stored and as its screen shows them; its boletos numbered on the
// demonstration's portfolio; its NF-e built and signed, valid by the schema.
// The demonstration's sale boletos on portfolio 175 are ready to send: the
// remittance lists the three and writes them in Itaú's CNAB 400, 400 wide:
// the header, each boleto's detail followed by its fine's record (type 2,
// the 2 % of the demonstration's settings), the trailer; the boletos marked
// sent.
TEST_F(DemonstracaoTelas, BoletosDaVendaProntosParaARemessa) {
  const fs::path Pasta = fs::temp_directory_path() / ("kv-demo-remessa-" + std::to_string(getpid()));
  fs::create_directories(Pasta);
  const int Carteira = std::stoi(Sessao.Valor("select PK from CARTEIRASCONTACORRENTE where CODIGO = 175"));
  TCobrancaBoletos Cobranca;
  Cobranca.AbreRemessa(Carteira);
  EXPECT_EQ(Cobranca.cdsBoletosRemessa.RecordCount(), 3);
  const std::string Arquivo = Cobranca.GeraRemessa(Pasta.string());
  std::vector<std::string> Linhas;
  std::ifstream Entrada(Arquivo, std::ios::binary);
  for (std::string L; std::getline(Entrada, L);) Linhas.push_back(L.ends_with('\r') ? L.substr(0, L.size() - 1) : L);
  Entrada.close();
  fs::remove_all(Pasta);
  ASSERT_FALSE(Arquivo.empty()) << (Roteiro.Textos().empty() ? "" : Roteiro.Textos().back());
  std::string Tipos;
  for (const std::string& L : Linhas) {
    EXPECT_EQ(L.size(), 400u);
    Tipos += L.substr(0, 1);
  }
  EXPECT_EQ(Tipos, "01212129");
  EXPECT_EQ(Sessao.Linhas("select S.FK_STATUS, count(*) from BOLETOS B join P_STATUSBOLETO(B.PK) S on 1 = 1"
                          " where B.FK_CARTEIRASCONTACORRENTE = " +
                          std::to_string(Carteira) + " group by 1"),
            (TLinhas{{"2", "3"}}));
}

TEST_F(DemonstracaoTelas, PedidoENotaSemConfigurar) {
  CorreioNoBancoPrincipal();
  const std::string Cliente = Sessao.Valor("select PK from ENTIDADES where FK_GRUPOEMPRESAS = 1 and CODIGO = 1");
  const int Pedido = PedidoDigitado("1");
  ASSERT_NE(Pedido, 0);
  const std::string P = std::to_string(Pedido);
  // 100 x 0,85 and 100 x 0,35, each of nature 5.102.
  EXPECT_EQ(Sessao.Linhas("select G.CODIGOPRODUTO, cast(I.VALORUNITARIO as numeric(18, 2)), N.CODIGONATUREZA"
                          " from ITENSPEDIDOVENDA I"
                          " join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTOS"
                          " join NATUREZAFISCAL N on N.PK = I.FK_NATUREZAFISCAL"
                          " where I.FK_PEDIDOVENDA = " + P + " order by 1"),
            (TLinhas{{"01.001.0001", "0.85", "5.102"}, {"01.002.0001", "0.35", "5.102"}}));
  EXPECT_EQ(Sessao.Linhas("select P.FK_ENTIDADES, O.CODIGOOPNOTA from PEDIDOVENDA P"
                          " join OPNOTAFISCAL O on O.PK = P.FK_OPNOTAFISCAL where P.PK = " +
                          P),
            (TLinhas{{Cliente, "1"}}));

  const std::string N = NotaDoPedido(Pedido, [&](TCadNotaFiscalSaida& T) {
    // Operation 1 asks for a customer: its label says so.
    TWinControl* Entidade = T.ControleDoCampo("FK_ENTIDADES");
    ASSERT_NE(Entidade, nullptr);
    std::string Rotulo;
    for (TControl* C : Entidade->Parent()->Controls())
      if (auto* L = dynamic_cast<TLabel*>(C); L && L->FocusControl() == Entidade) Rotulo = L->Caption();
    EXPECT_EQ(Rotulo, "Cliente");
    TPedidoNotaDigitados::Mostra(T, "TSEnderecos");
    auto& Municipio = *Driver::Procura<TKvDbLookupComboBox>(T, "DBLCBCodigoMunicipioFaturamento");
    const size_t Antes = Roteiro.Textos().size();
    TPedidoNotaDigitados::DigitaEm(Municipio, "3509502");
    EXPECT_EQ(Novas(Antes), std::vector<std::string>{});
  });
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
  // The series numbers at save (the first invoice, 1): the title's document is that number with the
  // demonstration's 10 digits, each installment's starts with it.
  EXPECT_EQ(Sessao.Linhas("select N.CODIGONOTA, T.DOCUMENTO, P.DOCUMENTOPARCELA from TITULOPAGARRECEBER T"
                          " join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK"
                          " join NOTAFISCALSAIDA N on N.PK = T.FK_NOTAFISCALSAIDA order by P.NUMERODAPARCELA"),
            (TLinhas{{"1", "0000000001", "0000000001-1/2"}, {"1", "0000000001", "0000000001-2/2"}}));
  {
    auto Tela = Abre("TCadNotaFiscalSaida", std::stoi(N));
    auto& T = dynamic_cast<TCadNotaFiscalSaida&>(*Tela);
    EXPECT_EQ(T.cdsTitulosReceber().FieldByName("DOCUMENTO").AsString(), "0000000001");
    std::vector<std::string> Parcelas;
    TKvClientDataSet& P = T.cdsParcelasReceber();
    for (P.First(); !P.Eof(); P.Next()) Parcelas.push_back(P.FieldByName("DOCUMENTOPARCELA").AsString());
    EXPECT_EQ(Parcelas, (std::vector<std::string>{"0000000001-1/2", "0000000001-2/2"}));
  }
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
  const std::string DaCarteira = " from BOLETOS where FK_CARTEIRASCONTACORRENTE = " + std::to_string(Carteira);
  EXPECT_EQ(Sessao.Linhas("select NOSSONUMERO, DIGITOVERIFICADOR, VALOR" + DaCarteira + " order by 1"),
            (TLinhas{{"1", "6", "60.00"}, {"2", "4", "60.00"}}));
  // Interest of 0,03 % a day (R$ 0,02 on 60,00) and a fine of 2 %, each from the day after the due date.
  EXPECT_EQ(Sessao.Linhas("select PERCMORA, PERCMULTA, DATAMORA - VENCIMENTO, DATAMULTA - VENCIMENTO" + DaCarteira +
                          " order by NOSSONUMERO"),
            (TLinhas{{"0.03", "2.00", "1", "1"}, {"0.03", "2.00", "1", "1"}}));
  // Their document numbers: the installments' without the leading zeros.
  EXPECT_EQ(Sessao.Linhas("select NUMERODOCUMENTO" + DaCarteira + " order by NOSSONUMERO"),
            (TLinhas{{"1-1/2"}, {"1-2/2"}}));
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
  const std::string Xml = NFeDaNota(N).Xml;
  EXPECT_EQ(ValidaContraEsquema(Xml, RegrasNFeTeste::EsquemaDoPacote(Xml, "nfe_v4.00.xsd")), "");
  EXPECT_EQ(RegrasNFeTeste::ConfereRegrasNFe(Xml), "");
  for (const char* Trecho : {"<tpAmb>2</tpAmb>", "<mod>55</mod>", "<CNPJ>12345678000195</CNPJ>", "<IE>244001236002</IE>",
                             "<CRT>3</CRT>", "<cMun>3509502</cMun>", "<xLgr>Rua das Palmeiras</xLgr>", "<CFOP>5102</CFOP>",
                             "<NCM>73181500</NCM>", "<NCM>73181600</NCM>", "<vICMS>21.60</vICMS>", "<vNF>120.00</vNF>"}) {
    EXPECT_NE(Xml.find(Trecho), std::string::npos) << Trecho;
  }
}

// The recipient of the invoice made from an order or typed on its screen,
// for the company taxpayer and the person of the demonstration: the invoice
// saved with the
// customer's name and documents of its registration, and its NF-e's "dest"
// of them: the company's CNPJ with its state registration and indIEDest 1
// (a contributor of the ICMS with its registration), the person's CPF with
// indIEDest 9 (no contributor) and no IE; both with their billing address in
// Campinas (IBGE 3509502); the NF-e valid by the schema; the receivables'
// documents of the number the series gave at save.
TEST_F(DemonstracaoTelas, DestinatarioDaNotaDoPedido) {
  CorreioNoBancoPrincipal();
  const struct {
    const char *Nome, *Codigo;
    TLinhas Colunas;  // NOMECLIENTE, CNPJ, CPF, INSCESTADUAL of the invoice
    std::vector<std::string> Dest, ForaDoDest;
  } Casos[] = {
      {"empresa contribuinte",
       "1",
       {{"Construtora Horizonte Ltda", "11.444.777/0001-61", "-", "110.042.490.114"}},
       {"<CNPJ>11444777000161</CNPJ>", "<indIEDest>1</indIEDest>", "<IE>110042490114</IE>",
        "<xLgr>Rua das Palmeiras</xLgr><nro>120</nro>", "<cMun>3509502</cMun><xMun>Campinas</xMun><UF>SP</UF>",
        "<CEP>13010100</CEP>"},
       {"<CPF>", "<CNPJ>00000000000000</CNPJ>"}},
      {"pessoa não contribuinte",
       "2",
       {{"Maria Aparecida Souza", "-", "123.456.789-09", "-"}},
       {"<CPF>12345678909</CPF>", "<indIEDest>9</indIEDest>", "<xLgr>Avenida Brasil</xLgr><nro>45</nro>",
        "<cMun>3509502</cMun><xMun>Campinas</xMun><UF>SP</UF>", "<CEP>13020200</CEP>"},
       {"<CNPJ>", "<IE>"}},
  };
  for (const auto& C : Casos)
    for (const bool Digitada : {false, true}) {
      SCOPED_TRACE(std::string(C.Nome) + (Digitada ? ", digitada na tela" : ", do pedido"));
      std::string N;
      if (Digitada) {
        N = NotaDigitada(C.Codigo);
      } else {
        const int Pedido = PedidoDigitado(C.Codigo);
        ASSERT_NE(Pedido, 0);
        N = NotaDoPedido(Pedido, [](TCadNotaFiscalSaida&) {});
      }
      ASSERT_NE(N, "nenhuma");
      EXPECT_EQ(Sessao.Linhas("select coalesce(NOMECLIENTE, '-'), coalesce(CNPJ, '-'), coalesce(CPF, '-'),"
                              " coalesce(INSCESTADUAL, '-') from NOTAFISCALSAIDA where PK = " +
                              N),
                C.Colunas);
      // Its receivables carry the number the series gave at save, with the demonstration's 10 digits.
      const std::string Numero = Sessao.Valor("select CODIGONOTA from NOTAFISCALSAIDA where PK = " + N);
      ASSERT_LT(Numero.size(), 10u);
      const std::string Documento = std::string(10 - Numero.size(), '0') + Numero;
      const TLinhas Parcelas = Sessao.Linhas(
          "select T.DOCUMENTO, P.DOCUMENTOPARCELA, T.QUANTIDADEPARCELAS"
          " from TITULOPAGARRECEBER T"
          " join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK"
          " where T.FK_NOTAFISCALSAIDA = " +
          N + " order by P.NUMERODAPARCELA");
      ASSERT_FALSE(Parcelas.empty());
      for (size_t I = 0; I < Parcelas.size(); ++I)
        EXPECT_EQ(Parcelas[I],
                  (std::vector<std::string>{
                      Documento, Documento + "-" + std::to_string(I + 1) + "/" + std::to_string(Parcelas.size()),
                      std::to_string(Parcelas.size())}));
      const TNFeDaNota NFe = NFeDaNota(N);
      EXPECT_EQ(NFe.NomeDestinatario, C.Colunas.at(0).at(0));
      const std::string& Xml = NFe.Xml;
      EXPECT_EQ(ValidaContraEsquema(Xml, RegrasNFeTeste::EsquemaDoPacote(Xml, "nfe_v4.00.xsd")), "");
      EXPECT_EQ(RegrasNFeTeste::ConfereRegrasNFe(Xml), "");
      const size_t Inicio = Xml.find("<dest>"), Fim = Xml.find("</dest>");
      ASSERT_TRUE(Inicio != std::string::npos && Fim != std::string::npos) << Xml;
      const std::string Dest = Xml.substr(Inicio, Fim - Inicio);
      for (const std::string& Trecho : C.Dest)
        EXPECT_NE(Dest.find(Trecho), std::string::npos) << Trecho << "\n" << Dest;
      for (const std::string& Trecho : C.ForaDoDest)
        EXPECT_EQ(Dest.find(Trecho), std::string::npos) << Trecho << "\n" << Dest;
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

namespace {

// The station as `make run` leaves it with no network: the program's
// version, the client's settings without a print queue, the NF-e schemas
// beside the program as the client's build links them, the report viewer in
// use, a CUPS without printers, and the authority's services (the state's
// and SVC-AN) at a port of 127.0.0.1 where nothing listens.
class TEstacaoDemonstracao {
public:
  TEstacaoDemonstracao() {
    KvAmbiente().ArquivoIni = "EstacaoDemonstracao.ini";
    KvAmbiente().Versao = "3.60.000";  // the program's version, as the client's start sets it
    UsaServidor(Cups.Porta());
    InstalaVisualizacaoRelatorios();
    fs::create_directories(PastaDoPrograma() + "Schemas");
    fs::create_directory_symlink(KV_ESQUEMAS_NFE, PastaDoPrograma() + "Schemas/NF-e");
    std::string Fechada;
    {
      const TServicoFalso Servico;
      Fechada = Servico.Url("");
    }
    std::ofstream(ArquivoServicos()) << TabelaServicosNFe(Fechada, Fechada);
  }
  ~TEstacaoDemonstracao() {
    Rel::InstalaVisualizador({});
    fs::remove(ArquivoServicos());
    fs::remove_all(PastaDoPrograma() + "Schemas");
    std::remove(KvAmbiente().CaminhoArquivoIni().c_str());
    KvAmbiente().ArquivoIni = "SessaoTelasTeste.ini";
  }
  TEstacaoDemonstracao(const TEstacaoDemonstracao&) = delete;
  TEstacaoDemonstracao& operator=(const TEstacaoDemonstracao&) = delete;
  static fs::path ArquivoServicos() { return TVEZuNFe().Configuracoes().Arquivos().IniServicos(); }

private:
  TFilaFalsa Cups;
};

}  // namespace

// The NF-e of an invoice typed on the demonstration data, issued with no
// setup while the authority cannot be reached: "NF-e" and Sim, the
// communication failure offers "Emitir FS" (the demonstration's paper form
// FS-DA), the default justification taken; the NF-e of emission form 5
// signed with the demonstration's certificate (xmlsec1 verifies it), valid
// by the schema, with the contingency's time and justification (the XML's
// text without accents), filed under its key; the invoice keeps code 5 and the key with no protocol, the
// company is on the paper form, one contingency period is open; the DANFE
// goes to the report viewer and its "Salvar PDF" writes the contingency's
// text and the access key; the log shown says so.
TEST_F(DemonstracaoTelas, NFeEmContingenciaSemConfigurar) {
  TEstacaoDemonstracao Estacao;
  CorreioNoBancoPrincipal();
  const std::string Banco = Sessao.Valor("select mon$database_name from mon$database");
  ASSERT_TRUE(GaranteCertificadoDemonstracao(Banco, CaminhoArquivoIniServidor(), KvAmbiente().CaminhoArquivoIni()));
  const std::string N = NotaDigitada("1");
  ASSERT_NE(N, "nenhuma");

  const fs::path Pasta = fs::temp_directory_path() / ("kv_demonstracao_fsda_" + std::to_string(getpid()));
  fs::create_directories(Pasta);
  const std::string Pdf = (Pasta / "danfe.pdf").string();
  std::string Visualizador, Log;
  Janelas.QuandoAbrir([](TCustomForm& F) {
    TPedidoNotaDigitados::Clica(dynamic_cast<TCadNotaFiscalSaida&>(F), "BtnNFe");
    F.Close();
  });
  // The waits of the transmission and of the DANFE's making.
  for (int Espera = 0; Espera < 2; ++Espera)
    Janelas.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& V = dynamic_cast<TFVisualizacao&>(F);
    Visualizador = V.Caption();
    Driver::Clica(*V.BtnSalvarPdf);
    F.Close();
  });
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Dialogo = dynamic_cast<TLibSalvaArquivo&>(F);
    Dialogo.EDNome->SetText(Pdf);
    Driver::Clica(*Dialogo.BtnSalvar);
  });
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Log = dynamic_cast<TOperacoesDFe&>(F).mmDFe->Text();
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  Roteiro.Responde("Sim");
  Roteiro.Responde(BotaoEmitirFS);
  const size_t Antes = Roteiro.Textos().size();
  AbreCadNotaFiscalSaida(nullptr, std::stoi(N), 0, "");
  std::vector<std::string> Classes;
  for (const auto& M : Janelas.Mostrados()) Classes.push_back(M.Classe + " " + M.Caption);
  EXPECT_EQ(Novas(Antes),
            (std::vector<std::string>{"Deseja transmitir NF-e / Imprimir DANFE ?", MsgFalhaComunicacaoNFe}))
      << ::testing::PrintToString(Classes);
  ASSERT_EQ(Roteiro.PerguntasTexto().size(), 1u);
  EXPECT_EQ(Roteiro.PerguntasTexto()[0].Rotulo, "Justificativa");
  EXPECT_EQ(Visualizador.rfind("KovraReader - ", 0), 0u) << Visualizador;
  EXPECT_EQ(Log,
            "Ambiente.........: Homologação\r"
            "Status...........: DANFE Impresso em Contingência. - FS-DA\r"
            "\rImportante: Nota Fiscal emitida em Formulário de Segurança. "
            "Posteriormente deve ser transmitida para os Servidores da NF-e.");

  const TLinhas Nota = Sessao.Linhas(
      "select FORMAEMISSAONFE, CHAVENFE, coalesce(STATUSNOTA, ''),"
      " coalesce(PROTOCOLONFE, ''), extract(year from DATAEMISSAO),"
      " extract(month from DATAEMISSAO), extract(day from DATAEMISSAO)"
      " from NOTAFISCALSAIDA where PK = " +
      N);
  ASSERT_EQ(Nota.size(), 1u);
  const std::string Chave = Nota[0][1];
  ASSERT_EQ(Chave.size(), 44u) << Chave;
  EXPECT_EQ(Nota[0][0], "5");
  EXPECT_EQ(Chave.substr(0, 2), "35");
  EXPECT_EQ(Chave.substr(6, 14), "12345678000195");
  EXPECT_EQ(Chave.substr(20, 2), "55");
  EXPECT_EQ(Chave[34], '5');
  EXPECT_EQ(Nota[0][2], "N");
  EXPECT_EQ(Nota[0][3], "");
  EXPECT_EQ(Sessao.Valor("select EMITIRNFEFORMULARIOSEGURANCA from CONFIGURACAOFATURAMENTO where FK_EMPRESAS = 1"),
            "S");
  EXPECT_EQ(Sessao.Linhas("select JUSTIFICATIVA from CONTINGENCIANFE where DATASAIDA is null"),
            (TLinhas{{"Servidor da SEFAZ fora de operação."}}));

  // Filed under the month of its issue, as the authorised ones are.
  const std::string Arquivo = MontaCaminhoXMLNFe(
      Sessao.Valor("select DIRETORIONFEARQUIVOSXML from CONFIGURACAOFATURAMENTO where FK_EMPRESAS = 1"),
      EncodeDate(std::stoi(Nota[0][4]), std::stoi(Nota[0][5]), std::stoi(Nota[0][6])), Chave);
  const std::string Xml = LeArquivo(Arquivo);
  ASSERT_FALSE(Xml.empty()) << Arquivo << "\n" << ::testing::PrintToString(Classes);
  EXPECT_EQ(ValidaContraEsquema(Xml, RegrasNFeTeste::EsquemaDoPacote(Xml, "nfe_v4.00.xsd")), "");
  EXPECT_EQ(RegrasNFeTeste::ConfereRegrasNFe(Xml), "");
  for (const std::string& Trecho :
       {std::string("<infNFe versao=\"4.00\" Id=\"NFe") + Chave + "\"", std::string("<tpEmis>5</tpEmis>"),
        std::string("<tpAmb>2</tpAmb>"), std::string("<dhCont>"),
        std::string("<xJust>Servidor da SEFAZ fora de operacao.</xJust>")})
    EXPECT_NE(Xml.find(Trecho), std::string::npos) << Trecho;
  // Signed by the demonstration's certificate, the one the station names.
  const std::string Guardada =
      Sessao.Valor("select SENHACERTIFICADODIGITAL from CONFIGURACAOFATURAMENTO where FK_EMPRESAS = 1");
  const TCertificado Demonstracao = TCertificado::DeArquivoPkcs12(
      LeIniCliente("Client", "ArqCertDigital"),
      LeSegredo(Guardada, TChaveSegredos::Abre(ArquivoChaveSegredos(PastaArquivoIniServidor()))));
  EXPECT_NE(Xml.find("<X509Certificate>" + Demonstracao.CertificadoBase64() + "</X509Certificate>"), std::string::npos);
  const fs::path Confiavel = Pasta / "demonstracao.pem";
  std::string Pem = "-----BEGIN CERTIFICATE-----\n";
  for (size_t I = 0; I < Demonstracao.CertificadoBase64().size(); I += 64)
    Pem += Demonstracao.CertificadoBase64().substr(I, 64) + "\n";
  GravaArquivo(Confiavel, Pem + "-----END CERTIFICATE-----\n");
  std::string Saida;
  EXPECT_EQ(ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--id-attr:Id", "infNFe", "--trusted-pem",
                             Confiavel.string(), Arquivo},
                            &Saida),
            0)
      << Saida;

  const std::string Texto = TextoDoPdf(Pdf);
  for (const std::string& Trecho : {FormataChaveDFe(Chave, " "), std::string("CONTINGÊNCIA")})
    EXPECT_NE(Texto.find(Trecho), std::string::npos) << Trecho << "\n" << Texto;
  fs::remove_all(Pasta);
}

// A maintenance order of the demonstration invoiced on its screen with no
// box: the drill 01.003.0002 of customer 1 sent back at 300.00, the part
// 01.001.0001 sold at 10.00 and the preventive maintenance 03.001.0001 at
// 150.00 on the service operation, which withholds ISS 2 % (3.00) and INSS
// 11 % (16.50) while IR 1.5 % (2.25) and PIS, COFINS and CSLL 4.65 % (6.98)
// stay under their floors: 150.00 - 16.50 - 3.00 = 130.50 due. The return's
// and the sale's NF-e, numbered by the series, valid by the official schema.
TEST_F(DemonstracaoTelas, NotasDoPedidoDeManutencao) {
  Sessao.Executa(
      {"insert into PEDIDOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA, VALORTOTAL, VALORDESCONTO, VALORLIQUIDO,"
       " PERCENTUALDESCONTO) values (70, 1, 1, current_date, 160, 0, 160, 0)",
       "insert into PRODUTOSEMMANUTENCAO (PK, FK_PEDIDOMANUTENCAO, FK_ENTIDADES, FK_GRADEPRODUTO, DESCRICAOPRODUTO,"
       " NUMERODESERIE, GARANTIA) select 80, 70, (select first 1 PK from ENTIDADES where CODIGO = 1 and CLIENTE = 'S'"
       " order by PK), G.PK, G.DESCRICAO, 'DRL-1', 'N' from GRADEPRODUTO G where G.CODIGOPRODUTO = '01.003.0002'",
       "insert into ITENSPEDIDOMANUTENCAO (PK, FK_PEDIDOMANUTENCAO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE,"
       " VALORUNITARIO, VALORTOTAL) select 201, 70, 1, G.PK, 1, 10, 10 from GRADEPRODUTO G"
       " where G.CODIGOPRODUTO = '01.001.0001'",
       "insert into ITENSPEDIDOMANUTENCAO (PK, FK_PEDIDOMANUTENCAO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE,"
       " VALORUNITARIO, VALORTOTAL) select 202, 70, 2, G.PK, 1, 150, 150 from GRADEPRODUTO G"
       " where G.CODIGOPRODUTO = '03.001.0001'",
       "insert into HISTORICOPEDIDOMANUTENCAO (FK_PEDIDOMANUTENCAO, FK_SITUACAOPEDIDOMANUTENCAO, DATA)"
       " values (70, 3, current_date)"});
  RecarregaConfiguracaoLoja();
  const size_t Antes = Roteiro.Textos().size();
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& T = dynamic_cast<TFaturaPedidoManutencao&>(F);
    TPedidoNotaDigitados::DigitaEm(*T.ControleDoCampo("FK_PedidoManutencao"), "1");
    TPedidoNotaDigitados::DigitaEm(*T.ControleDoCampo("ValorUnitarioBruto"), "300,00");
    TPedidoNotaDigitados::Clica(T, "BtnConfirma");
    EXPECT_TRUE(T.DataSet().FieldByName("FK_PedidoManutencao").IsNull());
    F.Close();
  });
  AbreFaturaPedidoManutencao(nullptr);
  EXPECT_EQ(Novas(Antes), std::vector<std::string>{});
  EXPECT_EQ(Sessao.Linhas("select N.VALORSERVICO, N.VALORISS, N.VALORINSS, N.VALORIRRETIDO, N.VALOROUTROSIMPSERV,"
                          " N.TOTALNOTASAIDA from PRODUTOSEMMANUTENCAO P join NOTAFISCALSAIDA N on N.PK = P.FK_NFSSERVICO"
                          " where P.PK = 80"),
            (TLinhas{{"150.00", "3.00", "16.50", "0.00", "0.00", "130.50"}}));
  for (const char* Link : {"FK_NFSREMESSA", "FK_NFSVENDA"}) {
    SCOPED_TRACE(Link);
    const std::string N = Sessao.Valor(std::string("select ") + Link + " from PRODUTOSEMMANUTENCAO where PK = 80");
    ASSERT_NE(N, "nenhuma");
    EXPECT_NE(Sessao.Valor("select coalesce(CODIGONOTA, 0) from NOTAFISCALSAIDA where PK = " + N), "0");
    const std::string Xml = NFeDaNota(N).Xml;
    EXPECT_EQ(ValidaContraEsquema(Xml, RegrasNFeTeste::EsquemaDoPacote(Xml, "nfe_v4.00.xsd")), "");
    EXPECT_EQ(RegrasNFeTeste::ConfereRegrasNFe(Xml), "");
  }
}
