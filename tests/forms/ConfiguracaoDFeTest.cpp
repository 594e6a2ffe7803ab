// The NF-e component and its DANFE configured from a company's settings and
// the workstation's, with certificates made by the test and a fixed day.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "fiscal/core/DFeConfiguracoes.h"
#include "fiscal/nfe/VEZuNFe.h"
#include "fiscal/nfe/impressao/NFeDANFeRL.h"
#include "forms/fiscal/ConfiguracaoNFe.h"
#include "platform/interacao/Interacao.h"
#include "platform/os/Programa.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/comum/ServicoFalso.h"

namespace {

namespace fs = std::filesystem;

// The day every case runs on.
const TDateTime HojeFixo = std::floor(Now());
// Handed to ConfiguraNFe as its clock. The time of day is dropped by floor, and the value is taken
// once at start-up, so a run that crosses midnight keeps counting days from the same date.
TDateTime Hoje() { return HojeFixo; }

// Each test starts with a new component, an empty settings file that names only the CA, and a
// company with just the fields set here. Tests add what they need and then call Configura. No
// client certificate is named at first, so a test that needs one calls UsaCertificado beforehand.
class ConfiguracaoDFe : public ::testing::Test {
protected:
  void SetUp() override {
    // The name comes before any GravaIniCliente, which writes to the file in force. Removing the
    // old file drops a certificate or notice day left by the previous test.
    KvAmbiente().ArquivoIni = "ConfiguracaoDFe.ini";
    fs::remove(KvAmbiente().CaminhoArquivoIni());
    Pasta = fs::temp_directory_path() / ("kv_configuracao_dfe_" + std::to_string(::getpid()));
    fs::remove_all(Pasta);
    fs::create_directories(Pasta);
    Empresa.DiretorioNFeArquivosXML = (Pasta / "xml").string();
    Empresa.SiglaEstados = "SP";
    Empresa.SenhaCertificadoDigital = TCertificadosTeste::Senha;
    GravaIniCliente("Client", "ArquivoCA", CertificadosTeste().CA().string());
  }
  void TearDown() override { fs::remove_all(Pasta); }

  void UsaCertificado(const fs::path& Pfx) { GravaIniCliente("Client", "ArqCertDigital", Pfx.string()); }
  // Passing false configures without loading the certificate, as printing a DANFE does.
  void Configura(bool CarregaCertificado = true) {
    ConfiguraNFe(NFe, Empresa, teNormal, CarregaCertificado, Hoje);
  }

  fs::path Pasta;
  TEmpresaDFe Empresa;
  TVEZuNFe NFe;
  TRoteiroInteracao Roteiro;
};

// Reads the due date from the certificate itself, through a separate TDFeSSL, so the expected
// messages hold whatever day the certificates were made.
std::string DataDoVencimento(const fs::path& Pfx) {
  TDFeSSL SSL;
  SSL.AtribuiArquivoPFX(Pfx.string());
  SSL.AtribuiSenha(TCertificadosTeste::Senha);
  return FormatDateTime("dd/mm/yyyy", SSL.DataVencimento());
}

struct TCasoVencimento {
  const char* Nome;
  // A pointer to the member function that gives the file, called later on CertificadosTeste(), so
  // the table itself creates no certificate.
  fs::path (TCertificadosTeste::*Pfx)() const;
  bool Avisa;
};

}  // namespace

