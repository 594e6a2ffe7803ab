/*
 * Carries the company's columns and the workstation's ini values into any electronic-document
 * component. The folder functions only work out paths, creating the work folder when needed, while
 * the two Configura functions write into the component's configuration. The certificate's file
 * comes from the ini and its password from the caller. The expiry check runs only when the caller
 * asks for the certificate, and it keeps the day of its last alert in the same ini.
 */
#include "forms/fiscal/ConfiguracaoDFe.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesIni.h"
#include "fiscal/core/DFe.h"
#include "fiscal/core/DFeConfiguracoes.h"
#include "platform/crypto/Certificado.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/os/Programa.h"

const char* const MsgCertificadoNaoConfigurado =
    "Certificado digital não configurado: informe o arquivo do certificado (PFX) na configuração "
    "da estação.";

namespace {

// Inclusive: 30 days left alerts, 31 does not.
constexpr int DiasAvisoVencimento = 30;
constexpr int TipoAlerta = 0;

std::string ArquivoCertificadoEstacao() { return LeIniCliente("Client", "ArqCertDigital"); }

// Warns or stops by the days left to the certificate's expiry.
void ConfereVencimentoCertificado(TDFeSSL& SSL, const TRelogioDFe& Relogio) {
  const TDateTime Vencimento = SSL.DataVencimento();
  // Times of day are dropped on both sides, so a certificate that ends today at 08:00 still counts
  // 0 days at 20:00 and alerts instead of raising.
  const double Hoje = std::floor(Relogio());
  const double DiasRestantes = std::floor(Vencimento) - Hoje;
  if (DiasRestantes > DiasAvisoVencimento) return;
  const std::string DataVencimento = FormatDateTime("dd/mm/yyyy", Vencimento);
  // Tested before the once-a-day mark, so an alert already shown today never hides an expired
  // certificate.
  if (DiasRestantes < 0) throw std::runtime_error("O certificado digital venceu no dia " + DataVencimento);
  if (std::floor(LeIniDataHora("Client", "NotificadoVencCert", 0)) == Hoje) return;
  // Marked before the message is shown, so later operations of the day pass silently.
  GravaIniCliente("Client", "NotificadoVencCert", FormatDateTime("dd/mm/yy", Hoje));
  Mensagem("O certificado digital vencerá no dia " + DataVencimento, TipoAlerta);
}

}  // namespace

std::string PastaTrabalhoXML(const std::string& Raiz) {
  if (Raiz.empty()) throw std::runtime_error("Diretório para Arquivos XML não Definido.");
  const std::string Pasta = Raiz + "/Temp";
  // CriaPasta is called only when the folder is missing, and its false answer becomes the error.
  if (!std::filesystem::is_directory(Pasta) && !CriaPasta(Pasta))
    throw std::runtime_error("Falha na criação do Diretório para Arquivos XML.\r" + Pasta);
  return Pasta;
}

std::string PastaSchemasDFe(const std::string& DiretorioSchemas, const std::string& Documento) {
  // PastaDoPrograma is joined to "Schemas" directly, so its text has to end with a separator. A
  // configured "D:/Esquemas" with "GNRE" gives "D:/Esquemas/GNRE".
  const std::string Base = DiretorioSchemas.empty() ? PastaDoPrograma() + "Schemas" : DiretorioSchemas;
  return Base + "/" + Documento;
}

void ConfiguraServicosDFe(TConfiguracoes& Configuracoes, const TEmpresaDFe& Empresa) {
  TWebServicesConf& Servicos = Configuracoes.WebServices();
  // Only an exact "S" selects production; an empty or lowercase value goes to the test
  // environment.
  Servicos.Ambiente = Empresa.AmbienteProducaoNFe == "S" ? taProducao : taHomologacao;
  Servicos.AtribuiUF(Empresa.SiglaEstados);
  Servicos.AtribuiProxyHost(Empresa.NFeProxyHost);
  Servicos.AtribuiProxyPort(Empresa.NFeProxyPort);
  Servicos.AtribuiProxyUser(Empresa.NFeProxyUser);
  Servicos.AtribuiProxyPass(Empresa.NFeProxyPass);
}

void ConfiguraCertificadoDFe(TVEZuDFe& Componente, const std::string& SenhaCertificadoDigital,
                             bool CarregaCertificado, const TRelogioDFe& Relogio) {
  TConfiguracoes& Configuracoes = Componente.Configuracoes();
  // Unloaded first, so a certificate from an earlier configuration does not remain beside the new
  // file and password.
  Componente.SSL().DescarregaCertificado();
  const std::string ArquivoPFX = ArquivoCertificadoEstacao();
  Configuracoes.WebServices().AtribuiSSLType(LT_all);
  Configuracoes.Geral().AtribuiSSLLib(libOpenSSL);
  TCertificadosConf& Certificados = Configuracoes.Certificados();
  Certificados.AtribuiArquivoPFX(ArquivoPFX);
  Certificados.AtribuiSenha(SenhaCertificadoDigital);
  Certificados.AtribuiArquivoCA(LeIniCliente("Client", "ArquivoCA"));
  // Operations that need no certificate stop here, even with no PFX file configured.
  if (!CarregaCertificado) return;
  if (ArquivoPFX.empty()) throw std::runtime_error(MsgCertificadoNaoConfigurado);
  // Needs the file and password set above, since the expiry date is read through the same SSL
  // object.
  ConfereVencimentoCertificado(Componente.SSL(), Relogio);
}

std::string SelecionaCertificado(const std::string& SenhaCertificadoDigital) {
  const std::string ArquivoPFX = ArquivoCertificadoEstacao();
  // Here a missing file is told to the user and answered with an empty serial, where
  // ConfiguraCertificadoDFe raises.
  if (ArquivoPFX.empty()) {
    Mensagem(MsgCertificadoNaoConfigurado);
    return {};
  }
  return TCertificado::DeArquivoPkcs12(ArquivoPFX, SenhaCertificadoDigital).NumeroSerie();
}
