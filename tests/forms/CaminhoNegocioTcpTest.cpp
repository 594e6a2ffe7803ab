// The whole business path through a real server on 127.0.0.1, as a user
// runs it on the screens: an order typed and saved; "Gera Nota" makes its
// invoice of three installments; "Consulta / Transmissão NF-e" sends the
// signed NF-e to the fake authority, which authorises it: the processed
// XML filed and valid, the DANFE showing the protocol, the boleto button
// pressed, its three barcodes read back as the titles'; a correction letter
// sent and filed; the invoice's labels printed to a folder queue; the
// invoice dispatched and its delivery receipt posted; every stored row of
// the path read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "boleto/ArquivoCnab.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/fiscal/SelEtiquetaCodBarrasNotasSaida.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/os/IniFile.h"
#include "platform/ui/SemJanela.h"
#include "regras/fiscal/CaminhosXML.h"
#include "regras/fiscal/ChaveDFe.h"
#include "tests/forms/AutoridadeNFeTeste.h"
#include "tests/forms/CarteiraBoletosTeste.h"
#include "tests/forms/CobrancaBoletosTeste.h"
#include "tests/forms/CodigosBoletosTeste.h"
#include "tests/forms/ConfiguracaoEtiquetaTeste.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/PedidoNotaTeste.h"
#include "tests/forms/RegrasNFeTeste.h"
#include "tests/platform/report/Ferramentas.h"

namespace {

using DriverCaminho = TDriverSemJanela;

// The NF-e fixture's company in SP over TCP, with the order's settings:
// series 30 of model 55; the operation and its nature raising receivables
// and controlling dispatch; boletos after the authorisation on the Itaú
// portfolio 8 the store gives new titles; carrier 30 of the fixture; the
// invoice label layout 90 (type 4, the customer's name from its registration) on the text printer.
class CaminhoNegocioTcp : public TAutoridadeNFeTeste {
protected:
  CaminhoNegocioTcp() : TAutoridadeNFeTeste(TTransporte::Tcp) {}
  void SetUp() override {
    PreparaAutoridade();
    Digitados.Prepara();
    Sessao.Executa(CarteiraItau109);
    // New rows numbered past the fixture's.
    std::vector<std::string> Sequencias;
    for (const char* S : {"PRODUTOS", "GRADEPRODUTO", "ENTIDADES", "CLIENTES", "ENTIDADESENDERECOS", "UNIDADEMEDIDA",
                          "PEDIDOVENDA", "LOTEPRODUTO"})
      Sequencias.push_back(std::string("alter sequence G_") + S + " restart with 1000");
    Sessao.Executa(Sequencias);
    Sessao.Executa({
        "delete from SERIENOTA where PK = 1",
        "update SERIENOTA set FK_MODELODOCUMENTOFISCAL = 26, SERIENOTAFISCAL = '1', ULTIMONUMERO = 100 where PK = 30",
        "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (900, '7306.30.00', 'TUBOS')",
        "update OPNOTAFISCAL set GERAFINANCEIRO = 'S', CONTROLAEXPEDICAO = 'S' where PK = 20",
        "update NATUREZAFISCAL set GERAFINANCEIRO = 'S' where PK = 60",
        "update CONFIGURACAOLOJA set FINANCEIROPELOPEDIDO = 'N' where FK_EMPRESAS = 1",
        "update CONFIGURACAOFATURAMENTO set EMITEBOLETOAPOSFATURADO = 'S', FK_CARTEIRACONTACORRENTE = 8"
        " where FK_EMPRESAS = 1",
        "update ENTIDADES set TRANSPORTADORA = 'S', FK_GRUPOEMPRESAS = 1 where PK = 30",
        "insert into TIPOETIQUETA (PK, DESCRICAO, TEXTOSQL) values (4, 'Notas Fiscais de Saida',"
        " 'select N.PK, S.SERIENOTAFISCAL, N.CODIGONOTA, E.NOME as NOMECLIENTE from NOTAFISCALSAIDA N"
        " left outer join SERIENOTA S on S.PK = N.FK_SERIENOTA left outer join ENTIDADES E on E.PK = N.FK_ENTIDADES"
        " where N.PK = :iPk')",
        ConfiguracaoEtq(90, 4, 1, 1, 60),
        "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, LINHA, COLUNA, CAMPO, FK_FORMATOIMPRESSAOCAMPO,"
        " INTEIROS, DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS) values"
        " (901, 90, 0, 0, 'NOMECLIENTE', 1, 0, 0, 0, 0, 'N', 'N', 'N')",
        "insert into TIPOIMPRESSORA (PK, CODIGO, NOME, FK_DRIVERIMPRESSORA, AVANCOESQUERDA)"
        " values (1, 1, 'epson lx-300', 1, 0)",
    });
    Contingencia(1, "S", "N");
    RecarregaConfiguracaoLoja();
    TIniFile Ini(KvAmbiente().CaminhoArquivoIni());
    Ini.WriteString("FilasImpressao", "Texto", Impressao.Filas / "fila|EPSON LX-300");
  }
  void TearDown() override {
    RotinasNotaSaida() = {};
    TAutoridadeNFeTeste::TearDown();
  }

