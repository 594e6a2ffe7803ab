// The MDF-e operations of the operations form over HTTPS to a local fake
// authority that requires the test CA's client certificate, with the
// company's settings and the workstation's certificate, on a real
// database: the service status, the transmission (normal and in
// contingency), the situation query, the closing and cancellation events
// and the DAMDFE printed to PDF.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/printing/KvRelatorio.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/mdfe/MDFeWebServices.h"
#include "fiscal/mdfe/Manifestos.h"
#include "forms/fiscal/OperacoesDFe.h"
#include "forms/fiscal/RotinasOperacoesDFe.h"
#include "platform/crypto/Segredos.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "platform/xml/EsquemaXml.h"
#include "regras/fiscal/CaminhosXML.h"
#include "regras/fiscal/ChaveDFe.h"
#include "regras/fiscal/TransmissaoMDFe.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/comum/ServicoFalso.h"
#include "tests/forms/AutoridadeMDFeTeste.h"
#include "tests/forms/DanfeEmPdf.h"
#include "tests/forms/ManifestoMDFeTeste.h"
#include "tests/forms/SessaoTelas.h"
#include "tests/platform/report/Ferramentas.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as written, so the text given to the schema check is the archived
// file itself. A file that cannot be opened gives an empty string and no error, so the callers
// assert that the file exists first.
std::string LeTexto(const fs::path& Arquivo) {
  std::ifstream Entrada(Arquivo, std::ios::binary);
  return {std::istreambuf_iterator<char>(Entrada), std::istreambuf_iterator<char>()};
}

// gtest builds a new fixture for each test, so the session, the print redirection and the fake
// authority start afresh. A test sets the authority's answers first, then opens a form with
// NovoForm, runs one operation and checks the form's log, the stored row through Coluna, the
// requests through Recebidas and the archived file through Arquivado.
class TransmissaoMDFe : public ::testing::Test {
protected:
  // The order matters: the folder comes before the paths stored in the settings, the manifest rows
  // before the update of their key, and the authority last, since starting it writes the services
  // table into the folder.
  void SetUp() override {
    // The process id keeps test programs running at the same time in separate folders. Tests of
    // one process use the same name in turn, which works because TearDown removes the folder each
    // time.
    Pasta = fs::temp_directory_path() / ("kv_transmissao_mdfe_" + std::to_string(getpid()));
    fs::create_directories(Pasta / "esquemas");
    // The schemas are reached as "MDF-e" under the configured folder, while the source folder is
    // called "MDFe"; the link bridges the two names without copying the files.
    fs::create_directory_symlink(std::string(KV_ESQUEMAS_DFE) + "/MDFe", Pasta / "esquemas" / "MDF-e");
    // The same key must be at hand before the settings are stored, because the certificate
    // password goes into the database in the form GravaSegredo makes with it, not as plain text.
    const TChaveSegredos Chave = TChaveSegredos::Abre(ArquivoChaveSegredos());
    KvAmbiente().Versao = "1.0";
    Sessao.Executa(ManifestoBase);
    // The "matching" clauses overwrite a row that already exists instead of failing on a
    // duplicate. The 'N' for AMBIENTEPRODUCAONFE selects the test environment, which the tests
    // later see as "Homologação" in the log and tpAmb=2 in the QR code. The last statement gives
    // manifest 1 the key of a normal emission.
    Sessao.Executa({"update or insert into CONFIGURACAOCOMUM (PK, DIRETORIOSCHEMAS) values (1, '" +
                        (Pasta / "esquemas").string() + "') matching (PK)",
                    "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, DIRETORIOMDFEARQUIVOSXML,"
                    " AMBIENTEPRODUCAONFE, SENHACERTIFICADODIGITAL) values (1, 1, '" +
                        (Pasta / "xml").string() + "', 'N', '" + GravaSegredo(TCertificadosTeste::Senha, Chave) +
                        "') matching (FK_EMPRESAS)",
                    "update MDF set CHAVEMDFE = '" + ChaveManifestoTeste(1) + "' where PK = 1"});
    GravaIniCliente("Client", "ArqCertDigital", CertificadosTeste().ClientePfx().string());
    GravaIniCliente("Client", "ArquivoCA", CertificadosTeste().CA().string());
    NovaAutoridade();
  }
  // A fake authority without answers yet, the services table pointing at it.
  void NovaAutoridade() {
    // Calling this again in the middle of a test drops the earlier answers and the list of
    // received requests, as both belong to the replaced server. The services table is rewritten at
    // once because the new server has its own address.
    const TCertificadosTeste& T = CertificadosTeste();
    Autoridade = std::make_unique<TServicoFalso>(
        TServicoFalso::TTls{T.ServidorCertificado().string(), T.ServidorChave().string(), T.CA().string()});
    ApontaServicos(Autoridade->Url(""));
  }
  // This runs even when an ASSERT ends the test early. remove_all deletes the schema link itself
  // and does not follow it, so the source schemas stay untouched.
  void TearDown() override { fs::remove_all(Pasta); }