TEST_F(ConfiguracaoDFe, VencimentoDoCertificado) {
  // The limit lies between the last two rows: 31 days left gives no notice, 30 days does.
  const TCasoVencimento Casos[] = {
      {"365 dias", &TCertificadosTeste::ClientePfx, false},
      {"31 dias", &TCertificadosTeste::ClienteVence31DiasPfx, false},
      {"30 dias", &TCertificadosTeste::ClienteVence30DiasPfx, true},
  };
  for (const TCasoVencimento& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    // The day of the last notice is cleared, since one recorded today would keep this case's
    // notice from being shown.
    GravaIniCliente("Client", "NotificadoVencCert", "");
    const fs::path Pfx = (CertificadosTeste().*Caso.Pfx)();
    UsaCertificado(Pfx);
    // Roteiro keeps the texts of earlier cases too, so only those added from here on are looked
    // at.
    const size_t Antes = Roteiro.Textos().size();
    Configura();
    Configura();  // a second operation the same day
    const std::vector<std::string> Textos = Roteiro.Textos();
    const std::vector<std::string> Novos(Textos.begin() + static_cast<long>(Antes), Textos.end());
    if (Caso.Avisa) {
      // One text for two calls: the second finds today's date already recorded. The message has a
      // four-digit year, the recorded day a two-digit one.
      EXPECT_EQ(Novos, std::vector<std::string>{"O certificado digital vencerá no dia " + DataDoVencimento(Pfx)});
      ASSERT_FALSE(Roteiro.Mostradas().empty());
      EXPECT_EQ(Roteiro.Mostradas().back().Titulo, "Alerta");
      EXPECT_EQ(LeIniCliente("Client", "NotificadoVencCert"), FormatDateTime("dd/mm/yy", HojeFixo));
    } else {
      EXPECT_TRUE(Novos.empty());
      EXPECT_EQ(LeIniCliente("Client", "NotificadoVencCert"), "");
    }
    // Holds for the case with the notice as well, which warns but does not stop the configuration.
    EXPECT_EQ(NFe.SSL().CertCNPJ(), TCertificadosTeste::Cnpj);
  }
}

TEST_F(ConfiguracaoDFe, CertificadoVencidoParaTodaOperacao) {
  UsaCertificado(CertificadosTeste().ClienteVencidoPfx());
  const std::string Esperada =
      "O certificado digital venceu no dia " + DataDoVencimento(CertificadosTeste().ClienteVencidoPfx());
  // Unlike the notice, the refusal is not limited to once a day: the second call must throw the
  // same message.
  for (int Vez = 1; Vez <= 2; ++Vez) {
    SCOPED_TRACE(Vez);
    try {
      Configura();
      ADD_FAILURE() << "configurou com o certificado vencido";
    } catch (const std::runtime_error& E) {
      EXPECT_EQ(E.what(), Esperada);
    }
  }
  // An expired certificate leaves no notice day and shows nothing by itself; the exception is the
  // only sign.
  EXPECT_EQ(LeIniCliente("Client", "NotificadoVencCert"), "");
  EXPECT_TRUE(Roteiro.Mostradas().empty());
}

TEST_F(ConfiguracaoDFe, PastasDosArquivosXML) {
  UsaCertificado(CertificadosTeste().ClientePfx());
  Configura();
  // Files are saved in a Temp folder under the company's, which Configura creates. Schemas come
  // from the program's folder until the company names its own, and either way from the NF-e folder
  // inside it.
  EXPECT_EQ(NFe.Configuracoes().Arquivos().PathSalvar(), Empresa.DiretorioNFeArquivosXML + "/Temp/");
  EXPECT_TRUE(fs::is_directory(Empresa.DiretorioNFeArquivosXML + "/Temp"));
  EXPECT_EQ(NFe.Configuracoes().Arquivos().PathSchemas(), PastaDoPrograma() + "Schemas/NF-e/");
  Empresa.DiretorioSchemas = (Pasta / "esquemas").string();
  Configura();
  EXPECT_EQ(NFe.Configuracoes().Arquivos().PathSchemas(), Empresa.DiretorioSchemas + "/NF-e/");

  struct TCaso {
    const char* Nome;
    // Changes the company for the case and returns the message expected, which may depend on the
    // change, as the folder's path does below.
    std::function<std::string(TEmpresaDFe&)> Prepara;  // answers the message
  };
  const TCaso Casos[] = {
      {"sem pasta",
       [](TEmpresaDFe& E) {
         E.DiretorioNFeArquivosXML.clear();
         return std::string("Diretório para Arquivos XML não Definido.");
       }},
      {"um arquivo no lugar",
       [this](TEmpresaDFe& E) {
         E.DiretorioNFeArquivosXML = (Pasta / "arquivo").string();
         // A plain file takes the folder's name, so Temp cannot be created under it.
         GravaArquivo(Pasta / "arquivo", "não é pasta");
         return "Falha na criação do Diretório para Arquivos XML.\r" + E.DiretorioNFeArquivosXML + "/Temp";
       }},
  };
  for (const TCaso& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    // A copy and a new component for each case, so neither a cleared folder nor settings from the
    // calls above carry over.
    TEmpresaDFe Outra = Empresa;
    const std::string Esperada = Caso.Prepara(Outra);
    TVEZuNFe Componente;
    try {
      ConfiguraNFe(Componente, Outra, teNormal, true, Hoje);
      ADD_FAILURE() << "configurou";
    } catch (const std::runtime_error& E) {
      EXPECT_EQ(E.what(), Esperada);
    }
  }
}

