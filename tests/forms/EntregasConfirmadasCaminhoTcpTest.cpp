// The confirmed-delivery road through a real server on 127.0.0.1 (TLS): an
// order of 3 tubes at 150,00 typed and saved on condition 60 (three
// installments), its delivery scheduled on the order as 2 and 1; both confirmed on
// "Programação de Entrega dos Produtos" by keys for one record of seller
// ANA (2 % plus the product's 1,5 %); "Fatura Entregas Confirmadas" makes
// the invoice of the 3 tubes (3 x 150,00 = 450,00); the signed NF-e sent
// to the fake authority and filed, valid against the official schema; its
// title the order's plan (3 x 150,00); "Boletos" on the invoice asks for
// the portfolio and prints a boleto per installment, each barcode read back
// by zbarimg and its typed line found on its page; the invoice item's
// delivery of the order's item shown on "Entregas Realizadas".
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/vendas/ManConfirmacaoPrazoEntrega.h"
#include "forms/vendas/ManEntregaPedRealizado.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/net/SocketConnection.h"
#include "platform/os/IniFile.h"
#include "platform/ui/SemJanela.h"
#include "regras/fiscal/CaminhosXML.h"
#include "tests/forms/AutoridadeNFeTeste.h"
#include "tests/forms/CarteiraBoletosTeste.h"
#include "tests/forms/CobrancaBoletosTeste.h"
#include "tests/forms/CodigosBoletosTeste.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/LinhaDigitavelTeste.h"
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
  // "Programação de Entrega dos Produtos": the order's number typed in its
  // lookup, searched, the seller typed, every row marked by "+" on the grid
  // and confirmed for today.
  void ConfirmaNaTela(const std::string& Numero, const std::string& Vendedor) {
    std::unique_ptr<TManConfirmacaoPrazoEntrega> Tela(
        dynamic_cast<TManConfirmacaoPrazoEntrega*>(TelaDaClasse("TManConfirmacaoPrazoEntrega").Fabrica(nullptr)));
    ASSERT_TRUE(Tela->Abre(0));
    Tela->Prepara(false, 0);
    Tela->Show();
    DigitaNoForm(*Tela, "DbLCBPedidoVenda", Numero, "BtnPesquisa");
    DriverEntregasTcp::Clica(*Tela->BtnPesquisa);
    ASSERT_TRUE(Tela->cdsConfirmaPrazo.Active());
    TClientDataSet& D = Tela->cdsConfirmaPrazo;
    std::string Listadas;
    for (D.First(); !D.Eof(); D.Next())
      Listadas += D.FieldByName("QUANTIDADEPREVISTA").AsBCD().ComEscala(0).ParaTexto() + " ";
    EXPECT_EQ(Listadas, "2 1 ");
    DigitaNoForm(*Tela, "DBLCBVendedor", Vendedor, "DBGItens");
    DriverEntregasTcp::Pressiona(Teclas::VK_ADD);
    for (D.First(); !D.Eof(); D.Next()) EXPECT_EQ(D.FieldByName("ENTREGACONFIRMADA").AsString(), "S");
    DriverEntregasTcp::Clica(*Tela->BtnConfirma);
    EXPECT_FALSE(Tela->cdsConfirmaPrazo.Active());
    DriverEntregasTcp::Pressiona(Teclas::VK_ESCAPE);
    EXPECT_FALSE(Tela->Visible());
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
  const int Vendedor = NovoVendedor("70", "ANA", {{"PERCENTUALCOMISSAO", "2"}, {"SOMAPERCCOMISSAOPRODUTO", "S"}});
  Digitados.Produto("501", "TUBO", "150",
                    {{"FK_UNIDADESAIDA", "1"}, {"FK_UNIDADEESTOQUE", "1"}, {"FK_CLASSIFICACAOFISCALIPI", "900"}});
  Sessao.Executa(
      {"update PRECOVENDA set PERCENTUALCOMISSAO = 1.5 where FK_PRODUTOS = (select PK from PRODUTOS"
       " where CODIGOPRODUTO = '501')"});
  // The item's delivery of 3 scheduled as two, 2 and the 1 the schedule
  // adds for the rest, each of exit kind 1, the store confirming its
  // deliveries.
  Sessao.Executa(
      {"update or insert into TIPOSAIDAPRODUTO (PK, CODIGO, DESCRICAO) values (1, 1, 'NORMAL')"
       " matching (PK)",
       "update CONFIGURACAOLOJA set PRAZOENTREGASAIDA = 'S', USACONFIRMACAOENTREGA = 'S'"
       " where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  std::string Programadas;
  const auto Programa = [&Programadas](TCustomForm& F) {
    const auto Em = [&F](const std::string& Nome) -> TWinControl& {
      return *DriverEntregasTcp::Procura<TWinControl>(F, Nome);
    };
    TPedidoNotaDigitados::DigitaEm(Em("ENQuantidade1"), "2");
    for (const char* Tipo : {"DBLCBTipoSaida1", "DBLCBTipoSaida2"}) TPedidoNotaDigitados::DigitaEm(Em(Tipo), "1");
    for (const char* Nome : {"ENQuantidade1", "ENQuantidade2"})
      Programadas += Utf8::Apara(dynamic_cast<TCustomEdit&>(Em(Nome)).Text()) + " ";
    TPedidoNotaDigitados::Clica(F, "BtnConfirma");
  };
  const int Pedido = Digitados.PedidoDigitado("700", {{"501", "3", {}, Programa}});
  ASSERT_NE(Pedido, 0);
  EXPECT_EQ(Programadas, "2,000 1,000 ");
  const std::string P = std::to_string(Pedido);
  const std::string Numero = Sessao.Valor("select NUMEROPEDIDOVENDA from PEDIDOVENDA where PK = " + P);
  const size_t AntesConfirmacao = Impressao.Mensagens().size();
  ConfirmaNaTela(Numero, "70");
  EXPECT_EQ(Digitados.Novas(AntesConfirmacao), std::vector<std::string>{});
  // Both deliveries confirmed today for one record of ANA (2 %, adding the
  // product's 1,5 %): 450,00 / 3 x 2 = 300,00 at 3,5 % = 10,50 and
  // 450,00 / 3 x 1 = 150,00 at 3,5 % = 5,25; the record 15,75.
  EXPECT_EQ(Sessao.Linhas("select cast(QUANTIDADEPREVISTA as integer), FK_TIPOSAIDAPRODUTO, ENTREGACONFIRMADA,"
                          " iif(DATACONFIRMACAO = current_date, 'hoje', '?') from ENTREGAPEDIDOVENDA order by"
                          " CODIGOENTREGA"),
            (TLinhas{{"2", "1", "S", "hoje"}, {"1", "1", "S", "hoje"}}));
  EXPECT_EQ(Sessao.Linhas("select I.BASECOMISSAO, I.PERCENTUALCOMISSAO, I.VALORCOMISSAO from ITENSVENDEDORPEDIDO I"
                          " where exists (select 1 from ENTREGAPEDIDOVENDA E where E.FK_VENDEDORPEDIDOVENDA ="
                          " I.FK_VENDEDORPEDIDOVENDA) order by I.BASECOMISSAO desc"),
            (TLinhas{{"300.00", "3.5000", "10.50"}, {"150.00", "3.5000", "5.25"}}));
  EXPECT_EQ(Sessao.Linhas("select S.FK_VENDEDOR, S.VALORCOMISSAO from VENDEDORPEDIDOVENDA S where exists (select 1"
                          " from ENTREGAPEDIDOVENDA E where E.FK_VENDEDORPEDIDOVENDA = S.PK)"),
            (TLinhas{{std::to_string(Vendedor), "15.75"}}));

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
  // The order's item, of a billing nature, wholly delivered: "Faturado" (5).
  EXPECT_EQ(Sessao.Valor("select I.FK_NATUREZAFISCAL || '|' || P.FK_SITUACAOPEDIDO from PEDIDOVENDA P"
                         " join ITENSPEDIDOVENDA I on I.FK_PEDIDOVENDA = P.PK where P.PK = " +
                         P),
            "60|5");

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
  // The authority's rules, and the figures worked by hand: 3 x 150,00 =
  // 450,00 of goods and of note, billed in three duplicates of 150,00.
  const std::string Xml = LeArquivo(Arquivo);
  EXPECT_EQ(RegrasNFeTeste::ConfereRegrasNFe(Xml), "");
  for (const char* Trecho :
       {"<qCom>3.0000</qCom>", "<vProd>450.00</vProd>", "<vNF>450.00</vNF>", "<vOrig>450.00</vOrig>"})
    EXPECT_NE(Xml.find(Trecho), std::string::npos) << Trecho;
  size_t Duplicatas = 0;
  for (size_t Em = Xml.find("<vDup>150.00</vDup>"); Em != std::string::npos;
       Em = Xml.find("<vDup>150.00</vDup>", Em + 1))
    ++Duplicatas;
  EXPECT_EQ(Duplicatas, 3u);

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
  // Number, value and due date of each as the order's plan has them.
  const TLinhas Plano = Sessao.Linhas(
      "select D.NUMEROPARCELA, D.VALOR, D.DATAVENCIMENTO from DEFINICAOPARCELASPEDIDO D join DEFINICAOTITULOPEDIDO T"
      " on T.PK = D.FK_DEFINICAOTITULOPEDIDO where T.FK_PEDIDOVENDA = " +
      P + " order by D.NUMEROPARCELA");
  ASSERT_EQ(Plano.size(), 3u);
  EXPECT_EQ(Sessao.Linhas("select P.NUMERODAPARCELA, P.VALORPARCELA, P.DATAVENCIMENTO from PARCPAGARRECEBER P join"
                          " TITULOPAGARRECEBER T on T.PK = P.FK_TITULOPAGARRECEBER where T.FK_NOTAFISCALSAIDA = " +
                          N + " order by P.NUMERODAPARCELA"),
            Plano);
  EXPECT_EQ(Digitados.Novas(Antes), std::vector<std::string>{"Deseja transmitir NF-e / Imprimir DANFE ?"});
  ASSERT_TRUE(fs::exists(PdfBoletos));
  EXPECT_EQ(InfoPdf(PdfBoletos)["Pages"], "3");
  // Each barcode read back by zbarimg is the layout's, carries 150,00 in
  // cents and its installment's due-date factor, and its typed line (recomputed from the read barcode by the
  // modulo 10 and 11 rules) is the one printed on its page.
  const std::vector<std::string> Codigos = CodigosBarrasDosBoletos(Nota, 8);
  ASSERT_EQ(Codigos.size(), 3u);
  const std::vector<TPalavra> Textos = Palavras(PdfBoletos);
  // The due-date factor: days since 22/02/2025, which is 1000.
  const TLinhas Fatores = Sessao.Linhas(
      "select P.DATAVENCIMENTO - date '2025-02-22' + 1000 from PARCPAGARRECEBER P"
      " join TITULOPAGARRECEBER T on T.PK = P.FK_TITULOPAGARRECEBER where"
      " T.FK_NOTAFISCALSAIDA = " +
      N + " order by P.NUMERODAPARCELA");
  ASSERT_EQ(Fatores.size(), 3u);
  for (size_t K = 0; K < 3; ++K) {
    SCOPED_TRACE(K);
    const std::vector<std::string> Lidos = LeCodigos(PdfBoletos, static_cast<int>(K) + 1);
    ASSERT_EQ(Lidos, std::vector<std::string>{"I2/5:" + Codigos[K]});
    const std::string Lido = Lidos[0].substr(5);
    ASSERT_EQ(Lido.size(), 44u);
    EXPECT_EQ(Lido.substr(9, 10), "0000015000");
    EXPECT_EQ(Lido.substr(5, 4), Fatores[K][0]);
    EXPECT_EQ(Lido[4] - '0', Modulo11GeralBoleto(Lido));
    const std::string L = LinhaDigitavelDoCodigo(Lido);
    const std::string Impressa = L.substr(0, 5) + "." + L.substr(5, 5) + " " + L.substr(10, 5) + "." + L.substr(15, 6) +
                                 " " + L.substr(21, 5) + "." + L.substr(26, 6) + " " + L.substr(32, 1) + " " +
                                 L.substr(33);
    const std::string Pagina = TextoDaPagina(Textos, static_cast<int>(K) + 1);
    EXPECT_NE(Pagina.find(Impressa), std::string::npos) << Impressa << "\n" << Pagina;
  }

  // "Entregas Realizadas" of the invoice's series and number: its one item
  // delivered the 3 tubes of the order's item.
  const std::string Serie = Sessao.Valor("select CODSERIENOTA from SERIENOTA where PK = 30");
  const std::string NumeroNota = Sessao.Valor("select CODIGONOTA from NOTAFISCALSAIDA where PK = " + N);
  std::unique_ptr<TManEntregaPedRealizado> Realizadas(
      dynamic_cast<TManEntregaPedRealizado*>(TelaDaClasse("TManEntregaPedVendaRealizado").Fabrica(nullptr)));
  ASSERT_TRUE(Realizadas->Abre(0));
  Realizadas->Show();
  DigitaNoForm(*Realizadas, "DbLCBSerieNota", Serie, "DbLCBNF");
  DigitaNoForm(*Realizadas, "DbLCBNF", NumeroNota, "BtnPesquisa");
  DriverEntregasTcp::Clica(*DriverEntregasTcp::Procura<TControl>(*Realizadas, "BtnPesquisa"));
  ASSERT_TRUE(Realizadas->cdsItensNF.Active());
  ASSERT_EQ(Realizadas->cdsItensNF.RecordCount(), 1);
  std::string Mostradas;
  TClientDataSet& E = Realizadas->cdsEntrega;
  for (E.First(); !E.Eof(); E.Next())
    Mostradas += E.FieldByName("NUMEROPEDIDOVENDA").AsString() + "/" + E.FieldByName("CODIGOITEM").AsString() + "/" +
                 E.FieldByName("QUANTIDADEENTREGUE").AsBCD().ComEscala(0).ParaTexto() + " ";
  EXPECT_EQ(Mostradas, Numero + "/1/3 ");
  Impressao.Roteiro.Responde("Sim");
  DriverEntregasTcp::Pressiona(Teclas::VK_ESCAPE);
  DriverEntregasTcp::Pressiona(Teclas::VK_ESCAPE);
  EXPECT_FALSE(Realizadas->Visible());
}