  void ApontaServicos(const std::string& Base) { GravaServicosMDFe(Pasta / "servicos.ini", Base); }
  // A fresh operations form, as every entry routine makes, on the company.
  std::unique_ptr<TOperacoesDFe> NovoForm() {
    auto Form = std::make_unique<TOperacoesDFe>(nullptr);
    Form->MDFe.Configuracoes().Arquivos().AtribuiIniServicos((Pasta / "servicos.ini").string());
    // A fixed clock makes the results repeatable; its day, 20/05/2024, is the one Arquivado uses
    // to work out the expected path.
    Form->Relogio = [] { return EncodeDate(2024, 5, 20) + EncodeTime(10, 40, 0, 0); };
    // The company's record has to be loaded before an operation, since the settings and the
    // certificate password hang on it.
    Form->cdsEmpresa.Reabre();
    return Form;
  }
  // The tests use 107 for a service in operation, which lets a transmission go on, and 108 for a
  // stopped one, which leads to the contingency question. A test may call this again to change the
  // answer between two steps.
  void RespondeStatus(int cStat) {
    Autoridade->Responde("POST", CaminhoStatusMDFe, "",
                         EnvelopeMDFe("mdfeStatusServicoMDFResult", "MDFeStatusServico", RetornoStatusMDFe(cStat)));
  }
  // Authorisation takes two exchanges: the lot is only received (103), and the result comes from
  // the later receipt query (100). The key must be the one the form will send, with the digit of
  // its emission form, or the protocol would belong to another manifest.
  void RespondeLoteAutorizado(const std::string& Chave) {
    Autoridade->Responde("POST", CaminhoLoteMDFe, "",
                         EnvelopeMDFe("mdfeRecepcaoLoteResult", "MDFeRecepcao",
                                      RetornoLoteMDFe(103, "Arquivo recebido com sucesso")));
    Autoridade->Responde("POST", CaminhoReciboMDFe, "",
                         EnvelopeMDFe("mdfeRetRecepcaoResult", "MDFeRetRecepcao", RetornoReciboMDFe(Chave, 100)));
  }
  // The manifest row as stored.
  std::string Coluna(const char* Nome) {
    auto Form = NovoForm();
    Form->AbreMDF(1);
    return Form->cdsMDF.FieldByName(Nome).AsString();
  }
  // Returns copies in the order of arrival, and only from the current authority: requests made
  // before a NovaAutoridade are gone.
  std::vector<TRequisicaoRecebida> Recebidas(const char* Caminho) const {
    std::vector<TRequisicaoRecebida> R;
    for (const TRequisicaoRecebida& Item : Autoridade->Recebidas())
      if (Item.Caminho == Caminho) R.push_back(Item);
    return R;
  }
  // The parent of this path is the month's folder, which one test blocks on purpose.
  fs::path Arquivado(const std::string& Chave) const {
    return MontaCaminhoXMLMDFe((Pasta / "xml").string(), EncodeDate(2024, 5, 20), Chave);
  }

  fs::path Pasta;
  // Members are built before SetUp runs, so the session is ready for its SQL. They are destroyed
  // in reverse order: the authority goes first and the session outlives it.
  TSessaoTelas Sessao;
  TDanfeEmPdf Impressao;
  // Held by pointer so that a test can replace the server, or close it to play an authority that
  // does not answer.
  std::unique_ptr<TServicoFalso> Autoridade;
};

}  // namespace

