#pragma once
// The operations form over the real module with the NF-e authority played
// by local fake HTTPS services: one for the state and one for SVC-AN and
// the national environment (test CA, client certificate required, the test
// PFX in ArqCertDigital), the schemas beside the XML store, the DANFE
// printed to PDF files, and the requests received checked against the
// official schemas and xmlsec1.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/printing/KvRelatorio.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "forms/fiscal/ConfiguracaoNFe.h"
#include "forms/fiscal/OperacoesDFe.h"
#include "platform/base/DataHora.h"
#include "platform/crypto/Segredos.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/comum/ServicoFalso.h"
#include "tests/fiscal/core/EsquemaXml.h"
#include "tests/fiscal/nfe/RespostasSefaz.h"
#include "tests/forms/DanfeEmPdf.h"
#include "tests/forms/NotaNFeTeste.h"
#include "tests/forms/RegrasNFeTeste.h"
#include "tests/forms/SessaoTelas.h"

// The e-mails sent while it lives: recipients, attachments and subject.
struct TEmailDoEventoNFe {
  std::string Para, Anexos, Assunto;
};
class TEmailsDosEventosNFe {
public:
  TEmailsDosEventosNFe()
      : FAnterior(InstalaEnviaEmail([this](const std::string& Para, const std::string&, const std::string&, bool,
                                           const std::string& Anexos, const std::string&, const std::string& Assunto) {
          Enviados.push_back({Para, Anexos, Assunto});
        })) {}
  ~TEmailsDosEventosNFe() { InstalaEnviaEmail(FAnterior); }
  TEmailsDosEventosNFe(const TEmailsDosEventosNFe&) = delete;
  TEmailsDosEventosNFe& operator=(const TEmailsDosEventosNFe&) = delete;
  std::vector<TEmailDoEventoNFe> Enviados;

private:
  TEnviaEmail FAnterior;
};

// The answers of a fake status service in turn; none: nothing listens there.
using TStatusEmTurno = std::vector<int>;

class TAutoridadeNFeTeste : public ::testing::Test {
protected:
  explicit TAutoridadeNFeTeste(TTransporte Transporte = TTransporte::Padrao) : Sessao("ADMINISTRADOR", Transporte) {}
  // Invoice 1 is of 2024-03-05: the authority receives its NF-e that evening.
  void SetUp() override {
    PreparaAutoridade();
    Sessao.Executa(NotaBase);
    RelogioRecebimentoNFe() = [] { return EncodeDate(2024, 3, 5) + EncodeTime(18, 0, 0, 0); };
  }
  // The folders, the schemas, the registrations and the company's
  // certificate, without invoice 1.
  void PreparaAutoridade() {
    Pasta = fs::temp_directory_path() / ("kv_transmissao_nfe_" + std::to_string(::getpid()));
    fs::create_directories(Pasta / "esquemas");
    fs::create_directory_symlink(KV_ESQUEMAS_NFE, Pasta / "esquemas" / "NF-e");
    const TChaveSegredos Chave = TChaveSegredos::Abre(ArquivoChaveSegredos());
    Sessao.Executa(Cadastros);
    KvAmbiente().Versao = "1.0";
    Sessao.Executa({"update EMPRESAS set FK_ESTADOS = 35 where PK = 1",
                    "update or insert into CONFIGURACAOCOMUM (PK, DIRETORIOSCHEMAS) values (1, '" +
                        (Pasta / "esquemas").string() + "') matching (PK)",
                    "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, DIRETORIONFEARQUIVOSXML,"
                    " AMBIENTEPRODUCAONFE, SENHACERTIFICADODIGITAL) values (1, 1, '" +
                        (Pasta / "xml").string() + "', 'N', '" + GravaSegredo(TCertificadosTeste::Senha, Chave) +
                        "') matching (FK_EMPRESAS)"});
    // The session reads the company's state set above.
    KvAmbiente().CarregaEmpresa();
    GravaIniCliente("Client", "ArqCertDigital", CertificadosTeste().ClientePfx().string());
    GravaIniCliente("Client", "ArquivoCA", CertificadosTeste().CA().string());
  }
  void TearDown() override {
    RelogioRecebimentoNFe() = Now;
    fs::remove(ArquivoServicos());
    fs::remove_all(Pasta);
  }

