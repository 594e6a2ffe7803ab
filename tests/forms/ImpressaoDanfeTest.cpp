// The DANFE, the correction letter and the voiding form of the stored
// documents printed, filed as PDF and e-mailed through the operations
// form's report, over the real module: the PDFs read back with pdftotext,
// the e-mails taken by a recording mail routine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/printing/KvRelatorio.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Lib/core/KvAmbiente.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "forms/fiscal/RotinasOperacoesDFe.h"
#include "platform/base/DataHora.h"
#include "regras/fiscal/CaminhosXML.h"
#include "tests/Lib/printing/Relatorios.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/forms/NotaNFeTeste.h"
#include "tests/forms/SessaoTelas.h"
#include "tests/platform/report/Ferramentas.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* Chave = "35240312345678000195550010000001001000001007";
constexpr const char* ChaveSCAN = "35240312345678000195559000000001001000001007";

struct TEmailEnviado {
  std::string Para, Copia, CopiaOculta, Anexos, Corpo, Assunto;
};

class ImpressaoDanfe : public ::testing::Test {
protected:
  void SetUp() override {
    Pasta = fs::temp_directory_path() / ("kv_impressao_danfe_" + std::to_string(::getpid()));
    fs::create_directories(Pasta);
    KvAmbiente().Versao = "1.0";
    Sessao.Executa(Cadastros);
    Sessao.Executa(NotaBase);
    Sessao.Executa({
        "update CONFIGURACAOFATURAMENTO set DIRETORIONFEARQUIVOSXML = '" + Xml() + "', NUMEROVIASDANFE = 3,"
        " EMAILADICIONALNFE = 'contador@empresa.com.br', SALVARDANFECOMNOMECLIENTE = 'N' where FK_EMPRESAS = 1",
        "update NOTAFISCALSAIDA set CHAVENFE = '" + std::string(Chave) + "', STATUSNOTA = 'T',"
        " PROTOCOLONFE = '135240000000123', DATARECEBIMENTONFE = date '2024-03-05',"
        " HORARECEBIMENTONFE = time '10:20:30' where PK = 1",
        "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, EMISSAONFE, ENDERECOINTERNET)"
        " values (1, 10, 1, 'S', 'cliente@nfe.com.br')",
        "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, EMISSAONFE, ENDERECOINTERNET)"
        " values (2, 30, 1, 'S', 'transporte@nfe.com.br')",
    });
    GravaIniCliente("DFe", "CreditoSistema", "Enviado pelo sistema de gestão");
    GravaIniCliente("DFe", "EnderecoPortalNFe", "https://portal.nfe.exemplo");
    GravaIniCliente("eMail", "EnviaEMailDireto", "N");
    ArquivaNFe();
    EmailAnterior = InstalaEnviaEmail([this](const std::string& Para, const std::string& Copia,
                                             const std::string& CopiaOculta, bool, const std::string& Anexos,
                                             const std::string& Corpo, const std::string& Assunto) {
      Emails.push_back({Para, Copia, CopiaOculta, Anexos, Corpo, Assunto});
    });
  }
  void TearDown() override {
    InstalaEnviaEmail(EmailAnterior);
    fs::remove_all(Pasta);
  }

  std::string Xml() const { return (Pasta / "xml").string(); }
  // The invoice's NF-e filed as the transmission leaves it, with an
  // authorisation other than the one stored in the invoice.
  void ArquivaNFe() {
    TOperacoesDFe Form(&Dono);
    Form.AbreNotaFiscal(1);
    Form.PreencheNFe();
    NotaFiscal& Nota = Form.NFe.Notas().PegaItemNFe(0);
    Nota.NFe.procNFe.cStat = 100;
    Nota.NFe.procNFe.xMotivo = "Autorizado o uso da NF-e";
    Nota.NFe.procNFe.nProt = "135240000000001";
    Nota.NFe.procNFe.dhRecbto = EncodeDate(2024, 3, 5);
    const std::string Arquivo = MontaCaminhoXMLNFe(Xml(), EncodeDate(2024, 3, 5), Chave);
    fs::create_directories(fs::path(Arquivo).parent_path());
    std::ofstream(Arquivo) << Nota.GeraXml();
  }
  std::string Danfes() const { return (Pasta / "danfe").string(); }
  void DisparaEspera() {
    Amb.Driver.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
  }
  // The next set-up dialog answered "to a file" without preview, the file
  // named Pdf; Copias gets the copies it offered.
  void ImprimeNoArquivo(const std::string& Pdf, int* Copias = nullptr) {
    Amb.Configura([Copias](TLibConfigImpressao& Config) {
      if (Copias) *Copias = static_cast<int>(Config.EDCopias->LeAsInteger());
      if (!Config.CKArquivo->Checked()) TDriverSemJanela::Clica(*Config.CKArquivo);
      if (Config.CKVisualizar->Checked()) TDriverSemJanela::Clica(*Config.CKVisualizar);
    });
    Amb.SalvaComo(Pdf);
    DisparaEspera();
  }
  static std::string TextoDoPdf(const std::string& Pdf) {
    std::string Texto;
    EXPECT_EQ(Executa({"pdftotext", "-raw", Pdf, "-"}, &Texto), 0) << Pdf;
    return Texto;
  }

  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
  TForm Dono{nullptr};
  fs::path Pasta;
  std::vector<TEmailEnviado> Emails;

private:
  TEnviaEmail EmailAnterior;
};