TEST_F(TransmissaoMDFe, StatusEmOperacaoRelataAsLinhas) {
  RespondeStatus(107);
  auto Form = NovoForm();
  EXPECT_TRUE(Form->ConsultaStatusServicoMDFe(false));
  EXPECT_EQ("Ambiente.........: Homologação\rVersão Aplicativo: SP20240710\r"
            "Status...........: 107 - Servico em Operacao\rRecebimento......: 17/12/2026 10:15:42\r"
            "Observação.......: Sem pendencias",
            Form->mmDFe->Text());
  // A non-empty client certificate shows that the workstation's PFX was really presented in the
  // TLS handshake.
  EXPECT_FALSE(Autoridade->UltimaRecebida().CertificadoCliente.empty());
}

TEST_F(TransmissaoMDFe, StatusSemServidorDeixaOLog) {
  // The address is taken while the server still exists; after the reset nothing listens there, so
  // the connection fails.
  const std::string Fechado = Autoridade->Url("");
  Autoridade.reset();
  ApontaServicos(Fechado);
  // The flag only decides whether the user sees the failure: no message for false, one for true.
  // In both cases the result is false and the earlier log text stays as it was.
  for (const bool MostraErro : {false, true}) {
    TRoteiroInteracao Roteiro;
    auto Form = NovoForm();
    Form->mmDFe->SetText("antes");
    EXPECT_FALSE(Form->ConsultaStatusServicoMDFe(MostraErro));
    EXPECT_EQ("antes", Form->mmDFe->Text());
    EXPECT_EQ(MostraErro ? 1u : 0u, Roteiro.Mostradas().size());
  }
}

TEST_F(TransmissaoMDFe, AutorizadoGuardaChaveProtocoloEArquiva) {
  const std::string Chave = ChaveManifestoTeste(1);
  RespondeStatus(107);
  RespondeLoteAutorizado(Chave);
  const std::string Pdf = (Pasta / "damdfe.pdf").string();
  // The redirection must be in place before the transmission, because the DAMDFE is printed within
  // it.
  Impressao.ImprimeNoArquivo(Pdf);
  auto Form = NovoForm();
  Form->AbreMDF(1);
  EXPECT_TRUE(Form->TransmiteMDFeCarregado(true));
  EXPECT_EQ("T", Coluna("Status"));
  EXPECT_EQ(Chave, Coluna("ChaveMDFe"));
  EXPECT_EQ(ProtocoloAutorizacao, Coluna("ProtocoloMDFe"));
  EXPECT_EQ("1", Coluna("FormaEmissao"));
  EXPECT_NE("", Coluna("DataRecebimentoMDFe"));
  EXPECT_NE("", Coluna("HoraRecebimentoMDFe"));
  ASSERT_TRUE(fs::exists(Arquivado(Chave)));
  // The archived document is the authorised form, manifest plus protocol, so it has its own
  // schema. The request checked below carries the lot and is held to the lot's schema. An empty
  // result means that no schema error was found.
  EXPECT_EQ("", ValidaMDFeNoEsquema(LeTexto(Arquivado(Chave)), "procMDFe_v3.00.xsd"));
  const std::vector<TRequisicaoRecebida> Lote = Recebidas(CaminhoLoteMDFe);
  ASSERT_EQ(1u, Lote.size());
  EXPECT_EQ("", ValidaMDFeNoEsquema(MensagemDaRequisicao(Lote[0]), "enviMDFe_v3.00.xsd"));
  EXPECT_NE(std::string::npos, Form->mmDFe->Text().find("Nota / Protocolo.: 77 / " + std::string(ProtocoloAutorizacao)));
  const std::string Texto = TextoDoPdf(Pdf);
  EXPECT_NE(std::string::npos, Texto.find(FormataChaveDFe(Chave, " "))) << Texto;  EXPECT_EQ(LeCodigos(Pdf),
            (std::vector<std::string>{
                "QR-Code:https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode?chMDFe=" + Chave + "&tpAmb=2",
                "CODE-128:" + Chave}));
}