  // Invoice 1 written again with the access key its NF-e gets when built,
  // whose numeric code the next builds keep.
  std::string NotaComChave(TdfTipoEmissao Forma = teNormal) {
    Sessao.Executa(NotaBase);
    const std::string Chave = ChaveDaNota(Forma);
    Sessao.Executa({"update NOTAFISCALSAIDA set CHAVENFE = '" + Chave + "' where PK = 1"});
    return Chave;
  }
  static std::string ChaveDaNota(TdfTipoEmissao Forma, int PkNota = 1) {
    TForm Dono(nullptr);
    TOperacoesDFe Form(&Dono);
    Form.NFe.Configuracoes().Geral().FormaEmissao = Forma;
    Form.AbreNotaFiscal(PkNota);
    Form.PreencheNFe();
    NotaFiscal& Nota = Form.NFe.Notas().PegaItemNFe(0);
    Nota.GeraXml();
    return Nota.PegaNumId();
  }

  // Invoice 1 written again with its key under DPEC, the federal
  // contingency DPEC, the state's service paused and the national
  // environment answering its EPEC with cStat in a lot of StatusLote. Its key.
  std::string ContingenciaEPEC(int cStat, int StatusLote = 128) {
    const std::string Chave = NotaComChave(teDPEC);
    Contingencia(1, "N", "N");
    Autoridades({108, 107}, {108});
    SvcAn->Responde(
        "POST", CaminhoEvento, "",
        {200, Envelope("nfeResultMsg", RetornoEventos(RespostaEvento(Chave, 1, cStat, "110140"), StatusLote))});
    return Chave;
  }

  // The lot reception and its receipt of the state (or of Autorizador): the
  // lot in processing (105) or processed with the note's protocol of that status.
  void RespondeLote(const std::string& Chave, int cStat, TServicoFalso* Autorizador = nullptr) {
    TServicoFalso& Servico = Autorizador ? *Autorizador : *Estado;
    Servico.Responde("POST", CaminhoLote, "",
                     {200, Envelope("nfeResultMsg", RetornoLote(103, "<infRec><nRec>" + NumeroRecibo +
                                                                         "</nRec><tMed>1</tMed></infRec>"))});
    Servico.Responde(
        "POST", CaminhoRecibo, "",
        {200, Envelope("nfeResultMsg",
                       cStat == 105 ? RetornoRecibo(105) : RetornoRecibo(104, Protocolo(Chave, cStat, "ZGln")))});
  }

