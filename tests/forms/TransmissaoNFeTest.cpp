// The emission decision before an NF-e is sent, the service status and the
// contingency period, on the operations form over the real module: the NF-e
// component talks over HTTPS (test CA, client certificate) to one fake
// authority for the state and another for SVC-AN, and the questions are
// answered in advance. The outgoing invoice's lock and its customer data
// ask the same authorities through the query the program installs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/printing/KvRelatorio.h"
#include "client/RotinasAbertura.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/nfe/NFeWebServices.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/DadosClienteNotaSaida.h"
#include "forms/fiscal/RotinasOperacoesDFe.h"
#include "platform/crypto/Segredos.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "regras/fiscal/ChaveDFe.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/comum/ServicoFalso.h"
#include "tests/fiscal/core/EsquemaXml.h"
#include "tests/fiscal/nfe/RespostasSefaz.h"
#include "tests/forms/AutoridadeNFeTeste.h"
#include "tests/forms/DanfeEmPdf.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/NotaNFeTeste.h"
#include "tests/forms/RegrasNFeTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

namespace fs = std::filesystem;

class TransmissaoNFe : public TAutoridadeNFeTeste {};

// Keeps the order of the buttons, so comparing the result checks their sequence as well as their
// presence.
std::vector<std::string> Captions(const TPedidoMensagem& Pedido) {
  std::vector<std::string> R;
  for (const TBotaoMensagem& B : Pedido.Botoes) R.push_back(B.Caption);
  return R;
}

// One row of the decision table: the state of the services and of the settings, the emission form
// asked for and the answers given, then the action, the form, the stored flag and the texts
// expected.
struct TCasoDecisao {
  const char* Caso;
  // The status codes each authority answers, in turn: {108, 107} is paused at the first query and
  // operating at the second. An empty list means that nothing listens.
  TStatusEmTurno NoEstado, NoSvcAn;
  int FormularioSeguranca;
  // "S" makes the SVC the federal contingency offered, "N" the DPEC.
  const char* FederalScan;
  const char* EmitirFormularioSeguranca;
  TdfTipoEmissao Dada;
  // Button captions, used in the order the boxes appear. Empty means that no box is expected, or
  // that the failure box is closed without a button.
  std::vector<std::string> Respostas;
  TAcaoEmissaoNFe Acao;
  TdfTipoEmissao Decidida;
  const char* EmitirGravado;
  std::vector<std::string> Textos;
  std::vector<std::string> BotoesDaFalha;  // of the communication failure's box, when shown
};

}  // namespace

TEST_F(TransmissaoNFe, DecideAFormaDeEmissao) {
  // The failure box offers the paper only when a paper type is configured: the rows with type 1
  // expect SemFS, those with 2 or 3 expect ComFS.
  const std::vector<std::string> SemFS{BotaoRetentar, BotaoCancela};
  const std::vector<std::string> ComFS{BotaoRetentar, BotaoCancela, BotaoEmitirFS};
  // In the last row the state answers 108 and SVC-AN 108, so the failure box opens; "Retentar"
  // asks the state again, gets 107, and the note goes out in the normal form with no further
  // question.
  const TCasoDecisao Casos[] = {
      {"estadual em operação", {107}, {108}, 1, "S", "N", teNormal, {}, TAcaoEmissaoNFe::Envia, teNormal, "N", {}, {}},
      {"SCAN com o estadual de volta, Sim",
       {107},
       {108},
       1,
       "S",
       "N",
       teSCAN,
       {"Sim"},
       TAcaoEmissaoNFe::Envia,
       teNormal,
       "N",
       {PerguntaRetornoServidorEstadual(teSCAN)},
       {}},
      {"SCAN com o estadual de volta, Não, sem federal",
       {107},
       {108},
       1,
       "S",
       "N",
       teSCAN,
       {"Não", "Cancela"},
       TAcaoEmissaoNFe::Cancela,
       teSCAN,
       "N",
       {PerguntaRetornoServidorEstadual(teSCAN), MsgFalhaComunicacaoNFe},
       SemFS},
      {"FS com o estadual de volta, Sim",
       {107},
       {108},
       2,
       "S",
       "N",
       teContingencia,
       {"Sim"},
       TAcaoEmissaoNFe::Envia,
       teNormal,
       "N",
       {PerguntaRetornoServidorEstadual(teContingencia)},
       {}},
      {"estadual de volta no formulário de segurança",
       {107},
       {108},
       3,
       "S",
       "S",
       teNormal,
       {},
       TAcaoEmissaoNFe::Envia,
       teNormal,
       "N",
       {AvisoTrocaFormularioSeguranca(true)},
       {}},
      {"estadual parado e SVC-AN em operação, Sim",
       {108},
       {107},
       1,
       "S",
       "N",
       teNormal,
       {"Sim"},
       TAcaoEmissaoNFe::Envia,
       teSVCAN,
       "N",
       {PerguntaContingenciaFederal(teSVCAN)},
       {}},
      {"SVC-AN de volta no formulário de segurança",
       {108},
       {107},
       2,
       "S",
       "S",
       teContingencia,
       {"Sim"},
       TAcaoEmissaoNFe::Envia,
       teSVCAN,
       "N",
       {PerguntaContingenciaFederal(teSVCAN), AvisoTrocaFormularioSeguranca(false)},
       {}},
      {"estadual parado e DPEC em operação, Sim",
       {108, 107},
       {108},
       1,
       "N",
       "N",
       teNormal,
       {"Sim"},
       TAcaoEmissaoNFe::Envia,
       teDPEC,
       "N",
       {PerguntaContingenciaFederal(teDPEC)},
       {}},
      {"nada responde, sem formulário",
       {},
       {},
       1,
       "S",
       "N",
       teNormal,
       {"Cancela"},
       TAcaoEmissaoNFe::Cancela,
       teNormal,
       "N",
       {MsgFalhaComunicacaoNFe},
       SemFS},
      {"nada em operação, Emitir FS-DA",
       {108},
       {108},
       3,
       "S",
       "N",
       teNormal,
       {"Emitir FS"},
       TAcaoEmissaoNFe::FormularioSeguranca,
       teFSDA,
       "S",
       {MsgFalhaComunicacaoNFe},
       ComFS},
      {"nada responde, Emitir FS",
       {},
       {},
       2,
       "S",
       "N",
       teNormal,
       {"Emitir FS"},
       TAcaoEmissaoNFe::FormularioSeguranca,
       teContingencia,
       "S",
       {MsgFalhaComunicacaoNFe},
       ComFS},
      {"nada responde, já no formulário FS-DA",
       {},
       {},
       3,
       "S",
       "S",
       teNormal,
       {},
       TAcaoEmissaoNFe::FormularioSeguranca,
       teFSDA,
       "S",
       {},
       {}},
      {"nada responde, no formulário sem tipo",
       {},
       {},
       1,
       "S",
       "S",
       teNormal,
       {},
       TAcaoEmissaoNFe::SemFormularioSeguranca,
       teNormal,
       "S",
       {},
       {}},
      {"nada responde, a caixa fechada",
       {},
       {},
       3,
       "S",
       "N",
       teNormal,
       {},
       TAcaoEmissaoNFe::Cancela,
       teNormal,
       "N",
       {MsgFalhaComunicacaoNFe},
       ComFS},
      {"Retentar com o estadual de volta",
       {108, 107},
       {108},
       1,
       "S",
       "N",
       teNormal,
       {"Retentar"},
       TAcaoEmissaoNFe::Envia,
       teNormal,
       "N",
       {MsgFalhaComunicacaoNFe},
       SemFS},
  };
  for (const TCasoDecisao& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Written again for each row because the decision itself changes EMITIRNFEFORMULARIOSEGURANCA;
    // an "S" left by one row would send the next straight to paper.
    Contingencia(C.FormularioSeguranca, C.FederalScan, C.EmitirFormularioSeguranca);
    Autoridades(C.NoEstado, C.NoSvcAn);
    TRoteiroInteracao Roteiro;
    for (const std::string& R : C.Respostas) Roteiro.Responde(R);
    // A row with no answers that still expects the failure box is the one where the user closes
    // the box, which must count as Cancela.
    if (C.Respostas.empty() && !C.BotoesDaFalha.empty()) Roteiro.Responde(TRespostaMensagem::Fechar);
    // The owner is declared before the form, so the form is destroyed first.
    TForm Dono(nullptr);
    TOperacoesDFe Form(&Dono);
    // DefineFormaEmissao is called directly here, with no AbreNotaFiscal before it, so the company
    // dataset is opened by hand.
    Form.cdsEmpresa.Reabre();
    // Starts with a value that no row expects, so a decision that left the action untouched would
    // fail the comparison.
    TAcaoEmissaoNFe Acao = TAcaoEmissaoNFe::Retentar;
    TdfTipoEmissao Forma = C.Dada;
    Form.DefineFormaEmissao(Acao, Forma);
    EXPECT_EQ(Acao, C.Acao);
    EXPECT_EQ(Forma, C.Decidida);
    EXPECT_EQ(Roteiro.Textos(), C.Textos);
    // An answer left over means that a box the row counts on never appeared.
    EXPECT_EQ(Roteiro.RespostasPendentes(), 0u);
    if (!C.BotoesDaFalha.empty()) {
      ASSERT_FALSE(Roteiro.Mostradas().empty());
      // Finds the failure box among those shown. With two answers, as in "Não" then "Cancela", the
      // return question came first and the failure is at index 1; with one answer or none it is
      // the first box.
      const TPedidoMensagem& Falha = Roteiro.Mostradas()[C.Respostas.size() > 1 ? 1 : 0];
      EXPECT_EQ(Captions(Falha), C.BotoesDaFalha);
      EXPECT_EQ(Falha.Titulo, "Atenção");
    }
    // Read back from the database and not from the form's dataset, so the flag must really have
    // been written.
    EXPECT_EQ(Sessao.Valor("select EMITIRNFEFORMULARIOSEGURANCA from CONFIGURACAOFATURAMENTO where FK_EMPRESAS = 1"),
              C.EmitirGravado);
    // Whatever path the decision took, each status query must present the company's client
    // certificate and carry a body valid against the official schema; an empty string from the
    // validation means no error.
    for (const TRequisicaoRecebida& R : Recebidas()) {
      EXPECT_EQ(R.CertificadoCliente, "EMPRESA DE TESTE LTDA:" + std::string(TCertificadosTeste::Cnpj));
      EXPECT_EQ(ValidaContraEsquema(ConteudoSemCaixa(R.Corpo, "nfeDadosMsg").value_or(""), "consStatServ_v4.00.xsd"),
                "");
    }
  }
}