// The month's folder cannot be made (a file has its name): the authorised
// manifest is stored, the message names the file to move, and the file stays
// in the save folder.
TEST_F(TransmissaoMDFe, PastaDoMesImpossivelDeixaOArquivoNaPastaDeSalvar) {
  const std::string Chave = ChaveManifestoTeste(1);
  const fs::path Mes = Arquivado(Chave).parent_path();
  fs::create_directories(Mes.parent_path());
  // A regular file takes the name of the month's folder, so creating that folder must fail. The
  // temporary stream closes at the end of the statement, and the file is complete before the
  // transmission starts.
  std::ofstream(Mes) << "ocupado";
  RespondeStatus(107);
  RespondeLoteAutorizado(Chave);
  TRoteiroInteracao Roteiro;
  auto Form = NovoForm();
  Form->AbreMDF(1);
  // The result is still true: the authority has already authorised the manifest, and a failure in
  // filing must not make it look unsent.
  EXPECT_TRUE(Form->TransmiteMDFeCarregado(false));
  EXPECT_EQ("T", Coluna("Status"));
  const std::string Nome = Arquivado(Chave).filename().string();
  const std::string Salvar = Form->MDFe.Configuracoes().Arquivos().PathSalvar();
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{MsgFalhaPastaMDFe(Nome, Salvar, Mes.string())});
  EXPECT_TRUE(fs::exists(fs::path(Salvar) / Nome));
  EXPECT_TRUE(fs::is_regular_file(Mes));
}

TEST_F(TransmissaoMDFe, LoteRecusadoChegaAoChamadorComAChave) {
  RespondeStatus(107);
  Autoridade->Responde("POST", CaminhoLoteMDFe, "",
                       EnvelopeMDFe("mdfeRecepcaoLoteResult", "MDFeRecepcao",
                                    RetornoLoteMDFe(215, "Rejeicao: Falha no schema XML")));
  // SetUp stored a key, so it is cleared here; the 44 characters found afterwards can only come
  // from this transmission. This shows that the key is saved although the lot is refused and the
  // exception leaves the call.
  Sessao.Executa({"update MDF set CHAVEMDFE = null where PK = 1"});
  auto Form = NovoForm();
  Form->AbreMDF(1);
  EXPECT_ANY_THROW(Form->TransmiteMDFeCarregado(true));
  EXPECT_EQ(44u, Coluna("ChaveMDFe").size());
  EXPECT_EQ("N", Coluna("Status"));
  EXPECT_FALSE(fs::exists(Arquivado(Coluna("ChaveMDFe"))));
}

// A lot still in process after every receipt query: the component raises,
// so the exception reaches the caller with the key stored and nothing filed.
TEST_F(TransmissaoMDFe, LoteEmProcessamentoChegaAoChamadorComAChave) {
  RespondeStatus(107);
  Autoridade->Responde("POST", CaminhoLoteMDFe, "",
                       EnvelopeMDFe("mdfeRecepcaoLoteResult", "MDFeRecepcao",
                                    RetornoLoteMDFe(103, "Arquivo recebido com sucesso")));
  Autoridade->Responde("POST", CaminhoReciboMDFe, "",
                       EnvelopeMDFe("mdfeRetRecepcaoResult", "MDFeRetRecepcao", RetornoReciboEmProcessamento()));
  auto Form = NovoForm();
  int Esperas = 0;
  // Replaces the pause between receipt queries with a counter, so the test does not really wait.
  Form->MDFe.WebServices().RetRecepcao.Aguarda = [&Esperas](uint32_t) { ++Esperas; };
  Form->AbreMDF(1);
  EXPECT_ANY_THROW(Form->TransmiteMDFeCarregado(true));
  // One query comes without a counted pause and each further one goes with a pause: with 4 pauses,
  // 5 queries must have arrived. The next check makes sure that at least one retry took place.
  EXPECT_EQ(1u + static_cast<size_t>(Esperas), Recebidas(CaminhoReciboMDFe).size());
  EXPECT_GT(Esperas, 0);
  EXPECT_EQ(ChaveManifestoTeste(1), Coluna("ChaveMDFe"));
  EXPECT_EQ("N", Coluna("Status"));
  EXPECT_EQ("", Coluna("ProtocoloMDFe"));
  EXPECT_FALSE(fs::exists(Arquivado(ChaveManifestoTeste(1))));
}

