// The service invoice on the Qt windows over the demonstration data as it is
// made: a new invoice for customer 1 in the company's RPS series and service
// operation, one service typed with its price, its taxes shown by
// "Tributação" and confirmed, saved with no message box; another with its
// receivable title of three installments typed on "Financeiro". Then an RPS typed
// and saved, written into the day's batch file by its selection, and the
// municipality's return imported from the screen the selection offers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <QGuiApplication>
#include <QScreen>
#include <QTableView>
#include <QWidget>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/TributacaoNFSaida.h"
#include "forms/servicos/CadNotaFiscalServico.h"
#include "forms/servicos/SelRPSEnvio.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/os/Programa.h"
#include "tests/forms/TelasXvfb.h"

namespace {

namespace fs = std::filesystem;

class NotaFiscalServicoXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
    // As the demonstration is set up: the municipalities in its own database.
    Sessao.CorreioNoProprioBanco();
    RecarregaConfiguracaoLoja();
  }
  // A click on the edit, its text selected and typed over, then Tab.
  static void SubstituiTexto(QWidget* W, const QString& Texto) {
    ASSERT_NE(W, nullptr);
    UsuarioQt::Clica(W);
    ASSERT_TRUE(UsuarioQt::Espera([W] { return UsuarioQt::Foco() == W; }));
    UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
  }
};