// The federal contingency is the company state's own SVC: both SVCs answer,
// only the state's is asked and offered.
TEST_F(TransmissaoNFe, ContingenciaSVCDoEstado) {
  const struct {
    int cUF;
    TdfTipoEmissao SVC;
  } Casos[] = {{29, teSVCRS}, {35, teSVCAN}, {41, teSVCRS}, {31, teSVCAN}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.cUF);
    // The company's state is referenced by its cUF number, so the same value serves the foreign
    // key here and the authorities below.
    Sessao.Executa({"update EMPRESAS set FK_ESTADOS = " + std::to_string(C.cUF) + " where PK = 1"});
    Contingencia(1, "S", "N");
    // The state is paused while both SVCs operate, so only the choice made for the company's state
    // can decide which one is asked.
    Autoridades({108}, {107}, {107}, C.cUF);
    TRoteiroInteracao Roteiro;
    Roteiro.Responde("Sim");
    TForm Dono(nullptr);
    TOperacoesDFe Form(&Dono);
    Form.cdsEmpresa.Reabre();
    TAcaoEmissaoNFe Acao = TAcaoEmissaoNFe::Retentar;
    TdfTipoEmissao Forma = teNormal;
    Form.DefineFormaEmissao(Acao, Forma);
    EXPECT_EQ(Acao, TAcaoEmissaoNFe::Envia);
    EXPECT_EQ(Forma, C.SVC);
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{PerguntaContingenciaFederal(C.SVC)});
    // The SVC that belongs to the state must get exactly one query and the other none. For 29 that
    // is one at SvcRs and none at SvcAn; for 35 the reverse.
    const TServicoFalso& Propria = C.SVC == teSVCRS ? *SvcRs : *SvcAn;
    const TServicoFalso& Outra = C.SVC == teSVCRS ? *SvcAn : *SvcRs;
    EXPECT_EQ(Propria.Recebidas().size(), 1u);
    EXPECT_TRUE(Outra.Recebidas().empty());
    EXPECT_EQ(ConfereRequisicoes(), "");
  }
  // The loop compares the question with the output of the same function that builds it, so the
  // wording itself is pinned here once.
  EXPECT_NE(PerguntaContingenciaFederal(teSVCRS).find("Servidor de Contingência SVC-RS esta ativo."),
            std::string::npos);
}

// The status screen's "Federal - SVC", clicked for a company of Bahia, asks
// SVC-RS and reports it; SVC-AN hears nothing.
TEST_F(TransmissaoNFe, TelaDeStatusPerguntaASVCDoEstado) {
  Sessao.Executa({"update EMPRESAS set FK_ESTADOS = 29 where PK = 1"});
  // As both SVCs would answer 107, a query sent to the wrong one would still succeed; the request
  // counts at the end are what tell them apart.
  Autoridades({108}, {107}, {107}, 29);
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TTelaGenerica> Tela(new TTelaGenerica(nullptr, TelaDaClasse("TVerificaStatusNFe")));
  ASSERT_TRUE(Tela->Abre(0));
  Tela->Show();
  std::string Log;
  // The waiting window runs the routine; the operations form then shows its log.
  Janelas.QuandoAbrir([](TCustomForm& F) { TDriverSemJanela::Procura<TTimer>(F, "Timer")->Dispara(); });
  // Installed after the handler of the waiting window, in the order in which the two windows open.
  LeLogAoMostrar(Janelas, Log);
  TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(*Tela, "RGFormaEmissao_1"));
  TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(*Tela, "BtnConfirma"));
  // The \r in the searched text ties the server name to the end of its line, so a longer name
  // would not match.
  EXPECT_NE(Log.find("Servidor.........: Contingência SVCRS\r"), std::string::npos) << Log;
  EXPECT_EQ(SvcRs->Recebidas().size(), 1u);
  EXPECT_TRUE(SvcAn->Recebidas().empty());
  // The state is not even asked: a server picked on the screen is queried directly, without the
  // emission decision.
  EXPECT_TRUE(Estado->Recebidas().empty());
  EXPECT_TRUE(Roteiro.Textos().empty());
  EXPECT_EQ(ConfereRequisicoes(), "");
}

// A company of Bahia with its state service down: the note goes to SVC-RS
// with tpEmis 7, is authorised there and stored with emission code 7.
TEST_F(TransmissaoNFe, TransmissaoNaSVCRS) {
  Sessao.Executa({"update EMPRESAS set FK_ESTADOS = 29 where PK = 1",
                  "update ENDERECOSNFSAIDA set UF = 'BA' where FK_NOTAFISCALSAIDA = 1"});
  // Built after the company moved to state 29, because the key begins with the state's code. The
  // two assertions below confirm the prefix "29" and the emission form 7 at index 34, the 35th
  // digit.
  const std::string Chave = ChaveDaNota(teSVCRS);
  Sessao.Executa({"update NOTAFISCALSAIDA set CHAVENFE = '" + Chave + "' where PK = 1"});
  ASSERT_EQ(Chave.substr(0, 2), "29");
  ASSERT_EQ(Chave.substr(34, 1), "7");
  Contingencia(1, "S", "N");
  Autoridades({108}, {107}, {107}, 29);
  // The lot's answer is installed at SVC-RS, the authority where this note is expected to arrive.
  RespondeLote(Chave, 100, SvcRs.get());
  TRoteiroInteracao Roteiro;
  // Entering the contingency takes two answers: "Sim" to the federal question and a justification,
  // which must have at least 15 characters.
  Roteiro.Responde("Sim");
  Roteiro.RespondeTexto("Servidor da SEFAZ fora de operação.");
  TForm Dono(nullptr);
  TOperacoesDFe Form(&Dono);
  // Replaces the wait of the lot's return with an empty function, so that the test does not sleep.
  Form.NFe.Servicos().Retorno.Aguarda = [](uint32_t) {};
  Form.AbreNotaFiscal(1);
  // The normal form is asked for; it is the decision, on finding the state paused, that changes it
  // to the SVC. The print flag is off.
  EXPECT_TRUE(Form.TransmiteNotaCarregada(teNormal, false));
  EXPECT_EQ(Sessao.Valor("select STATUSNOTA || '|' || PROTOCOLONFE || '|' || FORMAEMISSAONFE || '|' || CHAVENFE"
                         " from NOTAFISCALSAIDA where PK = 1"),
            "T|135240000000001|7|" + Chave);
  // Each comparison adds 0 or 1, so the sum counts the requests that reached the lot path and
  // leaves the status query out.
  size_t Lotes = 0;
  for (const TRequisicaoRecebida& R : SvcRs->Recebidas()) Lotes += R.Caminho == CaminhoLote;
  EXPECT_EQ(Lotes, 1u);
  for (const TServicoFalso* S : {Estado.get(), SvcAn.get()})
    for (const TRequisicaoRecebida& R : S->Recebidas()) EXPECT_EQ(R.Caminho, CaminhoStatus);
  EXPECT_TRUE(SvcAn->Recebidas().empty());
  EXPECT_EQ(ConfereRequisicoes(), "");
}

// The entry routine: the report of the emission form's server, shown only
// when asked for.
TEST_F(TransmissaoNFe, StatusDoServicoPelaRotina) {
  // Installed once for all the rows: the normal form and the security paper both read the state's
  // 107, while SVC-AN answers 108 and gives False.
  Autoridades({107}, {108});
  // The security paper has no server name, so its report line ends right after the label, although
  // the status that follows is the state's.
  const struct {
    TdfTipoEmissao Forma;
    bool MostraLog;
    bool EmOperacao;
    const char* Servidor;
  } Casos[] = {
      {teNormal, true, true, "Estadual"}, {teFSDA, true, true, ""}, {teSVCAN, false, false, "Contingência SVCAN"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Servidor);
    TDriverSemJanela Janelas;
    std::string Log;
    LeLogAoMostrar(Janelas, Log);
    TForm Dono(nullptr);
    EXPECT_EQ(ConsultaStatusServicoNFe(&Dono, C.Forma, C.MostraLog), C.EmOperacao);
    // With the log off the result comes back by the return value alone and no window may open, so
    // there is no report to compare.
    if (!C.MostraLog) {
      EXPECT_TRUE(Janelas.Mostrados().empty());
      continue;
    }
    ASSERT_EQ(Janelas.Mostrados().size(), 1u);
    EXPECT_EQ(Janelas.Mostrados()[0].Caption, "Operações DF-e - Status Serviço da NF-e.");
    // The whole text is compared, so a line more or less fails too. The lines are separated by \r,
    // with none after the last.
    EXPECT_EQ(Log,
              "Ambiente.........: Homologação\r"
              "Versão Aplicativo: SP_NFE_PL009_V4\r"
              "Servidor.........: " +
                  std::string(C.Servidor) +
                  "\r"
                  "Status...........: 107 - Serviço em Operação\r"
                  "Recebimento......: 03/06/2024 10:15:42\r"
                  "Observação.......: Sem observações");
  }
}