TEST_F(ConfiguracaoDFe, ServicosDaEmpresa) {
  UsaCertificado(CertificadosTeste().ClientePfx());
  Empresa.NFeProxyHost = "proxy.local";
  Empresa.NFeProxyPort = "3128";
  Empresa.NFeProxyUser = "usuario";
  Empresa.NFeProxyPass = "senha do proxy";
  Empresa.SiglaEstados = "MG";
  // Only "S" selects production; "N" and an empty setting both give taHomologacao, so a company
  // that never filled it in does not issue for real.
  const struct {
    const char* Ambiente;
    TdfTipoAmbiente Esperado;
  } Casos[] = {{"S", taProducao}, {"N", taHomologacao}, {"", taHomologacao}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Ambiente);
    Empresa.AmbienteProducaoNFe = Caso.Ambiente;
    ConfiguraNFe(NFe, Empresa, teSVCAN, true, Hoje);
    EXPECT_EQ(NFe.Configuracoes().WebServices().Ambiente, Caso.Esperado);
  }
  // What follows is the state left by the last turn of the loop; the turns differ in the
  // environment alone.
  const TConfiguracoesNFe& C = NFe.Configuracoes();
  EXPECT_EQ(C.Geral().VersaoDF(), ve400);
  EXPECT_EQ(C.Geral().FormaEmissao, teSVCAN);
  EXPECT_TRUE(C.Geral().CamposFatObrigatorios);
  EXPECT_EQ(C.WebServices().UF(), "MG");
  EXPECT_EQ(C.WebServices().SSLType(), LT_all);
  EXPECT_EQ(C.Geral().SSLLib(), libOpenSSL);
  EXPECT_EQ(C.Geral().SSLXmlSignLib(), xsLibXml2);
  TDFeSSL& SSL = NFe.SSL();
  EXPECT_EQ(SSL.ProxyHost, "proxy.local");
  EXPECT_EQ(SSL.ProxyPort, "3128");
  EXPECT_EQ(SSL.ProxyUser, "usuario");
  EXPECT_EQ(SSL.ProxyPass, "senha do proxy");
  EXPECT_EQ(SSL.ArquivoPFX(), CertificadosTeste().ClientePfx().string());
  EXPECT_EQ(SSL.ArquivoCA, CertificadosTeste().CA().string());
}

TEST_F(ConfiguracaoDFe, SemArquivoDoCertificadoNadaSeEnvia) {
  // SetUp named no client certificate, so the first call must stop with the message, while the one
  // without loading goes through.
  try {
    Configura();
    ADD_FAILURE() << "configurou sem certificado";
  } catch (const std::runtime_error& E) {
    EXPECT_EQ(E.what(), std::string(MsgCertificadoNaoConfigurado));
  }
  // A DANFE printed does not need it.
  EXPECT_NO_THROW(Configura(false));
}