TEST_F(TransmissaoMDFe, ContingenciaEnviaDepoisAMesmaChave) {
  // The emission form is one of the digits of the key, so a contingency key differs from the
  // normal one SetUp stored, in that digit and possibly in the check digit. The transmission
  // therefore has to replace the stored key.
  const std::string Chave = ChaveManifestoTeste(2);
  RespondeStatus(108);
  const std::string Pdf = (Pasta / "contingencia.pdf").string();
  Impressao.ImprimeNoArquivo(Pdf);
  {
    TRoteiroInteracao Roteiro;
    Roteiro.Responde("Sim");
    auto Form = NovoForm();
    Form->AbreMDF(1);
    // False, because nothing was authorised yet: the manifest is signed, archived and printed, but
    // its status stays "N" until it is sent.
    EXPECT_FALSE(Form->TransmiteMDFeCarregado(true));
    EXPECT_EQ(0u, Roteiro.RespostasPendentes());
    EXPECT_EQ(MontaLogContingenciaMDFe(taHomologacao), Form->mmDFe->Text());
  }
  EXPECT_EQ("2", Coluna("FormaEmissao"));
  EXPECT_EQ("N", Coluna("Status"));
  EXPECT_EQ(Chave, Coluna("ChaveMDFe"));
  ASSERT_TRUE(fs::exists(Arquivado(Chave)));
  EXPECT_NE(std::string::npos, LeTexto(Arquivado(Chave)).find("<tpEmis>2</tpEmis>"));
  EXPECT_NE(std::string::npos, TextoDoPdf(Pdf).find(FormataChaveDFe(Chave, " ")));

  // Answer 217, unknown to the authority, clears the key of a normal manifest. Here it must not:
  // the printed contingency document already carries the key, and the later sending has to use the
  // same one.
  Autoridade->Responde("POST", CaminhoConsultaMDFe, "",
                       EnvelopeMDFe("mdfeConsultaMDFResult", "MDFeConsulta", RetornoConsultaMDFe(217)));
  {
    auto Form = NovoForm();
    EXPECT_FALSE(Form->ConsultaSituacaoMDFe(Chave, 1));
  }
  EXPECT_EQ(Chave, Coluna("ChaveMDFe"));

  RespondeStatus(107);
  RespondeLoteAutorizado(Chave);
  auto Form = NovoForm();
  Form->AbreMDF(1);
  EXPECT_TRUE(Form->TransmiteMDFeCarregado(false));
  const std::vector<TRequisicaoRecebida> Lote = Recebidas(CaminhoLoteMDFe);
  // A single lot over the whole test proves that the contingency step sent none.
  ASSERT_EQ(1u, Lote.size());
  const std::string Enviado = MensagemDaRequisicao(Lote[0]);
  // A key built again for normal emission would not match the printed DAMDFE, so both the Id and
  // tpEmis must still be those of the contingency, even with the service back in operation.
  EXPECT_NE(std::string::npos, Enviado.find("Id=\"MDFe" + Chave + "\""));
  EXPECT_NE(std::string::npos, Enviado.find("<tpEmis>2</tpEmis>"));
  EXPECT_EQ("T", Coluna("Status"));
  EXPECT_EQ("2", Coluna("FormaEmissao"));
}

TEST_F(TransmissaoMDFe, SemContingenciaECancelaNadaGuarda) {
  RespondeStatus(108);
  TRoteiroInteracao Roteiro;
  // The answers are used in the order they are queued: the first refuses the contingency, the
  // second cancels at the communication failure message that follows. The texts checked below
  // confirm that order.
  Roteiro.Responde("Não");
  Roteiro.Responde(BotaoCancela);
  auto Form = NovoForm();
  Form->AbreMDF(1);
  EXPECT_FALSE(Form->TransmiteMDFeCarregado(true));
  EXPECT_EQ((std::vector<std::string>{PerguntaContingenciaMDFe, FalhaComunicacaoMDFe}), Roteiro.Textos());
  EXPECT_NE(std::string::npos, Form->mmDFe->Text().find("Status...........: 108"));
  EXPECT_EQ("0", Coluna("FormaEmissao"));
  EXPECT_EQ(ChaveManifestoTeste(1), Coluna("ChaveMDFe"));
  EXPECT_TRUE(Recebidas(CaminhoLoteMDFe).empty());
}