// The justification asked until it has 15 characters, cancelling asking
// again; with a period open nothing is asked and no second one is made.
TEST_F(TransmissaoNFe, EntradaEmContingenciaComJustificativa) {
  const TDateTime Entrada = EncodeDate(2024, 6, 3);
  const TDateTime Hora = EncodeTime(10, 15, 0, 0);
  {
    TRoteiroInteracao Roteiro;
    // The accent makes the difference: in UTF-8 these 14 characters take 15 bytes, so a check that
    // counted bytes would accept the text. The last answer has exactly 15 characters and passes.
    Roteiro.RespondeTexto("Servidor forá.");  // 14 characters
    Roteiro.CancelaTexto();
    Roteiro.RespondeTexto("Servidor forá..");
    TForm Dono(nullptr);
    TOperacoesDFe Form(&Dono);
    Form.cdsContingenciaNFe.Reabre();
    Form.RegistraEntradaContingencia(Entrada, Hora);
    ASSERT_TRUE(Form.cdsContingenciaNFe.GravaComTransacao());
    // Three questions give a single message: the short text is refused with a notice, while the
    // cancelled question just comes back.
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{MsgJustificativaContingenciaCurta});
    ASSERT_EQ(Roteiro.PerguntasTexto().size(), 3u);
    EXPECT_EQ(Roteiro.PerguntasTexto()[0].Titulo, "Contingência");
    EXPECT_EQ(Roteiro.PerguntasTexto()[0].Rotulo, "Justificativa");
    EXPECT_EQ(Roteiro.PerguntasTexto()[0].TextoInicial, "Servidor da SEFAZ fora de operação.");
  }
  {
    TRoteiroInteracao Roteiro;
    TForm Dono(nullptr);
    TOperacoesDFe Form(&Dono);
    Form.cdsContingenciaNFe.Reabre();
    // One day later, so a second period, if one were made, would show a different entry date. The
    // script holds no text because no question is expected.
    Form.RegistraEntradaContingencia(Entrada + 1, Hora);
    ASSERT_TRUE(Form.cdsContingenciaNFe.GravaComTransacao());
    EXPECT_TRUE(Roteiro.PerguntasTexto().empty());
  }
  // An empty DATASAIDA marks the period as open; after both entries there is one, still with the
  // first date and justification.
  EXPECT_EQ(Sessao.Valor("select count(*) from CONTINGENCIANFE where DATASAIDA is null"), "1");
  EXPECT_EQ(Sessao.Valor("select JUSTIFICATIVA || ' ' || DATAENTRADA || ' ' || HORAENTRADA from CONTINGENCIANFE"),
            "Servidor forá.. 2024-06-03 10:15:00.0000");
}

namespace {

// One answer to the lot and the traces it must leave. An empty Protocolo means that none is stored
// and that the receipt fields are not compared.
struct TCasoEnvio {
  const char* Caso;
  int cStat;  // of the note's protocol; 105 the lot still in processing
  bool Resultado;
  const char* Status;       // STATUSNOTA stored
  const char* Protocolo;    // PROTOCOLONFE stored
  bool Arquivado;           // the XML filed
  const char* FimDoLog;
  bool Impressa;  // the DANFE
};

}  // namespace

// The lot's answers: the invoice's status, protocol, receipt and emission
// code stored, the XML filed (the authorised one as the processed NF-e of
// the official schema), the log, and the DANFE printed only when authorised.
TEST_F(TransmissaoNFe, DesfechosDoLote) {
  // The table keeps plain pointers into this string, so it must be declared before the table and
  // outlive it.
  const std::string NotaDenegada =
      "\r*** NOTA DENEGADA ***\r\rNota Fiscal Eletrônica (NF-e) Denegada pela Sefaz e o Número de Nota \r"
      "não poderá ser reaproveitado.";
  const TCasoEnvio Casos[] = {
      {"autorizada", 100, true, "T", "135240000000001", true,
       "\rNota / Protocolo.: 100 / 135240000000001\rStatus...........: 100 - Autorizado o uso da NF-e\r"
       "Data/Hora Recbto.: 03/06/2024 - 10:15:42\r",
       true},
      {"em processamento", 105, true, "N", "", false, "", false},
      {"denegada 110", 110, true, "D", "135240000000001", true, NotaDenegada.c_str(), false},
      {"denegada 205", 205, true, "D", "135240000000001", true, NotaDenegada.c_str(), false},
      {"denegada 301", 301, true, "D", "135240000000001", true, NotaDenegada.c_str(), false},
      {"denegada 302", 302, true, "D", "135240000000001", true, NotaDenegada.c_str(), false},
  };
  for (const TCasoEnvio& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Taken before the answers are installed, because the lot's reply has to carry this same key.
    const std::string Chave = NotaComChave();
    // Without this the file of the previous row could make the check of the filed XML pass or fail
    // wrongly.
    fs::remove_all(Pasta / "xml");
    Contingencia(1, "S", "N");
    Autoridades({107}, {108});
    RespondeLote(Chave, C.cStat);
    // The expectation on the printing is set before the transmission and checked after it; when
    // the row prints nothing, the same pair confirms that there is no DANFE.
    EsperaDanfe(C.Impressa, PdfDanfe());
    TRoteiroInteracao Roteiro;
    TForm Dono(nullptr);
    TOperacoesDFe Form(&Dono);
    Form.NFe.Servicos().Retorno.Aguarda = [](uint32_t) {};
    Form.AbreNotaFiscal(1);
    // True means that the lot was handled to an end the program accepts, not that the note was
    // authorised: a denied note and a lot still in processing answer True as well.
    EXPECT_EQ(Form.TransmiteNotaCarregada(teNormal, true), C.Resultado);
    EXPECT_TRUE(Roteiro.Textos().empty());
    ConfereDanfe(C.Impressa, PdfDanfe(), {"135240000000001", FormataChaveDFe(Chave, " ")});
    // In SQL a null operand makes the whole concatenation null, hence the coalesce on the columns
    // that may be empty. A null status reads as "N", so the row in processing accepts either.
    EXPECT_EQ(Sessao.Valor("select coalesce(STATUSNOTA, 'N') || '|' || coalesce(PROTOCOLONFE, '') || '|' ||"
                           " FORMAEMISSAONFE || '|' || CHAVENFE from NOTAFISCALSAIDA where PK = 1"),
              std::string(C.Status) + "|" + C.Protocolo + "|1|" + Chave);
    // The receipt number, date and time are compared only in the rows that store a protocol; a lot
    // still in processing stores none.
    if (*C.Protocolo) {
      EXPECT_EQ(Sessao.Valor("select RECIBONFE || ' ' || DATARECEBIMENTONFE || ' ' || HORARECEBIMENTONFE"
                             " from NOTAFISCALSAIDA where PK = 1"),
                NumeroRecibo + " 2024-06-03 10:15:42.0000");
    }
    // The folder is the month of the invoice's issue, March, and not that of the receipt in June.
    const fs::path Arquivo = Pasta / "xml" / "2024-03" / (Chave + "-nfe.xml");
    EXPECT_EQ(fs::exists(Arquivo), C.Arquivado);
    // Only the authorised note is held to the schema of the processed NF-e; for the denied ones it
    // is enough that the file exists.
    if (C.cStat == 100) {
      EXPECT_EQ(ValidaContraEsquema(LeArquivo(Arquivo),
                                    RegrasNFeTeste::EsquemaDoPacote(LeArquivo(Arquivo), "procNFe_v4.00.xsd")),
                "");
    }
    // For the lot in processing FimDoLog is empty, so the log must stop after the receipt number.
    EXPECT_EQ(Form.mmDFe->Text(),
              "Ambiente.........: Homologação\rVersão Aplicativo: SP_NFE_PL009_V4\rRecibo...........: " +
                  NumeroRecibo + "\r" + C.FimDoLog);
    EXPECT_EQ(ConfereRequisicoes(), "");
  }
}