  // What the schemas and xmlsec1 say of the requests received, empty when
  // every one passes: the status, situation and receipt queries, the lots
  // (each NF-e's signature verified), the event lots and the voiding (their
  // signatures verified).
  std::string ConfereRequisicoes() const {
    std::string Erros;
    for (const TRequisicaoRecebida& R : Recebidas()) {
      const std::string Dados = ConteudoSemCaixa(R.Corpo, "nfeDadosMsg").value_or("");
      const bool Cancelamento = Dados.find("<tpEvento>110111</tpEvento>") != std::string::npos;
      const bool Epec = Dados.find("<tpEvento>110140</tpEvento>") != std::string::npos;
      const char* Esquema = R.Caminho == CaminhoLote           ? "enviNFe_v4.00.xsd"
                            : R.Caminho == CaminhoRecibo       ? "consReciNFe_v4.00.xsd"
                            : R.Caminho == CaminhoConsulta     ? "consSitNFe_v4.00.xsd"
                            : R.Caminho == CaminhoInutilizacao ? "inutNFe_v4.00.xsd"
                            : R.Caminho == CaminhoEvento       ? (Cancelamento ? "envEventoCancNFe_v1.00.xsd"
                                                                  : Epec       ? "envEPEC_v1.00.xsd"
                                                                               : "envCCe_v1.00.xsd")
                                                               : "consStatServ_v4.00.xsd";
      Erros += ValidaContraEsquema(
          Dados, R.Caminho == CaminhoLote ? RegrasNFeTeste::EsquemaDoPacote(Dados, Esquema) : std::string(Esquema));
      const char* Assinado = R.Caminho == CaminhoLote           ? "infNFe"
                             : R.Caminho == CaminhoEvento       ? "infEvento"
                             : R.Caminho == CaminhoInutilizacao ? "infInut"
                                                                : nullptr;
      if (!Assinado) continue;
      const fs::path Arquivo = Pasta / "assinado.xml";
      GravaArquivo(Arquivo, Dados);
      std::string Saida;
      if (ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--id-attr:Id", Assinado, "--trusted-pem",
                           CertificadosTeste().CA().string(), Arquivo.string()},
                          &Saida) != 0)
        Erros += "xmlsec1: " + Saida;
    }
    return Erros;
  }

  // The operations form of the next log shown: its caption kept in Logs, then closed.
  void FechaLog() {
    Impressao.Driver.QuandoAbrir([this](TCustomForm& F) {
      Logs.push_back(F.Caption());
      TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);
    });
  }

  // Each operations form the entry routines show: its log read into Log, then closed.
  static void LeLogAoMostrar(TDriverSemJanela& Janelas, std::string& Log) {
    Janelas.QuandoAbrir([&Log](TCustomForm& F) {
      Log = dynamic_cast<TOperacoesDFe&>(F).mmDFe->Text();
      TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);
    });
  }

  // The services table the NF-e component reads beside the program.
  static fs::path ArquivoServicos() { return TVEZuNFe().Configuracoes().Arquivos().IniServicos(); }

  void Contingencia(int FormularioSeguranca, const char* FederalScan, const char* EmitirFormularioSeguranca) {
    Sessao.Executa({"update CONFIGURACAOFATURAMENTO set FORMULARIOSEGURANCANFE = " +
                    std::to_string(FormularioSeguranca) + ", CONTINGENCIAFEDERALSCAN = '" + FederalScan +
                    "', EMITIRNFEFORMULARIOSEGURANCA = '" + EmitirFormularioSeguranca + "' where FK_EMPRESAS = 1"});
  }

  // The services table at a fake authority of the state cUF, a fake SVC-AN
  // and a fake SVC-RS answering in turn.
  void Autoridades(const TStatusEmTurno& NoEstado, const TStatusEmTurno& NoSvcAn, const TStatusEmTurno& NoSvcRs = {},
                   int cUF = 35) {
    Estado = Autoridade(NoEstado, cUF);
    SvcAn = Autoridade(NoSvcAn, 91);
    SvcRs = Autoridade(NoSvcRs, 43);
    std::ofstream(ArquivoServicos()) << TabelaServicosNFe(Url(Estado), Url(SvcAn), Url(SvcRs));
  }

  // The DANFE of the next printing sent to the file Pdf (removed first);
  // ConfereDanfe then tells what the printing did.
  void EsperaDanfe(bool Impressa, const std::string& Pdf) {
    fs::remove(Pdf);
    FormsAntes = Impressao.Driver.Mostrados().size();
    if (Impressa) Impressao.ImprimeNoArquivo(Pdf);
  }
  // Printed: the PDF holds each of NoPdf; not printed: no form was shown
  // (a printout offers the set-up dialog) and no PDF written.
  void ConfereDanfe(bool Impressa, const std::string& Pdf, const std::vector<std::string>& NoPdf) const {
    if (!Impressa) {
      EXPECT_EQ(Impressao.Driver.Mostrados().size(), FormsAntes);
      EXPECT_FALSE(fs::exists(Pdf));
      return;
    }
    const std::string Texto = TextoDoPdf(Pdf);
    for (const std::string& Trecho : NoPdf) EXPECT_NE(Texto.find(Trecho), std::string::npos) << Trecho << "\n" << Texto;
  }
  std::string PdfDanfe() const { return (Pasta / "danfe.pdf").string(); }

  std::vector<TRequisicaoRecebida> Recebidas() const {
    std::vector<TRequisicaoRecebida> Todas;
    for (const TServicoFalso* S : {Estado.get(), SvcAn.get(), SvcRs.get()})
      if (S)
        for (const TRequisicaoRecebida& R : S->Recebidas()) Todas.push_back(R);
    return Todas;
  }

  TSessaoTelas Sessao;
  TDanfeEmPdf Impressao;
  fs::path Pasta;
  std::unique_ptr<TServicoFalso> Estado, SvcAn, SvcRs;
  std::vector<std::string> Logs;

private:
  size_t FormsAntes = 0;
  static std::unique_ptr<TServicoFalso> Autoridade(const TStatusEmTurno& Status, int cUF) {
    const TCertificadosTeste& T = CertificadosTeste();
    auto Servico = std::make_unique<TServicoFalso>(
        TServicoFalso::TTls{T.ServidorCertificado().string(), T.ServidorChave().string(), T.CA().string()});
    for (int cStat : Status)
      Servico->Responde("POST", CaminhoStatus, "", {200, Envelope("nfeResultMsg", RetornoStatus(cStat, "4.00", cUF))});
    if (Status.empty()) {
      FechadoEm = Servico->Url("");
      Servico.reset();
    }
    return Servico;
  }
  static std::string Url(const std::unique_ptr<TServicoFalso>& Servico) {
    return Servico ? Servico->Url("") : FechadoEm;
  }
  static inline std::string FechadoEm;
};
