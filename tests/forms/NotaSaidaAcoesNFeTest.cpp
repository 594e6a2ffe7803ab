// The outgoing invoice form's NF-e actions and print button over the real
// modules, the NF-e authority played by the local fake HTTPS services: the
// NF-e button transmits an invoice in status "N" (the processed XML filed
// and valid, the DANFE printed, the boletos pressed only after an
// authorisation) and only queries one past it; the e-mail refusal, the
// copied key, the correction letters and the print button by the model.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/printing/KvRelatorio.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/SelEmissaoNotaSaida.h"
#include "forms/fiscal/OperacoesDFe.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/SemJanela.h"
#include "regras/fiscal/ChaveDFe.h"
#include "tests/forms/AutoridadeNFeTeste.h"
#include "tests/forms/RegrasNFeTeste.h"
#include "tests/platform/report/Ferramentas.h"

namespace {

using DriverAcoesNFe = TDriverSemJanela;

class NotaSaidaAcoesNFe : public TAutoridadeNFeTeste {
protected:
  void SetUp() override {
    TAutoridadeNFeTeste::SetUp();
    InstalaDialogosDocumentos();
  }
  void TearDown() override {
    RotinasNotaSaida() = {};
    DefineAberturaRotinas(AbreRotinaPorNome);
    TAutoridadeNFeTeste::TearDown();
  }