// A rejection reaches the caller with the authority's reason, the invoice
// keeping the emission code and key stored before the send; with the print
// flag off an authorisation prints nothing.
TEST_F(TransmissaoNFe, RecusaChegaAoChamador) {
  const std::string Chave = NotaComChave();
  Contingencia(1, "S", "N");
  Autoridades({107}, {108});
  RespondeLote(Chave, 297);
  TRoteiroInteracao Roteiro;
  TForm Dono(nullptr);
  TOperacoesDFe Form(&Dono);
  Form.AbreNotaFiscal(1);
  // ADD_FAILURE stands after the call because a transmission that returned normally would
  // otherwise let the test go on as if the refusal had been reported.
  try {
    Form.TransmiteNotaCarregada(teNormal, true);
    ADD_FAILURE() << "sem exceção";
  } catch (const std::exception& Erro) {
    EXPECT_NE(std::string(Erro.what()).find("297-Rejeição: Assinatura difere do calculado"), std::string::npos);
  }
  EXPECT_EQ(Sessao.Valor("select coalesce(STATUSNOTA, '') || '|' || coalesce(PROTOCOLONFE, '') || '|' ||"
                         " FORMAEMISSAONFE || '|' || CHAVENFE from NOTAFISCALSAIDA where PK = 1"),
            "||1|" + Chave);
  // The month's folder itself must be absent: a refused note leaves nothing among the filed ones.
  EXPECT_FALSE(fs::exists(Pasta / "xml" / "2024-03"));

  // The refused send left the emission code at 1; it goes back to 0 so that the second attempt
  // begins like a first one.
  Sessao.Executa({"update NOTAFISCALSAIDA set FORMAEMISSAONFE = 0 where PK = 1"});
  // Sets the authorities up again, so that the new answer to the lot, 100, takes the place of the
  // 297.
  Autoridades({107}, {108});
  RespondeLote(Chave, 100);
  EsperaDanfe(false, PdfDanfe());
  TForm OutroDono(nullptr);
  TOperacoesDFe Outro(&OutroDono);
  Outro.AbreNotaFiscal(1);
  EXPECT_TRUE(Outro.TransmiteNotaCarregada(teNormal, false));
  EXPECT_TRUE(Roteiro.Textos().empty());
  ConfereDanfe(false, PdfDanfe(), {});
  EXPECT_EQ(Sessao.Valor("select STATUSNOTA from NOTAFISCALSAIDA where PK = 1"), "T");
}

// An item of serial control with quantity 2 and one serial number: the
// message and nothing sent.
TEST_F(TransmissaoNFe, SeriesFaltandoNaoEnviaNada) {
  // Builds the conditions for the serial check: a nature with a stock operation, a product that
  // controls stock and serial numbers, and item 11 with quantity 2 but a single serial row.
  Sessao.Executa({"update or insert into ESTOQUE (PK, FK_EMPRESAS, CODIGOESTOQUE, DESCRICAO) values (1, 1, 1, 'LOJA')"
                  " matching (PK)",
                  "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, CODIGOOPFISICAESTOQUE, FK_ESTOQUELCTO1)"
                  " values (1, 1, 1, 1)",
                  "update NATUREZAFISCAL set FK_OPFISICAESTOQUE = 1 where PK = 1",
                  "update PRODUTOS set CONTROLAESTOQUE = 'S', CONTROLANUMEROSERIE = 'S' where PK = 1",
                  "update ITENSNOTAFISCALSAIDA set QUANTIDADEITEM = 2 where PK = 11",
                  "insert into MOVTONUMEROSERIEPRODUTO (PK, FK_ITENSNOTAFISCALSAIDA) values (1, 11)"});
  Autoridades({107}, {108});
  TRoteiroInteracao Roteiro;
  TForm Dono(nullptr);
  TOperacoesDFe Form(&Dono);
  Form.AbreNotaFiscal(1);
  EXPECT_FALSE(Form.TransmiteNotaCarregada(teNormal, true));
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{MsgQuantidadeNumerosSerie});
  // Not even the status query goes out, and the emission code below is still 0: the check comes
  // before the decision and before anything is saved.
  EXPECT_TRUE(Recebidas().empty());
  EXPECT_EQ(Sessao.Valor("select coalesce(FORMAEMISSAONFE, 0) from NOTAFISCALSAIDA where PK = 1"), "0");
}

// No service answering, security paper FS-DA chosen: the DANFE printed,
// code 5 and the key stored without a protocol, the NF-e signed, valid and
// filed under its key, the log, False and the flag
// "S"; the next transmission goes to paper without the dialog, and the two
// share one open contingency period.
TEST_F(TransmissaoNFe, FormularioDeSegurancaSemServico) {
  // The key expected later is rebuilt from this one: its first 34 digits, a 5 as emission form and
  // the 8 digits after it. The comparison stops at 43 because the 44th is a check digit that
  // changes with the others.
  const std::string Chave = NotaComChave();
  Contingencia(3, "S", "N");
  // Empty lists for both: no authority listens, which is different from one that answers 108.
  Autoridades({}, {});
  TRoteiroInteracao Roteiro;
  Roteiro.Responde(BotaoEmitirFS);
  TForm Dono(nullptr);
  const std::string Log =
      "Ambiente.........: Homologação\r"
      "Status...........: DANFE Impresso em Contingência. - FS-DA\r"
      "\rImportante: Nota Fiscal emitida em Formulário de Segurança. "
      "Posteriormente deve ser transmitida para os Servidores da NF-e.";
  // The same invoice is transmitted twice. The first round chooses the paper in the box and leaves
  // the flag at "S"; the second must find that flag and ask nothing.
  for (const bool Primeira : {true, false}) {
    SCOPED_TRACE(Primeira);
    EsperaDanfe(true, PdfDanfe());
    // A new script for each round, so the texts and questions counted below belong to that round
    // alone.
    TRoteiroInteracao Vez;
    if (Primeira) Vez.Responde(BotaoEmitirFS);
    TOperacoesDFe Form(&Dono);
    Form.AbreNotaFiscal(1);
    EXPECT_FALSE(Form.TransmiteNotaCarregada(teNormal, true));
    EXPECT_EQ(Vez.Textos(), Primeira ? std::vector<std::string>{MsgFalhaComunicacaoNFe} : std::vector<std::string>{});
    EXPECT_EQ(Vez.PerguntasTexto().size(), Primeira ? 1u : 0u);
    // The key is read from the database because the transmission replaced the one in Chave, made
    // for another emission form; the DANFE must show the new one.
    ConfereDanfe(true, PdfDanfe(), {FormataChaveDFe(Sessao.Valor("select CHAVENFE from NOTAFISCALSAIDA where PK = 1"), " ")});
    EXPECT_EQ(Form.mmDFe->Text(), Log);
    // The key of emission form 5 (its 35th digit) with the same numeric code.
    EXPECT_EQ(Sessao.Valor("select coalesce(STATUSNOTA, '') || '|' || coalesce(PROTOCOLONFE, '') || '|' ||"
                           " FORMAEMISSAONFE || '|' || substring(CHAVENFE from 1 for 43) from NOTAFISCALSAIDA"
                           " where PK = 1"),
              "||5|" + Chave.substr(0, 34) + "5" + Chave.substr(35, 8));
    // Both rounds must leave the flag at "S", since no service came back to turn the paper off.
    EXPECT_EQ(Sessao.Valor("select EMITIRNFEFORMULARIOSEGURANCA from CONFIGURACAOFATURAMENTO where FK_EMPRESAS = 1"),
              "S");
    // Signed and filed under its key as printed, to be sent later.
    const fs::path Xml =
        Pasta / "xml" / "2024-03" / (Sessao.Valor("select CHAVENFE from NOTAFISCALSAIDA where PK = 1") + "-nfe.xml");
    // Held to the schema of the plain NF-e and not of the processed one, because without an
    // authority there is no protocol to join to it.
    EXPECT_EQ(ValidaContraEsquema(LeArquivo(Xml), RegrasNFeTeste::EsquemaDoPacote(LeArquivo(Xml), "nfe_v4.00.xsd")),
              "");
    EXPECT_NE(LeArquivo(Xml).find("<tpEmis>5</tpEmis>"), std::string::npos);
    std::string Saida;
    // Checks the signature with the xmlsec1 program, which must be installed at this path. The
    // --id-attr option declares Id of infNFe as an identifier, so that the signature's reference
    // to it can be found; exit code 0 means it verified.
    EXPECT_EQ(ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--id-attr:Id", "infNFe", "--trusted-pem",
                               CertificadosTeste().CA().string(), Xml.string()},
                              &Saida),
              0)
        << Saida;
    // Removed so that the second round has to file the XML again instead of passing on the first
    // round's copy.
    fs::remove(Xml);
  }
  EXPECT_EQ(Sessao.Valor("select count(*) from CONTINGENCIANFE where DATASAIDA is null"), "1");
}

namespace {

// The text of an element of an XML message, empty when absent.
std::string Elemento(const std::string& Xml, const std::string& Nome) {
  // Looks for the tag without attributes and takes its first occurrence. In "<UF>SP</UF>" the text
  // starts at 0 + 2 + 2 = 4, the closing tag is at 6 and the result is the two characters "SP".
  const size_t Inicio = Xml.find("<" + Nome + ">");
  if (Inicio == std::string::npos) return {};
  const size_t De = Inicio + Nome.size() + 2;
  return Xml.substr(De, Xml.find("</" + Nome + ">", De) - De);
}

// The federal question and the contingency justification answered.
void AceitaContingencia(TRoteiroInteracao& Roteiro) {
  Roteiro.Responde("Sim");
  Roteiro.RespondeTexto(JustificativaContingenciaInicial);
}

// Adds nothing to the fixture; the separate name groups the EPEC tests so that they can be run on
// their own.
class TransmissaoEPEC : public TransmissaoNFe {};

}  // namespace