TEST_F(ConfiguracaoDFe, SelecionaCertificadoDaEstacao) {
  // Here the missing certificate is shown as a message and answered with an empty string, where
  // ConfiguraNFe throws the same text.
  EXPECT_EQ(SelecionaCertificado(TCertificadosTeste::Senha), "");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{MsgCertificadoNaoConfigurado});
  UsaCertificado(CertificadosTeste().ClientePfx());
  EXPECT_EQ(SelecionaCertificado(TCertificadosTeste::Senha), "03");
  // The file is read at each call, so changing the certificate in it changes the answer at once.
  UsaCertificado(CertificadosTeste().ClienteVence30DiasPfx());
  EXPECT_EQ(SelecionaCertificado(TCertificadosTeste::Senha), "06");
}

// The services' server is checked against the workstation's CA file.
TEST_F(ConfiguracaoDFe, TlsVerificado) {
  const TCertificadosTeste& T = CertificadosTeste();
  UsaCertificado(T.ClientePfx());
  Configura();
  {
    // This server's certificate does not come from the CA file, so the connection must fail before
    // any request arrives. The empty list of requests proves that the data was not sent first and
    // the error raised afterwards.
    TServicoFalso Estranho({T.EstranhoCertificado().string(), T.EstranhoChave().string(), ""});
    Estranho.Responde("POST", "/ws", "", {200, "<ok/>", "text/xml"});
    EXPECT_THROW(NFe.SSL().Envia("<a/>", Estranho.Url("/ws"), ""), EVEZuDFeException);
    EXPECT_TRUE(Estranho.Recebidas().empty());
  }
  // The same component, not configured again, now reaches a server whose certificate the CA
  // issued.
  TServicoFalso DaCA({T.ServidorCertificado().string(), T.ServidorChave().string(), T.CA().string()});
  DaCA.Responde("POST", "/ws", "", {200, "<ok/>", "text/xml"});
  EXPECT_EQ(NFe.SSL().Envia("<a/>", DaCA.Url("/ws"), ""), "<ok/>");
  // An ASSERT, because the next line reads the first request. That request must carry the
  // company's own certificate, seen as its name and CNPJ.
  ASSERT_EQ(DaCA.Recebidas().size(), 1u);
  EXPECT_EQ(DaCA.Recebidas()[0].CertificadoCliente, "EMPRESA DE TESTE LTDA:" + std::string(T.Cnpj));
}

