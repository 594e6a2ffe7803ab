// The confirmed-delivery road through a real server on 127.0.0.1 (TLS): an
// order of 3 tubes at 150,00 typed and saved on condition 60 (three
// installments), its delivery planned as 2 and 1; both confirmed for one
// seller record through the planned deliveries' packets; "Fatura Entregas
// Confirmadas" makes the invoice of the 3 tubes (3 x 150,00 = 450,00); the
// signed NF-e sent to the fake authority and filed, valid against the
// official schema; its title the order's plan (3 x 150,00); "Boletos" on
// the invoice asks for the portfolio and prints a boleto per installment,
// each barcode read back by zbarimg as the layout builds it; the invoice
// item's delivery of the order's item read back through the realised
// deliveries' query.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/net/SocketConnection.h"
#include "platform/os/IniFile.h"
#include "platform/ui/SemJanela.h"
#include "regras/fiscal/CaminhosXML.h"
#include "tests/forms/AutoridadeNFeTeste.h"
#include "tests/forms/CarteiraBoletosTeste.h"
#include "tests/forms/CobrancaBoletosTeste.h"
#include "tests/forms/CodigosBoletosTeste.h"
#include "tests/forms/PedidoNotaTeste.h"
#include "tests/forms/RegrasNFeTeste.h"
#include "tests/platform/report/Ferramentas.h"

namespace {

using DriverEntregasTcp = TDriverSemJanela;

class EntregasConfirmadasCaminhoTcp : public TAutoridadeNFeTeste {
protected:
  EntregasConfirmadasCaminhoTcp() : TAutoridadeNFeTeste(TTransporte::Tcp) {}
  void SetUp() override {
    PreparaAutoridade();
    Digitados.Prepara();
    Sessao.Executa(CarteiraItau109);
    std::vector<std::string> Sequencias;
    for (const char* S : {"PRODUTOS", "GRADEPRODUTO", "ENTIDADES", "CLIENTES", "ENTIDADESENDERECOS", "UNIDADEMEDIDA",
                          "PEDIDOVENDA", "LOTEPRODUTO", "VENDEDOR"})
      Sequencias.push_back(std::string("alter sequence G_") + S + " restart with 1000");
    Sessao.Executa(Sequencias);
    Sessao.Executa({
        "delete from SERIENOTA where PK = 1",
        "update SERIENOTA set FK_MODELODOCUMENTOFISCAL = 26, SERIENOTAFISCAL = '1', ULTIMONUMERO = 100 where PK = 30",
        "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (900, '7306.30.00', 'TUBOS')",
        "update OPNOTAFISCAL set GERAFINANCEIRO = 'S' where PK = 20",
        "update NATUREZAFISCAL set GERAFINANCEIRO = 'S' where PK = 60",
        "update CONFIGURACAOLOJA set FINANCEIROPELOPEDIDO = 'N', FK_SERIENOTACAIXA = 30 where FK_EMPRESAS = 1",
        "update CONFIGURACAOFATURAMENTO set EMITEBOLETOAPOSFATURADO = 'S', FK_CARTEIRACONTACORRENTE = 8"
        " where FK_EMPRESAS = 1",
    });
    Contingencia(1, "S", "N");
    RecarregaConfiguracaoLoja();
  }
  void TearDown() override {
    RotinasNotaSaida() = {};
    TAutoridadeNFeTeste::TearDown();
  }
  void NaNota(std::function<void(TCadNotaFiscalSaida&)> Acao) {
    Impressao.Driver.QuandoAbrir([Acao](TCustomForm& F) {
      Acao(dynamic_cast<TCadNotaFiscalSaida&>(F));
      F.Close();
    });
  }
  // The order's pending deliveries confirmed on the day for a new record of
  // the seller, through the module's packets in one server transaction.
  void ConfirmaEntregas(int Pedido, int Vendedor) {
    TKvSharedConnection Modulo;
    Modulo.ChildName = "DMManPrazoEntraga";
    Modulo.ParentConnection = &DMClient()->SCGeralLoja;
    TKvClientDataSet Entregas, Registros;
    Entregas.RemoteServer = Registros.RemoteServer = &Modulo;
    Entregas.ProviderName = "dspConfirmaPrazo";
    Registros.ProviderName = "dspVendedor";
    Entregas.FetchParams();
    for (const char* Nome : {"iFK_GradeProduto", "iFK_Entidade"})
      Entregas.Params.ParamByName(Nome).Value = TValor::Inteiro32(0);
    Entregas.Params.ParamByName("iFk_Pedido").Value = TValor::Inteiro32(Pedido);
    Entregas.Params.ParamByName("iFK_Empresa").Value = TValor::Inteiro32(1);
    Entregas.Params.ParamByName("DataInicial").Value = TValor::Data(0);
    Entregas.Params.ParamByName("DataFinal").Value = TValor::Data(0);
    Entregas.Open();
    ASSERT_EQ(Entregas.RecordCount(), 2);
    Registros.Open();
    const int Registro = LeGenerator("G_VENDEDORPEDIDOVENDA");
    Registros.Append();
    Registros.FieldByName("PK").SetAsInteger(Registro);
    Registros.FieldByName("FK_VENDEDOR").SetAsInteger(Vendedor);
    Registros.FieldByName("FK_PEDIDOVENDA").SetAsInteger(Pedido);
    Registros.Post();
    for (Entregas.First(); !Entregas.Eof(); Entregas.Next()) {
      Entregas.Edit();
      Entregas.FieldByName("ENTREGACONFIRMADA").SetAsString("S");
      Entregas.FieldByName("DATACONFIRMACAO").SetAsDateTime(Date());
      Entregas.FieldByName("FK_VENDEDORPEDIDOVENDA").SetAsInteger(Registro);
      Entregas.Post();
    }
    EXPECT_TRUE(Registros.GravaComTransacao({&Entregas}));
  }
  TPedidoNotaDigitados Digitados{Sessao, Impressao.Driver, Impressao.Roteiro};
  TEmailsDosEventosNFe Emails;
};

}  // namespace