// Accepting the DPEC contingency registers the note's EPEC at the national
// environment (cOrgao 91, its own schema, signed) with the note's issue,
// recipient and totals; the state hears only the status query. The EPEC's
// protocol is stored with emission code 4, the signed note filed and the
// DANFE printed with the EPEC's registration. Later the filed note goes to
// the state with tpEmis 4 and the issue time the EPEC declared, its
// authorisation is stored and the DANFE printed again carries it.
TEST_F(TransmissaoEPEC, ContingenciaDPECRegistraEPECEDepoisAutoriza) {
  TRoteiroInteracao Roteiro;
  AceitaContingencia(Roteiro);
  // Sets up the DPEC contingency with the event answered by 136 and returns the key already made
  // for emission form 4, as the next line confirms.
  const std::string Chave = ContingenciaEPEC(136);
  ASSERT_EQ(Chave.substr(34, 1), "4");
  EsperaDanfe(true, PdfDanfe());
  {
    // The form lives in a block of its own, so the later send starts from a new form and can rely
    // only on what was stored and filed.
    TForm Dono(nullptr);
    TOperacoesDFe Form(&Dono);
    Form.AbreNotaFiscal(1);
    // True although no authorisation exists yet: under this contingency the registered EPEC is the
    // successful end of the transmission.
    EXPECT_TRUE(Form.TransmiteNotaCarregada(teNormal, true));
    const std::string& Log = Form.mmDFe->Text();
    EXPECT_NE(Log.find("Evento...........: EPEC - Evento Prévio de Emissão em Contingência\r"), std::string::npos)
        << Log;
    // The event's report shows the number padded to nine digits, 000000100, unlike the lot's
    // report, which shows 100.
    EXPECT_NE(Log.find("Nota / Protocolo.: 000000100 / 135240000010001\r"), std::string::npos) << Log;
    EXPECT_NE(Log.find("Status...........: 136 - Evento registrado\r"), std::string::npos) << Log;
  }
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{PerguntaContingenciaFederal(teDPEC)});
  // The EPEC is a registration and not an authorisation: STATUSNOTA and PROTOCOLONFE stay empty
  // and its protocol goes to the DPEC columns. The second send relies on that distinction.
  EXPECT_EQ(Sessao.Valor("select coalesce(STATUSNOTA, '') || '|' || coalesce(PROTOCOLONFE, '') || '|' ||"
                         " FORMAEMISSAONFE || '|' || CHAVENFE || '|' || PROTOCOLODPEC || '|' || DATARECEBIMENTODPEC"
                         " || '|' || HORARECEBIMENTODPEC from NOTAFISCALSAIDA where PK = 1"),
            "||4|" + Chave + "|135240000010001|2024-06-04|09:01:00.0000");
  // An assertion and not an expectation, because the next line takes element 0.
  ASSERT_EQ(SvcAn->Recebidas().size(), 1u);
  EXPECT_EQ(SvcAn->Recebidas()[0].Caminho, CaminhoEvento);
  const std::string Epec = ConteudoSemCaixa(SvcAn->Recebidas()[0].Corpo, "nfeDadosMsg").value_or("");
  // The organ that receives the event and the one of its author differ: 91 is the national
  // environment, 35 the company's state. The rest must agree with the note.
  const struct {
    const char* Campo;
    std::string Valor;
  } Declarados[] = {{"cOrgao", "91"},       {"tpEvento", "110140"}, {"chNFe", Chave}, {"descEvento", "EPEC"},
                    {"cOrgaoAutor", "35"},  {"tpAutor", "1"},       {"tpNF", "1"},    {"UF", "SP"},
                    {"CPF", "12345678909"}, {"vNF", "40.00"}};
  for (const auto& D : Declarados) {
    SCOPED_TRACE(D.Campo);
    EXPECT_EQ(Elemento(Epec, D.Campo), D.Valor) << Epec;
  }
  for (const TRequisicaoRecebida& R : Estado->Recebidas()) EXPECT_EQ(R.Caminho, CaminhoStatus);
  EXPECT_EQ(ConfereRequisicoes(), "");
  ConfereDanfe(true, PdfDanfe(),
               {"NÚMERO DE REGISTRO DO EPEC", "135240000010001 04/06/2024 09:01:00",
                "DANFE impresso em contingência - DPEC regularmente recebida pela Receita Federal do Brasil"});
  const fs::path Arquivada = Pasta / "xml" / "2024-03" / (Chave + "-nfe.xml");
  // Stops the test if the file is missing, since the later send is of this filed note.
  ASSERT_TRUE(fs::exists(Arquivada));

  // Installed only now, after the EPEC phase has been checked to send the state nothing but status
  // queries.
  RespondeLote(Chave, 100);
  {
    TForm Dono(nullptr);
    TOperacoesDFe Form(&Dono);
    Form.NFe.Servicos().Retorno.Aguarda = [](uint32_t) {};
    Form.AbreNotaFiscal(1);
    EXPECT_TRUE(Form.TransmiteNotaDPEC());
  }
  // The authorisation is added and nothing is taken away: the emission code stays 4 and the EPEC's
  // protocol remains beside the state's.
  EXPECT_EQ(Sessao.Valor("select STATUSNOTA || '|' || PROTOCOLONFE || '|' || FORMAEMISSAONFE || '|' || PROTOCOLODPEC"
                         " from NOTAFISCALSAIDA where PK = 1"),
            "T|135240000000001|4|135240000010001");
  std::string Lote;
  // Picks the lot among the state's requests, which still include the status query of the first
  // phase.
  for (const TRequisicaoRecebida& R : Estado->Recebidas())
    if (R.Caminho == CaminhoLote) Lote = ConteudoSemCaixa(R.Corpo, "nfeDadosMsg").value_or("");
  ASSERT_FALSE(Lote.empty());
  EXPECT_EQ(Elemento(Lote, "tpEmis"), "4");
  EXPECT_EQ(Elemento(Lote, "dhEmi"), Elemento(Epec, "dhEmi"));
  EXPECT_EQ(Elemento(Lote, "vNF"), Elemento(Epec, "vNF"));
  // Still the one request of the first phase: sending the filed note registers no second EPEC.
  EXPECT_EQ(SvcAn->Recebidas().size(), 1u);
  EXPECT_EQ(ConfereRequisicoes(), "");
  // Printed again, the DANFE carries the state's authorisation.
  EsperaDanfe(true, PdfDanfe());
  TForm Dono(nullptr);
  ImprimeDanfeNotaSaida(&Dono, 1);
  ConfereDanfe(true, PdfDanfe(), {"PROTOCOLO DE AUTORIZAÇÃO DE USO", "135240000000001"});
  // The authorisation takes the place of the registration on the page, so the old heading must be
  // gone and not merely joined by the new one.
  EXPECT_EQ(TextoDoPdf(PdfDanfe()).find("NÚMERO DE REGISTRO DO EPEC"), std::string::npos);
}

// An EPEC the national environment refuses is shown with its reason, and a
// refused lot raises the authority's: no protocol stored, no DANFE,
// nothing sent to the state; the emission code and key stay as saved
// before the send.
TEST_F(TransmissaoEPEC, EPECRecusadoMostraOMotivo) {
  // The two levels at which a refusal can come. In the first row the lot is processed (128) and
  // the event inside it refused (573); in the second the lot itself is refused (491) and the 136
  // prepared for the event has no effect.
  const struct {
    const char* Caso;
    int cStat, StatusLote;
    const char* Motivo;  // of the message shown, or of the exception
  } Casos[] = {{"evento", 573, 128, "573 - Rejeição: Duplicidade de Evento"},
               {"lote", 136, 491, "Rejeição: Lote de evento não processado"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TRoteiroInteracao Roteiro;
    AceitaContingencia(Roteiro);
    ContingenciaEPEC(C.cStat, C.StatusLote);
    EsperaDanfe(false, PdfDanfe());
    TForm Dono(nullptr);
    TOperacoesDFe Form(&Dono);
    Form.AbreNotaFiscal(1);
    // The federal question appears in both rows; only the refused event adds a message of its own,
    // so the list is completed inside the branch.
    std::vector<std::string> Textos{PerguntaContingenciaFederal(teDPEC)};
    // The caller sees two different results: a refused event returns False after a message and
    // with its report in the log, while a refused lot raises an exception.
    if (C.StatusLote == 128) {
      EXPECT_FALSE(Form.TransmiteNotaCarregada(teNormal, true));
      Textos.push_back(std::string("O EPEC da NF-e 000000100 não foi registrado pela Receita Federal do Brasil.\r\r") +
                       C.Motivo);
      EXPECT_NE(Form.mmDFe->Text().find(std::string("Status...........: ") + C.Motivo + "\r"), std::string::npos);
    } else {
      try {
        Form.TransmiteNotaCarregada(teNormal, true);
        ADD_FAILURE() << "sem exceção";
      } catch (const std::exception& Erro) {
        EXPECT_NE(std::string(Erro.what()).find(C.Motivo), std::string::npos) << Erro.what();
      }
    }
    EXPECT_EQ(Roteiro.Textos(), Textos);
    // The "-" stands for a null protocol. The code 4 remains because it is saved before the send.
    EXPECT_EQ(Sessao.Valor("select FORMAEMISSAONFE || '|' || coalesce(PROTOCOLODPEC, '-') from NOTAFISCALSAIDA"
                           " where PK = 1"),
              "4|-");
    ConfereDanfe(false, PdfDanfe(), {});
    for (const TRequisicaoRecebida& R : Estado->Recebidas()) EXPECT_EQ(R.Caminho, CaminhoStatus);
    EXPECT_EQ(ConfereRequisicoes(), "");
  }
}

// The road from the screens, typed and clicked: "Remessa de NFe" under DPEC
// registers the EPEC and prints the DANFE with its registration; "Remessa
// de NFe - DPEC" then offers the invoice and sends it to the state, which
// authorises it.
TEST_F(TransmissaoEPEC, RemessasPelasTelas) {
  TRoteiroInteracao Roteiro;
  AceitaContingencia(Roteiro);
  const std::string Chave = ContingenciaEPEC(136);
  // Here the status is written as "N" and not left null as in the direct calls, since the invoice
  // has to be offered by the screens; after the EPEC it must still be "N".
  Sessao.Executa({"update NOTAFISCALSAIDA set STATUSNOTA = 'N' where PK = 1"});
  // Opens a batch screen, types a range of the single day 05/03 and the series, and confirms.
  // Leaving the series box is enough to fill the first number, so the check on NotaInicial proves
  // that the screen offers invoice PK 1.
  const auto Remete = [](const char* Classe) {
    std::unique_ptr<TTelaGenerica> Tela(new TTelaGenerica(nullptr, TelaDaClasse(Classe)));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    DigitaESai(*Tela, "EDDataInicial", "05/03/2024", "EDDataFinal");
    DigitaESai(*Tela, "EDDataFinal", "05/03/2024", "DbLCBSerieNota");
    DigitaESai(*Tela, "DbLCBSerieNota", "1", "DbLCBCodigoInicial");
    EXPECT_EQ(Tela->DataSet().FieldByName("NotaInicial").AsInteger(), 1);
    TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(*Tela, "BtnConfirma"));
  };
  // Lets the waiting window run its routine. It is asked for again before the second send.
  Impressao.DisparaEspera();
  EsperaDanfe(true, PdfDanfe());
  std::string Log;
  LeLogAoMostrar(Impressao.Driver, Log);
  Remete("TTransmissaoNFe");
  EXPECT_NE(Log.find("Status...........: 136 - Evento registrado\r"), std::string::npos) << Log;
  EXPECT_EQ(Sessao.Valor("select STATUSNOTA || '|' || FORMAEMISSAONFE || '|' || PROTOCOLODPEC from NOTAFISCALSAIDA"
                         " where PK = 1"),
            "N|4|135240000010001");
  ConfereDanfe(true, PdfDanfe(), {"NÚMERO DE REGISTRO DO EPEC", "135240000010001 04/06/2024 09:01:00"});

  RespondeLote(Chave, 100);
  Impressao.DisparaEspera();
  // This screen offers only invoices with a DPEC protocol, so the check inside Remete passes only
  // because the first send stored one.
  Remete("TTransmissaoNFeDPEC");
  EXPECT_EQ(Sessao.Valor("select STATUSNOTA || '|' || PROTOCOLONFE || '|' || FORMAEMISSAONFE from NOTAFISCALSAIDA"
                         " where PK = 1"),
            "T|135240000000001|4");
  // One question for the two sends: the second goes to the state without taking the emission
  // decision again.
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{PerguntaContingenciaFederal(teDPEC)});
  EXPECT_EQ(ConfereRequisicoes(), "");
}