TEST_F(ConfiguracaoDFe, Danfe) {
  TVEZuNFeDANFeRL Danfe;
  const struct {
    const char* Formato;
    // Only "R" gives portrait; an empty format falls to landscape, as "P" does.
    TdfTipoImpressao Esperado;
  } Formatos[] = {{"R", tiRetrato}, {"P", tiPaisagem}, {"", tiPaisagem}};
  for (const auto& Caso : Formatos) {
    SCOPED_TRACE(Caso.Formato);
    Empresa.FormatoDANFE = Caso.Formato;
    ConfiguraDanfe(Danfe, Empresa);
    EXPECT_EQ(Danfe.TipoDANFE(), Caso.Esperado);
  }
  Empresa.TotalTributosNFe = "S";
  Empresa.TamanhoCodigoProdutoNoDanfe = 80;
  Empresa.Site = "www.empresa.com.br";
  Empresa.Email = "nfe@empresa.com.br";
  Empresa.TextoMarcaDaguaDanfe = "SEM VALOR";
  ConfiguraDanfe(Danfe, Empresa);
  EXPECT_EQ(Danfe.ImprimeTributos, trbNormal);
  EXPECT_EQ(Danfe.LarguraCodProd, 80);
  EXPECT_EQ(Danfe.Site, "www.empresa.com.br");
  EXPECT_EQ(Danfe.Email, "nfe@empresa.com.br");
  EXPECT_EQ(Danfe.MarcadAgua, "SEM VALOR");
  EXPECT_FALSE(Danfe.MostraPreview);
  EXPECT_FALSE(Danfe.MostraSetup);
  EXPECT_EQ(Danfe.Fonte.TamanhoFonteRazaoSocial, 11);
  EXPECT_EQ(Danfe.Fonte.TamanhoFonteEndereco, 7);
  EXPECT_EQ(Danfe.Fonte.TamanhoFonteDemaisCampos, 10);
  EXPECT_EQ(Danfe.Fonte.Nome, nfTimesNewRoman);
  EXPECT_TRUE(Danfe.ImprimeContinuacaoDadosAdicionaisPrimeiraPagina);
  EXPECT_EQ(Danfe.MargemInferior, 7);
  EXPECT_EQ(Danfe.MargemSuperior, 7);
  EXPECT_EQ(Danfe.MargemEsquerda, 7);
  EXPECT_EQ(Danfe.MargemDireita, 7);
  Empresa.TotalTributosNFe = "N";
  // A width of 0 counts as not set: the same Danfe keeps the 80 assigned before, while the taxes
  // setting does change back.
  Empresa.TamanhoCodigoProdutoNoDanfe = 0;
  ConfiguraDanfe(Danfe, Empresa);
  EXPECT_EQ(Danfe.ImprimeTributos, trbNenhum);
  EXPECT_EQ(Danfe.LarguraCodProd, 80);
}

TEST_F(ConfiguracaoDFe, LogoDoDanfe) {
  const std::string LogoEmpresa = (Pasta / "logo.png").string();
  const std::string LogoPrograma = PastaDoPrograma() + "Logo.JPG";
  // A logo left in the program's folder would spoil the first checks. The steps then go from no
  // file at all, to the program's logo, to the company's, which wins once it exists. The contents
  // are no real images, so the choice rests on the files being there.
  fs::remove(LogoPrograma);
  EXPECT_EQ(DefineLogoDanfe(LogoEmpresa), "");
  EXPECT_EQ(DefineLogoDanfe(""), "");
  GravaArquivo(LogoPrograma, "jpg");
  EXPECT_EQ(DefineLogoDanfe(LogoEmpresa), LogoPrograma);
  GravaArquivo(LogoEmpresa, "png");
  EXPECT_EQ(DefineLogoDanfe(LogoEmpresa), LogoEmpresa);
  // This file lies outside Pasta, so TearDown would not remove it.
  fs::remove(LogoPrograma);
}

TEST(TextosDFe, PadroesDaInstalacao) {
  // Not a test of the fixture, so it names and clears a settings file itself; with no file, the
  // answers are the built-in defaults.
  KvAmbiente().ArquivoIni = "TextosDFe.ini";
  fs::remove(KvAmbiente().CaminhoArquivoIni());
  EXPECT_EQ(LeTextoDFe("EnderecoPortalNFe"), "https://www.nfe.fazenda.gov.br/portal");
  EXPECT_EQ(LeTextoDFe("EnderecoPortalMDFe"), "https://dfe-portal.svrs.rs.gov.br/MDFe");
  // These texts have no default and answer an empty string until the installation's file sets them
  // under DFe, as the last step does for one.
  for (const char* Chave : {"CreditoSistema", "CreditoSistemaTexto", "CreditoSistemaHtml", "SufixoRemetente",
                            "ResponsavelTecnicoCNPJ", "ResponsavelTecnicoContato", "ResponsavelTecnicoEmail",
                            "ResponsavelTecnicoFone"})
    EXPECT_EQ(LeTextoDFe(Chave), "") << Chave;
  GravaIniCliente("DFe", "CreditoSistema", "Kovra Sistemas");
  EXPECT_EQ(LeTextoDFe("CreditoSistema"), "Kovra Sistemas");
}
