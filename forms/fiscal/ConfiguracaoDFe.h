#pragma once
// What every electronic-document component (NF-e, MDF-e, GNRE, the DF-e
// distribution) takes from the current company and the workstation before
// an operation: its XML folders, the web services' environment, state and
// proxy, and its certificate. The certificate is always the PFX file of the
// workstation's ArqCertDigital, opened with the company's password; the
// servers are checked against the workstation's ArquivoCA (the system's CAs
// when empty) and nothing turns that check off.
#include <functional>
#include <string>

#include "platform/base/DataHora.h"

class TConfiguracoes;
class TVEZuDFe;

// The company's columns (cdsEmpresa) the configurations read.
struct TEmpresaDFe {
  std::string DiretorioNFeArquivosXML;
  std::string DiretorioMDFeArquivosXML;
  std::string DiretorioSchemas;
  std::string AmbienteProducaoNFe;  // "S": production
  std::string SiglaEstados;
  std::string SenhaCertificadoDigital;
  std::string NFeProxyHost, NFeProxyPort, NFeProxyUser, NFeProxyPass;
  std::string FormatoDANFE;     // "R": portrait
  std::string TotalTributosNFe;  // "S": taxes printed
  int TamanhoCodigoProdutoNoDanfe = 0;
  std::string TextoMarcaDaguaDanfe;
  std::string ArquivoLogoNFe;
  std::string Email, Site;
};

// "Today" of the expiry check.
using TRelogioDFe = std::function<TDateTime()>;

// Raised by the operations that need the certificate when the workstation
// names no PFX file.
extern const char* const MsgCertificadoNaoConfigurado;

// Raiz + "/Temp", created with its parents when missing. An empty Raiz
// raises "Diretório para Arquivos XML não Definido."; a folder that cannot
// be made raises "Falha na criação do Diretório para Arquivos XML." + CR +
// the folder.
std::string PastaTrabalhoXML(const std::string& Raiz);

// (DiretorioSchemas, or the program's "Schemas" when empty) + "/" + Documento
// ("NF-e", "MDF-e", "GNRE").
std::string PastaSchemasDFe(const std::string& DiretorioSchemas, const std::string& Documento);

// Environment ("S" production), state and proxy of the web services.
void ConfiguraServicosDFe(TConfiguracoes& Configuracoes, const TEmpresaDFe& Empresa);

// Unloads any certificate, sets the OpenSSL and libxml2 libraries, the PFX
// file, the company's password and the CA file. When the certificate is to
// be loaded: without a PFX file raises MsgCertificadoNaoConfigurado; then
// checks its expiry against Relogio's day: more than 30 days ahead nothing;
// expired raises "O certificado digital venceu no dia " + dd/mm/yyyy (every
// time); otherwise, once a day (NotificadoVencCert as dd/mm/yy), the alert
// "O certificado digital vencerá no dia " + dd/mm/yyyy.
void ConfiguraCertificadoDFe(TVEZuDFe& Componente, const std::string& SenhaCertificadoDigital,
                             bool CarregaCertificado, const TRelogioDFe& Relogio);

// The serial number of the workstation's PFX file opened with the password;
// with no file set shows MsgCertificadoNaoConfigurado and answers empty.
std::string SelecionaCertificado(const std::string& SenhaCertificadoDigital);