TEST_F(EntregasConfirmadasCaminhoTcp, PedidoEntregasConfirmadasNotaNFeBoletos) {
  ASSERT_TRUE(Sessao.PorTcp());
  Digitados.EnderecoNoEstado = true;
  const int Cliente = NovoCliente("700", "MERCADO CENTRAL LTDA",
                                  {{"FK_PAISES", "1"}, {"CNPJ", "11.444.777/0001-61"}, {"FK_TABELAPRECOVENDA", "30"}});
  Sessao.Executa(
      {"insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, BAIRRO,"
       " CIDADE, CEP, FK_ESTADOS, CODIGOMUNICIPIO) values (900, " +
       std::to_string(Cliente) +
       ", 2, 'RUA XV', '100', 'CENTRO', 'SAO PAULO', '01001-000', (select PK from ESTADOS"
       " where SIGLAESTADOS = 'SP'), 3550308)"});
  const int Vendedor = NovoVendedor("70", "ANA");
  Digitados.Produto("501", "TUBO", "150",
                    {{"FK_UNIDADESAIDA", "1"}, {"FK_UNIDADEESTOQUE", "1"}, {"FK_CLASSIFICACAOFISCALIPI", "900"}});
  const int Pedido = Digitados.PedidoDigitado("700", {{"501", "3"}});
  ASSERT_NE(Pedido, 0);
  const std::string P = std::to_string(Pedido);
  // The order's delivery of 3 planned as two, 2 and 1.
  Sessao.Executa(
      {"update ENTREGAPEDIDOVENDA set QUANTIDADEPREVISTA = 2 where FK_ITENSPEDIDOVENDA in"
       " (select PK from ITENSPEDIDOVENDA where FK_PEDIDOVENDA = " +
           P + ")",
       "insert into ENTREGAPEDIDOVENDA (FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA, DATAPREVISTA)"
       " select PK, 2, 1, current_date from ITENSPEDIDOVENDA where FK_PEDIDOVENDA = " +
           P});
  ConfirmaEntregas(Pedido, Vendedor);

  // "Fatura Entregas Confirmadas": the invoice of the 3 tubes.
  {
    std::unique_ptr<TTelaGenerica> Fatura(TelaDaClasse("TFaturaEntregasConfirmadas").Fabrica(nullptr));
    ASSERT_TRUE(Fatura->Abre(0));
    Fatura->Show();
    Impressao.Driver.QuandoAbrir(
        [](TCustomForm& Espera) { DriverEntregasTcp::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    DriverEntregasTcp::Clica(*DriverEntregasTcp::Procura<TControl>(*Fatura, "BtnConfirma"));
    EXPECT_FALSE(Fatura->Visible());
  }
  const std::string N = Sessao.Valor("select PK from NOTAFISCALSAIDA");
  ASSERT_NE(N, "nenhuma");
  const int Nota = std::stoi(N);
  EXPECT_EQ(Sessao.Linhas("select I.QUANTIDADEITEM, I.VALORTOTAL, N.TOTALMERCADORIAS from NOTAFISCALSAIDA N"
                          " join ITENSNOTAFISCALSAIDA I on I.FK_NOTAFISCALSAIDA = N.PK"),
            (TLinhas{{"3.000000", "450.00", "450.00"}}));

  // Sent, authorised and filed.
  const std::string Chave = ChaveDaNota(teNormal, Nota);
  Sessao.Executa({"update NOTAFISCALSAIDA set CHAVENFE = '" + Chave + "' where PK = " + N});
  Autoridades({107}, {108});
  RespondeLote(Chave, 100);
  const std::string PdfBoletos = (Pasta / "boletos.pdf").string();
  Impressao.Roteiro.Responde("Sim");
  const size_t Antes = Impressao.Mensagens().size();
  std::string Status;
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    TPedidoNotaDigitados::Clica(Tela, "BtnNFe");
    Status = Tela.DataSet().FieldByName("STATUSNOTA").AsString();
  });
  Impressao.DisparaEspera();
  Impressao.ImprimeNoArquivo(PdfDanfe());
  FechaLog();
  AbreCadNotaFiscalSaida(nullptr, Nota, 0, "");
  EXPECT_EQ(Digitados.Novas(Antes), std::vector<std::string>{"Deseja transmitir NF-e / Imprimir DANFE ?"});
  EXPECT_EQ(Status, "T");
  EXPECT_EQ(ConfereRequisicoes(), "");
  const fs::path Arquivo = MontaCaminhoXMLNFe((Pasta / "xml").string(), Date(), Chave);
  ASSERT_TRUE(fs::exists(Arquivo)) << Arquivo;
  EXPECT_EQ(
      ValidaContraEsquema(LeArquivo(Arquivo), RegrasNFeTeste::EsquemaDoPacote(LeArquivo(Arquivo), "procNFe_v4.00.xsd")),
      "");

  // "Boletos" on the invoice: the title made by the database has no
  // portfolio, so the dialog asks for one (account 12345, portfolio 109).
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    TPedidoNotaDigitados::Mostra(Tela, "TSFinanceiro");
    TPedidoNotaDigitados::Clica(Tela, "BtnEmiteBoletos");
  });
  Impressao.Driver.QuandoAbrir([](TCustomForm& F) {
    EXPECT_EQ(F.Caption(), "Seleção de Carteira da Conta Corrente");
    TPedidoNotaDigitados::DigitaEm(*DriverEntregasTcp::Procura<TWinControl>(F, "DbLCBContaCorrente"), "12345");
    TPedidoNotaDigitados::DigitaEm(*DriverEntregasTcp::Procura<TWinControl>(F, "DbLCBCarteira"), "109");
    TPedidoNotaDigitados::Clica(F, "BtnConfirma");
  });
  Impressao.ImprimeNoArquivo(PdfBoletos);
  Impressao.Driver.QuandoAbrir([](TCustomForm& Form) {
    if (auto* Timer = DriverEntregasTcp::Procura<TTimer>(Form, "Timer")) Timer->Dispara();
  });
  AbreCadNotaFiscalSaida(nullptr, Nota, 0, "");

  // The order's three installments of 150,00, a boleto each read back.
  EXPECT_EQ(Sessao.Valor("select list(P.VALORPARCELA, ' ') from (select P.VALORPARCELA from PARCPAGARRECEBER P"
                         " join TITULOPAGARRECEBER T on T.PK = P.FK_TITULOPAGARRECEBER where T.FK_NOTAFISCALSAIDA = " +
                         N + " order by P.NUMERODAPARCELA) P"),
            "150.00 150.00 150.00");
  EXPECT_EQ(Digitados.Novas(Antes), std::vector<std::string>{"Deseja transmitir NF-e / Imprimir DANFE ?"});
  ASSERT_TRUE(fs::exists(PdfBoletos));
  EXPECT_EQ(InfoPdf(PdfBoletos)["Pages"], "3");
  const std::vector<std::string> Codigos = CodigosBarrasDosBoletos(Nota, 8);
  ASSERT_EQ(Codigos.size(), 3u);
  for (size_t K = 0; K < 3; ++K) {
    SCOPED_TRACE(K);
    EXPECT_EQ(LeCodigos(PdfBoletos, static_cast<int>(K) + 1), std::vector<std::string>{"I2/5:" + Codigos[K]});
  }

  // The realised deliveries: the invoice item delivered the order's item.
  TKvSharedConnection Realizadas;
  Realizadas.ChildName = "DMManEntregaPedVendaRealizado";
  Realizadas.ParentConnection = &DMClient()->SCGeralLoja;
  TKvClientDataSet Itens;
  Itens.RemoteServer = &Realizadas;
  Itens.ProviderName = "dspItensNotaSaida";
  Itens.FetchParams();
  Itens.Params.ParamByName("iPkNF").Value = TValor::Inteiro32(Nota);
  Itens.Open();
  ASSERT_EQ(Itens.RecordCount(), 1);
  TKvClientDataSet Entregas;
  Entregas.SetDataSetField(&Itens.FieldByName("QEntregaPedido"));
  ASSERT_EQ(Entregas.RecordCount(), 1);
  EXPECT_EQ(Entregas.FieldByName("FK_PEDIDOVENDA").AsInteger(), Pedido);
  EXPECT_EQ(Entregas.FieldByName("QUANTIDADEENTREGUE").AsString(), "3");
}