// The entry routines: one invoice with its caption and log; the batch over
// three invoices whose second fails the lot check sends one lot, does not
// try the third and answers False; an empty selection answers True with no
// form shown.
TEST_F(TransmissaoNFe, TransmissaoPelasRotinas) {
  const std::string Chave = NotaComChave();
  // Gives PKs 2 and 3 the numbers 101 and 102, in the same series and day as invoice 100, so that
  // the batch selects the three.
  for (int Pk : {2, 3})
    Sessao.Executa({"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES,"
                    " DATAEMISSAO, ENTRADASAIDA, NOMECLIENTE, TOTALNOTASAIDA) values (" +
                    std::to_string(Pk) + ", 1, 1, " + std::to_string(99 + Pk) +
                    ", 10, date '2024-03-05', 'S', 'FULANO', 10)"});
  // Makes invoice 2 fail on lots: its product controls stock and lots, its nature has a stock
  // operation and its item, with quantity 1, has no lot row.
  Sessao.Executa({"update or insert into ESTOQUE (PK, FK_EMPRESAS, CODIGOESTOQUE, DESCRICAO) values (1, 1, 1, 'LOJA')"
                  " matching (PK)",
                  "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, CODIGOOPFISICAESTOQUE, FK_ESTOQUELCTO1)"
                  " values (1, 1, 1, 1)",
                  "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA, DESCRICAO, FK_OPFISICAESTOQUE)"
                  " values (3, 1, '5.101', 'VENDA COM ESTOQUE', 1)",
                  "update PRODUTOS set CONTROLAESTOQUE = 'S', CONTROLALOTEPRODUTO = 'S' where PK = 2",
                  "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
                  " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, FK_NATUREZAFISCAL)"
                  " values (21, 2, 1, 2, 'P2', 'PORCA', 1, 10, 10, 3)"});
  Contingencia(1, "S", "N");
  Autoridades({107}, {108});
  RespondeLote(Chave, 100);
  TRoteiroInteracao Roteiro;
  TDriverSemJanela Janelas;
  std::vector<std::string> Logs;
  // Keeps the log of each operations form and closes it with Escape. The cast by reference throws
  // if another kind of window opens.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Logs.push_back(dynamic_cast<TOperacoesDFe&>(F).mmDFe->Text());
    TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);
  });
  TForm Dono(nullptr);
  // Invoice 1 is authorised, invoice 2 stops at the lot message and the batch ends there with
  // False, so invoice 3 is not tried.
  EXPECT_FALSE(TransmiteLoteNFe(&Dono, 1, 1, EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), 0, teNormal, false));
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{MsgQuantidadeLotes});
  size_t Lotes = 0;
  for (const TRequisicaoRecebida& R : Recebidas()) Lotes += R.Caminho == CaminhoLote;
  EXPECT_EQ(Lotes, 1u);
  // Joins the three statuses in PK order with "-" for null: "T--" is the first authorised and the
  // others untouched.
  EXPECT_EQ(Sessao.Valor("select list(coalesce(STATUSNOTA, '-'), '') from (select STATUSNOTA from NOTAFISCALSAIDA"
                         " order by PK)"),
            "T--");
  // Only the authorised invoice opened the form; the one stopped by the check showed its message
  // and no log.
  ASSERT_EQ(Janelas.Mostrados().size(), 1u);
  EXPECT_EQ(Janelas.Mostrados()[0].Caption, "Operações DF-e - Transmissão de NF-e");
  EXPECT_NE(Logs.at(0).find("Status...........: 100 - Autorizado o uso da NF-e"), std::string::npos);

  // The 500 in place of 1 selects no invoice. Neither routine opens a form, so the count of
  // windows stays at one.
  EXPECT_TRUE(TransmiteLoteNFe(&Dono, 1, 500, EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), 0, teNormal, false));
  EXPECT_TRUE(TransmiteLoteDPEC(&Dono, 1, 500, EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), 0));
  EXPECT_EQ(Janelas.Mostrados().size(), 1u);

  // Puts invoice 1 back as not sent, so that it can go out again through the routine of a single
  // invoice.
  Sessao.Executa({"update NOTAFISCALSAIDA set STATUSNOTA = 'N', FORMAEMISSAONFE = 0 where PK = 1"});
  Autoridades({107}, {108});
  RespondeLote(Chave, 100);
  EXPECT_TRUE(TransmiteNFe(&Dono, 1, teNormal, false));
  // The driver keeps counting the windows since the start of the test, so the new one is the
  // second, at index 1.
  ASSERT_EQ(Janelas.Mostrados().size(), 2u);
  EXPECT_EQ(Janelas.Mostrados()[1].Caption, "Operações DF-e - Transmissão de NF-e");
}

namespace {

// One answer to the situation query and what it must leave. Gravado joins three columns with "|",
// so "||" means that all three are null.
struct TCasoLeitura {
  const char* Caso;
  const char* Serie;
  int cStat;  // of the situation query
  bool Sucesso;
  const char* Gravado;  // STATUSNOTA | PROTOCOLONFE | receipt
  bool Arquivado;
  const char* Contingencia;  // the open period's entry, if any
  bool Impressa;             // the DANFE
};

}  // namespace