// 150.00 of service 03.001.0001 under the demonstration's operation 5 (ISS
// 2 % withheld, no federal retention): ISS 3.00, total 147.00, its PIS and
// COFINS confirmed in "Tributação"; the service's unit UN, the client's
// address, and the saved invoice's digital authentication.
TEST_F(NotaFiscalServicoXvfb, UmServicoDigitadoEGravado) {
  auto Forma = Abre("TCadNotaFiscalServico");
  auto& Nota = dynamic_cast<TCadNotaFiscalServico&>(*Forma);
  QWidget* Janela = Renderizador.Widget(*Forma);
  ASSERT_NE(Janela, nullptr);
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela->frameGeometry()));
  // A message box on the way fails the walk instead of waiting for an answer;
  // the closing cancellation's question, which this watcher may see first, is answered.
  bool Cancelando = false;
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Erro" || T == "Aviso" || T == "Atenção"; },
                            [&Cancelando](QWidget& J) {
                              if (Cancelando && UsuarioQt::Responde(J, "Sim")) return;
                              ADD_FAILURE() << "mensagem na tela: " << UsuarioQt::Textos(J);
                              UsuarioQt::Responde(J, "Ok");
                            });
  UsuarioQt::Clica(Widget(*Forma, "BtnInclue"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 1; }));
  Preenche(*Forma, "DbLCBCliente", "1");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().FieldByName("FK_ENTIDADES").AsInteger() != 0; }));
  TKvClientDataSet& Itens = Nota.cdsItensNotaFiscalSaida();
  UsuarioQt::Clica(Widget(*Forma, "BtnInclueItensNota"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Itens.State() == TDataSetState::dsInsert; }));
  Preenche(*Forma, "DbLCBCodProduto", "03.001.0001");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Itens.FieldByName("FK_GRADEPRODUTOS").AsInteger() != 0; }));
  Preenche(*Forma, "DbENValorUnitario", "150,00");
  bool Mostrou = false, Coube = false;
  UsuarioQt::QuandoAparecer(
      [](const QString& Titulo) {
        return Titulo == QString::fromUtf8("Tributação da Nota Fiscal") &&
               dynamic_cast<TTributacaoNFSaida*>(Screen().ActiveForm());
      },
      [&](QWidget& Dialogo) {
        Mostrou = true;
        auto& F = dynamic_cast<TTributacaoNFSaida&>(*Screen().ActiveForm());
        UsuarioQt::Espera([&] { return Dialogo.frameGeometry().size() != Dialogo.size(); });
        Coube = QGuiApplication::primaryScreen()->availableGeometry().contains(Dialogo.frameGeometry());
        UsuarioQt::Clica(Widget(*F.BtnConfirma));
      });
  UsuarioQt::Clica(Widget(*Forma, "BtnTributacao"));
  EXPECT_TRUE(Mostrou);
  EXPECT_TRUE(Coube);
  UsuarioQt::Clica(Widget(*Forma, "BtnGravaItensNota"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().FieldByName("VALORSERVICO").AsFloat() == 150; }));
  if (Nota.Detalhe("ItensNota")->Barra->EditandoItem()) UsuarioQt::Clica(Widget(*Forma, "BtnCancelaItensNota"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Itens.EmEdicao(); }));
  EXPECT_EQ(Forma->DataSet().FieldByName("VALORISS").AsBCD(), TDecimal(300, 2));
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadNotaFiscalServico.png");
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  ASSERT_TRUE(UsuarioQt::Espera(
      [&] { return Sessao.Valor("select count(*) from NOTAFISCALSAIDA where NOTASERVICO = 'S'") == "1"; }));
  EXPECT_EQ(Sessao.Linhas("select S.CODSERIENOTA, O.CODIGOOPNOTA, N.VALORSERVICO, N.VALORISS, N.TOTALNOTASAIDA,"
                          " I.CODIGOPRODUTO, I.VALORTOTAL, U.CODIGOUNIDADE, char_length(N.AUTENTICACAODIGITAL)"
                          " from NOTAFISCALSAIDA N"
                          " join SERIENOTA S on S.PK = N.FK_SERIENOTA join OPNOTAFISCAL O on O.PK = N.FK_OPNOTAFISCAL"
                          " join ITENSNOTAFISCALSAIDA I on I.FK_NOTAFISCALSAIDA = N.PK"
                          " left join UNIDADEMEDIDA U on U.PK = I.FK_UNIDADEMEDIDA where N.NOTASERVICO = 'S'"),
            (TLinhas{{"4", "5", "150.00", "3.00", "147.00", "03.001.0001", "150.00", "UN", "39"}}));
  // The client's commercial address in Campinas became the invoice's billing address.
  EXPECT_EQ(Sessao.Linhas("select E.FK_TIPOENDERECO, E.CIDADE, E.UF, E.CODIGOMUNICIPIO from ENDERECOSNFSAIDA E"
                          " join NOTAFISCALSAIDA N on N.PK = E.FK_NOTAFISCALSAIDA where N.NOTASERVICO = 'S'"),
            (TLinhas{{"2", "Campinas", "SP", "3509502"}}));
  // The service's PIS and COFINS of the cumulative regime: 0.65 % of 150.00
  // is 0.975, rounded half-up to 0.98; 3 % is 4.50.
  EXPECT_EQ(Sessao.Linhas("select I.FK_SITUACAOTRIBUTARIAPIS, I.BASEPIS, I.VALORPIS, I.FK_SITUACAOTRIBUTARIACOFINS,"
                          " I.BASECOFINS, I.VALORCOFINS from ITENSNOTAFISCALSAIDA I"
                          " join NOTAFISCALSAIDA N on N.PK = I.FK_NOTAFISCALSAIDA where N.NOTASERVICO = 'S'"),
            (TLinhas{{"1", "150.00", "0.98", "1", "150.00", "4.50"}}));
  // The batch inclusion started the next invoice: cancelled before closing.
  if (Forma->Barra().Modo() != 0) {
    Cancelando = true;
    UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Deseja Cancelar"); },
                              [](QWidget& J) { UsuarioQt::Responde(J, "Sim"); });
    UsuarioQt::Clica(Widget(*Forma, "BtnCancela"));
    UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 0; });
  }
  Forma->Close();
}