  // The invoice form opened on invoice 1, Acao run on it, then closed.
  void NaNota(std::function<void(TCadNotaFiscalSaida&)> Acao) {
    Impressao.Driver.QuandoAbrir([Acao](TCustomForm& F) {
      Acao(dynamic_cast<TCadNotaFiscalSaida&>(F));
      F.Close();
    });
  }
  void AbreNota() { AbreCadNotaFiscalSaida(nullptr, 1, 0, ""); }
  static void Clica(TCadNotaFiscalSaida& Tela, const char* Nome) {
    DriverAcoesNFe::Clica(*DriverAcoesNFe::Procura<TControl>(Tela, Nome));
  }
  static void MostraAbaNFe(TCadNotaFiscalSaida& Tela) {
    auto* Pagina = DriverAcoesNFe::Procura<TTabSheet>(Tela, "TSNFe");
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  // The invoice's title of boletos on portfolio 7 of a bank account of the company.
  void TituloComCarteira() {
    Sessao.Executa({"update or insert into BANCOS (PK, CODIGOBANCO, DESCRICAO, NOMEREDUZIDO) values (237, 237,"
                    " 'BRADESCO', 'BRADESCO') matching (PK)",
                    "update or insert into AGENCIAS (PK, FK_BANCOS, CODIGOAGENCIA, DIGITOVERIFICADOR) values (1, 237,"
                    " '1234', '5') matching (PK)",
                    "update or insert into CONTACORRENTE (PK, FK_AGENCIAS, FK_EMPRESAS, CONTACORRENTE,"
                    " DIGITOVERIFICADOR, IDENTIFICACAOEMPRESA) values (1, 1, 1, '0001234', '6', '4321') matching (PK)",
                    "update or insert into CARTEIRASCONTACORRENTE (PK, FK_CONTACORRENTE, CODIGO, NUMEROULTIMOBOLETO,"
                    " GERANUMEROBOLETO) values (7, 1, 9, 41, 'S') matching (PK)",
                    "update TITULOPAGARRECEBER set FK_CARTEIRASCONTACORRENTE = 7, FK_TIPOPAGAMENTORECEBIMENTO = 6,"
                    " DATAEMISSAO = date '2024-03-05' where PK = 1",
                    "update PARCPAGARRECEBER set FK_TIPOPAGAMENTORECEBIMENTO = 6, VALORPARCELA = VALORTOTAL,"
                    " VALOREMABERTOPARCELA = VALORTOTAL, DOCUMENTOPARCELA = '000100-' || NUMERODAPARCELA || '/3'"
                    " where FK_TITULOPAGARRECEBER = 1"});
  }

  // The boxes shown since there were Antes.
  std::vector<std::string> Desde(size_t Antes) const {
    const std::vector<std::string> Todas = Impressao.Mensagens();
    return {Todas.begin() + static_cast<std::ptrdiff_t>(Antes), Todas.end()};
  }

  TEmailsDosEventosNFe Emails;
};

}  // namespace

// "Consulta / Transmissão NF-e" on an invoice in status "N", Yes answered:
// the NF-e sent under "Transmitindo NF-e.", the lot's answer stored and the
// invoice re-read; an authorisation files the processed XML (valid against
// its schema), prints the DANFE and, with EmiteBoletoAposFaturado "S" and a
// portfolio, presses the boleto button once (the three installments' boletos
// made and printed) and then mails on "Enviar NF-e por Email"; a denial, a
// lot in processing or a title without portfolio never makes boletos; a
// rejection shows its reason.
TEST_F(NotaSaidaAcoesNFe, TransmissaoPeloBotao) {
  Sessao.Executa({"update CONFIGURACAOFATURAMENTO set EMITEBOLETOAPOSFATURADO = 'S' where FK_EMPRESAS = 1"});
  const struct {
    const char* Caso;
    int cStat;
    bool Carteira;
    const char* Status;  // shown after the re-read
    int Boletos;  // made and printed
    bool Autorizada;
  } Casos[] = {
      {"autorizada", 100, true, "T", 3, true},
      {"autorizada sem carteira", 100, false, "T", 0, true},
      {"denegada", 110, true, "D", 0, false},
      {"em processamento", 105, true, "", 0, false},
      {"rejeitada", 297, true, "", 0, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Sessao.Executa({"delete from BOLETOPARCPAGARRECEBER", "delete from BOLETOS"});
    const std::string Chave = NotaComChave();
    fs::remove_all(Pasta / "xml");
    TituloComCarteira();
    if (!C.Carteira)
      Sessao.Executa({"update TITULOPAGARRECEBER set FK_CARTEIRASCONTACORRENTE = null where PK = 1"});
    Contingencia(1, "S", "N");
    Autoridades({107}, {108});
    RespondeLote(Chave, C.cStat);
    Logs.clear();
    Impressao.Roteiro.Responde("Sim");
    const size_t Antes = Impressao.Mensagens().size();
    std::string Mostrado;
    std::vector<std::string> Perguntas;
    NaNota([&](TCadNotaFiscalSaida& Tela) {
      Clica(Tela, "BtnNFe");
      Perguntas = Desde(Antes);
      Mostrado = Tela.DataSet().FieldByName("STATUSNOTA").AsString();
    });
    Impressao.DisparaEspera();
    if (C.Autorizada) Impressao.ImprimeNoArquivo(PdfDanfe());
    if (C.cStat != 297) FechaLog();
    const std::string PdfBoletos = (Pasta / "boletos.pdf").string();
    fs::remove(PdfBoletos);
    if (C.Boletos) Impressao.ImprimeNoArquivo(PdfBoletos);
    fs::remove(PdfDanfe());
    AbreNota();
    ASSERT_FALSE(Perguntas.empty());
    EXPECT_EQ(Perguntas.front(), "Deseja transmitir NF-e / Imprimir DANFE ?");
    if (C.cStat == 297) {
      ASSERT_EQ(Perguntas.size(), 2u);
      EXPECT_NE(Perguntas.back().find("297-Rejeição"), std::string::npos) << Perguntas.back();
    } else {
      EXPECT_EQ(Perguntas.size(), 1u);
      EXPECT_EQ(Logs, std::vector<std::string>{"Operações DF-e - Transmissão de NF-e"});
    }
    EXPECT_EQ(Mostrado, C.Status);
    EXPECT_EQ(Sessao.Valor("select coalesce(STATUSNOTA, '') from NOTAFISCALSAIDA where PK = 1"), C.Status);
    // The boleto button pressed once: each installment's boleto made and the three printed.
    EXPECT_EQ(Sessao.Valor("select count(*) from BOLETOS"), std::to_string(C.Boletos));
    EXPECT_EQ(fs::exists(PdfBoletos), C.Boletos != 0);
    if (C.Boletos) {
      EXPECT_EQ(InfoPdf(PdfBoletos)["Pages"], "3");
    }
    const fs::path Arquivo = Pasta / "xml" / "2024-03" / (Chave + "-nfe.xml");
    EXPECT_EQ(fs::exists(Arquivo), C.Autorizada || C.cStat == 110);
    if (C.Autorizada) {
      EXPECT_EQ(ValidaContraEsquema(LeArquivo(Arquivo),
                                    RegrasNFeTeste::EsquemaDoPacote(LeArquivo(Arquivo), "procNFe_v4.00.xsd")),
                "");
      ConfereDanfe(true, PdfDanfe(), {"135240000000001", FormataChaveDFe(Chave, " ")});
      // Now transmitted, "Enviar NF-e por Email" mails its DANFE and the filed XML.
      Emails.Enviados.clear();
      NaNota([&](TCadNotaFiscalSaida& Tela) {
        MostraAbaNFe(Tela);
        Clica(Tela, "BtnEmailNFe");
      });
      Impressao.DisparaEspera();
      const size_t AntesEmail = Impressao.Mensagens().size();
      AbreNota();
      EXPECT_EQ(Desde(AntesEmail), std::vector<std::string>{});
      ASSERT_EQ(Emails.Enviados.size(), 1u);
      EXPECT_EQ(Emails.Enviados[0].Assunto, "Danfe - NF-e 100");
      EXPECT_NE(Emails.Enviados[0].Anexos.find(Arquivo.string()), std::string::npos) << Emails.Enviados[0].Anexos;
    }
    EXPECT_EQ(ConfereRequisicoes(), "");
    Sessao.Executa({"update TITULOPAGARRECEBER set FK_CARTEIRASCONTACORRENTE = null where PK = 1"});
  }
}

// An invoice past "N" is only queried by its key with the log shown, never
// asked about; a series of another model does nothing; "Não" sends nothing.
TEST_F(NotaSaidaAcoesNFe, ConsultaSemTransmitir) {
  const std::string Chave = NotaComChave();
  Sessao.Executa({"update NOTAFISCALSAIDA set STATUSNOTA = 'T' where PK = 1"});
  Autoridades({107}, {108});
  Estado->Responde("POST", CaminhoConsulta, "",
                   {200, Envelope("nfeResultMsg", RetornoSituacao(100, Chave, Protocolo(Chave, 100, "ZGln")))});
  NaNota([&](TCadNotaFiscalSaida& Tela) { Clica(Tela, "BtnNFe"); });
  FechaLog();
  AbreNota();
  EXPECT_TRUE(Impressao.Mensagens().empty());
  EXPECT_EQ(Logs, std::vector<std::string>{"Operações DF-e - Consulta de NF-e"});
  size_t Consultas = 0, Lotes = 0;
  for (const TRequisicaoRecebida& R : Recebidas()) {
    Consultas += R.Caminho == CaminhoConsulta && R.Corpo.find(Chave) != std::string::npos;
    Lotes += R.Caminho == CaminhoLote;
  }
  EXPECT_EQ(Consultas, 1u);
  EXPECT_EQ(Lotes, 0u);

  Sessao.Executa({"update NOTAFISCALSAIDA set STATUSNOTA = 'N' where PK = 1"});
  Impressao.Roteiro.Responde("Não");
  NaNota([&](TCadNotaFiscalSaida& Tela) { Clica(Tela, "BtnNFe"); });
  AbreNota();
  EXPECT_EQ(Impressao.Mensagens(), std::vector<std::string>{"Deseja transmitir NF-e / Imprimir DANFE ?"});

  Sessao.Executa({"update SERIENOTA set FK_MODELODOCUMENTOFISCAL = 1 where PK = 1"});
  const size_t Mensagens = Impressao.Mensagens().size(), Antes = Recebidas().size();
  NaNota([&](TCadNotaFiscalSaida& Tela) { Clica(Tela, "BtnNFe"); });
  AbreNota();
  EXPECT_TRUE(Desde(Mensagens).empty());
  EXPECT_EQ(Recebidas().size(), Antes);
  EXPECT_EQ(Logs.size(), 1u);
}

// The tab "NF-e": the e-mail of an invoice never sent refused; the key's
// text on the clipboard; "Carta Correção" opens the letter form for a new
// letter of the invoice and its series, the grid showing the letter saved
// there once it closes; the other button and a double click open the
// chosen letter; none of them while the invoice is edited.
TEST_F(NotaSaidaAcoesNFe, EmailChaveECartas) {
  const std::string Chave = NotaComChave();
  Sessao.Executa({"insert into SERIENOTA (PK, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, CODSERIENOTA, SERIENOTAFISCAL,"
                  " ATIVO) values (2, 1, 26, 2, '2', 'S')",
                  "update NOTAFISCALSAIDA set FK_SERIENOTA = 2 where PK = 1"});
  std::vector<std::string> Abertas;
  DefineAberturaRotinas([&](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& V) {
    std::string Texto = Rotina;
    for (const TValorRotina& Valor : V) Texto += " " + std::to_string(std::get<int>(Valor));
    Abertas.push_back(Texto);
    if (std::get<int>(V.at(0)) == 0)
      Sessao.Executa({"insert into CARTACORRECAO (PK, FK_NOTAFISCALSAIDA, FK_SERIENOTA, DATAEMISSAO, HORAEMISSAO,"
                       " NUMEROSEQUENCIACCE) values (9301, 1, 2, date '2024-03-06', time '10:00:00', 1)"});
    return 0;
  });
  std::string Copiada;
  int CartasDepois = 0;
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    MostraAbaNFe(Tela);
    Clica(Tela, "BtnEmailNFe");
    Clica(Tela, "BtnCopiaChaveNFe");
    Copiada = Clipboard().AsText();
    EXPECT_EQ(Tela.cdsCartaCorrecao.RecordCount(), 0);
    Clica(Tela, "BtnCartaCorrecao");
    CartasDepois = Tela.cdsCartaCorrecao.RecordCount();
    Clica(Tela, "BtnAbreCartaCorrecao");
    DriverAcoesNFe::Procura<TKvDbGrid>(Tela, "DBGCartaCorrecao")->ClicaLinha(0, true);
  });
  AbreNota();
  EXPECT_EQ(Impressao.Mensagens(), std::vector<std::string>{"NF-e não transmitida."});
  EXPECT_EQ(Copiada, Chave);
  EXPECT_EQ(CartasDepois, 1);
  EXPECT_EQ(Abertas, (std::vector<std::string>{"AbreCadCartaCorrecao 0 2 1", "AbreCadCartaCorrecao 9301 0 0",
                                               "AbreCadCartaCorrecao 9301 0 0"}));