// Re-reading an authorisation: the report, the status and protocol stored
// with the authority's receipt, the processed XML filed and the DANFE;
// 656 writes only the over-use report; a key of the SCAN series opens a
// contingency period dated by the receipt.
TEST_F(TransmissaoNFe, LeituraDaAprovacao) {
  const TCasoLeitura Casos[] = {
      {"autorizada", "1", 100, true, "T|135240000000001|2024-06-03 10:15:42.0000", true, "", true},
      {"consumo indevido", "1", 656, false, "||", false, "", false},
      {"série SCAN", "901", 100, true, "T|135240000000001|2024-06-03 10:15:42.0000", true,
       "2024-06-03 10:15:42.0000", true},
  };
  for (const TCasoLeitura& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // The series is changed before the key is made, because the key carries it. The periods of the
    // previous row are deleted so that the check at the end sees only this row's.
    Sessao.Executa({"update SERIENOTA set SERIENOTAFISCAL = '" + std::string(C.Serie) + "' where PK = 1",
                    "delete from CONTINGENCIANFE"});
    // The first character of the series tells the cases apart: 901 begins with 9 and gets a key of
    // form SCAN and the emission code 3; series 1 gets the normal form and code 1.
    const std::string Chave = NotaComChave(*C.Serie == '9' ? teSCAN : teNormal);
    Sessao.Executa({"update NOTAFISCALSAIDA set FORMAEMISSAONFE = " + std::string(*C.Serie == '9' ? "3" : "1") +
                    " where PK = 1"});
    // Clears what the previous row filed, so that the row of excessive use can show that it files
    // nothing.
    fs::remove_all(Pasta / "xml");
    Autoridades({107}, {108});
    Estado->Responde("POST", CaminhoConsulta, "",
                     {200, Envelope("nfeResultMsg", RetornoSituacao(C.cStat, Chave,
                                                                    C.cStat == 100 ? Protocolo(Chave, 100, "ZGln") : ""))});
    EsperaDanfe(C.Impressa, PdfDanfe());
    TRoteiroInteracao Roteiro;
    TForm Dono(nullptr);
    TOperacoesDFe Form(&Dono);
    // Called on a new form without AbreNotaFiscal: the invoice is given by its PK.
    EXPECT_EQ(Form.LeAprovacaoNota(1, true), C.Sucesso);
    EXPECT_TRUE(Roteiro.Textos().empty());
    ConfereDanfe(C.Impressa, PdfDanfe(), {"135240000000001", FormataChaveDFe(Chave, " ")});
    EXPECT_EQ(Sessao.Valor("select coalesce(STATUSNOTA, '') || '|' || coalesce(PROTOCOLONFE, '') || '|' ||"
                           " coalesce(DATARECEBIMENTONFE || ' ' || HORARECEBIMENTONFE, '') from NOTAFISCALSAIDA"
                           " where PK = 1"),
              C.Gravado);
    const fs::path Arquivo = Pasta / "xml" / "2024-03" / (Chave + "-nfe.xml");
    EXPECT_EQ(fs::exists(Arquivo), C.Arquivado);
    if (C.Arquivado) {
      EXPECT_EQ(ValidaContraEsquema(LeArquivo(Arquivo),
                                    RegrasNFeTeste::EsquemaDoPacote(LeArquivo(Arquivo), "procNFe_v4.00.xsd")),
                "");
      // The XML must end up in the folder of its month only, with no copy left in the temporary
      // one.
      EXPECT_FALSE(fs::exists(Pasta / "xml" / "Temp" / (Chave + "-nfe.xml")));
    }
    // The list is empty when no period exists. In the SCAN row the entry is 03/06/2024 10:15:42,
    // equal to the receipt stored above and not the time of the reading.
    EXPECT_EQ(Sessao.Valor("select coalesce(list(DATAENTRADA || ' ' || HORAENTRADA), '') from CONTINGENCIANFE"),
              C.Contingencia);
    const std::string Cabecalho = "Ambiente.........: Homologação\rVersão Aplicativo: SP_NFE_PL009_V4\r";
    EXPECT_EQ(Form.mmDFe->Text(),
              C.cStat == 656 ? Cabecalho +
                                   "\r*** CONSUMO INDEVIDO ***\r"
                                   "\rEsta situação ocorre por problemas nos servidores da SEFAZ.\r"
                                   "\rAguarde de 10 a 15 minutos e tente retransmitir esta a nota.\r"
                                   "\rOutras notas podem ser transmitidas normalmente."
                             : Cabecalho +
                                   "Protocolo da NF-e: 135240000000001\r"
                                   "Status...........: 100 - Autorizado o uso da NF-e\r"
                                   "Recebimento......: 03/06/2024 10:15:42\r");
    EXPECT_EQ(ConfereRequisicoes(), "");
  }
}

// A duplicate answered to the lot: the approval is read back, stored and
// printed; the transmission itself answers False.
TEST_F(TransmissaoNFe, DuplicidadeLeAAprovacao) {
  const std::string Chave = NotaComChave();
  Contingencia(1, "S", "N");
  Autoridades({107}, {108});
  // Two answers on different paths: 204 to the lot, then the authorisation with its protocol to
  // the situation query that the duplicate brings on.
  RespondeLote(Chave, 204);
  Estado->Responde("POST", CaminhoConsulta, "",
                   {200, Envelope("nfeResultMsg", RetornoSituacao(100, Chave, Protocolo(Chave, 100, "ZGln")))});
  // A DANFE is expected although the transmission below has the print flag off: it is the approval
  // read back that prints it.
  EsperaDanfe(true, PdfDanfe());
  TRoteiroInteracao Roteiro;
  TForm Dono(nullptr);
  TOperacoesDFe Form(&Dono);
  Form.AbreNotaFiscal(1);
  EXPECT_FALSE(Form.TransmiteNotaCarregada(teNormal, false));
  EXPECT_TRUE(Roteiro.Textos().empty());
  ConfereDanfe(true, PdfDanfe(), {"135240000000001", FormataChaveDFe(Chave, " ")});
  EXPECT_EQ(Sessao.Valor("select STATUSNOTA || '|' || PROTOCOLONFE from NOTAFISCALSAIDA where PK = 1"),
            "T|135240000000001");
  EXPECT_TRUE(fs::exists(Pasta / "xml" / "2024-03" / (Chave + "-nfe.xml")));
  // Both steps write to the same log, so the refusal of the lot and the protocol found afterwards
  // must be there together.
  EXPECT_NE(Form.mmDFe->Text().find("Status...........: 204 - Rejeição: Duplicidade de NF-e\r"), std::string::npos);
  EXPECT_NE(Form.mmDFe->Text().find("Protocolo da NF-e: 135240000000001\r"), std::string::npos);
  EXPECT_EQ(ConfereRequisicoes(), "");
}

namespace {

// The attachments of each e-mail sent while it lives.
class TAnexosEnviados {
public:
  // Puts its own function in place of the program's e-mail sender and keeps the previous one. Only
  // the attachments are recorded, and no message goes out. Anexos is declared before FAnterior, so
  // it already exists when the function is installed.
  TAnexosEnviados()
      : FAnterior(InstalaEnviaEmail([this](const std::string&, const std::string&, const std::string&, bool,
                                           const std::string& Arquivos, const std::string&,
                                           const std::string&) { Anexos.push_back(Arquivos); })) {}
  // Gives back the previous sender; the installed function points to this object and must not
  // outlive it.
  ~TAnexosEnviados() { InstalaEnviaEmail(FAnterior); }
  // No copies: the installed function refers to one object, and the destructor of a copy would
  // give the sender back too early.
  TAnexosEnviados(const TAnexosEnviados&) = delete;
  TAnexosEnviados& operator=(const TAnexosEnviados&) = delete;
  std::vector<std::string> Anexos;

private:
  TEnviaEmail FAnterior;
};

}  // namespace

// With the e-mail on after a transmission, the DANFE's e-mail carries the
// XML where it was filed: by the authorised lot and by the approval read back.
TEST_F(TransmissaoNFe, EmailLevaOXmlArquivado) {
  TAnexosEnviados Enviados;
  Sessao.Executa({"update CONFIGURACAOFATURAMENTO set ENVIAREMAILAOTRANSMITIRNFE = 'S',"
                  " EMAILADICIONALNFE = 'contador@empresa.com.br' where FK_EMPRESAS = 1"});
  Contingencia(1, "S", "N");
  for (const bool PeloLote : {true, false}) {
    SCOPED_TRACE(PeloLote ? "lote" : "leitura da aprovação");
    // The recorder lives through both rounds, so the list is emptied to count only the e-mails of
    // this one.
    Enviados.Anexos.clear();
    const std::string Chave = NotaComChave();
    fs::remove_all(Pasta / "xml");
    Autoridades({107}, {108});
    TRoteiroInteracao Roteiro;
    TForm Dono(nullptr);
    TOperacoesDFe Form(&Dono);
    if (PeloLote) {
      RespondeLote(Chave, 100);
      Form.AbreNotaFiscal(1);
      Impressao.DisparaEspera();
      EXPECT_TRUE(Form.TransmiteNotaCarregada(teNormal, false));
    } else {
      // In this round nothing is transmitted first, so the emission code that a send would have
      // saved is written by hand.
      Sessao.Executa({"update NOTAFISCALSAIDA set FORMAEMISSAONFE = 1 where PK = 1"});
      Estado->Responde("POST", CaminhoConsulta, "",
                       {200, Envelope("nfeResultMsg", RetornoSituacao(100, Chave, Protocolo(Chave, 100, "ZGln")))});
      EsperaDanfe(true, PdfDanfe());
      Impressao.DisparaEspera();
      EXPECT_TRUE(Form.LeAprovacaoNota(1, true));
    }
    EXPECT_TRUE(Roteiro.Textos().empty());
    const fs::path Arquivo = Pasta / "xml" / "2024-03" / (Chave + "-nfe.xml");
    EXPECT_TRUE(fs::exists(Arquivo));
    // One e-mail with both files in a single string, separated by \r\n: first the PDF in the
    // user's temporary folder, then the XML at the path where it was filed.
    EXPECT_EQ(Enviados.Anexos,
              std::vector<std::string>{PastaTemporariaUsuario() + "Danfe - NF-e 100.pdf\r\n" + Arquivo.string()});
  }
}