  // The invoice form's next opening: Acao run on it, then closed.
  void NaNota(std::function<void(TCadNotaFiscalSaida&)> Acao) {
    Impressao.Driver.QuandoAbrir([Acao](TCustomForm& F) {
      Acao(dynamic_cast<TCadNotaFiscalSaida&>(F));
      F.Close();
    });
  }
  static void AbreNota(int Nota) { AbreCadNotaFiscalSaida(nullptr, Nota, 0, ""); }
  std::unique_ptr<TTelaGenerica> Abre(const char* Classe) {
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse(Classe).Fabrica(nullptr));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    return Tela;
  }
  static void Clica(TComponent& Tela, const std::string& Nome) { TPedidoNotaDigitados::Clica(Tela, Nome); }
  TPedidoNotaDigitados Digitados{Sessao, Impressao.Driver, Impressao.Roteiro};
  TEmailsDosEventosNFe Emails;
};

}  // namespace

TEST_F(CaminhoNegocioTcp, PedidoNotaNFeBoletosCartaEtiquetasExpedicao) {
  ASSERT_TRUE(Sessao.PorTcp());
  // A sale in the company's state: the order's nature is of an internal sale.
  Digitados.EnderecoNoEstado = true;
  const int Cliente = NovoCliente("700", "MERCADO CENTRAL LTDA",
                                  {{"FK_PAISES", "1"}, {"CNPJ", "11.444.777/0001-61"}, {"FK_TABELAPRECOVENDA", "30"}});
  Digitados.Produto("501", "TUBO", "150",
                    {{"FK_UNIDADESAIDA", "1"}, {"FK_UNIDADEESTOQUE", "1"}, {"FK_CLASSIFICACAOFISCALIPI", "900"}});

  // The order of 3 tubes typed and saved; its invoice made by "Gera Nota".
  const int Pedido = Digitados.PedidoDigitado("700", {{"501", "3"}});
  ASSERT_NE(Pedido, 0);
  const std::string P = std::to_string(Pedido);
  Digitados.NotaDoPedido(Sessao.Valor("select NUMEROPEDIDOVENDA from PEDIDOVENDA where PK = " + P), nullptr,
                         [](TCadNotaFiscalSaida& T) { ASSERT_EQ(T.Barra().Modo(), 1); });
  const std::string N = Sessao.Valor("select PK from NOTAFISCALSAIDA");
  ASSERT_NE(N, "nenhuma");
  const int Nota = std::stoi(N);
  EXPECT_EQ(Sessao.Valor("select FK_ENTIDADES from NOTAFISCALSAIDA where PK = " + N), std::to_string(Cliente));

  // The fake authority's canned answers name the key ahead: the NF-e built
  // once as the transmission builds it, its key kept on the invoice so that
  // the transmission keeps its numeric code.
  const std::string Chave = ChaveDaNota(teNormal, Nota);
  Sessao.Executa({"update NOTAFISCALSAIDA set CHAVENFE = '" + Chave + "' where PK = " + N});
  Autoridades({107}, {108});
  RespondeLote(Chave, 100);

  // "Consulta / Transmissão NF-e", Yes: sent, authorised, the DANFE printed,
  // the log closed and the boletos printed.
  const std::string PdfBoletos = (Pasta / "boletos.pdf").string();
  Impressao.Roteiro.Responde("Sim");
  const size_t Antes = Impressao.Mensagens().size();
  std::string Status;
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnNFe");
    Status = Tela.DataSet().FieldByName("STATUSNOTA").AsString();
  });
  Impressao.DisparaEspera();
  Impressao.ImprimeNoArquivo(PdfDanfe());
  FechaLog();
  Impressao.ImprimeNoArquivo(PdfBoletos);
  AbreNota(Nota);
  EXPECT_EQ(Digitados.Novas(Antes), std::vector<std::string>{"Deseja transmitir NF-e / Imprimir DANFE ?"});
  EXPECT_EQ(Logs, std::vector<std::string>{"Operações DF-e - Transmissão de NF-e"});
  EXPECT_EQ(Status, "T");
  EXPECT_EQ(ConfereRequisicoes(), "");

  // The processed NF-e filed under its issue month, valid and signed.
  const fs::path Arquivo = MontaCaminhoXMLNFe((Pasta / "xml").string(), Date(), Chave);
  EXPECT_EQ(Arquivo.filename().string(), Chave + "-nfe.xml");
  ASSERT_TRUE(fs::exists(Arquivo)) << Arquivo;
  EXPECT_EQ(
      ValidaContraEsquema(LeArquivo(Arquivo), RegrasNFeTeste::EsquemaDoPacote(LeArquivo(Arquivo), "procNFe_v4.00.xsd")),
      "");
  EXPECT_EQ(RegrasNFeTeste::ConfereRegrasNFe(LeArquivo(Arquivo)), "");
  std::string Verificacao;
  EXPECT_EQ(ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--id-attr:Id", "infNFe", "--trusted-pem",
                             CertificadosTeste().CA().string(), Arquivo.string()},
                            &Verificacao),
            0)
      << Verificacao;
  // The DANFE with the protocol and the key.
  ConfereDanfe(true, PdfDanfe(), {"135240000000001", FormataChaveDFe(Chave, " ")});

  // The boleto button pressed once: a boleto per installment, numbered by
  // portfolio 8, each page's barcode the one the bank layout builds.
  ASSERT_TRUE(fs::exists(PdfBoletos));
  EXPECT_EQ(InfoPdf(PdfBoletos)["Pages"], "3");
  const std::vector<std::string> Codigos = CodigosBarrasDosBoletos(Nota, 8);
  ASSERT_EQ(Codigos.size(), 3u);
  for (size_t K = 0; K < 3; ++K) {
    SCOPED_TRACE(K);
    EXPECT_EQ(Codigos[K].size(), 44u);
    EXPECT_EQ(LeCodigos(PdfBoletos, static_cast<int>(K) + 1), std::vector<std::string>{"I2/5:" + Codigos[K]});
  }

  // "Carta Correção" on the tab "NF-e": the letter of the invoice with the
  // gross weight's irregularity saved and, Yes, sent as CC-e; the invoice's
  // grid shows it once the form closes.
  Estado->Responde("POST", CaminhoEvento, "",
                   {200, Envelope("nfeResultMsg", RetornoEventos(RespostaEvento(Chave, 1, 135)))});
  int Cartas = 0;
  const size_t AntesCarta = Impressao.Mensagens().size();
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    auto* Pagina = DriverCaminho::Procura<TTabSheet>(Tela, "TSNFe");
    Pagina->PageControl()->SetActivePage(Pagina);
    Impressao.Driver.QuandoAbrir([&](TCustomForm& F) {
      auto& Carta = dynamic_cast<TTelaGenerica&>(F);
      EXPECT_EQ(Carta.DataSet().FieldByName("NumeroSequenciaCCe").AsInteger(), 1);
      Clica(Carta, "BtnInclueIrregularidades");
      DigitaESai(Carta, "DBCBIrregularidade", "16", "DBMMRetificacoes");
      DriverCaminho::Digita("PESO BRUTO DE 12,5 KG");
      Clica(Carta, "BtnGravaIrregularidades");
      Clica(Carta, "BtnCancelaIrregularidades");
      Impressao.Roteiro.Responde("Sim");
      // The sending's wait, the e-mail's, then the log.
      Impressao.DisparaEspera();
      Impressao.DisparaEspera();
      FechaLog();
      Clica(Carta, "BtnGrava");
      // Saved, the form starts the next letter, left.
      if (Carta.Barra().Modo() != 0) {
        Impressao.Roteiro.Responde("Sim");
        Clica(Carta, "BtnCancela");
      }
      F.Close();
    });
    Clica(Tela, "BtnCartaCorrecao");
    Cartas = Tela.cdsCartaCorrecao.RecordCount();
  });
  AbreNota(Nota);
  EXPECT_EQ(Digitados.Novas(AntesCarta),
            (std::vector<std::string>{"Deseja transmitir CC-e / Imprimir Carta de Correção ?",
                                      "Deseja Cancelar a Operação ?"}));
  EXPECT_EQ(Logs,
            (std::vector<std::string>{"Operações DF-e - Transmissão de NF-e", "Operações DF-e - Transmissão de CC-e"}));
  EXPECT_EQ(Cartas, 1);
  fs::path ArquivoCCe;
  for (const auto& E : fs::recursive_directory_iterator(Pasta / "xml"))
    if (E.path().filename() == Chave + "-1-cce.xml") ArquivoCCe = E.path();
  ASSERT_FALSE(ArquivoCCe.empty());
  EXPECT_EQ(ValidaContraEsquema(LeArquivo(ArquivoCCe), "procCCeNFe_v1.00.xsd"), "");
  ASSERT_EQ(Emails.Enviados.size(), 1u);
  EXPECT_NE(Emails.Enviados[0].Anexos.find(ArquivoCCe.string()), std::string::npos) << Emails.Enviados[0].Anexos;
  EXPECT_EQ(ConfereRequisicoes(), "");

  // The invoice's label on the text printer's folder queue.
  {
    auto Etiquetas = Abre("TSelEtiquetaCodBarrasNotasSaida");
    auto& F = dynamic_cast<TSelEtiquetaCodBarrasNotasSaida&>(*Etiquetas);
    const std::string Hoje = FormatDateTime("ddmmyyyy", Date());
    DigitaESai(F, "EDEmissaoInicial", Hoje, "EDEmissaoFinal");
    DigitaESai(F, "EDEmissaoFinal", Hoje, "DbLCBConfiguracaoEtiquetas");
    DigitaESai(F, "DbLCBConfiguracaoEtiquetas", "90", "EDEmissaoInicial");
    Clica(F, "BtnConfirma");
    ASSERT_TRUE(F.cdsNotas.Active());
    F.FocusControl(F.DBGNotas);
    DriverCaminho::Pressiona(Teclas::VK_HOME);
    DriverCaminho::Pressiona(Teclas::VK_SPACE);
    // The text printer, not the file the DANFE went to.
    Impressao.Configura([this](TLibConfigImpressao& Config) {
      if (Config.CKArquivo->Checked()) DriverCaminho::Clica(*Config.CKArquivo);
      const auto& Nomes = Config.CBImpressoras->Items();
      Config.CBImpressoras->SetItemIndex(
          static_cast<int>(std::find(Nomes.begin(), Nomes.end(), "Texto") - Nomes.begin()));
      Config.AtualizaImpressora();
      Impressao.Driver.QuandoAbrir(
          [](TCustomForm& Espera) { DriverCaminho::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    });
    Clica(F, "BtnImprime");
  }
  EXPECT_NE(Impressao.Filas.Trabalho(1).find("MERCADO CENTRAL LTDA"), std::string::npos) << Impressao.Filas.Trabalho(1);

  // The invoice in dispatch 1 of carrier 30, then its delivery receipt.
  const size_t AntesExpedicao = Impressao.Mensagens().size();
  {
    auto Expedicao = Abre("TCadExpedicaoNotaFiscal");
    Clica(*Expedicao, "BtnInclue");
    DigitaESai(*Expedicao, "DBEDCodigo", "1", "DBLCFK_EntidadeTransportadora");
    DigitaESai(*Expedicao, "DBLCFK_EntidadeTransportadora", "30", "DBEDContato");
    Clica(*Expedicao, "BtnInclueNotasExpedidas");
    DigitaESai(*Expedicao, "DbLCBNotaFiscal", "100", "DBEDQuantidadeVolumesNotasExpedidas");
    Clica(*Expedicao, "BtnGravaNotasExpedidas");
    Clica(*Expedicao, "BtnGrava");
  }
  {
    auto Canhoto = Abre("TLancamentoCanhotoNotaFiscal");
    Clica(*Canhoto, "BtnInclue");
    DigitaESai(*Canhoto, "DbLCBNotaFiscal", "100", "DBEDDataEntrega");
    DigitaESai(*Canhoto, "DBEDDataEntrega", FormatDateTime("dd/mm/yyyy", Date()), "DBEDHoraEntrega");
    DigitaESai(*Canhoto, "DBEDHoraEntrega", "1430", "DbLCBNotaFiscal");
    Clica(*Canhoto, "BtnGrava");
    Clica(*Canhoto, "BtnConfirma");
  }
  EXPECT_EQ(Digitados.Novas(AntesExpedicao), std::vector<std::string>{});

  // Every stored row of the path.
  const std::string Hoje = FormatDateTime("dd/mm/yyyy", Date());
  EXPECT_EQ(Sessao.Linhas("select FK_SITUACAOPEDIDO from PEDIDOVENDA where PK = " + P), (TLinhas{{"5"}}));
  EXPECT_EQ(Sessao.Linhas("select FK_PEDIDOVENDA from NOTASPEDIDOVENDA where FK_NOTAFISCALSAIDA = " + N),
            (TLinhas{{P}}));
  EXPECT_EQ(Sessao.Linhas("select CODIGONOTA, STATUSNOTA, CHAVENFE, PROTOCOLONFE, TOTALNOTASAIDA from"
                          " NOTAFISCALSAIDA where PK = " +
                          N),
            (TLinhas{{"100", "T", Chave, "135240000000001", "450.00"}}));
  EXPECT_EQ(Sessao.Linhas("select QUANTIDADEPARCELAS, VALORTOTAL, FK_CARTEIRASCONTACORRENTE from TITULOPAGARRECEBER"
                          " where FK_NOTAFISCALSAIDA = " +
                          N),
            (TLinhas{{"3", "450.00", "8"}}));
  EXPECT_EQ(Sessao.Linhas("select P.NUMERODAPARCELA, P.VALORTOTAL, B.NOSSONUMERO, B.FK_CARTEIRASCONTACORRENTE from"
                          " PARCPAGARRECEBER P join TITULOPAGARRECEBER T on T.PK = P.FK_TITULOPAGARRECEBER join"
                          " BOLETOPARCPAGARRECEBER L on L.FK_PARCPAGARRECEBER = P.PK join BOLETOS B on B.PK ="
                          " L.FK_BOLETOS where T.FK_NOTAFISCALSAIDA = " +
                          N + " order by P.NUMERODAPARCELA"),
            (TLinhas{{"1", "150.00", "301", "8"}, {"2", "150.00", "302", "8"}, {"3", "150.00", "303", "8"}}));
  EXPECT_EQ(Sessao.Linhas("select C.NUMEROSEQUENCIACCE, C.PROTOCOLOCCE, I.CODIGO, I.RETIFICACAO from CARTACORRECAO C"
                          " join IRREGULARIDADESCARTACORRECAO I on I.FK_CARTACORRECAO = C.PK where"
                          " C.FK_NOTAFISCALSAIDA = " +
                          N),
            (TLinhas{{"1", "135240000010001", "16", "PESO BRUTO DE 12,5 KG"}}));
  EXPECT_EQ(Sessao.Linhas("select X.CODIGO, X.FK_ENTIDADETRANSPORTADORA, E.DATAENTREGA, substring(E.HORAENTREGA from 1"
                          " for 5) from EXPEDICAONOTAFISCAL X join NOTASEXPEDIDAS E on E.FK_EXPEDICAONOTAFISCAL = X.PK"
                          " where E.FK_NOTAFISCALSAIDA = " +
                          N),
            (TLinhas{{"1", "30", Hoje, "14:30"}}));

  // The boletos sent to the bank from the remittance screen; the bank's
  // return pays the first with 2,00 of interest, refuses the second and
  // writes off the third; confirmed on the return screen, it settles the
  // first installment on the account.
  const TPastaTemporaria Remessas;
  {
    auto Remessa = Abre("TRemessaBoletos");
    DigitaNaCaixa(*Remessa, "DbLCBContaCorrente", "12345");
    DigitaNaCaixa(*Remessa, "DbLCBCarteira", "109");
    DigitaNoCampo(*Remessa, "EDPastaRemessa", std::filesystem::path(Remessas / "x").parent_path().string());
    Clica(*Remessa, "BtnPesquisa");
    EXPECT_EQ(DadosDaGrade(*Remessa, "DBGBoletos").RecordCount(), 3);
    Clica(*Remessa, "BtnGeraRemessa");
  }
  const std::string ArquivoRemessa = Remessas / Sessao.Valor("select NOMEARQUIVO from REMESSABOLETOS");
  GravaArquivoRemessa(Remessas / "RETORNO.RET", RetornoItau400(LeArquivoRetorno(ArquivoRemessa), "15200", "200"));
  {
    auto Retorno = Abre("TRetornoBoletos");
    DigitaNaCaixa(*Retorno, "DbLCBContaCorrente", "12345");
    DigitaNaCaixa(*Retorno, "DbLCBCarteira", "109");
    DigitaNoCampo(*Retorno, "EDArquivoRetorno", Remessas / "RETORNO.RET");
    Clica(*Retorno, "BtnLeRetorno");
    EXPECT_EQ(DadosDaGrade(*Retorno, "DBGRegistros").RecordCount(), 3);
    Clica(*Retorno, "BtnConfirmaRetorno");
  }
  EXPECT_EQ(Sessao.Linhas("select P.NUMERODAPARCELA, P.VALOREMABERTOPARCELA, S.FK_STATUS, SB.FK_STATUS from"
                          " PARCPAGARRECEBER P join TITULOPAGARRECEBER T on T.PK = P.FK_TITULOPAGARRECEBER join"
                          " PROC_STATUSATUALPARCTITULO(P.PK) S on 1 = 1 join P_STATUSBOLETOPARCELA(P.PK) SB on 1 = 1"
                          " where T.FK_NOTAFISCALSAIDA = " +
                          N + " order by P.NUMERODAPARCELA"),
            (TLinhas{{"1", "0.00", "11", "6"}, {"2", "150.00", "1", "4"}, {"3", "150.00", "1", "7"}}));
  EXPECT_EQ(Sessao.Linhas("select B.FK_CONTACORRENTE, B.DATABAIXA, B.VALORPAGOBAIXA, P.VALORPARCELA, P.VALORJUROS"
                          " from BAIXAPAGARRECEBER B join PARCELASPAGASBAIXA P on P.FK_BAIXAPAGARRECEBER = B.PK"),
            (TLinhas{{"2", Hoje, "152.00", "150.00", "2.00"}}));
}