TEST_F(TransmissaoMDFe, ConsultaLimpaAChaveSoQuandoDesconhecida) {
  struct TCaso {
    int cStat;
    int PkMDF;
    bool Limpa;
  };
  // The key is cleared only when the authority does not know the manifest and there is a row to
  // change. 217 with row 1 clears it; 108 speaks of the service and not of the manifest, so the
  // key stays; with 0 as the row there is nothing to update.
  for (const TCaso& C : {TCaso{217, 1, true}, TCaso{108, 1, false}, TCaso{217, 0, false}}) {
    SCOPED_TRACE(C.cStat);
    // The first case clears the key, so each round stores it again before checking.
    Sessao.Executa({"update MDF set CHAVEMDFE = '" + ChaveManifestoTeste(1) + "' where PK = 1"});
    NovaAutoridade();
    Autoridade->Responde("POST", CaminhoConsultaMDFe, "",
                         EnvelopeMDFe("mdfeConsultaMDFResult", "MDFeConsulta", RetornoConsultaMDFe(C.cStat)));
    auto Form = NovoForm();
    // The key goes in with dots between its groups, which shows that the query accepts a formatted
    // key as well as bare digits.
    EXPECT_FALSE(Form->ConsultaSituacaoMDFe(FormataChaveDFe(ChaveManifestoTeste(1), "."), C.PkMDF));
    EXPECT_EQ(C.Limpa ? "" : ChaveManifestoTeste(1), Coluna("ChaveMDFe"));
    EXPECT_NE(std::string::npos, Form->mmDFe->Text().find("Status...........: " + std::to_string(C.cStat)));
  }
  const size_t Antes = Autoridade->QuantasRecebidas();
  auto Form = NovoForm();
  // A key of 4 digits is refused before any connection: the count of received requests does not
  // change.
  EXPECT_ANY_THROW(Form->ConsultaSituacaoMDFe("3524", 1));
  EXPECT_EQ(Antes, Autoridade->QuantasRecebidas());
}

// An authorised manifest's situation lists its events in the answer's order.
TEST_F(TransmissaoMDFe, ConsultaDoAutorizadoListaOsEventos) {
  const std::string Chave = ChaveManifestoTeste(1);
  Autoridade->Responde(
      "POST", CaminhoConsultaMDFe, "",
      EnvelopeMDFe("mdfeConsultaMDFResult", "MDFeConsulta",
                   RetornoConsultaMDFe(100, ProcEventoMDFe(Chave, "110114", "2024-05-21T08:00:00-03:00",
                                                           "935240000011111") +
                                                ProcEventoMDFe(Chave, "110112", "2024-05-22T10:15:30-03:00",
                                                               "935240000054321"))));
  auto Form = NovoForm();
  EXPECT_TRUE(Form->ConsultaSituacaoMDFe(Chave, 1));
  const std::string Log = Form->mmDFe->Text();
  // Only the end of the log is compared, because the situation's own lines come first. Each event
  // block opens with an empty line, and the times appear as in the answer, without the -03:00
  // offset.
  EXPECT_TRUE(Log.ends_with("\rEvento...........: Inclusao Condutor\rSequência........: 1\r"
                            "Protocolo........: 935240000011111\rRecebimento......: 21/05/2024 08:00:00\r"
                            "\rEvento...........: Encerramento\rSequência........: 1\r"
                            "Protocolo........: 935240000054321\rRecebimento......: 22/05/2024 10:15:30\r"))
      << Log;
  EXPECT_EQ(Chave, Coluna("ChaveMDFe"));
}

TEST_F(TransmissaoMDFe, EncerramentoECancelamento) {
  // The events refer to an authorised manifest, so the row gets the transmitted status and an
  // authorisation protocol first.
  Sessao.Executa({"update MDF set STATUS = 'T', PROTOCOLOMDFE = '935240000077001' where PK = 1"});
  const std::string Chave = ChaveManifestoTeste(1);
  Autoridade->Responde("POST", CaminhoEventoMDFe, "",
                       EnvelopeMDFe("mdfeRecepcaoEventoResult", "MDFeRecepcaoEvento",
                                    RetornoEventoMDFe(Chave, "110112", 136)));
  {
    auto Form = NovoForm();
    // With 136 the event is registered but not linked to the manifest. The call succeeds, yet the
    // status stays "T"; only the 135 of the next step turns it into "E".
    EXPECT_TRUE(Form->EncerraManifesto(1, 3550308, EncodeDate(2024, 5, 22)));
    EXPECT_EQ("T", Coluna("Status"));
    EXPECT_NE(std::string::npos, Form->mmDFe->Text().find("Status...........: 136"));
  }
  NovaAutoridade();
  Autoridade->Responde("POST", CaminhoEventoMDFe, "",
                       EnvelopeMDFe("mdfeRecepcaoEventoResult", "MDFeRecepcaoEvento",
                                    RetornoEventoMDFe(Chave, "110112", 135)));
  {
    auto Form = NovoForm();
    EXPECT_TRUE(Form->EncerraManifesto(1, 3550308, EncodeDate(2024, 5, 22)));
  }
  EXPECT_EQ("E", Coluna("Status"));
  EXPECT_EQ("935240000054321", Coluna("ProtocoloEncerramento"));
  const std::string Pedido = MensagemDaRequisicao(Autoridade->UltimaRecebida());
  // The state code is the first two digits of the municipality's: 3550308 gives 35.
  EXPECT_NE(std::string::npos, Pedido.find("<cUF>35</cUF><cMun>3550308</cMun>")) << Pedido;
  EXPECT_EQ("", ValidaMDFeNoEsquema(Pedido, "eventoMDFe_v3.00.xsd"));

  // The closing left the row at "E", so it goes back to "T" to let the cancellation start from a
  // transmitted manifest.
  Sessao.Executa({"update MDF set STATUS = 'T' where PK = 1"});
  Autoridade->Responde("POST", CaminhoEventoMDFe, "",
                       EnvelopeMDFe("mdfeRecepcaoEventoResult", "MDFeRecepcaoEvento",
                                    RetornoEventoMDFe(Chave, "110111", 135)));
  {
    auto Form = NovoForm();
    EXPECT_TRUE(Form->CancelaManifesto(1, "Manifesto emitido com erro"));
  }
  EXPECT_EQ("C", Coluna("Status"));
  EXPECT_EQ("935240000054321", Coluna("ProtocoloCancelamento"));
  const std::string Cancelamento = MensagemDaRequisicao(Autoridade->UltimaRecebida());
  EXPECT_NE(std::string::npos, Cancelamento.find("<xJust>Manifesto emitido com erro</xJust>")) << Cancelamento;
  EXPECT_EQ("", ValidaMDFeNoEsquema(Cancelamento, "eventoMDFe_v3.00.xsd"));
}