// 300.00 of service 03.001.0001 of nature 5.933 for customer 1, a legal
// entity, under the demonstration's operation 5: ISS 2 % withheld is 6.00;
// PIS 0.65 % 1.95, COFINS 3 % 9.00 and CSLL 1 % 3.00 are withheld, 13.95
// above the 10.00 below which they are not; IR 1.5 % 4.50 is below 10.00
// and not withheld. The title is 300.00 - 6.00 - 13.95 = 280.05; the terms
// 30/60/90 typed on "Financeiro" make three installments of 93.35 due in
// 30, 60 and 90 days, and the operation's history apportions the whole
// title to the services' revenue 01.02.001, area 1 and cost centre 1.
TEST_F(NotaFiscalServicoXvfb, ServicoComTituloDeTresParcelas) {
  auto Forma = Abre("TCadNotaFiscalServico");
  auto& Nota = dynamic_cast<TCadNotaFiscalServico&>(*Forma);
  bool Cancelando = false;
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Erro" || T == "Aviso" || T == "Atenção"; },
                            [&Cancelando](QWidget& J) {
                              if (Cancelando && UsuarioQt::Responde(J, "Sim")) return;
                              ADD_FAILURE() << "mensagem na tela: " << UsuarioQt::Textos(J);
                              UsuarioQt::Responde(J, "Ok");
                            });
  UsuarioQt::Clica(Widget(*Forma, "BtnInclue"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 1; }));
  Preenche(*Forma, "DbLCBCliente", "1");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().FieldByName("FK_ENTIDADES").AsInteger() != 0; }));
  TKvClientDataSet& Itens = Nota.cdsItensNotaFiscalSaida();
  UsuarioQt::Clica(Widget(*Forma, "BtnInclueItensNota"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Itens.State() == TDataSetState::dsInsert; }));
  Preenche(*Forma, "DbLCBCodProduto", "03.001.0001");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Itens.FieldByName("FK_GRADEPRODUTOS").AsInteger() != 0; }));
  Preenche(*Forma, "DBLCBNatureza", "5.933");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Itens.FieldByName("GERAFINANCEIRO").AsString() == "S"; }));
  Preenche(*Forma, "DbENValorUnitario", "300,00");
  UsuarioQt::Clica(Widget(*Forma, "BtnGravaItensNota"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().FieldByName("VALORSERVICO").AsFloat() == 300; }));
  if (Nota.Detalhe("ItensNota")->Barra->EditandoItem()) UsuarioQt::Clica(Widget(*Forma, "BtnCancelaItensNota"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Itens.EmEdicao(); }));

  MostraAba(*Forma, "TSFinanceiro");
  auto* Condicao = dynamic_cast<TKvDbLookupComboBox*>(Nota.ControleDaLinha("TitulosReceber", "FK_CONDICAOPAGAMENTO"));
  ASSERT_NE(Condicao, nullptr);
  UsuarioQt::Clica(Widget(*Condicao->Edit()));
  UsuarioQt::Digita("2");
  UsuarioQt::Clica(Widget(*Forma, "DbECHistorico"));
  TKvClientDataSet& Parcelas = Nota.cdsParcelasReceber();
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Parcelas.Active() && Parcelas.RecordCount() == 3; }));
  auto* Grade = qobject_cast<QTableView*>(Widget(*Forma, "GrdParcelasReceber"));
  ASSERT_NE(Grade, nullptr);
  EXPECT_TRUE(UsuarioQt::Espera([&] { return Grade->model() && Grade->model()->rowCount() == 3; }));
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadNotaFiscalServicoFinanceiro.png");
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  ASSERT_TRUE(UsuarioQt::Espera(
      [&] { return Sessao.Valor("select count(*) from NOTAFISCALSAIDA where NOTASERVICO = 'S'") == "1"; }));
  EXPECT_EQ(Sessao.Linhas("select N.VALORSERVICO, N.VALORISS, N.VALORPISRETIDO, N.VALORCOFINSRETIDO, N.VALORCSLL,"
                          " N.VALORIRRETIDO, N.VALORINSS, T.VALORTOTAL, C.CODIGO"
                          " from NOTAFISCALSAIDA N join TITULOPAGARRECEBER T on T.FK_NOTAFISCALSAIDA = N.PK"
                          " join CONDICAOPAGAMENTO C on C.PK = T.FK_CONDICAOPAGAMENTO where N.NOTASERVICO = 'S'"),
            (TLinhas{{"300.00", "6.00", "1.95", "9.00", "3.00", "0.00", "0.00", "280.05", "2"}}));
  EXPECT_EQ(Sessao.Linhas("select P.NUMERODAPARCELA, P.VALORPARCELA, P.DATAVENCIMENTO - T.DATAEMISSAO"
                          " from PARCPAGARRECEBER P join TITULOPAGARRECEBER T on T.PK = P.FK_TITULOPAGARRECEBER"
                          " join NOTAFISCALSAIDA N on N.PK = T.FK_NOTAFISCALSAIDA where N.NOTASERVICO = 'S'"
                          " order by P.NUMERODAPARCELA"),
            (TLinhas{{"1", "93.35", "30"}, {"2", "93.35", "60"}, {"3", "93.35", "90"}}));
  EXPECT_EQ(Sessao.Linhas("select C.CODIGOCLASSIFICACAO, A.VALOR, (select sum(X.VALOR) from APROPRIACAOAREAS X"
                          " where X.FK_TITULOPAGARRECEBER = T.PK), (select sum(X.VALOR) from APROPRIACAOCENTROCUSTO X"
                          " where X.FK_TITULOPAGARRECEBER = T.PK)"
                          " from TITULOPAGARRECEBER T join NOTAFISCALSAIDA N on N.PK = T.FK_NOTAFISCALSAIDA"
                          " join APROPRIACAOCLASSFINANCEIRA A on A.FK_TITULOPAGARRECEBER = T.PK"
                          " join CLASSFINANCEIRA C on C.PK = A.FK_CLASSFINANCEIRA where N.NOTASERVICO = 'S'"),
            (TLinhas{{"01.02.001", "280.05", "280.05", "280.05"}}));
  if (Forma->Barra().Modo() != 0) {
    Cancelando = true;
    UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Deseja Cancelar"); },
                              [](QWidget& J) { UsuarioQt::Responde(J, "Sim"); });
    UsuarioQt::Clica(Widget(*Forma, "BtnCancela"));
    UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 0; });
  }
  Forma->Close();
}