const std::string CorpoDanfe =
    "Segue em anexo arquivo XML e cópia do Danfe referente a NF-e 100.\r\r"
    "Chave da NF-e: 3524 0312 3456 7800 0195 5500 1000 0001 0010 0000 1007\r\r"
    "A consulta de autenticidade pode ser realizada no Portal Nacional da NF-e: https://portal.nfe.exemplo"
    " ou no site da Sefaz Autorizadora.\r\r"
    "Atenciosamente,\r\rEMPRESA TESTE LTDA\rFone: (11) 3333-4444\r\r";

}  // namespace

TEST_F(ImpressaoDanfe, ImprimeComAsViasDaEmpresaEOProtocoloGuardado) {
  const std::string Pdf = (Pasta / "impressa.pdf").string();
  int Copias = 0;
  ImprimeNoArquivo(Pdf, &Copias);
  ImprimeDanfeNotaSaida(&Dono, 1);
  EXPECT_EQ(Copias, 3);
  const std::string Texto = TextoDoPdf(Pdf);
  EXPECT_NE(Texto.find("135240000000123"), std::string::npos) << Texto;
  EXPECT_EQ(Texto.find("CANCELADA"), std::string::npos) << Texto;
  EXPECT_TRUE(Emails.empty());
}

TEST_F(ImpressaoDanfe, EmailComDestinatariosCorpoEAnexos) {
  const struct {
    const char* Caso;
    const char* Status;
    const char* EnviaDireto;
    std::string Corpo;
    std::vector<std::string> Xmls;
    const char* NoPdf;
  } Casos[] = {
      {"autorizada", "T", "N", CorpoDanfe + "Enviado pelo sistema de gestão", {"-nfe.xml"}, "135240000000123"},
      {"envio direto sem o crédito", "T", "S", CorpoDanfe, {"-nfe.xml"}, "135240000000123"},
      {"cancelada",
       "C",
       "N",
       "Segue em anexo arquivo XML e cópia do Danfe referente a NF-e 100 (Cancelada).\r\r"
       "Chave da NF-e: 3524 0312 3456 7800 0195 5500 1000 0001 0010 0000 1007\r\r"
       "A consulta de autenticidade pode ser realizada no Portal Nacional da NF-e: https://portal.nfe.exemplo"
       " ou no site da Sefaz Autorizadora.\r\r"
       "Esta NF-e foi Cancelada.\rData de Cancelamento: 07/03/2024\rMovito Cancelamento: ERRO NO VALOR\r\r"
       "Atenciosamente,\r\rEMPRESA TESTE LTDA\rFone: (11) 3333-4444\r\rEnviado pelo sistema de gestão",
       {"-nfe.xml", "-can.xml"},
       "CANCELADA"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Emails.clear();
    Sessao.Executa({std::string("update NOTAFISCALSAIDA set STATUSNOTA = '") + C.Status +
                    "', PROTOCOLOCANCNFE = '135240000000999', DATACANCELAMENTO = date '2024-03-07',"
                    " MOTIVOCANCELAMENTO = 'ERRO NO VALOR' where PK = 1"});
    GravaIniCliente("eMail", "EnviaEMailDireto", C.EnviaDireto);
    DisparaEspera();
    EnviaEmailDanfe(&Dono, 1);
    ASSERT_EQ(Emails.size(), 1u);
    const TEmailEnviado& E = Emails[0];
    EXPECT_EQ(E.Para, "cliente@nfe.com.br;transporte@nfe.com.br;");
    EXPECT_EQ(E.Copia, "");
    EXPECT_EQ(E.CopiaOculta, "contador@empresa.com.br;");
    const std::string Numero = std::string("100") + (C.Status == std::string("C") ? " (Cancelada)" : "");
    EXPECT_EQ(E.Assunto, "Danfe - NF-e " + Numero);
    EXPECT_EQ(E.Corpo, C.Corpo);
    const std::string XmlNota = MontaCaminhoXMLNFe(Xml(), EncodeDate(2024, 3, 5), Chave);
    std::string Anexos = PastaTemporariaUsuario() + "Danfe - NF-e " + Numero + ".pdf";
    for (const std::string& Fim : C.Xmls) Anexos += "\r\n" + XmlNota.substr(0, XmlNota.size() - 8) + Fim;
    EXPECT_EQ(E.Anexos, Anexos);
    const std::string Texto = TextoDoPdf(PastaTemporariaUsuario() + "Danfe - NF-e " + Numero + ".pdf");
    EXPECT_NE(Texto.find(C.NoPdf), std::string::npos) << Texto;
  }
}