TEST_F(TransmissaoMDFe, DamdfeDoEncerradoComProtocoloECorpo) {
  Sessao.Executa({"update MDF set STATUS = 'E', PROTOCOLOMDFE = '935240000077001', PROTOCOLOENCERRAMENTO ="
                  " '935240000054321', DATAENCERRAMENTO = date '2024-05-22' where PK = 1"});
  const std::string Pdf = (Pasta / "encerrado.pdf").string();
  Impressao.ImprimeNoArquivo(Pdf);
  auto Form = NovoForm();
  Form->AbreMDF(1);
  Form->ImprimeDamdfeCarregado(false);
  EXPECT_TRUE(Form->DAMDFe.Encerrado);
  // Once the manifest is closed, the printed protocol is that of the closing and no longer the
  // authorisation's 935240000077001.
  EXPECT_EQ("935240000054321", Form->DAMDFe.Protocolo);
  const std::string& Corpo = Form->KvRelDanfe->CorpoEmail;
  EXPECT_NE(std::string::npos, Corpo.find("Este MDF-e foi Encerrado.\rData do Encerramento: 22/05/2024")) << Corpo;
  EXPECT_NE(std::string::npos, Corpo.find("cópia do DAMDFe  77."));
  EXPECT_NE(std::string::npos, TextoDoPdf(Pdf).find("935240000054321"));
}

TEST_F(TransmissaoMDFe, EntradaDoStatusMostraOLog) {
  RespondeStatus(107);
  // The entry's own form reads the services table beside the program.
  const fs::path TabelaPadrao = MDFe::TVEZuMDFe().Configuracoes().Arquivos().IniServicos();
  fs::copy_file(Pasta / "servicos.ini", TabelaPadrao, fs::copy_options::overwrite_existing);
  TDriverSemJanela Driver;
  std::string Log;
  // The log is copied while the form is open, since the entry routine owns the form and it cannot
  // be read after the return. The cast to a reference throws if some other form is opened.
  Driver.QuandoAbrir([&](TCustomForm& Form) { Log = dynamic_cast<TOperacoesDFe&>(Form).mmDFe->Text(); });
  TForm Dono(nullptr);
  const bool Resultado = ConsultaStatusMDFe(&Dono, true);
  // The table is removed before the checks, so a failed one cannot leave it beside the program for
  // other tests.
  fs::remove(TabelaPadrao);
  EXPECT_TRUE(Resultado);
  // This must be an ASSERT: the next line indexes the list, which would be invalid if no form had
  // been shown.
  ASSERT_EQ(1u, Driver.Mostrados().size());
  EXPECT_EQ("MDF-e - Consulta Status do Serviço", Driver.Mostrados()[0].Caption);
  EXPECT_NE(std::string::npos, Log.find("107 - Servico em Operacao")) << Log;
}