// RPS 1, the first of the demonstration's series, typed on a service of
// 200.00 for customer 1 and saved. Its selection finds the day's RPS, writes
// the São Paulo batch file (the company of Campinas is no Barueri one) and
// offers the return; the municipality's file names NFS-e 321 of the RPS,
// imported without e-mail nor print page: the invoice issued with its
// number, date and verification code.
TEST_F(NotaFiscalServicoXvfb, LoteRpsGravadoERetornoImportado) {
  const fs::path Pasta = fs::path(PastaDoPrograma()) / "rps-xvfb";
  fs::remove_all(Pasta);
  fs::create_directories(Pasta);
  const std::string Hoje = FormatDateTime("yyyymmdd", Date());
  {
    auto Forma = Abre("TCadNotaFiscalServico");
    auto& Nota = dynamic_cast<TCadNotaFiscalServico&>(*Forma);
    bool Cancelando = false;
    // Watches this step alone: the batch's step has messages of its own.
    UsuarioQt::TEspera Mensagens = UsuarioQt::QuandoAparecer(
        [](const QString& T) { return T == "Erro" || T == "Aviso" || T == "Atenção"; },
        [&Cancelando](QWidget& J) {
          if (Cancelando && UsuarioQt::Responde(J, "Sim")) return;
          ADD_FAILURE() << "mensagem na tela: " << UsuarioQt::Textos(J);
          UsuarioQt::Responde(J, "Ok");
        });
    UsuarioQt::Clica(Widget(*Forma, "BtnInclue"));
    ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 1; }));
    Preenche(*Forma, "DbLCBCliente", "1");
    ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().FieldByName("FK_ENTIDADES").AsInteger() != 0; }));
    SubstituiTexto(Widget(*Forma, "DbENNumeroRPS"), "1");
    ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().FieldByName("CODIGORPS").AsInteger() == 1; }));
    TKvClientDataSet& Itens = Nota.cdsItensNotaFiscalSaida();
    UsuarioQt::Clica(Widget(*Forma, "BtnInclueItensNota"));
    ASSERT_TRUE(UsuarioQt::Espera([&] { return Itens.State() == TDataSetState::dsInsert; }));
    Preenche(*Forma, "DbLCBCodProduto", "03.001.0002");
    ASSERT_TRUE(UsuarioQt::Espera([&] { return Itens.FieldByName("FK_GRADEPRODUTOS").AsInteger() != 0; }));
    Preenche(*Forma, "DbENValorUnitario", "200,00");
    UsuarioQt::Clica(Widget(*Forma, "BtnGravaItensNota"));
    ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().FieldByName("VALORSERVICO").AsFloat() == 200; }));
    if (Nota.Detalhe("ItensNota")->Barra->EditandoItem()) UsuarioQt::Clica(Widget(*Forma, "BtnCancelaItensNota"));
    ASSERT_TRUE(UsuarioQt::Espera([&] { return !Itens.EmEdicao(); }));
    UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
    ASSERT_TRUE(UsuarioQt::Espera(
        [&] { return Sessao.Valor("select count(*) from NOTAFISCALSAIDA where NOTASERVICO = 'S'") == "1"; }));
    EXPECT_EQ(Sessao.Linhas("select CODIGORPS, coalesce(CODIGONOTA, 0), DATAEMISSAORPS from NOTAFISCALSAIDA"
                            " where NOTASERVICO = 'S'"),
              (TLinhas{{"1", "0", FormatDateTime("dd/mm/yyyy", Date())}}));
    UsuarioQt::TEspera Pergunta;
    if (Forma->Barra().Modo() != 0) {
      Cancelando = true;
      Pergunta = UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Deseja Cancelar"); },
                                           [](QWidget& J) { UsuarioQt::Responde(J, "Sim"); });
      UsuarioQt::Clica(Widget(*Forma, "BtnCancela"));
      UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 0; });
    }
    Forma->Close();
    Mensagens.Cancela();
    Pergunta.Cancela();
  }

  std::string Lote;
  bool Importou = false, RetornoFechou = false, EnvioFechou = false;
  const fs::path Retorno = Pasta / "retorno.txt";
  // The return screen offered after the file: the municipality's file typed,
  // e-mail and print page unticked, imported and closed.
  const auto ImportaRetorno = [&](QWidget&) {
    auto* Importa = dynamic_cast<TTelaGenerica*>(Screen().ActiveForm());
    ASSERT_NE(Importa, nullptr);
    SubstituiTexto(Widget(*Importa, "ECArquivo"), QString::fromStdString(Retorno.string()));
    for (const char* Caixa : {"CBEnviarEmail", "CBImprimirNFSe"}) {
      UsuarioQt::Clica(Widget(*Importa, Caixa));
      UsuarioQt::Tecla(Qt::Key_Tab);
    }
    const bool Desmarcadas = UsuarioQt::Espera([&] {
      return Importa->DataSet().FieldByName("EnviarEmail").AsString() == "N" &&
             Importa->DataSet().FieldByName("ImprimirNFSe").AsString() == "N";
    }, 20000);
    EXPECT_TRUE(Desmarcadas);
    if (Desmarcadas) {
      UsuarioQt::QuandoAparecer(
          [](const QString& T) { return T.contains(QString::fromUtf8("Importação finalizada.")); },
          [&](QWidget& J) {
            Importou = true;
            EXPECT_TRUE(UsuarioQt::Responde(J, "Ok"));
          });
      UsuarioQt::Clica(Widget(*Importa, "BtnConfirma"));
      EXPECT_TRUE(UsuarioQt::Espera([&] { return Importou; }, 20000));
    }
    UsuarioQt::Clica(Widget(*Importa, "BtnCancela"));
    RetornoFechou = UsuarioQt::Espera([&] { return Importa->ModalResult() != mrNone; }, 20000);
  };
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T == QString::fromUtf8("Seleção de RPS para envio"); },
      [&](QWidget& Janela) {
        auto* Envio = dynamic_cast<TTelaGenerica*>(Screen().ActiveForm());
        ASSERT_NE(Envio, nullptr);
        EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela.frameGeometry()));
        UsuarioQt::Clica(Widget(*Envio, "BtnPesquisa"));
        EXPECT_TRUE(
            UsuarioQt::Espera([&] { return TextoDoEdit(Widget(*Envio, "ENQtdeRPS")).trimmed() == "1"; }, 20000));
        EXPECT_EQ(TextoDoEdit(Widget(*Envio, "ENValorRPS")).trimmed().toStdString(), "200,00");
        SubstituiTexto(Widget(*Envio, "ECDiretorio"), QString::fromStdString(Pasta.string()));
        SubstituiTexto(Widget(*Envio, "ECArquivo"), "lote.txt");
        UsuarioQt::Fotografa(PASTA_SAIDA "/SelRPSEnvio.png");
        // The file written, the municipality answers it; its return imported.
        UsuarioQt::QuandoAparecer(
            [](const QString& T) { return T.contains("Deseja importar arquivo de retorno"); },
            [&](QWidget& Pergunta) {
              std::ifstream Lido(Pasta / "lote.txt", std::ios::binary);
              Lote.assign(std::istreambuf_iterator<char>(Lido), {});
              std::string Linha = "2" "00000321" + Hoje + "093000" "XPTO4321" "RPS  " "1    " "000000000001" + Hoje;
              Linha.resize(418, ' ');
              std::ofstream(Retorno, std::ios::binary) << "1" "001" "12345678" << Hoje << Hoje << "\r\n"
                                                       << Linha << "N\r\n" "9\r\n";
              UsuarioQt::QuandoAparecer(
                  [](const QString& T) {
                    return T == QString::fromUtf8("Seleção de arquivo para registro de Nota Fiscal Eletrônica");
                  },
                  ImportaRetorno);
              EXPECT_TRUE(UsuarioQt::Responde(Pergunta, "Sim"));
            });
        UsuarioQt::Clica(Widget(*Envio, "BtnConfirma"));
        EXPECT_TRUE(UsuarioQt::Espera([&] { return RetornoFechou; }, 30000));
        UsuarioQt::Clica(Widget(*Envio, "BtnSair"));
        EnvioFechou = UsuarioQt::Espera([&] { return Envio->ModalResult() != mrNone; }, 20000);
      });
  AbreSelRPSEnvio(nullptr, 0, 0, 0, 0);
  EXPECT_TRUE(Importou);
  EXPECT_TRUE(EnvioFechou);
  // Header of CCM 12345678 from today to today, the RPS of today in series
  // "1" taxed in the municipality, the trailer of one RPS of 200.00.
  EXPECT_EQ(Lote.substr(0, 28), "1002" "12345678" + Hoje + Hoje) << Lote;
  EXPECT_NE(Lote.find("\r\n6RPS  1    000000000001" + Hoje + "T"), std::string::npos) << Lote;
  EXPECT_TRUE(Lote.ends_with("\r\n" "9" "0000001" "000000000020000" "000000000000000" "\r\n")) << Lote;
  EXPECT_EQ(Sessao.Linhas("select CODIGORPS, CODIGONOTA, STATUSNOTA, NOTAEMITIDA, CODIGOVERIFICACAONFS, DATAEMISSAO"
                          " from NOTAFISCALSAIDA where NOTASERVICO = 'S'"),
            (TLinhas{{"1", "321", "T", "S", "XPTO4321", FormatDateTime("dd/mm/yyyy", Date())}}));
  fs::remove_all(Pasta);
}

}  // namespace