  // An invoice being edited (a paper one, so the change is allowed).
  Sessao.Executa({"update SERIENOTA set FK_MODELODOCUMENTOFISCAL = 1 where PK = 2",
                  "update PARCPAGARRECEBER set VALOREMABERTOPARCELA = VALORTOTAL where FK_TITULOPAGARRECEBER = 1"});
  const char* const Botoes[] = {"BtnNFe", "BtnEmailNFe", "BtnCopiaChaveNFe", "BtnCartaCorrecao", "BtnAbreCartaCorrecao"};
  std::vector<std::string> Editando, Depois;
  NaNota([&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnAltera");
    for (const char* Nome : Botoes)
      if (DriverAcoesNFe::Procura<TControl>(Tela, Nome)->Enabled()) Editando.push_back(Nome);
    Impressao.Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
    for (const char* Nome : Botoes)
      if (DriverAcoesNFe::Procura<TControl>(Tela, Nome)->Enabled()) Depois.push_back(Nome);
  });
  AbreNota();
  EXPECT_EQ(Editando, std::vector<std::string>{});
  EXPECT_EQ(Impressao.Mensagens().back(), "Deseja Cancelar a Operação ?");
  EXPECT_EQ(Depois, std::vector<std::string>(std::begin(Botoes), std::end(Botoes)));
}