// The situation query of a key through its entry routine: only a key the
// authority does not know (217) clears the invoice's stored key, and only
// with an invoice key; a paused service (108) clears nothing, nor does a
// refused connection, whose error reaches the caller.
TEST_F(TransmissaoNFe, ConsultaDaSituacao) {
  const std::string Chave = NotaComChave();
  // A dot after the fourth digit, so that 352403 is passed as 3524.03: the routine must take a
  // punctuated key, while the answer and the stored value have only digits.
  const std::string Formatada = Chave.substr(0, 4) + "." + Chave.substr(4);
  const struct {
    const char* Caso;
    int cStat;  // 0: nothing listens
    int PkNota;
    bool Sucesso;
    const char* ChaveGuardada;
  } Casos[] = {
      {"autorizada", 100, 1, true, Chave.c_str()},
      {"pausado", 108, 1, false, Chave.c_str()},
      {"desconhecida sem nota", 217, 0, false, Chave.c_str()},
      {"desconhecida", 217, 1, false, ""},
      {"sem conexão", 0, 1, false, Chave.c_str()},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Sessao.Executa({"update NOTAFISCALSAIDA set CHAVENFE = '" + Chave + "' where PK = 1"});
    Autoridades(C.cStat == 0 ? TStatusEmTurno{} : TStatusEmTurno{107}, {108});
    // With no status codes no service is started for the state, so there may be none to prepare an
    // answer for.
    if (Estado)
      Estado->Responde("POST", CaminhoConsulta, "",
                       {200, Envelope("nfeResultMsg",
                                      RetornoSituacao(C.cStat, Chave,
                                                      C.cStat == 100 ? Protocolo(Chave, 100, "ZGln") : ""))});
    TDriverSemJanela Janelas;
    std::string Log;
    LeLogAoMostrar(Janelas, Log);
    TForm Dono(nullptr);
    // A connection that fails is not turned into False: the exception must leave the routine, and
    // the key is then checked like in the other rows.
    if (C.cStat == 0) {
      EXPECT_THROW(ConsultaNFe(&Dono, Formatada, "", C.PkNota, true), std::exception);
    } else {
      EXPECT_EQ(ConsultaNFe(&Dono, Formatada, "", C.PkNota, true), C.Sucesso);
      ASSERT_EQ(Janelas.Mostrados().size(), 1u);
      EXPECT_EQ(Janelas.Mostrados()[0].Caption, "Operações DF-e - Consulta de NF-e");
      // Compares only the part before "Status", which has the same shape in each answer; the
      // protocol is empty unless the note is authorised.
      EXPECT_EQ(Log.substr(0, Log.find("Status")),
                "Ambiente.........: Homologação\rVersão Aplicativo: SP_NFE_PL009_V4\rProtocolo da NF-e: " +
                    std::string(C.cStat == 100 ? "135240000000001" : "") + "\r");
    }
    EXPECT_EQ(Sessao.Valor("select coalesce(CHAVENFE, '') from NOTAFISCALSAIDA where PK = 1"), C.ChaveGuardada);
    EXPECT_EQ(ConfereRequisicoes(), "");
  }
  // With the log off the routine opens no window and still answers True. The state is given as
  // "SP" and the key without punctuation.
  TDriverSemJanela Janelas;
  TForm Dono(nullptr);
  Autoridades({107}, {108});
  Estado->Responde("POST", CaminhoConsulta, "", {200, Envelope("nfeResultMsg", RetornoSituacao(100, Chave, ""))});
  EXPECT_TRUE(ConsultaNFe(&Dono, Chave, "SP", 0, false));
  EXPECT_TRUE(Janelas.Mostrados().empty());
}

// The invoice form's change lock asks the authority through the query the
// program installs: an NF-e it knows (100) stays locked with the notice; a
// paused service (108) or no answer keeps it locked with the reason; only an
// unknown key (217) is cleared and the change begins. No log is shown.
TEST_F(TransmissaoNFe, BloqueioDaNotaPelaConsulta) {
  InstalaDialogosDocumentos();
  // The program installs the query where it links the fiscal operations.
  ASSERT_TRUE(RotinasNotaSaida().ConsultaNFe);
  const std::string Chave = NotaComChave();
  // Leaves the instalments open in full, as if nothing had been paid, so that the change depends
  // on the query alone.
  Sessao.Executa({"update PARCPAGARRECEBER set VALOREMABERTOPARCELA = VALORTOTAL where FK_TITULOPAGARRECEBER = 1"});
  const struct {
    const char* Caso;
    int cStat;  // 0: nothing listens
    int Modo;   // of the toolbar after the change button
    std::string Mensagem;
    std::string ChaveGuardada;
  } Casos[] = {
      {"consta", 100, 0, RegrasNotaSaida::MensagemConstaNoServidor, Chave},
      {"paralisado", 108, 0, "108 - Serviço Paralisado Momentaneamente (curto prazo)", Chave},
      {"sem conexão", 0, 0, "", Chave},
      {"desconhecida", 217, 2, "", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Restored for each row: the change button acts on a note that has a key but is not
    // authorised, and a row may clear that key.
    Sessao.Executa({"update NOTAFISCALSAIDA set STATUSNOTA = 'N', CHAVENFE = '" + Chave + "' where PK = 1"});
    Autoridades(C.cStat == 0 ? TStatusEmTurno{} : TStatusEmTurno{107}, {108});
    if (Estado)
      Estado->Responde("POST", CaminhoConsulta, "",
                       {200, Envelope("nfeResultMsg", RetornoSituacao(C.cStat, Chave, ""))});
    TDriverSemJanela Janelas;
    TRoteiroInteracao Roteiro;
    int Modo = -1;
    size_t Mensagens = 0;
    // Runs while the invoice form is open: it clicks the change button and keeps the toolbar's
    // mode and the number of new messages for the checks made after the form has closed.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Tela = dynamic_cast<TCadNotaFiscalSaida&>(F);
      // The count is taken just before the click and subtracted after it, so a text shown while
      // the form opened is not charged to the change.
      Mensagens = Roteiro.Textos().size();
      TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(Tela, "BtnAltera"));
      Modo = Tela.Barra().Modo();
      Mensagens = Roteiro.Textos().size() - Mensagens;
      // Mode 2 means that the change began; it is cancelled, with "Sim" to the confirmation,
      // before the form closes. In mode 0 there is nothing to undo.
      if (Modo == 2) {
        Roteiro.Responde("Sim");
        TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(Tela, "BtnCancela"));
      }
      F.Close();
    });
    AbreCadNotaFiscalSaida(nullptr, 1, 0, "");
    EXPECT_EQ(Modo, C.Modo);
    if (C.Modo == 2) {
      EXPECT_EQ(Mensagens, 0u);
    } else {
      ASSERT_EQ(Mensagens, 1u);
      // Without a connection the text of the error is not fixed, so the row leaves Mensagem empty
      // and requires only that it is not the notice that the note is on the server.
      if (!C.Mensagem.empty()) EXPECT_EQ(Roteiro.Textos().back(), C.Mensagem);
      else EXPECT_NE(Roteiro.Textos().back(), RegrasNotaSaida::MensagemConstaNoServidor);
    }
    EXPECT_EQ(Janelas.Mostrados().size(), 1u);  // the invoice form alone
    EXPECT_EQ(Sessao.Valor("select coalesce(CHAVENFE, '') from NOTAFISCALSAIDA where PK = 1"), C.ChaveGuardada);
  }
  // The installed routines are shared by the whole program, so they are emptied for the tests that
  // follow.
  RotinasNotaSaida() = {};
}

// The invoice's customer data with an access key, confirmed through the
// installed query: an NF-e the authority knows (100) keeps its data and
// shows the notice; an unknown key (217) saves them.
TEST_F(TransmissaoNFe, DadosDoClienteDaNotaPelaConsulta) {
  InstalaDialogosDocumentos();
  // The program installs the query where it links the fiscal operations.
  ASSERT_TRUE(RotinasNotaSaida().ConsultaNFe);
  const std::string Chave = NotaComChave();
  const struct {
    int cStat;
    std::string Mensagem;  // empty: none
    const char* Gravado;
  } Casos[] = {{100, RegrasNotaSaida::MensagemConstaNoServidor, "FULANO DE TAL"}, {217, "", "ALTERADA"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.cStat);
    // The name is put back for each row, so that "ALTERADA" can only come from this row's
    // confirmation.
    Sessao.Executa({"update NOTAFISCALSAIDA set CHAVENFE = '" + Chave + "', NOMECLIENTE = 'FULANO DE TAL' where PK = 1"});
    Autoridades({107}, {108});
    Estado->Responde("POST", CaminhoConsulta, "", {200, Envelope("nfeResultMsg", RetornoSituacao(C.cStat, Chave, ""))});
    TDriverSemJanela Janelas;
    TRoteiroInteracao Roteiro;
    // Works the dialog while it is open: begins the change, replaces the name and confirms, which
    // is the moment when the authority is asked.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Dialogo = dynamic_cast<TDadosClienteNotaSaida&>(F);
      TDriverSemJanela::Clica(*Dialogo.BtnAltera);
      TDriverSemJanela::Clica(*Dialogo.DBEdNomeCliente);
      // Selects the current name so that the typing replaces it; otherwise the stored value could
      // not be exactly "ALTERADA".
      Dialogo.DBEdNomeCliente->SelectAll();
      TDriverSemJanela::Digita("ALTERADA");
      TDriverSemJanela::Clica(*Dialogo.BtnConfirma);
      // A refused confirmation leaves the result at mrNone with the dialog still open, so it is
      // closed by its own button. After a saved change the result is set and nothing more is
      // clicked.
      if (F.ModalResult() == mrNone) TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(F, "BtnFechar"));
    });
    AbreDadosClienteNotaSaida(nullptr, 1);
    // The row with 217 must show no text at all, so the expected list is empty and not a list with
    // an empty string.
    EXPECT_EQ(Roteiro.Textos(), C.Mensagem.empty() ? std::vector<std::string>{} : std::vector<std::string>{C.Mensagem});
    EXPECT_EQ(Sessao.Valor("select NOMECLIENTE from NOTAFISCALSAIDA where PK = 1"), C.Gravado);
  }
  // Undoes the installation made at the start, since the routines are shared by the other tests.
  RotinasNotaSaida() = {};
}