// The print button: a model-55 invoice's DANFE printed with its key; an
// invoice of another series opens "Impressão Nota Saida" on its series
// with the invoice as both ends.
TEST_F(NotaSaidaAcoesNFe, ImpressaoPeloModelo) {
  const std::string Chave = NotaComChave();
  Sessao.Executa({"update NOTAFISCALSAIDA set STATUSNOTA = 'T', PROTOCOLONFE = '135240000000001' where PK = 1"});
  NaNota([&](TCadNotaFiscalSaida& Tela) { Clica(Tela, "BtnImprime"); });
  EsperaDanfe(true, PdfDanfe());
  AbreNota();
  ConfereDanfe(true, PdfDanfe(), {FormataChaveDFe(Chave, " ")});

  Sessao.Executa({"insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, FK_FINALIDADEFORMULARIO, CODIGO, DESCRICAO,"
                  " GRAFICO, NUMERODEVIAS) values (40, 1, 4, 40, 'NOTA', 'N', 1)",
                  "update SERIENOTA set FK_MODELODOCUMENTOFISCAL = 1, FK_CONFIGURACAOFORMULARIOS = 40,"
                  " DESCRICAO = 'PAPEL' where PK = 1"});
  std::string Serie, Inicial, Final;
  NaNota([&](TCadNotaFiscalSaida& Tela) { Clica(Tela, "BtnImprime"); });
  Impressao.Driver.QuandoAbrir([&](TCustomForm& F) {
    auto& D = dynamic_cast<TSelEmissaoNotaSaida&>(F);
    Serie = D.ECSerieNota->Text();
    Inicial = Utf8::Apara(D.DbLCBNotaInicial->LeText());
    Final = Utf8::Apara(D.DbLCBNotaFinal->LeText());
    DriverAcoesNFe::Clica(*D.BtnCancela);
  });
  AbreNota();
  EXPECT_EQ(Serie, "PAPEL");
  EXPECT_EQ(Inicial, "100");
  EXPECT_EQ(Final, "100");
  EXPECT_TRUE(Impressao.Mensagens().empty());
}
